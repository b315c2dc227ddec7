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
from make_textures import write_png  # noqa: E402
from town_kit import ASSETS, SPRAY_ICON, block, look, mesh, mission, model_washable, placed, primitive, vehicle, write_town  # noqa: E402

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
          ("HouseTall", 84, -24, 180), ("Garage", 30, 16, 180), ("HouseTall", -112, 68, 180),
          # The old town climbing away from the harbour.
          ("HouseSmall", -14, -46, 0), ("HouseBrick", 2, -48, 0), ("HouseTall", 18, -47, 0), ("HouseSmall", 36, -46, 0),
          ("Shop", 52, -46, 0), ("HouseBrick", 70, -48, 0), ("HouseSmall", 88, -46, 0),
          ("HouseTall", -6, -70, 180), ("HouseSmall", 14, -68, 180), ("HouseBrick", 44, -70, 180), ("HouseTall", 66, -69, 180)]
PROPS = [("BusStop", 12, -6.6, 0)]  # on the pavement
GROUND_PROPS = [("Bench", 2, 74, 0), ("Bench", 40, 74, 0), ("Bench", -8, 74, 0), ("Bin", -15, 66, 0),
         ("Bin", 30, 74, 0), ("ParkingSign", -62.6, -20, 90), ("Shed", 14, 30, 90), ("Hedge", -20, -36, 0),
         ("Hedge", -16.8, -36, 0), ("Hedge", 26, -36, 0), ("Hedge", 60, -36, 0), ("Hedge", 63.2, -36, 0)]
CONTAINER_STACKS = [  # x, z, yaw, models bottom to top
    (56, 66, 90, ["ContainerBlue", "Container", "ContainerGreen"]), (56, 69, 90, ["Container", "ContainerBlue"]),
    (64, 66, 90, ["ContainerGreen", "Container"]), (64, 69, 90, ["Container"]),
    (78, 66, 90, ["Container", "ContainerBlue", "ContainerGreen"]), (78, 69, 90, ["ContainerBlue", "ContainerGreen"]),
    (-112, -22, 0, ["ContainerGreen", "Container"]), (-108.5, -22, 0, ["ContainerBlue"]),
]
PIER = (24, QUAY_EDGE, 5)  # x, where it leaves the quay, segments of 8 m
MOORED = [(21.8, 88, 0), (26.2, 95, 180), (21.8, 104, 0), (26.2, 111, 180), (-4, 86, 90)]  # boats: x, z, yaw
PARKED = [("Truck", -88, 12, 90), ("Van", -57, -27, 0), ("Sedan", -33, -27, 0), ("Truck", 86, 20, 270),
          ("Pickup", 104, -10, 0), ("SUV", -110, 40, 0)]
BOLLARDS = [(x, QUAY_EDGE - 0.8) for x in (-75, -60, -10, 2, 36, 48, 102, 112)] + \
           [(23.1, z) for z in (88, 104, 118)] + [(24.9, z) for z in (95, 111)]
CRATES = [(-36.5, 75.5, 0, 2), (-35.4, 75.6, 12, 1), (-21, 75.4, -8, 3), (-19.9, 75.6, 4, 1), (6, 76, 20, 2)]  # x, z, yaw, high
LAMPS = [(-80, 6.5), (-50, 6.5), (-20, 6.5), (20, 6.5), (50, 6.5), (80, 6.5),
         (-80, 56.5), (-50, 56.5), (-10, 56.5), (30, 56.5), (60, 56.5), (90, 56.5)]
TREES = [(-118, -10), (-120, 12), (116, -14), (118, 8), (-24, -40), (42, -40), (76, -40), (-30, -58), (-4, -58),
         (28, -58), (58, -58), (96, -60), (-48, -74), (30, -82), (80, -80), (104, -40), (-70, -60)]
GULLS = [(10, 14, 110, 12, 20), (-60, 18, 100, 16, -14), (70, 22, 95, 10, 24), (-20, 12, 70, 8, -30)]  # x, y, z, radius, deg/s

# --- the jobs ---
BOAT_HULL = look("BoatHull", "#ff5a36", halfmud=True)
BLUE = look("CarPaintBlue", "#ff5a36")
MUDDY_BLUE = look("CarPaintBlue", "#ff5a36", halfmud=True)
MUDDY_WHITE = look("CarPaintWhite", "#ff5a36", halfmud=True)
MUDDY_ORANGE = look("CarPaintOrange", "#ff5a36", halfmud=True)
GLASS = look("CarGlass", "#36b5ff")
TYRE = look("Tyre", "#ffd336")
MUDDY_TYRE = look("Tyre", "#ffd336", halfmud=True)
SEA_WALL = look("WallStone", "#b36bff", halfmud=True)
COPING = look("Concrete", "#b36bff")
SIGN = look("Sign", "#b36bff")
FISH_BOX = look("FencePaint", "#36e0ff")
QUAY_BOLLARD = look("MetalYellow", "#ffd336", halfmud=True)
WHEELS = ("Front left wheel", "Front right wheel", "Rear left wheel", "Rear right wheel")


def spot(at, facing):
    """Where the washer stands: at (x, z), turned to face the point `facing`."""
    yaw = math.degrees(math.atan2(facing[0] - at[0], facing[1] - at[1])) % 360
    return (at[0], 0.05, at[1]), round(yaw, 1)


def lorry(x, z, yaw):
    """The lorry's cab in blue, its box in white, both with road grime in two stages."""
    # The bonnet sits inside the cab, under the windscreen: nobody can spray it.
    panels = {p: MUDDY_BLUE for p in ("Body", "Roof", "Left door", "Right door")}
    return model_washable("models/Truck.glb", (x, 0.05, z), yaw,
                          {**panels, "Cargo box": MUDDY_WHITE, "Windows": GLASS, **{w: MUDDY_TYRE for w in WHEELS}})


def boat_on_stands(x, z, yaw):
    """A trawler hauled out on the hard, hull at waist height: weed and barnacles first, then the film."""
    return model_washable("models/Boat.glb", (x, 0.45, z), yaw, {"Hull": BOAT_HULL, "Stripe": BLUE}, name="Trawler")


def keel_blocks(x, z):
    return [("Keel block", "Box", "harbour/Piling", (x + dx, 0.42, z), (0.6, 0.84, 0.5), 0) for dx in (-1.3, 1.3)] + \
           [("Boat prop", "Box", "harbour/CraneYellow", (x + dx, 0.6, z + dz), (0.12, 1.2, 0.12), 0)
            for dx in (-1.6, 1.6) for dz in (-1.2, 1.2)]


def sea_wall(x, z, sections):
    """Sections of the stone wall along the quay by the harbour office, with the office's name board."""
    walls = [model_washable("models/Wall.glb", (x - sections * 2 + 2 + i * 4, 0, z), 180,
                            {"Wall": SEA_WALL, "Coping": COPING}, name="Sea wall") for i in range(sections)]
    return walls + [primitive("Office sign", (x + sections * 2 - 1.4, 1.05, z - 0.2), (2.2, 0.8, 0.06), SIGN)]


def market_crates(x, z):
    """Fish boxes stacked by the market and the yellow bollards at the quay edge."""
    boxes = [primitive("Fish box", (x + dx, dy, z + dz), (0.9, 0.7, 0.6), FISH_BOX, yaw=yaw)
             for dx, dy, dz, yaw in ((-2.4, 0.35, 0, 0), (-1.4, 0.35, 0.2, 8), (-1.9, 1.05, 0.1, -5),
                                     (1.2, 0.35, -0.1, 0), (2.2, 0.35, 0.1, -6))]
    return boxes + [primitive("Quay bollard", (x + dx, 0.45, z + 2.2), (0.45, 0.9, 0.45), QUAY_BOLLARD, mesh_name="Barrel")
                    for dx in (-4, 4)]


MISSIONS = [
    mission(1, 3, 140, "Hose down the market crates and bollards", "models/PersonElder.glb", [(-52, 68), (-48, 68)],
            [("Customer", "I've mended nets on this quay since before you were born."),
             ("Player", "And these crates have been here since before you were, by the look of them."),
             ("Customer", "Ha! Fair. Wash them, and the bollards. The market opens at dawn.")],
            checkpoint=(-46, 50), spot=spot((-46, 67), (-46, 71.5)), washables=market_crates(-46, 71), icon=SPRAY_ICON),
    mission(2, 1, 160, "Scrub the hull of Bert's trawler", "models/PersonFisher.glb", [(36, 27), (44, 27)],
            [("Customer", "Forty years on this boat and she's never looked this green."),
             ("Player", "Weed and barnacles. Nothing a good jet can't shift."),
             ("Customer", "Mind the stripe, lad. My late wife painted that stripe."),
             ("Player", "I'll treat it like the crown jewels.")],
            checkpoint=(40, 0), spot=spot((40, 17.6), (40, 22)), washables=[boat_on_stands(40, 22, 90)],
            icon=SPRAY_ICON, scenery=keel_blocks(40, 22)),
    mission(3, 2, 260, "Wash Dana's lorry at the loading bay", "models/PersonTrucker.glb", [(-46, 10), (-40, 10)],
            [("Customer", "Six hundred miles of motorway and one very muddy farm track."),
             ("Player", "That's a lot of lorry."),
             ("Customer", "It's a lot of lorry with a fish contract on Monday. They like it clean."),
             ("Player", "Cab, box and wheels. Leave it with me."),
             ("Customer", "I'll be in the cafe. Shout if the box fights back.")],
            checkpoint=(-60, 0), spot=spot((-54, 9.4), (-54, 14)), washables=[lorry(-54, 14, 90)], skip=0.8),
    mission(4, 3, 200, "Clean Rosa's fish van", "models/PersonFishmonger.glb", [(-18, 61), (-12, 61)],
            [("Customer", "The gulls follow my van like it owes them money."),
             ("Player", "I can see why. And smell why."),
             ("Customer", "Cheeky! Get it sparkling and there's a crab sandwich in it for you.")],
            checkpoint=(-25, 50), spot=spot((-25, 59.8), (-25, 64)),
            washables=[vehicle("models/Van.glb", (-25, 0.05, 64), 90, paint=MUDDY_WHITE, tyre=MUDDY_TYRE, halfmud=True)]),
    mission(5, 4, 220, "Scrub the sea wall by the harbour office", "models/PersonHarbourMaster.glb", [(-92, 66), (-86, 66)],
            [("Customer", "Captain Okafor, harbour master. The inspectors come at five."),
             ("Player", "Then we'd better have that wall shining by half past four."),
             ("Customer", "Salt, moss and a century of seagull. Spare it nothing."),
             ("Customer", "And the sign. Nobody can read HARBOUR OFFICE under all that.")],
            checkpoint=(-80, 50), spot=spot((-80, 70.2), (-80, 74)), washables=sea_wall(-80, 74, 3),
            icon=SPRAY_ICON, skip=0.75),
    mission(6, 4, 150, "Wash Jonas's car by the ferry office", "models/PersonCasual.glb", [(-62, 66), (-58, 66)],
            [("Customer", "I sell ferry tickets. I don't sell salt spray, but my car got it free."),
             ("Player", "Sea air is hard on paint. Let's get it off."),
             ("Customer", "Wheels too, please. The car park is basically a beach.")],
            checkpoint=(-64, 50), spot=spot((-64, 58.4), (-64, 62)),
            washables=[vehicle("models/Sedan.glb", (-64, 0.05, 62), 90, paint=BLUE)]),
    mission(7, 1, 170, "Clean Mia's pickup after the slipway", "models/PersonYouth.glb", [(50, 24), (56, 24)],
            [("Customer", "I backed the dinghy trailer down the slipway. Slightly too far."),
             ("Player", "How far is slightly?"),
             ("Customer", "The fish were looking at me through the window."),
             ("Player", "Right. Sand, silt and seaweed. Let's go.")],
            checkpoint=(56, 0), spot=spot((56, 13.8), (56, 18)),
            washables=[vehicle("models/Pickup.glb", (56, 0.05, 18), 90, paint=MUDDY_ORANGE, tyre=MUDDY_TYRE, halfmud=True)])
]


# --- built scenery ---

def write_materials():
    for name, (colour, gloss, texture) in MATERIALS.items():
        material = {"colors": {"_Color": colour}, "floats": {"_Gloss": gloss}}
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



def box(doc, name, material, position, scale, parent, mesh_file="Box", collide=True, shadows=True, yaw=0):
    if collide:
        return block(doc, parent, name, mesh_file, f"harbour/{material}", position, scale, yaw)
    return doc.add(mesh(name, mesh_file, f"harbour/{material}", list(position), list(scale), parent,
                        rotation=[0, yaw, 0], shadows=shadows))


def waterfront(doc, env):
    """The land ends in a quay of stone; the water runs to the headlands beyond it."""
    doc.add(mesh("Water", "harbour/Water", "harbour/Water", [0, WATER_LEVEL, 330], [1200, 1, 500], env, shadows=False))
    for i in range(-15, 16):
        placed(doc, env, "Quay", "models/Quay.glb", i * 8, QUAY_EDGE, 0)
    for side in (-1, 1):
        box(doc, "Quay wall", "QuayStone", [side * 327, -1.5, QUAY_EDGE - 1.5], [530, 3, 3], env, shadows=False)
    # A breakwater from the west end of the quay out to the lighthouse.
    box(doc, "Breakwater", "Rock", [-136, -0.4, 140], [10, 2.4, 120], env)
    tower = doc.add({"name": "Lighthouse", "parent": env, "position": [-136, 0.8, 196]})
    for i in range(5):
        doc.add(mesh("Tower", "Barrel", "harbour/" + ("LighthouseBand" if i % 2 else "Lighthouse"),
                     [0, 2 + i * 3, 0], [3.6 - i * 0.3, 1.5, 3.6 - i * 0.3], tower))
    doc.add(mesh("Lantern", "Barrel", "harbour/Lantern", [0, 16.2, 0], [1.8, 1.2, 1.8], tower))
    doc.add(mesh("Cap", "Ball", "harbour/LighthouseBand", [0, 17.6, 0], [2.2, 1.4, 2.2], tower))
    for x, z, sx, sy, sz in ((-260, 420, 260, 70, 120), (230, 460, 300, 90, 140), (10, 520, 240, 50, 80)):
        doc.add(mesh("Headland", "Ball", "harbour/Headland", [x, WATER_LEVEL, z], [sx, sy, sz], env, shadows=False))


def pier(doc, env):
    """A timber pier on piles with boats moored along both sides."""
    x, z0, segments = PIER
    for i in range(segments):
        placed(doc, env, "Pier", "models/Pier.glb", x, z0 + i * 8, 0)
    for bx, bz, yaw in MOORED:
        doc.add({"name": "Moored boat", "parent": env, "model": "models/Boat.glb", "position": [bx, WATER_LEVEL - 0.35, bz],
                 "rotation": {"euler": [0, yaw, 0]}})
    for bx, bz in BOLLARDS:
        placed(doc, env, "Bollard", "models/Bollard.glb", bx, bz, 0)


def warehouse(doc, env, x, z, sx, sz, h, wall, facing):
    shed = box(doc, "Warehouse", wall, [x, h / 2, z], [sx, h, sz], env, mesh_file="harbour/Ribbed")
    doc.add(mesh("Roof", "Box", "harbour/WarehouseRoof", [0, 0.52, 0], [1.04, 0.6 / h, 1.06], shed))
    for dx in (-0.25, 0.25):
        doc.add(mesh("Roller door", "harbour/Ribbed", "harbour/RollerDoor", [dx, -0.18, 0.5 * facing],
                     [0.28, 0.62, 0.02], shed, shadows=False))
    doc.add(mesh("Sign", "Box", "harbour/SignBoard", [0, 0.36, 0.505 * facing], [0.5, 0.1, 0.01], shed, shadows=False))
    # A loading dock along the door side.
    box(doc, "Loading dock", "QuayStone", [x, 0.6, z + facing * (sz / 2 + 1.5)], [sx * 0.8, 1.2, 3], env)
    box(doc, "Dock edge", "Hazard", [x, 1.22, z + facing * (sz / 2 + 2.95)], [sx * 0.8, 0.05, 0.12], env,
        collide=False, shadows=False)


def container_stacks(doc, env):
    for x, z, yaw, models in CONTAINER_STACKS:
        for level, model in enumerate(models):
            placed(doc, env, "Container", f"models/{model}.glb", x, z, yaw, y=level * 2.6)


def crane(doc, env, x, z):
    """A gantry crane on the container quay, its boom reaching out over the water."""
    root = doc.add({"name": "Crane", "parent": env, "position": [x, 0, z]})
    for dx in (-6, 6):
        for dz in (-5, 5):
            box(doc, "Crane leg", "CraneYellow", [dx, 11, dz], [1, 22, 1], root)
        box(doc, "Crane sill", "CraneRed", [dx, 0.6, 0], [1.4, 1.2, 12], root)
        box(doc, "Boom", "CraneYellow", [dx * 0.5, 22.5, 14], [1.2, 1.6, 48], root, collide=False)
    for dz in (0, -5):
        box(doc, "Crane beam", "CraneYellow", [0, 20, dz], [13, 1.4, 1.4], root, collide=False)
    box(doc, "Machinery house", "CraneRed", [0, 24.5, -3], [7, 3, 5], root, collide=False)
    box(doc, "Trolley", "CraneRed", [0, 21.2, 20], [6.5, 1.6, 3], root, collide=False)
    box(doc, "Cable", "BollardIron", [0, 15.5, 20], [0.12, 10, 0.12], root, collide=False, shadows=False)
    box(doc, "Spreader", "CraneYellow", [0, 10.4, 20], [6, 0.5, 2.4], root, collide=False)


def fish_market(doc, env, x, z):
    """An open hall under a striped awning: stalls on ice, fish boxes and a sign."""
    hall = doc.add({"name": "Fish market", "parent": env, "position": [x, 0, z]})
    for dx in (-9, -3, 3, 9):
        for dz in (-3.5, 3.5):
            box(doc, "Post", "BollardIron", [dx, 2, dz], [0.25, 4, 0.25], hall)
    box(doc, "Awning", "MarketAwning", [0, 4.15, 0], [20, 0.3, 8.4], hall, collide=False)
    box(doc, "Sign", "SignBoard", [0, 5, -4.2], [8, 1.4, 0.15], hall, collide=False)
    for dx in (-6, 0, 6):
        box(doc, "Stall", "Planking", [dx, 0.45, 1.2], [4, 0.9, 1.6], hall)
        box(doc, "Ice", "Lighthouse", [dx, 0.95, 1.2], [3.6, 0.1, 1.3], hall, collide=False, shadows=False)
    for cx, cz, yaw, high in CRATES:
        for level in range(high):
            placed(doc, env, "Crate", "models/Crate.glb", cx, cz, yaw + level * 7, y=level)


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


def harbour(doc, env):
    waterfront(doc, env)
    pier(doc, env)
    for entry in WAREHOUSES:
        warehouse(doc, env, *entry)
    container_stacks(doc, env)
    crane(doc, env, 90, 74)
    fish_market(doc, env, -28, 70)
    gulls(doc, env)


TOWN = {
    # Late afternoon: a low warm sun, long shadows, a peach haze over the water.
    "lighting": {"sky": [0.36, 0.56, 0.86], "horizon": [0.98, 0.8, 0.62], "ambient": [0.5, 0.47, 0.5],
                 "fog": ([0.93, 0.8, 0.68], 140, 560), "sun": ([24, -58, 0], 1.2, [1, 0.83, 0.62])},
    # Paved quays and yards down to the water; the grass of the old town behind them.
    "ground": ("harbour/Quay", (0, 35.5), (900, 89)),
    "blocks": [("Grass", "Box", "harbour/Grass", (0, -0.5, -259), (900, 1, 500), 0)],
    "roads": ROADS, "marked": 5, "pavements": PAVEMENTS,
    "markings": [(-59 + i * 4, -24, 0.15, 6) for i in range(8)],
    "buildings": [(f"models/{m}.glb", x, z, yaw) for m, x, z, yaw in HOUSES + GROUND_PROPS],
    "trees": [("models/TreeRound.glb" if i % 2 == 0 else "models/TreeTall.glb", x, z) for i, (x, z) in enumerate(TREES)],
    "lamps": [(x, z, 0 if z < 30 else 180) for x, z in LAMPS],
    "parked": [(f"models/{m}.glb", x, z, yaw) for m, x, z, yaw in PARKED],
    "props": [(f"models/{m}.glb", x, z, yaw) for m, x, z, yaw in PROPS],
    "extras": harbour,
    "intro": {"camera": ((60, 30, 150), (18, 205, 0)), "title": "GULLHAVEN",
              "subtitle": "The harbour  -  boats, lorries and a lot of salt"},
    "opening": {"camera": ((-47, 2.4, -37), (5, 12, 0)), "walker": "models/PersonWorker.glb",
                "route": [(-54, -22), (-50, -20), (-44, -16), (-38, -16)],
                "guide": "Get in your car and follow the blue route to the customer"},
    "spawn": {"player": ((-50, 0.2, -25), 40), "vehicle": ((-45, 0.1, -22), 0)},
    "missions": MISSIONS,
}


def main():
    write_textures()
    write_materials()
    write_town("GamePlay Theme 2", TOWN)


if __name__ == "__main__":
    main()
