"""Builds a town ("GamePlay Theme N") from tables: the place, its opening and its jobs.

A town script fills the tables and calls `write_town(scene_name, town)`; see
tools/make_theme1.py. Positions are metres, x east, z north, yaw in degrees.

Town table (a dict; keys marked * are required):
  lighting*   {"sky", "horizon", "ambient": rgb, "fog": (rgb, start, end) or None,
               "sun": (euler, intensity, rgb)}
  ground*     (material, (x, z), (size x, size z))
  roads*      [(x, z, size x, size z)]: the navigator drives on every one
  bends       [(x, z, yaw, length, width)]: turned road pieces, unmarked (curves, round ends)
  marked      how many of the first roads get dashed centre lines (default all)
  pavements   [(x, z, size x, size z)], raised kerb-high
  markings    [(x, z, size x, size z)]: painted lines (parking bays, crossings)
  blocks      [(name, mesh, material, (x, y, z), (size x, y, z), yaw)]: primitive
              scenery with a collider (office towers, kiosks, planters)
  decor       the same without a collider (window bands, awnings, signs up high)
  buildings   [(model, x, z, yaw)]; trees [(model, x, z)]; lamps [(x, z, yaw)]
  parked      [(model, x, z, yaw)]: parked vehicles; props [(model, x, z, yaw)]
              every model gets a box collider measured from the model
  extras      a function (doc, environment) that adds the town's own scenery,
              built from pieces (a crane, a lighthouse, birds wheeling overhead)
  intro*      {"camera": ((x, y, z), euler), "title", "subtitle"}: the view while the
              controller scene loads
  opening*    {"camera": ((x, y, z), euler), "walker": model, "route": [(x, z)],
               "guide": text}: the walk that opens the town
  spawn*      {"player": ((x, y, z), yaw), "vehicle": ((x, y, z), yaw)}
  tips        True for the tutorial tips (the first town only)
  missions*   [mission(...)], positions 1 and up; position 0 is added

A mission is `mission(...)` (see its arguments); its washables are
`vehicle(...)`, `model_washable(...)` or `primitive(...)` entries, each surface
a `look(...)`: one of the shared washable materials in its look, with the town's marker colour.
"""
import json
import struct
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_drive_sandbox import ASSETS, FONT, Document, mesh, road_network, write  # noqa: E402,F401
from make_front_door import AD_UNITS  # noqa: E402
from make_textures import MATERIALS as LOOK_MATERIALS  # noqa: E402

CAR_ICON = "textures/ui/menu/Car.png"
SPRAY_ICON = "textures/ui/menu/Spray.png"
WHEELS = ("Front left wheel", "Front right wheel", "Rear left wheel", "Rear right wheel")
BODY_PANELS = ("Body", "Bonnet", "Roof", "Left door", "Right door")


# --- surfaces and washables ---

def surface(material, clean, mud, halfmud=None, marker="#ff5a36"):
    """What one washable surface is made of: its material file and the texture of each dirt stage."""
    return {"material": material, "clean": clean, "mud": mud, "halfmud": halfmud, "marker": marker}


# The texture look of every washable material: textures/LOOK.png, LOOK_mud.png and LOOK_halfmud.png.
LOOKS = {**{material: entry[0] for material, entry in LOOK_MATERIALS.items()},
         "CarPaintRed": "car_paint_red", "CarGlass": "glass", "Tyre": "tyre", "Brick": "brick", "Sign": "sign"}


def look(material, marker, halfmud=False):
    """A surface of a washable material in its own look; `marker` is the town's colour for its off-screen
    marker, `halfmud` adds the second dirt stage."""
    texture = LOOKS[material]
    return surface(f"materials/{material}.json", f"textures/{texture}.png", f"textures/{texture}_mud.png",
                   f"textures/{texture}_halfmud.png" if halfmud else None, marker)


def vehicle(model, at, yaw=0, paint=None, glass=None, tyre=None, halfmud=False, skip=()):
    """A catalog car, van or truck: its body panels, windows and wheels each a washable part,
    but those in `skip` (a part nobody can spray, such as the truck's bonnet inside its cab)."""
    paint = paint or look("CarPaintRed", "#ff5a36", halfmud)
    glass = glass or look("CarGlass", "#36b5ff", halfmud)
    tyre = tyre or look("Tyre", "#ffd336", halfmud)
    parts = {**{p: paint for p in BODY_PANELS}, "Windows": glass, **{w: tyre for w in WHEELS}}
    return model_washable(model, at, yaw, {node: surf for node, surf in parts.items() if node not in skip})


def model_washable(model, at, yaw=0, parts=None, name=None):
    """A copy of `model` placed at `at`; `parts` maps its node names to surfaces.
    Parts not named stay scenery. A blocker keeps the washer from walking into it."""
    nodes = node_names(model)
    for node in parts:
        if node not in nodes:
            raise SystemExit(f"{model}: no node named '{node}' (it has {', '.join(sorted(nodes))})")
    return {"kind": "model", "model": model, "at": list(at), "yaw": yaw, "parts": dict(parts),
            "name": name or Path(model).stem}


def primitive(name, at, scale, surf, mesh_name="Box", yaw=0):
    """A washable primitive (a box wall, a sign board, a slab) of one surface."""
    return {"kind": "primitive", "name": name, "mesh": mesh_name, "at": list(at), "scale": list(scale), "yaw": yaw,
            "surface": surf}


def mission(mid, group, reward, description, customer, route, lines, checkpoint, spot, washables,
            icon=CAR_ICON, skip=0.0, scenery=()):
    """One job. customer: a Person*.glb model path; route: [(x, z)] the customer walks back and
    forth (two or more points); lines: [("Customer" or "Player", text)], three to six;
    checkpoint: (x, z) on a road where the drive ends; spot: ((x, y, z), yaw) where the washer
    stands; washables: what must get clean; skip: progress fraction from which the skip-level
    button shows (0: the settings' default); scenery: extra [(name, mesh, material, (x, y, z),
    (sx, sy, sz), yaw)] shown with the job (a sign post, a plinth)."""
    if not 3 <= len(lines) <= 6:
        raise SystemExit(f"mission {mid}: a conversation has three to six lines, not {len(lines)}")
    if len(route) < 2:
        raise SystemExit(f"mission {mid}: the customer's route needs two points or more")
    return {"id": mid, "group": group, "reward": reward, "description": description, "icon": icon,
            "customer": customer, "route": route, "lines": lines, "checkpoint": checkpoint, "spot": spot,
            "washables": washables, "skip": skip, "scenery": list(scenery)}


# --- models measured from their files ---

def read_glb(path):
    data = (ASSETS / path).read_bytes()
    length = struct.unpack_from("<I", data, 12)[0]
    return json.loads(data[20:20 + length])


def node_names(model):
    return {n.get("name", "") for n in read_glb(model)["nodes"]}


def model_bounds(model):
    """The box round every mesh of the model (nodes' translations and scales followed; the
    models are built unrotated), in our left-handed world with x mirrored as the loader does."""
    gltf = read_glb(model)
    lo, hi = [1e9] * 3, [-1e9] * 3

    def visit(index, offset, scale):
        node = gltf["nodes"][index]
        t = node.get("translation", [0, 0, 0])
        s = node.get("scale", [1, 1, 1])
        at = [offset[i] + t[i] * scale[i] for i in range(3)]
        sc = [scale[i] * s[i] for i in range(3)]
        if "mesh" in node:
            for primitive_ in gltf["meshes"][node["mesh"]]["primitives"]:
                acc = gltf["accessors"][primitive_["attributes"]["POSITION"]]
                for i in range(3):
                    a, b = at[i] + acc["min"][i] * sc[i], at[i] + acc["max"][i] * sc[i]
                    lo[i], hi[i] = min(lo[i], a, b), max(hi[i], a, b)
        for child in node.get("children", []):
            visit(child, at, sc)
    for index in gltf["scenes"][0]["nodes"]:
        visit(index, [0, 0, 0], [1, 1, 1])
    if lo[0] > hi[0]:
        return [0, 0, 0], [0, 0, 0]
    return [-hi[0], lo[1], lo[2]], [-lo[0], hi[1], hi[2]]


def box_of(model, minimum=0.3):
    lo, hi = model_bounds(model)
    size = [round(max(h - l, minimum), 3) for l, h in zip(lo, hi)]
    centre = [round((l + h) / 2, 3) for l, h in zip(lo, hi)]
    return {"type": "BoxCollider", "fields": {"size": size, "center": centre}}


# --- small scene pieces ---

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


def waypoint(doc, parent, index, position):
    w = doc.add({"name": f"Waypoint ({index})", "parent": parent, "tag": "WayPoint", "position": position})
    doc.objects[w - 1]["components"] = [{"type": "SphereCollider", "fields": {"radius": 0.5, "isTrigger": True}},
                                        {"type": "Waypoint", "fields": {"sphereCollider": {"ref": w}}}]
    return w


def walker(doc, parent, name, model, route, speed, loop):
    """A figure that walks the waypoints below `route` (it starts on the first one)."""
    return doc.add({"name": name, "parent": parent, "model": model, "components": [
        {"type": "SphereCollider", "fields": {"radius": 0.3, "center": [0, 0.3, 0]}},
        {"type": "Rigidbody", "fields": {"isKinematic": True}},
        {"type": "CustomerController", "fields": {"waypointsContainer": {"ref": route}, "loop": loop,
                                                  "walkSpeed": speed, "turnSpeed": 3 if loop else 4}}]})


def placed(doc, parent, name, model, x, z, yaw, y=0.0):
    return doc.add({"name": name, "parent": parent, "model": model, "position": [x, y, z],
                    "rotation": {"euler": [0, yaw, 0]}, "components": [box_of(model)]})


def block(doc, parent, name, mesh_name, material, position, size, yaw=0):
    o = mesh(name, mesh_name, material, list(position), list(size), parent, rotation=[0, yaw, 0])
    o["components"].append({"type": "BoxCollider"})
    return doc.add(o)


# --- the town ---

def write_town(scene_name, town):
    doc = Document()
    lighting(doc, town["lighting"])
    services(doc)
    environment = doc.add({"name": "Environment", "active": False})
    place(doc, environment, town)
    if town.get("extras"):
        town["extras"](doc, environment)
    navigator = doc.add({"name": "[Navigator]", "active": False, "components": [
        {"type": "RoadNavigator"}, {"type": "RouteGuide", "fields": {"marker": "prefabs/RouteMarker.json"}}]})
    doc.objects[navigator - 1]["components"][1]["fields"]["navigator"] = {"ref": navigator}
    (pp, py), (vp, vy) = town["spawn"]["player"], town["spawn"]["vehicle"]
    player_spawn = doc.add({"name": "Player spawn", "position": list(pp), "rotation": {"euler": [0, py, 0]}})
    vehicle_spawn = doc.add({"name": "Vehicle spawn", "position": list(vp), "rotation": {"euler": [0, vy, 0]}})
    intro = intro_view(doc, town["intro"])
    opening, opening_walker = opening_walk(doc, town["opening"])
    tips = tutorial_tips(doc) if town.get("tips") else {}

    container = doc.add({"name": "Missions", "active": False})
    tools = PaintTools(doc)
    mission_zero(doc, container)
    first_id = theme_mission_ids(scene_name)
    for entry in town["missions"]:
        build_mission(doc, container, tools, {**entry, "id": first_id + entry["id"]})

    doc.add({"name": "GamePlayManager", "components": [{"type": "GamePlayManager", "fields": {
        "playerSpawnPoint": {"ref": player_spawn}, "vehicleSpawnPoint": {"ref": vehicle_spawn},
        "initialCutscene": {"ref": opening}, "cutScenePlayer": {"ref": opening_walker}, "missionsContainer": {"ref": container},
        "environment": {"ref": environment}, "navigator": {"ref": navigator}, "cutSceneObj": {"ref": intro},
        **({"disableTutorial": True} if not tips else {}),
        **{key: {"ref": tip} for key, tip in tips.items()}}}]})
    outside_services(doc)
    write(f"scenes/{scene_name}.json", doc.json())


def lighting(doc, light):
    fields = {"skyColor": light["sky"], "horizonColor": light["horizon"], "ambientColor": light["ambient"]}
    if light.get("fog"):
        colour, start, end = light["fog"]
        fields.update({"fog": True, "fogColor": colour, "fogStart": start, "fogEnd": end})
    doc.add({"name": "Lighting", "components": [{"type": "RenderSettings", "fields": fields}]})
    euler, intensity, colour = light["sun"]
    doc.add({"name": "Sun", "rotation": {"euler": list(euler)},
             "components": [{"type": "Light", "fields": {"intensity": intensity, "color": colour}}]})


def services(doc):
    sound = doc.add({"name": "Sound Manager"})
    sounds = doc.add({"name": "Sounds", "parent": sound, "components": [{"type": "AudioSource"}]})
    music = doc.add({"name": "Music", "parent": sound, "components": [{"type": "AudioSource", "fields": {"loop": True, "volume": 0.4}}]})
    doc.objects[sound - 1]["components"] = [
        {"type": "SoundManager", "fields": {"soundSource": {"ref": sounds}, "musicSource": {"ref": music}}}, {"type": "ButtonClickSound"}]
    doc.add({"name": "[IAP]", "components": [{"type": "MyIAPManager"}]})


def outside_services(doc):
    """The ad facade and store link the start-up scene makes: a town opened on its own starts these (the game
    does, with the consent on file); reached through the menu they give way to the ones already running."""
    doc.add({"name": "TessaroSDK", "components": [{"type": "TessaroSDK", "fields": {"commonIds": AD_UNITS}}]})
    doc.add({"name": "IAPManager", "components": [{"type": "IAPManager"}]})


def place(doc, environment, town):
    material, (gx, gz), (gsx, gsz) = town["ground"]
    ground = mesh("Ground", "Box", material, [gx, -0.5, gz], [gsx, 1, gsz], environment, shadows=False)
    ground["components"].append({"type": "BoxCollider"})
    doc.add(ground)
    roads = town["roads"]
    road_network(doc, roads, town.get("marked", len(roads)), environment, clear_junctions=True)
    for x, z, yaw, length, width in town.get("bends", []):
        o = mesh("Road", "Box", "Asphalt", [x, -0.03, z], [width, 0.1, length], environment, rotation=[0, yaw, 0], shadows=False)
        o["components"] += [{"type": "BoxCollider"}, {"type": "RoadSurface"}]
        doc.add(o)
    for x, z, sx, sz in town.get("markings", []):
        doc.add(mesh("Marking", "Box", "RoadLine", [x, 0.025, z], [sx, 0.01, sz], environment, shadows=False))
    for x, z, sx, sz in town.get("pavements", []):
        o = mesh("Pavement", "Box", "Pavement", [x, 0.07, z], [sx, 0.14, sz], environment, shadows=False)
        o["components"].append({"type": "BoxCollider"})
        doc.add(o)
    for name, mesh_name, material, position, size, yaw in town.get("blocks", []):
        block(doc, environment, name, mesh_name, material, position, size, yaw)
    for name, mesh_name, material, position, size, yaw in town.get("decor", []):
        doc.add(mesh(name, mesh_name, material, list(position), list(size), environment, rotation=[0, yaw, 0]))
    for model, x, z, yaw in town.get("buildings", []):
        placed(doc, environment, Path(model).stem, model, x, z, yaw)
    for i, (model, x, z) in enumerate(town.get("trees", [])):
        # Only the trunk stops a car or a walker; the crown overhangs.
        doc.add({"name": "Tree", "parent": environment, "model": model, "position": [x, 0, z],
                 "rotation": {"euler": [0, (i * 47) % 360, 0]},
                 "components": [{"type": "BoxCollider", "fields": {"size": [0.6, 3, 0.6], "center": [0, 1.5, 0]}}]})
    for x, z, yaw in town.get("lamps", []):
        placed(doc, environment, "Lamp post", "models/LampPost.glb", x, z, yaw, y=0.14)
    for model, x, z, yaw in town.get("parked", []):
        placed(doc, environment, f"Parked {Path(model).stem}", model, x, z, yaw)
    for model, x, z, yaw in town.get("props", []):
        placed(doc, environment, Path(model).stem, model, x, z, yaw, y=0.14)


def intro_view(doc, intro):
    """A bird's-eye view of the town with its name while the controller scene comes up."""
    root = doc.add({"name": "Town intro"})
    position, euler = intro["camera"]
    doc.add({"name": "Intro camera", "parent": root, "position": list(position), "rotation": {"euler": list(euler)},
             "components": [{"type": "Camera", "fields": {"fieldOfView": 55, "farClipPlane": 500, "depth": 6}}]})
    canvas = doc.add({"name": "Intro title", "parent": root, "components": [{"type": "Canvas"}]})
    doc.add({"name": "Title", "parent": canvas, "components": [
        rect((0.5, 0.5), (0.5, 0.5), size=(1400, 200)),
        {"type": "Text", "fields": {"text": intro["title"], "fontSize": 150, "alignment": "MiddleCenter", "color": "#ffffff",
                                    "outlineWidth": 8, "outlineColor": "#0b4f6c", "font": FONT}}]})
    doc.add({"name": "Subtitle", "parent": canvas, "components": [
        rect((0.5, 0.5), (0.5, 0.5), position=(0, -130), size=(1400, 80)),
        {"type": "Text", "fields": {"text": intro["subtitle"], "fontSize": 52, "alignment": "MiddleCenter",
                                    "color": "#ffd84a", "outlineWidth": 4, "outlineColor": "#3a2a00", "font": FONT}}]})
    return root


def opening_walk(doc, opening):
    """The opening walk: a townsperson walks a route under a fixed camera; child 1 is the
    driving guide the tutorial shows."""
    root = doc.add({"name": "Opening", "active": False})
    shot = doc.add({"name": "Opening shot", "parent": root})
    position, euler = opening["camera"]
    doc.add({"name": "Opening camera", "parent": shot, "position": list(position), "rotation": {"euler": list(euler)},
             "components": [{"type": "Camera", "fields": {"fieldOfView": 50, "farClipPlane": 450, "depth": 5}}]})
    route = doc.add({"name": "Opening route", "parent": shot})
    points = opening["route"]
    for i, (x, z) in enumerate(points[1:]):
        waypoint(doc, route, i, [x, 0.1, z])
    who = walker(doc, shot, "Neighbour", opening["walker"], route, 1.4, loop=False)
    doc.objects[who - 1]["position"] = [points[0][0], 0.1, points[0][1]]
    guide = doc.add({"name": "Driving guide", "parent": root, "active": False, "components": [{"type": "Canvas"}]})
    doc.add({"name": "Guide", "parent": guide, "components": [
        rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 200), (1300, 70)),
        {"type": "Text", "fields": {"text": opening["guide"], "fontSize": 44, "alignment": "MiddleCenter",
                                    "color": "#ffffff", "outlineWidth": 3, "outlineColor": "#000000", "font": FONT}}]})
    return root, who


TIPS = [("tutorial_Joystick", "Move with the joystick (WASD or the left stick)", True),
        ("tutorial_EnterVehicle", "Tap GET IN to drive (E or the Y button)", True),
        ("tutorial_Map", "Follow the blue route on the map to your customer", True),
        ("tutorial_TaskStatus", "Your job's progress shows here", True),
        ("tutorial_GunControlAndFlipShower", "Aim at the mud and spray. FLIP turns the fan (V)", False)]


def tutorial_tips(doc):
    canvas = doc.add({"name": "Tips", "components": [{"type": "Canvas"}]})
    tips = {}
    for key, words, with_button in TIPS:
        tip = doc.add({"name": key.split("_", 1)[1] + " tip", "parent": canvas, "active": False, "components": [
            rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, -150), (1100, 130)), image([0.05, 0.08, 0.12, 0.82])]})
        label(doc, tip, words, 42, anchor=((0.02, 0), (0.73, 1)))  # clear of the OK button
        if with_button:
            button(doc, tip, "OK", "OK", (1, 0.5), (-110, 0), (160, 90), active=True)
        tips[key] = tip
    return tips


# --- missions ---

class PaintTools:
    """One paint tool per texture a surface is washed towards, shared by the town's jobs."""
    def __init__(self, doc):
        self.doc = doc
        self.root = doc.add({"name": "Paint tools"})
        self.tools = {}

    def of(self, texture, stage):
        key = (texture, stage)
        if key not in self.tools:
            self.tools[key] = self.doc.add({"name": f"{stage} {Path(texture).stem}", "parent": self.root, "components": [
                {"type": "PaintSphere", "fields": {"texture": texture, "initialized": stage == "Half-mud", "radius": 0.4,
                                                   "scaleHorizontal": [1.0, 0.5, 1.2], "scaleVertical": [0.5, 1.0, 1.2],
                                                   "softness": 0.3}}]})
        return self.tools[key]


def washable_components(tools, self_id, surf, collider):
    """Everything that makes an object a washing sub-objective: painted, counted, reachable, marked."""
    washable = {"cleaned": {"ref": tools.of(surf["clean"], "Clean")}, "fullMudTexture": surf["mud"],
                "fullCleanTexture": surf["clean"], "offScreenTarget": {"ref": self_id}, "multiplierClean": 1}
    if surf.get("halfmud"):
        washable.update({"halfMud": {"ref": tools.of(surf["halfmud"], "Half-mud")}, "halfMudTexture": surf["halfmud"],
                         "multiplierHalfMud": 1})
    return [{"type": "MeshRenderer", "fields": {"materials": [surf["material"]]}},
            {"type": "MaterialCloner"},
            {"type": "Paintable", "enabled": False},
            # Counted from the full mud: a two-stage surface moves its counter to the half stage itself.
            {"type": "ChangeCounter", "fields": {"referenceTexture": surf["mud"], "downSample": 2,
                                                 "interval": 0.1, "threshold": 0.01}},
            {"type": "ReachMask"},
            collider,
            {"type": "OffScreenTarget", "enabled": False, "fields": {"targetColor": surf["marker"], "needDistanceText": False}},
            {"type": "WashingCompleteVFX", "fields": {"completeVFX": "materials/WashGlow.json", "speed": 6, "target": 4}},
            {"type": "Washable", "fields": washable},
            {"type": "SubObjective", "fields": {"washable": {"ref": self_id}}}]


def add_washable(doc, parent, tools, entry):
    if entry["kind"] == "model":
        root = doc.add({"name": entry["name"], "parent": parent, "model": entry["model"], "position": entry["at"],
                        "rotation": {"euler": [0, entry["yaw"], 0]}})
        for node, surf in entry["parts"].items():
            part = doc.add({"name": node, "parent": root, "node": node})
            collider = {"type": "MeshCollider", "fields": {"sharedMesh": f"{entry['model']}#{node}"}}
            doc.objects[part - 1]["components"] = washable_components(tools, part, surf, collider)
        # Keeps the washer's body out of the model; the spray's rays ignore this layer.
        blocker = box_of(entry["model"])
        doc.add({"name": "Walk blocker", "parent": root, "layer": 2, "components": [blocker]})
    else:
        part = doc.add({"name": entry["name"], "parent": parent, "position": entry["at"], "scale": entry["scale"],
                        "rotation": {"euler": [0, entry["yaw"], 0]}})
        doc.objects[part - 1]["components"] = [{"type": "MeshFilter", "fields": {"mesh": f"meshes/{entry['mesh']}.json"}}] + \
            washable_components(tools, part, entry["surface"], {"type": "BoxCollider"})


def mission_zero(doc, container):
    """Position 0 takes no part in the flow; it keeps the list's numbering."""
    m = doc.add({"name": "Mission (0)", "parent": container})
    objs = doc.add({"name": "Primary Obj Container", "parent": m})
    obj = doc.add({"name": "Obj (1)", "parent": objs})
    subs = doc.add({"name": "SubObjContainer", "parent": obj})
    doc.objects[obj - 1]["components"] = [{"type": "Objective", "fields": {"subObjContainer": {"ref": subs}}}]
    doc.objects[m - 1]["components"] = [{"type": "Mission", "fields": {
        "primaryObjsContainer": {"ref": objs}, "missionDetail": {"id": 0, "description": "Free roam"}}}]


def theme_mission_ids(scene_name):
    """Completion is saved per mission id, so each town numbers its jobs in its own hundred:
    theme 1's job 3 is 3, theme 2's is 103."""
    theme = int(scene_name.rsplit(" ", 1)[-1])
    return (theme - 1) * 100


def build_mission(doc, container, tools, entry):
    add = doc.add
    mid = entry["id"]
    m = add({"name": f"Mission ({mid})", "parent": container})
    objs = add({"name": "Primary Obj Container", "parent": m})
    reach = add({"name": "Obj (1)", "parent": objs})
    wash = add({"name": "Obj (2)", "parent": objs})
    wash_subs = add({"name": "SubObjContainer", "parent": wash})
    for washable in entry["washables"]:
        add_washable(doc, wash_subs, tools, washable)
    for name, mesh_name, material, position, size, yaw in entry["scenery"]:
        block(doc, m, name, mesh_name, material, position, size, yaw)

    # Armed with the mission: the customer's place wakes when it begins.
    level = add({"name": "Level objects", "parent": m})
    place_ = add({"name": "Customer place", "parent": level, "active": False})
    route = add({"name": "Route", "parent": place_})
    for i, (x, z) in enumerate(entry["route"]):
        waypoint(doc, route, i, [x, 0.1, z])
    customer = walker(doc, place_, "Customer", entry["customer"], route, 1.0, loop=True)
    x0, z0 = entry["route"][0]
    doc.objects[customer - 1]["position"] = [x0, 0.1, z0]
    doc.objects[place_ - 1]["components"] = [{"type": "CustomerContainer", "fields": {"customer": {"ref": customer}}}]
    conversation = add({"name": "Conversation", "parent": m, "prefab": "prefabs/ConversationPanel.json"})
    panel = add({"parent": conversation, "node": "Panel"})
    checkpoints = add({"name": "Checkpoints", "parent": place_})
    check = add({"name": "Checkpoint", "parent": checkpoints, "components": [{"type": "SubObjective"}]})
    cx, cz = entry["checkpoint"]
    trigger = add({"name": "Trigger", "parent": check, "position": [cx, 1.5, cz], "components": [
        {"type": "BoxCollider", "fields": {"size": [14, 4, 14], "isTrigger": True}},
        {"type": "Trigger", "fields": {"tagToDetect": "Vehicle"}}]})
    doc.objects[reach - 1]["components"] = [{"type": "Objective", "fields": {"subObjContainer": {"ref": checkpoints}}}]
    doc.objects[wash - 1]["components"] = [{"type": "Objective", "fields": {"subObjContainer": {"ref": wash_subs},
                                                                             "initAllChildSubObjs": True}}]
    marker = add({"name": "Marker", "parent": m, "active": False, "position": [cx, 0, cz], "components": [
        {"type": "MapIcon", "fields": {"visibleOnMap": False, "color": [1, 0.3, 0.2, 1], "size": 20}}]})
    add(mesh("Marker ring", "Barrel", "TargetRing", [0, 0.03, 0], [7, 0.03, 7], marker, shadows=False))
    add(mesh("Marker flag", "Box", "TargetRing", [4.5, 2.5, 0], [0.15, 5, 0.15], marker))
    position, yaw = entry["spot"]
    spot = add({"name": "Washing spot", "parent": m, "position": list(position), "rotation": {"euler": [0, yaw, 0]}})
    fields = {"primaryObjsContainer": {"ref": objs}, "playerRePosTransform": {"ref": spot}, "groupID": entry["group"],
              "mapIcon": {"ref": marker}, "levelObjs": {"ref": level},
              "customerContainer": {"ref": place_}, "conversationUi": {"ref": panel},
              "missionDetail": {"id": mid, "description": entry["description"], "rewardCoins": entry["reward"],
                                "icon": entry["icon"], "conversation": {
                                    "dialogues": [{"actorName": who, "dialogue": said} for who, said in entry["lines"]]}}}
    if entry["skip"]:
        fields["percentageToOpenSkipLevelPopup"] = entry["skip"]
    doc.objects[m - 1]["components"] = [{"type": "Mission", "fields": fields}]
    doc.listeners += [
        {"source": reach, "component": "Objective", "event": "events.onObjectiveComplete",
         "target": wash, "targetComponent": "Objective", "method": "Init"},
        {"source": trigger, "component": "Trigger", "event": "onTriggerEnter",
         "target": check, "targetComponent": "SubObjective", "method": "CompleteSubObjective"},
        {"source": m, "component": "Mission", "event": "events.onMissionStart",
         "target": customer, "targetComponent": "CustomerController", "method": "SetWalk", "argument": True}]
