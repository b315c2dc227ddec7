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
    "bronze": "8c6a3f",
    "marble": "e4e0d6",
    "sandstone": "d6c4a0",
    "grout": "6d665c",
    "plastic_red": "e0443c",
    "plastic_green": "47b45a",
    "rubber": "303236",
    "steel": "9aa1aa",
    "container_red": "b8402f",
    "container_blue": "2d5f9a",
    "container_green": "3c8a5c",
    "sign_blue": "1f5fbf",
    "hedge": "4a8f3c",
    "hedge_dark": "3a7631",
    "post_red": "c8312b",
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


def split_off(obj, name, picked, mat):
    """Moves the faces `picked(normal, centre)` chooses (object space) into
    a new child object of their own, with material `mat`."""
    bm = bmesh.new()
    bm.from_mesh(obj.data)
    bmesh.ops.delete(bm, geom=[f for f in bm.faces if not picked(f.normal, f.calc_center_median())], context="FACES")
    part = object_from_bmesh(name, bm, None, obj)
    part.data.materials.append(mat)
    drop_faces(obj, picked)
    return part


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


def add_sphere(bm, radius, segments=12, rings=8):
    """A UV sphere built vertex by vertex into `bm`, returning its vertices.
    Blender's own sphere operator merges its seam through a pointer-ordered
    lookup, so its face order (and the exported bytes) changed between runs."""
    top = bm.verts.new((0, 0, radius))
    bands = []
    for r in range(1, rings):
        polar = math.pi * r / rings
        z, ring_radius = radius * math.cos(polar), radius * math.sin(polar)
        bands.append([bm.verts.new((ring_radius * math.cos(2 * math.pi * s / segments),
                                    ring_radius * math.sin(2 * math.pi * s / segments), z)) for s in range(segments)])
    bottom = bm.verts.new((0, 0, -radius))
    for s in range(segments):
        t = (s + 1) % segments
        bm.faces.new((top, bands[0][s], bands[0][t]))
        for upper, lower in zip(bands, bands[1:]):
            bm.faces.new((upper[s], lower[s], lower[t], upper[t]))
        bm.faces.new((bottom, bands[-1][t], bands[-1][s]))
    bm.normal_update()
    return [top] + [v for band in bands for v in band] + [bottom]


def sphere_bmesh(radius, segments=12, rings=8, center=(0, 0, 0), scale=(1, 1, 1)):
    bm = bmesh.new()
    add_sphere(bm, radius, segments, rings)
    bmesh.ops.scale(bm, vec=Vector(scale), verts=bm.verts)
    bmesh.ops.translate(bm, vec=Vector(center), verts=bm.verts)
    return bm


def rod_bmesh(radius, start, end, segments=10, radius_end=None):
    """A cylinder from `start` to `end`, tapering to `radius_end` if given."""
    start, end = Vector(start), Vector(end)
    bm = cylinder_bmesh(radius, (end - start).length, segments, "Z", radius_top=radius_end)
    rotation = Vector((0, 0, 1)).rotation_difference((end - start).normalized()).to_matrix()
    bmesh.ops.rotate(bm, verts=bm.verts, cent=(0, 0, 0), matrix=rotation)
    bmesh.ops.translate(bm, vec=(start + end) / 2, verts=bm.verts)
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


def lathe_bmesh(outline, segments=16, center=(0, 0, 0)):
    """A solid of revolution about +Z from (radius, height) points, bottom
    to top; a point of radius 0 closes that end."""
    bm = bmesh.new()
    rings = []
    for radius, z in outline:
        if radius <= 0:
            rings.append([bm.verts.new((0, 0, z))])
            continue
        rings.append([bm.verts.new((radius * math.cos(2 * math.pi * s / segments),
                                    radius * math.sin(2 * math.pi * s / segments), z)) for s in range(segments)])
    for lower, upper in zip(rings, rings[1:]):
        for s in range(segments):
            t = (s + 1) % segments
            if len(lower) == 1:
                bm.faces.new((lower[0], upper[t], upper[s]))
            elif len(upper) == 1:
                bm.faces.new((lower[s], lower[t], upper[0]))
            else:
                bm.faces.new((lower[s], lower[t], upper[t], upper[s]))
    for ring, end in ((rings[0], "bottom"), (rings[-1], "top")):
        if len(ring) > 1:
            bm.faces.new(ring if end == "top" else list(reversed(ring)))
    bm.normal_update()
    bmesh.ops.translate(bm, vec=Vector(center), verts=bm.verts)
    return bm


def lathe(name, outline, segments=16, center=(0, 0, 0), mat=None, parent=None, smooth_angle=40.0):
    return object_from_bmesh(name, lathe_bmesh(outline, segments, center), mat, parent, smooth_angle=smooth_angle)


def sweep_bmesh(section, path):
    """A closed cross-section (x across, h up from the path) swept along a
    path of (forward, up) points in the Y-Z plane; forward is -Y."""
    bm = bmesh.new()
    points = [Vector((0, -f, z)) for f, z in path]
    rings = []
    for i, p in enumerate(points):
        ahead = points[min(i + 1, len(points) - 1)] - points[max(i - 1, 0)]
        ahead.normalize()
        up = Vector((0, 0, 1)) - ahead * ahead.z  # square to the path, in its plane
        up.normalize()
        rings.append([bm.verts.new(p + Vector((x, 0, 0)) + up * h) for x, h in section])
    n = len(section)
    for a, b in zip(rings, rings[1:]):
        for k in range(n):
            j = (k + 1) % n
            bm.faces.new((a[k], a[j], b[j], b[k]))
    bm.faces.new(list(reversed(rings[0])))
    bm.faces.new(rings[-1])
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return bm


def planar_uv(obj, margin=0.02):
    """UVs from above, one place per texel: for parts whose kept faces all
    look up (paving), so nothing overlaps and the texture keeps its scale."""
    mesh = obj.data
    layer = mesh.uv_layers.new(name="UVMap")
    xs = [v.co.x for v in mesh.vertices]
    ys = [v.co.y for v in mesh.vertices]
    size = max(max(xs) - min(xs), max(ys) - min(ys))
    scale = (1 - 2 * margin) / size
    for loop in mesh.loops:
        co = mesh.vertices[loop.vertex_index].co
        layer.data[loop.index].uv = (margin + (co.x - min(xs)) * scale, margin + (co.y - min(ys)) * scale)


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
