#!/usr/bin/env python3
"""Writes the menu scene (assets/scenes/Menu.json), its garage materials and
the garage's preview prefabs (assets/prefabs/garage), one per catalog item.

Run from the repository root: tools/make_menu_scene.py
Layout is authored against 1920x1080 and follows the screen's height, so a
20:9 phone gets more room at the sides; everything sits inside the safe area.
The sprites come from tools/make_menu_scene_sprites.py.
"""
import json
from pathlib import Path

ASSETS = Path("assets")
BOLD = "fonts/DejaVuSans-Bold.ttf"
SPRITES = "textures/ui/menu/"

# Palette.
NAVY = "#0e2340"
PANEL = "#16345aee"
PANEL_LIGHT = "#214a7a"
DIALOG = "#17355c"
WHITE = "#ffffff"
INK = "#13233b"
MUTED = "#5d6b82"
YELLOW = "#ffc83d"
GREEN = "#2dbb5d"
BLUE = "#2f80ed"
ORANGE = "#ff8a2a"
RED = "#e5484d"
PURPLE = "#8b5cf6"
SHADOW = "#00000055"

VEHICLE_MODELS = ["Hatchback", "Pickup", "Van", "SUV", "Truck", "SportsCar"]
WASHER_MODELS = ["WasherCompact", "WasherJet", "WasherPro", "WasherTwin", "WasherTank"]


class Scene:
    def __init__(self):
        self.objects = []
        self.listeners = []

    def add(self, name, parent=None, components=(), **extra):
        oid = len(self.objects) + 1
        entry = {"id": oid, "name": name}
        if parent:
            entry["parent"] = parent
        entry.update(extra)
        if components:
            entry["components"] = list(components)
        self.objects.append(entry)
        return oid

    def component(self, oid, component):
        self.objects[oid - 1].setdefault("components", []).append(component)

    def listen(self, source, component, event, target, target_component, method, argument=None):
        entry = {"source": source, "component": component, "event": event, "target": target,
                 "targetComponent": target_component, "method": method}
        if argument is not None:
            entry["argument"] = argument
        self.listeners.append(entry)


def ref(oid):
    return {"ref": oid}


def rect(anchor=(0, 0), pos=(0, 0), size=(100, 100), pivot=None, anchor_max=None):
    """A rect transform: `anchor` (and `anchor_max` to stretch), position of the pivot, size."""
    return {"type": "RectTransform", "fields": {
        "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
        "pivot": list(pivot if pivot is not None else anchor), "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def stretch(left=0, top=0, right=0, bottom=0):
    return rect((0, 0), ((left - right) / 2, (top - bottom) / 2), (-(left + right), -(top + bottom)), (0.5, 0.5), (1, 1))


def image(color=WHITE, sprite=None, radius=None, raycast=True, **fields):
    f = {"color": color}
    if sprite:
        f["sprite"] = SPRITES + sprite
    if radius is not None:
        f.update({"sprite": SPRITES + "Rounded.png", "type": "Sliced", "border": 56, "borderScale": radius / 56})
    if not raycast:
        f["raycastTarget"] = False
    f.update(fields)
    return {"type": "Image", "fields": f}


def text(value, size=36, color=WHITE, align="MiddleCenter", bold=True, outline=0, **fields):
    f = {"text": value, "fontSize": size, "color": color, "alignment": align}
    if bold:
        f["font"] = BOLD
    if outline:
        f.update({"outlineWidth": outline, "outlineColor": "#0b1a30cc"})
    f.update(fields)
    return {"type": "Text", "fields": f}


def tween(kind, end, duration=0.35, delay=0.0, ease="OutBack", **fields):
    f = {"animationType": kind, "endValue": list(end), "duration": duration, "ease": ease, "ignoreTimeScale": True}
    if delay:
        f["delay"] = delay
    f.update(fields)
    return {"type": "TweenAnimation", "fields": f}


def pop_in(delay=0.0):
    return tween("Scale", (0.6, 0.6, 1), delay=delay, **{"from": True})


def slide_in(dx, dy, delay=0.0):
    return tween("Move", (dx, dy, 0), duration=0.4, delay=delay, ease="OutCubic", **{"from": True, "relative": True})


def label(s, parent, value, size=36, color=WHITE, place=None, **fields):
    return s.add("Label", parent, [place or stretch(), text(value, size, color, **fields)])


def button(s, parent, name, place, color, caption=None, size=40, radius=22, icon=None, icon_size=64,
           caption_color=WHITE, shine=True):
    """A rounded button with a soft top shine, an optional icon on its left and a caption."""
    oid = s.add(name, parent, [place, image(color, radius=radius), {"type": "Button"}])
    if caption is not None:
        left = icon_size + 28 if icon else 0
        # The caption comes first: a select button's label is its first child's text.
        s.add("Label", oid, [stretch(left, 0, 0, 0), text(caption, size, caption_color, outline=2 if caption_color == WHITE else 0)])
    if shine:
        height = place["fields"]["sizeDelta"][1]
        s.add("Shine", oid, [rect((0, 0), (0, 4), (-10, height * 0.46), (0.5, 0), (1, 0)),
                             image("#ffffff26", radius=max(4, radius - 4), raycast=False)])
    if icon:
        s.add("Icon", oid, [rect((0, 0.5), (22, 0), (icon_size, icon_size), (0, 0.5)), image(WHITE, icon, raycast=False)])
    return oid


def background(s, parent):
    """The deep blue menu backdrop with drifting soap bubbles."""
    bg = s.add("Backdrop", parent, [stretch(), image("#1e78b4")])
    s.add("Shade", bg, [stretch(), image("#0b1f3ae6", "Gradient.png", raycast=False)])
    s.add("Bubbles", bg, [stretch(), image("#ffffff1c", "Bubbles.png", raycast=False),
                          tween("Move", (0, -40, 0), duration=6, ease="InOutSine", loops=-1, loopType="Yoyo", relative=True)])
    return bg


def card(s, parent, name, place, color=WHITE, radius=28):
    oid = s.add(name, parent, [place, image(color, radius=radius)])
    return oid


def coin_icon(s, parent, place):
    return s.add("Coin", parent, [place, image(WHITE, "Coin.png", raycast=False)])


# ---------------------------------------------------------------- the 3D garage

def write_garage_assets():
    materials = {
        "GarageFloor": {"colors": {"_Color": [0.16, 0.18, 0.23, 1]}, "floats": {"_Gloss": 0.65}},
        "GarageWall": {"colors": {"_Color": [0.16, 0.24, 0.38, 1]}},
        "GarageAccent": {"colors": {"_Color": [1.0, 0.78, 0.24, 1]}, "floats": {"_Gloss": 0.4}},
        "GarageTrim": {"colors": {"_Color": [0.08, 0.12, 0.2, 1]}, "floats": {"_Gloss": 0.3}},
        "Turntable": {"colors": {"_Color": [0.58, 0.63, 0.7, 1]}, "floats": {"_Gloss": 0.7, "_Metallic": 0.35}},
        "LightPanel": {"colors": {"_Color": [1.0, 1.0, 1.0, 1]}, "floats": {"_Gloss": 1.0}},
    }
    for name, material in materials.items():
        (ASSETS / "materials" / f"{name}.json").write_text(json.dumps(material) + "\n")
    for name, radius, height in (("Turntable", 3.0, 0.24), ("TurntableRing", 3.25, 0.12)):
        (ASSETS / "meshes" / f"{name}.json").write_text(
            json.dumps({"primitive": "Cylinder", "radius": radius, "height": height, "segments": 48}) + "\n")
    folder = ASSETS / "prefabs" / "garage"
    folder.mkdir(parents=True, exist_ok=True)
    for i, model in enumerate(VEHICLE_MODELS, 1):
        write_json(folder / f"Vehicle_{i}.json", {"objects": [{"id": 1, "name": model, "model": f"models/{model}.glb"}]})
    for i, model in enumerate(WASHER_MODELS, 1):
        write_json(folder / f"Washer_{i}.json", {"objects": [
            {"id": 1, "name": model, "model": f"models/{model}.glb", "rotation": {"euler": [0, 90, -12]}}]})


def box(s, name, parent, position, scale, material):
    return s.add(name, parent, [{"type": "MeshFilter", "fields": {"mesh": "meshes/Box.json"}},
                                {"type": "MeshRenderer", "fields": {"materials": [f"materials/{material}.json"]}}],
                 position=list(position), scale=list(scale))


def garage(s):
    root = s.add("Garage", active=False)
    s.add("Floor", root, [{"type": "MeshFilter", "fields": {"mesh": "meshes/TiledFloor.json"}},
                          {"type": "MeshRenderer", "fields": {"materials": ["materials/GarageFloor.json"], "castShadows": False}}])
    box(s, "Back wall", root, (0, 4, 9), (34, 8, 0.4), "GarageWall")
    box(s, "Left wall", root, (-12, 4, 0), (0.4, 8, 20), "GarageWall")
    box(s, "Right wall", root, (15, 4, 0), (0.4, 8, 20), "GarageWall")
    box(s, "Skirting", root, (0, 0.35, 8.75), (34, 0.16, 0.1), "GarageAccent")
    box(s, "Light strip", root, (0, 5.6, 8.75), (34, 0.18, 0.06), "LightPanel")
    for x in (-10.5, -4.5, 4.5, 10.5):
        box(s, "Pillar", root, (x, 4, 8.5), (0.7, 8, 0.7), "GarageTrim")
    s.add("Ring", root, [{"type": "MeshFilter", "fields": {"mesh": "meshes/TurntableRing.json"}},
                         {"type": "MeshRenderer", "fields": {"materials": ["materials/GarageAccent.json"]}}],
          position=[0, 0.06, 0])
    table = s.add("Turntable", root, [{"type": "MeshFilter", "fields": {"mesh": "meshes/Turntable.json"}},
                                      {"type": "MeshRenderer", "fields": {"materials": ["materials/Turntable.json"]}},
                                      {"type": "Turntable", "fields": {"degreesPerSecond": 24}}],
                  position=[0, 0.24, 0])
    vehicles = s.add("Vehicles", table, position=[0, 0.12, 0])
    washers = s.add("Washers", table, position=[0, 1.6, 0], scale=[5, 5, 5])
    return root, vehicles, washers


# ---------------------------------------------------------------- the panels

def tab(s, parent, name, caption, y):
    oid = button(s, parent, name, rect((0, 0.5), (48, y), (300, 104), (0, 0.5)), PANEL_LIGHT, caption, 36, 24)
    highlight = s.add("Selected", oid, [stretch(), image(YELLOW, radius=24, raycast=False)], active=False)
    s.add("Caption", highlight, [stretch(), text(caption, 36, INK)])
    return oid, highlight


def theme_card(s, parent, index, name, blurb, picture, coming_soon, main_menu):
    x = -540 + index * 360
    oid = s.add(f"Theme {index + 1}", parent, [
        rect((0.5, 0.5), (x, 0), (330, 440), (0.5, 0.5)), image(WHITE, radius=30), {"type": "Button"},
        slide_in(0, 90, 0.05 + index * 0.07)])
    s.add("Picture", oid, [rect((0.5, 0), (0, 14), (302, 200), (0.5, 0)), image(WHITE, picture, raycast=False)])
    s.add("Name", oid, [rect((0, 0), (0, 230), (330, 56)), text(name, 40, INK)])
    s.add("Blurb", oid, [rect((0, 0), (24, 290), (282, 80)), text(blurb, 24, MUTED, bold=False)])
    pill = s.add("Badge", oid, [rect((0.5, 1), (0, -20), (210, 52), (0.5, 1)),
                                image("#9aa3b2" if coming_soon else GREEN, radius=26, raycast=False)])
    s.add("Text", pill, [stretch(), text("SOON" if coming_soon else "PLAY", 28, WHITE)])
    if coming_soon:
        veil = s.add("Coming soon", oid, [stretch(), image("#0e2340b0", radius=30, raycast=False)])
        s.add("Lock", veil, [rect((0.5, 0.5), (0, -60), (110, 110), (0.5, 0.5)), image(WHITE, "Lock.png", raycast=False)])
        s.add("Caption", veil, [rect((0.5, 0.5), (0, 40), (320, 60), (0.5, 0.5)), text("COMING SOON", 38, YELLOW, outline=2)])
    s.component(oid, {"type": "ThemeUI", "fields": {"button": ref(oid), "mainmenu": ref(main_menu), "themeNo": index + 1,
                                                     "comingSoon": coming_soon}})
    return oid


def main_menu(s, canvas):
    panel = s.add("Main Menu", canvas, [stretch()])
    background(s, panel)
    s.add("Logo", panel, [rect((0, 0), (52, 26), (700, 110)), text("WASHTOWN", 92, WHITE, "MiddleLeft", outline=5),
                          slide_in(-120, 0)])
    s.add("Tagline", panel, [rect((0, 0), (58, 128), (700, 40)), text("PRESSURE-WASHING JOBS", 28, YELLOW, "MiddleLeft")])
    mode, mode_on = tab(s, panel, "Modes tab", "MODES", -140)
    garage_tab, garage_on = tab(s, panel, "Garage tab", "GARAGE", -10)
    store, store_on = tab(s, panel, "Store tab", "STORE", 120)
    daily = button(s, panel, "Daily reward", rect((0, 0.5), (48, 262), (300, 104), (0, 0.5)), PURPLE, "DAILY", 36, 24,
                   icon="Coin.png", icon_size=66)
    s.add("Heading", panel, [rect((0.5, 0), (180, 190), (1000, 70), (0.5, 0)), text("CHOOSE A MODE", 54, WHITE, outline=3)])
    themes = s.add("Themes", panel, [rect((0.5, 0.5), (180, 20), (1440, 440), (0.5, 0.5))])
    cards = [("CAREER", "Wash cars and vans round the town", "Theme1.png", False),
             ("CHALLENGE", "Boats, lorries and fish vans down at the harbour", "Theme2.png", False),
             ("SUBURB", "Fences, patios and gardens in Meadowbrook", "Theme3.png", False),
             ("DOWNTOWN", "A new district to clean", "ThemeSoon.png", True)]
    for i, (name, blurb, picture, soon) in enumerate(cards):
        theme_card(s, themes, i, name, blurb, picture, soon, panel)
    links = s.add("Links", panel, [rect((0, 1), (48, -40), (760, 84), (0, 1))])
    rate = button(s, links, "Rate us", rect((0, 0), (0, 0), (230, 84)), PANEL_LIGHT, "★ RATE US", 30, 22)
    more = button(s, links, "More games", rect((0, 0), (250, 0), (270, 84)), PANEL_LIGHT, "▶ MORE GAMES", 30, 22)
    privacy = button(s, links, "Privacy", rect((0, 0), (540, 0), (220, 84)), PANEL_LIGHT, "PRIVACY", 30, 22)
    remove_ads = button(s, panel, "Remove ads", rect((1, 1), (-520, -48), (300, 104), (1, 1)), ORANGE, "NO ADS", 36, 26,
                        icon="NoAds.png", icon_size=60)
    play = button(s, panel, "Play", rect((1, 1), (-48, -40), (440, 150), (1, 1)), GREEN, "PLAY", 76, 40)
    s.component(play, tween("Scale", (1.05, 1.05, 1), duration=0.8, ease="InOutSine", loops=-1, loopType="Yoyo"))
    s.component(panel, {"type": "MainMenuUI", "fields": {
        "image_ModeSelectedSprite": ref(mode_on), "image_StoreSelectedSprite": ref(store_on),
        "image_InventorySelectedSprite": ref(garage_on), "button_StorePanel": ref(store), "button_ModePanel": ref(mode),
        "button_InventoryPanel": ref(garage_tab), "button_RateUs": ref(rate), "button_MoreGames": ref(more),
        "button_PrivacyPolicy": ref(privacy), "button_Play": ref(play), "button_IAP_RemoveAds": ref(remove_ads),
        "themesContainer": ref(themes)}})
    return panel, play, daily


def header(s, canvas):
    bar = s.add("Header", canvas, [rect((0, 0), (0, 0), (0, 130), (0.5, 0), (1, 0))])
    cash = s.add("Cash bar", bar, [rect((1, 0), (-150, 26), (340, 80), (1, 0)), image("#0b1a30b0", radius=40), {"type": "Button"}])
    coin = coin_icon(s, cash, rect((0, 0.5), (-18, 0), (96, 96), (0, 0.5)))
    coins = s.add("Coins", cash, [stretch(86, 0, 84, 0), text("0", 42, WHITE, "MiddleCenter", outline=2)])
    plus = s.add("Plus", cash, [rect((1, 0.5), (-10, 0), (64, 64), (1, 0.5)), image(GREEN, radius=32, raycast=False)])
    s.add("Label", plus, [stretch(0, 0, 0, 4), text("+", 50, WHITE)])
    exit_button = button(s, bar, "Exit", rect((1, 0), (-40, 24), (84, 84), (1, 0)), RED, "✕", 44, 42)
    s.component(bar, {"type": "HeaderUI", "fields": {"text_TMPro_Coins": ref(coins), "button_Exit": ref(exit_button),
                                                      "button_CashBar": ref(cash)}})
    return bar, coin


def stat_bars(s, parent, name, titles, colour, active):
    panel = s.add(name, parent, [rect((0, 0), (34, 262), (532, 72 * len(titles)))], active=active)
    items = []
    for i, title in enumerate(titles):
        item = s.add(title, panel, [rect((0, 0), (0, i * 72), (532, 66))])
        caption = s.add("Title", item, [rect((0, 0), (0, 0), (532, 32)), text(title, 26, "#c9d6ea", "MiddleLeft")])
        track = s.add("Track", item, [rect((0, 0), (0, 38), (532, 24)), image("#0b1a30", radius=12, raycast=False)])
        fill = s.add("Fill", track, [stretch(4, 4, 4, 4), image(colour, raycast=False, type="Filled", fillAmount=0)])
        s.component(item, {"type": "SpecificationItemUI", "fields": {"text_TMPro_Title": ref(caption), "image_Fill": ref(fill)}})
        items.append(item)
    return panel, items


def arrow(s, parent, name, left, glyph, active=True):
    anchor = (0, 0.5) if left else (1, 0.5)
    pos = (48, 40) if left else (-700, 40)
    oid = s.add(name, parent, [rect(anchor, pos, (120, 120), anchor), image("#0b1a30c0", radius=60), {"type": "Button"}],
                active=active)
    s.add("Label", oid, [stretch(0, 0, 0, 6), text(glyph, 56, WHITE)])
    return oid


def inventory(s, canvas, vehicles, washers):
    panel = s.add("Inventory", canvas, [stretch()], active=False)
    s.add("Floor shade", panel, [rect((0, 1), (0, 0), (0, 260), (0.5, 1), (1, 1)),
                                 image("#0b1a30a0", "Gradient.png", raycast=False, fillAmount=1)])
    back = button(s, panel, "Back", rect((0, 0), (48, 150), (210, 84)), PANEL_LIGHT, "◀ BACK", 32, 22)
    categories = s.add("Categories", panel, [rect((0, 0), (290, 150), (560, 84)), image("#0b1a30c0", radius=42)])
    washer_button = s.add("Washers", categories, [rect((0, 0), (6, 6), (270, 72)), image("#ffffff14", radius=36), {"type": "Button"}])
    washer_label = s.add("Label", washer_button, [stretch(), text("WASHERS", 32, YELLOW)])
    car_button = s.add("Cars", categories, [rect((0, 0), (284, 6), (270, 72)), image("#ffffff14", radius=36), {"type": "Button"}])
    car_label = s.add("Label", car_button, [stretch(), text("CARS", 32, WHITE)])
    next_washer = arrow(s, panel, "Next washer", False, "▶")
    previous_washer = arrow(s, panel, "Previous washer", True, "◀")
    next_car = arrow(s, panel, "Next car", False, "▶", active=False)
    previous_car = arrow(s, panel, "Previous car", True, "◀", active=False)
    info = s.add("Info card", panel, [rect((1, 0), (-40, 150), (600, -190), (1, 0), (1, 1)), image(PANEL, radius=34),
                                      slide_in(640, 0)])
    title = s.add("Title", info, [rect((0, 0), (34, 26), (532, 44)), text("SELECT GUN", 30, YELLOW, "MiddleLeft")])
    name = s.add("Name", info, [rect((0, 0), (34, 76), (532, 70)), text("", 52, WHITE, "MiddleLeft", outline=2)])
    coin_icon(s, info, rect((0, 0), (30, 160), (64, 64)))
    price = s.add("Price", info, [rect((0, 0), (104, 160), (300, 64)), text("0", 46, YELLOW, "MiddleLeft")])
    picture = s.add("Picture", info, [rect((1, 0), (-34, 150), (150, 90), (1, 0)), image(WHITE, raycast=False)])
    washer_specs, washer_items = stat_bars(s, info, "Washer specs", ["PRESSURE", "ACCURACY", "ANGLE", "TIME", "STABILITY"],
                                           "#4fc3f7", True)
    car_specs, car_items = stat_bars(s, info, "Car specs", ["TANK", "SPEED", "ACCELERATION"], "#ffb74d", False)
    s.component(washer_specs, {"type": "SpecificationPanelUI", "fields": {
        "specs_Pressure": ref(washer_items[0]), "specs_Accuracy": ref(washer_items[1]), "specs_Angle": ref(washer_items[2]),
        "specs_Time": ref(washer_items[3]), "specs_Stability": ref(washer_items[4]), "sliderSpeed": 2.5}})
    s.component(car_specs, {"type": "SpecificationPanelUI", "fields": {
        "specs_Tank": ref(car_items[0]), "specs_Speed": ref(car_items[1]), "specs_Acceleration": ref(car_items[2]),
        "sliderSpeed": 2.5}})
    buy = button(s, info, "Buy", rect((0, 1), (34, -138), (532, 110), (0, 1)), ORANGE, "BUY", 48, 30, icon="Coin.png",
                 icon_size=70)
    select = button(s, info, "Select", rect((0, 1), (34, -138), (532, 110), (0, 1)), GREEN, "NEXT", 52, 30)
    free = button(s, info, "Free coins", rect((0, 1), (34, -30), (532, 92), (0, 1)), PURPLE, "FREE COINS", 36, 28,
                  icon="Coin.png", icon_size=58)
    s.component(panel, {"type": "InventoryUI", "fields": {
        "weaponsContainer": ref(washers), "vehiclesContainer": ref(vehicles),
        "image_ModelPreview": ref(picture), "text_SelectWeaponButtonText": ref(washer_label),
        "text_SelectVehicleButtonText": ref(car_label), "text_ModelInfoTitle": ref(title), "text_ModelInfoPrice": ref(price),
        "text_ModelInfoName": ref(name), "button_Back": ref(back), "button_SelectWeapon": ref(washer_button),
        "button_SelectVehicle": ref(car_button), "button_NextWeapon": ref(next_washer),
        "button_PreviousWeapon": ref(previous_washer), "button_NextVehicle": ref(next_car),
        "button_PreviousVehicle": ref(previous_car), "button_Buy": ref(buy), "button_Select": ref(select),
        "button_Ad_FreeCoin": ref(free), "categoryButtonSelectedColor": YELLOW, "categoryButtonUnSelectedColor": WHITE,
        "weaponSpecifications": ref(washer_specs), "vehicleSpecifications": ref(car_specs)}})
    return panel


def product_card(s, parent, index, name, blurb, colour, icon, action, reward, watch=False):
    x = -660 + index * 330
    oid = s.add(name, parent, [rect((0.5, 0.5), (x, 0), (300, 500), (0.5, 0.5)), image(WHITE, radius=30), {"type": "Button"},
                               pop_in(0.04 * index)])
    band = s.add("Band", oid, [rect((0, 0), (10, 10), (280, 220)), image(colour, radius=24, raycast=False)])
    s.add("Shine", band, [stretch(4, 4, 4, 80), image("#ffffff38", "Gradient.png", raycast=False)])
    s.add("Icon", band, [rect((0.5, 0.5), (0, 0), (130, 130), (0.5, 0.5)), image(WHITE, icon, raycast=False)])
    s.add("Name", oid, [rect((0, 0), (10, 244), (280, 52)), text(name, 32, INK)])
    s.add("Blurb", oid, [rect((0, 0), (22, 298), (256, 84)), text(blurb, 23, MUTED, bold=False)])
    price = s.add("Action", oid, [rect((0.5, 1), (0, -20), (250, 70), (0.5, 1)), image(GREEN if not watch else PURPLE, radius=35,
                                                                                       raycast=False)])
    s.add("Label", price, [stretch(), text(action, 32, WHITE)])
    claimed = s.add("Claimed", oid, [stretch(), image("#0e2340c8", radius=30, raycast=False)], active=False)
    badge = s.add("Badge", claimed, [rect((0.5, 0.5), (0, 0), (240, 80), (0.5, 0.5)), image(GREEN, radius=40, raycast=False)])
    s.add("Label", badge, [stretch(), text("✔ OWNED", 34, WHITE)])
    s.component(oid, {"type": "IAPButtonUI", "fields": {"isWatchVideoCard": watch, "rewardCoins": reward, "button": ref(oid),
                                                         "image_Claimed": ref(claimed)}})
    return oid


def store(s, canvas):
    panel = s.add("Store", canvas, [stretch()], active=False)
    background(s, panel)
    back = button(s, panel, "Back", rect((0, 0), (48, 150), (210, 84)), PANEL_LIGHT, "◀ BACK", 32, 22)
    s.add("Heading", panel, [rect((0.5, 0), (0, 150), (900, 84), (0.5, 0)), text("STORE", 64, WHITE, outline=3)])
    cards = s.add("Cards", panel, [rect((0.5, 0.5), (0, 70), (1640, 500), (0.5, 0.5))])
    free = product_card(s, cards, 0, "FREE COINS", "Watch a short video for 150 coins", PURPLE, "Coin.png", "▶ WATCH", 0, True)
    pack = product_card(s, cards, 1, "COIN PACK", "5,000 coins for new washers and cars", "#f5a623", "Coin.png", "BUY", 5000)
    no_ads = product_card(s, cards, 2, "NO ADS", "No more banners or videos between jobs", RED, "NoAds.png", "BUY", 0)
    washers = product_card(s, cards, 3, "ALL WASHERS", "Every pressure washer, ready to spray", BLUE, "Spray.png", "BUY", 0)
    cars = product_card(s, cards, 4, "ALL CARS", "Every vehicle in the garage", "#16a085", "Car.png", "BUY", 0)
    s.component(panel, {"type": "StoreUI", "fields": {
        "button_Back": ref(back), "button_FreeCash": ref(free), "button_IAP_CoinsPack_1": ref(pack),
        "button_IAP_RemoveAds": ref(no_ads), "button_IAP_WeaponsPack": ref(washers), "button_IAP_VehiclesPack": ref(cars)}})
    return panel


# ---------------------------------------------------------------- the dialogs

def dialog(s, canvas, name, title, message, band, icon=None, width=980, height=600):
    """A dimmed screen and a card that pops in; returns (dialog, card)."""
    oid = s.add(name, canvas, [stretch(), image("#000000c0")], active=False)
    box_ = s.add("Card", oid, [rect((0.5, 0.5), (0, 0), (width, height), (0.5, 0.5)), image(DIALOG, radius=40), pop_in()])
    head = s.add("Band", box_, [rect((0, 0), (12, 12), (width - 24, 130)), image(band, radius=32, raycast=False)])
    s.add("Shine", head, [stretch(4, 4, 4, 50), image("#ffffff30", "Gradient.png", raycast=False)])
    s.add("Title", head, [stretch(), text(title, 52, WHITE, outline=3)])
    if icon:
        s.add("Icon", box_, [rect((0.5, 0), (0, 160), (120, 120), (0.5, 0)), image(WHITE, icon, raycast=False)])
    top = 300 if icon else 170
    s.add("Message", box_, [rect((0, 0), (70, top), (width - 140, height - top - 150)), text(message, 34, "#dbe6f5", bold=False)])
    return oid, box_


def cross(s, card_, width):
    oid = s.add("Cross", card_, [rect((0, 0), (width - 62, -22), (84, 84), (0.5, 0)), image(RED, radius=42), {"type": "Button"}])
    s.add("Label", oid, [stretch(0, 0, 0, 4), text("✕", 44, WHITE)])
    return oid


def exit_panel(s, canvas):
    oid, card_ = dialog(s, canvas, "Exit Panel", "QUIT GAME?",
                        "Your coins, washers and cars are saved. Leave Washtown now?", BLUE)
    no = button(s, card_, "No", rect((0.5, 1), (-220, -40), (380, 110), (0.5, 1)), GREEN, "NO", 48, 30)
    yes = button(s, card_, "Yes", rect((0.5, 1), (220, -40), (380, 110), (0.5, 1)), RED, "YES", 48, 30)
    s.component(oid, {"type": "ExitPanelUI", "fields": {"button_Yes": ref(yes), "button_No": ref(no)}})
    s.component(oid, {"type": "ButtonNavigator", "fields": {"layer": 10, "firstSelected": ref(no), "backButton": ref(no)}})
    return oid


def not_enough_coins(s, canvas):
    oid, card_ = dialog(s, canvas, "Not Enough Coins", "NOT ENOUGH COINS",
                        "Finish washing jobs to earn more, or get some right now.", ORANGE, icon="Coin.png")
    shop = button(s, card_, "Shop", rect((0.5, 1), (-225, -40), (390, 110), (0.5, 1)), BLUE, "SHOP", 44, 30)
    free = button(s, card_, "Free coins", rect((0.5, 1), (225, -40), (390, 110), (0.5, 1)), PURPLE, "FREE COINS", 36, 30,
                  icon="Coin.png", icon_size=58)
    close = cross(s, card_, 980)
    s.component(oid, {"type": "NotEnoughCoinsUI", "fields": {"button_Shop": ref(shop), "button_FreeCoin": ref(free),
                                                              "button_Cross": ref(close)}})
    s.component(oid, {"type": "ButtonNavigator", "fields": {"layer": 10, "firstSelected": ref(free), "backButton": ref(close)}})
    return oid


def offer(s, canvas, name, component, title, message, band, icon, ribbon=None):
    oid, card_ = dialog(s, canvas, name, title, message, band, icon=icon)
    if ribbon:
        tag = s.add("Ribbon", card_, [rect((0, 0), (-24, 150), (250, 64)), image(YELLOW, radius=20, raycast=False)])
        s.add("Label", tag, [stretch(), text(ribbon, 28, INK)])
    buy = button(s, card_, "Buy now", rect((0.5, 1), (0, -40), (460, 116), (0.5, 1)), GREEN, "BUY NOW", 52, 34)
    close = cross(s, card_, 980)
    s.component(oid, {"type": component, "fields": {"button_Cross": ref(close), "button_BuyNow": ref(buy)}})
    s.component(oid, {"type": "ButtonNavigator", "fields": {"layer": 10, "firstSelected": ref(buy), "backButton": ref(close)}})
    return oid


# ---------------------------------------------------------------- the scene

def services(s):
    """The services the start-up scene starts; opened on its own the menu starts them itself."""
    ads = s.add("TessaroSDK", components=[{"type": "TessaroSDK", "fields": {"commonIds": {
        "Priority_bannerAdmobID": "sandbox-direct-banner-priority", "bannerAdmobID": "sandbox-direct-banner",
        "Priority_interAdmobID": "sandbox-direct-interstitial-priority", "interAdmobID": "sandbox-direct-interstitial",
        "rewardAdmobID": "sandbox-direct-rewarded", "appOpenAdmobID": "sandbox-direct-appopen",
        "bannerApplovinID": "sandbox-mediation-banner", "interApplovinID": "sandbox-mediation-interstitial",
        "rewardApplovinID": "sandbox-mediation-rewarded", "mrecApplovinID": "sandbox-mediation-mrec",
        "maxSdkKey": "sandbox-mediation-key"}}}])
    store_link = s.add("IAPManager", components=[{"type": "IAPManager"}])
    start = s.add("Start-up", components=[{"type": "LifecycleEvents"}])
    s.listen(start, "LifecycleEvents", "events.onStart", ads, "TessaroSDK", "ServerInitialized")
    s.listen(start, "LifecycleEvents", "events.onStart", store_link, "IAPManager", "InitializePurchasing")
    s.add("IAP Manager", components=[{"type": "MyIAPManager"}])
    s.add("Virtual Currency", components=[{"type": "VirtualCurrency"}])
    sound = s.add("Sound Manager")
    effects = s.add("Sounds", sound, [{"type": "AudioSource"}])
    music = s.add("Music", sound, [{"type": "AudioSource", "fields": {"loop": True, "volume": 0.45}}])
    s.component(sound, {"type": "SoundManager", "fields": {"soundSource": ref(effects), "musicSource": ref(music)}})


def build():
    s = Scene()
    manager = s.add("UI Manager")
    services(s)
    s.add("Environment", components=[{"type": "RenderSettings", "fields": {
        "skyColor": [0.1, 0.13, 0.2], "horizonColor": [0.17, 0.23, 0.32], "ambientColor": [0.42, 0.47, 0.58], "shadowQuality": "Medium"}}])
    s.add("Sun", components=[{"type": "Light", "fields": {"intensity": 1.25, "shadows": True}}],
          rotation={"euler": [42, -28, 0]})
    s.add("Main Camera", components=[{"type": "Camera", "fields": {"fieldOfView": 34}}], tag="MainCamera",
          position=[2.5, 2.3, -12], rotation={"euler": [6, -3, 0]})
    garage_root, vehicles, washers = garage(s)
    canvas = s.add("Canvas", components=[{"type": "Canvas", "fields": {"matchWidthOrHeight": 1}}])
    # Drawing order: the panels, the header over them, then the dialogs and the rewarded-ad prompt.
    menu_panel, play, daily_button = main_menu(s, canvas)
    inventory_panel = inventory(s, canvas, vehicles, washers)
    store_panel = store(s, canvas)
    head, header_coin = header(s, canvas)
    daily = s.add("Daily Rewards", canvas, prefab="prefabs/DailyRewards.json", components=[
        {"type": "DailyRewardsInterface", "fields": {"coinAnimationTargetPosition": ref(header_coin)}}])
    s.listen(daily_button, "Button", "onClick", daily, "DailyRewardsInterface", "OpenWindow")
    exit_dialog = exit_panel(s, canvas)
    everything = offer(s, canvas, "Unlock Everything", "UnlockEverythingUI", "EVERYTHING BUNDLE",
                       "Every washer, every car and no more ads, in one go.", ORANGE, "Coin.png", ribbon="BEST VALUE")
    all_washers = offer(s, canvas, "Unlock All Washers", "UnlockAllWeaponsUI", "ALL WASHERS",
                        "Unlock all five pressure washers at once.", BLUE, "Spray.png")
    all_cars = offer(s, canvas, "Unlock All Cars", "UnlockAllVehiclesUI", "ALL CARS",
                     "Unlock all six vehicles in the garage at once.", "#16a085", "Car.png")
    not_enough = not_enough_coins(s, canvas)
    popup = s.add("RewardedVideoAdPopupUI", canvas, prefab="prefabs/RewardedVideoAdPopupUI.json", active=False)
    wait = s.add("RewardAdWait", canvas, prefab="prefabs/RewardAdWait.json", active=False)
    s.component(canvas, {"type": "ButtonNavigator", "fields": {"firstSelected": ref(play)}})
    s.component(manager, {"type": "UIManager", "fields": {
        "header": ref(head), "mainmenuPanel": ref(menu_panel), "inventoryPanel": ref(inventory_panel),
        "storePanel": ref(store_panel), "dailyRewardPanel": ref(daily), "rewardedVideoAdPopup": ref(popup), "garage": ref(garage_root),
        "rewardAdWait": ref(wait), "dialogues": {
            "exitPanel": ref(exit_dialog), "unlockEverythingPanel": ref(everything),
            "unlockAllWeaponsPanel": ref(all_washers), "unlockAllVehiclesPanel": ref(all_cars),
            "notEnoughCoinsPanel": ref(not_enough)}}})
    return {"objects": s.objects, "listeners": s.listeners}


def write_json(path, data):
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def link_catalogs():
    """Points each catalog item's preview at its garage prefab."""
    for file, prefix in (("VehicleDetails", "Vehicle"), ("WeaponsDetails", "Washer")):
        path = ASSETS / "resources" / "Objects" / f"{file}.json"
        catalog = json.loads(path.read_text())
        for item in catalog["details"]:
            item["modelPrefab"] = f"prefabs/garage/{prefix}_{item['id']}.json"
        write_json(path, catalog)


def main():
    write_garage_assets()
    link_catalogs()
    write_json(ASSETS / "scenes" / "Menu.json", build())


if __name__ == "__main__":
    main()
