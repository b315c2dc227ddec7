#!/usr/bin/env python3
"""Writes the in-level panel prefabs: the conversation panel (with its two
conversation cameras), the task bar and its job card.

Run from the repository root: tools/make_level_panels.py [assets]
The output is the same on every run; edit the tables here, not the JSON.
"""
import json
import sys
from pathlib import Path

ASSETS = Path(sys.argv[1] if len(sys.argv) > 1 else "assets")
FONT = "fonts/DejaVuSans-Bold.ttf"
INK = [0.06, 0.09, 0.14, 0.9]       # dark panels
PAPER = [0.97, 0.98, 1.0, 1.0]      # light cards
TEXT_DARK = "#1a2233"
ACCENT = [1.0, 0.72, 0.16, 1.0]     # name tag and highlights
WATER = [0.2, 0.62, 1.0, 1.0]


def write(path, objects):
    text = "{\"objects\": [\n" + ",\n".join("  " + json.dumps(o) for o in objects) + "]}\n"
    (ASSETS / path).write_text(text)


def rect(anchor_min, anchor_max, position=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
                                                 "pivot": list(pivot), "anchoredPosition": list(position),
                                                 "sizeDelta": list(size)}}


def image(color, sprite=None, raycast=True):
    fields = {"color": color}
    if sprite:
        fields["sprite"] = f"textures/ui/{sprite}.png"
    if not raycast:
        fields["raycastTarget"] = False
    return {"type": "Image", "fields": fields}


def text(value, size, color="#ffffff", alignment="MiddleCenter", outline=0):
    fields = {"text": value, "font": FONT, "fontSize": size, "color": color, "alignment": alignment,
              "raycastTarget": False}
    if outline:
        fields.update({"outlineWidth": outline, "outlineColor": "#000000"})
    return {"type": "Text", "fields": fields}


def stretch(left, top, right, bottom):
    """A rect filling its parent less the margins (layout space: y down)."""
    return rect((0, 0), (1, 1), ((left - right) / 2, (top - bottom) / 2), (-(left + right), -(top + bottom)))


def conversation_panel():
    return [
        {"id": 1, "name": "Conversation", "active": False, "components": [{"type": "Canvas", "fields": {"sortingOrder": 20}}]},
        {"id": 2, "name": "Panel", "parent": 1, "components": [
            rect((0.07, 0.72), (0.93, 0.95)), image(INK, "RoundedWide"), {"type": "Button"},
            {"type": "ConversationUI", "fields": {
                "camerasContainer": {"ref": 10}, "playerCamera": {"ref": 12}, "customerCamera": {"ref": 13},
                "text_ActorName": {"ref": 4}, "text_Dialogue": {"ref": 5}, "button_Next": {"ref": 2}}}]},
        {"id": 3, "name": "Name tag", "parent": 2, "components": [
            rect((0, 0), (0, 0), (40, 0), (230, 56), (0, 0.5)), image(ACCENT, "Pill", raycast=False)]},
        {"id": 4, "name": "Name", "parent": 3, "components": [stretch(0, 0, 0, 0), text("", 28, TEXT_DARK)]},
        {"id": 5, "name": "Line", "parent": 2, "components": [
            stretch(44, 42, 44, 24), text("", 34, alignment="UpperLeft")]},
        {"id": 6, "name": "Next", "parent": 2, "components": [
            rect((1, 1), (1, 1), (-28, -16), (200, 36), (1, 1)),
            text("TAP TO CONTINUE \u00bb", 20, "#9fb4d1", "MiddleRight")]},
        {"id": 10, "name": "Cameras", "parent": 1, "active": False},
        {"id": 11, "name": "Conversation camera", "parent": 10, "components": [
            {"type": "Camera", "fields": {"fieldOfView": 42, "nearClipPlane": 0.1, "depth": 5}},
            {"type": "CameraBrain", "fields": {"blendTime": 0.6}}]},
        {"id": 12, "name": "Player camera", "parent": 10, "active": False, "components": [
            {"type": "VirtualCamera", "fields": {"priority": 100, "fieldOfView": 42}}]},
        {"id": 13, "name": "Customer camera", "parent": 10, "active": False, "components": [
            {"type": "VirtualCamera", "fields": {"priority": 100, "fieldOfView": 42}}]},
    ]


def task_card():
    return [
        {"id": 1, "name": "TaskCard", "components": [
            rect((0, 0), (1, 0), size=(0, 124), pivot=(0.5, 0)), image(PAPER, "RoundedCard"), {"type": "Button"},
            {"type": "TweenAnimation", "fields": {"animationType": "Scale", "endValue": [1.05, 1.05, 1], "duration": 0.45,
                                                  "ease": "InOutSine", "loops": -1, "loopType": "Yoyo",
                                                  "autoPlay": False}},
            {"type": "TaskUI", "fields": {"image_Icon": {"ref": 3}, "text_Heading": {"ref": 4}, "text_Price": {"ref": 7}}}]},
        {"id": 2, "name": "Icon back", "parent": 1, "components": [
            rect((0, 0.5), (0, 0.5), (16, 0), (96, 96), (0, 0.5)), image([0.85, 0.93, 1.0, 1.0], "RoundedSquare", raycast=False)]},
        {"id": 3, "name": "Icon", "parent": 2, "components": [stretch(8, 8, 8, 8), image([1, 1, 1, 1], raycast=False)]},
        {"id": 4, "name": "Heading", "parent": 1, "components": [stretch(128, 14, 168, 14), text("", 25, TEXT_DARK, "MiddleLeft")]},
        {"id": 5, "name": "Reward", "parent": 1, "components": [
            rect((1, 0.5), (1, 0.5), (-16, 0), (140, 56), (1, 0.5)), image([0.1, 0.13, 0.2, 1.0], "Pill", raycast=False)]},
        {"id": 6, "name": "Coin", "parent": 5, "components": [
            rect((0, 0.5), (0, 0.5), (8, 0), (40, 40), (0, 0.5)), image([1, 1, 1, 1], "Coin", raycast=False)]},
        {"id": 7, "name": "Price", "parent": 5, "components": [stretch(52, 0, 14, 0), text("", 26, "#ffd35a", "MiddleRight")]},
    ]


def task_bar():
    return [
        {"id": 1, "name": "TaskBar", "components": [
            stretch(0, 0, 0, 0),
            {"type": "TaskBarUI", "fields": {"prefab_TaskUi": "prefabs/TaskCard.json", "scrollRect_Tasks": {"ref": 5},
                                             "image_Blocker": {"ref": 7}}},
            # Keys and the gamepad pick a job too; under the level's screens and the pause menu.
            {"type": "ButtonNavigator", "fields": {"layer": 5}}]},
        {"id": 2, "name": "Panel", "parent": 1, "components": [rect((0.28, 0.06), (0.72, 0.86)), image(INK, "RoundedPanel")]},
        {"id": 3, "name": "Title", "parent": 2, "components": [
            rect((0, 0), (1, 0), (0, 18), (-48, 52), (0.5, 0)), text("JOBS", 40, alignment="MiddleLeft")]},
        {"id": 4, "name": "Subtitle", "parent": 2, "components": [
            rect((0, 0), (1, 0), (0, 70), (-48, 30), (0.5, 0)), text("Tap a job to start it", 22, "#9fb4d1", "MiddleLeft")]},
        {"id": 5, "name": "List", "parent": 2, "components": [
            stretch(20, 112, 20, 20), {"type": "ScrollRect", "fields": {"content": {"ref": 6}}}, {"type": "RectMask"}]},
        {"id": 6, "name": "Content", "parent": 5, "components": [
            rect((0, 0), (1, 0), pivot=(0.5, 0)),
            {"type": "VerticalLayoutGroup", "fields": {"spacing": 14, "controlChildSize": True, "fitContent": True,
                                                       "padding": [4, 4, 4, 4]}}]},
        {"id": 7, "name": "Blocker", "parent": 2, "components": [stretch(20, 250, 20, 20), image([0.02, 0.03, 0.05, 0.55])]},
    ]


def main():
    write("prefabs/ConversationPanel.json", conversation_panel())
    write("prefabs/TaskCard.json", task_card())
    write("prefabs/TaskBar.json", task_bar())


main()
