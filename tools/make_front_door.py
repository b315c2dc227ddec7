#!/usr/bin/env python3
"""Writes the scenes and prefabs a player meets first: the start-up scene with
the consent question and the splash, the loading screen prefab and the daily
rewards window prefab.

Run from the repository root: tools/make_front_door.py [assets]
The output is the same on every run; edit the tables here, not the JSON.
Layout is in the canvas's 1920 x 1080 reference units, y down.
"""
import json
import sys
from pathlib import Path

ASSETS = Path(sys.argv[1] if len(sys.argv) > 1 else "assets")
BOLD = "fonts/DejaVuSans-Bold.ttf"
SPRITES = "textures/ui/"

INK = "#1f2d3d"
WHITE = "#ffffff"
SKY = "#2b7bd6"
GREEN = "#2fb45a"
GOLD = "#ffc83a"
SOFT = "#8a99aa"

AD_UNITS = {
    "Priority_bannerAdmobID": "sandbox-direct-banner-priority", "bannerAdmobID": "sandbox-direct-banner",
    "Priority_interAdmobID": "sandbox-direct-interstitial-priority", "interAdmobID": "sandbox-direct-interstitial",
    "rewardAdmobID": "sandbox-direct-rewarded", "appOpenAdmobID": "sandbox-direct-appopen",
    "bannerApplovinID": "sandbox-mediation-banner", "interApplovinID": "sandbox-mediation-interstitial",
    "rewardApplovinID": "sandbox-mediation-rewarded", "mrecApplovinID": "sandbox-mediation-mrec",
    "maxSdkKey": "sandbox-mediation-key",
}


class Document:
    def __init__(self):
        self.objects = []
        self.listeners = []

    def add(self, name, parent=None, components=(), active=True, prefab=None):
        o = {"id": len(self.objects) + 1, "name": name}
        if parent is not None:
            o["parent"] = parent
        if prefab:
            o["prefab"] = prefab
        if components:
            o["components"] = list(components)
        if not active:
            o["active"] = False
        self.objects.append(o)
        return o["id"]

    def listen(self, source, component, event, target, target_component, method, argument=None):
        entry = {"source": source, "component": component, "event": event, "target": target,
                 "targetComponent": target_component, "method": method}
        if argument is not None:
            entry["argument"] = argument
        self.listeners.append(entry)

    def write(self, path):
        path = ASSETS / path
        text = "{\"objects\": [\n" + ",\n".join("  " + json.dumps(o) for o in self.objects) + "]"
        if self.listeners:
            text += ",\n \"listeners\": [\n" + ",\n".join("  " + json.dumps(l) for l in self.listeners) + "]"
        path.write_text(text + "}\n")


def component(type_name, **fields):
    return {"type": type_name, "fields": fields} if fields else {"type": type_name}


def rect(position=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return component("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor), pivot=list(pivot),
                     anchoredPosition=list(position), sizeDelta=list(size))


def stretch(inset=0):
    return component("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5],
                     anchoredPosition=[0, 0], sizeDelta=[-2 * inset, -2 * inset])


def image(color=WHITE, sprite=None, raycast=None, **more):
    fields = {"color": color, **more}
    if sprite:
        fields["sprite"] = SPRITES + sprite
    if raycast is not None:
        fields["raycastTarget"] = raycast
    return component("Image", **fields)


def text(value, size, color=WHITE, align="MiddleCenter", bold=True, outline=None, **more):
    fields = {"text": value, "fontSize": size, "alignment": align, "color": color, **more}
    if bold:
        fields["font"] = BOLD
    if outline:
        fields["outlineColor"], fields["outlineWidth"] = outline
    return component("Text", **fields)


def pop_in(duration=0.35):
    """A panel's opening: grows from 60 % with a little overshoot, in real time (it opens while time stands)."""
    return component("TweenAnimation", animationType="Scale", **{"from": True}, endValue=[0.6, 0.6, 1],
                     duration=duration, ease="OutBack", ignoreTimeScale=True)


def fade_in(duration=0.25):
    return component("TweenAnimation", animationType="Fade", **{"from": True}, endAlpha=0.0, duration=duration,
                     ignoreTimeScale=True)


def button(doc, parent, name, label, position, size, color, label_color=WHITE, label_size=44, anchor=(0.5, 0.5)):
    b = doc.add(name, parent, [rect(position, size, anchor), image(color, "Button.png"),
                               component("Button", pressedColor="#d0d0d0ff")])
    doc.add("Label", b, [stretch(), text(label, label_size, label_color)])
    return b


# Navigator layers: the dialogs of these screens sit over the menu's panels.
DIALOG_LAYER = 10
POPUP_LAYER = 11


def logo(doc, parent, position, size):
    holder = doc.add("Logo", parent, [rect(position, (1400, size * 1.3))])
    doc.add("Shadow", holder, [component("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5],
                                         anchoredPosition=[0, 10], sizeDelta=[0, 0]),
                               text("WASHTOWN", size, "#0b2e5a80")])
    doc.add("Title", holder, [stretch(), text("WASHTOWN", size, WHITE, outline=("#0b2e5a", 6))])
    return holder


def loading_screen():
    doc = Document()
    root = doc.add("LoadingUI", components=[component("Canvas", sortingOrder=100)])
    container = doc.add("Container", root, [stretch(), image(WHITE, "SplashBackdrop.png", raycast=True)], active=False)
    logo(doc, container, (0, -140), 170)
    doc.add("Tagline", container, [rect((0, 0), (1400, 70)), text("Every job a clean finish", 44, "#e6f1ff", bold=False)])
    title = doc.add("Title", container, [rect((0, 250), (1000, 70)), text("", 44, WHITE, align="MiddleLeft")])
    percentage = doc.add("Percentage", container, [rect((0, 250), (1000, 70)), text("0.0%", 44, GOLD, align="MiddleRight")])
    track = doc.add("Bar", container, [rect((0, 320), (1000, 44)), image("#0b2e5a99", "Bar.png")])
    fill = doc.add("Fill", track, [stretch(6), image(GOLD, "Bar.png", type="Filled", fillMethod="Horizontal",
                                                      fillAmount=0.0)])
    doc.objects[root - 1]["components"].append(component(
        "LoadingUI", container={"ref": container}, text_Title={"ref": title},
        text_Progress={"ref": percentage}, image_LoadingBar={"ref": fill}))
    doc.write("prefabs/LoadingUI.json")


def startup_scene():
    doc = Document()
    doc.add("TessaroSDK", components=[component("TessaroSDK", commonIds=AD_UNITS)])
    doc.add("IAPManager", components=[component("IAPManager")])
    sounds = doc.add("Sound Manager")
    one_shots = doc.add("Sounds", sounds, [component("AudioSource")])
    music = doc.add("Music", sounds, [component("AudioSource", loop=True, volume=0.4)])
    doc.objects[sounds - 1]["components"] = [
        component("SoundManager", soundSource={"ref": one_shots}, musicSource={"ref": music}),
        component("ButtonClickSound")]
    start = doc.add("Start-up")
    canvas = doc.add("Canvas", components=[component("Canvas")])
    backdrop = doc.add("Splash backdrop", canvas, [stretch(), image(WHITE, "SplashBackdrop.png")])
    brand = logo(doc, backdrop, (0, -120), 190)
    doc.objects[brand - 1]["components"].append(pop_in(0.6))
    doc.add("Tagline", backdrop, [rect((0, 40), (1400, 70)), text("Every job a clean finish", 46, "#e6f1ff", bold=False)])
    splash = doc.add("Splash", canvas, [stretch(), component("SplashUI")], active=False)

    # The consent question: asked once, over a still scene.
    popup = doc.add("Consent", canvas, [stretch(), image("#04121fa8", raycast=True), fade_in()], active=False)
    panel = doc.add("Panel", popup, [rect((0, 0), (1300, 850)), image("#f6f9fc", "PanelWide.png", raycast=True),
                                     pop_in()])
    doc.add("Badge", panel, [rect((0, 95), (120, 120), anchor=(0.5, 0)), image(WHITE, "Coin.png", preserveAspect=True)])
    doc.add("Title", panel, [rect((0, 205), (1100, 80), anchor=(0.5, 0)), text("Before you start washing", 60, INK)])
    doc.add("Body", panel, [rect((0, 345), (1080, 200), anchor=(0.5, 0)), text(
        "Washtown is free thanks to ads. May our ad partners use data from this device to show you ads that "
        "suit you? Either way you get the same game, and you can read how we use data in our privacy policy.",
        34, "#3c4c5e", bold=False, lineSpacing=1.15)])
    choices = doc.add("Choices", panel, [rect((0, -40), (1300, 330), anchor=(0.5, 1), pivot=(0.5, 1))])
    accept = button(doc, choices, "Accept", "Yes, I agree", (0, -70), (640, 120), GREEN, label_size=48)
    decline = button(doc, choices, "Decline", "No, show general ads", (0, 65), (640, 100), "#dfe6ee", INK, 38)
    privacy = doc.add("Privacy policy", choices, [rect((0, 150), (520, 64)), image("#00000000"), component("Button")])
    doc.add("Label", privacy, [stretch(), text("Read the privacy policy", 32, SKY, bold=False)])
    # A consent question has no way back: it waits for an answer.
    doc.objects[choices - 1]["components"].append(
        component("ButtonNavigator", layer=DIALOG_LAYER, firstSelected={"ref": accept}))

    doc.objects[start - 1]["components"] = [component(
        "Loading", loadingDelay=2.0, GDPR_Popup={"ref": popup}, loading={"ref": splash})]
    doc.add("Loading screen", prefab="prefabs/LoadingUI.json")
    for source, method in ((accept, "OnUserClickAccept"), (decline, "OnUserClickCancel"),
                           (privacy, "OnUserClickPrivacyPolicy")):
        doc.listen(source, "Button", "onClick", start, "Loading", method)
    doc.write("scenes/Startup.json")


# The shipped calendar: a week of coins, the last day the big one.
DAILY_COINS = [100, 150, 200, 300, 400, 500, 1000]


def day_cell():
    doc = Document()
    cell = doc.add("Day", components=[rect(size=(180, 250))])
    states = {}
    for name, colour in (("Available", GOLD), ("Not yet", "#e4eaf1"), ("Claimed", "#bfe8c9")):
        states[name] = doc.add(name, cell, [stretch(), image(colour, "DayCell.png", raycast=True)])
    doc.add("Tick", states["Claimed"], [rect((-14, 14), (56, 56), anchor=(1, 0), pivot=(1, 0)),
                                        image(GREEN, "tick.png", preserveAspect=True)])
    day = doc.add("Day number", cell, [rect((0, 34), (170, 50), anchor=(0.5, 0)), text("Day 1", 32, INK)])
    coin = doc.add("Prize", cell, [rect((0, -4), (92, 92)), image(WHITE, "Coin.png", preserveAspect=True)])
    amount = doc.add("Amount", cell, [rect((0, -40), (170, 56), anchor=(0.5, 1)), text("100", 40, INK)])
    doc.objects[cell - 1]["components"] += [
        component("Button", targetGraphic={"ref": states["Available"]}),
        component("DailyRewardUI", textDay={"ref": day}, textReward={"ref": amount}, imageReward={"ref": coin},
                  image_UnclaimedAvailable={"ref": states["Available"]},
                  image_UnclaimedUnAvailable={"ref": states["Not yet"]}, image_Claimed={"ref": states["Claimed"]})]
    doc.write("prefabs/DailyRewardCell.json")


def daily_rewards_window():
    doc = Document()
    root = doc.add("Daily Rewards", components=[stretch()])
    window = doc.add("Window", root, [stretch(), image("#04121fb0", raycast=True), fade_in()])
    panel = doc.add("Panel", window, [rect((0, 10), (1560, 880)), image("#f6f9fc", "PanelWide.png", raycast=True),
                                      pop_in()])
    doc.add("Title", panel, [rect((0, 80), (1200, 90), anchor=(0.5, 0)), text("Daily Rewards", 72, INK)])
    due = doc.add("Status", panel, [rect((0, 160), (1300, 56), anchor=(0.5, 0)),
                                    text("", 36, "#52657a", bold=False)])
    close_x = button(doc, panel, "Close window", "X", (-40, 40), (96, 96), "#dfe6ee", INK, 44, anchor=(1, 0))
    doc.objects[close_x - 1]["components"][1]["fields"]["sprite"] = SPRITES + "Round.png"
    doc.objects[close_x - 1]["components"][0]["fields"]["pivot"] = [1, 0]
    days = doc.add("Days", panel, [rect((0, -50), (1420, 250)), component(
        "HorizontalLayoutGroup", spacing=26, childAlignment="MiddleCenter")])
    controls = doc.add("Controls", panel, [rect((0, -150), (1300, 130), anchor=(0.5, 1), pivot=(0.5, 1))])
    claim = button(doc, controls, "Claim", "Claim", (0, 0), (560, 124), GREEN, label_size=52)
    close = button(doc, controls, "Close", "Close", (0, 0), (560, 124), SKY, label_size=48)
    debug = doc.add("Debug", controls, [rect((0, 120), (1300, 70))])
    debug_buttons = {}
    for i, (name, label) in enumerate((("Advance day", "+1 day"), ("Advance hour", "+1 hour"),
                                       ("Reset", "Reset"), ("Reload scene", "Reload"))):
        debug_buttons[name] = button(doc, debug, name, label, (-480 + i * 320, 0), (280, 70), "#5b6b7c",
                                     label_size=30)

    # Under the reward popup, so its card stays readable while they fly.
    coins = doc.add("Flying coins", root, [rect(size=(300, 300))], active=False)
    for i in range(8):
        angle = i * 2.399
        doc.add("Coin", coins, [rect((round(70 * (i % 3 - 1) + 20 * (angle % 1)), round(60 * (i // 3 - 1))),
                                     (84, 84)), image(WHITE, "Coin.png", raycast=False, preserveAspect=True)])
    popup = doc.add("Reward popup", root, [stretch(), image("#04121f70", raycast=True), fade_in()], active=False)
    card = doc.add("Card", popup, [rect((0, 0), (980, 700)), image("#f6f9fc", "PanelWide.png", raycast=True),
                                   pop_in()])
    doc.add("Title", card, [rect((0, 80), (900, 80), anchor=(0.5, 0)), text("Daily reward!", 60, INK)])
    prize = doc.add("Prize", card, [rect((0, -60), (170, 170)), image(WHITE, "Coin.png", preserveAspect=True),
                                    component("TweenAnimation", animationType="Scale", loops=-1, loopType="Yoyo",
                                              endValue=[1.12, 1.12, 1], duration=0.6, ease="InOutQuad",
                                              ignoreTimeScale=True)])
    won = doc.add("Reward text", card, [rect((0, 430), (900, 70), anchor=(0.5, 0)), text("", 48, INK)])
    collect_row = doc.add("Collect row", card, [rect((0, -50), (600, 130), anchor=(0.5, 1), pivot=(0.5, 1))])
    collect = button(doc, collect_row, "Collect", "Collect", (0, 0), (520, 120), GREEN, label_size=50)
    doc.objects[collect_row - 1]["components"].append(
        component("ButtonNavigator", layer=POPUP_LAYER, firstSelected={"ref": collect}, backButton={"ref": collect}))
    doc.objects[panel - 1]["components"].append(
        component("ButtonNavigator", layer=DIALOG_LAYER, firstSelected={"ref": claim}, backButton={"ref": close_x}))

    # Where the coins fly when no scene names its balance: the top right corner.
    target = doc.add("Coin target", root, [rect((-220, 70), (80, 80), anchor=(1, 0))])

    rewards = [{"unit": "Coins", "reward": coins_of_day, "sprite": SPRITES + "Coin.png"} for coins_of_day in DAILY_COINS]
    doc.objects[root - 1]["components"] += [
        component("DailyRewards", isSingleton=False, keepOpen=False, rewards=rewards),
        component("DailyRewardsInterface", panel={"ref": window}, dailyRewardPrefab="prefabs/DailyRewardCell.json",
                  panelDebug={"ref": debug}, buttonAdvanceDay={"ref": debug_buttons["Advance day"]},
                  buttonAdvanceHour={"ref": debug_buttons["Advance hour"]}, buttonReset={"ref": debug_buttons["Reset"]},
                  buttonReloadScene={"ref": debug_buttons["Reload scene"]}, panelReward={"ref": popup},
                  textReward={"ref": won}, buttonCloseReward={"ref": collect}, imageReward={"ref": prize},
                  buttonClaim={"ref": claim}, buttonClose={"ref": close}, buttonCloseWindow={"ref": close_x},
                  textTimeDue={"ref": due}, dailyRewardsGroup={"ref": days},
                  coinAnimationTargetPosition={"ref": target}, coinsContainer={"ref": coins})]
    doc.write("prefabs/DailyRewards.json")


def main():
    loading_screen()
    startup_scene()
    day_cell()
    daily_rewards_window()


if __name__ == "__main__":
    main()
