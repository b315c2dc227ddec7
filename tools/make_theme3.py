#!/usr/bin/env python3
"""Writes "GamePlay Theme 3", Meadowbrook: a suburb on a golden evening (built with tools/town_kit.py).

Grid streets and a crescent of houses round a green with a playground and the
founder's statue, a cul-de-sac, a church on the hill road. Every house has its
lot: a front fence or hedge, a driveway, a path to the door, a mailbox, a patio
and hedges between the gardens. The jobs are the neighbours' walls, fences,
patios and cars, and the green's statue and playground.

Run from the repository root: tools/make_theme3.py [assets]
The output is the same on every run; edit the tables here, not the JSON.
"""
import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from town_kit import ASSETS, SPRAY_ICON, look, mission, model_washable, vehicle, write_town  # noqa: E402

# --- the streets ---

ROADS = [  # centre x, z, size along x, size along z; the first three get centre lines
    (0, 0, 200, 10),      # Orchard Avenue
    (-50, 62, 10, 114),   # Church Lane
    (50, 62, 10, 114),    # School Road
    (0, 124, 110, 10),    # Hill Road
    (0, -13, 8, 17),      # the drive down from home to the avenue
    (72, 64, 34, 9),      # Bramble Close
]
CRESCENT = ((-50, 62), 30, 9)  # Willow Crescent: centre, radius and width of its half circle west of Church Lane
CLOSE_END = (94, 64, 22)  # the close's turning circle: centre and width
PAVEMENTS = [
    (-75, 6.5, 50, 3), (0, 6.5, 90, 3), (75, 6.5, 50, 3), (-27, -6.5, 46, 3), (27, -6.5, 46, 3), (-77, -6.5, 46, 3),
    (77, -6.5, 46, 3), (-43.5, 65, 3, 110), (43.5, 65, 3, 110), (56.5, 33, 3, 50), (56.5, 100, 3, 42),
    (0, 117.5, 84, 3), (0, 130.5, 110, 3), (-56.5, 110, 3, 25), (-56.5, 15, 3, 16), (72, 69.5, 30, 3), (72, 58.5, 30, 3),
]

# --- the houses: each on a lot that looks at its street ---
# model, x, z, facing (degrees: 0 = the front looks north), front boundary (fence, hedge or none), what else it has
# ("open": no hedges down the sides, so a job's wall or fence can be washed from behind)
HOUSES = [
    # Orchard Avenue
    ("HouseSmall", -20, 20, 180, "fence", "garage patio"), ("HouseTall", 20, 22, 180, "hedge", "patio shed"),
    ("HouseSmall", 82, 21, 180, "fence", "garage patio"), ("HouseTall", -80, -22, 0, "fence", "patio shed"),
    ("HouseSmall", -40, -21, 0, "hedge", "garage patio"), ("HouseBrick", -22, -23, 0, "hedge", "patio"),
    ("HouseSmall", 24, -21, 0, "fence", "patio"), ("HouseTall", 62, -22, 0, "hedge", "garage patio"),
    # Church Lane and School Road
    ("HouseSmall", -30, 48, 270, "none", "patio shed open"), ("HouseBrick", -30, 84, 270, "hedge", "garage patio"),
    ("HouseTall", 30, 44, 90, "hedge", "patio"), ("HouseSmall", 30, 86, 90, "fence", "garage patio shed"),
    ("HouseSmall", 70, 104, 270, "fence", "patio"),
    # Bramble Close, round its turning circle
    ("HouseSmall", 72, 80, 180, "fence", "garage patio"), ("HouseTall", 96, 84, 180, "hedge", "shed"),
    ("HouseBrick", 115, 64, 270, "none", "garage patio open"), ("HouseSmall", 96, 44, 0, "fence", "patio shed"),
    ("HouseTall", 72, 47, 0, "hedge", "patio"),
    # Hill Road
    ("HouseSmall", -30, 142, 180, "fence", "patio shed"), ("HouseTall", 30, 142, 180, "hedge", "garage patio"),
    ("HouseBrick", -20, 103, 0, "hedge", "patio shed"), ("HouseSmall", 20, 104, 0, "fence", "garage patio"),
]
CRESCENT_HOUSES = [  # round the outside of the crescent, looking in: angle from its centre, model, front
    (215, "HouseSmall", "fence"), (245, "HouseBrick", "hedge"), (275, "HouseTall", "fence"), (305, "HouseSmall", "hedge"),
    (335, "HouseBrick", "fence"),
]
CRESCENT_LOT_RADIUS = 49
HOUSE_SIZE = {"HouseSmall": (6.6, 5.8), "HouseBrick": (8.6, 6.8), "HouseTall": (7.6, 6.8)}  # width, depth
SETBACK = 9  # from a house's front to the pavement
LOT_LEFT = -7.5  # the lot's side boundaries, from the house's centre line
HOME = ("HouseBrick", -8, -33)  # the house the player sets out from, at the top of its own drive

TREES = [(-96, 40), (-64, 30), (-20, 36), (12, 34), (36, 66), (-36, 66), (0, 90), (-8, 70), (6, 56), (96, -34), (-96, -36),
         (-56, -34), (40, -36), (112, 40), (112, 88), (62, 118), (-62, 130), (8, 150), (-44, 150), (86, 100), (-100, 100),
         (-92, 62), (-69, 70), (-66, 44), (-62, 82)]
LAMPS = [(-70, 6.5, 0), (-25, 6.5, 0), (25, 6.5, 0), (70, 6.5, 0), (-43.5, 40, 270), (-43.5, 90, 270), (43.5, 40, 90),
         (43.5, 90, 90), (-25, 117.5, 0), (25, 117.5, 0), (72, 69.5, 180), (-56.5, 110, 90)]
PARKED = [  # cars on their owners' driveways: model, and the lot's house and frame
    ("Sedan", "HouseSmall", (-20, 20, 180)), ("Hatchback", "HouseTall", (62, -22, 0)), ("Van", "HouseSmall", (-30, 142, 180)),
    ("SportsCar", "HouseBrick", (-30, 84, 270)), ("Hatchback", "HouseSmall", (72, 80, 180))]

LIGHTING = {"sky": [0.38, 0.52, 0.82], "horizon": [1.0, 0.78, 0.55], "ambient": [0.52, 0.46, 0.44],
            "fog": ([0.96, 0.8, 0.64], 110, 400), "sun": ([24, 110, 0], 1.2, [1.0, 0.8, 0.58])}  # low in the west

# Ground covers of the suburb (written here: no other town uses them).
MATERIALS = {
    "Hedge": {"colors": {"_Color": [0.2, 0.42, 0.2, 1]}, "floats": {"_Gloss": 0.05}},
    "Gravel": {"colors": {"_Color": [0.74, 0.7, 0.62, 1]}},
    "Tiles": {"textures": {"_TextureSample1": "textures/floor_tiles.png"}, "floats": {"_Gloss": 0.1}},
    "Sandpit": {"colors": {"_Color": [0.9, 0.8, 0.56, 1]}},
    "ChurchStone": {"colors": {"_Color": [0.82, 0.78, 0.7, 1]}, "floats": {"_Gloss": 0.05}},
    "Slate": {"colors": {"_Color": [0.3, 0.33, 0.38, 1]}, "floats": {"_Gloss": 0.2}},
}


def frame(at, local):
    """A point given in a frame (x, z, yaw) in world coordinates: the frame's +z is where it looks."""
    x, z, yaw = at
    lx, ly, lz = local
    a = math.radians(yaw)
    return (round(x + lx * math.cos(a) + lz * math.sin(a), 3), ly, round(z - lx * math.sin(a) + lz * math.cos(a), 3))


def flat(at, local):
    x, _, z = frame(at, (local[0], 0, local[1]))
    return (x, z)


class Scenery:
    """What the town's table collects: primitive blocks and placed models."""

    def __init__(self):
        self.blocks, self.buildings = [], []

    def block(self, name, material, at, local, size, yaw=0, mesh_name="Box"):
        self.blocks.append((name, mesh_name, material, frame(at, local), size, round((at[2] + yaw) % 360, 3)))

    def model(self, model, at, local, yaw=0):
        x, _, z = frame(at, (local[0], 0, local[1]))
        self.buildings.append((f"models/{model}.glb", x, z, round((at[2] + yaw) % 360, 3)))


def crescent_pieces():
    """The crescent's half circle as overlapping straight pieces, from the lane round to the lane:
    (x, z, yaw, length) of each."""
    (cx, cz), radius, _ = CRESCENT
    steps = 9
    pieces = []
    for i in range(steps):
        a0, a1 = math.radians(180 + 180 * i / steps), math.radians(180 + 180 * (i + 1) / steps)
        x0, z0 = cx + radius * math.sin(a0), cz + radius * math.cos(a0)
        x1, z1 = cx + radius * math.sin(a1), cz + radius * math.cos(a1)
        pieces.append(((x0 + x1) / 2, (z0 + z1) / 2, math.degrees(math.atan2(x1 - x0, z1 - z0)), math.hypot(x1 - x0, z1 - z0)))
    return pieces


def bends(scenery):
    """The crescent and the close's round end: turned road pieces, and the crescent's outer kerb."""
    (cx, cz), radius, width = CRESCENT
    pieces = []
    out = (radius + width / 2 + 1.5) / radius
    for x, z, yaw, length in crescent_pieces():
        pieces.append((round(x, 3), round(z, 3), round(yaw, 3), round(length + 2, 3), width))
        scenery.block("Pavement", "Pavement", (cx + (x - cx) * out, cz + (z - cz) * out, 0), (0, 0.07, 0),
                      (3, 0.14, round((length + 2) * out, 3)), yaw)
    x, z, size = CLOSE_END
    pieces += [(x, z, yaw, size, size) for yaw in (0, 22.5, 45, 67.5)]  # four turned squares make a round end
    return pieces


def driveway_x(model):
    return HOUSE_SIZE[model][0] / 2 + 1.8


def lot(scenery, model, x, z, facing, front, extras):
    """A house on its lot, laid out in the lot's own frame: the house's front toward +z."""
    at = (x, z, facing)
    w, d = HOUSE_SIZE[model]
    edge = d / 2 + SETBACK - 1.5  # the front boundary, just inside the pavement
    drive_x = driveway_x(model)
    right = drive_x + 2.9
    scenery.model(model, at, (0, 0))
    scenery.block("Driveway", "Pavement", at, (drive_x, 0.02, (edge + d / 2) / 2 - 1), (3.2, 0.04, edge - d / 2 + 3))
    scenery.block("Path", "Gravel", at, (0, 0.02, (edge + d / 2) / 2), (1.2, 0.04, edge - d / 2))
    scenery.model("Mailbox", at, (1.4, edge))
    if "patio" in extras:
        scenery.block("Patio", "Tiles", at, (0, 0.03, -d / 2 - 2), (min(w, 6), 0.06, 3.6))
    if "garage" in extras:
        scenery.model("Garage", at, (drive_x, 0))
    if "shed" in extras:
        scenery.model("Shed", at, (LOT_LEFT + 2.4, -d / 2 - 4.5), 90)
    # The front boundary from the lot's left corner to the path, and from the path to the driveway.
    piece = {"fence": ("Fence", 3.2), "hedge": ("Hedge", 3.0)}.get(front)
    if piece:
        for a, b in ((LOT_LEFT, -0.8), (0.8, drive_x - 1.8)):
            n = int((b - a) // piece[1])
            for i in range(n):
                scenery.model(piece[0], at, ((a + b) / 2 + (i - (n - 1) / 2) * piece[1], edge))
    for side in () if "open" in extras else (LOT_LEFT, right):  # hedges between the gardens, front corner to back
        scenery.block("Side hedge", "Hedge", at, (side, 0.45, (edge - d / 2 - 5.8) / 2), (0.6, 0.9, edge + d / 2 + 4.2))


def church(scenery, at):
    """St Aldhelm's on the hill road: a nave, a tower with its spire, all of stone and slate."""
    scenery.block("Nave", "ChurchStone", at, (0, 3.5, -4), (10, 7, 18))
    for i, (width, height) in enumerate(((10.6, 0.6), (7.4, 0.8), (4.2, 0.8), (1.4, 0.6))):  # a stepped roof to its ridge
        scenery.block("Roof", "Slate", at, (0, 7.3 + 0.7 * i, -4), (width, height, 18.6))
    scenery.block("Tower", "ChurchStone", at, (0, 8, 6.5), (4.4, 16, 4.4))
    for i, (size, height) in enumerate(((3.6, 2.0), (2.6, 2.2), (1.6, 2.4), (0.7, 2.6))):
        scenery.block("Spire", "Slate", at, (0, 16 + 2.1 * i + height / 2, 6.5), (size, height, size), 45)
    scenery.block("Door", "Trunk", at, (0, 1.4, 8.72), (1.6, 2.8, 0.06))
    for side in (-1, 1):
        for k in range(3):
            scenery.block("Window", "Window", at, (side * 5.03, 3.8, -9 + 5 * k), (0.06, 3.2, 1.4))
    scenery.block("Churchyard path", "Gravel", at, (0, 0.02, 12), (3, 0.04, 6))


def green(scenery):
    """The crescent's green: paths, a sandpit and benches."""
    here = (0, 0, 0)
    scenery.block("Green path", "Gravel", here, (-61, 0.025, 62), (1.6, 0.03, 40))
    scenery.block("Green path", "Gravel", here, (-66, 0.025, 64), (16, 0.03, 1.6))
    scenery.block("Sandpit", "Sandpit", here, (-64, 0.08, 57), (3.4, 0.16, 3.4))
    for x, z, yaw in ((-58.5, 55, 270), (-58.5, 70, 270), (-70, 66.4, 180)):
        scenery.model("Bench", here, (x, z), yaw)


def town_scenery():
    scenery = Scenery()
    roads_bent = bends(scenery)
    for model, x, z, facing, front, extras in HOUSES:
        lot(scenery, model, x, z, facing, front, extras)
    (cx, cz), _, _ = CRESCENT
    for angle, model, front in CRESCENT_HOUSES:
        a = math.radians(angle)
        lot(scenery, model, round(cx + CRESCENT_LOT_RADIUS * math.sin(a), 3), round(cz + CRESCENT_LOT_RADIUS * math.cos(a), 3),
            (angle + 180) % 360, front, "patio")
    model, x, z = HOME
    scenery.model(model, (x, z, 0), (0, 0))
    church(scenery, (0, 150, 180))
    green(scenery)
    return scenery, roads_bent


# --- the jobs, each laid out in the frame of its place ---

STONE_WALL = {"Wall": look("WallStone", "#b36bff", halfmud=True),
              "Coping": look("Concrete", "#b36bff")}
FENCE = {"Fence": look("FencePaint", "#b36bff", halfmud=True)}
PATIO = {"Slabs": look("PatioPaving", "#b36bff", halfmud=True), "Edge": look("Concrete", "#b36bff")}
STATUE = {"Plinth": look("StatueMarble", "#b36bff", halfmud=True),
          "Figure": look("StatueBronze", "#ffd336", halfmud=True)}
PLAYGROUND = {"Slide": look("PlasticRed", "#ff5a36", halfmud=True),
              "Tower": look("MetalYellow", "#ffd336"),
              "Swing frame": look("MetalBlue", "#36b5ff"),
              "Swing seats": look("Rubber", "#b36bff"),
              "See-saw": look("PlasticGreen", "#2ecc71")}
SMALL_EDGE = HOUSE_SIZE["HouseSmall"][1] / 2 + SETBACK - 1.5  # a small house's front boundary
BRICK_EDGE = HOUSE_SIZE["HouseBrick"][1] / 2 + SETBACK - 1.5


def job(mid, group, reward, description, customer, at, walk, lines, checkpoint, spot, things, skip=0.0, icon=SPRAY_ICON):
    """A mission whose customer's walk, washing spot and washables are given in the frame `at`."""
    (sx, sz), yaw = spot
    washables = []
    for kind, model, local, turn, extra in things:
        position = frame(at, local)
        heading = round((at[2] + turn) % 360, 3)
        if kind == "vehicle":
            washables.append(vehicle(f"models/{model}.glb", position, heading, paint=extra))
        else:
            washables.append(model_washable(f"models/{model}.glb", position, heading, extra))
    return mission(mid, group, reward, description, f"models/{customer}.glb", [flat(at, p) for p in walk], lines,
                   checkpoint=checkpoint, spot=(frame(at, (sx, 0.05, sz)), round((at[2] + yaw) % 360, 3)),
                   washables=washables, icon=icon, skip=skip)


MISSIONS = [
    job(1, 1, 120, "Wash Mrs Hollis's garden wall", "PersonGardener", (-30, 48, 270),
        [(-2.5, SMALL_EDGE - 1.5), (2.5, SMALL_EDGE - 1.5)],
        [("Customer", "Forty years I grew roses against that wall. Now look at it: green and brown."),
         ("Player", "A good rinse and you'll see the stone again."),
         ("Customer", "Mind the roses. They are older than you."),
         ("Player", "I'll keep the spray off the petals.")],
        checkpoint=(-50, 48), spot=((-1.5, SMALL_EDGE + 3.2), 180),
        things=[("model", "Wall", (x, 0, SMALL_EDGE), 0, STONE_WALL) for x in (-2.85, -6.95)]),
    job(2, 2, 180, "Clean Dana's family SUV", "PersonParent", (24, -21, 0), [(2.5, 4.5), (2.5, 9)],
        [("Customer", "Oh, thank goodness. Football at six, swimming at seven, and the car is a swamp."),
         ("Player", "Kids and mud. I see it every day."),
         ("Customer", "Someone put a juice box in the door pocket. Don't ask."),
         ("Player", "It will shine before kick-off."),
         ("Customer", "You're a lifesaver. The wheels too, please!")],
        checkpoint=(29, 0), spot=((6.6, 10.0), 215),
        things=[("vehicle", "SUV", (5.1, 0.05, 6.2), 0, look("CarPaintGreen", "#ff5a36"))],
        icon="textures/ui/menu/Car.png"),
    job(3, 3, 220, "Get Sam's pickup ready to sell", "PersonTeen", (70, 104, 270), [(2.5, 4.5), (2.5, 9)],
        [("Customer", "Grandad says I keep what his old pickup sells for. I'm saving for a drum kit."),
         ("Player", "A clean truck sells for more than a muddy one."),
         ("Customer", "That's what I told him! I tried with a bucket. It didn't go well."),
         ("Player", "Leave it to the pressure washer.")],
        checkpoint=(50, 98), spot=((6.6, 10.0), 215), skip=0.75,
        things=[("vehicle", "Pickup", (5.1, 0.05, 6.2), 0, look("CarPaintOrange", "#ff5a36",
                                                                  halfmud=True))],
        icon="textures/ui/menu/Car.png"),
    job(4, 4, 150, "Wash the Bells' patio", "PersonCasual", (96, 84, 180), [(-3.5, -5), (3.5, -5)],
        [("Customer", "Barbecue on Sunday, and the patio looks like a car park."),
         ("Player", "The moss comes right off these slabs."),
         ("Customer", "Just don't blast the gnome. He's family.")],
        checkpoint=(94, 70), spot=((0, -9.6), 0),
        things=[("model", "Patio", (0, 0, -6.2), 0, PATIO)]),
    job(5, 4, 170, "Paint-fresh: Mr Novak's fence", "PersonYouth", (115, 64, 270),
        [(-2.5, BRICK_EDGE - 1.8), (2.5, BRICK_EDGE - 1.8)],
        [("Customer", "I saw what you did for the Bells. Could you do my fence while you're here?"),
         ("Player", "Since I'm next door, of course."),
         ("Customer", "I'm an architect. That fence is the first thing my clients see."),
         ("Player", "Then it will make a good first impression.")],
        checkpoint=(94, 60), spot=((-2.4, BRICK_EDGE + 2.6), 180),
        things=[("model", "Fence", (x, 0, BRICK_EDGE), 0, FENCE) for x in (-5.7, -2.5)] +
               [("model", "Fence", (2.45, 0, BRICK_EDGE), 0, FENCE)]),
    # The customers of the green stroll behind the washer, clear of the spray.
    job(6, 5, 260, "Clean the founder's statue", "PersonElder", (-64, 76, 90), [(-2.5, 6), (2.5, 6)],
        [("Customer", "Agnes Thornbury planted this green in 1921. Her statue deserves better than pigeons."),
         ("Player", "Bronze and marble. I'll take it slowly."),
         ("Customer", "The heritage society is paying, so do the plinth too."),
         ("Player", "She'll shine for the next hundred years.")],
        checkpoint=(-79.4, 68), spot=((0.8, 3.4), 190), skip=0.7,
        things=[("model", "Statue", (0, 0, 0), 0, STATUE)]),
    job(7, 5, 300, "Wash the playground", "PersonWorker", (-67, 50, 90), [(-3, 9), (4, 9)],
        [("Customer", "Break time tomorrow and the slide is brown. The kids have drawn faces in the grime."),
         ("Player", "Art lovers. I'll clean the canvas."),
         ("Customer", "Everything they touch, please. I'm the one who hears from the parents."),
         ("Player", "Spotless before the bell.")],
        checkpoint=(-78.9, 54), spot=((0.5, 6.2), 180), skip=0.7,
        things=[("model", "Playground", (0, 0, 0), 0, PLAYGROUND)]),
]


def write_materials():
    for name, material in MATERIALS.items():
        (ASSETS / f"materials/{name}.json").write_text(json.dumps(material) + "\n")


def town():
    scenery, roads_bent = town_scenery()
    return {
        "lighting": LIGHTING,
        "ground": ("Grass", (0, 55), (320, 280)),
        "roads": ROADS, "marked": 3, "bends": roads_bent, "pavements": PAVEMENTS,
        "blocks": scenery.blocks,
        "buildings": scenery.buildings,
        "trees": [("models/TreeRound.glb" if i % 2 == 0 else "models/TreeTall.glb", x, z) for i, (x, z) in enumerate(TREES)],
        "lamps": LAMPS,
        "parked": [(f"models/{m}.glb", *flat(at, (driveway_x(house), 6.2)), at[2]) for m, house, at in PARKED],
        "intro": {"camera": ((-92, 56, -48), (33, 40, 0)), "title": "MEADOWBROOK",
                  "subtitle": "Gardens, fences and patios  -  the neighbours are waiting"},
        "opening": {"camera": ((-9, 2.6, -19), (8, 30, 0)), "walker": "models/PersonElder.glb",
                    "route": [(-16, -6.5), (-10, -6.5), (-2, -4), (6, -6.5)],
                    "guide": "Get in your car and follow the blue route to the customer"},
        "spawn": {"player": ((-4.5, 0.2, -19), 40), "vehicle": ((0, 0.1, -15), 0)},
        "missions": MISSIONS,
    }


if __name__ == "__main__":
    write_materials()
    write_town("GamePlay Theme 3", town())
