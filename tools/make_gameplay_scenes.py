#!/usr/bin/env python3
"""Writes the controller scene and the first themed town, "GamePlay Theme 1".

The controller scene holds what the player handles: the walking character,
the first-person body with its washer, one vehicle per catalog vehicle, the
cameras, the touch controls and the in-level interface. The town holds the
roads, buildings and props, the opening walk, the tutorial tips and the
missions: position 0 takes no part; each playable one has a customer walking
a route, a checkpoint on the road, a washing spot and a dirty car (the wash
sandbox's washable car and yard, cloned from assets/scenes/WashSandbox.json).

Run from the repository root: tools/make_gameplay_scenes.py [assets]
The output is the same on every run; edit the tables here, not the JSON.
"""
import copy
import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_drive_sandbox import ASSETS, FONT, Document, drive_controls, mesh, road_network, touch_button, write  # noqa: E402

CATALOG = json.loads((ASSETS / "resources/Objects/VehicleDetails.json").read_text())["details"]
SANDBOX = json.loads((ASSETS / "scenes/WashSandbox.json").read_text())["objects"]


def rect(lo, hi, pivot=(0.5, 0.5), position=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(lo), "anchorMax": list(hi), "pivot": list(pivot),
                                                "anchoredPosition": list(position), "sizeDelta": list(size)}}


def image(color, raycast=True):
    fields = {"color": color}
    if not raycast:
        fields["raycastTarget"] = False
    return {"type": "Image", "fields": fields}


def label(doc, parent, words, size, color="#ffffff", anchor=((0, 0), (1, 1)), alignment="MiddleCenter"):
    return doc.add({"name": "Label", "parent": parent, "components": [
        rect(anchor[0], anchor[1]),
        {"type": "Text", "fields": {"text": words, "fontSize": size, "alignment": alignment, "color": color,
                                    "outlineWidth": 3, "outlineColor": "#000000", "font": FONT}}]})


def button(doc, parent, name, words, anchor, position, size, color=(0.1, 0.45, 0.85, 0.92), active=False, font=40):
    b = doc.add({"name": name, "parent": parent, "active": active, "components": [
        rect(anchor, anchor, anchor, position, size), image(list(color)), {"type": "Button"}]})
    label(doc, b, words, font)
    return b


def clone(doc, root_id, parent, outside=None, position=None):
    """Copies a wash sandbox object and everything below it; references inside
    the copy follow it, references outside go through `outside`."""
    by_id = {o["id"]: o for o in SANDBOX}
    subtree = [root_id]
    for o in SANDBOX:
        if o.get("parent") in subtree:
            subtree.append(o["id"])
    new_ids = {}
    for old in subtree:
        o = copy.deepcopy(by_id[old])
        o.pop("id")
        o["parent"] = parent if old == root_id else new_ids[o["parent"]]
        if old == root_id and position is not None:
            o["position"] = position
        new_ids[old] = doc.add(o)
    mapping = {**(outside or {}), **new_ids}
    for old in subtree:
        o = doc.objects[new_ids[old] - 1]
        if "of" in o:
            o["of"] = mapping[o["of"]]  # a model part moved out from under its model

    def remap(value):
        if isinstance(value, dict):
            if set(value) == {"ref"}:
                return {"ref": mapping[value["ref"]]}
            return {k: remap(v) for k, v in value.items()}
        if isinstance(value, list):
            return [remap(v) for v in value]
        return value
    for old in subtree:
        o = doc.objects[new_ids[old] - 1]
        for c in o.get("components", []):
            if "fields" in c:
                c["fields"] = remap(c["fields"])
    return new_ids[root_id], mapping


# --- the controller scene ---

def controller():
    doc = Document()
    add = doc.add
    manager = add({"name": "[Controller Manager]"})
    # Every town's level complete screen pays into the balance here; the menu's keeper goes with the menu.
    add({"name": "Virtual Currency", "components": [{"type": "VirtualCurrency"}]})
    vehicles = add({"name": "Vehicles"})
    for v in CATALOG:
        add({"name": f"Vehicle {v['id']}", "parent": vehicles, "active": False,
             "prefab": f"prefabs/vehicles/Vehicle_{v['id']}.json"})
    player = add({"name": "Player", "prefab": "prefabs/PlayerCharacter.json"})
    tps_camera = add({"name": "Main Camera", "tag": "MainCamera", "position": [0, 3, -8], "components": [
        {"type": "Camera", "fields": {"fieldOfView": 60, "farClipPlane": 450}}, {"type": "CameraBrain", "fields": {"blendTime": 0.8}}]})
    rcc = add({"name": "Vehicle camera", "active": False, "components": [
        {"type": "VehicleCamera", "fields": {"priority": 20, "distance": 7, "height": 2.6}},
        {"type": "Camera", "fields": {"fieldOfView": 62, "farClipPlane": 450, "depth": 2}}]})

    # The first-person body with every washer held in hands under its weapons container.
    fps = add({"name": "FPS Body", "prefab": "prefabs/FirstPersonBody.json", "active": False})
    head = add({"parent": fps, "node": "Head", "components": [
        {"type": "Camera", "fields": {"farClipPlane": 450, "depth": 1}}]})

    # Interface.
    canvas = add({"name": "Canvas", "components": [{"type": "Canvas"}]})
    # Markers through the camera on screen: the head's stands still, hidden, while the player walks or drives.
    indicator = add({"name": "Indicator", "components": [
        {"type": "OffScreenIndicator", "fields": {"edgeMargin": 60, "boxSize": 64}}]})
    markers = add({"name": "Markers", "parent": canvas, "components": [
        rect((0, 0), (1, 1)), {"type": "ScreenMarkers", "fields": {"fontSize": 26, "boxThickness": 4}},
        {"type": "OffScreenMarkerPanel", "fields": {"indicator": {"ref": indicator}}}]})
    crosshair = add({"name": "Crosshair", "parent": canvas, "active": False, "components": [
        rect((0.5, 0.5), (0.5, 0.5), size=(12, 12)), image([1, 1, 1, 0.85], raycast=False)]})
    controls = add({"name": "Touch controls", "parent": canvas})
    look = add({"name": "Look pad", "parent": controls, "components": [{"type": "TouchLookPad"}]})
    joystick = add({"name": "Joystick", "parent": controls, "components": [{"type": "TouchJoystick"}]})
    fire = touch_button_id(doc, controls, "Fire", "Fire1", "FIRE", [0.55, 0.06], [0.64, 0.2])
    jump = touch_button_id(doc, controls, "Jump", "Jump", "JUMP", [0.88, 0.34], [0.98, 0.48])
    crouch = touch_button_id(doc, controls, "Crouch", "Crouch", "CROUCH", [0.77, 0.34], [0.87, 0.48])
    change = touch_button_id(doc, controls, "Change washer", "ChangeWeapon", "WASHER", [0.66, 0.34], [0.76, 0.48])

    toggle = add({"name": "Fire toggle", "parent": canvas, "active": False, "components": [
        rect((1, 1), (1, 1), (1, 1), (-40, -40), (190, 190)), image([0.05, 0.08, 0.12, 0.78])]})
    on = add({"name": "On", "parent": toggle, "active": False, "components": [
        rect((0, 0), (1, 1), size=(-20, -20)), image([0.16, 0.62, 1.0, 0.95], raycast=False)]})
    add({"name": "Off", "parent": toggle, "components": [
        rect((0, 0), (1, 1), size=(-20, -20)), image([0.3, 0.32, 0.36, 0.6], raycast=False)]})
    label(doc, toggle, "SPRAY", 40)
    doc.objects[toggle - 1]["components"].append({"type": "Toggle", "fields": {"graphic": {"ref": on}, "targetGraphic": {"ref": toggle}}})
    flip = button(doc, canvas, "Flip spray", "FLIP", (1, 1), (-250, -40), (190, 96), (0.05, 0.08, 0.12, 0.78))

    status = add({"name": "Task status", "parent": canvas, "active": False, "components": [
        rect((0, 0), (0, 0), (0, 0), (30, 104), (560, 92)), image([0.05, 0.08, 0.12, 0.72], raycast=False)]})
    icon = add({"name": "Icon", "parent": status, "components": [
        rect((0, 0.5), (0, 0.5), (0, 0.5), (14, 0), (64, 64)), image("#2ecc71", raycast=False)]})
    bar = add({"name": "Bar", "parent": status, "components": [
        rect((0, 0.5), (0, 0.5), (0, 0.5), (92, 0), (320, 30)), image("#17202a", raycast=False)]})
    fill = add({"name": "Fill", "parent": bar, "components": [
        rect((0, 0), (1, 1)), {"type": "Image", "fields": {"type": "Filled", "fillAmount": 0, "color": "#2ecc71", "raycastTarget": False}}]})
    percent = add({"name": "Percent", "parent": status, "components": [
        rect((1, 0.5), (1, 0.5), (1, 0.5), (-16, 0), (130, 60)),
        {"type": "Text", "fields": {"text": "00%", "fontSize": 46, "alignment": "MiddleRight", "color": "#ffffff", "font": FONT}}]})
    doc.objects[status - 1]["components"].append({"type": "TaskStatusUI", "fields": {
        "image_TaskIcon": {"ref": icon}, "image_TaskProgressFill": {"ref": fill}, "text_TMPro_TaskProgress": {"ref": percent}}})

    # The job clock is the timer itself: hidden until a job starts, hidden again after it.
    clock = add({"name": "Clock", "parent": canvas, "active": False, "components": [
        rect((0, 0), (0, 0), (0, 0), (30, 24), (300, 70)), image([0.05, 0.08, 0.12, 0.6], raycast=False)]})
    digits = []
    for i, (name, words) in enumerate((("Minutes", "00"), ("Seconds", "00"), ("Miliseconds", "00"))):
        digits.append(add({"name": name, "parent": clock, "components": [
            rect((i / 3, 0), ((i + 1) / 3, 1)),
            {"type": "Text", "fields": {"text": words, "fontSize": 44, "alignment": "MiddleCenter", "color": "#ffffff", "font": FONT}}]}))
    timer = clock
    doc.objects[clock - 1]["components"].append({"type": "Timer", "fields": {
        "text_Minutes": {"ref": digits[0]}, "text_Seconds": {"ref": digits[1]}, "text_Miliseconds": {"ref": digits[2]}}})

    task_bar_container = add({"name": "Task bar container", "parent": canvas, "active": False, "components": [rect((0, 0), (1, 1))]})
    # The task bar brings its own panel, title, job list and tutorial blocker.
    task_bar = add({"name": "Task bar", "parent": task_bar_container, "prefab": "prefabs/TaskBar.json"})

    skip = button(doc, canvas, "Skip level", "SKIP LEVEL", (0, 0), (30, 212), (300, 84), (0.95, 0.6, 0.1, 0.95), font=36)
    enter = button(doc, canvas, "Get in", "GET IN  (E / Y)", (0.5, 0), (0, 150), (360, 110))
    leave = button(doc, canvas, "Get out", "GET OUT  (E / Y)", (0.5, 0), (0, 40), (360, 110))
    to_fps = button(doc, canvas, "Switch to washing", "WASH", (1, 0), (-160, 30), (160, 90))
    to_tps = button(doc, canvas, "Switch to walking", "WALK", (1, 0), (-160, 30), (160, 90))
    pause = button(doc, canvas, "Pause", "II", (1, 0), (-30, 30), (90, 90), (0.05, 0.08, 0.12, 0.78), active=True, font=44)
    minimap = add({"name": "Minimap", "parent": canvas, "components": [
        rect((1, 0), (1, 0), (1, 0), (-30, 132), (240, 240)), {"type": "Minimap", "fields": {"metresAcross": 160}}]})
    dialogs = add({"name": "Dialogs", "parent": canvas})
    screens = {name: add({"name": name, "parent": dialogs, "prefab": f"prefabs/{name}.json", "active": False})
               for name in ("PauseUI", "LevelFailedUI", "LevelCompleteUI")}
    popup = add({"name": "RewardedVideoAdPopupUI", "parent": dialogs, "prefab": "prefabs/RewardedVideoAdPopupUI.json", "active": False})
    wait = add({"name": "RewardAdWait", "parent": dialogs, "prefab": "prefabs/RewardAdWait.json", "active": False})

    drive_controls(doc, rcc, None)  # the manager hands the speedometer its vehicle

    doc.objects[manager - 1]["components"] = [
        {"type": "TextPrinter"},
        {"type": "ControllerManager", "fields": {
            "rewardAdWait": {"ref": wait}, "vehiclesContainer": {"ref": vehicles}, "playerContainer": {"ref": player},
            "fpsTransform": {"ref": fps}, "fpsCamera": {"ref": head}, "tpsCamera": {"ref": tps_camera},
            "rccCamera": {"ref": rcc}, "rccCameraComponent": {"ref": rcc},
            "timer": {"ref": timer}, "enableCrosshair": True,
            "ui": {"offscreenIndicaotrPanel": {"ref": markers}, "image_Crosshair": {"ref": crosshair},
                   "taskStatusUI": {"ref": status}, "taskBarContainer": {"ref": task_bar_container},
                   "cf2Controls": {"ref": controls}, "toggle_Fire": {"ref": toggle}, "button_SkipLevel": {"ref": skip},
                   "button_ExitVehicle": {"ref": leave}, "button_EnterVehicle": {"ref": enter},
                   "button_SwitchToFPS": {"ref": to_fps}, "button_SwitchToTPS": {"ref": to_tps},
                   "button_Pause": {"ref": pause}, "cf2_LooktrackPad": {"ref": look}, "cf2_Joystick": {"ref": joystick},
                   "cf2_Button_Fire": {"ref": fire}, "cf2_Button_Jump": {"ref": jump},
                   "cf2_Button_Crouch": {"ref": crouch}, "cf2_Button_ChangeWeapon": {"ref": change},
                   "button_FlipShower": {"ref": flip}, "minimap": {"ref": minimap}, "taskBar": {"ref": task_bar},
                   "dialogues": {"pausePanel": {"ref": screens["PauseUI"]}, "failPanel": {"ref": screens["LevelFailedUI"]},
                                 "completePanel": {"ref": screens["LevelCompleteUI"]},
                                 "rewardedVideoAdPopup": {"ref": popup}}}}},
        # Escape, the start button and the window leaving the screen pause, but never over the end screens.
        {"type": "PauseKeys", "fields": {"pausePanel": {"ref": screens["PauseUI"]}, "button_Pause": {"ref": pause},
                                         "yieldTo": [{"ref": screens["LevelCompleteUI"]}, {"ref": screens["LevelFailedUI"]},
                                                     {"ref": popup}, {"ref": wait}]}},
        {"type": "VehicleKeys", "fields": {"button_EnterVehicle": {"ref": enter}, "button_ExitVehicle": {"ref": leave}}},
        {"type": "WasherKeys", "fields": {"toggle_Fire": {"ref": toggle}, "button_FlipShower": {"ref": flip}}},
        {"type": "MouseControls", "fields": {"toggle_Fire": {"ref": toggle}}}]
    write("scenes/Controller.json", doc.json())


def touch_button_id(doc, parent, name, button_name, words, lo, hi):
    before = len(doc.objects)
    touch_button(doc, parent, name, words, lo, hi)
    b = before + 1
    doc.objects[b - 1]["components"][2]["fields"]["buttonName"] = button_name
    return b


# --- the town ---

ROADS = [  # centre x, z, size along x, size along z; all carry the navigator
    (0, 0, 190, 10), (0, 100, 190, 10), (-60, 50, 10, 110), (60, 50, 10, 110), (0, 50, 10, 90), (0, -16, 34, 22),
]
BUILDINGS = [  # model, x, z, yaw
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

MISSIONS = [  # id, group, car position, checkpoint on the road, yard, description, reward, customer model, lines
    (1, 1, (-30, 0.05, 110), (-30, 0, 100), False, "Wash Maria's hatchback", 120, "PersonElder",
     [("Customer", "Oh good, you came! The gulls got my car again."), ("Player", "Leave it to me. It will shine."),
      ("Customer", "Do the wheels too, please. They are black with mud.")]),
    (2, 2, (72, 0.05, 50), (60, 0, 50), True, "Clean Theo's car and yard", 180, "PersonWorker",
     [("Customer", "Storm night. Car, wall, sign: all of it is brown."), ("Player", "One pressure washer, coming up."),
      ("Customer", "Great. The sign faces the street, make it sparkle.")]),
]


def town():
    doc = Document()
    add = doc.add
    add({"name": "Lighting", "components": [{"type": "RenderSettings", "fields": {
        "skyColor": [0.42, 0.64, 0.93], "horizonColor": [0.86, 0.9, 0.95], "ambientColor": [0.5, 0.5, 0.55],
        "fog": True, "fogColor": [0.8, 0.86, 0.93], "fogStart": 120, "fogEnd": 420}}]})
    add({"name": "Sun", "rotation": {"euler": [48, -38, 0]}, "components": [{"type": "Light", "fields": {"intensity": 1.15, "color": [1, 0.95, 0.86]}}]})
    sound = add({"name": "Sound Manager"})
    sounds = add({"name": "Sounds", "parent": sound, "components": [{"type": "AudioSource"}]})
    music = add({"name": "Music", "parent": sound, "components": [{"type": "AudioSource", "fields": {"loop": True, "volume": 0.4}}]})
    doc.objects[sound - 1]["components"] = [
        {"type": "SoundManager", "fields": {"soundSource": {"ref": sounds}, "musicSource": {"ref": music}}}, {"type": "ButtonClickSound"}]
    add({"name": "[IAP]", "components": [{"type": "MyIAPManager"}]})

    environment = add({"name": "Environment", "active": False})
    ground = mesh("Ground", "Box", "Grass", [0, -0.5, 50], [320, 1, 260], environment, shadows=False)
    ground["components"].append({"type": "BoxCollider"})
    add(ground)
    road_network(doc, ROADS, 5, environment, clear_junctions=True)
    for i in range(7):
        add(mesh("Bay line", "Box", "RoadLine", [-15 + i * 5, 0.025, -20], [0.15, 0.01, 6], environment, shadows=False))
    for x, z, sx, sz in [(-30, 6.5, 50, 3), (30, 6.5, 50, 3), (-30, 93.5, 50, 3), (30, 93.5, 50, 3),
                         (-53.5, 50, 3, 84), (53.5, 50, 3, 84), (-6.5, 50, 3, 84), (6.5, 50, 3, 84),
                         (-55, -6.5, 70, 3), (55, -6.5, 70, 3), (0, 106.5, 190, 3), (66.5, 50, 3, 84), (-66.5, 50, 3, 84)]:
        o = mesh("Pavement", "Box", "Pavement", [x, 0.07, z], [sx, 0.14, sz], environment, shadows=False)
        o["components"].append({"type": "BoxCollider"})
        add(o)
    sizes = {"HouseSmall": (6.6, 5, 5.8), "HouseBrick": (8.6, 8.3, 6.8), "HouseTall": (7.6, 8.3, 6.8), "Shop": (8.4, 4.5, 6.4),
             "Garage": (4.2, 3, 6.2)}
    for model, x, z, yaw in BUILDINGS:
        sx, sy, sz = sizes[model]
        add({"name": model, "parent": environment, "model": f"models/{model}.glb", "position": [x, 0, z],
             "rotation": {"euler": [0, yaw, 0]},
             "components": [{"type": "BoxCollider", "fields": {"size": [sx, sy, sz], "center": [0, sy / 2, 0]}}]})
    for i, (x, z) in enumerate(TREES):
        model = "TreeRound" if i % 2 == 0 else "TreeTall"
        add({"name": "Tree", "parent": environment, "model": f"models/{model}.glb", "position": [x, 0, z],
             "rotation": {"euler": [0, (i * 47) % 360, 0]},
             "components": [{"type": "BoxCollider", "fields": {"size": [0.6, 3, 0.6], "center": [0, 1.5, 0]}}]})
    for x, z in LAMPS:
        yaw = 90 if x > 0 and abs(z - 50) < 45 and abs(x) > 40 else (270 if abs(z - 50) < 45 and abs(x) > 40 else 0)
        add({"name": "Lamp post", "parent": environment, "model": "models/LampPost.glb", "position": [x, 0.14, z],
             "rotation": {"euler": [0, yaw, 0]},
             "components": [{"type": "BoxCollider", "fields": {"size": [0.4, 4, 0.4], "center": [0, 2, 0]}}]})
    for model, x, z, yaw in PARKED:
        add({"name": f"Parked {model}", "parent": environment, "model": f"models/{model}.glb", "position": [x, 0.35, z],
             "rotation": {"euler": [0, yaw, 0]},
             "components": [{"type": "BoxCollider", "fields": {"size": [2, 1.6, 4.8], "center": [0, 0.5, 0]}}]})
    for model, x, z, yaw in PROPS:
        add({"name": model, "parent": environment, "model": f"models/{model}.glb", "position": [x, 0.14, z],
             "rotation": {"euler": [0, yaw, 0]}})

    navigator = add({"name": "[Navigator]", "active": False, "components": [
        {"type": "RoadNavigator"}, {"type": "RouteGuide", "fields": {"marker": "prefabs/RouteMarker.json"}}]})
    doc.objects[navigator - 1]["components"][1]["fields"]["navigator"] = {"ref": navigator}
    player_spawn = add({"name": "Player spawn", "position": [-6, 0.2, -10], "rotation": {"euler": [0, 60, 0]}})
    vehicle_spawn = add({"name": "Vehicle spawn", "position": [0, 0.1, -14], "rotation": {"euler": [0, 0, 0]}})

    # A bird's-eye view of the town while the controller scene comes up.
    intro = add({"name": "Town intro"})
    add({"name": "Intro camera", "parent": intro, "position": [-40, 38, -46], "rotation": {"euler": [28, 35, 0]},
         "components": [{"type": "Camera", "fields": {"fieldOfView": 55, "farClipPlane": 500, "depth": 6}}]})
    intro_canvas = add({"name": "Intro title", "parent": intro, "components": [{"type": "Canvas"}]})
    add({"name": "Title", "parent": intro_canvas, "components": [
        rect((0.5, 0.5), (0.5, 0.5), size=(1400, 200)),
        {"type": "Text", "fields": {"text": "WASHTOWN", "fontSize": 150, "alignment": "MiddleCenter", "color": "#ffffff",
                                    "outlineWidth": 8, "outlineColor": "#0b4f6c", "font": FONT}}]})
    add({"name": "Subtitle", "parent": intro_canvas, "components": [
        rect((0.5, 0.5), (0.5, 0.5), position=(0, -130), size=(1400, 80)),
        {"type": "Text", "fields": {"text": "Harbour Street  -  the jobs are waiting", "fontSize": 52, "alignment": "MiddleCenter",
                                    "color": "#ffd84a", "outlineWidth": 4, "outlineColor": "#3a2a00", "font": FONT}}]})

    # The opening walk: a neighbour strolls past the car park, then the task bar (or the tutorial) opens.
    opening = add({"name": "Opening", "active": False})
    shot = add({"name": "Opening shot", "parent": opening})
    add({"name": "Opening camera", "parent": shot, "position": [-10, 3.2, -34], "rotation": {"euler": [10, 10, 0]},
         "components": [{"type": "Camera", "fields": {"fieldOfView": 50, "farClipPlane": 450, "depth": 5}}]})
    route = add({"name": "Opening route", "parent": shot})
    for i, (x, z) in enumerate([(-12, -22), (-4, -20), (4, -20)]):
        waypoint(doc, route, i, [x, 0.1, z])
    walker = add({"name": "Neighbour", "parent": shot, "model": "models/PersonYouth.glb", "position": [-16, 0.1, -24],
                  "components": [{"type": "SphereCollider", "fields": {"radius": 0.3, "center": [0, 0.3, 0]}},
                                 {"type": "Rigidbody", "fields": {"isKinematic": True}},
                                 {"type": "CustomerController", "fields": {"waypointsContainer": {"ref": route}, "walkSpeed": 1.4,
                                                                           "turnSpeed": 4}}]})
    guide_canvas = add({"name": "Driving guide", "parent": opening, "active": False, "components": [{"type": "Canvas"}]})
    add({"name": "Guide", "parent": guide_canvas, "components": [
        rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 270), (1300, 70)),
        {"type": "Text", "fields": {"text": "Get in your car and follow the blue route to the customer", "fontSize": 44,
                                    "alignment": "MiddleCenter", "color": "#ffffff", "outlineWidth": 3, "outlineColor": "#000000", "font": FONT}}]})

    # Tutorial tips.
    tips_canvas = add({"name": "Tips", "components": [{"type": "Canvas"}]})
    tips = {}
    for key, words, with_button in [
            ("tutorial_Joystick", "Move with the joystick (WASD or the left stick)", True),
            ("tutorial_EnterVehicle", "Tap GET IN to drive (E or the Y button)", True),
            ("tutorial_Map", "Follow the blue route on the map to your customer", True),
            ("tutorial_TaskStatus", "Your job's progress shows here", True),
            ("tutorial_GunControlAndFlipShower", "Aim at the mud and spray. FLIP turns the fan (V)", False)]:
        tip = add({"name": key.split("_", 1)[1] + " tip", "parent": tips_canvas, "active": False, "components": [
            rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, -150), (1100, 130)), image([0.05, 0.08, 0.12, 0.82])]})
        label(doc, tip, words, 42, anchor=((0.02, 0), (0.8, 1)))
        if with_button:
            button(doc, tip, "OK", "OK", (1, 0.5), (-110, 0), (160, 90), active=True)
        tips[key] = tip

    # The missions; their checkpoints and customers wake with them.
    tools = add({"name": "Paint tools"})
    outside = {old: clone(doc, old, tools)[0] for old in (21, 22, 23, 24, 25, 26)}
    container = add({"name": "Missions", "active": False})
    mission_zero(doc, container)
    for entry in MISSIONS:
        mission(doc, container, outside, *entry)

    manager = add({"name": "GamePlayManager", "components": [{"type": "GamePlayManager", "fields": {
        "playerSpawnPoint": {"ref": player_spawn}, "vehicleSpawnPoint": {"ref": vehicle_spawn},
        "initialCutscene": {"ref": opening}, "cutScenePlayer": {"ref": walker}, "missionsContainer": {"ref": container},
        "environment": {"ref": environment}, "navigator": {"ref": navigator}, "cutSceneObj": {"ref": intro},
        **{key: {"ref": tip} for key, tip in tips.items()}}}]})
    del manager
    write("scenes/GamePlay Theme 1.json", doc.json())


def waypoint(doc, parent, index, position):
    w = doc.add({"name": f"Waypoint ({index})", "parent": parent, "tag": "WayPoint", "position": position})
    doc.objects[w - 1]["components"] = [{"type": "SphereCollider", "fields": {"radius": 0.5, "isTrigger": True}},
                                        {"type": "Waypoint", "fields": {"sphereCollider": {"ref": w}}}]
    return w


def mission_zero(doc, container):
    """Position 0 takes no part in the flow; it keeps the list's numbering."""
    m = doc.add({"name": "Mission (0)", "parent": container})
    objs = doc.add({"name": "Primary Obj Container", "parent": m})
    obj = doc.add({"name": "Obj (1)", "parent": objs})
    subs = doc.add({"name": "SubObjContainer", "parent": obj})
    doc.objects[obj - 1]["components"] = [{"type": "Objective", "fields": {"subObjContainer": {"ref": subs}}}]
    doc.objects[m - 1]["components"] = [{"type": "Mission", "fields": {
        "primaryObjsContainer": {"ref": objs}, "missionDetail": {"id": 0, "description": "Free roam"}}}]


def mission(doc, container, outside, mid, group, car_at, check_at, yard, description, reward, customer_model, lines):
    add = doc.add
    cx, cy, cz = car_at
    m = add({"name": f"Mission ({mid})", "parent": container})
    objs = add({"name": "Primary Obj Container", "parent": m})
    reach = add({"name": "Obj (1)", "parent": objs})
    wash = add({"name": "Obj (2)", "parent": objs})
    wash_subs = add({"name": "SubObjContainer", "parent": wash})
    _, with_car = clone(doc, 40, wash_subs, outside, position=[cx, cy, cz])
    clone(doc, 50, wash_subs, with_car)  # the wheels keep their places on the car
    if yard:
        y, _ = clone(doc, 60, wash_subs, outside)
        doc.objects[y - 1]["position"] = [cx, 0, cz]

    # Armed with the mission: the customer's place wakes when it begins.
    level = add({"name": "Level objects", "parent": m})
    place = add({"name": "Customer place", "parent": level, "active": False})
    route = add({"name": "Route", "parent": place})
    walk = [(cx - 3, cz - 4.5), (cx + 3, cz - 4.5)] if check_at[2] < cz else [(cx - 4.5, cz - 3), (cx - 4.5, cz + 3)]
    for i, (x, z) in enumerate(walk):
        waypoint(doc, route, i, [x, 0.1, z])
    # The customer waits at the car, turned to where the player pulls up; a customer given a route could never talk.
    facing = math.degrees(math.atan2(check_at[0] - walk[0][0], check_at[2] - walk[0][1]))
    customer = add({"name": "Customer", "parent": place, "model": f"models/{customer_model}.glb",
                    "position": [walk[0][0], 0.1, walk[0][1]], "rotation": {"euler": [0, round(facing, 1), 0]}, "components": [
                        {"type": "SphereCollider", "fields": {"radius": 0.3, "center": [0, 0.3, 0]}},
                        {"type": "Rigidbody", "fields": {"isKinematic": True}},
                        {"type": "CustomerController", "fields": {"waypointsContainer": {"ref": route},
                                                                  "walkSpeed": 1.0, "turnSpeed": 3}}]})
    doc.objects[place - 1]["components"] = [{"type": "CustomerContainer", "fields": {"customer": {"ref": customer}}}]
    conversation = add({"name": "Conversation", "parent": m, "prefab": "prefabs/ConversationPanel.json"})
    panel = add({"parent": conversation, "node": "Panel"})
    checkpoints = add({"name": "Checkpoints", "parent": place})
    check = add({"name": "Checkpoint", "parent": checkpoints, "components": [{"type": "SubObjective"}]})
    trigger = add({"name": "Trigger", "parent": check, "position": [check_at[0], 1.5, check_at[2]], "components": [
        {"type": "BoxCollider", "fields": {"size": [14, 4, 14], "isTrigger": True}},
        {"type": "Trigger", "fields": {"tagToDetect": "Vehicle"}}]})
    doc.objects[reach - 1]["components"] = [{"type": "Objective", "fields": {"subObjContainer": {"ref": checkpoints}}}]
    doc.objects[wash - 1]["components"] = [{"type": "Objective", "fields": {"subObjContainer": {"ref": wash_subs},
                                                                             "initAllChildSubObjs": True}}]
    marker = add({"name": "Marker", "parent": m, "active": False, "position": [check_at[0], 0, check_at[2]], "components": [
        {"type": "MapIcon", "fields": {"visibleOnMap": False, "color": [1, 0.3, 0.2, 1], "size": 20}}]})
    add(mesh("Marker ring", "Barrel", "TargetRing", [0, 0.03, 0], [7, 0.03, 7], marker, shadows=False))
    add(mesh("Marker flag", "Box", "TargetRing", [4.5, 2.5, 0], [0.15, 5, 0.15], marker))
    # Where the first-person body stands to wash: beside the car, facing it, as in the sandbox.
    spot = add({"name": "Washing spot", "parent": m, "position": [cx + 2.6, cy, cz + 3.2], "rotation": {"euler": [0, 215, 0]}})
    doc.objects[m - 1]["components"] = [{"type": "Mission", "fields": {
        "primaryObjsContainer": {"ref": objs}, "playerRePosTransform": {"ref": spot}, "groupID": group,
        "mapIcon": {"ref": marker}, "levelObjs": {"ref": level},
        "customerContainer": {"ref": place}, "conversationUi": {"ref": panel},
        "missionDetail": {"id": mid, "description": description, "rewardCoins": reward,
                          "icon": "textures/ui/menu/Car.png", "conversation": {
            "dialogues": [{"actorName": who, "dialogue": said} for who, said in lines]}}}}]
    doc.listeners += [
        {"source": reach, "component": "Objective", "event": "events.onObjectiveComplete",
         "target": wash, "targetComponent": "Objective", "method": "Init"},
        {"source": trigger, "component": "Trigger", "event": "onTriggerEnter",
         "target": check, "targetComponent": "SubObjective", "method": "CompleteSubObjective"},
        {"source": panel, "component": "ConversationUI", "event": "onClickNextDialogue",
         "target": customer, "targetComponent": "CustomerController", "method": "SetTalkingState", "argument": True},
        {"source": panel, "component": "ConversationUI", "event": "onDialogesComplete",
         "target": customer, "targetComponent": "CustomerController", "method": "SetTalkingState", "argument": False}]


def main():
    controller()
    town()


if __name__ == "__main__":
    main()
