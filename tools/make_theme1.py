#!/usr/bin/env python3
"""Writes "GamePlay Theme 1", the first town, from the tables below (built with tools/town_kit.py).

Run from the repository root: tools/make_theme1.py [assets]
The output is the same on every run; edit the tables here, not the JSON.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from town_kit import mission, primitive, triple, vehicle, write_town  # noqa: E402

ROADS = [(0, 0, 190, 10), (0, 100, 190, 10), (-60, 50, 10, 110), (60, 50, 10, 110), (0, 50, 10, 90), (0, -16, 34, 22)]
PAVEMENTS = [(-30, 6.5, 50, 3), (30, 6.5, 50, 3), (-30, 93.5, 50, 3), (30, 93.5, 50, 3),
             (-53.5, 50, 3, 84), (53.5, 50, 3, 84), (-6.5, 50, 3, 84), (6.5, 50, 3, 84),
             (-55, -6.5, 70, 3), (55, -6.5, 70, 3), (0, 106.5, 190, 3), (66.5, 50, 3, 84), (-66.5, 50, 3, 84)]
BUILDINGS = [
    ("HouseSmall", -36, 20, 0), ("HouseBrick", -20, 22, 0), ("Shop", 22, 20, 0), ("HouseTall", 40, 22, 0),
    ("HouseSmall", -36, 80, 180), ("HouseTall", -18, 78, 180), ("Shop", 24, 80, 180), ("HouseBrick", 40, 78, 180),
    ("HouseBrick", -30, 124, 180), ("HouseSmall", -8, 122, 180), ("HouseTall", 28, 124, 180),
    ("HouseSmall", 86, 50, 270), ("HouseBrick", 84, 22, 270), ("Garage", 78, 80, 270),
    ("HouseTall", -86, 30, 90), ("HouseSmall", -84, 64, 90), ("Shop", -30, -22, 0), ("HouseBrick", 34, -24, 0),
]
TREES = [(-48, 10), (-48, 90), (48, 10), (48, 90), (-70, -12), (70, -12), (-12, 34), (12, 66), (-70, 110), (70, 110),
         (-46, 122), (12, 122), (96, 36), (96, 66), (-96, 48), (18, -28), (-16, -30)]
LAMPS = [(-40, 6.5), (-10, 6.5), (20, 6.5), (50, 6.5), (-40, 93.5), (-10, 93.5), (20, 93.5), (50, 93.5),
         (53.5, 30), (53.5, 70), (-53.5, 30), (-53.5, 70), (6.5, 30), (6.5, 70)]
PARKED = [("Sedan", -75, -6, 90), ("SUV", 75, 94, 270), ("Van", -20, 106, 90), ("SportsCar", 66, 20, 0), ("Pickup", -8, -22, 0)]
PROPS = [("Bench", -25, 8.2, 180), ("Bench", 25, 91.8, 0), ("Fence", -36, 27, 0), ("Fence", -32.8, 27, 0), ("Wall", 22, 27, 0)]

BRICK = triple("Brick", "brick", "#b36bff", halfmud=True)
SIGN = triple("Sign", "sign", "#b36bff")

MISSIONS = [
    mission(1, 1, 120, "Wash Maria's hatchback", "models/PersonElder.glb", [(-33, 105.5), (-27, 105.5)],
            [("Customer", "Oh good, you came! The gulls got my car again."), ("Player", "Leave it to me. It will shine."),
             ("Customer", "Do the wheels too, please. They are black with mud.")],
            checkpoint=(-30, 100), spot=((-27.4, 0.05, 113.2), 215),
            washables=[vehicle("models/Hatchback.glb", (-30, 0.05, 110))]),
    mission(2, 2, 180, "Clean Theo's car and yard", "models/PersonWorker.glb", [(67.5, 47), (67.5, 53)],
            [("Customer", "Storm night. Car, wall, sign: all of it is brown."), ("Player", "One pressure washer, coming up."),
             ("Customer", "Great. The sign faces the street, make it sparkle.")],
            checkpoint=(60, 50), spot=((74.6, 0.05, 53.2), 215),
            washables=[vehicle("models/Hatchback.glb", (72, 0.05, 50)),
                       primitive("Wall", (68.5, 1.25, 56.5), (5, 2.5, 0.3), BRICK),
                       primitive("Sign", (76.2, 1.6, 54.44), (1.4, 0.8, 0.05), SIGN)],
            scenery=[("Sign post", "Box", "Stone", (76.2, 0.7, 54.5), (0.12, 1.4, 0.12), 0)]),
]

TOWN = {
    "lighting": {"sky": [0.42, 0.64, 0.93], "horizon": [0.86, 0.9, 0.95], "ambient": [0.5, 0.5, 0.55],
                 "fog": ([0.8, 0.86, 0.93], 120, 420), "sun": ([48, -38, 0], 1.15, [1, 0.95, 0.86])},
    "ground": ("Grass", (0, 50), (320, 260)),
    "roads": ROADS, "marked": 5, "pavements": PAVEMENTS,
    "markings": [(-15 + i * 5, -20, 0.15, 6) for i in range(7)],
    "buildings": [(f"models/{m}.glb", x, z, yaw) for m, x, z, yaw in BUILDINGS],
    "trees": [("models/TreeRound.glb" if i % 2 == 0 else "models/TreeTall.glb", x, z) for i, (x, z) in enumerate(TREES)],
    "lamps": [(x, z, 90 if x > 40 and abs(z - 50) < 45 else (270 if x < -40 and abs(z - 50) < 45 else 0)) for x, z in LAMPS],
    "parked": [(f"models/{m}.glb", x, z, yaw) for m, x, z, yaw in PARKED],
    "props": [(f"models/{m}.glb", x, z, yaw) for m, x, z, yaw in PROPS],
    "intro": {"camera": ((-40, 38, -46), (28, 35, 0)), "title": "WASHTOWN", "subtitle": "Harbour Street  -  the jobs are waiting"},
    "opening": {"camera": ((-10, 3.2, -34), (10, 10, 0)), "walker": "models/PersonYouth.glb",
                "route": [(-16, -24), (-12, -22), (-4, -20), (4, -20)],
                "guide": "Get in your car and follow the blue route to the customer"},
    "spawn": {"player": ((-6, 0.2, -10), 60), "vehicle": ((0, 0.1, -14), 0)},
    "tips": True,
    "missions": MISSIONS,
}


if __name__ == "__main__":
    write_town("GamePlay Theme 1", TOWN)
