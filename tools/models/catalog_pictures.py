"""Renders the inventory's picture of every catalog vehicle and washer from
its model, on a clear background (run by `./run models`):

    blender -b --factory-startup --python tools/models/catalog_pictures.py -- [ASSETS]

Writes textures/catalog/Vehicle_ID.png and Washer_ID.png, ID the catalog's,
reading which model each item shows from its garage prefab.
"""

import json
import math
import sys
from pathlib import Path

import bpy
from bpy_extras.object_utils import world_to_camera_view
from mathutils import Vector

sys.path.insert(0, str(Path(__file__).resolve().parent))

import build  # noqa: E402
import kit  # noqa: E402

SIZE = (400, 240)
FILL = 0.88  # of the frame the model's box spans, across or up
# Where the camera looks from, in Blender's axes (+X the model's left, -Y its front).
VEHICLE_VIEW = Vector((1.0, -1.15, 0.5))
WASHER_VIEW = Vector((1.0, -0.3, 0.25))


def catalog(assets, name):
    details = json.loads((assets / "resources" / "Objects" / name).read_text())["details"]
    for item in details:
        prefab = json.loads((assets / item["modelPrefab"]).read_text())
        yield item["id"], Path(prefab["objects"][0]["model"]).stem


def bounds():
    corners = [obj.matrix_world @ Vector(c) for obj in bpy.context.scene.objects if obj.type == "MESH"
               for c in obj.bound_box]
    lo = Vector([min(c[i] for c in corners) for i in range(3)])
    hi = Vector([max(c[i] for c in corners) for i in range(3)])
    return lo, hi


def outline_extent(scene, camera):
    """Width and height of the models' outline in the picture (1 = the frame) and its middle."""
    points = [world_to_camera_view(scene, camera, obj.matrix_world @ v.co)
              for obj in scene.objects if obj.type == "MESH" for v in obj.data.vertices]
    lo = [min(p[i] for p in points) for i in (0, 1)]
    hi = [max(p[i] for p in points) for i in (0, 1)]
    return hi[0] - lo[0], hi[1] - lo[1], ((lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2)


def stage(view):
    """Camera framing the model from `view`, a key and a fill light, soft sky."""
    scene = bpy.context.scene
    lo, hi = bounds()
    centre = (lo + hi) / 2
    radius = (hi - lo).length / 2
    camera = bpy.data.objects.new("Camera", bpy.data.cameras.new("Camera"))
    scene.collection.objects.link(camera)
    camera.data.lens = 60
    scene.render.resolution_x, scene.render.resolution_y = SIZE
    scene.camera = camera
    distance = radius / math.sin(camera.data.angle_y / 2)
    for _ in range(4):
        # Move in or out until the model's outline fills the picture but for a margin, and
        # slide the frame so the outline sits in its middle (shift is in widths of the picture).
        camera.location = centre + view.normalized() * distance
        camera.rotation_euler = (centre - camera.location).to_track_quat("-Z", "Y").to_euler()
        bpy.context.view_layer.update()
        width, height, (x, y) = outline_extent(scene, camera)
        camera.data.shift_x += x - 0.5
        camera.data.shift_y += (y - 0.5) * SIZE[1] / SIZE[0]
        distance *= max(width, height) / FILL
    for name, energy, angle in (("Key", 2.8, (0.9, 0.2, 0.6)), ("Fill", 1.2, (1.1, 0.0, -2.2))):
        light = bpy.data.objects.new(name, bpy.data.lights.new(name, "SUN"))
        light.data.energy = energy
        light.data.angle = math.radians(8)
        light.rotation_euler = angle
        scene.collection.objects.link(light)
    world = bpy.data.worlds.new("Sky")
    world.use_nodes = True
    world.node_tree.nodes["Background"].inputs["Color"].default_value = (0.75, 0.8, 0.9, 1)
    world.node_tree.nodes["Background"].inputs["Strength"].default_value = 0.8
    scene.world = world


def render(path):
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.device = "CPU"
    scene.cycles.samples = 96
    scene.cycles.seed = 1
    scene.cycles.use_denoising = False
    scene.render.film_transparent = True
    scene.render.resolution_x, scene.render.resolution_y = SIZE
    scene.render.resolution_percentage = 100
    scene.render.image_settings.file_format = "PNG"
    scene.render.image_settings.color_mode = "RGBA"
    scene.view_settings.view_transform = "Standard"
    scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)


def main():
    args = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    assets = Path(args[0]) if args else Path(__file__).resolve().parents[2] / "assets"
    out = assets / "textures" / "catalog"
    out.mkdir(parents=True, exist_ok=True)
    for kind, details, view in (("Vehicle", "VehicleDetails.json", VEHICLE_VIEW),
                                ("Washer", "WeaponsDetails.json", WASHER_VIEW)):
        for item, model in catalog(assets, details):
            kit.reset()
            build.MODELS[model]()
            stage(view)
            render(out / f"{kind}_{item}.png")
            print("picture:", out / f"{kind}_{item}.png", "of", model)


if __name__ == "__main__":
    main()
