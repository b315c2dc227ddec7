#!/usr/bin/env python3
"""Writes the first-person body prefab: camera, look, walk, the washer
inventory and one washer per catalog washer (its model, the hands holding it,
its own nozzle and jet), hidden until the inventory draws it.

Run from the repository root: tools/make_first_person_body.py [assets]
The output is the same on every run; edit the tables here, not the JSON.
"""
import json
import math
import sys
from pathlib import Path

ASSETS = Path(sys.argv[1] if len(sys.argv) > 1 else "assets")
CATALOG = json.loads((ASSETS / "resources/Objects/WeaponsDetails.json").read_text())["details"]

# Catalog id, model, the jet: fan angle (degrees across), cone (spread), speed m/s, droplet size, rate a second.
WASHERS = [
    (1, "WasherCompact", 2.5, 0.9, 13, 0.03, 700),
    (2, "WasherJet", 8, 0.6, 16, 0.035, 900),
    (3, "WasherPro", 1.5, 2.2, 19, 0.04, 1100),
    (4, "WasherTank", 11, 0.6, 16, 0.035, 1000),
    (5, "WasherTwin", 14, 0.8, 18, 0.038, 1300),
]
# Where the model hangs below the camera, and where its tip is on the model (the models' own axes).
HELD_AT = [0.15, -0.21, 0.46]
HELD_TURN = [0, -7, 0]  # the lance leans in toward the middle of the view
TIP = [0, 0.02, 0.46]


def write(path, objects):
    path = ASSETS / path
    text = "{\"objects\": [\n" + ",\n".join("  " + json.dumps(o) for o in objects) + "]}\n"
    path.write_text(text)


def shape(oid, name, parent, mesh, material, position, scale, rotation=None):
    o = {"id": oid, "name": name, "parent": parent, "position": position, "scale": scale,
         "components": [{"type": "MeshFilter", "fields": {"mesh": f"meshes/{mesh}.json"}},
                        {"type": "MeshRenderer", "fields": {"materials": [f"materials/{material}.json"],
                                                            "castShadows": False}}]}
    if rotation is not None:
        o["rotation"] = {"euler": rotation}
    return o


def limb(oid, name, parent, material, start, end, radius):
    """A capsule from `start` to `end` (the capsule mesh stands along y, 1.8 long, 0.3 round)."""
    d = [e - s for s, e in zip(start, end)]
    length = math.sqrt(sum(c * c for c in d))
    u = [c / length for c in d]
    axis = [u[2], 0.0, -u[0]]  # y cross u
    sin = math.sqrt(axis[0] ** 2 + axis[2] ** 2)
    angle = math.atan2(sin, u[1])
    if sin > 1e-6:
        axis = [c / sin for c in axis]
    else:
        axis = [1.0, 0.0, 0.0]
    h = math.sin(angle / 2)
    rotation = [round(axis[0] * h, 5), round(axis[1] * h, 5), round(axis[2] * h, 5), round(math.cos(angle / 2), 5)]
    o = shape(oid, name, parent, "Capsule", material, [round((a + b) / 2, 4) for a, b in zip(start, end)],
              [round(radius / 0.3, 4), round(length / 1.8, 4), round(radius / 0.3, 4)])
    o["rotation"] = rotation
    return o


def hands(base, parent):
    """A right hand round the grip and a left hand under the lance, each with
    its forearm and sleeve running back out of view."""
    right_hand, right_elbow = [0.0, -0.09, -0.17], [0.16, -0.36, -0.42]
    left_hand, left_elbow = [0.0, -0.005, 0.16], [-0.3, -0.3, -0.02]
    return [
        {"id": base, "name": "Hands", "parent": parent},
        shape(base + 1, "Right hand", base, "Ball", "Skin", right_hand, [0.062, 0.075, 0.085], [-18, 0, 0]),
        limb(base + 2, "Right thumb", base, "Skin", [-0.03, -0.06, -0.15], [-0.02, -0.03, -0.1], 0.014),
        limb(base + 3, "Right forearm", base, "Skin", right_hand, right_elbow, 0.036),
        limb(base + 4, "Right sleeve", base, "Shirt", [0.09, -0.25, -0.32], [0.2, -0.42, -0.5], 0.05),
        shape(base + 5, "Left hand", base, "Ball", "Skin", left_hand, [0.05, 0.05, 0.075]),
        limb(base + 6, "Left fingers", base, "Skin", [-0.02, 0.03, 0.14], [0.025, 0.03, 0.18], 0.016),
        limb(base + 7, "Left forearm", base, "Skin", left_hand, left_elbow, 0.034),
        limb(base + 8, "Left sleeve", base, "Shirt", [-0.17, -0.17, 0.06], [-0.36, -0.36, -0.06], 0.05),
    ]


def jet(oid, parent, fan, cone, speed, size, rate):
    return {"id": oid, "name": "Jet", "parent": parent, "components": [{"type": "ParticleSystem", "fields": {
        "duration": 2, "playOnAwake": False, "emissionRate": rate, "startSpeed": speed, "startLifetime": 0.3,
        "startSize": size, "endSizeScale": 3.0, "coneAngle": cone, "fanAngle": fan, "shape": "Stretched",
        "stretch": 0.035, "gravity": 0, "startColor": [0.82, 0.93, 1.0, 0.7], "maxParticles": 2400}}]}


def washer(index, entry, container, impacts):
    wid, model, fan, cone, speed, size, rate = entry
    name = next(d["name"] for d in CATALOG if d["id"] == wid)
    base = 100 + index * 20
    splash, mist, wet = impacts
    return [
        {"id": base, "name": name, "parent": container, "position": HELD_AT, "rotation": {"euler": HELD_TURN},
         "active": False, "components": [
            {"type": "Animator", "fields": {"poses": ["changingWeapon"], "defaultPose": "Idle"}},
            {"type": "GunScript", "fields": {"id": wid, "handsAnimator": {"ref": base}, "currentStyle": "PowerWahsing",
                                             "shower": {"ref": base}, "spray_sound_source": {"ref": base + 13}}},
            {"type": "Shower", "fields": {"waterShowerVFX": {"ref": base + 3}, "shootPoint": {"ref": base + 2},
                                          "splashVFX": {"ref": splash}, "mistVFX": {"ref": mist},
                                          "wetMarkVFX": {"ref": wet}}},
            {"type": "HeldWasherMotion"}]},
        {"id": base + 1, "name": "Model", "parent": base, "model": f"models/{model}.glb"},
        # On its own object: the pause menu silences it by deactivating that object, not the washer.
        {"id": base + 13, "name": "Spray sound", "parent": base, "components": [
            {"type": "AudioSource", "fields": {"clip": "audio/spray_loop.wav", "loop": True, "volume": 0.6}}]},
        {"id": base + 2, "name": "Nozzle", "parent": base, "position": TIP},
        jet(base + 3, base + 2, fan, cone, speed, size, rate),
    ] + hands(base + 4, base)


def impact_effects():
    particles = lambda oid, name, fields: {"id": oid, "name": name, "parent": 1, "components": [
        {"type": "ParticleSystem", "fields": {"duration": 2, "playOnAwake": False, **fields}}]}
    return [
        particles(10, "Splash", {"emissionRate": 240, "startSpeed": 2.6, "startLifetime": 0.35, "startSize": 0.035,
                                 "endSizeScale": 0.6, "coneAngle": 70, "gravity": 7, "shape": "Stretched",
                                 "stretch": 0.03, "startColor": [0.9, 0.96, 1.0, 0.85], "maxParticles": 400}),
        particles(11, "Mist", {"emissionRate": 30, "startSpeed": 0.5, "startLifetime": 0.7, "startSize": 0.12,
                               "endSizeScale": 3.0, "coneAngle": 60, "gravity": -0.2,
                               "startColor": [0.92, 0.96, 1.0, 0.14], "maxParticles": 200}),
        particles(12, "Wet mark", {"emissionRate": 40, "startSpeed": 0, "startLifetime": 1.3, "startSize": 0.5,
                                   "endSizeScale": 1.2, "coneAngle": 0, "gravity": 0, "shape": "Flat",
                                   "startColor": [0.04, 0.05, 0.07, 0.09], "maxParticles": 200}),
    ]


def body():
    objects = [
        {"id": 1, "name": "FirstPersonBody", "tag": "Player", "layer": 2, "components": [
            {"type": "CharacterController", "fields": {"height": 1.8, "radius": 0.35, "center": [0, 0.9, 0]}},
            {"type": "Easy_FPS_Input"},
            {"type": "FirstPersonLook", "fields": {"head": {"ref": 2}}},
            {"type": "FirstPersonMotor", "fields": {"head": {"ref": 2}}},
            {"type": "AudioSource", "fields": {"clip": "audio/button_click.wav", "volume": 0.5}},
            {"type": "GunInventory", "fields": {"weaponsContainer": {"ref": 3}, "weaponChanging": {"ref": 1}}}]},
        {"id": 2, "name": "Head", "parent": 1, "tag": "MainCamera", "position": [0, 1.8, 0], "components": [
            {"type": "Camera", "fields": {"fieldOfView": 62, "nearClipPlane": 0.05}}, {"type": "CameraBrain"}]},
        {"id": 3, "name": "Weapons", "parent": 2},
    ]
    objects += impact_effects()
    for index, entry in enumerate(WASHERS):
        objects += washer(index, entry, 3, (10, 11, 12))
    return objects


def main():
    ids = {d["id"] for d in CATALOG}
    missing = ids - {w[0] for w in WASHERS}
    if missing:
        sys.exit(f"washers missing for catalog ids {sorted(missing)}")
    write("prefabs/FirstPersonBody.json", body())


main()
