"""Town props: buildings of a few kinds, fences, walls, lamp posts, trees,
benches and boats. Each stands on the ground at its origin and faces -Y in
Blender (the game's +Z). Washable props (walls and their coping, fences, the
boat's hull, stripe, cabin and its glass, benches) are top-level nodes that
keep reachable faces only and non-overlapping UVs.
"""

import math

import kit


class Prop:
    def __init__(self, name, build):
        self.name = name
        self.build = build


def house(name, wall, roof, width, depth, storeys, door="door_wood"):
    def build():
        height = 2.8 * storeys
        walls = kit.box("Walls", (width, depth, height), (0, 0, height / 2), kit.material("Walls " + wall, wall), None,
                        round_by=0.06)
        kit.drop_faces(walls, kit.facing_down)
        kit.unwrap(walls)
        # A pitched roof over the long side, with eaves.
        eave = 0.35
        outline = [(-depth / 2 - eave, height - 0.1), (depth / 2 + eave, height - 0.1), (0, height + depth * 0.45)]
        r = kit.profile("Roof", [(-f, z) for f, z in outline], width + 2 * eave, kit.material("Roof " + roof, roof,
                                                                                              roughness=0.8),
                        None, round_by=0.04)
        kit.drop_faces(r, kit.facing_down)
        kit.unwrap(r)
        glass = kit.material("Window", "window", metallic=0.3, roughness=0.15)
        frame = kit.material("Frame", "white", roughness=0.5)
        for s in range(storeys):
            z = 1.55 + 2.8 * s
            for i in range(int(width // 2.2)):
                x = -width / 2 + 1.1 + i * 2.2 + (width % 2.2) / 2
                if s == 0 and abs(x) < 1.0:
                    continue
                kit.box("Window", (0.9, 0.06, 1.1), (x, -depth / 2 - 0.02, z), glass, walls, round_by=0.02)
                kit.box("Sill", (1.05, 0.14, 0.08), (x, -depth / 2 - 0.05, z - 0.6), frame, walls, round_by=0.02)
        kit.box("Door", (1.0, 0.08, 2.1), (0, -depth / 2 - 0.03, 1.05), kit.material("Door " + door, door), walls,
                round_by=0.03)
        kit.box("Step", (1.6, 0.5, 0.15), (0, -depth / 2 - 0.25, 0.075), kit.material("Concrete", "concrete"), walls,
                round_by=0.03)
    return Prop(name, build)


def shop():
    def build():
        width, depth, height = 8.0, 6.0, 4.2
        walls = kit.box("Walls", (width, depth, height), (0, 0, height / 2), kit.material("Walls brick", "brick"), None,
                        round_by=0.06)
        kit.drop_faces(walls, kit.facing_down)
        kit.unwrap(walls)
        kit.box("Flat roof", (width + 0.3, depth + 0.3, 0.3), (0, 0, height + 0.15), kit.material("Roof grey",
                                                                                                  "roof_grey"),
                walls, round_by=0.05)
        kit.box("Shop window", (5.0, 0.08, 2.0), (-0.8, -depth / 2 - 0.03, 1.6),
                kit.material("Window", "window", metallic=0.3, roughness=0.15), walls, round_by=0.03)
        kit.box("Door", (1.2, 0.08, 2.3), (2.9, -depth / 2 - 0.03, 1.15), kit.material("Door teal", "teal"), walls,
                round_by=0.03)
        awning = kit.profile("Awning", [(0, 3.0), (1.3, 2.6), (1.3, 2.5), (0, 2.9)], width - 0.4,
                             kit.material("Awning", "red", roughness=0.7), walls, round_by=0.02)
        awning.location = (0, -depth / 2, 0)
        kit.box("Sign", (4.0, 0.12, 0.7), (0, -depth / 2 - 0.08, 3.6), kit.material("Sign", "yellow"), walls,
                round_by=0.05)
    return Prop("Shop", build)


def garage():
    def build():
        width, depth, height = 4.0, 6.0, 2.8
        walls = kit.box("Walls", (width, depth, height), (0, 0, height / 2), kit.material("Walls plaster", "plaster"),
                        None, round_by=0.05)
        kit.drop_faces(walls, kit.facing_down)
        kit.unwrap(walls)
        kit.box("Flat roof", (width + 0.2, depth + 0.2, 0.2), (0, 0, height + 0.1), kit.material("Roof grey",
                                                                                                 "roof_grey"),
                walls, round_by=0.04)
        kit.box("Garage door", (3.0, 0.08, 2.2), (0, -depth / 2 - 0.03, 1.1), kit.material("Door white", "white"),
                walls, round_by=0.03)
    return Prop("Garage", build)


def fence():
    def build():
        wood = kit.material("Fence wood", "white", roughness=0.7)
        parts = []
        for i in range(7):
            x = -1.5 + i * 0.5
            parts.append(kit.box_bmesh((0.12, 0.05, 1.0), (x, 0, 0.5)))
        for z in (0.3, 0.75):
            parts.append(kit.box_bmesh((3.2, 0.04, 0.1), (0, 0.045, z)))
        obj = kit.object_from_bmesh("Fence", kit.merge(parts), wood)
        kit.bevel(obj, 0.015, 1)
        kit.drop_faces(obj, kit.facing_down)
        kit.unwrap(obj)
    return Prop("Fence", build)


def wall():
    def build():
        for name, size, centre, mat, round_by in (
                ("Wall", (4.0, 0.3, 1.4), (0, 0, 0.7), kit.material("Wall stone", "stone", roughness=0.9), 0.05),
                ("Coping", (4.1, 0.4, 0.1), (0, 0, 1.45), kit.material("Concrete", "concrete"), 0.03)):
            obj = kit.box(name, size, centre, mat, None, round_by=round_by)
            kit.drop_faces(obj, kit.facing_down)
            kit.unwrap(obj)
    return Prop("Wall", build)


def lamp_post():
    def build():
        metal = kit.material("Lamp metal", "metal_dark", metallic=0.6, roughness=0.4)
        post = kit.cylinder("Post", 0.07, 4.0, 10, "Z", (0, 0, 2.0), metal, None, round_by=0.02)
        kit.cylinder("Base", 0.16, 0.4, 10, "Z", (0, 0, 0.2), metal, post, round_by=0.03)
        kit.box("Arm", (0.06, 0.7, 0.06), (0, -0.3, 3.95), metal, post, round_by=0.02)
        kit.cylinder("Lamp", 0.2, 0.16, 12, "Z", (0, -0.62, 3.85), kit.material("Lamp", "lamp", roughness=0.2), post,
                     radius_top=0.08)
    return Prop("LampPost", build)


def tree(name, height, crowns):
    def build():
        trunk = kit.cylinder("Trunk", 0.14, height * 0.5, 8, "Z", (0, 0, height * 0.25),
                             kit.material("Bark", "wood_dark", roughness=0.9), None, radius_top=0.09)
        for i, (x, y, z, r, colour) in enumerate(crowns):
            kit.sphere("Crown %d" % i, r * height, 10, 7, (x, y, z * height), (1, 1, 0.85),
                       kit.material("Leaves " + colour, colour, roughness=0.8), trunk)
    return Prop(name, build)


def bench():
    def build():
        wood = kit.material("Bench wood", "wood", roughness=0.7)
        metal = kit.material("Bench metal", "metal_dark", metallic=0.6, roughness=0.4)
        slats = [kit.box_bmesh((1.8, 0.12, 0.05), (0, -0.2 + i * 0.14, 0.45)) for i in range(3)]
        slats += [kit.box_bmesh((1.8, 0.05, 0.12), (0, 0.17, 0.62 + i * 0.16)) for i in range(2)]
        seat = kit.object_from_bmesh("Seat", kit.merge(slats), wood)
        kit.bevel(seat, 0.015, 1)
        kit.drop_faces(seat, kit.facing_down)
        kit.unwrap(seat)
        legs = [kit.box_bmesh((0.06, 0.5, 0.45), (s * 0.75, -0.05, 0.225)) for s in (1, -1)]
        legs += [kit.box_bmesh((0.06, 0.06, 0.5), (s * 0.75, 0.2, 0.7)) for s in (1, -1)]
        frame = kit.object_from_bmesh("Frame", kit.merge(legs), metal, seat)
        kit.bevel(frame, 0.01, 1)
    return Prop("Bench", build)


def boat():
    def build():
        outline = [(-2.0, 0.35), (1.6, 0.35), (2.4, 0.9), (2.3, 1.0), (-2.1, 1.0), (-2.15, 0.6)]
        hull = kit.profile("Hull", outline, 1.7, kit.material("Hull", "hull_white", roughness=0.4), None,
                           taper_top=1.12, taper_from=0.4)
        kit.bevel(hull, 0.08, 3, angle=30)
        kit.drop_faces(hull, kit.facing_down)
        kit.unwrap(hull)
        for name, size, centre, mat, round_by in (
                ("Stripe", (1.92, 3.8, 0.1), (0, 0, 0.8), kit.material("Stripe", "water_blue"), 0.03),
                ("Cabin", (1.2, 1.4, 0.7), (0, 0.3, 1.35), kit.material("Boat cabin", "white"), 0.08),
                ("Cabin glass", (1.22, 0.3, 0.35), (0, -0.36, 1.45), kit.material("Glass", "glass", metallic=0.2,
                                                                                      roughness=0.08), 0.04)):
            part = kit.box(name, size, centre, mat, None, round_by=round_by)
            kit.drop_faces(part, kit.facing_down)
            kit.unwrap(part)
    return Prop("Boat", build)


ALL = [
    house("HouseSmall", "plaster", "roof_tile", 6.0, 5.0, 1),
    house("HouseTall", "plaster_blue", "roof_grey", 7.0, 6.0, 2),
    house("HouseBrick", "brick", "roof_tile", 8.0, 6.0, 2, door="teal"),
    shop(),
    garage(),
    fence(),
    wall(),
    lamp_post(),
    tree("TreeRound", 4.5, [(0, 0, 0.72, 0.3, "leaf"), (0.35, 0.1, 0.62, 0.2, "leaf_dark"),
                            (-0.3, -0.15, 0.64, 0.22, "leaf")]),
    tree("TreeTall", 6.5, [(0, 0, 0.6, 0.17, "leaf_dark"), (0, 0, 0.75, 0.14, "leaf_dark"),
                           (0, 0, 0.88, 0.1, "leaf")]),
    bench(),
    boat(),
]
