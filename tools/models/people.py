"""The rigged figure every character uses: customers, the walking player,
drivers and the cut-scene walker. One skeleton ("Rig" with bones Hips,
Spine, Chest, Neck, Head, UpperArm.L/R, LowerArm.L/R, Thigh.L/R, Shin.L/R)
and one skinned mesh ("Figure") coloured per vertex, so a figure is one draw.
Variants change the body's build and the outfit. Clips, named after the
animator's poses: Idle, Walking, Talking, Sitting.
"""

import math

import bmesh
import bpy
from mathutils import Matrix, Quaternion, Vector

import kit

FPS = 24


class Recipe:
    def __init__(self, name, skin, shirt, trousers, hair, shoes="shoe", height=1.0, build=1.0, hair_style="short",
                 cap=None):
        self.name = name
        self.skin = skin
        self.shirt = shirt
        self.trousers = trousers
        self.hair = hair
        self.shoes = shoes
        self.height = height        # scales the whole figure
        self.build = build          # scales girth
        self.hair_style = hair_style
        self.cap = cap


# Bone: (head, tail, parent), in metres for a figure of height 1.
BONES = {
    "Hips": ((0, 0, 0.95), (0, 0, 1.05), None),
    "Spine": ((0, 0, 1.05), (0, 0, 1.28), "Hips"),
    "Chest": ((0, 0, 1.28), (0, 0, 1.47), "Spine"),
    "Neck": ((0, 0, 1.47), (0, 0, 1.56), "Chest"),
    "Head": ((0, 0, 1.56), (0, 0, 1.8), "Neck"),
    "UpperArm.L": ((0.2, 0, 1.42), (0.23, 0, 1.16), "Chest"),
    "LowerArm.L": ((0.23, 0, 1.16), (0.25, 0, 0.9), "UpperArm.L"),
    "UpperArm.R": ((-0.2, 0, 1.42), (-0.23, 0, 1.16), "Chest"),
    "LowerArm.R": ((-0.23, 0, 1.16), (-0.25, 0, 0.9), "UpperArm.R"),
    "Thigh.L": ((0.1, 0, 0.93), (0.1, 0, 0.5), "Hips"),
    "Shin.L": ((0.1, 0, 0.5), (0.1, 0, 0.07), "Thigh.L"),
    "Thigh.R": ((-0.1, 0, 0.93), (-0.1, 0, 0.5), "Hips"),
    "Shin.R": ((-0.1, 0, 0.5), (-0.1, 0, 0.07), "Thigh.R"),
}


class FigureMesh:
    """One bmesh built part by part; each part is rigid on one bone and
    carries one colour."""

    def __init__(self, recipe):
        self.recipe = recipe
        self.bm = bmesh.new()
        self.deform = self.bm.verts.layers.deform.verify()
        self.groups = list(BONES)
        # On the vertices themselves: a bevel deletes vertices, which renumbers
        # every later one, so a list by index would paint parts in their
        # neighbours' colours (hair over the face, skin on the shirt).
        self.colour = self.bm.verts.layers.float_color.new("Col")

    def _finish(self, verts, bone, colour):
        group = self.groups.index(bone)
        for v in verts:
            v[self.deform][group] = 1.0
        rgba = kit.linear_rgba(colour)
        for v in verts:
            v[self.colour] = rgba

    def cube(self, bone, colour, size, centre, bevel=0.0):
        made = bmesh.ops.create_cube(self.bm, size=1.0)["verts"]
        bmesh.ops.scale(self.bm, vec=Vector(size), verts=made)
        if bevel:
            # Ordered, not sets: a set of mesh elements iterates in memory order, which
            # changes from run to run and with it the bevel's vertex and face order.
            edges = list(dict.fromkeys(e for v in made for e in v.link_edges))
            result = bmesh.ops.bevel(self.bm, geom=made + edges, offset=bevel, segments=2, affect="EDGES",
                                     profile=0.5)
            made = list(dict.fromkeys([v for f in result["faces"] for v in f.verts] + [v for v in made if v.is_valid]))
        bmesh.ops.translate(self.bm, vec=Vector(centre), verts=made)
        self._finish(made, bone, colour)

    def limb(self, bone, colour, radius, start, end, radius_end=None, segments=10):
        start, end = Vector(start), Vector(end)
        length = (end - start).length
        made = bmesh.ops.create_cone(self.bm, cap_ends=True, segments=segments, radius1=radius,
                                     radius2=radius if radius_end is None else radius_end, depth=length)["verts"]
        direction = (end - start).normalized()
        rotation = Vector((0, 0, 1)).rotation_difference(direction).to_matrix()
        bmesh.ops.rotate(self.bm, verts=made, cent=(0, 0, 0), matrix=rotation)
        bmesh.ops.translate(self.bm, vec=(start + end) / 2, verts=made)
        self._finish(made, bone, colour)

    def ball(self, bone, colour, radius, centre, scale=(1, 1, 1), segments=12, rings=8):
        made = kit.add_sphere(self.bm, radius, segments, rings)
        bmesh.ops.scale(self.bm, vec=Vector(scale), verts=made)
        bmesh.ops.translate(self.bm, vec=Vector(centre), verts=made)
        self._finish(made, bone, colour)


def figure(recipe):
    m = FigureMesh(recipe)
    b = recipe.build
    shirt, trousers, skin = recipe.shirt, recipe.trousers, recipe.skin
    # Legs and shoes.
    for side, s in (("L", 1), ("R", -1)):
        m.limb("Thigh." + side, trousers, 0.075 * b, (0.1 * s, 0, 0.95), (0.1 * s, 0, 0.48), 0.062 * b)
        m.ball("Shin." + side, trousers, 0.064 * b, (0.1 * s, 0, 0.5))
        m.limb("Shin." + side, trousers, 0.062 * b, (0.1 * s, 0, 0.5), (0.1 * s, 0, 0.1), 0.052 * b)
        m.cube("Shin." + side, recipe.shoes, (0.1, 0.24, 0.08), (0.1 * s, -0.05, 0.04), bevel=0.025)
    # Hips and torso.
    m.cube("Hips", trousers, (0.34 * b, 0.21 * b, 0.16), (0, 0, 0.95), bevel=0.05)
    m.cube("Spine", shirt, (0.34 * b, 0.21 * b, 0.26), (0, 0, 1.14), bevel=0.06)
    m.cube("Chest", shirt, (0.4 * b, 0.23 * b, 0.24), (0, 0, 1.35), bevel=0.07)
    m.limb("Neck", skin, 0.05, (0, 0, 1.45), (0, 0, 1.58))
    # Arms: sleeves, forearms, hands.
    for side, s in (("L", 1), ("R", -1)):
        m.ball("UpperArm." + side, shirt, 0.062 * b, (0.2 * s * b, 0, 1.42))
        m.limb("UpperArm." + side, shirt, 0.058 * b, (0.2 * s * b, 0, 1.42), (0.23 * s, 0, 1.15), 0.05 * b)
        m.ball("LowerArm." + side, skin, 0.045, (0.23 * s, 0, 1.16))
        m.limb("LowerArm." + side, skin, 0.044, (0.23 * s, 0, 1.16), (0.25 * s, 0, 0.94), 0.037)
        m.ball("LowerArm." + side, skin, 0.05, (0.255 * s, 0, 0.88), scale=(0.8, 1.0, 1.25))
    # Head and face: eyes look forward (-Y).
    m.ball("Head", skin, 0.12, (0, 0, 1.68), scale=(0.95, 1.0, 1.1), segments=14, rings=10)
    for s in (1, -1):
        m.ball("Head", "trim", 0.018, (0.043 * s, -0.108, 1.7), segments=8, rings=6)
        m.ball("Head", skin, 0.025, (0.118 * s, 0, 1.68), scale=(0.5, 1, 1.2), segments=8, rings=6)
    m.ball("Head", skin, 0.022, (0, -0.12, 1.655), scale=(0.8, 1.0, 1.0), segments=8, rings=6)
    m.cube("Head", "shirt_red", (0.05, 0.01, 0.012), (0, -0.112, 1.61))
    hair(m, recipe)
    # Parts reuse the slots that bevels freed, in an order that changes from run
    # to run; sorted faces keep the file the same each time.
    m.bm.verts.index_update()
    rank = {f: i for i, f in enumerate(sorted(m.bm.faces, key=lambda f: [v.index for v in f.verts]))}
    m.bm.faces.sort(key=lambda f: rank[f])
    mesh = bpy.data.meshes.new("Figure")
    m.bm.to_mesh(mesh)
    m.bm.free()
    # One colour per vertex (each belongs to one part), as a float point attribute.
    mesh.color_attributes.active_color = mesh.color_attributes["Col"]
    mesh.materials.append(kit.material("Figure", "white", roughness=0.75))
    obj = kit.link(bpy.data.objects.new("Figure", mesh))
    for bone in BONES:
        obj.vertex_groups.new(name=bone)
    kit.set_smooth(obj, 50)
    return obj


def hair(m, recipe):
    if recipe.hair_style == "short":
        m.ball("Head", recipe.hair, 0.128, (0, 0.012, 1.72), scale=(0.97, 1.0, 0.82), segments=14, rings=10)
    elif recipe.hair_style == "long":
        m.ball("Head", recipe.hair, 0.13, (0, 0.015, 1.71), scale=(1.0, 1.02, 0.88), segments=14, rings=10)
        m.cube("Chest", recipe.hair, (0.22, 0.06, 0.26), (0, 0.09, 1.56), bevel=0.03)
    elif recipe.hair_style == "bald":
        m.ball("Head", recipe.hair, 0.124, (0, 0.03, 1.68), scale=(1.0, 0.9, 0.7), segments=14, rings=10)
    if recipe.cap:
        m.ball("Head", recipe.cap, 0.13, (0, 0.0, 1.75), scale=(1.0, 1.0, 0.6), segments=14, rings=8)
        m.cube("Head", recipe.cap, (0.2, 0.12, 0.02), (0, -0.13, 1.76), bevel=0.008)


def armature(recipe):
    data = bpy.data.armatures.new("Rig")
    rig = kit.link(bpy.data.objects.new("Rig", data))
    kit.activate(rig)
    bpy.ops.object.mode_set(mode="EDIT")
    for name, (head, tail, parent) in BONES.items():
        bone = data.edit_bones.new(name)
        bone.head = head
        bone.tail = tail
        bone.roll = 0.0
        if parent:
            bone.parent = data.edit_bones[parent]
            bone.use_connect = False
    bpy.ops.object.mode_set(mode="OBJECT")
    return rig


def world_rotation(rig, bone, axis, degrees):
    """A rotation about a world axis, as the bone's own pose rotation."""
    rest = rig.data.bones[bone].matrix_local.to_3x3()
    turn = Matrix.Rotation(math.radians(degrees), 3, axis)
    return (rest.inverted() @ turn @ rest).to_quaternion()


def key(rig, frame, pose):
    """pose: bone -> list of (axis, degrees), and optionally "lift" (metres up for the hips)."""
    for name in BONES:
        pb = rig.pose.bones[name]
        q = Quaternion()
        for axis, degrees in pose.get(name, []):
            q = world_rotation(rig, name, axis, degrees) @ q
        pb.rotation_mode = "QUATERNION"
        pb.rotation_quaternion = q
        pb.keyframe_insert("rotation_quaternion", frame=frame)
    hips = rig.pose.bones["Hips"]
    hips.location = (0, pose.get("lift", 0.0), 0)  # the hips bone points up: its y is the world's up
    hips.keyframe_insert("location", frame=frame)


def clip(rig, name, frames, pose_at):
    action = bpy.data.actions.new(name)
    rig.animation_data.action = action
    for frame in range(0, frames + 1, 2):
        key(rig, frame, pose_at(frame / frames))
    for fc in action.fcurves:
        for point in fc.keyframe_points:
            point.interpolation = "LINEAR"
    track = rig.animation_data.nla_tracks.new()
    track.name = name
    track.strips.new(name, 0, action)
    rig.animation_data.action = None


def walking(t):
    swing = math.sin(2 * math.pi * t)
    lift = 0.025 * (1 - math.cos(4 * math.pi * t)) / 2
    knee = lambda phase: 8 + 40 * max(0.0, math.sin(2 * math.pi * (t + phase)))
    return {
        "Thigh.L": [("X", -30 * swing)], "Thigh.R": [("X", 30 * swing)],
        "Shin.L": [("X", knee(0.25))], "Shin.R": [("X", knee(0.75))],
        "UpperArm.L": [("X", 24 * swing)], "UpperArm.R": [("X", -24 * swing)],
        "LowerArm.L": [("X", -18 + 8 * swing)], "LowerArm.R": [("X", -18 - 8 * swing)],
        "Spine": [("Z", 4 * swing)], "Chest": [("Z", -6 * swing)],
        "Head": [("Z", 2 * swing)],
        "lift": lift,
    }


def idle(t):
    breath = math.sin(2 * math.pi * t)
    return {
        "Chest": [("X", 1.5 * breath)],
        "UpperArm.L": [("Y", 4), ("X", 2 * breath)], "UpperArm.R": [("Y", -4), ("X", 2 * breath)],
        "LowerArm.L": [("X", -8)], "LowerArm.R": [("X", -8)],
        "Head": [("Z", 5 * math.sin(2 * math.pi * t + 1.0))],
        "lift": -0.004 * breath,
    }


def talking(t):
    wave = math.sin(4 * math.pi * t)
    return {
        "Chest": [("X", 2 * math.sin(2 * math.pi * t))],
        "UpperArm.R": [("X", -30 + 12 * wave), ("Y", -10)],
        "LowerArm.R": [("X", -55 - 20 * wave)],
        "UpperArm.L": [("X", -12 - 6 * math.sin(2 * math.pi * t + 2)), ("Y", 6)],
        "LowerArm.L": [("X", -35)],
        "Head": [("X", 6 * math.sin(6 * math.pi * t)), ("Z", 6 * math.sin(2 * math.pi * t))],
    }


def sitting(t):
    return {
        "Thigh.L": [("X", -88)], "Thigh.R": [("X", -88)],
        "Shin.L": [("X", 88)], "Shin.R": [("X", 88)],
        "UpperArm.L": [("X", -20)], "UpperArm.R": [("X", -20)],
        "LowerArm.L": [("X", -50)], "LowerArm.R": [("X", -50)],
        "Chest": [("X", -2 * math.sin(2 * math.pi * t))],
        "lift": -0.43,
    }


def build(recipe):
    rig = armature(recipe)
    body = figure(recipe)
    body.parent = rig
    mod = body.modifiers.new("Skin", "ARMATURE")
    mod.object = rig
    rig.animation_data_create()
    clip(rig, "Idle", 48, idle)
    clip(rig, "Walking", 24, walking)
    clip(rig, "Talking", 48, talking)
    clip(rig, "Sitting", 24, sitting)
    rig.scale = (recipe.height, recipe.height, recipe.height)
    return rig


CASUAL = Recipe("PersonCasual", "skin_light", "shirt_red", "denim", "hair_dark")
WORKER = Recipe("PersonWorker", "skin_mid", "shirt_green", "khaki", "hair_dark", build=1.1, cap="orange")
ELDER = Recipe("PersonElder", "skin_light", "shirt_white", "trim", "chrome", height=0.96, build=1.15, hair_style="bald")
YOUTH = Recipe("PersonYouth", "skin_dark", "purple", "denim", "hair_blond", height=0.95, build=0.9, hair_style="long")

# Harbour folk: oilskins, overalls, a uniform and an apron.
FISHER = Recipe("PersonFisher", "skin_mid", "yellow", "3a4048", "chrome", build=1.15, cap="1f3550")
TRUCKER = Recipe("PersonTrucker", "skin_light", "c04a3a", "denim", "hair_dark", height=1.04, build=1.2, cap="2f6fd6")
HARBOUR_MASTER = Recipe("PersonHarbourMaster", "skin_dark", "1f3550", "1f3550", "chrome", height=1.02, cap="white")
FISHMONGER = Recipe("PersonFishmonger", "skin_light", "white", "teal", "c4622d", height=0.97, hair_style="long")

# The suburb's neighbours.
GARDENER = Recipe("PersonGardener", "skin_mid", "shirt_green", "khaki", "shirt_white", height=0.97, build=1.1,
                  hair_style="bald", cap="leaf_dark")
PARENT = Recipe("PersonParent", "skin_light", "teal", "trim", "wood_dark", hair_style="long")
TEEN = Recipe("PersonTeen", "skin_mid", "orange", "denim", "hair_dark", height=0.92, build=0.88, cap="blue")

ALL = [CASUAL, WORKER, ELDER, YOUTH, FISHER, TRUCKER, HARBOUR_MASTER, FISHMONGER, GARDENER, PARENT, TEEN]
