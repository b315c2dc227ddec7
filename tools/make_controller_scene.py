#!/usr/bin/env python3
"""Writes the controller scene, which every town loads beside itself.

It holds what the player handles: the walking character, the first-person
body with its washer, one vehicle per catalog vehicle, the cameras, the touch
controls and the in-level interface. The towns come from their own scripts
(tools/make_theme1.py and the others), built with tools/town_kit.py.

Run from the repository root: tools/make_controller_scene.py [assets]
The output is the same on every run; edit the tables here, not the JSON.
"""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_drive_sandbox import ASSETS, FONT, Document, drive_controls, touch_button, write  # noqa: E402
from town_kit import button, image, label, rect  # noqa: E402

CATALOG = json.loads((ASSETS / "resources/Objects/VehicleDetails.json").read_text())["details"]


# --- the controller scene ---

def controller():
    doc = Document()
    add = doc.add
    manager = add({"name": "[Controller Manager]"})
    # Every town's level complete screen pays into the balance here; the menu's keeper goes with the menu.
    add({"name": "Virtual Currency", "components": [{"type": "VirtualCurrency"}]})
    add({"name": "Fall recovery", "components": [{"type": "FallRecovery"}]})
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
    joystick = add({"name": "Joystick", "parent": controls, "components": [rect((0, 0), (1, 1)), {"type": "TouchJoystick"}]})
    # The floating stick drawn where the thumb is, and waiting at the bottom left as a hint.
    stick_parts = {}
    for part, size, alpha in (("Base", 230, 0.22), ("Knob", 110, 0.5)):
        stick_parts[part] = add({"name": part, "parent": joystick, "components": [
            rect((0, 0), (0, 0), size=(size, size)),
            {"type": "Image", "fields": {"color": [1, 1, 1, alpha], "sprite": "textures/ui/Round.png", "raycastTarget": False}}]})
    doc.objects[joystick - 1]["components"].append({"type": "TouchJoystickView", "fields": {
        "base": {"ref": stick_parts["Base"]}, "knob": {"ref": stick_parts["Knob"]}}})
    # No FIRE button: the washer sprays by the SPRAY toggle, and a Fire1 button would do nothing.
    jump = touch_button_id(doc, controls, "Jump", "Jump", "JUMP", [0.88, 0.34], [0.98, 0.48])
    crouch = touch_button_id(doc, controls, "Crouch", "Crouch", "CROUCH", [0.77, 0.34], [0.87, 0.48])
    change = touch_button_id(doc, controls, "Change washer", "ChangeWeapon", "WASHER", [0.66, 0.34], [0.76, 0.48])
    for washing_only in (crouch, change):  # shown with first person
        doc.objects[washing_only - 1]["active"] = False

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
    pause = button(doc, canvas, "Pause", "II", (1, 0), (-30, 30), (120, 120), (0.05, 0.08, 0.12, 0.78), active=True, font=56)
    minimap = add({"name": "Minimap", "parent": canvas, "components": [
        rect((1, 0), (1, 0), (1, 0), (-30, 162), (240, 240)), {"type": "Minimap", "fields": {"metresAcross": 160}}]})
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
                   "cf2_Button_Jump": {"ref": jump},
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


def main():
    controller()


if __name__ == "__main__":
    main()
