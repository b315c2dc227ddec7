#!/usr/bin/env python3
"""Writes the drive sandbox and what it is built from: the vehicle prefabs (one
per catalog vehicle), the walking character, the driver figure, the route
marker and their materials; the vehicles are their catalog models, fitted
with wheels, colliders and door points measured from each model's nodes.

Run from the repository root: tools/make_drive_sandbox.py [assets]
The output is the same on every run; edit the tables here, not the JSON.
"""
import json
import struct
import sys
from pathlib import Path

ASSETS = Path(sys.argv[1] if len(sys.argv) > 1 else "assets")
FONT = "fonts/DejaVuSans-Bold.ttf"

MATERIALS = {
    "Asphalt": [0.2, 0.21, 0.23, 1], "Grass": [0.32, 0.52, 0.24, 1], "Pavement": [0.7, 0.69, 0.66, 1],
    "RoadLine": [0.95, 0.95, 0.9, 1], "Kerb": [0.55, 0.55, 0.55, 1], "LampPost": [0.18, 0.2, 0.22, 1],
    "Trunk": [0.42, 0.29, 0.18, 1], "Leaves": [0.2, 0.45, 0.2, 1], "Roof": [0.36, 0.22, 0.2, 1],
    "WallCream": [0.93, 0.87, 0.74, 1], "WallBlue": [0.55, 0.68, 0.82, 1], "WallRose": [0.86, 0.62, 0.6, 1],
    "WallGrey": [0.66, 0.67, 0.7, 1], "Window": [0.25, 0.34, 0.45, 1], "Skin": [0.93, 0.74, 0.6, 1],
    "Shirt": [0.16, 0.5, 0.85, 1], "Trousers": [0.2, 0.22, 0.3, 1], "Hair": [0.25, 0.16, 0.1, 1],
    "GuideArrow": [0.2, 0.65, 1.0, 1], "TargetRing": [1.0, 0.35, 0.2, 1], "Bumper": [0.15, 0.15, 0.16, 1],
}

# Catalog id and mass kg; the model comes from the vehicle's garage prefab, tuning from the catalog stats.
VEHICLES = [(1, 1100), (2, 1700), (3, 2000), (4, 1900), (5, 3200), (6, 1250)]
CATALOG = json.loads((ASSETS / "resources/Objects/VehicleDetails.json").read_text())["details"]


def write(path, document):
    path = ASSETS / path
    path.parent.mkdir(parents=True, exist_ok=True)
    objects = document["objects"]
    text = "{\"objects\": [\n" + ",\n".join("  " + json.dumps(o) for o in objects) + "]"
    if document.get("listeners"):
        text += ",\n \"listeners\": [\n" + ",\n".join("  " + json.dumps(l) for l in document["listeners"]) + "]"
    path.write_text(text + "}\n")


def mesh(name, mesh_file, material, position, scale, parent=None, rotation=None, shadows=True, **extra):
    o = {"name": name, "position": position, "scale": scale,
         "components": [{"type": "MeshFilter", "fields": {"mesh": f"meshes/{mesh_file}.json"}},
                        {"type": "MeshRenderer", "fields": {"materials": [f"materials/{material}.json"],
                                                            **({} if shadows else {"castShadows": False})}}]}
    if parent is not None:
        o["parent"] = parent
    if rotation is not None:
        o["rotation"] = {"euler": rotation}
    o.update(extra)
    return o


class Document:
    def __init__(self):
        self.objects = []
        self.listeners = []

    def add(self, o):
        o["id"] = len(self.objects) + 1
        self.objects.append(o)
        return o["id"]

    def json(self):
        return {"objects": self.objects, "listeners": self.listeners}


def write_materials():
    for name, color in MATERIALS.items():
        material = {"colors": {"_Color": color}}
        if name in ("Window", "GuideArrow"):
            material["floats"] = {"_Gloss": 0.8}
        (ASSETS / f"materials/{name}.json").write_text(json.dumps(material) + "\n")


def figure(doc, parent, shirt="Shirt"):
    """An articulated figure of boxes: the limbs hang from pivots at shoulders and hips."""
    root = doc.add({"name": "Figure", "parent": parent})
    doc.add(mesh("Head", "Ball", "Skin", [0, 1.62, 0], [0.32, 0.34, 0.32], root))
    doc.add(mesh("Hair", "Ball", "Hair", [0, 1.7, -0.03], [0.33, 0.24, 0.33], root))
    doc.add(mesh("Torso", "Box", shirt, [0, 1.18, 0], [0.46, 0.6, 0.26], root))
    limbs = {}
    for side, x in (("Left", -1), ("Right", 1)):
        arm = doc.add({"name": f"{side} arm", "parent": root, "position": [0.31 * x, 1.44, 0]})
        doc.add(mesh("Sleeve", "Box", shirt, [0, -0.28, 0], [0.13, 0.58, 0.14], arm))
        doc.add(mesh("Hand", "Ball", "Skin", [0, -0.6, 0], [0.12, 0.12, 0.12], arm))
        leg = doc.add({"name": f"{side} leg", "parent": root, "position": [0.12 * x, 0.88, 0]})
        doc.add(mesh("Leg", "Box", "Trousers", [0, -0.42, 0], [0.17, 0.86, 0.19], leg))
        doc.add(mesh("Shoe", "Box", "Bumper", [0, -0.86, 0.05], [0.18, 0.08, 0.28], leg))
        limbs[side] = (arm, leg)
    doc.objects[root - 1]["components"] = [{"type": "WalkingFigure", "fields": {
        "leftArm": {"ref": limbs["Left"][0]}, "rightArm": {"ref": limbs["Right"][0]},
        "leftLeg": {"ref": limbs["Left"][1]}, "rightLeg": {"ref": limbs["Right"][1]}}}]
    return root


def write_character():
    doc = Document()
    container = doc.add({"name": "Player container", "components": [{"type": "CharacterContainer"}]})
    character = doc.add({"name": "Character", "parent": container, "tag": "Player"})
    target = doc.add({"name": "Camera target", "parent": character, "position": [0, 1.55, 0], "tag": "CinemachineTarget"})
    camera = doc.add({"name": "Follow camera", "parent": character, "components": [
        {"type": "SpringArmCamera", "fields": {"target": {"ref": target}, "armLength": 4.2, "priority": 10}}]})
    figure(doc, character)
    doc.objects[character - 1]["components"] = [
        {"type": "CharacterController", "fields": {"height": 1.8, "radius": 0.35, "center": [0, 0.9, 0]}},
        {"type": "Animator"},
        {"type": "ThirdPersonInput", "fields": {"mouseSensitivity": 1.2}},
        {"type": "ThirdPersonController", "fields": {"cameraTarget": {"ref": target}, "cameraPitch": 10}},
        {"type": "Player"},
        {"type": "EnterExitPlayer", "fields": {"playerCamera": {"ref": camera}}},
        {"type": "PlayerEnterExit"}]
    write("prefabs/PlayerCharacter.json", doc.json())

    driver = Document()
    root = driver.add({"name": "Driver", "components": [{"type": "Animator"}]})
    figure(driver, root)
    write("prefabs/DriverFigure.json", driver.json())


def write_route_marker():
    doc = Document()
    root = doc.add({"name": "Route marker"})
    for side in (-1, 1):
        doc.add(mesh("Chevron", "Box", "GuideArrow", [0.45 * side, 0, -0.35], [0.22, 0.03, 1.3], root,
                     rotation=[0, -40 * side, 0], shadows=False))
    write("prefabs/RouteMarker.json", doc.json())


WHEELS = ("Front left wheel", "Front right wheel", "Rear left wheel", "Rear right wheel")
SUSPENSION_TRAVEL = 0.2  # the controller's default spring travel, m
REST_SAG = 0.08  # how far each spring sits pushed in under the car's weight, m


def rounded(values):
    return [round(v, 3) + 0.0 for v in values]


def read_glb(path):
    data = (ASSETS / path).read_bytes()
    length = struct.unpack_from("<I", data, 12)[0]
    return json.loads(data[20:20 + length])


def mirrored_box(accessor):
    lo, hi = accessor["min"], accessor["max"]
    return [-hi[0], lo[1], lo[2]], [-lo[0], hi[1], hi[2]]


def model_parts(gltf):
    """The model's top nodes by name: where each sits and the box round its mesh, in our
    left-handed world (x mirrored, as the game's loader does)."""
    parts = {}
    for index in gltf["scenes"][0]["nodes"]:
        node = gltf["nodes"][index]
        x, y, z = node.get("translation", [0, 0, 0])
        at = [-x, y, z]
        boxes = [mirrored_box(gltf["accessors"][primitive["attributes"]["POSITION"]])
                 for primitive in gltf["meshes"][node["mesh"]]["primitives"]]
        lo = [a + min(box[0][i] for box in boxes) for i, a in enumerate(at)]
        hi = [a + max(box[1][i] for box in boxes) for i, a in enumerate(at)]
        parts[node["name"]] = {"at": at, "lo": lo, "hi": hi}
    return parts


def paint_of(gltf):
    paint = next(m for m in gltf["materials"] if m["name"].startswith("Paint"))
    return rounded(paint["pbrMetallicRoughness"]["baseColorFactor"])


def tuning(vid, mass):
    stats = next(v for v in CATALOG if v["id"] == vid)
    spring = mass * 9.81 / 4 / REST_SAG  # every car sits at the same sag, so the wheels stay in their arches
    return {"topSpeed": round(80 + stats["speed"] * 1.2), "maxEngineTorque": round(160 + stats["acceleration"] * 4),
            "suspensionSpring": round(spring), "suspensionDamper": round(spring / 10)}


def catalog_model(vid):
    garage = json.loads((ASSETS / next(v for v in CATALOG if v["id"] == vid)["modelPrefab"]).read_text())
    return garage["objects"][0]["model"]


def write_vehicle(vid, mass):
    stats = next(v for v in CATALOG if v["id"] == vid)
    model_path = catalog_model(vid)
    gltf = read_glb(model_path)
    parts = model_parts(gltf)
    shell = [p for name, p in parts.items() if name not in WHEELS]
    lo = [min(p["lo"][i] for p in shell) for i in range(3)]
    hi = [max(p["hi"][i] for p in shell) for i in range(3)]
    door_part = parts["Left door"]
    side = door_part["at"][0]
    door_z = (door_part["lo"][2] + door_part["hi"][2]) / 2

    doc = Document()
    root = doc.add({"name": stats["name"], "tag": "Vehicle"})
    model = doc.add({"name": Path(model_path).stem, "parent": root, "model": model_path})
    door = doc.add({"parent": model, "node": "Left door", "components": [
        {"type": "Animator", "fields": {"poses": ["Open", "Close", "Idle"]}}]})
    for name in WHEELS:
        wheel = parts[name]
        spun = doc.add({"parent": model, "node": name})
        # Mounted where the wheel's centre is with the spring let out, so at rest it sits where the model has it.
        x, y, z = wheel["at"]
        doc.add({"name": f"{name} mount", "parent": root, "position": rounded([x, y + SUSPENSION_TRAVEL - REST_SAG, z]),
                 "components": [{"type": "VehicleWheel", "fields": {
                     "radius": round(wheel["hi"][1] - y, 3), "steers": z > 0, "driven": z < 0, "handbrake": z < 0,
                     "model": {"ref": spun}}}]})
    enter = doc.add({"name": "Enter point", "parent": root, "position": rounded([side - 0.7, 0, door_z]), "rotation": {"euler": [0, 90, 0]}})
    leave = doc.add({"name": "Exit point", "parent": root, "position": rounded([side - 0.3, 0, door_z]), "rotation": {"euler": [0, -90, 0]}})
    get_out = doc.add({"name": "Get out point", "parent": root, "position": rounded([side - 1.4, 0.05, door_z]), "rotation": {"euler": [0, 0, 0]}})
    seat = doc.add({"name": "Seat", "parent": root, "position": rounded([side / 2, lo[1] + 0.4, door_z - 0.2])})
    # The boarding driver steps through the door and is gone; the leaving one walks to where the player appears.
    boarding = doc.add({"name": "Driver boarding", "parent": root, "active": False, "prefab": "prefabs/DriverFigure.json",
                        "components": [{"type": "FigureWalk", "fields": {"destination": {"ref": leave},
                                                                          "hideWhenArrived": True}}]})
    leaving = doc.add({"name": "Driver leaving", "parent": root, "active": False, "prefab": "prefabs/DriverFigure.json",
                       "components": [{"type": "FigureWalk", "fields": {"destination": {"ref": get_out},
                                                                         "delay": 0.6, "duration": 1.6}}]})
    doc.add({"name": "Map icon", "parent": root, "components": [
        {"type": "MapIcon", "fields": {"visibleOnMap": True, "color": paint_of(gltf), "size": 16}}]})
    doc.add({"name": "Door trigger", "parent": root, "position": rounded([side - 0.9, 1.0, door_z]), "components": [
        {"type": "BoxCollider", "fields": {"size": [1.8, 2.0, 2.2]}},
        {"type": "CarEnterTrigger", "fields": {"enterExitComponent": {"ref": root}}}]})
    doc.objects[root - 1]["components"] = [
        {"type": "BoxCollider", "fields": {"size": rounded([h - l for l, h in zip(lo, hi)]),
                                           "center": rounded([(l + h) / 2 for l, h in zip(lo, hi)])}},
        {"type": "Rigidbody", "fields": {"mass": mass, "angularDrag": 0.6, "drag": 0.01}},
        {"type": "VehicleController", "fields": {"canControl": False, **tuning(vid, mass)}},
        {"type": "AudioSource", "fields": {"clip": "audio/engine_loop.wav", "loop": True, "volume": 0.35}},
        {"type": "EngineSound"},
        {"type": "EnterExitVehicle", "fields": {"seat": {"ref": seat}, "getOutPoint": {"ref": get_out}}},
        {"type": "VehicleEnterExit", "fields": {
            "vehicleId": vid, "leftDoorAnimator": {"ref": door}, "exitTransform": {"ref": leave},
            "enterTransform": {"ref": enter}, "getOutPosition": {"ref": get_out}, "exitPlayer": {"ref": leaving},
            "enterPlayer": {"ref": boarding}}}]
    write(f"prefabs/vehicles/Vehicle_{vid}.json", doc.json())


# --- the sandbox: a block with a ring road, a street down to the car park, houses, lamps and trees ---

ROADS = [  # centre x, z, size along x, size along z; the first five get centre lines
    (0, 0, 130, 10), (0, 90, 130, 10), (-60, 45, 10, 92), (60, 45, 10, 92), (0, -26, 10, 44), (0, -58, 30, 22),
]


def road_network(doc, roads, marked, parent=None, clear_junctions=False):
    """Road surfaces the navigator drives on, and dashed centre lines along the first `marked` of them."""
    for x, z, sx, sz in roads:
        o = mesh("Road", "Box", "Asphalt", [x, -0.03, z], [sx, 0.1, sz], parent, shadows=False)
        o["components"] += [{"type": "BoxCollider"}, {"type": "RoadSurface"}]
        doc.add(o)
    for x, z, sx, sz in roads[:marked]:
        vertical, a = sz > sx, max(sx, sz)
        for i in range(int(a // 8)):
            t = -a / 2 + 4 + i * 8
            px, pz = (x, z + t) if vertical else (x + t, z)
            if clear_junctions and any(abs(px - rx) < rsx / 2 + 1 and abs(pz - rz) < rsz / 2 + 1
                                       for rx, rz, rsx, rsz in roads if (rx, rz) != (x, z)):
                continue
            doc.add(mesh("Lane mark", "Box", "RoadLine", [px, 0.025, pz], [0.2, 0.01, 3] if vertical else [3, 0.01, 0.2],
                         parent, shadows=False))


def sandbox():
    doc = Document()
    add = doc.add
    add({"name": "Environment", "components": [{"type": "RenderSettings", "fields": {
        "skyColor": [0.45, 0.66, 0.93], "horizonColor": [0.84, 0.89, 0.95], "ambientColor": [0.5, 0.5, 0.54]}}]})
    add({"name": "Sun", "rotation": {"euler": [52, -35, 0]}, "components": [{"type": "Light", "fields": {"intensity": 1.15, "color": [1, 0.96, 0.88]}}]})
    add({"name": "Main Camera", "tag": "MainCamera", "position": [0, 3, -70], "components": [
        {"type": "Camera", "fields": {"fieldOfView": 60, "farClipPlane": 400}}, {"type": "CameraBrain", "fields": {"blendTime": 0.8}}]})
    ground = mesh("Ground", "Box", "Grass", [0, -0.5, 10], [320, 1, 260], shadows=False)
    ground["components"].append({"type": "BoxCollider"})
    add(ground)
    road_network(doc, ROADS, 5)
    # Bays of the car park.
    for i in range(6):
        add(mesh("Bay line", "Box", "RoadLine", [-12.5 + i * 5, 0.025, -64], [0.15, 0.01, 6], shadows=False))
    # Pavements around the inner block and along the outer edges.
    for x, z, sx, sz in [(0, 6.5, 110, 3), (0, 83.5, 110, 3), (-53.5, 45, 3, 74), (53.5, 45, 3, 74),
                         (-36, -6.5, 62, 3), (36, -6.5, 62, 3), (0, 96.5, 130, 3)]:
        o = mesh("Pavement", "Box", "Pavement", [x, 0.07, z], [sx, 0.14, sz], shadows=False)
        o["components"].append({"type": "BoxCollider"})
        add(o)
    # Houses inside the block and south of the main road.
    walls = ["WallCream", "WallBlue", "WallRose", "WallGrey"]
    houses = [(-35, 25, 16, 12, 9), (-8, 22, 14, 10, 7), (20, 28, 18, 14, 12), (40, 60, 12, 16, 8), (-30, 62, 20, 14, 10),
              (5, 65, 14, 12, 14), (-38, -20, 18, 12, 8), (35, -22, 20, 14, 10), (-30, 110, 24, 12, 11), (30, 112, 20, 12, 9)]
    for i, (x, z, sx, sz, h) in enumerate(houses):
        o = mesh("House", "Box", walls[i % len(walls)], [x, h / 2, z], [sx, h, sz])
        o["components"].append({"type": "BoxCollider"})
        house = add(o)
        add(mesh("Roof", "Box", "Roof", [0, 0.52, 0], [1.04, 0.04 / h * 2, 1.04], house))
        for wx in (-0.3, 0.0, 0.3):
            add(mesh("Window", "Box", "Window", [wx, 0.1, -0.505], [0.12, 0.25, 0.01], house))
    # Lamp posts along the pavements, trees on the verges.
    for x, z in [(-45, 6.5), (-15, 6.5), (15, 6.5), (45, 6.5), (-45, 83.5), (-15, 83.5), (15, 83.5), (45, 83.5),
                 (53.5, 30), (53.5, 60), (-53.5, 30), (-53.5, 60), (6.5, -30)]:
        post = mesh("Lamp post", "Barrel", "LampPost", [x, 2.6, z], [0.25, 4.3, 0.25])
        post["components"].append({"type": "BoxCollider", "fields": {"size": [0.9, 1, 0.9]}})
        lamp = add(post)
        add(mesh("Lamp", "Box", "Headlamp", [0, 0.52, 0], [2.2, 0.03, 2.2], lamp))
    for x, z in [(-70, 10), (-72, 40), (-70, 75), (72, 15), (70, 50), (73, 80), (-15, -40), (15, -42), (-20, 40), (25, 45),
                 (-45, 100), (50, 100), (10, -80), (-12, -80)]:
        trunk = mesh("Tree", "Barrel", "Trunk", [x, 1.2, z], [0.6, 2, 0.6])
        trunk["components"].append({"type": "BoxCollider", "fields": {"size": [0.9, 1, 0.9]}})
        tree = add(trunk)
        add(mesh("Canopy", "Ball", "Leaves", [0, 1.3, 0], [5, 2.2, 5], tree))
    # The target on the north road.
    target = add({"name": "Target", "position": [-30, 0, 90], "components": [
        {"type": "MapIcon", "fields": {"visibleOnMap": True, "color": [1, 0.3, 0.2, 1], "size": 20}}]})
    add(mesh("Target ring", "Barrel", "TargetRing", [0, 0.03, 0], [7, 0.03, 7], target, shadows=False))
    add(mesh("Target flag", "Box", "TargetRing", [4.5, 2.5, 0], [0.15, 5, 0.15], target))
    add(mesh("Target banner", "Box", "TargetRing", [4.5, 4.4, 0.8], [0.05, 1.1, 1.6], target))

    # The player, the car next to it in the car park, and two parked vehicles.
    car = add({"name": "Player vehicle", "prefab": "prefabs/vehicles/Vehicle_1.json", "position": [2.5, 0.05, -58]})
    add({"name": "Parked pickup", "prefab": "prefabs/vehicles/Vehicle_2.json", "position": [-10, 0.05, -64]})
    add({"name": "Parked coupe", "prefab": "prefabs/vehicles/Vehicle_6.json", "position": [10, 0.05, -64]})
    player = add({"name": "Player", "prefab": "prefabs/PlayerCharacter.json", "position": [-4.5, 0.05, -66],
                  "rotation": {"euler": [0, 40, 0]}})
    vehicle_camera = add({"name": "Vehicle camera", "active": False, "components": [
        {"type": "VehicleCamera", "fields": {"priority": 20, "distance": 7, "height": 2.6}}]})

    navigator = add({"name": "[Navigator]", "components": [
        {"type": "RoadNavigator", "fields": {"destination": {"ref": target}}},
        {"type": "RouteGuide", "fields": {"marker": "prefabs/RouteMarker.json"}}]})
    doc.objects[navigator - 1]["components"][1]["fields"]["navigator"] = {"ref": navigator}

    # Interface: walking controls, the two vehicle buttons, the minimap, and the pedals inside the vehicle camera.
    canvas = add({"name": "Canvas", "components": [{"type": "Canvas"}]})
    walk = add({"name": "Walk controls", "parent": canvas})
    add({"name": "Look pad", "parent": walk, "components": [{"type": "TouchLookPad"}]})
    add({"name": "Joystick", "parent": walk, "components": [{"type": "TouchJoystick"}]})
    touch_button(doc, walk, "Jump", "JUMP", [0.86, 0.06], [0.98, 0.24])

    def button(label, name, y):
        b = add({"name": name, "parent": canvas, "active": False, "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                                  "anchoredPosition": [0, y], "sizeDelta": [360, 110]}},
            {"type": "Image", "fields": {"color": [0.1, 0.45, 0.85, 0.9]}}, {"type": "Button"}]})
        text(doc, b, label, 44)
        return b
    enter_button = button("GET IN  (E / Y)", "Get in", 150)
    exit_button = button("GET OUT  (E / Y)", "Get out", 40)
    add({"name": "Minimap", "parent": canvas, "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                                              "anchoredPosition": [-30, 30], "sizeDelta": [330, 330]}},
        {"type": "Minimap", "fields": {"navigator": {"ref": navigator}, "metresAcross": 150}}]})
    drive_controls(doc, vehicle_camera, {"vehicle": {"ref": car}})

    add({"name": "[Controller Manager]", "components": [
        {"type": "ControllerManager", "fields": {
            "currentMode": "TPS", "activePlayerVehicle": {"ref": car}, "playerContainer": {"ref": player},
            "rccCameraComponent": {"ref": vehicle_camera},
            "ui": {"cf2Controls": {"ref": walk}, "button_EnterVehicle": {"ref": enter_button},
                   "button_ExitVehicle": {"ref": exit_button}}}},
        {"type": "VehicleKeys", "fields": {"button_EnterVehicle": {"ref": enter_button}, "button_ExitVehicle": {"ref": exit_button}}}]})
    write("scenes/DriveSandbox.json", doc.json())


def drive_controls(doc, vehicle_camera, speedometer_fields):
    """The pedals and the speed, inside the vehicle camera: they show while the vehicle is driven."""
    drive_canvas = doc.add({"name": "Drive controls", "parent": vehicle_camera, "components": [{"type": "Canvas"}]})
    touch_button(doc, drive_canvas, "Accelerate", "GAS", [0.86, 0.05], [0.98, 0.38])
    touch_button(doc, drive_canvas, "Brake", "BRAKE", [0.72, 0.05], [0.84, 0.26])
    touch_button(doc, drive_canvas, "SteerLeft", "<", [0.02, 0.05], [0.14, 0.3])
    touch_button(doc, drive_canvas, "SteerRight", ">", [0.16, 0.05], [0.28, 0.3])
    touch_button(doc, drive_canvas, "Handbrake", "HAND", [0.72, 0.28], [0.84, 0.42])
    speedometer = {"type": "Speedometer", "fields": speedometer_fields} if speedometer_fields else {"type": "Speedometer"}
    doc.add({"name": "Speed", "parent": drive_canvas, "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                              "anchoredPosition": [0, -30], "sizeDelta": [300, 80]}},
        {"type": "Text", "fields": {"text": "0 km/h", "fontSize": 56, "alignment": "MiddleCenter", "color": "#ffffff",
                                    "outlineWidth": 3, "outlineColor": "#102030", "font": FONT}},
        speedometer]})


def text(doc, parent, label, size):
    doc.add({"name": "Label", "parent": parent, "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                              "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}},
        {"type": "Text", "fields": {"text": label, "fontSize": size, "alignment": "MiddleCenter", "color": "#ffffff",
                                    "outlineWidth": 2, "font": FONT}}]})


def touch_button(doc, parent, name, label, lo, hi):
    """An on-screen button: the touch region (origin bottom left) and an image over the same area."""
    b = doc.add({"name": name, "parent": parent, "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [lo[0], 1 - hi[1]], "anchorMax": [hi[0], 1 - lo[1]],
                                              "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}},
        {"type": "Image", "fields": {"color": [1, 1, 1, 0.18], "raycastTarget": False}},
        {"type": "TouchButton", "fields": {"min": lo, "max": hi}}]})
    text(doc, b, label, 40)


def main():
    write_materials()
    write_character()
    write_route_marker()
    for vid, mass in VEHICLES:
        write_vehicle(vid, mass)
    sandbox()


if __name__ == "__main__":
    main()
