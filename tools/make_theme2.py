#!/usr/bin/env python3
"""Writes the second town, "GamePlay Theme 2": Gullhaven harbour in the late
afternoon. Quays along a waterline, a pier with moored boats, warehouses, a
container quay with its crane, a fish market, a boatyard with boats on
stands, a lighthouse on the breakwater and gulls over the water; the jobs are
harbour folk's boats, lorries, vans, walls and crates.

Run from the repository root: tools/make_theme2.py [assets]
The output is the same on every run; edit the tables here, not the JSON.
"""
import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_drive_sandbox import ASSETS, FONT, Document, mesh, model_parts, read_glb, road_network, write  # noqa: E402
from make_gameplay_scenes import mission_zero, rect, waypoint  # noqa: E402
from make_textures import write_png  # noqa: E402

WATER_LEVEL = -1.0
QUAY_EDGE = 80  # z of the quay wall; the water lies north of it

# --- materials and meshes of the harbour: colour, gloss, texture, metallic ---
MATERIALS = {
    "Quay": ([0.63, 0.61, 0.57, 1], 0.05, None),
    "Grass": ([0.42, 0.56, 0.3, 1], 0.0, None),
    "QuayStone": ([0.5, 0.48, 0.45, 1], 0.1, None),
    "Water": ([0.16, 0.38, 0.46, 1], 0.9, "textures/harbour/water.png"),
    "Planking": ([0.62, 0.5, 0.38, 1], 0.05, "textures/planks.png"),
    "Piling": ([0.32, 0.25, 0.19, 1], 0.05, None),
    "Corrugated": ([0.68, 0.7, 0.72, 1], 0.35, "textures/harbour/corrugated.png"),
    "CorrugatedBlue": ([0.36, 0.52, 0.7, 1], 0.35, "textures/harbour/corrugated.png"),
    "CorrugatedRust": ([0.7, 0.42, 0.28, 1], 0.25, "textures/harbour/corrugated.png"),
    "WarehouseRoof": ([0.34, 0.36, 0.4, 1], 0.2, None),
    "RollerDoor": ([0.86, 0.82, 0.72, 1], 0.3, "textures/harbour/corrugated.png"),
    "ContainerRed": ([0.75, 0.2, 0.16, 1], 0.3, "textures/harbour/corrugated.png"),
    "ContainerBlue": ([0.16, 0.36, 0.7, 1], 0.3, "textures/harbour/corrugated.png"),
    "ContainerGreen": ([0.2, 0.55, 0.36, 1], 0.3, "textures/harbour/corrugated.png"),
    "ContainerOrange": ([0.92, 0.5, 0.15, 1], 0.3, "textures/harbour/corrugated.png"),
    "CraneYellow": ([0.95, 0.72, 0.12, 1], 0.4, None),
    "CraneRed": ([0.8, 0.18, 0.14, 1], 0.4, None),
    "MarketAwning": ([0.9, 0.92, 0.94, 1], 0.2, "textures/stripes.png"),
    "Lighthouse": ([0.95, 0.95, 0.93, 1], 0.3, None),
    "LighthouseBand": ([0.82, 0.16, 0.14, 1], 0.3, None),
    "Lantern": ([1.0, 0.92, 0.6, 1], 0.9, None),
    "Gull": ([0.96, 0.96, 0.95, 1], 0.1, None),
    "GullWing": ([0.62, 0.65, 0.7, 1], 0.1, None),
    "Headland": ([0.36, 0.46, 0.33, 1], 0.0, None),
    "Rock": ([0.46, 0.44, 0.42, 1], 0.05, None),
    "SignBoard": ([0.1, 0.25, 0.45, 1], 0.3, None),
    "BollardIron": ([0.12, 0.13, 0.15, 1], 0.5, None),
    "Rope": ([0.8, 0.72, 0.55, 1], 0.0, None),
    "Hazard": ([0.98, 0.8, 0.1, 1], 0.2, None),
    "CarPaintBlue": ([1, 1, 1, 1], 0.85, "textures/car_paint_blue.png", 0.35),
}
MESHES = {  # unit shapes whose texture repeats along the long faces
    "Water": {"primitive": "Plane", "size": [1, 1], "uvScale": [120, 50]},
    "Ribbed": {"primitive": "Box", "size": [1, 1, 1], "uvScale": [14, 1]},
    "Decking": {"primitive": "Box", "size": [1, 1, 1], "uvScale": [2, 16]},
}

# --- the layout: x runs east, z north to the water ---
ROADS = [  # centre x, z, size along x, size along z; all carry the navigator
    (0, 0, 210, 10), (0, 50, 210, 10), (-100, 25, 10, 60), (0, 25, 10, 60), (100, 25, 10, 60), (-45, -18, 34, 26),
]
PAVEMENTS = [  # centre x, z, size along x, size along z
    (-50, 6.5, 90, 3), (50, 6.5, 90, 3), (-50, 43.5, 90, 3), (50, 43.5, 90, 3),
    (-93.5, 25, 3, 34), (-6.5, 25, 3, 34), (6.5, 25, 3, 34), (93.5, 25, 3, 34),
    (-82, -6.5, 40, 3), (40, -6.5, 110, 3), (0, 56.5, 210, 3),
]
WAREHOUSES = [  # centre x, z, size x, size z, height, wall material, roller doors face (-1 south, 1 north)
    (-72, 27, 26, 22, 10, "Corrugated", -1), (-28, 30, 22, 20, 9, "CorrugatedBlue", -1),
    (74, 34, 24, 16, 11, "CorrugatedRust", -1), (-90, -30, 30, 18, 9, "Corrugated", 1),
]
HOUSES = [("HouseTall", -12, -24, 180), ("HouseBrick", 4, -25, 180), ("Shop", 20, -23, 180),
          ("HouseSmall", 34, -24, 180), ("HouseBrick", 50, -25, 180), ("Shop", 66, -23, 180),
          ("HouseTall", 84, -24, 180), ("Garage", 30, 16, 180), ("HouseTall", -112, 68, 180)]
CONTAINER_STACKS = [  # x, z, yaw, colours bottom to top
    (56, 66, 0, ["ContainerBlue", "ContainerRed", "ContainerGreen"]), (56, 69, 0, ["ContainerOrange", "ContainerBlue"]),
    (64, 66, 0, ["ContainerGreen", "ContainerOrange"]), (64, 69, 0, ["ContainerRed"]),
    (78, 66, 0, ["ContainerRed", "ContainerBlue", "ContainerOrange"]), (78, 69, 0, ["ContainerBlue", "ContainerGreen"]),
    (-40, -60, 90, ["ContainerOrange", "ContainerGreen"]), (-36, -60, 90, ["ContainerBlue"]),
]
MOORED = [(20, 88, 0), (28, 94, 180), (20, 104, 0), (28, 110, 180), (-4, 86, 90)]  # boats at the pier, x, z, yaw
PARKED = [("Truck", -88, 12, 90), ("Van", -57, -27, 0), ("Sedan", -33, -27, 0), ("Truck", 86, 20, 270),
          ("Pickup", 104, -10, 0), ("SUV", -110, 40, 0)]
BOLLARDS = [(x, QUAY_EDGE - 0.8) for x in (-75, -60, 36, 48, 102, 112)] + [(21.5, z) for z in (88, 104, 118)] + \
           [(26.5, z) for z in (94, 110)]
LAMPS = [(-80, 6.5), (-50, 6.5), (-20, 6.5), (20, 6.5), (50, 6.5), (80, 6.5),
         (-80, 56.5), (-50, 56.5), (-10, 56.5), (30, 56.5), (60, 56.5), (90, 56.5)]
TREES = [(-118, -10), (-120, 12), (116, -14), (118, 8), (-24, -40), (42, -40), (76, -40)]
GULLS = [(10, 14, 110, 12, 20), (-60, 18, 100, 16, -14), (70, 22, 95, 10, 24), (-20, 12, 70, 8, -30)]  # x, y, z, radius, deg/s

# --- the jobs ---
LOOKS = {  # look: material, texture base (clean, _mud and _halfmud next to it), marker colour
    "red paint": ("materials/CarPaintRed.json", "car_paint_red", "#ff5a36"),
    "blue paint": ("materials/harbour/CarPaintBlue.json", "car_paint_blue", "#ff5a36"),
    "glass": ("materials/CarGlass.json", "glass", "#36b5ff"),
    "tyre": ("materials/Tyre.json", "tyre", "#ffd336"),
    "brick": ("materials/Brick.json", "brick", "#b36bff"),
    "sign": ("materials/Sign.json", "sign", "#b36bff"),
}
VEHICLE_LOOKS = {  # a vehicle model's washable parts and their looks
    "Truck": {"Body": "blue paint", "Cargo box": "blue paint", "Bonnet": "blue paint", "Roof": "blue paint",
              "Windows": "glass", "Left door": "blue paint", "Right door": "blue paint"},
    "Van": {"Body": "red paint", "Bonnet": "red paint", "Roof": "red paint", "Windows": "glass",
            "Left door": "red paint", "Right door": "red paint"},
    "Sedan": {"Body": "blue paint", "Bonnet": "blue paint", "Roof": "blue paint", "Windows": "glass",
              "Left door": "blue paint", "Right door": "blue paint"},
    "Pickup": {"Body": "red paint", "Bonnet": "red paint", "Roof": "red paint", "Windows": "glass",
               "Left door": "red paint", "Right door": "red paint"},
    "Boat": {"Hull": "blue paint"},
}
WHEELS = ("Front left wheel", "Front right wheel", "Rear left wheel", "Rear right wheel")

# Each job: what to wash (a vehicle model at x, z, yaw; the boat on stands; the wall; the crates), whether
# its dirt comes off in two stages, where the customer walks, the checkpoint on the road, where the washer
# stands, and what is said.
MISSIONS = [
    {"id": 1, "group": 1, "description": "Scrub the hull of Bert's trawler", "reward": 160, "skip": 0,
     "customer": "PersonFisher", "walk": [(36, 27), (44, 27)], "checkpoint": (40, 0),
     "wash": ("boat", 40, 22, 90), "muddy": True, "spot": (40, 17.4),
     "lines": [("Customer", "Forty years on this boat and she's never looked this green."),
               ("Player", "Weed and barnacles. Nothing a good jet can't shift."),
               ("Customer", "Mind the stripe, lad. My late wife painted that stripe."),
               ("Player", "I'll treat it like the crown jewels.")]},
    {"id": 2, "group": 2, "description": "Wash Dana's lorry at the loading bay", "reward": 260, "skip": 0.8,
     "customer": "PersonTrucker", "walk": [(-46, 12), (-40, 12)], "checkpoint": (-60, 0),
     "wash": ("vehicle", "Truck", -54, 14, 90), "muddy": True, "spot": (-54, 9.6),
     "lines": [("Customer", "Six hundred miles of motorway and one very muddy farm track."),
               ("Player", "That's a lot of lorry."),
               ("Customer", "It's a lot of lorry with a fish contract on Monday. They like it clean."),
               ("Player", "Cab, box and wheels. Leave it with me."),
               ("Customer", "I'll be in the cafe. Shout if the box fights back.")]},
    {"id": 3, "group": 3, "description": "Clean Rosa's fish van", "reward": 200, "skip": 0,
     "customer": "PersonFishmonger", "walk": [(-18, 62), (-12, 62)], "checkpoint": (-25, 50),
     "wash": ("vehicle", "Van", -25, 64, 90), "muddy": True, "spot": (-25, 59.6),
     "lines": [("Customer", "The gulls follow my van like it owes them money."),
               ("Player", "I can see why. And smell why."),
               ("Customer", "Cheeky! Get it sparkling and there's a crab sandwich in it for you.")]},
    {"id": 4, "group": 4, "description": "Scrub the harbour office sea wall", "reward": 220, "skip": 0.75,
     "customer": "PersonHarbourMaster", "walk": [(-92, 66), (-84, 66)], "checkpoint": (-80, 50),
     "wash": ("wall", -80, 74, 4), "muddy": True, "spot": (-80, 69.2),
     "lines": [("Customer", "Captain Okafor, harbour master. The inspectors come at five."),
               ("Player", "Then we'd better get that wall shining by half past four."),
               ("Customer", "Salt, moss and a century of seagull. Spare it nothing."),
               ("Customer", "And the sign too. Nobody can read HARBOUR OFFICE under all that.")]},
    {"id": 5, "group": 3, "description": "Hose down the market crates and bollards", "reward": 140, "skip": 0,
     "customer": "PersonElder", "walk": [(-52, 68), (-48, 68)], "checkpoint": (-46, 50),
     "wash": ("crates", -46, 71), "muddy": True, "spot": (-46, 66.6),
     "lines": [("Customer", "I've mended nets on this quay since before you were born."),
               ("Player", "And the crates have been here since before you were, by the look of them."),
               ("Customer", "Ha! Fair. Wash them, and the bollards. Market opens at dawn.")]},
    {"id": 6, "group": 4, "description": "Wash Jonas's car by the ferry office", "reward": 150, "skip": 0,
     "customer": "PersonCasual", "walk": [(-62, 66), (-58, 66)], "checkpoint": (-64, 50),
     "wash": ("vehicle", "Sedan", -64, 62, 90), "muddy": False, "spot": (-64, 58.2),
     "lines": [("Customer", "I sell ferry tickets. I do not sell salt spray, but my car got it free."),
               ("Player", "Sea air's hard on paint. Let's get it off."),
               ("Customer", "Wheels too, please. The car park is basically a beach.")]},
    {"id": 7, "group": 1, "description": "Clean Mia's pickup after the slipway", "reward": 170, "skip": 0,
     "customer": "PersonYouth", "walk": [(52, 24), (58, 24)], "checkpoint": (56, 0),
     "wash": ("vehicle", "Pickup", 56, 18, 90), "muddy": False, "spot": (56, 13.4),
     "lines": [("Customer", "I backed the dinghy trailer down the slipway. Slightly too far."),
               ("Player", "How far is slightly?"),
               ("Customer", "The fish were looking at me through the window."),
               ("Player", "Right. Sand, silt and seaweed. Let's go.")]},
]


def write_materials():
    for name, (colour, gloss, texture, *metallic) in MATERIALS.items():
        material = {"colors": {"_Color": colour}, "floats": {"_Gloss": gloss}}
        if metallic:
            material["floats"]["_Metallic"] = metallic[0]
        if texture:
            material["textures"] = {"_TextureSample1": texture}
        path = ASSETS / f"materials/harbour/{name}.json"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps(material) + "\n")
    for name, shape in MESHES.items():
        path = ASSETS / f"meshes/harbour/{name}.json"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps(shape) + "\n")


def write_textures():
    """Tileable greys the harbour materials tint: ripples of water and the ribs of sheet metal."""
    size = 128
    ripples, ribs = [], []
    for y in range(size):
        v = y / size * 2 * math.pi
        for x in range(size):
            u = x / size * 2 * math.pi
            wave = (math.sin(3 * u + 2 * v) + math.sin(5 * v - u) * 0.6 + math.sin(7 * u + 4 * v) * 0.3) / 1.9
            shade = int(200 + 40 * wave)
            ripples.append((shade, shade, min(255, shade + 10), 255))
            rib = int(190 + 55 * math.cos(8 * u) * abs(math.cos(8 * u)))
            ribs.append((rib, rib, rib, 255))
    for name, texels in (("water", ripples), ("corrugated", ribs)):
        path = ASSETS / f"textures/harbour/{name}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        write_png(path, size, size, b"".join(bytes(t) for t in texels))


def box(doc, name, material, position, scale, parent, mesh_file="Box", collide=True, shadows=True, yaw=None):
    o = mesh(name, mesh_file, f"harbour/{material}", position, scale, parent,
             rotation=None if yaw is None else [0, yaw, 0], shadows=shadows)
    if collide:
        o["components"].append({"type": "BoxCollider"})
    return doc.add(o)


def yaw_towards(origin, target):
    return round(math.degrees(math.atan2(target[0] - origin[0], target[1] - origin[1])) % 360, 1)


# --- the town's pieces ---

def waterfront(doc, env):
    """The land ends in a stone quay wall; the water runs to the horizon beyond it."""
    # Paved quays and yards down to the water, the grass of the old town behind them.
    box(doc, "Quayside", "Quay", [0, -1.5, 35.5], [900, 3, 89], env, shadows=False)
    box(doc, "Ground", "Grass", [0, -1.5, -259], [900, 3, 500], env, shadows=False)
    box(doc, "Quay wall", "QuayStone", [0, -1.5, QUAY_EDGE + 0.3], [900, 3, 0.6], env, shadows=False)
    box(doc, "Quay coping", "QuayStone", [0, 0.06, QUAY_EDGE - 0.2], [900, 0.12, 0.8], env, shadows=False)
    doc.add(mesh("Water", "harbour/Water", "harbour/Water", [0, WATER_LEVEL, 330], [1200, 1, 500], env, shadows=False))
    # A breakwater from the west end of the quay to the lighthouse.
    box(doc, "Breakwater", "Rock", [-130, -0.4, 140], [10, 2.4, 120], env)
    tower = doc.add({"name": "Lighthouse", "parent": env, "position": [-130, 0.8, 196]})
    for i in range(5):
        doc.add(mesh("Tower", "Barrel", "harbour/" + ("LighthouseBand" if i % 2 else "Lighthouse"),
                     [0, 2 + i * 3, 0], [3.6 - i * 0.3, 1.5, 3.6 - i * 0.3], tower))
    doc.add(mesh("Lantern", "Barrel", "harbour/Lantern", [0, 16.2, 0], [1.8, 1.2, 1.8], tower))
    doc.add(mesh("Cap", "Ball", "harbour/LighthouseBand", [0, 17.6, 0], [2.2, 1.4, 2.2], tower))
    # Headlands across the bay frame the water.
    for x, z, sx, sy, sz in ((-260, 420, 260, 70, 120), (230, 460, 300, 90, 140), (10, 520, 240, 50, 80)):
        doc.add(mesh("Headland", "Ball", "harbour/Headland", [x, WATER_LEVEL, z], [sx, sy, sz], env, shadows=False))


def pier(doc, env):
    """A timber pier on pilings with boats moored along both sides."""
    box(doc, "Pier deck", "Planking", [24, -0.1, 100], [6, 0.3, 40], env, mesh_file="harbour/Decking")
    for z in range(84, 121, 6):
        for x in (21.4, 26.6):
            doc.add(mesh("Piling", "Barrel", "harbour/Piling", [x, -1.4, z], [0.4, 1.3, 0.4], env, shadows=False))
    for x, z, yaw in MOORED:
        doc.add({"name": "Moored boat", "parent": env, "model": "models/Boat.glb", "position": [x, WATER_LEVEL - 0.35, z],
                 "rotation": {"euler": [0, yaw, 0]}})
    for x, z in BOLLARDS:
        bollard(doc, env, x, z)


def bollard(doc, parent, x, z, material="BollardIron"):
    post = box(doc, "Bollard", material, [x, 0.4, z], [0.36, 0.8, 0.36], parent, mesh_file="Barrel")
    doc.add(mesh("Bollard cap", "Ball", f"harbour/{material}", [0, 0.55, 0], [1.5, 0.35, 1.5], post))
    return post


def warehouse(doc, env, x, z, sx, sz, h, wall, facing):
    shed = box(doc, "Warehouse", wall, [x, h / 2, z], [sx, h, sz], env, mesh_file="harbour/Ribbed")
    doc.add(mesh("Roof", "Box", "harbour/WarehouseRoof", [0, 0.52, 0], [1.04, 0.6 / h, 1.06], shed))
    for i, dx in enumerate((-0.25, 0.25)):
        doc.add(mesh("Roller door", "harbour/Ribbed", "harbour/RollerDoor", [dx, -0.18, 0.5 * facing],
                     [0.28, 0.62, 0.02], shed, shadows=False))
    doc.add(mesh("Sign", "Box", "harbour/SignBoard", [0, 0.36, 0.505 * facing], [0.5, 0.1, 0.01], shed, shadows=False))
    # A loading dock along the door side.
    box(doc, "Loading dock", "QuayStone", [x, 0.6, z + facing * (sz / 2 + 1.5)], [sx * 0.8, 1.2, 3], env)
    doc.add(mesh("Dock edge", "Box", "harbour/Hazard", [x, 1.22, z + facing * (sz / 2 + 2.95)], [sx * 0.8, 0.05, 0.12],
                 env, shadows=False))


def container_stack(doc, env, x, z, yaw, colours):
    for level, colour in enumerate(colours):
        box(doc, "Container", colour, [x, 1.3 + level * 2.6, z], [6.06, 2.59, 2.44], env, mesh_file="harbour/Ribbed", yaw=yaw)


def crane(doc, env, x, z):
    """A gantry crane on the container quay, its boom reaching out over the water."""
    root = doc.add({"name": "Crane", "parent": env, "position": [x, 0, z]})
    for dx in (-6, 6):
        for dz in (-5, 5):
            box(doc, "Crane leg", "CraneYellow", [dx, 11, dz], [1, 22, 1], root)
        box(doc, "Crane sill", "CraneRed", [dx, 0.6, 0], [1.4, 1.2, 12], root)
        box(doc, "Boom", "CraneYellow", [dx * 0.5, 22.5, 14], [1.2, 1.6, 48], root, collide=False)
    box(doc, "Crane beam", "CraneYellow", [0, 20, 0], [13, 1.4, 1.4], root, collide=False)
    box(doc, "Crane beam", "CraneYellow", [0, 20, -5], [13, 1.4, 1.4], root, collide=False)
    box(doc, "Machinery house", "CraneRed", [0, 24.5, -3], [7, 3, 5], root, collide=False)
    box(doc, "Trolley", "CraneRed", [0, 21.2, 20], [6.5, 1.6, 3], root, collide=False)
    box(doc, "Cable", "BollardIron", [0, 15.5, 20], [0.12, 10, 0.12], root, collide=False, shadows=False)
    box(doc, "Spreader", "CraneYellow", [0, 10.4, 20], [6, 0.5, 2.4], root, collide=False)


def fish_market(doc, env, x, z):
    """An open hall under a striped awning: stalls, fish boxes and a sign."""
    hall = doc.add({"name": "Fish market", "parent": env, "position": [x, 0, z]})
    for dx in (-9, -3, 3, 9):
        for dz in (-3.5, 3.5):
            box(doc, "Post", "BollardIron", [dx, 2, dz], [0.25, 4, 0.25], hall)
    box(doc, "Awning", "MarketAwning", [0, 4.15, 0], [20, 0.3, 8.4], hall, collide=False)
    box(doc, "Sign", "SignBoard", [0, 5, -4.2], [8, 1.4, 0.15], hall, collide=False)
    for dx in (-6, 0, 6):
        box(doc, "Stall", "Planking", [dx, 0.45, 1.2], [4, 0.9, 1.6], hall)
        box(doc, "Ice", "Lighthouse", [dx, 0.95, 1.2], [3.6, 0.1, 1.3], hall, collide=False, shadows=False)


def gulls(doc, env):
    """White birds wheeling over the water on slow turntables."""
    for i, (x, y, z, radius, speed) in enumerate(GULLS):
        circle = doc.add({"name": "Gull circle", "parent": env, "position": [x, y, z],
                          "rotation": {"euler": [0, i * 70, 0]},
                          "components": [{"type": "Turntable", "fields": {"degreesPerSecond": speed}}]})
        bird = doc.add({"name": "Gull", "parent": circle, "position": [radius, 0, 0],
                        "rotation": {"euler": [0, 0 if speed > 0 else 180, -12 if speed > 0 else 12]}})
        doc.add(mesh("Body", "Ball", "harbour/Gull", [0, 0, 0], [0.22, 0.2, 0.6], bird, shadows=False))
        for side in (-1, 1):
            doc.add(mesh("Wing", "Box", "harbour/GullWing", [0.45 * side, 0.05, 0], [0.8, 0.03, 0.28], bird,
                         rotation=[0, 0, 14 * side], shadows=False))


def town_environment(doc, env):
    waterfront(doc, env)
    road_network(doc, ROADS, 5, env, clear_junctions=True)
    for i in range(8):
        doc.add(mesh("Bay line", "Box", "RoadLine", [-59 + i * 4, 0.025, -24], [0.15, 0.01, 6], env, shadows=False))
    for x, z, sx, sz in PAVEMENTS:
        o = mesh("Pavement", "Box", "Pavement", [x, 0.07, z], [sx, 0.14, sz], env, shadows=False)
        o["components"].append({"type": "BoxCollider"})
        doc.add(o)
    for entry in WAREHOUSES:
        warehouse(doc, env, *entry)
    sizes = {"HouseSmall": (6.6, 5, 5.8), "HouseBrick": (8.6, 8.3, 6.8), "HouseTall": (7.6, 8.3, 6.8),
             "Shop": (8.4, 4.5, 6.4), "Garage": (4.2, 3, 6.2)}
    for model, x, z, yaw in HOUSES:
        sx, sy, sz = sizes[model]
        doc.add({"name": model, "parent": env, "model": f"models/{model}.glb", "position": [x, 0, z],
                 "rotation": {"euler": [0, yaw, 0]},
                 "components": [{"type": "BoxCollider", "fields": {"size": [sx, sy, sz], "center": [0, sy / 2, 0]}}]})
    for entry in CONTAINER_STACKS:
        container_stack(doc, env, *entry)
    crane(doc, env, 90, 74)
    fish_market(doc, env, -28, 70)
    pier(doc, env)
    for model, x, z, yaw in PARKED:
        doc.add({"name": f"Parked {model}", "parent": env, "model": f"models/{model}.glb", "position": [x, 0.05, z],
                 "rotation": {"euler": [0, yaw, 0]},
                 "components": [{"type": "BoxCollider", "fields": {"size": [2.2, 2, 6 if model == "Truck" else 4.8],
                                                                  "center": [0, 1, 0]}}]})
    for x, z in LAMPS:
        doc.add({"name": "Lamp post", "parent": env, "model": "models/LampPost.glb", "position": [x, 0.14, z],
                 "rotation": {"euler": [0, 0 if z < 30 else 180, 0]},
                 "components": [{"type": "BoxCollider", "fields": {"size": [0.4, 4, 0.4], "center": [0, 2, 0]}}]})
    for i, (x, z) in enumerate(TREES):
        doc.add({"name": "Tree", "parent": env, "model": f"models/{'TreeRound' if i % 2 == 0 else 'TreeTall'}.glb",
                 "position": [x, 0, z], "rotation": {"euler": [0, (i * 53) % 360, 0]},
                 "components": [{"type": "BoxCollider", "fields": {"size": [0.6, 3, 0.6], "center": [0, 1.5, 0]}}]})
    gulls(doc, env)


# --- washables ---

class PaintTools:
    """One clean (and one half-clean) paint tool per texture, made when first asked for."""

    def __init__(self, doc):
        self.doc = doc
        self.root = doc.add({"name": "Paint tools"})
        self.tools = {}

    def __call__(self, texture, half=False):
        key = (texture, half)
        if key not in self.tools:
            self.tools[key] = self.doc.add({"name": f"{'Half-mud' if half else 'Clean'} {texture}", "parent": self.root,
                                            "components": [{"type": "PaintSphere", "fields": {
                                                "texture": f"textures/{texture}{'_halfmud' if half else ''}.png",
                                                "initialized": half, "radius": 0.4, "scaleHorizontal": [1.0, 0.5, 1.2],
                                                "scaleVertical": [0.5, 1.0, 1.2], "softness": 0.3}}]})
        return self.tools[key]


def add_washable(doc, tools, o, look, collider, two_stage):
    """Adds `o` as a washable surface of `look` and its sub-objective; dirt in two stages when `two_stage`."""
    material, texture, colour = LOOKS[look]
    clean, half = tools(texture), two_stage and tools(texture, half=True)
    self_id = len(doc.objects) + 1
    washable = {"cleaned": {"ref": clean}, "fullMudTexture": f"textures/{texture}_mud.png",
                "fullCleanTexture": f"textures/{texture}.png", "offScreenTarget": {"ref": self_id}, "multiplierClean": 1}
    if two_stage:
        washable.update({"halfMud": {"ref": half}, "halfMudTexture": f"textures/{texture}_halfmud.png", "multiplierHalfMud": 1})
    o.setdefault("components", []).extend([
        {"type": "MeshRenderer", "fields": {"materials": [material]}}, {"type": "MaterialCloner"},
        {"type": "Paintable", "enabled": False},
        {"type": "ChangeCounter", "fields": {"referenceTexture": f"textures/{texture}_mud.png", "downSample": 2,
                                             "interval": 0.1, "threshold": 0.01}},
        {"type": "ReachMask"}, collider,
        {"type": "OffScreenTarget", "enabled": False, "fields": {"targetColor": colour}},
        {"type": "WashingCompleteVFX", "fields": {"completeVFX": "materials/WashGlow.json", "speed": 6, "target": 4}},
        {"type": "Washable", "fields": washable},
        {"type": "SubObjective", "fields": {"washable": {"ref": self_id}}}])
    return doc.add(o)


def washable_part(doc, tools, model_id, model_path, node, look, two_stage=False, parent=None):
    """A model's part made washable; `parent` moves it under another container and keeps its place."""
    o = {"parent": parent or model_id, "node": node}
    if parent:
        o["of"] = model_id
    return add_washable(doc, tools, o, look, {"type": "MeshCollider", "fields": {"sharedMesh": f"{model_path}#{node}"}},
                        two_stage)


def washable_box(doc, tools, parent, name, look, position, scale, two_stage=False, mesh_file="Box", yaw=None):
    o = {"name": name, "parent": parent, "position": position, "scale": scale,
         "components": [{"type": "MeshFilter", "fields": {"mesh": f"meshes/{mesh_file}.json"}}]}
    if yaw is not None:
        o["rotation"] = {"euler": [0, yaw, 0]}
    return add_washable(doc, tools, o, look, {"type": "BoxCollider"}, two_stage)


def walk_blocker(doc, model_id, model_path):
    """Keeps the walking player out of the model without stopping the spray (layer 2)."""
    parts = model_parts(read_glb(model_path)).values()
    lo = [min(p["lo"][i] for p in parts) for i in range(3)]
    hi = [max(p["hi"][i] for p in parts) for i in range(3)]
    doc.add({"name": "Walk blocker", "parent": model_id, "layer": 2,
             "position": [round((a + b) / 2, 3) for a, b in zip(lo, hi)],
             "components": [{"type": "BoxCollider", "fields": {"size": [round(b - a, 3) for a, b in zip(lo, hi)]}}]})


def wash_vehicle(doc, tools, subs, model, x, z, yaw, two_stage):
    path = f"models/{model}.glb"
    car = doc.add({"name": model, "parent": subs, "model": path, "position": [x, 0.05, z], "rotation": {"euler": [0, yaw, 0]}})
    for node, look in VEHICLE_LOOKS[model].items():
        washable_part(doc, tools, car, path, node, look, two_stage)
    wheels = doc.add({"name": "Wheels", "parent": subs})
    for node in WHEELS:
        washable_part(doc, tools, car, path, node, "tyre", parent=wheels)
    walk_blocker(doc, car, path)


def wash_boat_on_stands(doc, tools, subs, x, z, yaw, two_stage):
    """A trawler hauled out on the hard: keel blocks and props, hull at waist height."""
    path = "models/Boat.glb"
    boat = doc.add({"name": "Boat", "parent": subs, "model": path, "position": [x, 0.45, z], "rotation": {"euler": [0, yaw, 0]}})
    for node, look in VEHICLE_LOOKS["Boat"].items():
        washable_part(doc, tools, boat, path, node, look, two_stage)
    walk_blocker(doc, boat, path)
    for along in (-1.3, 1.3):
        doc.add(mesh("Keel block", "Box", "harbour/Piling", [0, 0.4 - 0.45, along], [0.5, 0.8, 0.6], boat))
        for side in (-1, 1):
            doc.add(mesh("Boat prop", "Box", "harbour/CraneYellow", [side * 1.05, 0.55 - 0.45, along], [0.12, 1.1, 0.12], boat,
                         rotation=[0, 0, -18 * side]))


def wash_wall(doc, tools, subs, x, z, sections, two_stage):
    """A stretch of sea wall in front of the harbour office, with its name board."""
    half = sections * 2
    for i in range(sections):
        washable_box(doc, tools, subs, "Sea wall", "brick", [x - half + 2 + i * 4, 1.1, z], [4, 2.2, 0.5], two_stage)
    washable_box(doc, tools, subs, "Office sign", "sign", [x + half - 1.5, 1.6, z - 0.3], [2.2, 0.9, 0.06])


def wash_crates(doc, tools, subs, x, z, two_stage):
    """Fish boxes stacked by the market and the iron bollards at the quay edge."""
    for i, (dx, dy, dz, yaw) in enumerate(((-2.4, 0.35, 0, 0), (-1.4, 0.35, 0.2, 8), (-1.9, 1.05, 0.1, -5),
                                          (1.2, 0.35, -0.1, 0), (2.2, 0.35, 0.1, -6))):
        washable_box(doc, tools, subs, "Fish box", "sign", [x + dx, dy, z + dz], [0.9, 0.7, 0.6], yaw=yaw)
    for dx in (-4, 4):
        self_id = washable_box(doc, tools, subs, "Bollard", "tyre", [x + dx, 0.45, z + 1.6], [0.45, 0.9, 0.45],
                               two_stage, mesh_file="Barrel")
        doc.add(mesh("Bollard cap", "Ball", "harbour/BollardIron", [0, 0.55, 0], [1.5, 0.35, 1.5], self_id))


# --- the missions ---

def customer_place(doc, m, level, job):
    place = doc.add({"name": "Customer place", "parent": level, "active": False})
    route = doc.add({"name": "Route", "parent": place})
    for i, (x, z) in enumerate(job["walk"]):
        waypoint(doc, route, i, [x, 0.1, z])
    start = job["walk"][0]
    customer = doc.add({"name": "Customer", "parent": place, "model": f"models/{job['customer']}.glb",
                        "position": [start[0], 0.1, start[1]], "components": [
                            {"type": "SphereCollider", "fields": {"radius": 0.3, "center": [0, 0.3, 0]}},
                            {"type": "Rigidbody", "fields": {"isKinematic": True}},
                            {"type": "CustomerController", "fields": {"waypointsContainer": {"ref": route}, "loop": True,
                                                                      "walkSpeed": 1.0, "turnSpeed": 3}}]})
    doc.objects[place - 1]["components"] = [{"type": "CustomerContainer", "fields": {"customer": {"ref": customer}}}]
    doc.listeners.append({"source": m, "component": "Mission", "event": "events.onMissionStart",
                          "target": customer, "targetComponent": "CustomerController", "method": "SetWalk", "argument": True})
    return place


def job_objects(doc, tools, subs, job):
    """The things to wash; returns the point the washer faces."""
    kind, *where = job["wash"]
    build = {"vehicle": wash_vehicle, "boat": wash_boat_on_stands, "wall": wash_wall, "crates": wash_crates}[kind]
    build(doc, tools, subs, *where, two_stage=job["muddy"])
    return (where[1], where[2]) if kind == "vehicle" else (where[0], where[1])


def mission(doc, container, tools, job):
    add = doc.add
    m = add({"name": f"Mission ({job['id']})", "parent": container})
    objs = add({"name": "Primary Obj Container", "parent": m})
    reach = add({"name": "Obj (1)", "parent": objs})
    wash = add({"name": "Obj (2)", "parent": objs})
    subs = add({"name": "SubObjContainer", "parent": wash})
    target = job_objects(doc, tools, subs, job)

    level = add({"name": "Level objects", "parent": m})
    place = customer_place(doc, m, level, job)
    conversation = add({"name": "Conversation", "parent": m, "prefab": "prefabs/ConversationPanel.json"})
    panel = add({"parent": conversation, "node": "Panel"})
    cx, cz = job["checkpoint"]
    checkpoints = add({"name": "Checkpoints", "parent": place})
    check = add({"name": "Checkpoint", "parent": checkpoints, "components": [{"type": "SubObjective"}]})
    trigger = add({"name": "Trigger", "parent": check, "position": [cx, 1.5, cz], "components": [
        {"type": "BoxCollider", "fields": {"size": [14, 4, 14], "isTrigger": True}},
        {"type": "Trigger", "fields": {"tagToDetect": "Vehicle"}}]})
    doc.objects[reach - 1]["components"] = [{"type": "Objective", "fields": {"subObjContainer": {"ref": checkpoints}}}]
    doc.objects[wash - 1]["components"] = [{"type": "Objective", "fields": {"subObjContainer": {"ref": subs},
                                                                             "initAllChildSubObjs": True}}]
    marker = add({"name": "Marker", "parent": m, "active": False, "position": [cx, 0, cz], "components": [
        {"type": "MapIcon", "fields": {"visibleOnMap": False, "color": [1, 0.3, 0.2, 1], "size": 20}}]})
    add(mesh("Marker ring", "Barrel", "TargetRing", [0, 0.03, 0], [7, 0.03, 7], marker, shadows=False))
    add(mesh("Marker flag", "Box", "TargetRing", [4.5, 2.5, 0], [0.15, 5, 0.15], marker))
    sx, sz = job["spot"]
    spot = add({"name": "Washing spot", "parent": m, "position": [sx, 0.05, sz],
                "rotation": {"euler": [0, yaw_towards((sx, sz), target), 0]}})
    fields = {"primaryObjsContainer": {"ref": objs}, "playerRePosTransform": {"ref": spot}, "groupID": job["group"],
              "mapIcon": {"ref": marker}, "levelObjs": {"ref": level}, "customerContainer": {"ref": place},
              "conversationUi": {"ref": panel},
              "missionDetail": {"id": job["id"], "description": job["description"], "rewardCoins": job["reward"],
                                "icon": "textures/ui/menu/Car.png", "conversation": {
                                    "dialogues": [{"actorName": who, "dialogue": said} for who, said in job["lines"]]}}}
    if job["skip"]:
        fields["percentageToOpenSkipLevelPopup"] = job["skip"]
    doc.objects[m - 1]["components"] = [{"type": "Mission", "fields": fields}]
    doc.listeners += [
        {"source": reach, "component": "Objective", "event": "events.onObjectiveComplete",
         "target": wash, "targetComponent": "Objective", "method": "Init"},
        {"source": trigger, "component": "Trigger", "event": "onTriggerEnter",
         "target": check, "targetComponent": "SubObjective", "method": "CompleteSubObjective"}]


# --- the scene ---

def town():
    doc = Document()
    add = doc.add
    # Late afternoon: a low warm sun, long shadows, a peach haze over the water.
    add({"name": "Lighting", "components": [{"type": "RenderSettings", "fields": {
        "skyColor": [0.36, 0.56, 0.86], "horizonColor": [0.98, 0.8, 0.62], "ambientColor": [0.5, 0.47, 0.5],
        "fog": True, "fogColor": [0.93, 0.8, 0.68], "fogStart": 140, "fogEnd": 560}}]})
    add({"name": "Sun", "rotation": {"euler": [24, -58, 0]}, "components": [
        {"type": "Light", "fields": {"intensity": 1.2, "color": [1, 0.83, 0.62]}}]})
    sound = add({"name": "Sound Manager"})
    sounds = add({"name": "Sounds", "parent": sound, "components": [{"type": "AudioSource"}]})
    music = add({"name": "Music", "parent": sound, "components": [{"type": "AudioSource", "fields": {"loop": True, "volume": 0.4}}]})
    doc.objects[sound - 1]["components"] = [
        {"type": "SoundManager", "fields": {"soundSource": {"ref": sounds}, "musicSource": {"ref": music}}}, {"type": "ButtonClickSound"}]
    add({"name": "[IAP]", "components": [{"type": "MyIAPManager"}]})

    environment = add({"name": "Environment", "active": False})
    town_environment(doc, environment)

    navigator = add({"name": "[Navigator]", "active": False, "components": [
        {"type": "RoadNavigator"}, {"type": "RouteGuide", "fields": {"marker": "prefabs/RouteMarker.json"}}]})
    doc.objects[navigator - 1]["components"][1]["fields"]["navigator"] = {"ref": navigator}
    player_spawn = add({"name": "Player spawn", "position": [-50, 0.2, -25], "rotation": {"euler": [0, 40, 0]}})
    vehicle_spawn = add({"name": "Vehicle spawn", "position": [-45, 0.1, -22], "rotation": {"euler": [0, 0, 0]}})

    # Over the bay towards the town while the controller scene comes up.
    intro = add({"name": "Town intro"})
    add({"name": "Intro camera", "parent": intro, "position": [60, 30, 150], "rotation": {"euler": [18, 205, 0]},
         "components": [{"type": "Camera", "fields": {"fieldOfView": 55, "farClipPlane": 700, "depth": 6}}]})
    intro_canvas = add({"name": "Intro title", "parent": intro, "components": [{"type": "Canvas"}]})
    add({"name": "Title", "parent": intro_canvas, "components": [
        rect((0.5, 0.5), (0.5, 0.5), size=(1400, 200)),
        {"type": "Text", "fields": {"text": "GULLHAVEN", "fontSize": 150, "alignment": "MiddleCenter", "color": "#ffffff",
                                    "outlineWidth": 8, "outlineColor": "#0b3a5c", "font": FONT}}]})
    add({"name": "Subtitle", "parent": intro_canvas, "components": [
        rect((0.5, 0.5), (0.5, 0.5), position=(0, -130), size=(1400, 80)),
        {"type": "Text", "fields": {"text": "The harbour  -  boats, lorries and a lot of salt", "fontSize": 52,
                                    "alignment": "MiddleCenter", "color": "#ffd84a", "outlineWidth": 4,
                                    "outlineColor": "#3a2a00", "font": FONT}}]})

    # The opening walk: a dock worker crosses the car park with the warehouses behind, then the task bar opens.
    opening = add({"name": "Opening", "active": False})
    shot = add({"name": "Opening shot", "parent": opening})
    add({"name": "Opening camera", "parent": shot, "position": [-47, 2.4, -37], "rotation": {"euler": [5, 12, 0]},
         "components": [{"type": "Camera", "fields": {"fieldOfView": 50, "farClipPlane": 600, "depth": 5}}]})
    route = add({"name": "Opening route", "parent": shot})
    for i, (x, z) in enumerate([(-50, -20), (-44, -16), (-38, -16)]):
        waypoint(doc, route, i, [x, 0.1, z])
    walker = add({"name": "Dock worker", "parent": shot, "model": "models/PersonWorker.glb", "position": [-54, 0.1, -22],
                  "components": [{"type": "SphereCollider", "fields": {"radius": 0.3, "center": [0, 0.3, 0]}},
                                 {"type": "Rigidbody", "fields": {"isKinematic": True}},
                                 {"type": "CustomerController", "fields": {"waypointsContainer": {"ref": route}, "walkSpeed": 1.4,
                                                                           "turnSpeed": 4}}]})
    guide_canvas = add({"name": "Driving guide", "parent": opening, "active": False, "components": [{"type": "Canvas"}]})
    add({"name": "Guide", "parent": guide_canvas, "components": [
        rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 270), (1300, 70)),
        {"type": "Text", "fields": {"text": "Get in your car and follow the blue route to the customer", "fontSize": 44,
                                    "alignment": "MiddleCenter", "color": "#ffffff", "outlineWidth": 3, "outlineColor": "#000000", "font": FONT}}]})

    tools = PaintTools(doc)
    container = add({"name": "Missions", "active": False})
    mission_zero(doc, container)
    for job in MISSIONS:
        mission(doc, container, tools, job)

    add({"name": "GamePlayManager", "components": [{"type": "GamePlayManager", "fields": {
        "disableTutorial": True, "playerSpawnPoint": {"ref": player_spawn}, "vehicleSpawnPoint": {"ref": vehicle_spawn},
        "initialCutscene": {"ref": opening}, "cutScenePlayer": {"ref": walker}, "missionsContainer": {"ref": container},
        "environment": {"ref": environment}, "navigator": {"ref": navigator}, "cutSceneObj": {"ref": intro}}}]})
    write("scenes/GamePlay Theme 2.json", doc.json())


def main():
    write_textures()
    write_materials()
    town()


if __name__ == "__main__":
    main()
