#!/usr/bin/env python3
"""Writes "GamePlay Theme 1", Washtown's downtown, from the tables below (built with tools/town_kit.py).

Main Street runs east-west with shops on both sides and the car park where the
player starts; Centre Street leads north past the Corner Café to the civic
plaza; offices stand along Market Row and beyond the avenues; the east car
park serves the offices and the loading yard behind the shops the trucks.

Run from the repository root: tools/make_theme1.py [assets]
The output is the same on every run; edit the tables here, not the JSON.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from town_kit import SPRAY_ICON, look, mission, model_washable, primitive, vehicle, write_town  # noqa: E402

ROADS = [  # the first six carry centre lines
    (0, 0, 200, 14),      # Main Street
    (0, 100, 200, 10),    # Market Row
    (-60, 50, 10, 100),   # West Avenue
    (60, 50, 10, 100),    # East Avenue
    (0, 50, 10, 100),     # Centre Street
    (-30, 50, 50, 8),     # the service lane behind the shops
    (0, -19, 34, 24),     # the car park off Main Street
    (82, 50, 34, 40),     # the office car park
]

PAVEMENTS = [
    # Main Street, north and south
    (-82.5, 8.5, 35, 3), (-30, 8.5, 50, 3), (30, 8.5, 50, 3), (82.5, 8.5, 35, 3),
    (-82.5, -8.5, 35, 3), (-36, -8.5, 38, 3), (36, -8.5, 38, 3), (82.5, -8.5, 35, 3),
    # Market Row
    (-30, 93.5, 50, 3), (30, 93.5, 50, 3), (0, 106.5, 200, 3),
    # the avenues and Centre Street (a lay-by cuts Centre Street's west side)
    (-66.5, 51, 3, 82), (-53.5, 28, 3, 36), (-53.5, 73, 3, 38), (53.5, 51, 3, 82),
    (66.5, 20, 3, 20), (66.5, 81, 3, 22), (-6.5, 13.5, 3, 7), (-6.5, 73, 3, 38), (6.5, 51, 3, 82),
    # the civic plaza
    (30, 50, 40, 28),
]

MARKINGS = (  # parking bays: the car park, the office car park, Centre Street's lay-by
    [(-15 + i * 5, -28, 0.15, 6) for i in range(7)] + [(-15 + i * 5, -10.5, 0.15, 5) for i in range(7)]
    + [(72 + i * 5, 67, 0.15, 6) for i in range(6)] + [(72 + i * 5, 33, 0.15, 6) for i in range(6)]
    + [(-8.75, 22 + i * 6, 2.5, 0.15) for i in range(4)]
)

SHOP_FRONT_NORTH, SHOP_FRONT_SOUTH = 13.5, -13.5
BUILDINGS = (
    [(m, x, SHOP_FRONT_NORTH, 0) for m, x in [("Shop", -50), ("HouseTall", -41), ("Shop", -32), ("HouseBrick", -23),
                                              ("Shop", 14), ("HouseBrick", 23), ("Shop", 32), ("HouseTall", 41), ("Shop", 50)]]
    + [(m, x, SHOP_FRONT_SOUTH, 180) for m, x in [("Shop", -50), ("HouseBrick", -41), ("Shop", -32), ("HouseTall", -23),
                                                  ("HouseTall", 23), ("Shop", 32), ("HouseBrick", 41), ("Shop", 50)]]
    + [("Shop", 82, -14, 180), ("Shop", 91, -14, 180), ("Shop", -91, -14, 180)]
    # the old town north of Market Row
    + [("HouseSmall", -88, 114, 0), ("HouseBrick", -76, 115, 0), ("HouseSmall", -52, 114, 0), ("Garage", -42, 115, 0),
       ("HouseTall", -14, 115, 0), ("HouseSmall", -4, 114, 0)]
)

OFFICE = "WallGrey"
BLOCKS = [  # name, mesh, material, centre, size, yaw
    ("Office tower", "Box", OFFICE, (-83, 16, 32), (26, 32, 30), 0),
    ("Office block", "Box", "WallBlue", (-83, 11, 78), (26, 22, 26), 0),
    ("Office block", "Box", OFFICE, (-30, 12, 78), (40, 24, 20), 0),
    ("Office tower", "Box", "WallBlue", (30, 20, 124), (44, 40, 24), 0),
    ("Office block", "Box", OFFICE, (82, 13, 84), (26, 26, 14), 0),
    ("Office block", "Box", "WallCream", (82, 9, 16), (26, 18, 12), 0),
    ("Town hall", "Box", "WallCream", (30, 6, 80), (30, 12, 16), 0),
    ("Town hall roof", "Box", "Roof", (30, 12.6, 80), (32, 1.2, 18), 0),
    ("Kiosk", "Box", "WallRose", (20, 1.4, 40), (3, 2.8, 3), 0),
    ("Loading dock", "Box", "Kerb", (-30, 0.6, 30.5), (24, 1.2, 3), 0),
    # Ends short of Centre Street's lay-by, whose first bays it would otherwise cover.
    ("Back of the shops", "Box", "WallGrey", (-32.5, 4, 25), (43, 8, 6), 0),
]


def windows(x, y0, z, width, depth, height, floors, material="Window"):
    """Window bands round an office block: one strip a floor on each face."""
    bands = []
    for i in range(floors):
        y = y0 + 2.2 + i * (height - 3) / floors
        bands += [("Windows", "Box", material, (x, y, z - depth / 2 - 0.05), (width - 2, 1.4, 0.1), 0),
                  ("Windows", "Box", material, (x, y, z + depth / 2 + 0.05), (width - 2, 1.4, 0.1), 0),
                  ("Windows", "Box", material, (x - width / 2 - 0.05, y, z), (0.1, 1.4, depth - 2), 0),
                  ("Windows", "Box", material, (x + width / 2 + 0.05, y, z), (0.1, 1.4, depth - 2), 0)]
    return bands


DECOR = (
    windows(-83, 0, 32, 26, 30, 32, 9) + windows(-83, 0, 78, 26, 26, 22, 6) + windows(-30, 0, 78, 40, 20, 24, 6)
    + windows(30, 0, 124, 44, 24, 40, 11) + windows(82, 0, 84, 26, 14, 26, 7) + windows(82, 0, 16, 26, 12, 18, 4)
    + windows(30, 0, 80, 30, 16, 12, 2)
    + [("Residents' bays", "Box", "Asphalt", (-30, -0.03, 111), (16, 0.1, 6), 0),
       ("Lay-by", "Box", "Asphalt", (-7.5, -0.03, 30.5), (5, 0.1, 26), 0),
       ("Loading yard", "Box", "Asphalt", (-30, -0.03, 39.5), (40, 0.1, 15), 0),
       ("Park", "Box", "Grass", (30, 0.01, 26), (40, 0.04, 16), 0),
       ("Park", "Box", "Grass", (-30, 0.01, 62), (46, 0.04, 8), 0)]
)

TREES = [("models/TreeRound.glb" if i % 2 == 0 else "models/TreeTall.glb", x, z) for i, (x, z) in enumerate([
    (-44, 8.8), (-27, 8.8), (12, 8.8), (43, 8.8), (-45, -8.8), (45, -8.8), (20, 20), (30, 28), (40, 20), (24, 30),
    (12, 62), (48, 62), (12, 38), (48, 38), (-48, 62), (-38, 63), (-22, 62), (-12, 62), (-95, 109), (-64, 112), (102, 60),
    (102, 40), (-20, -36), (20, -36)])]

LAMPS = ([(x, 8.6, 0) for x in (-90, -75, -50, -35, -20, 20, 35, 50, 75, 90)]
         + [(x, -8.6, 180) for x in (-90, -75, -50, -35, 25, 40, 50, 75, 90)]
         + [(-53.6, z, 270) for z in (25, 70, 88)] + [(53.6, z, 90) for z in (25, 50, 75)]
         + [(6.6, z, 90) for z in (25, 50, 75)] + [(x, 106.6, 180) for x in (-70, -40, -10, 20, 50, 80)]
         + [(x, 93.6, 0) for x in (-40, -20, 20, 40)])

PARKED = [("Sedan", -12.5, -28, 0), ("SportsCar", 7.5, -28, 180), ("Pickup", 12.5, -11, 0),
          ("SUV", 74.5, 67, 180), ("Sedan", 79.5, 67, 180), ("SportsCar", 94.5, 67, 180), ("Pickup", 74.5, 33, 0),
          ("Van", -24, 111, 90), ("Hatchback", -7.5, 37, 0), ("Truck", -44, 40, 90)]

PROPS = [("Bench", x, 9.2, 180) for x in (-31, 28, 68)] + [("Bench", x, -9.2, 0) for x in (-28, 28)] + [
    ("Bench", 22, 56, 180), ("Bench", 38, 56, 180), ("Fence", -86, 119, 0), ("Fence", -82.8, 119, 0),
    ("Fence", -55.2, 119, 0), ("Wall", 26, 107.6, 0), ("Wall", 34, 107.6, 0),
    ("Bin", -34, 9.3, 0), ("Bin", 31, 9.3, 0), ("Bin", -25, -9.3, 0), ("Bin", 25, -9.3, 0), ("Bin", 25, 58, 0),
    ("Bin", 35, 58, 0), ("Bin", 86, 9.3, 0), ("BusStop", 84, 8.9, 180), ("BusStop", -84, -8.9, 0),
    ("ParkingSign", -18.5, -9, 0), ("ParkingSign", 66.5, 28, 270)]

# Surfaces: each the material and its clean / mud / half-mud textures.
RED_PAINT = look("CarPaintRed", "#ff5a36")
BLUE_PAINT = look("CarPaintBlue", "#3a7bff")
GREEN_PAINT = look("CarPaintGreen", "#3fd46b")
WHITE_PAINT_CAKED = look("CarPaintWhite", "#ff5a36", halfmud=True)
BLUE_PAINT_CAKED = look("CarPaintBlue", "#3a7bff", halfmud=True)
GLASS = look("CarGlass", "#36b5ff")
GLASS_CAKED = look("CarGlass", "#36b5ff", halfmud=True)
TYRE_CAKED = look("Tyre", "#ffd336", halfmud=True)
BRICK = look("Brick", "#b36bff", halfmud=True)
SIGN = look("Sign", "#ffd84a")
MARBLE = look("StatueMarble", "#e0e0ff")
BRONZE_CAKED = look("StatueBronze", "#ffb347", halfmud=True)
PAVING = look("PatioPaving", "#b36bff", halfmud=True)
CONCRETE = look("Concrete", "#9aa5b1")

MISSIONS = [
    mission(1, 1, 120, "Wash Maria's hatchback", "models/PersonElder.glb", [(-36, 108.8), (-24, 108.8)],
            [("Customer", "Oh good, you came! The pigeons on Market Row got my car again."),
             ("Player", "Leave it to me. It will shine."),
             ("Customer", "Do the wheels too, please. They are black with mud.")],
            checkpoint=(-30, 100), spot=((-27.4, 0.05, 114.2), 215),
            washables=[vehicle("models/Hatchback.glb", (-30, 0.05, 111), 90, paint=RED_PAINT)]),
    mission(2, 2, 180, "Clean the Corner Café front", "models/PersonWorker.glb", [(-21, 8.6), (-18.5, 8.6)],
            [("Customer", "Morning! A bus sprayed the whole front of my café."),
             ("Player", "Wall, window and sign?"),
             ("Customer", "All three. Nobody buys a croissant behind a brown window."),
             ("Player", "Give me a few minutes."),
             ("Customer", "Coffee's on the house when you're done.")],
            checkpoint=(-13, 0), spot=((-13, 0.14, 8.4), 0), icon=SPRAY_ICON,
            washables=[primitive("Café wall", (-13, 1.6, 10.65), (8, 3.2, 0.3), BRICK),
                       primitive("Café window", (-14.5, 1.5, 10.47), (3.2, 1.6, 0.06), GLASS_CAKED),
                       primitive("Café sign", (-13, 4.2, 10.47), (5, 0.9, 0.06), SIGN)],
            scenery=[("Café", "Box", "WallCream", (-13, 3, 13.8), (8.4, 6, 6), 0),
                     ("Café roof", "Box", "Roof", (-13, 6.2, 13.8), (8.8, 0.4, 6.4), 0),
                     ("Café door", "Box", "Window", (-10, 1.1, 10.45), (1.2, 2.2, 0.05), 0)]),
    mission(3, 2, 160, "Wash Priya's sedan in the lay-by", "models/PersonYouth.glb", [(-12.5, 30), (-12.5, 36)],
            [("Customer", "Hi! I parked under the café's pigeons. Big mistake."),
             ("Player", "That's a lot of pigeon."),
             ("Customer", "I've a job interview at noon. Can it look new?"),
             ("Player", "It will look newer than new.")],
            checkpoint=(0, 31), spot=((-10.4, 0.05, 27), 36),
            washables=[vehicle("models/Sedan.glb", (-7.5, 0.05, 31), 0, paint=BLUE_PAINT)]),
    mission(4, 3, 260, "Scrub the courier's van", "models/PersonCasual.glb", [(84, 45), (96, 45)],
            [("Customer", "Dev, Rapid Parcels. The van's been down every farm track in the county."),
             ("Player", "I can see that. And smell it."),
             ("Customer", "The boss inspects it at five. Half of that mud is dry as concrete."),
             ("Player", "Then I'll soak it first and blast it after."),
             ("Customer", "You're a lifesaver.")],
            checkpoint=(75, 50), spot=((86.5, 0.05, 37.5), 54), skip=0.7,
            washables=[vehicle("models/Van.glb", (90, 0.05, 40), 90, paint=WHITE_PAINT_CAKED, glass=GLASS_CAKED,
                               tyre=TYRE_CAKED)]),
    mission(5, 3, 200, "Wash Grace's SUV before the board meeting", "models/PersonElder.glb", [(84, 55), (96, 55)],
            [("Customer", "You must be the washer. I have eleven minutes."),
             ("Player", "Then I'll be quick."),
             ("Customer", "The chairman parks next to me. His car is always spotless."),
             ("Player", "Not today it isn't. Yours will be.")],
            checkpoint=(75, 50), spot=((86.5, 0.05, 62.5), 126),
            washables=[vehicle("models/SUV.glb", (90, 0.05, 60), 90, paint=GREEN_PAINT)]),
    mission(6, 4, 300, "Restore the founder's statue", "models/PersonElder.glb", [(24, 43), (36, 43)],
            [("Customer", "I'm from the town council. Old Founder Hale is unveiled again on Sunday."),
             ("Player", "He looks like he's been through a mud slide."),
             ("Customer", "Forty years of pigeons and traffic. The bronze must shine, and the marble too."),
             ("Player", "He'll look like the day they cast him.")],
            checkpoint=(0, 50), spot=((30, 0.14, 46), 0), skip=0.6, icon=SPRAY_ICON,
            washables=[model_washable("models/Statue.glb", (30, 0.14, 50), 180, {"Plinth": MARBLE, "Figure": BRONZE_CAKED}),
                       primitive("Notice board", (24, 1.5, 47), (1.8, 1.2, 0.08), SIGN)],
            scenery=[("Notice post", "Box", "LampPost", (24, 0.6, 47.1), (0.1, 1.2, 0.1), 0)]),
    mission(7, 4, 220, "Scrub the kiosk's terrace", "models/PersonCasual.glb", [(15, 36.5), (25, 36.5)],
            [("Customer", "Hey! I sell ice cream from the kiosk. Well, I try."),
             ("Player", "What's stopping you?"),
             ("Customer", "Spilt cola, melted cones and a week of rain. The slabs are sticky brown."),
             ("Player", "Ice cream on a clean terrace, coming up."),
             ("Customer", "First cone's yours!")],
            checkpoint=(0, 50), spot=((17, 0.14, 47.5), 120), icon=SPRAY_ICON,
            washables=[model_washable("models/Patio.glb", (20, 0.14, 45), 0, {"Slabs": PAVING, "Edge": CONCRETE})]),
    mission(8, 5, 360, "De-mud the removal truck", "models/PersonWorker.glb", [(-36, 44), (-24, 44)],
            [("Customer", "Moved a farmhouse yesterday. The truck brought half the farm back."),
             ("Player", "Is that a tractor track on the roof?"),
             ("Customer", "Don't ask. Cab, windows and wheels; the box can wait for rain."),
             ("Player", "I'll get the worst of it first.")],
            checkpoint=(-30, 50), spot=((-27, 0.05, 36.5), 319), skip=0.6,
            # The truck's bonnet sits inside the cab, under the windscreen: nobody can spray it.
            washables=[vehicle("models/Truck.glb", (-30, 0.05, 40), 90, paint=BLUE_PAINT_CAKED, glass=GLASS_CAKED,
                               tyre=TYRE_CAKED, skip=("Bonnet",))]),
]

TOWN = {
    # A late, golden afternoon: low sun from the west, a warm haze down the streets.
    "lighting": {"sky": [0.36, 0.55, 0.86], "horizon": [0.97, 0.84, 0.66], "ambient": [0.5, 0.47, 0.48],
                 "fog": ([0.93, 0.84, 0.72], 140, 460), "sun": ([34, -62, 0], 1.1, [1, 0.87, 0.7])},
    "ground": ("Kerb", (0, 50), (340, 300)),
    "roads": ROADS, "marked": 6, "pavements": PAVEMENTS, "markings": MARKINGS,
    "blocks": BLOCKS, "decor": DECOR,
    "buildings": [(f"models/{m}.glb", x, z, yaw) for m, x, z, yaw in BUILDINGS],
    "trees": TREES, "lamps": LAMPS,
    "parked": [(f"models/{m}.glb", x, z, yaw) for m, x, z, yaw in PARKED],
    "props": [(f"models/{m}.glb", x, z, yaw) for m, x, z, yaw in PROPS],
    "intro": {"camera": ((-70, 48, -62), (30, 40, 0)), "title": "WASHTOWN", "subtitle": "Downtown  -  the shops open at nine"},
    "opening": {"camera": ((-12, 3.2, -38), (8, 12, 0)), "walker": "models/PersonYouth.glb",
                "route": [(-20, -22), (-14, -21), (-6, -20), (2, -20)],
                "guide": "Get in your car and follow the blue route to the customer"},
    "spawn": {"player": ((-6, 0.2, -14), 60), "vehicle": ((0, 0.1, -18), 0)},
    "tips": True,
    "missions": MISSIONS,
}


if __name__ == "__main__":
    write_town("GamePlay Theme 1", TOWN)
