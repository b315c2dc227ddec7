"""Props that dress the towns and are never washed: the harbour's bollards,
crates, shipping containers, quay edge and pier; downtown's bins, parking
signs and bus stop; the suburb's hedges, mailboxes and garden shed. Each
stands with its origin on the ground it stands on, faces -Y in Blender (the
game's +Z) and is coloured by its materials alone (no textures).
"""

import math

import bmesh
from mathutils import Matrix

import kit
from props import Prop


def iron():
    return kit.material("Cast iron", "metal_dark", metallic=0.6, roughness=0.45)


# --- harbour ---

def bollard():
    def build():
        kit.lathe("Bollard", [(0.0, 0), (0.26, 0), (0.26, 0.05), (0.15, 0.08), (0.13, 0.4), (0.2, 0.46),
                              (0.21, 0.52), (0.12, 0.58), (0.0, 0.6)], 16, mat=iron())
    return Prop("Bollard", build)


def crate():
    def build():
        wood = kit.material("Crate wood", "wood", roughness=0.8)
        size = 1.0
        core = kit.box("Crate", (size - 0.06, size - 0.06, size - 0.06), (0, 0, size / 2), wood, round_by=0.01)
        frame = kit.material("Crate frame", "wood_dark", roughness=0.8)
        parts = []
        for sx in (1, -1):
            for sy in (1, -1):
                parts.append(kit.box_bmesh((0.1, 0.1, size), (sx * (size / 2 - 0.05), sy * (size / 2 - 0.05), size / 2)))
        for z in (0.05, size - 0.05):
            for sy in (1, -1):
                parts.append(kit.box_bmesh((size, 0.1, 0.1), (0, sy * (size / 2 - 0.05), z)))
            for sx in (1, -1):
                parts.append(kit.box_bmesh((0.1, size, 0.1), (sx * (size / 2 - 0.05), 0, z)))
        battens = kit.object_from_bmesh("Battens", kit.merge(parts), frame, core)
        kit.bevel(battens, 0.012, 1)
    return Prop("Crate", build)


CONTAINER = (6.06, 2.44, 2.59)  # a twenty-foot box


def container(name, colour):
    def build():
        length, width, height = CONTAINER
        paint = kit.material("Container " + colour, colour, metallic=0.3, roughness=0.55)
        box = kit.box("Container", (width, length, height), (0, 0, height / 2), paint, round_by=0.03)
        ribs = []
        count = 20
        for k in range(count):
            y = -length / 2 + 0.25 + k * (length - 0.5) / (count - 1)
            for sx in (1, -1):
                ribs.append(kit.box_bmesh((0.05, 0.12, height - 0.3), (sx * width / 2, y, height / 2)))
        kit.object_from_bmesh("Ribs", kit.merge(ribs), paint, box)
        steel = kit.material("Container frame", "trim", metallic=0.5, roughness=0.5)
        frame = []
        for sy in (1, -1):
            for z in (0.08, height - 0.08):
                frame.append(kit.box_bmesh((width + 0.04, 0.16, 0.16), (0, sy * (length / 2 - 0.08), z)))
            for sx in (1, -1):
                frame.append(kit.box_bmesh((0.16, 0.16, height), (sx * (width / 2 - 0.06), sy * (length / 2 - 0.08),
                                                                  height / 2)))
        f = kit.object_from_bmesh("Corners", kit.merge(frame), steel, box)
        kit.bevel(f, 0.01, 1)
        bars = [kit.rod_bmesh(0.025, (x, length / 2 + 0.03, 0.2), (x, length / 2 + 0.03, height - 0.2), segments=8)
                for x in (-0.75, -0.35, 0.35, 0.75)]
        kit.object_from_bmesh("Door bars", kit.merge(bars), kit.material("Steel", "steel", metallic=0.7,
                                                                           roughness=0.35), box)
    return Prop(name, build)


QUAY_DROP = 2.0   # from the quay's top down to the foot of its face


def quay():
    """Eight metres of quay edge: the top at the origin's height, the face
    dropping to the water in front, fenders and a ladder on it."""
    def build():
        length, depth = 8.0, 3.0
        stone = kit.material("Quay concrete", "concrete", roughness=0.9)
        slab = kit.box("Quay", (length, depth, QUAY_DROP), (0, depth / 2, -QUAY_DROP / 2), stone, round_by=0.02)
        kit.box("Edge stone", (length, 0.4, 0.12), (0, 0.2, 0.02), kit.material("Edge stone", "stone", roughness=0.8),
                slab, round_by=0.03)
        fenders = [kit.cylinder_bmesh(0.16, 1.2, 12, "Z", (x, -0.16, -0.8)) for x in (-3.0, 0.0, 3.0)]
        kit.object_from_bmesh("Fenders", kit.merge(fenders), kit.material("Fender rubber", "rubber", roughness=0.9),
                              slab)
        rails = [kit.rod_bmesh(0.025, (x, -0.08, -QUAY_DROP + 0.2), (x, -0.08, 0.05), segments=8) for x in (1.3, 1.7)]
        rails += [kit.rod_bmesh(0.02, (1.3, -0.08, z), (1.7, -0.08, z), segments=8)
                  for z in (-1.6, -1.2, -0.8, -0.4, 0.0)]
        kit.object_from_bmesh("Ladder", kit.merge(rails), kit.material("Steel", "steel", metallic=0.7,
                                                                         roughness=0.35), slab)
    return Prop("Quay", build)


def pier():
    """A timber pier from the shore out over the water: deck top at the
    origin's height, eight metres out along -Y, on piles."""
    def build():
        length, width = 8.0, 2.4
        planks = []
        count = 26
        for k in range(count):
            y = -(k + 0.5) * length / count
            planks.append(kit.box_bmesh((width, length / count - 0.03, 0.08), (0, y, -0.04)))
        deck = kit.object_from_bmesh("Deck", kit.merge(planks), kit.material("Pier wood", "wood", roughness=0.85))
        kit.bevel(deck, 0.008, 1)
        dark = kit.material("Pier timber", "wood_dark", roughness=0.9)
        piles = []
        for k in range(4):
            y = -0.4 - k * (length - 0.8) / 3
            for sx in (1, -1):
                piles.append(kit.cylinder_bmesh(0.14, 3.0, 10, "Z", (sx * (width / 2 - 0.1), y, -1.55)))
                piles.append(kit.cylinder_bmesh(0.07, 1.0, 8, "Z", (sx * (width / 2 - 0.1), y, 0.5)))
        for sx in (1, -1):
            piles.append(kit.box_bmesh((0.08, length, 0.1), (sx * (width / 2 - 0.1), -length / 2, 0.95)))
            piles.append(kit.box_bmesh((0.16, length, 0.2), (sx * (width / 2 - 0.08), -length / 2, -0.18)))
        timber = kit.object_from_bmesh("Piles", kit.merge(piles), dark, deck)
        kit.bevel(timber, 0.01, 1)
    return Prop("Pier", build)


# --- downtown ---

def bin_():
    def build():
        green = kit.material("Bin green", "leaf_dark", metallic=0.3, roughness=0.5)
        body = kit.lathe("Bin", [(0.0, 0), (0.26, 0), (0.3, 0.05), (0.3, 0.8), (0.32, 0.82), (0.32, 0.86),
                                 (0.0, 0.86)], 18, mat=green, smooth_angle=30)
        kit.lathe("Lid", [(0.0, 0.86), (0.31, 0.86), (0.28, 0.95), (0.16, 1.02), (0.0, 1.04)], 18,
                  mat=kit.material("Bin lid", "metal_dark", metallic=0.5, roughness=0.4), parent=body)
        kit.box("Band", (0.2, 0.02, 0.08), (0, -0.305, 0.62), kit.material("Bin band", "yellow"), body, round_by=0.01)
    return Prop("Bin", build)


def parking_sign():
    def build():
        post = kit.cylinder("Post", 0.04, 2.6, 10, "Z", (0, 0, 1.3), kit.material("Sign post", "steel", metallic=0.6,
                                                                                   roughness=0.4))
        board = kit.box("Board", (0.62, 0.04, 0.62), (0, -0.06, 2.25), kit.material("Sign blue", "sign_blue",
                                                                                    roughness=0.4), post,
                        round_by=0.03)
        # A P in white strokes: the stem and the bowl.
        white = kit.material("Sign white", "white", roughness=0.4)
        strokes = [kit.box_bmesh((0.08, 0.02, 0.44), (-0.1, -0.085, 2.25)),
                   kit.box_bmesh((0.22, 0.02, 0.07), (0.0, -0.085, 2.435)),
                   kit.box_bmesh((0.22, 0.02, 0.07), (0.0, -0.085, 2.245)),
                   kit.box_bmesh((0.07, 0.02, 0.26), (0.1, -0.085, 2.34))]
        kit.object_from_bmesh("Letter", kit.merge(strokes), white, board)
    return Prop("ParkingSign", build)


def bus_stop():
    def build():
        width, depth, height = 3.2, 1.4, 2.4
        frame_mat = kit.material("Shelter frame", "metal_dark", metallic=0.5, roughness=0.4)
        posts = [kit.rod_bmesh(0.04, (sx * width / 2, sy * depth / 2, 0), (sx * width / 2, sy * depth / 2, height))
                 for sx in (1, -1) for sy in (1, -1)]
        frame = kit.object_from_bmesh("Shelter", kit.merge(posts), frame_mat)
        roof = kit.profile_bmesh([(-depth / 2 - 0.2, height), (depth / 2 + 0.1, height + 0.12),
                                  (depth / 2 + 0.1, height + 0.2), (-depth / 2 - 0.2, height + 0.08)], width + 0.3)
        kit.object_from_bmesh("Roof", roof, kit.material("Shelter roof", "roof_grey", roughness=0.5), frame)
        glass = kit.material("Shelter glass", "window", metallic=0.2, roughness=0.1)
        panes = [kit.box_bmesh((width, 0.03, height - 0.4), (0, depth / 2, height / 2 + 0.1))]
        panes += [kit.box_bmesh((0.03, depth, height - 0.4), (width / 2, 0, height / 2 + 0.1))]
        kit.object_from_bmesh("Glass", kit.merge(panes), glass, frame)
        seat = kit.box("Bench", (width - 0.6, 0.4, 0.06), (0, depth / 2 - 0.3, 0.48), kit.material("Bench wood", "wood",
                                                                                                 roughness=0.7),
                       frame, round_by=0.015)
        legs = [kit.box_bmesh((0.05, 0.3, 0.45), (x, depth / 2 - 0.3, 0.225)) for x in (-1.1, 1.1)]
        kit.object_from_bmesh("Bench legs", kit.merge(legs), frame_mat, seat)
        sign_post = kit.cylinder("Sign post", 0.035, 2.8, 10, "Z", (-width / 2 - 0.5, -depth / 2, 1.4),
                                 kit.material("Sign post", "steel", metallic=0.6, roughness=0.4), frame)
        kit.cylinder("Bus sign", 0.3, 0.04, 20, "Y", (-width / 2 - 0.5, -depth / 2 - 0.05, 2.55),
                     kit.material("Bus sign", "red", roughness=0.4), sign_post)
        kit.box("Bus sign band", (0.5, 0.02, 0.12), (-width / 2 - 0.5, -depth / 2 - 0.08, 2.55),
                kit.material("Sign white", "white", roughness=0.4), sign_post, round_by=0.01)
    return Prop("BusStop", build)


# --- suburb ---

def hedge():
    """Three metres of clipped hedge, a rounded block with lumps of leaves."""
    def build():
        length, depth, height = 3.0, 0.8, 1.2
        block = kit.box("Hedge", (length, depth, height - 0.1), (0, 0, (height - 0.1) / 2),
                        kit.material("Hedge", "hedge", roughness=0.95), round_by=0.2, segments=3)
        lumps = []
        for k in range(6):
            x = -length / 2 + 0.3 + k * (length - 0.6) / 5
            lumps.append(kit.sphere_bmesh(0.34, 10, 6, (x, 0.08 * (k % 2) - 0.04, height - 0.3 + 0.04 * (k % 3)),
                                          (1.1, 1.0, 0.8)))
        kit.object_from_bmesh("Leaves", kit.merge(lumps), kit.material("Hedge dark", "hedge_dark", roughness=0.95),
                              block)
    return Prop("Hedge", build)


def mailbox():
    def build():
        post = kit.box("Post", (0.09, 0.09, 1.05), (0, 0, 0.525), kit.material("Mailbox post", "wood", roughness=0.8),
                       round_by=0.015)
        outline = [(-0.25, 1.05), (0.25, 1.05), (0.25, 1.2), (0.2, 1.28), (0.1, 1.32), (-0.1, 1.32), (-0.2, 1.28),
                   (-0.25, 1.2)]
        # The arch is drawn across the box, then turned so the box runs front to back.
        shell = kit.profile_bmesh(outline, 0.5)
        bmesh.ops.rotate(shell, verts=shell.verts, cent=(0, 0, 0), matrix=Matrix.Rotation(math.radians(90), 3, "Z"))
        box = kit.object_from_bmesh("Mailbox", shell, kit.material("Mailbox", "post_red", metallic=0.3, roughness=0.45),
                                    post)
        kit.bevel(box, 0.015, 1)
        kit.box("Flag", (0.02, 0.06, 0.22), (0.265, 0.1, 1.25), kit.material("Mailbox flag", "yellow"), box,
                round_by=0.005)
    return Prop("Mailbox", build)


def shed():
    def build():
        width, depth, height = 2.4, 1.8, 2.0
        walls = kit.box("Shed", (width, depth, height), (0, 0, height / 2), kit.material("Shed wood", "wood",
                                                                                         roughness=0.8),
                        round_by=0.03)
        boards = [kit.box_bmesh((0.04, 0.02, height - 0.1), (-width / 2 + 0.15 + k * 0.3, -depth / 2 - 0.01,
                                                             height / 2))
                  for k in range(8)]
        kit.object_from_bmesh("Boards", kit.merge(boards), kit.material("Shed trim", "wood_dark", roughness=0.8),
                              walls)
        eave = 0.2
        roof = kit.profile("Roof", [(-depth / 2 - eave, height - 0.05), (depth / 2 + eave, height - 0.05),
                                    (depth / 2 + eave, height + 0.02), (0, height + 0.65),
                                    (-depth / 2 - eave, height + 0.02)],
                           width + 2 * eave, kit.material("Shed felt", "roof_grey", roughness=0.9), walls,
                           round_by=0.02)
        roof.name = "Roof"
        kit.box("Door", (0.8, 0.05, 1.75), (0.5, -depth / 2 - 0.03, 0.9), kit.material("Shed door", "green",
                                                                                        roughness=0.7),
                walls, round_by=0.02)
        kit.box("Window", (0.6, 0.05, 0.5), (-0.55, -depth / 2 - 0.03, 1.3), kit.material("Window", "window",
                                                                                           metallic=0.3,
                                                                                           roughness=0.15),
                walls, round_by=0.02)
    return Prop("Shed", build)


ALL = [bollard(), crate(), container("Container", "container_red"), container("ContainerBlue", "container_blue"),
       container("ContainerGreen", "container_green"), quay(), pier(), bin_(), parking_sign(), bus_stop(), hedge(),
       mailbox(), shed()]
