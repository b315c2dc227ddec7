"""Builds every model into assets/models/ (run by `./run models`):

    blender -b --factory-startup --python tools/models/build.py -- [OUT_DIR] [NAME...]
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import kit  # noqa: E402
import people  # noqa: E402
import props  # noqa: E402
import town_props  # noqa: E402
import vehicles  # noqa: E402
import washables  # noqa: E402
import washers  # noqa: E402

MODELS = {}
for module in (vehicles, washers, people, props, washables, town_props):
    for recipe in module.ALL:
        # A prop carries its own build; the others are recipes of their module's build.
        own = getattr(recipe, "build", None)
        MODELS[recipe.name] = own if callable(own) else (lambda module=module, recipe=recipe: module.build(recipe))


def main():
    args = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    out = Path(args[0]) if args else Path(__file__).resolve().parents[2] / "assets" / "models"
    names = args[1:] or sorted(MODELS)
    out.mkdir(parents=True, exist_ok=True)
    for name in names:
        kit.reset()
        MODELS[name]()
        kit.export(out / (name + ".glb"), animations=name.startswith("Person"))
        print("model:", out / (name + ".glb"))


if __name__ == "__main__":
    main()
