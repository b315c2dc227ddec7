#!/usr/bin/env python3
"""Writes "GamePlay Theme 3": Meadowbrook, a suburb on a golden evening.

Grid streets and a crescent of houses round a green with a playground and the
founder's statue, a cul-de-sac of bungalows, a church on the hill road. Every
house has its lot: a front fence or hedge, a driveway, a path to the door, a
patio and trees behind. The jobs are the neighbours' walls, fences, patios,
cars and the green's playground and statue.

Run from the repository root: tools/make_theme3.py [assets]
The output is the same on every run; edit the tables here, not the JSON.
"""
import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_drive_sandbox import ASSETS, FONT, Document, mesh, model_parts, read_glb, road_network, write  # noqa: E402
from make_gameplay_scenes import button, image, label, mission_zero, rect, waypoint  # noqa: E402

# --- the streets ---

ROADS = [  # centre x, z, size along x, size along z; the first three get centre lines
    (0, 0, 200, 10),      # Orchard Avenue
    (-50, 62, 10, 114),   # Church Lane
    (50, 62, 10, 114),    # School Road
    (0, 124, 110, 10),    # Hill Road
    (0, -13, 8, 17),      # our own drive down to the avenue
    (72, 64, 34, 9),      # Bramble Close
]
CRESCENT = ((-50, 62), 30, 9)  # Willow Crescent: centre, radius and width of its half circle west of Church Lane
CLOSE_END = (94, 64, 22)  # the close's turning circle: centre and width
PAVEMENTS = [  # x, z, size along x, size along z
    (-75, 6.5, 50, 3), (0, 6.5, 90, 3), (75, 6.5, 50, 3), (-27, -6.5, 46, 3), (27, -6.5, 46, 3), (-77, -6.5, 46, 3),
    (77, -6.5, 46, 3), (-43.5, 65, 3, 110), (43.5, 65, 3, 110), (56.5, 33, 3, 50), (56.5, 100, 3, 42),
    (0, 117.5, 84, 3), (0, 130.5, 110, 3), (-56.5, 110, 3, 25), (-56.5, 15, 3, 16), (72, 69.5, 30, 3), (72, 58.5, 30, 3),
]

# --- the houses: each sits on a lot facing its street, with what its garden has ---
# model, x, z, facing (degrees, 0 = the front looks north), front (fence, hedge or none), what else the lot has
HOUSES = [
    # Orchard Avenue, north side
    ("HouseSmall", -20, 20, 180, "fence", "garage patio"),
    ("HouseTall", 20, 22, 180, "hedge", "patio"), ("HouseSmall", 82, 21, 180, "fence", "garage patio"),
    # Orchard Avenue, south side
    ("HouseTall", -80, -22, 0, "fence", "patio"), ("HouseSmall", -40, -21, 0, "hedge", "garage patio"),
    ("HouseBrick", -22, -23, 0, "hedge", "patio"), ("HouseSmall", 24, -21, 0, "fence", "patio"),
    ("HouseTall", 62, -22, 0, "hedge", "garage patio"),
    # Church Lane, east side, and School Road, west side: the block between them
    ("HouseSmall", -30, 48, 270, "none", "patio"), ("HouseBrick", -30, 84, 270, "hedge", "garage patio"),
    ("HouseTall", 30, 44, 90, "hedge", "patio"), ("HouseSmall", 30, 86, 90, "fence", "garage patio"),
    # School Road, east side
    ("HouseSmall", 70, 104, 270, "fence", "patio"),
    # Bramble Close, round its turning circle
    ("HouseSmall", 72, 80, 180, "fence", "garage patio"), ("HouseTall", 96, 84, 180, "hedge", ""),
    ("HouseBrick", 115, 64, 270, "none", "garage patio"), ("HouseSmall", 96, 44, 0, "fence", "patio"),
    ("HouseTall", 72, 47, 0, "hedge", "patio"),
    # Hill Road
    ("HouseSmall", -30, 142, 180, "fence", "patio"), ("HouseTall", 30, 142, 180, "hedge", "garage patio"),
]
CRESCENT_HOUSES = [  # round the outside of the crescent, looking in: angle from its centre, model, front
    (215, "HouseSmall", "fence"), (245, "HouseBrick", "hedge"), (275, "HouseTall", "fence"), (305, "HouseSmall", "hedge"),
    (335, "HouseBrick", "fence"),
]
CRESCENT_LOT_RADIUS = 49
HOUSE_SIZE = {"HouseSmall": (6.6, 5.8), "HouseBrick": (8.6, 6.8), "HouseTall": (7.6, 6.8), "Garage": (4.2, 6.2)}
HOUSE_HEIGHT = {"HouseSmall": 5, "HouseBrick": 8.3, "HouseTall": 8.3, "Garage": 3}
SETBACK = 9  # from a house's front to the pavement

TREES = [(-96, 40), (-64, 30), (-20, 36), (12, 34), (36, 66), (-36, 66), (10, 104), (-12, 106), (96, -34), (-96, -36),
         (-56, -34), (40, -36), (112, 40), (112, 88), (62, 118), (-62, 130), (8, 150), (-44, 150), (86, 100), (-100, 100),
         (-92, 62), (-68, 78), (-72, 44)]
LAMPS = [(-70, 6.5), (-25, 6.5), (25, 6.5), (70, 6.5), (-43.5, 40), (-43.5, 90), (43.5, 40), (43.5, 90),
         (-25, 117.5), (25, 117.5), (72, 69.5), (-56.5, 110)]
PARKED = [("Sedan", -8, 7.6, 90), ("Hatchback", 60, 14, 0), ("Van", -36, 116, 90), ("SportsCar", 88, 30, 270)]

# --- lighting: a golden evening, the sun low in the west ---
LIGHTING = {"skyColor": [0.38, 0.52, 0.82], "horizonColor": [1.0, 0.78, 0.55], "ambientColor": [0.52, 0.46, 0.44],
            "fog": True, "fogColor": [0.96, 0.8, 0.64], "fogStart": 110, "fogEnd": 400}
SUN = {"euler": [24, 110, 0], "intensity": 1.2, "color": [1.0, 0.8, 0.58]}

# --- materials made here: ground covers, and one per washable look so a surface shows its own colours before its job ---
MATERIALS = {
    "Hedge": {"colors": {"_Color": [0.2, 0.42, 0.2, 1]}, "floats": {"_Gloss": 0.05}},
    "Lawn": {"colors": {"_Color": [0.36, 0.58, 0.27, 1]}},
    "Gravel": {"colors": {"_Color": [0.74, 0.7, 0.62, 1]}},
    "Tiles": {"textures": {"_TextureSample1": "textures/floor_tiles.png"}, "floats": {"_Gloss": 0.1}},
    "Mailbox": {"colors": {"_Color": [0.75, 0.16, 0.14, 1]}, "floats": {"_Gloss": 0.4}},
    "Sandpit": {"colors": {"_Color": [0.9, 0.8, 0.56, 1]}},
    "ChurchStone": {"colors": {"_Color": [0.82, 0.78, 0.7, 1]}, "floats": {"_Gloss": 0.05}},
    "SchoolWall": {"colors": {"_Color": [0.86, 0.6, 0.45, 1]}, "floats": {"_Gloss": 0.05}},
    "Slate": {"colors": {"_Color": [0.3, 0.33, 0.38, 1]}, "floats": {"_Gloss": 0.2}},
}


# A washable look: its clean texture, the mud and half-mud it starts from, gloss and metal.
LOOKS = {
    "paint_blue": ("textures/car_paint_blue.png", 0.85, 0.35),
    "paint_red": ("textures/car_paint_red.png", 0.85, 0.35),
    "glass": ("textures/glass.png", 0.95, 0.0),
    "tyre": ("textures/tyre.png", 0.2, 0.0),
    "brick": ("textures/brick.png", 0.05, 0.0),
    "sign": ("textures/sign.png", 0.5, 0.0),
}


def look_material(look):
    return f"materials/Wash {look}.json"


def write_materials():
    for name, material in MATERIALS.items():
        (ASSETS / f"materials/{name}.json").write_text(json.dumps(material) + "\n")
    for look, (texture, gloss, metallic) in LOOKS.items():
        material = {"floats": {"_Gloss": gloss, **({"_Metallic": metallic} if metallic else {})},
                    "textures": {"_TextureSample1": texture}}
        (ASSETS / look_material(look)).write_text(json.dumps(material) + "\n")


def stage(texture, suffix):
    return texture.replace(".png", f"{suffix}.png")


def crescent_segments():
    """The crescent's half circle as overlapping straight pieces, from the lane round to the lane."""
    (cx, cz), radius, width = CRESCENT
    pieces = []
    steps = 9
    for i in range(steps):
        a0, a1 = math.radians(180 + 180 * i / steps), math.radians(180 + 180 * (i + 1) / steps)
        x0, z0 = cx + radius * math.sin(a0), cz + radius * math.cos(a0)
        x1, z1 = cx + radius * math.sin(a1), cz + radius * math.cos(a1)
        length = math.hypot(x1 - x0, z1 - z0) + 2
        yaw = math.degrees(math.atan2(x1 - x0, z1 - z0))
        pieces.append(((x0 + x1) / 2, (z0 + z1) / 2, yaw, length, width))
    return pieces


def rotated_road(doc, parent, x, z, yaw, length, width):
    o = mesh("Road", "Box", "Asphalt", [round(x, 3), -0.03, round(z, 3)], [width, 0.1, round(length, 3)], parent,
             rotation=[0, round(yaw, 3), 0], shadows=False)
    o["components"] += [{"type": "BoxCollider"}, {"type": "RoadSurface"}]
    doc.add(o)


def streets(doc, parent):
    road_network(doc, ROADS, 3, parent, clear_junctions=True)
    for x, z, yaw, length, width in crescent_segments():
        rotated_road(doc, parent, x, z, yaw, length, width)
        # The kerb on the outside of the bend.
        (cx, cz), radius, _ = CRESCENT
        out = (radius + width / 2 + 1.5) / radius
        px, pz = cx + (x - cx) * out, cz + (z - cz) * out
        o = mesh("Pavement", "Box", "Pavement", [round(px, 3), 0.07, round(pz, 3)], [3, 0.14, round(length * out, 3)],
                 parent, rotation=[0, round(yaw, 3), 0], shadows=False)
        o["components"].append({"type": "BoxCollider"})
        doc.add(o)
    x, z, size = CLOSE_END
    for yaw in (0, 22.5, 45, 67.5):  # four squares turned about the centre make a round end
        rotated_road(doc, parent, x, z, yaw, size, size)
    for x, z, sx, sz in PAVEMENTS:
        o = mesh("Pavement", "Box", "Pavement", [x, 0.07, z], [sx, 0.14, sz], parent, shadows=False)
        o["components"].append({"type": "BoxCollider"})
        doc.add(o)


def lot(doc, parent, model, x, z, facing, front, extras):
    """A house on its lot; everything on it is placed in the lot's own frame, its front toward +z."""
    add = doc.add
    w, d = HOUSE_SIZE[model]
    h = HOUSE_HEIGHT[model]
    site = add({"name": "Lot", "parent": parent, "position": [x, 0, z], "rotation": {"euler": [0, facing, 0]}})
    # The models' fronts look down -z: turned round, they look out of the lot.
    add({"name": model, "parent": site, "model": f"models/{model}.glb", "rotation": {"euler": [0, 180, 0]},
         "components": [{"type": "BoxCollider", "fields": {"size": [w, h, d], "center": [0, h / 2, 0]}}]})
    half_width = 7.5
    edge = d / 2 + SETBACK - 1.5  # the front boundary, just inside the pavement
    drive_x = w / 2 + 1.8
    add(mesh("Driveway", "Box", "Pavement", [drive_x, 0.02, (edge - d / 2) / 2 + d / 2 - 1], [3.2, 0.04, edge - d / 2 + 3],
             site, shadows=False))
    add(mesh("Path", "Box", "Gravel", [0, 0.02, (edge + d / 2) / 2], [1.2, 0.04, edge - d / 2], site, shadows=False))
    if "patio" in extras:
        add(mesh("Patio", "Box", "Tiles", [0, 0.03, -d / 2 - 2], [min(w, 6), 0.06, 3.6], site, shadows=False))
    add(mesh("Mailbox post", "Box", "LampPost", [1.4, 0.5, edge], [0.1, 1.0, 0.1], site))
    add(mesh("Mailbox", "Box", "Mailbox", [1.4, 1.1, edge], [0.36, 0.3, 0.5], site))
    if "garage" in extras:
        add({"name": "Garage", "parent": site, "model": "models/Garage.glb", "position": [drive_x, 0, 0],
             "rotation": {"euler": [0, 180, 0]},
             "components": [{"type": "BoxCollider", "fields": {"size": [4.2, 3, 6.2], "center": [0, 1.5, 0]}}]})
    # The front boundary from the lot's left corner to the path, and from the path to the driveway.
    for a, b in ((-half_width, -0.8), (0.8, drive_x - 1.8)):
        if front == "fence":
            n = max(1, round((b - a) / 3.2))
            for i in range(n):
                add({"name": "Fence", "parent": site, "model": "models/Fence.glb",
                     "position": [round(a + (i + 0.5) * (b - a) / n, 3), 0, edge],
                     "scale": [round((b - a) / n / 3.2, 3), 1, 1]})
        elif front == "hedge":
            add(mesh("Hedge", "Box", "Hedge", [round((a + b) / 2, 3), 0.55, edge], [round(b - a, 3), 1.1, 0.8], site))
    # Hedges between the gardens, down to the back.
    for side in (-half_width, half_width + 1.5):
        add(mesh("Side hedge", "Box", "Hedge", [side, 0.45, (edge - d / 2 - 5) / 2], [0.6, 0.9, edge + d / 2 + 5], site))
    return site


def frame(at, local):
    """A point of a frame (x, z, yaw) in the world: local +z is where the frame looks."""
    x, z, yaw = at
    lx, ly, lz = local
    a = math.radians(yaw)
    return [round(x + lx * math.cos(a) + lz * math.sin(a), 3), ly, round(z - lx * math.sin(a) + lz * math.cos(a), 3)]


def church(doc, parent, x, z, facing):
    """St Aldhelm's on the hill road: a nave, a porch and a tower with its spire, all of stone and slate."""
    add = doc.add
    site = add({"name": "Church", "parent": parent, "position": [x, 0, z], "rotation": {"euler": [0, facing, 0]}})
    nave = mesh("Nave", "Box", "ChurchStone", [0, 3.5, -4], [10, 7, 18], site)
    nave["components"].append({"type": "BoxCollider"})
    add(nave)
    for i, lean in enumerate((28, -28)):
        add(mesh("Roof", "Box", "Slate", [(-1 + 2 * i) * 2.6, 8.4, -4], [6.2, 0.35, 18.6], site, rotation=[0, 0, lean]))
    tower = mesh("Tower", "Box", "ChurchStone", [0, 8, 6.5], [4.4, 16, 4.4], site)
    tower["components"].append({"type": "BoxCollider"})
    add(tower)
    for i, (size, height) in enumerate(((3.6, 2.0), (2.6, 2.2), (1.6, 2.4), (0.7, 2.6))):
        add(mesh("Spire", "Box", "Slate", [0, 16 + 2.1 * i + height / 2, 6.5], [size, height, size], site, rotation=[0, 45, 0]))
    add(mesh("Door", "Box", "Trunk", [0, 1.4, 8.72], [1.6, 2.8, 0.06], site))
    for side in (-1, 1):
        for k in range(3):
            add(mesh("Window", "Box", "Window", [side * 5.03, 3.8, -9 + 5 * k], [0.06, 3.2, 1.4], site))
    add(mesh("Churchyard", "Box", "Gravel", [0, 0.02, 11], [3, 0.04, 6], site, shadows=False))
    return site


def park(doc, parent):
    """The crescent's green: lawn, paths, benches and trees; the playground and the statue belong to their jobs."""
    add = doc.add
    add(mesh("Green", "Box", "Lawn", [-66, 0.01, 62], [19, 0.02, 44], parent, shadows=False))
    add(mesh("Green path", "Box", "Gravel", [-61, 0.025, 62], [1.6, 0.03, 40], parent, shadows=False))
    add(mesh("Green path", "Box", "Gravel", [-66, 0.025, 64], [16, 0.03, 1.6], parent, shadows=False))
    sand = mesh("Sandpit", "Box", "Sandpit", [-70, 0.08, 46], [4, 0.16, 4], parent, shadows=False)
    add(sand)
    for x, z, yaw in ((-58.5, 55, 270), (-58.5, 70, 270), (-70, 66.4, 180)):
        add({"name": "Bench", "parent": parent, "model": "models/Bench.glb", "position": [x, 0, z], "rotation": {"euler": [0, yaw, 0]}})


# --- the jobs ---
# A washable thing, in its mission's frame:
#   ("box", name, look, half mud, position, size): a block of one look, such as a garden wall
#   ("vehicle", model, paint look, position, yaw): every painted panel, the windows and the wheels of a car
WHEEL_NODES = ("Front left wheel", "Front right wheel", "Rear left wheel", "Rear right wheel")
PANEL_NODES = ("Body", "Bonnet", "Roof", "Left door", "Right door")
WALL_EDGE = 2.9 + SETBACK - 1.5  # the front boundary of a small house's lot

MISSIONS = [
    dict(id=1, group=1, description="Wash Mrs Hollis's garden wall", reward=120, customer="PersonGardener",
         at=(-30, 48, 270), check=(-50, 48),
         things=[("box", "Garden wall", "brick", True, (-4.15, 0.6, WALL_EDGE), (6.7, 1.2, 0.35)),
                 ("box", "Garden wall", "brick", True, (2.05, 0.6, WALL_EDGE), (2.5, 1.2, 0.35))],
         spot=((-1.5, WALL_EDGE + 3.2), 180), walk=[(-2.5, WALL_EDGE - 1.5), (2.5, WALL_EDGE - 1.5)],
         lines=[("Customer", "Forty years I grew roses against that wall. Now look at it: green and brown."),
                ("Player", "A good rinse and you'll see the bricks again."),
                ("Customer", "Mind the roses. They are older than you."),
                ("Player", "I'll keep the spray off the petals.")]),
    dict(id=2, group=2, description="Clean Dana's family SUV", reward=180, customer="PersonParent",
         at=(24, -21, 0), check=(29, 0),
         things=[("vehicle", "SUV", "paint_blue", (5.1, 0.05, 6.2), 0)],
         spot=((7.7, 9.4), 215), walk=[(2.5, 4.5), (2.5, 9)],
         lines=[("Customer", "Oh thank goodness. Football at six, swimming at seven, and the car is a swamp."),
                ("Player", "Kids and mud. I see it every day."),
                ("Customer", "Someone put a juice box in the door. Don't ask."),
                ("Player", "I'll have it shining before kick-off."),
                ("Customer", "You are a lifesaver. Wheels too, please!")]),
    dict(id=3, group=3, description="Get Sam's pickup ready to sell", reward=220, customer="PersonTeen", skip=0.75,
         at=(70, 104, 270), check=(50, 98),
         things=[("vehicle", "Pickup", "paint_red", (5.1, 0.05, 6.2), 0)],
         spot=((7.7, 9.6), 215), walk=[(2.5, 4.5), (2.5, 9)],
         lines=[("Customer", "Grandad says I can keep what the pickup sells for. I'm saving for a drum kit."),
                ("Player", "A clean truck sells for more than a muddy one."),
                ("Customer", "That's what I said! I'd do it myself but I only have a bucket."),
                ("Player", "Leave it to the pressure washer.")]),
    dict(id=4, group=4, description="Wash the Bells' patio", reward=150, customer="PersonCasual",
         at=(96, 84, 180), check=(94, 70),
         things=[("box", "Patio", "brick", True, (0, 0.04, -6.2), (6, 0.08, 4))],
         spot=((0, -9.4), 0), walk=[(-3.5, -5), (3.5, -5)],
         lines=[("Customer", "Barbecue on Sunday, and the patio looks like a car park."),
                ("Player", "The moss comes right off the bricks."),
                ("Customer", "Just don't blast the gnome. He's family.")]),
    dict(id=5, group=4, description="Clean Mr Novak's front wall", reward=170, customer="PersonYouth",
         at=(115, 64, 270), check=(94, 60),
         things=[("box", "Front wall", "brick", True, (-4.15, 0.6, 3.4 + SETBACK - 1.5), (6.7, 1.2, 0.35)),
                 ("box", "Front wall", "brick", True, (2.45, 0.6, 3.4 + SETBACK - 1.5), (3.3, 1.2, 0.35))],
         spot=((-1.5, 3.4 + SETBACK + 1.7), 180), walk=[(-2.5, 3.4 + SETBACK - 3), (2.5, 3.4 + SETBACK - 3)],
         lines=[("Customer", "I saw what you did for the Bells. Could you do my wall while you're here?"),
                ("Player", "Since I'm next door, of course."),
                ("Customer", "Brilliant. I'm an architect; this wall is the first thing people see."),
                ("Player", "Then it will make a good first impression.")]),
    dict(id=6, group=5, description="Restore the sign on the green", reward=260, customer="PersonElder", skip=0.7,
         at=(-64, 76, 90), check=(-78.5, 62),
         things=[("box", "Name board", "sign", False, (0, 1.6, 0), (2.4, 1.2, 0.1)),
                 ("box", "Plinth", "brick", True, (0, 0.5, -0.4), (2.6, 1.0, 0.8))],
         spot=((0.6, 3.2), 190), walk=[(-2.5, 2), (2.5, 2)],
         lines=[("Customer", "The founder planted this green in 1921. The board should say so."),
                ("Player", "Right now it says 'mud'."),
                ("Customer", "Ha! The heritage society will pay for a proper clean."),
                ("Player", "Then let's read it again.")]),
    dict(id=7, group=5, description="Wash the playground wall", reward=300, customer="PersonWorker", skip=0.7,
         at=(-68, 52, 90), check=(-78.5, 56),
         things=[("box", "Playground wall", "brick", True, (0, 0.6, 0), (8, 1.2, 0.35)),
                 ("box", "Play sign", "sign", False, (3, 1.7, 0.2), (1.4, 0.8, 0.05))],
         spot=((0, 3.4), 180), walk=[(-3, 2), (3, 2)],
         lines=[("Customer", "The school uses this playground every break. The kids have drawn faces in the grime."),
                ("Player", "Art lovers. I'll clean the canvas."),
                ("Customer", "Everything they touch, please. I'm the one who hears from the parents."),
                ("Player", "Spotless before the bell.")]),
]


class PaintTools:
    """One paint tool per texture and stage, shared by every surface that washes to it."""

    def __init__(self, doc, parent):
        self.doc, self.parent, self.tools = doc, parent, {}

    def of(self, texture, initialized=False):
        if texture not in self.tools:
            self.tools[texture] = self.doc.add({"name": Path(texture).stem, "parent": self.parent, "components": [
                {"type": "PaintSphere", "fields": {"texture": texture, "initialized": initialized, "radius": 0.4,
                                                   "scaleHorizontal": [1.0, 0.5, 1.2], "scaleVertical": [0.5, 1.0, 1.2],
                                                   "softness": 0.3}}]})
        return self.tools[texture]


def washable(tools, oid, look, half_mud, collider, color="#ff5a36"):
    """The components that make an object a dirty surface its sub-objective waits on."""
    clean = LOOKS[look][0]
    mud = stage(clean, "_mud")
    fields = {"cleaned": {"ref": tools.of(clean)}, "fullMudTexture": mud, "fullCleanTexture": clean,
              "offScreenTarget": {"ref": oid}, "multiplierClean": 1}
    if half_mud:
        half = stage(clean, "_halfmud")
        fields.update({"halfMud": {"ref": tools.of(half, initialized=True)}, "halfMudTexture": half, "multiplierHalfMud": 1})
    return [{"type": "MaterialCloner"}, {"type": "Paintable", "enabled": False},
            {"type": "ChangeCounter", "fields": {"referenceTexture": mud, "downSample": 2, "interval": 0.1, "threshold": 0.01}},
            {"type": "ReachMask"}, collider,
            {"type": "OffScreenTarget", "enabled": False, "fields": {"targetColor": color}},
            {"type": "WashingCompleteVFX", "fields": {"completeVFX": "materials/WashGlow.json", "speed": 6, "target": 4}},
            {"type": "Washable", "fields": fields}, {"type": "SubObjective", "fields": {"washable": {"ref": oid}}}]


def washable_box(doc, tools, parent, at, name, look, half_mud, position, size, yaw):
    o = doc.add({"name": name, "parent": parent, "position": frame(at, position), "scale": list(size),
                 "rotation": {"euler": [0, yaw, 0]}})
    doc.objects[o - 1]["components"] = [
        {"type": "MeshFilter", "fields": {"mesh": "meshes/Box.json"}},
        {"type": "MeshRenderer", "fields": {"materials": [look_material(look)]}},
        *washable(tools, o, look, half_mud, {"type": "BoxCollider"}, color="#b36bff")]


def washable_vehicle(doc, tools, parent, at, model, paint, position, yaw):
    path = f"models/{model}.glb"
    parts = model_parts(read_glb(path))
    car = doc.add({"name": model, "parent": parent, "model": path, "position": frame(at, position),
                   "rotation": {"euler": [0, at[2] + yaw, 0]}})
    for node, look in [(n, paint) for n in PANEL_NODES] + [("Windows", "glass")] + [(n, "tyre") for n in WHEEL_NODES]:
        part = doc.add({"parent": car, "node": node})
        doc.objects[part - 1]["components"] = [
            {"type": "MeshRenderer", "fields": {"materials": [look_material(look)]}},
            *washable(tools, part, look, False, {"type": "MeshCollider", "fields": {"sharedMesh": f"{path}#{node}"}})]
    shell = [p for name, p in parts.items() if name not in WHEEL_NODES]
    lo = [min(p["lo"][i] for p in shell) for i in range(3)]
    hi = [max(p["hi"][i] for p in shell) for i in range(3)]
    # Keeps the walking player out of the car while the spray's rays pass through (layer 2).
    doc.add({"name": "Walk blocker", "parent": car, "layer": 2,
             "position": [round((l + h) / 2, 3) for l, h in zip(lo, hi)],
             "components": [{"type": "BoxCollider", "fields": {"size": [round(h - l, 3) for l, h in zip(lo, hi)]}}]})


def mission(doc, container, tools, m):
    add = doc.add
    at = m["at"]
    mission_id = add({"name": f"Mission ({m['id']})", "parent": container})
    objs = add({"name": "Primary Obj Container", "parent": mission_id})
    reach = add({"name": "Obj (1)", "parent": objs})
    wash = add({"name": "Obj (2)", "parent": objs})
    wash_subs = add({"name": "SubObjContainer", "parent": wash})
    for thing in m["things"]:
        if thing[0] == "box":
            _, name, look, half_mud, position, size = thing
            washable_box(doc, tools, wash_subs, at, name, look, half_mud, position, size, at[2])
        else:
            _, model, paint, position, yaw = thing
            washable_vehicle(doc, tools, wash_subs, at, model, paint, position, yaw)

    # Armed with the mission: the customer's place wakes when it begins; the customer comes first.
    level = add({"name": "Level objects", "parent": mission_id})
    place = add({"name": "Customer place", "parent": level, "active": False})
    walk = [frame(at, (x, 0.1, z)) for x, z in m["walk"]]
    customer = add({"name": "Customer", "parent": place, "model": f"models/{m['customer']}.glb", "position": walk[0]})
    route = add({"name": "Route", "parent": place})
    for i, point in enumerate(walk):
        waypoint(doc, route, i, point)
    doc.objects[customer - 1]["components"] = [
        {"type": "SphereCollider", "fields": {"radius": 0.3, "center": [0, 0.3, 0]}},
        {"type": "Rigidbody", "fields": {"isKinematic": True}},
        {"type": "CustomerController", "fields": {"waypointsContainer": {"ref": route}, "loop": True, "walkSpeed": 1.0,
                                                  "turnSpeed": 3}}]
    doc.objects[place - 1]["components"] = [{"type": "CustomerContainer", "fields": {"customer": {"ref": customer}}}]
    conversation = add({"name": "Conversation", "parent": mission_id, "prefab": "prefabs/ConversationPanel.json"})
    panel = add({"parent": conversation, "node": "Panel"})
    checkpoints = add({"name": "Checkpoints", "parent": place})
    check = add({"name": "Checkpoint", "parent": checkpoints, "components": [{"type": "SubObjective"}]})
    cx, cz = m["check"]
    trigger = add({"name": "Trigger", "parent": check, "position": [cx, 1.5, cz], "components": [
        {"type": "BoxCollider", "fields": {"size": [14, 4, 14], "isTrigger": True}},
        {"type": "Trigger", "fields": {"tagToDetect": "Vehicle"}}]})
    doc.objects[reach - 1]["components"] = [{"type": "Objective", "fields": {"subObjContainer": {"ref": checkpoints}}}]
    doc.objects[wash - 1]["components"] = [{"type": "Objective", "fields": {"subObjContainer": {"ref": wash_subs},
                                                                             "initAllChildSubObjs": True}}]
    marker = add({"name": "Marker", "parent": mission_id, "active": False, "position": [cx, 0, cz], "components": [
        {"type": "MapIcon", "fields": {"visibleOnMap": False, "color": [1, 0.3, 0.2, 1], "size": 20}}]})
    add(mesh("Marker ring", "Barrel", "TargetRing", [0, 0.03, 0], [7, 0.03, 7], marker, shadows=False))
    add(mesh("Marker flag", "Box", "TargetRing", [4.5, 2.5, 0], [0.15, 5, 0.15], marker))
    (sx, sz), yaw = m["spot"]
    spot = add({"name": "Washing spot", "parent": mission_id, "position": frame(at, (sx, 0.05, sz)),
                "rotation": {"euler": [0, (at[2] + yaw) % 360, 0]}})
    details = {"id": m["id"], "description": m["description"], "rewardCoins": m["reward"],
               "icon": "textures/ui/menu/Car.png" if any(t[0] == "vehicle" for t in m["things"]) else "textures/ui/menu/Spray.png",
               "conversation": {"dialogues": [{"actorName": who, "dialogue": said} for who, said in m["lines"]]}}
    fields = {"primaryObjsContainer": {"ref": objs}, "playerRePosTransform": {"ref": spot}, "groupID": m["group"],
              "mapIcon": {"ref": marker}, "levelObjs": {"ref": level}, "customerContainer": {"ref": place},
              "conversationUi": {"ref": panel}, "missionDetail": details}
    if "skip" in m:
        fields["percentageToOpenSkipLevelPopup"] = m["skip"]
    doc.objects[mission_id - 1]["components"] = [{"type": "Mission", "fields": fields}]
    doc.listeners += [
        {"source": reach, "component": "Objective", "event": "events.onObjectiveComplete",
         "target": wash, "targetComponent": "Objective", "method": "Init"},
        {"source": trigger, "component": "Trigger", "event": "onTriggerEnter",
         "target": check, "targetComponent": "SubObjective", "method": "CompleteSubObjective"},
        {"source": mission_id, "component": "Mission", "event": "events.onMissionStart",
         "target": customer, "targetComponent": "CustomerController", "method": "SetWalk", "argument": True}]


# --- the scene ---

def environment(doc):
    add = doc.add
    env = add({"name": "Environment", "active": False})
    ground = mesh("Ground", "Box", "Grass", [0, -0.5, 55], [320, 1, 280], env, shadows=False)
    ground["components"].append({"type": "BoxCollider"})
    add(ground)
    streets(doc, env)
    for model, x, z, facing, front, extras in HOUSES:
        lot(doc, env, model, x, z, facing, front, extras)
    (cx, cz), _, _ = CRESCENT
    for angle, model, front in CRESCENT_HOUSES:
        a = math.radians(angle)
        lot(doc, env, model, round(cx + CRESCENT_LOT_RADIUS * math.sin(a), 3), round(cz + CRESCENT_LOT_RADIUS * math.cos(a), 3),
            (angle + 180) % 360, front, "patio")
    # Home: the house the player sets out from, at the top of its own drive.
    add({"name": "HouseBrick", "parent": env, "model": "models/HouseBrick.glb", "position": [-8, 0, -33], "rotation": {"euler": [0, 180, 0]},
         "components": [{"type": "BoxCollider", "fields": {"size": [8.6, 8.3, 6.8], "center": [0, 4.15, 0]}}]})
    church(doc, env, 0, 150, 180)
    park(doc, env)
    for i, (x, z) in enumerate(TREES):
        model = "TreeRound" if i % 2 == 0 else "TreeTall"
        add({"name": "Tree", "parent": env, "model": f"models/{model}.glb", "position": [x, 0, z],
             "rotation": {"euler": [0, (i * 53) % 360, 0]},
             "components": [{"type": "BoxCollider", "fields": {"size": [0.6, 3, 0.6], "center": [0, 1.5, 0]}}]})
    for x, z in LAMPS:
        add({"name": "Lamp post", "parent": env, "model": "models/LampPost.glb", "position": [x, 0.14, z],
             "components": [{"type": "BoxCollider", "fields": {"size": [0.4, 4, 0.4], "center": [0, 2, 0]}}]})
    for model, x, z, yaw in PARKED:
        add({"name": f"Parked {model}", "parent": env, "model": f"models/{model}.glb", "position": [x, 0.35, z],
             "rotation": {"euler": [0, yaw, 0]},
             "components": [{"type": "BoxCollider", "fields": {"size": [2, 1.6, 4.8], "center": [0, 0.5, 0]}}]})
    return env


def intro(doc):
    """A bird's-eye view of the suburb while the controller scene comes up."""
    add = doc.add
    group = add({"name": "Town intro"})
    add({"name": "Intro camera", "parent": group, "position": [-92, 56, -48], "rotation": {"euler": [33, 40, 0]},
         "components": [{"type": "Camera", "fields": {"fieldOfView": 55, "farClipPlane": 500, "depth": 6}}]})
    title = add({"name": "Intro title", "parent": group, "components": [{"type": "Canvas"}]})
    add({"name": "Title", "parent": title, "components": [
        rect((0.5, 0.5), (0.5, 0.5), size=(1400, 200)),
        {"type": "Text", "fields": {"text": "MEADOWBROOK", "fontSize": 140, "alignment": "MiddleCenter", "color": "#ffffff",
                                    "outlineWidth": 8, "outlineColor": "#7a3b12", "font": FONT}}]})
    add({"name": "Subtitle", "parent": title, "components": [
        rect((0.5, 0.5), (0.5, 0.5), position=(0, -130), size=(1400, 80)),
        {"type": "Text", "fields": {"text": "Gardens, fences and patios  -  the neighbours are waiting", "fontSize": 48,
                                    "alignment": "MiddleCenter", "color": "#ffd84a", "outlineWidth": 4,
                                    "outlineColor": "#3a2a00", "font": FONT}}]})
    return group


def opening(doc):
    """A neighbour walks the dog-less evening stroll past our drive; then the task bar (or the tutorial) opens."""
    add = doc.add
    group = add({"name": "Opening", "active": False})
    shot = add({"name": "Opening shot", "parent": group})
    add({"name": "Opening camera", "parent": shot, "position": [-9, 2.6, -19], "rotation": {"euler": [8, 30, 0]},
         "components": [{"type": "Camera", "fields": {"fieldOfView": 50, "farClipPlane": 450, "depth": 5}}]})
    route = add({"name": "Opening route", "parent": shot})
    for i, (x, z) in enumerate([(-10, -6.5), (-2, -4), (6, -6.5)]):
        waypoint(doc, route, i, [x, 0.1, z])
    walker = add({"name": "Neighbour", "parent": shot, "model": "models/PersonElder.glb", "position": [-16, 0.1, -6.5],
                  "components": [{"type": "SphereCollider", "fields": {"radius": 0.3, "center": [0, 0.3, 0]}},
                                 {"type": "Rigidbody", "fields": {"isKinematic": True}},
                                 {"type": "CustomerController", "fields": {"waypointsContainer": {"ref": route},
                                                                           "walkSpeed": 1.2, "turnSpeed": 4}}]})
    guide = add({"name": "Driving guide", "parent": group, "active": False, "components": [{"type": "Canvas"}]})
    add({"name": "Guide", "parent": guide, "components": [
        rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 270), (1300, 70)),
        {"type": "Text", "fields": {"text": "Get in your car and follow the blue route to the customer", "fontSize": 44,
                                    "alignment": "MiddleCenter", "color": "#ffffff", "outlineWidth": 3,
                                    "outlineColor": "#000000", "font": FONT}}]})
    return group, walker


def tips(doc):
    """The tutorial's tips, for a first game that starts here."""
    canvas = doc.add({"name": "Tips", "components": [{"type": "Canvas"}]})
    found = {}
    for key, words, with_button in [
            ("tutorial_Joystick", "Move with the joystick (WASD or the left stick)", True),
            ("tutorial_EnterVehicle", "Tap GET IN to drive (E or the Y button)", True),
            ("tutorial_Map", "Follow the blue route on the map to your customer", True),
            ("tutorial_TaskStatus", "Your job's progress shows here", True),
            ("tutorial_GunControlAndFlipShower", "Aim at the mud and spray. FLIP turns the fan (V)", False)]:
        tip = doc.add({"name": key.split("_", 1)[1] + " tip", "parent": canvas, "active": False, "components": [
            rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, -150), (1100, 130)), image([0.05, 0.08, 0.12, 0.82])]})
        label(doc, tip, words, 42, anchor=((0.02, 0), (0.8, 1)))
        if with_button:
            button(doc, tip, "OK", "OK", (1, 0.5), (-110, 0), (160, 90), active=True)
        found[key] = tip
    return found


def town():
    doc = Document()
    add = doc.add
    add({"name": "Lighting", "components": [{"type": "RenderSettings", "fields": LIGHTING}]})
    add({"name": "Sun", "rotation": {"euler": SUN["euler"]},
         "components": [{"type": "Light", "fields": {"intensity": SUN["intensity"], "color": SUN["color"]}}]})
    sound = add({"name": "Sound Manager"})
    sounds = add({"name": "Sounds", "parent": sound, "components": [{"type": "AudioSource"}]})
    music = add({"name": "Music", "parent": sound, "components": [{"type": "AudioSource", "fields": {"loop": True, "volume": 0.4}}]})
    doc.objects[sound - 1]["components"] = [
        {"type": "SoundManager", "fields": {"soundSource": {"ref": sounds}, "musicSource": {"ref": music}}}, {"type": "ButtonClickSound"}]
    add({"name": "[IAP]", "components": [{"type": "MyIAPManager"}]})
    env = environment(doc)
    navigator = add({"name": "[Navigator]", "active": False, "components": [
        {"type": "RoadNavigator"}, {"type": "RouteGuide", "fields": {"marker": "prefabs/RouteMarker.json"}}]})
    doc.objects[navigator - 1]["components"][1]["fields"]["navigator"] = {"ref": navigator}
    player_spawn = add({"name": "Player spawn", "position": [-4.5, 0.2, -19], "rotation": {"euler": [0, 40, 0]}})
    vehicle_spawn = add({"name": "Vehicle spawn", "position": [0, 0.1, -15], "rotation": {"euler": [0, 0, 0]}})
    intro_group = intro(doc)
    opening_group, walker = opening(doc)
    tip_objects = tips(doc)

    tools = PaintTools(doc, add({"name": "Paint tools"}))
    container = add({"name": "Missions", "active": False})
    mission_zero(doc, container)
    for m in MISSIONS:
        mission(doc, container, tools, m)

    add({"name": "GamePlayManager", "components": [{"type": "GamePlayManager", "fields": {
        "playerSpawnPoint": {"ref": player_spawn}, "vehicleSpawnPoint": {"ref": vehicle_spawn},
        "initialCutscene": {"ref": opening_group}, "cutScenePlayer": {"ref": walker}, "missionsContainer": {"ref": container},
        "environment": {"ref": env}, "navigator": {"ref": navigator}, "cutSceneObj": {"ref": intro_group},
        **{key: {"ref": tip} for key, tip in tip_objects.items()}}}]})
    write("scenes/GamePlay Theme 3.json", doc.json())


def main():
    write_materials()
    town()


if __name__ == "__main__":
    main()
