"""The catalog's vehicles. Each is built from its own side outlines, with the
parts a washing job treats as separate surfaces: Body, Bonnet, Roof, Left
door, Right door, Windows and four wheels (each with its rim below it).
Outlines are (forward, up) points in metres, counter-clockwise seen from
the vehicle's left; the vehicle stands on the ground at the origin.
"""

import math

import bmesh
from mathutils import Vector

import kit

TYRE_WIDTH = 0.24


class Recipe:
    def __init__(self, name, colour, width, body, cabin, bonnet, roof, door, wheel_radius, axles, track,
                 cabin_width=None, cabin_taper=0.86, bed=None, pillars=(), cargo=None):
        self.name = name
        self.colour = colour
        self.width = width
        self.body = body
        self.cabin = cabin
        self.bonnet = bonnet          # (rear forward, front forward): the bonnet follows the body's top between
        self.roof = roof              # (rear forward, front forward, height)
        self.door = door              # (rear forward, front forward, bottom, top)
        self.wheel_radius = wheel_radius
        self.axles = axles            # (rear forward, front forward)
        self.track = track            # distance between left and right wheel centres
        self.cabin_width = cabin_width or width - 0.1
        self.cabin_taper = cabin_taper
        self.bed = bed                # pickup: (rear forward, front forward, floor height)
        self.cargo = cargo            # truck: (rear forward, front forward, top) of the cargo box
        self.pillars = pillars        # (rear forward, front forward) of each body-coloured pillar between windows


def top_height(outline, forward):
    """Height of the outline's upper edge at `forward` (linear between points)."""
    best = None
    n = len(outline)
    for i in range(n):
        (f0, z0), (f1, z1) = outline[i], outline[(i + 1) % n]
        lo, hi = min(f0, f1), max(f0, f1)
        if lo <= forward <= hi and hi > lo:
            z = z0 + (z1 - z0) * (forward - f0) / (f1 - f0)
            best = z if best is None else max(best, z)
    return best


def wheel_arches(body, recipe):
    """A recess over each wheel, cut from the side in to just past the
    tyre's inner face: a wall stays behind the wheel, so one cannot see
    through the car between its wheels."""
    outside = recipe.width / 2 + 0.2
    inside = recipe.track / 2 - TYRE_WIDTH / 2 - 0.05
    for i, f in enumerate(recipe.axles):
        for side in (1, -1):
            cutter = kit.cylinder("Arch %d %d" % (i, side), recipe.wheel_radius + 0.07, outside - inside, segments=20,
                                  axis="X", center=(side * (outside + inside) / 2, -f, recipe.wheel_radius))
            kit.subtract(body, cutter)


def bonnet(recipe, parent):
    rear, front = recipe.bonnet
    steps = 4
    top = []
    for s in range(steps + 1):
        f = rear + (front - rear) * s / steps
        top.append((f, top_height(recipe.body, f) + 0.025))
    outline = list(reversed(top)) + [(f, z - 0.06) for f, z in top]
    obj = kit.profile("Bonnet", outline, recipe.width - 0.16, kit.paint(recipe.colour), parent, round_by=0.02)
    kit.drop_faces(obj, kit.facing_down)
    kit.unwrap(obj)
    return obj


def roof(recipe, parent):
    """The roof panel with the pillars between the windows: one washable part."""
    rear, front, height = recipe.roof
    outline = [(front, height - 0.03), (front - 0.06, height + 0.025), (rear + 0.06, height + 0.025),
               (rear, height - 0.03)]
    panel = kit.profile_bmesh(outline, recipe.cabin_width * recipe.cabin_taper + 0.02)
    obj = kit.object_from_bmesh("Roof", kit.merge([panel] + pillars(recipe)), kit.paint(recipe.colour), parent)
    kit.bevel(obj, 0.02, 2)
    kit.drop_faces(obj, kit.facing_down)
    kit.unwrap(obj)
    return obj


def pillars(recipe):
    """Posts between the windows, following the cabin's slope and taper."""
    bottom = min(z for _, z in recipe.cabin)
    parts = []
    for rear, front in recipe.pillars:
        outline = [(rear, bottom), (front, bottom), (front, top_height(recipe.cabin, front)),
                   (rear, top_height(recipe.cabin, rear))]
        parts.append(kit.profile_bmesh(outline, recipe.cabin_width + 0.03, recipe.cabin_taper, bottom + 0.02))
    return parts


def door(recipe, side, parent):
    rear, front, bottom, top = recipe.door
    name = "Left door" if side > 0 else "Right door"
    depth = 0.05
    bm = kit.box_bmesh((depth, front - rear, top - bottom), (0, -(rear + front) / 2, (bottom + top) / 2))
    handle = kit.box_bmesh((0.03, 0.16, 0.04), (side * depth / 2, -(rear + 0.22), top - 0.1))
    mesh = kit.merge([bm, handle])
    obj = kit.object_from_bmesh(name, mesh, kit.paint(recipe.colour), parent)
    obj.location = (side * (recipe.width / 2 - depth / 2 + 0.015), 0, 0)
    kit.bevel(obj, 0.018, 2)
    kit.drop_faces(obj, lambda n, c: n.x * side < -0.5 or n.z < -0.5)  # inside the body
    kit.unwrap(obj)
    return obj


def tyre_bmesh(radius, width, outward):
    """A tyre spun from its cross-section: tread and outer side wall. The
    side that faces the car stays open, as nobody can reach it."""
    half = width / 2
    section = [(-half, 0.88), (-half + 0.03, 0.98), (-half + 0.07, 1.0), (half - 0.07, 1.0), (half - 0.03, 0.98),
               (half, 0.88), (half, 0.62)]
    steps = 20
    bm = bmesh.new()
    rings = [[bm.verts.new((outward * x, math.cos(2 * math.pi * i / steps) * r * radius,
                            math.sin(2 * math.pi * i / steps) * r * radius)) for i in range(steps)]
             for x, r in section]
    for k in range(len(rings) - 1):
        for i in range(steps):
            j = (i + 1) % steps
            quad = [rings[k][i], rings[k][j], rings[k + 1][j], rings[k + 1][i]]
            bm.faces.new(quad if outward > 0 else list(reversed(quad)))
    bm.normal_update()
    return bm


def wheel(recipe, name, forward, side, parent):
    r = recipe.wheel_radius
    tyre = kit.object_from_bmesh(name, tyre_bmesh(r, TYRE_WIDTH, side), kit.material("Tyre", "tyre", roughness=0.9),
                                 parent, location=(side * recipe.track / 2, -forward, r), smooth_angle=50)
    kit.unwrap(tyre)
    rim = kit.cylinder(name.replace("wheel", "rim"), r * 0.64, 0.22, segments=12, axis="X",
                       mat=kit.material("Rim", "rim", metallic=0.8, roughness=0.3), parent=tyre)
    kit.bevel(rim, 0.02, 1)
    hub = kit.cylinder(name.replace("wheel", "hub"), r * 0.2, 0.25, segments=8, axis="X",
                       mat=kit.material("Chrome", "chrome", metallic=1.0, roughness=0.2), parent=rim)
    kit.bevel(hub, 0.01, 1)
    return tyre


def lights(recipe, parent):
    front = max(f for f, _ in recipe.body)
    rear = min(f for f, _ in recipe.body)
    head_z = top_height(recipe.body, front - 0.05) - 0.12
    tail_z = top_height(recipe.body, rear + 0.05) - 0.14
    half = recipe.width / 2 - 0.28
    head = []
    tail = []
    for side in (1, -1):
        head.append(kit.box_bmesh((0.32, 0.08, 0.12), (side * half, -front + 0.02, head_z)))
        tail.append(kit.box_bmesh((0.3, 0.08, 0.12), (side * half, -rear - 0.02, tail_z)))
    h = kit.object_from_bmesh("Headlights", kit.merge(head), kit.material("Headlight", "headlight", roughness=0.2),
                              parent)
    kit.bevel(h, 0.02, 2)
    t = kit.object_from_bmesh("Tail lights", kit.merge(tail), kit.material("Tail light", "taillight", roughness=0.3),
                              parent)
    kit.bevel(t, 0.02, 2)
    bumper_z = max(0.36, min(z for _, z in recipe.body) + 0.08)  # on the body, not hanging under a tall one
    bumpers = [kit.box_bmesh((recipe.width + 0.04, 0.14, 0.16), (0, -front + 0.02, bumper_z)),
               kit.box_bmesh((recipe.width + 0.04, 0.14, 0.16), (0, -rear - 0.02, bumper_z))]
    b = kit.object_from_bmesh("Bumpers", kit.merge(bumpers), kit.material("Trim", "trim", roughness=0.7), parent)
    kit.bevel(b, 0.05, 2)


def grille(recipe, parent):
    front = max(f for f, _ in recipe.body)
    z = top_height(recipe.body, front - 0.05) - 0.14
    obj = kit.box("Grille", (recipe.width * 0.42, 0.06, 0.14), (0, -front + 0.01, z),
                  kit.material("Trim", "trim", roughness=0.7), parent, round_by=0.02)
    return obj


def body(recipe):
    obj = kit.profile("Body", recipe.body, recipe.width, kit.paint(recipe.colour), taper_top=0.95,
                      taper_from=min(z for _, z in recipe.body) + 0.3)
    kit.bevel(obj, 0.07, 3, angle=30)
    wheel_arches(obj, recipe)
    # The walls at the back of the recesses are dark wheel wells, not paint: mostly
    # behind the tyres, where no spray reaches.
    inner = recipe.width / 2 - 0.08
    kit.split_off(obj, "Wheel wells", lambda n, c: abs(n.x) > 0.9 and abs(c.x) < inner,
                  kit.material("Wheel well", "tyre", roughness=0.9))
    if recipe.bed:
        rear, front, floor = recipe.bed
        top = max(z for _, z in recipe.body)
        cutter = kit.box("Bed", (recipe.width - 0.16, front - rear, top), (0, -(rear + front) / 2, floor + top / 2))
        kit.subtract(obj, cutter)
    kit.drop_faces(obj, kit.facing_down)
    kit.unwrap(obj, margin=0.02)
    return obj


def windows(recipe, parent):
    obj = kit.profile("Windows", recipe.cabin, recipe.cabin_width, kit.material("Glass", "glass", metallic=0.2,
                                                                            roughness=0.08),
                      parent, taper_top=recipe.cabin_taper, taper_from=min(z for _, z in recipe.cabin) + 0.02)
    kit.bevel(obj, 0.05, 2, angle=30)
    if recipe.cargo:
        # The cab's back stands a hand's width from the cargo box, out of any spray's reach.
        rear = min(f for f, _ in recipe.cabin)
        kit.drop_faces(obj, lambda n, c: n.z < -0.5 or (n.y > 0.5 and c.y > -rear - 0.06))
    else:
        kit.drop_faces(obj, kit.facing_down)
    kit.unwrap(obj)
    return obj


def cargo_box(recipe):
    rear, front, top = recipe.cargo
    bottom = top_height(recipe.body, (rear + front) / 2) - 0.02
    obj = kit.box("Cargo box", (recipe.width + 0.1, front - rear, top - bottom), (0, -(rear + front) / 2, (top + bottom) / 2),
                  kit.paint("white"), None, round_by=0.05)
    kit.drop_faces(obj, kit.facing_down)
    kit.unwrap(obj)


def build(recipe):
    b = body(recipe)
    if recipe.cargo:
        cargo_box(recipe)
    bonnet(recipe, None)
    roof(recipe, None)
    windows(recipe, None)
    for side in (1, -1):
        door(recipe, side, None)
    rear, front = recipe.axles
    wheel(recipe, "Front left wheel", front, 1, None)
    wheel(recipe, "Front right wheel", front, -1, None)
    wheel(recipe, "Rear left wheel", rear, 1, None)
    wheel(recipe, "Rear right wheel", rear, -1, None)
    lights(recipe, None)
    grille(recipe, None)
    return b


HATCHBACK = Recipe(
    name="Hatchback", colour="red", width=1.78,
    body=[(-1.9, 0.24), (1.86, 0.24), (1.98, 0.4), (1.96, 0.66), (1.8, 0.76), (0.95, 0.9), (-1.72, 0.94),
          (-1.92, 0.86)],
    cabin=[(-1.74, 0.86), (0.98, 0.86), (0.2, 1.44), (-1.38, 1.46), (-1.7, 1.2)],
    bonnet=(1.02, 1.78), roof=(-1.34, 0.16, 1.45), door=(-0.6, 0.86, 0.34, 0.9),
    wheel_radius=0.34, axles=(-1.3, 1.32), track=1.56, pillars=[(-0.66, -0.54)])

SEDAN = Recipe(
    name="Sedan", colour="blue", width=1.82,
    body=[(-2.25, 0.26), (2.2, 0.26), (2.32, 0.42), (2.3, 0.64), (2.1, 0.74), (1.05, 0.86), (-1.5, 0.9),
          (-2.2, 0.88), (-2.3, 0.66)],
    cabin=[(-1.45, 0.84), (1.08, 0.84), (0.35, 1.4), (-0.85, 1.42), (-1.4, 0.98)],
    bonnet=(1.12, 2.08), roof=(-0.8, 0.3, 1.41), door=(-0.75, 0.95, 0.34, 0.86),
    wheel_radius=0.34, axles=(-1.45, 1.5), track=1.58)

PICKUP = Recipe(
    name="Pickup", colour="orange", width=1.92,
    body=[(-2.5, 0.4), (2.38, 0.4), (2.5, 0.58), (2.48, 0.9), (2.25, 1.04), (1.25, 1.1), (-2.45, 1.12),
          (-2.52, 0.9)],
    cabin=[(-0.62, 1.06), (1.28, 1.06), (0.62, 1.72), (-0.55, 1.74), (-0.64, 1.5)],
    bonnet=(1.32, 2.22), roof=(-0.52, 0.58, 1.73), door=(-0.5, 1.15, 0.52, 1.1),
    wheel_radius=0.44, axles=(-1.65, 1.6), track=1.68, cabin_taper=0.92, bed=(-2.4, -0.7, 0.72))

VAN = Recipe(
    name="Van", colour="white", width=1.96,
    body=[(-2.45, 0.3), (2.3, 0.3), (2.45, 0.5), (2.42, 0.82), (2.15, 1.0), (1.55, 1.12), (-2.4, 1.12),
          (-2.48, 0.9)],
    cabin=[(-2.42, 1.06), (1.6, 1.06), (1.0, 1.9), (0.7, 2.1), (-2.3, 2.12), (-2.44, 1.95)],
    bonnet=(1.58, 2.12), roof=(-2.25, 0.65, 2.11), door=(0.05, 1.5, 0.4, 1.12),
    wheel_radius=0.37, axles=(-1.55, 1.6), track=1.72, cabin_taper=0.94)

SPORTS = Recipe(
    name="SportsCar", colour="yellow", width=1.9,
    body=[(-2.1, 0.2), (2.05, 0.2), (2.22, 0.32), (2.15, 0.48), (1.5, 0.66), (0.7, 0.76), (-1.6, 0.8),
          (-2.12, 0.74), (-2.18, 0.5)],
    cabin=[(-1.3, 0.74), (0.75, 0.74), (0.05, 1.12), (-0.75, 1.14), (-1.25, 0.86)],
    bonnet=(0.8, 1.95), roof=(-0.7, 0.0, 1.13), door=(-0.55, 0.7, 0.28, 0.78),
    wheel_radius=0.33, axles=(-1.35, 1.4), track=1.62, cabin_taper=0.8)

SUV = Recipe(
    name="SUV", colour="green", width=1.95,
    body=[(-2.3, 0.38), (2.22, 0.38), (2.36, 0.56), (2.34, 0.9), (2.1, 1.04), (1.15, 1.12), (-2.22, 1.16),
          (-2.36, 1.02)],
    cabin=[(-2.22, 1.1), (1.18, 1.1), (0.45, 1.78), (-2.0, 1.82), (-2.25, 1.5)],
    bonnet=(1.22, 2.05), roof=(-1.95, 0.38, 1.81), door=(-0.75, 1.05, 0.5, 1.14),
    wheel_radius=0.42, axles=(-1.5, 1.48), track=1.7, cabin_taper=0.9)

TRUCK = Recipe(
    name="Truck", colour="blue", width=2.2,
    body=[(-3.6, 0.5), (3.1, 0.5), (3.22, 0.7), (3.2, 1.2), (3.0, 1.3), (1.9, 1.32), (-3.6, 1.32)],
    cabin=[(1.6, 1.28), (2.58, 1.28), (2.42, 2.3), (2.2, 2.48), (1.6, 2.48)],
    bonnet=(2.62, 3.1), roof=(1.65, 2.15, 2.47), door=(1.7, 2.45, 0.7, 1.3),
    wheel_radius=0.5, axles=(-2.3, 2.2), track=1.86, cabin_width=2.1, cabin_taper=0.97, cargo=(-3.6, 1.45, 3.3))

ALL = [HATCHBACK, SEDAN, PICKUP, VAN, SPORTS, SUV, TRUCK]
