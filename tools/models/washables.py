"""Things a job washes that are not vehicles: a statue on its plinth, a
patio of paving slabs and a playground. Every washable part is its own node,
keeps only faces a spray can reach and has UVs of its own, one texel to one
place, because washing paints into the part's texture by UV. Each stands on
the ground at its origin, facing -Y in Blender (the game's +Z).
"""

import math

import bmesh
from mathutils import Matrix, Vector

import kit
from props import Prop


def square_steps(levels):
    """A block of square tiers: (height, half width, half depth) from the
    ground up, with straight sides between tiers and a flat top."""
    bm = bmesh.new()
    rings = []
    for z, hx, hy in levels:
        rings.append([bm.verts.new(c) for c in ((hx, hy, z), (-hx, hy, z), (-hx, -hy, z), (hx, -hy, z))])
    for lower, upper in zip(rings, rings[1:]):
        for k in range(4):
            j = (k + 1) % 4
            bm.faces.new((lower[k], lower[j], upper[j], upper[k]))
    bm.faces.new(rings[-1])
    bm.normal_update()
    return bm


def washable(obj):
    """What every washable part gets last: no faces nobody can reach from
    the ground up, and its own unwrap."""
    kit.drop_faces(obj, kit.facing_down)
    kit.unwrap(obj)
    return obj


# --- the statue: a figure in a long coat holding a lamp up, on a stepped plinth ---

PLINTH_TOP = 1.3


def plinth():
    levels = [(0.0, 0.7, 0.7), (0.22, 0.7, 0.7), (0.22, 0.52, 0.52), (1.14, 0.52, 0.52), (1.14, 0.62, 0.62),
              (PLINTH_TOP, 0.62, 0.62)]
    obj = kit.object_from_bmesh("Plinth", square_steps(levels), kit.material("Plinth marble", "marble", roughness=0.5))
    kit.bevel(obj, 0.03, 2)
    return washable(obj)


def figure():
    z = PLINTH_TOP
    coat = kit.lathe_bmesh([(0.0, 0), (0.36, 0), (0.36, 0.08), (0.3, 0.1), (0.32, 0.5), (0.25, 1.0), (0.2, 1.15),
                            (0.25, 1.3), (0.24, 1.42), (0.12, 1.5), (0.08, 1.56), (0.0, 1.56)], 16, (0, 0, z))
    head = kit.sphere_bmesh(0.14, 14, 10, (0, -0.01, z + 1.68), (0.95, 1.0, 1.1))
    hat = kit.lathe_bmesh([(0.0, 1.74), (0.21, 1.74), (0.21, 1.77), (0.12, 1.79), (0.11, 1.9), (0.0, 1.91)], 14,
                          (0, 0, z))
    arm_up = kit.rod_bmesh(0.065, (0.22, 0, z + 1.38), (0.32, -0.12, z + 1.82), radius_end=0.055)
    hand_up = kit.sphere_bmesh(0.07, 10, 7, (0.34, -0.14, z + 1.88))
    lamp = kit.lathe_bmesh([(0.0, 0), (0.06, 0), (0.1, 0.12), (0.06, 0.2), (0.0, 0.26)], 10,
                           (0.35, -0.15, z + 1.92))
    arm_down = kit.rod_bmesh(0.065, (-0.22, 0, z + 1.38), (-0.3, -0.08, z + 0.98), radius_end=0.055)
    book = kit.box_bmesh((0.06, 0.24, 0.3), (-0.32, -0.1, z + 0.88))
    obj = kit.object_from_bmesh("Figure", kit.merge([coat, head, hat, arm_up, hand_up, lamp, arm_down, book]),
                                kit.material("Bronze", "bronze", metallic=0.6, roughness=0.4), smooth_angle=50)
    kit.bevel(obj, 0.01, 1, angle=50)
    # Its bottom sits on the plinth, where no spray reaches.
    kit.drop_faces(obj, lambda n, c: n.z < -0.5 and c.z < z + 0.02)
    kit.unwrap(obj)
    return obj


def statue():
    def build():
        base = plinth()
        figure()
        kit.box("Plaque", (0.5, 0.03, 0.3), (0, -0.535, 0.72), kit.material("Plaque", "bronze", metallic=0.7,
                                                                              roughness=0.3), base, round_by=0.01)
    return Prop("Statue", build)


# --- the patio: slabs with joints between them, a kerb round them, bedding below ---

SLAB = 0.6
JOINT = 0.02
PATIO_COLUMNS, PATIO_ROWS = 7, 5
SLAB_TOP = 0.1


def slabs(width, depth):
    parts = []
    for i in range(PATIO_COLUMNS):
        for j in range(PATIO_ROWS):
            x = -width / 2 + SLAB / 2 + i * SLAB
            y = -depth / 2 + SLAB / 2 + j * SLAB
            parts.append(kit.box_bmesh((SLAB - JOINT, SLAB - JOINT, 0.05), (x, y, SLAB_TOP - 0.025)))
    obj = kit.object_from_bmesh("Slabs", kit.merge(parts), kit.material("Paving", "sandstone", roughness=0.85))
    kit.bevel(obj, 0.008, 1)
    # Only what looks up: the sides stand in joints a spray cannot get into.
    kit.drop_faces(obj, lambda n, c: n.z < 0.3)
    kit.planar_uv(obj)
    return obj


def kerb(width, depth):
    w = 0.12
    top = SLAB_TOP + 0.04
    parts = [kit.box_bmesh((width + 2 * w, w, top), (0, s * (depth + w) / 2, top / 2)) for s in (1, -1)]
    parts += [kit.box_bmesh((w, depth, top), (s * (width + w) / 2, 0, top / 2)) for s in (1, -1)]
    obj = kit.object_from_bmesh("Edge", kit.merge(parts), kit.material("Kerb stone", "concrete", roughness=0.9))
    kit.bevel(obj, 0.015, 1)
    return washable(obj)


def patio():
    def build():
        width, depth = PATIO_COLUMNS * SLAB, PATIO_ROWS * SLAB
        top = slabs(width, depth)
        kerb(width, depth)
        kit.box("Bedding", (width, depth, SLAB_TOP - 0.03), (0, 0, (SLAB_TOP - 0.03) / 2),
                kit.material("Grout", "grout", roughness=1.0), top)
    return Prop("Patio", build)


# --- the playground: a slide on its tower, a swing frame with two seats, a see-saw ---

DECK = 1.4          # the slide tower's platform height
SLIDE_X = -2.4
SWING_X = 1.6
SEESAW_Y = -3.0     # in front (Blender -Y is the model's front)


def slide():
    """The chute, a U of plastic swept from the deck down to a run-out."""
    section = [(-0.3, 0.26), (-0.3, -0.04), (0.3, -0.04), (0.3, 0.26), (0.25, 0.26), (0.25, 0.02), (-0.25, 0.02),
               (-0.25, 0.26)]
    path = []
    for k in range(13):
        t = k / 12
        # Eases out of the deck and into the run-out.
        path.append((0.5 + 3.0 * t, DECK - 0.02 - (DECK - 0.32) * (3 * t * t - 2 * t * t * t)))
    path.append((3.9, 0.3))
    bm = kit.sweep_bmesh(section, path)
    bmesh.ops.translate(bm, vec=Vector((SLIDE_X, 0, 0)), verts=bm.verts)
    obj = kit.object_from_bmesh("Slide", bm, kit.material("Slide plastic", "plastic_red", roughness=0.35))
    kit.bevel(obj, 0.015, 2)
    kit.unwrap(obj)
    legs = [kit.rod_bmesh(0.035, (SLIDE_X + s * 0.25, -3.3, 0), (SLIDE_X + s * 0.25, -3.3, 0.3)) for s in (1, -1)]
    kit.object_from_bmesh("Slide feet", kit.merge(legs), kit.material("Steel", "steel", metallic=0.7, roughness=0.35),
                          obj)
    return obj


def tower():
    """Posts, the deck with its rails and the ladder behind: one painted frame."""
    half = 0.5
    parts = [kit.rod_bmesh(0.045, (SLIDE_X + sx * half, sy * half, 0), (SLIDE_X + sx * half, sy * half, DECK + 0.85))
             for sx in (1, -1) for sy in (1, -1)]
    parts.append(kit.box_bmesh((2 * half + 0.1, 2 * half + 0.1, 0.06), (SLIDE_X, 0, DECK - 0.03)))
    for sx in (1, -1):
        parts.append(kit.rod_bmesh(0.03, (SLIDE_X + sx * half, -half, DECK + 0.7), (SLIDE_X + sx * half, half, DECK + 0.7)))
    parts.append(kit.rod_bmesh(0.03, (SLIDE_X - half, half, DECK + 0.7), (SLIDE_X + half, half, DECK + 0.7)))
    for sx in (1, -1):
        parts.append(kit.rod_bmesh(0.035, (SLIDE_X + sx * 0.25, half, DECK), (SLIDE_X + sx * 0.25, half + 0.7, 0)))
    for k in range(1, 5):
        t = k / 5
        parts.append(kit.rod_bmesh(0.025, (SLIDE_X - 0.25, half + 0.7 * t, DECK * (1 - t)),
                                (SLIDE_X + 0.25, half + 0.7 * t, DECK * (1 - t))))
    roof = kit.lathe_bmesh([(0.0, 0), (0.82, 0), (0.0, 0.55)], 4, (SLIDE_X, 0, DECK + 0.85))
    bmesh.ops.rotate(roof, verts=roof.verts, cent=(SLIDE_X, 0, 0), matrix=Matrix.Rotation(math.radians(45), 3, "Z"))
    obj = kit.object_from_bmesh("Tower", kit.merge(parts), kit.material("Frame yellow", "yellow", metallic=0.3,
                                                                         roughness=0.4))
    kit.bevel(obj, 0.01, 1)
    washable(obj)
    kit.object_from_bmesh("Tower roof", roof, kit.material("Roof green", "plastic_green", roughness=0.4), obj,
                          smooth_angle=20)
    return obj


def swing_frame():
    height, half_span, splay = 2.3, 1.5, 0.7
    parts = [kit.rod_bmesh(0.05, (SWING_X + sx * half_span, sy * splay, 0), (SWING_X + sx * half_span, 0, height))
             for sx in (1, -1) for sy in (1, -1)]
    parts.append(kit.rod_bmesh(0.06, (SWING_X - half_span - 0.1, 0, height), (SWING_X + half_span + 0.1, 0, height)))
    obj = kit.object_from_bmesh("Swing frame", kit.merge(parts), kit.material("Frame blue", "blue", metallic=0.3,
                                                                               roughness=0.4))
    kit.bevel(obj, 0.01, 1)
    washable(obj)
    seats = []
    chains = []
    for x in (SWING_X - 0.6, SWING_X + 0.6):
        seats.append(kit.box_bmesh((0.45, 0.2, 0.04), (x, 0, 0.45)))
        for dx in (-0.2, 0.2):
            chains.append(kit.rod_bmesh(0.012, (x + dx, 0, 0.47), (x + dx, 0, height - 0.05), segments=6))
    s = kit.object_from_bmesh("Swing seats", kit.merge(seats), kit.material("Seat rubber", "rubber", roughness=0.8))
    kit.bevel(s, 0.015, 2)
    kit.unwrap(s)
    kit.object_from_bmesh("Chains", kit.merge(chains), kit.material("Steel", "steel", metallic=0.7, roughness=0.35), s)
    return obj


def seesaw():
    board = kit.box_bmesh((0.28, 3.0, 0.06), (0, SEESAW_Y, 0.52))
    seats = [kit.box_bmesh((0.34, 0.36, 0.08), (0, SEESAW_Y + s * 1.25, 0.58)) for s in (1, -1)]
    handles = []
    for s in (1, -1):
        y = SEESAW_Y + s * 0.95
        handles += [kit.rod_bmesh(0.022, (dx, y, 0.55), (dx, y, 0.8), segments=8) for dx in (-0.12, 0.12)]
        handles.append(kit.rod_bmesh(0.022, (-0.14, y, 0.8), (0.14, y, 0.8), segments=8))
    obj = kit.object_from_bmesh("See-saw", kit.merge([board] + seats + handles),
                                kit.material("See-saw plastic", "plastic_green", roughness=0.4))
    kit.bevel(obj, 0.012, 1)
    washable(obj)
    pivot = kit.profile_bmesh([(-SEESAW_Y - 0.3, 0), (-SEESAW_Y + 0.3, 0), (-SEESAW_Y, 0.5)], 0.4)
    p = kit.object_from_bmesh("See-saw pivot", pivot, kit.material("Frame blue", "blue", metallic=0.3, roughness=0.4),
                              obj)
    kit.bevel(p, 0.02, 1)
    return obj


def playground():
    def build():
        slide()
        tower()
        swing_frame()
        seesaw()
    return Prop("Playground", build)


ALL = [statue(), patio(), playground()]
