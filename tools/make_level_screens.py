#!/usr/bin/env python3
"""Generates the in-level screens: the level complete, level failed and pause
prefabs and the interface art they use (sunburst, star, button icons); the
coin is the menu's own (tools/make_menu_sprites.py).

Run from the repository root: tools/make_level_screens.py
Layout units are those of the 1920x1080 canvas, y down from the top left.
The left 480 units stay clear at the top for the medium-rectangle ad and
the bottom 150 for the banner, which the screens bring up.
"""
import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_textures import render, smoothstep, to_bytes, write_png  # noqa: E402

BOLD = "fonts/DejaVuSans-Bold.ttf"
INK = "#10243a"
GOLD = "#ffd54a"
WHITE = "#ffffff"


# Art -------------------------------------------------------------------------

def sunburst(u, v):
    """White rays from the centre, fading out towards the edge (tinted in the scene)."""
    x, y = u - 0.5, v - 0.5
    r = math.hypot(x, y) * 2.0
    angle = math.atan2(y, x)
    ray = smoothstep(0.25, 0.6, math.cos(angle * 12.0))
    fade = max(0.0, 1.0 - r) ** 1.2
    glow = max(0.0, 1.0 - r * 1.6) ** 2
    return 255, 255, 255, 255 * min(1.0, ray * fade + glow * 0.8)


def segment_distance(p, a, b):
    ax, ay = p[0] - a[0], p[1] - a[1]
    bx, by = b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, (ax * bx + ay * by) / (bx * bx + by * by)))
    return math.hypot(ax - bx * t, ay - by * t)


def inside_triangle(p, a, b, c):
    def side(q, r, s):
        return (q[0] - s[0]) * (r[1] - s[1]) - (r[0] - s[0]) * (q[1] - s[1])
    d1, d2, d3 = side(p, a, b), side(p, b, c), side(p, c, a)
    return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))


def icon_play(u, v):
    return 255, 255, 255, 255 if inside_triangle((u, v), (0.22, 0.12), (0.22, 0.88), (0.86, 0.5)) else 0


def icon_restart(u, v):
    """A ring three quarters round with an arrowhead at its open end."""
    x, y = u - 0.5, v - 0.5
    r = math.hypot(x, y)
    angle = math.degrees(math.atan2(y, x)) % 360
    ring = 0.27 < r < 0.4 and not 300 < angle < 350
    head = inside_triangle((u, v), (0.56, 0.02), (0.56, 0.42), (0.86, 0.22))
    return 255, 255, 255, 255 if ring or head else 0


def icon_ad(u, v):
    """A screen with a play mark: watch an ad."""
    frame = 0.06 < u < 0.94 and 0.16 < v < 0.84
    hole = 0.14 < u < 0.86 and 0.24 < v < 0.76
    play = inside_triangle((u, v), (0.4, 0.34), (0.4, 0.66), (0.66, 0.5))
    return 255, 255, 255, 255 if (frame and not hole) or play else 0


def icon_home(u, v):
    roof = inside_triangle((u, v), (0.5, 0.1), (0.06, 0.5), (0.94, 0.5))
    walls = 0.18 < u < 0.82 and 0.48 < v < 0.9
    door = 0.42 < u < 0.58 and 0.64 < v < 0.9
    return 255, 255, 255, 255 if (roof or walls) and not door else 0


def star(u, v):
    """A five-pointed star, white with a soft edge."""
    x, y = u - 0.5, 0.52 - v
    angle = math.atan2(x, y)
    r = math.hypot(x, y)
    sector = math.pi / 5.0
    a = (angle % (2 * sector)) - sector      # 0 at a point, +-sector at a notch
    edge = 0.22 + (0.47 - 0.22) * (1.0 - abs(a) / sector) ** 1.6
    return 255, 255, 255, 255 * smoothstep(edge + 0.015, edge - 0.015, r)


# Prefab building -------------------------------------------------------------

class Prefab:
    def __init__(self):
        self.objects = []

    def add(self, name, parent=None, components=(), active=True):
        obj = {"id": len(self.objects) + 1, "name": name}
        if parent:
            obj["parent"] = parent
        if not active:
            obj["active"] = False
        obj["components"] = list(components)
        self.objects.append(obj)
        return obj["id"]

    def component(self, obj_id, component):
        self.objects[obj_id - 1]["components"].append(component)

    def write(self, path):
        path.write_text(json.dumps({"objects": self.objects}, indent=1) + "\n")


def rect(anchor, size, pos=(0, 0), pivot=None, stretch=False):
    if stretch:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                    "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                "pivot": list(pivot or anchor), "anchoredPosition": list(pos),
                                                "sizeDelta": list(size)}}


def image(color, sprite=None, raycast=True):
    fields = {"color": color}
    if sprite:
        fields["sprite"] = sprite
    if not raycast:
        fields["raycastTarget"] = False
    return {"type": "Image", "fields": fields}


def text(value, size, color=WHITE, align="MiddleCenter", outline=0, outline_color=INK):
    fields = {"text": value, "fontSize": size, "alignment": align, "color": color, "font": BOLD}
    if outline:
        fields["outlineWidth"] = outline
        fields["outlineColor"] = outline_color
    return {"type": "Text", "fields": fields}


def pop_in(delay=0.0, start=0.4):
    """Scales up from `start` with an overshoot, in real time so it plays while paused."""
    return {"type": "TweenAnimation", "fields": {"animationType": "Scale", "from": True, "endValue": [start, start, 1],
                                                 "duration": 0.45, "delay": delay, "ease": "OutBack",
                                                 "ignoreTimeScale": True}}


def pulse(scale=1.06, duration=0.6):
    return {"type": "TweenAnimation", "fields": {"animationType": "Scale", "endValue": [scale, scale, 1],
                                                 "duration": duration, "loops": -1, "loopType": "Yoyo",
                                                 "ease": "InOutSine", "ignoreTimeScale": True}}


def spin(seconds):
    return {"type": "TweenAnimation", "fields": {"animationType": "Rotate", "relative": True,
                                                 "endValue": [0, 0, 360], "duration": seconds, "loops": -1,
                                                 "ease": "Linear", "ignoreTimeScale": True}}


def button(prefab, parent, name, label, size, pos, face, shadow, anchor=(0.5, 0), font=54, icon=None):
    """A chunky button: a darker lip under a bright face, an icon and a bold label. Returns the face's id."""
    prefab.add(name + " shadow", parent, [rect(anchor, size, (pos[0], pos[1] + 10), pivot=(0.5, 0)),
                                          image(shadow, raycast=False)])
    face_id = prefab.add(name, parent, [rect(anchor, size, pos, pivot=(0.5, 0)), image(face), {"type": "Button"}])
    prefab.add("Shine", face_id, [rect((0.5, 0), (size[0] - 24, size[1] * 0.36), (0, 10), pivot=(0.5, 0)),
                                  image("#ffffff30", raycast=False)])
    inset = 0
    if icon:
        side = size[1] * 0.5
        inset = side + 24
        prefab.add("Icon", face_id, [rect((0, 0.5), (side, side), (28, 0), pivot=(0, 0.5)),
                                     image(WHITE, f"textures/ui/{icon}.png", raycast=False)])
    prefab.add("Label", face_id, [rect((0, 0), (size[0] - inset - 20, size[1]), (inset + 10, 0), pivot=(0, 0)),
                                  text(label, font, outline=3)])
    return face_id


def navigator(prefab, obj_id, layer, first, back):
    """Keys and gamepad: the focus starts on `first`; Cancel presses `back`."""
    fields = {"layer": layer, "firstSelected": {"ref": first}}
    if back:
        fields["backButton"] = {"ref": back}
    prefab.component(obj_id, {"type": "ButtonNavigator", "fields": fields})


def backdrop(color):
    return [rect(None, None, stretch=True), image(color)]


GREEN, GREEN_LIP = "#2ecc5a", "#1b8a3a"
BLUE, BLUE_LIP = "#2f8cff", "#1c5bb0"
ORANGE, ORANGE_LIP = "#ff9a1f", "#b86400"
RED, RED_LIP = "#ef4a4a", "#a82828"
CARD, CARD_EDGE = "#1e3656", "#0f2036"


def card(prefab, parent, size, pos, ribbon_text, ribbon_color, ribbon_lip):
    """A panel with a ribbon title across its top edge. Returns the panel's id."""
    prefab.add("Card edge", parent, [rect((0.5, 0.5), (size[0] + 16, size[1] + 16), pos, pivot=(0.5, 0.5)),
                                     image(CARD_EDGE)])
    panel = prefab.add("Card", parent, [rect((0.5, 0.5), size, pos, pivot=(0.5, 0.5)), image(CARD), pop_in()])
    prefab.add("Ribbon lip", panel, [rect((0.5, 0), (size[0] * 0.8, 130), (0, -55), pivot=(0.5, 0.5)),
                                     image(ribbon_lip, raycast=False)])
    ribbon = prefab.add("Ribbon", panel, [rect((0.5, 0), (size[0] * 0.8, 120), (0, -62), pivot=(0.5, 0.5)),
                                          image(ribbon_color, raycast=False)])
    prefab.add("Title", ribbon, [rect(None, None, stretch=True), text(ribbon_text, 76, outline=4)])
    return panel


# Screens ---------------------------------------------------------------------

def level_complete():
    p = Prefab()
    root = p.add("LevelCompleteUI", components=backdrop("#06101ccc"))

    # The congratulation: a spinning sunburst, stars and the headline, with confetti.
    congrats = p.add("Congratulations", root, [rect(None, None, stretch=True)], active=False)
    p.add("Sunburst", congrats, [rect((0.5, 0.5), (1300, 1300), (0, -40), pivot=(0.5, 0.5)),
                                 image("#ffd54a70", "textures/ui/sunburst.png", raycast=False), spin(14)])
    for i, (x, y, s, d) in enumerate(((-430, -260, 150, 0.1), (0, -330, 200, 0.0), (430, -260, 150, 0.2))):
        p.add(f"Star {i + 1}", congrats, [rect((0.5, 0.5), (s, s), (x, y), pivot=(0.5, 0.5)),
                                          image(GOLD, "textures/ui/star.png", raycast=False), pop_in(d, 0.1)])
    headline = p.add("Headline", congrats, [rect((0.5, 0.5), (1300, 220), (0, -20), pivot=(0.5, 0.5)), pop_in(0.05, 0.2)])
    p.add("Ribbon lip", headline, [rect(None, None, stretch=True), image(ORANGE_LIP, raycast=False)])
    ribbon = p.add("Ribbon", headline, [rect((0.5, 0), (1300, 200), (0, 0), pivot=(0.5, 0)), image(ORANGE, raycast=False)])
    p.add("Text", ribbon, [rect(None, None, stretch=True), text("LEVEL COMPLETE!", 120, outline=6)])
    p.add("Subtitle", congrats, [rect((0.5, 0.5), (1200, 100), (0, 160), pivot=(0.5, 0.5)),
                                 text("SPARKLING CLEAN!", 64, GOLD, outline=4), pop_in(0.25, 0.3)])
    p.component(congrats, {"type": "ConfettiBurst", "fields": {"count": 120}})

    # The stats: the reward counting up, the double offer and the ways on.
    stats = p.add("Stats", root, [rect(None, None, stretch=True)], active=False)
    panel = card(p, stats, (1160, 760), (230, -20), "JOB DONE!", GREEN, GREEN_LIP)
    p.add("Reward label", panel, [rect((0.5, 0), (1000, 70), (0, 95), pivot=(0.5, 0)), text("YOUR REWARD", 48, "#9fc3ea")])
    glow = p.add("Coin glow", panel, [rect((0.5, 0), (520, 520), (-250, 80), pivot=(0.5, 0)),
                                      image("#ffd54a55", "textures/ui/sunburst.png", raycast=False), spin(20)])
    p.add("Coin", glow, [rect((0.5, 0.5), (190, 190), (0, 0), pivot=(0.5, 0.5)),
                         image(WHITE, "textures/ui/Coin.png", raycast=False), pulse(1.08, 0.5)])
    coins = p.add("Coins", panel, [rect((0.5, 0), (560, 200), (170, 240), pivot=(0.5, 0)),
                                   text("0", 170, GOLD, "MiddleLeft", outline=7)])
    # The player's balance up top, clear of the ribbon: the counted coins land here.
    purse = p.add("Balance", stats, [rect((0, 0), (330, 96), (40, 40)), image("#0b1424e0", raycast=False)])
    p.add("Coin", purse, [rect((0, 0.5), (72, 72), (14, 0)), image(WHITE, "textures/ui/Coin.png", raycast=False)])
    balance = p.add("Amount", purse, [rect((1, 0.5), (220, 90), (-18, 0)), text("0", 56, GOLD, "MiddleRight", outline=4)])
    buttons = p.add("Buttons", panel, [rect(None, None, stretch=True)])
    next_button = button(p, buttons, "Next", "NEXT JOB", (640, 120), (0, 470), GREEN, GREEN_LIP, font=60, icon="play")
    double = button(p, buttons, "Double reward", "DOUBLE IT!", (520, 100), (-270, 612), ORANGE, ORANGE_LIP, font=46,
                    icon="ad")
    p.component(double, pulse(1.04, 0.5))
    restart = button(p, buttons, "Restart", "RETRY", (250, 100), (145, 612), BLUE, BLUE_LIP, font=40, icon="restart")
    home = button(p, buttons, "Home", "HOME", (250, 100), (415, 612), BLUE, BLUE_LIP, font=40, icon="home")
    navigator(p, buttons, 10, next_button, home)
    p.component(root, {"type": "LevelCompleteUI", "fields": {
        "conguratsPanel": {"ref": congrats}, "statsPanel": {"ref": stats}, "text_TMPro_Coins": {"ref": coins},
        "text_Balance": {"ref": balance},
        "button_Next": {"ref": next_button}, "button_Home": {"ref": home}, "button_Restart": {"ref": restart},
        "button_DoubleReward": {"ref": double}, "congratulationSound": "audio/ding_big.wav"}})
    return p


def level_failed():
    p = Prefab()
    root = p.add("LevelFailedUI", components=backdrop("#12060acc"))
    panel = card(p, root, (1000, 620), (230, -20), "JOB FAILED", RED, RED_LIP)
    p.add("Message", panel, [rect((0.5, 0), (900, 160), (0, 120), pivot=(0.5, 0)),
                             text("The customer is still waiting.\nGive it another go!", 50, WHITE)])
    buttons = p.add("Buttons", panel, [rect(None, None, stretch=True)])
    restart = button(p, buttons, "Restart", "RETRY", (400, 130), (-215, 360), GREEN, GREEN_LIP, icon="restart")
    home = button(p, buttons, "Home", "HOME", (400, 130), (215, 360), BLUE, BLUE_LIP, icon="home")
    navigator(p, buttons, 10, restart, home)
    p.component(root, {"type": "LevelFailedUI", "fields": {"button_Home": {"ref": home}, "button_Restart": {"ref": restart}}})
    return p


def pause():
    p = Prefab()
    root = p.add("PauseUI", components=backdrop("#06101cc8"))
    panel = card(p, root, (760, 700), (230, -20), "PAUSED", BLUE, BLUE_LIP)
    buttons = p.add("Buttons", panel, [rect(None, None, stretch=True)])
    resume = button(p, buttons, "Resume", "RESUME", (560, 130), (0, 130), GREEN, GREEN_LIP, font=60, icon="play")
    restart = button(p, buttons, "Restart", "RESTART", (560, 130), (0, 300), ORANGE, ORANGE_LIP, icon="restart")
    home = button(p, buttons, "Home", "HOME", (560, 130), (0, 470), BLUE, BLUE_LIP, icon="home")
    # Cancel (Escape, the east button) resumes; the start button does through PauseKeys.
    navigator(p, buttons, 15, resume, resume)
    p.component(root, {"type": "PauseUI", "fields": {
        "button_Resume": {"ref": resume}, "button_Restart": {"ref": restart}, "button_Home": {"ref": home}}})
    return p


def main():
    assets = Path(sys.argv[1] if len(sys.argv) > 1 else "assets")
    ui = assets / "textures" / "ui"
    ui.mkdir(parents=True, exist_ok=True)
    art = (("sunburst", sunburst, 512), ("star", star, 128), ("play", icon_play, 96),
           ("restart", icon_restart, 96), ("home", icon_home, 96), ("ad", icon_ad, 96))
    for name, shader, size in art:
        write_png(ui / f"{name}.png", size, size, to_bytes(render(shader, size)))
    for name, prefab in (("LevelCompleteUI", level_complete()), ("LevelFailedUI", level_failed()), ("PauseUI", pause())):
        prefab.write(assets / "prefabs" / f"{name}.json")


if __name__ == "__main__":
    main()
