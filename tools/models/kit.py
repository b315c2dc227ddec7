"""Shared modelling kit for Washtown's models, run inside Blender.

Everything here is deterministic: no randomness without a fixed seed, no
dependence on the user's preferences (Blender runs with --factory-startup),
so rebuilding gives the same meshes.

Blender axes: +Z up, -Y forward (the exporter turns that into glTF +Z
forward, +Y up), +X is the left of a vehicle facing forward.
"""

import math

import bmesh
import bpy
from mathutils import Matrix, Vector

# One palette for every model, in sRGB hex, so the game looks of a piece.
PALETTE = {
    "red": "d8343a",
    "blue": "2f6fd6",
    "yellow": "f2b632",
    "green": "3fae6b",
    "orange": "f07a2a",
    "white": "eef0f2",
    "teal": "2bb3b1",
    "purple": "7a4fc9",
    "glass": "46739e",
    "tyre": "2a2b2f",
    "rim": "c9ced6",
    "trim": "3a3d44",
    "chrome": "dde2e8",
    "headlight": "fff4d2",
    "taillight": "e0282e",
    "skin_light": "f2c9a5",
    "skin_mid": "c98e63",
    "skin_dark": "8a5a3c",
    "hair_dark": "3a2a22",
    "hair_blond": "d9b25f",
    "denim": "3c5a8a",
    "khaki": "b8a47a",
    "shirt_red": "c8453d",
    "shirt_green": "4f9a5a",
    "shirt_white": "e8e8e4",
    "shoe": "2d2a28",
    "brick": "b5553f",
    "plaster": "efe3cf",
    "plaster_blue": "a9c7de",
    "plaster_green": "bcd6a8",
    "roof_tile": "a8443a",
    "roof_grey": "5b6370",
    "wood": "a87447",
    "wood_dark": "6e4a2e",
    "leaf": "5aa84a",
    "leaf_dark": "3d8a3f",
    "stone": "a9a59c",
    "concrete": "c2c0ba",
    "metal_dark": "4a4f57",
    "lamp": "fff0b8",
    "water_blue": "3b8fd9",
    "hull_white": "f4f4f0",
    "window": "7fb3d9",
    "door_wood": "8a5a34",
}


def srgb_to_linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def linear_rgba(hex_colour, alpha=1.0):
    h = PALETTE.get(hex_colour, hex_colour)
    return tuple(srgb_to_linear(int(h[i:i + 2], 16) / 255.0) for i in (0, 2, 4)) + (alpha,)


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)


def material(name, colour, metallic=0.0, roughness=0.6):
    """A plain metallic-roughness material; the game reads base colour,
    metallic and (1 - roughness) as gloss."""
    mat = bpy.data.materials.get(name)
    if mat:
        return mat
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    bsdf = mat.node_tree.nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = linear_rgba(colour)
    bsdf.inputs["Metallic"].default_value = metallic
    bsdf.inputs["Roughness"].default_value = roughness
    return mat


def paint(colour):
    return material("Paint " + colour, colour, metallic=0.3, roughness=0.35)


def link(obj, parent=None):
    bpy.context.scene.collection.objects.link(obj)
    if parent is not None:
        obj.parent = parent
    return obj


def object_from_bmesh(name, bm, mat=None, parent=None, location=(0, 0, 0), smooth_angle=40.0):
    mesh = bpy.data.meshes.new(name)
    bm.to_mesh(mesh)
    bm.free()
    if mat is not None:
        mesh.materials.append(mat)
    obj = link(bpy.data.objects.new(name, mesh), parent)
    obj.location = location
    set_smooth(obj, smooth_angle)
    return obj


def set_smooth(obj, angle):
    mesh = obj.data
    for poly in mesh.polygons:
        poly.use_smooth = True
    mesh.use_auto_smooth = True
    mesh.auto_smooth_angle = math.radians(angle)


def activate(obj):
    for other in bpy.context.scene.objects:
        other.select_set(False)
    bpy.context.view_layer.objects.active = obj
    obj.select_set(True)


def bevel(obj, width, segments=2, angle=35.0):
    """Rounds every edge sharper than `angle`: the soft low-poly look."""
    mod = obj.modifiers.new("Bevel", "BEVEL")
    mod.width = width
    mod.segments = segments
    mod.limit_method = "ANGLE"
    mod.angle_limit = math.radians(angle)
    mod.harden_normals = False
    apply_modifiers(obj)


def apply_modifiers(obj):
    activate(obj)
    for mod in list(obj.modifiers):
        bpy.ops.object.modifier_apply(modifier=mod.name)


def subtract(obj, cutter):
    """Boolean difference, then the cutter goes away."""
    mod = obj.modifiers.new("Cut", "BOOLEAN")
    mod.operation = "DIFFERENCE"
    mod.solver = "EXACT"
    mod.object = cutter
    apply_modifiers(obj)
    bpy.data.objects.remove(cutter, do_unlink=True)
    # The cut's new faces take a material slot of the boolean's choosing, which
    # varies from run to run; a part has one material, so they take it too.
    for poly in obj.data.polygons:
        poly.material_index = 0


def drop_faces(obj, hidden):
    """Deletes the faces `hidden(normal, centre)` picks (object space): a
    washable part keeps only what a player's spray can reach, or it could
    never be washed clean."""
    bm = bmesh.new()
    bm.from_mesh(obj.data)
    doomed = [f for f in bm.faces if hidden(f.normal, f.calc_center_median())]
    bmesh.ops.delete(bm, geom=doomed, context="FACES")
    bm.to_mesh(obj.data)
    bm.free()


def facing_down(normal, centre):
    return normal.z < -0.5


def unwrap(obj, margin=0.03):
    """Non-overlapping UV islands packed into the unit square, so every
    texel of a paint texture belongs to one place on the part."""
    activate(obj)
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.smart_project(angle_limit=math.radians(60), island_margin=margin, area_weight=0.0,
                             correct_aspect=True, scale_to_bounds=False)
    bpy.ops.uv.pack_islands(rotate=False, margin=margin)
    bpy.ops.object.mode_set(mode="OBJECT")


def box_bmesh(size, center=(0, 0, 0)):
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    bmesh.ops.scale(bm, vec=Vector(size), verts=bm.verts)
    bmesh.ops.translate(bm, vec=Vector(center), verts=bm.verts)
    return bm


def merge(parts):
    """One bmesh holding all of `parts` (which are used up)."""
    merged = bmesh.new()
    for part in parts:
        mesh = bpy.data.meshes.new("merge")
        part.to_mesh(mesh)
        part.free()
        merged.from_mesh(mesh)
        bpy.data.meshes.remove(mesh)
    return merged


def box(name, size, center=(0, 0, 0), mat=None, parent=None, round_by=0.0, segments=2):
    obj = object_from_bmesh(name, box_bmesh(size, center), mat, parent)
    if round_by > 0:
        bevel(obj, round_by, segments)
    return obj


def profile_bmesh(profile, width, taper_top=1.0, taper_from=None):
    """A side outline (list of (forward, up) points, counter-clockwise seen
    from the left) extruded across `width`. Points higher than `taper_from`
    are drawn in towards the middle by `taper_top`, like a car's cabin."""
    bm = bmesh.new()
    half = width / 2.0
    left = [bm.verts.new((half, -f, z)) for f, z in profile]
    right = [bm.verts.new((-half, -f, z)) for f, z in profile]
    n = len(profile)
    bm.faces.new(left)
    bm.faces.new(list(reversed(right)))
    for i in range(n):
        j = (i + 1) % n
        bm.faces.new((left[j], left[i], right[i], right[j]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    if taper_top != 1.0 and taper_from is not None:
        top = max(z for _, z in profile)
        for v in bm.verts:
            if v.co.z > taper_from:
                t = (v.co.z - taper_from) / max(top - taper_from, 1e-6)
                v.co.x *= 1.0 + (taper_top - 1.0) * t
    return bm


def profile(name, outline, width, mat=None, parent=None, round_by=0.0, segments=2, taper_top=1.0, taper_from=None,
            offset=(0, 0, 0)):
    bm = profile_bmesh(outline, width, taper_top, taper_from)
    bmesh.ops.translate(bm, vec=Vector(offset), verts=bm.verts)
    obj = object_from_bmesh(name, bm, mat, parent)
    if round_by > 0:
        bevel(obj, round_by, segments)
    return obj


def cylinder_bmesh(radius, depth, segments=16, axis="X", center=(0, 0, 0), radius_top=None):
    bm = bmesh.new()
    bmesh.ops.create_cone(bm, cap_ends=True, cap_tris=False, segments=segments, radius1=radius,
                          radius2=radius if radius_top is None else radius_top, depth=depth)
    if axis == "X":
        bmesh.ops.rotate(bm, verts=bm.verts, cent=(0, 0, 0), matrix=Matrix.Rotation(math.radians(90), 3, "Y"))
    elif axis == "Y":
        bmesh.ops.rotate(bm, verts=bm.verts, cent=(0, 0, 0), matrix=Matrix.Rotation(math.radians(90), 3, "X"))
    bmesh.ops.translate(bm, vec=Vector(center), verts=bm.verts)
    return bm


def cylinder(name, radius, depth, segments=16, axis="Z", center=(0, 0, 0), mat=None, parent=None, round_by=0.0,
             radius_top=None, location=(0, 0, 0)):
    obj = object_from_bmesh(name, cylinder_bmesh(radius, depth, segments, axis, center, radius_top), mat, parent,
                            location)
    if round_by > 0:
        bevel(obj, round_by, 2)
    return obj


def sphere_bmesh(radius, segments=12, rings=8, center=(0, 0, 0), scale=(1, 1, 1)):
    bm = bmesh.new()
    bmesh.ops.create_uvsphere(bm, u_segments=segments, v_segments=rings, radius=radius)
    bmesh.ops.scale(bm, vec=Vector(scale), verts=bm.verts)
    bmesh.ops.translate(bm, vec=Vector(center), verts=bm.verts)
    return bm


def sphere(name, radius, segments=12, rings=8, center=(0, 0, 0), scale=(1, 1, 1), mat=None, parent=None):
    return object_from_bmesh(name, sphere_bmesh(radius, segments, rings, center, scale), mat, parent)


def join(name, parts):
    """Merges objects (materials kept, one primitive per material)."""
    activate(parts[0])
    for p in parts[1:]:
        p.select_set(True)
    bpy.ops.object.join()
    obj = bpy.context.view_layer.objects.active
    obj.name = name
    obj.data.name = name
    return obj


def export(path, animations=False):
    for obj in bpy.context.scene.objects:
        obj.select_set(True)
    bpy.ops.export_scene.gltf(
        filepath=str(path),
        export_format="GLB",
        export_yup=True,
        export_apply=True,
        export_texcoords=True,
        export_normals=True,
        export_colors=True,
        export_materials="EXPORT",
        export_cameras=False,
        export_lights=False,
        export_extras=False,
        export_animations=animations,
        export_skins=animations,
        export_morph=False,
        export_force_sampling=False,
    )
