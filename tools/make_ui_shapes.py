#!/usr/bin/env python3
"""Writes the in-level panels' shapes as PNGs under assets/textures/ui: white
rounded rectangles and pills (an Image's colour tints them), each drawn at
the proportions of the widget that shows it, so its corners stay round, and
a coin.

Run from the repository root: tools/make_ui_shapes.py [assets/textures/ui]
The output is the same on every run.
"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from make_textures import write_png  # noqa: E402

# name: (width, height, corner radius) in texels; a radius of half the height makes a pill.
SHAPES = {
    "RoundedWide": (720, 104, 30),    # the conversation panel
    "RoundedCard": (540, 100, 24),    # a task card
    "RoundedPanel": (240, 306, 22),   # the task bar's backing
    "RoundedSquare": (128, 128, 26),  # icons and small buttons
    "Pill": (192, 64, 32),            # the name tag, 3:1
}


def coverage(distance):
    """Antialiased edge: distance outside the shape in texels to opacity."""
    return max(0.0, min(1.0, 0.5 - distance))


def rounded(width, height, radius):
    pixels = bytearray()
    for y in range(height):
        for x in range(width):
            px, py = x + 0.5, y + 0.5
            cx = min(max(px, radius), width - radius)
            cy = min(max(py, radius), height - radius)
            alpha = coverage(math.hypot(px - cx, py - cy) - radius)
            pixels += bytes((255, 255, 255, round(alpha * 255)))
    return pixels


def coin(size):
    """A gold coin with a darker rim and a raised inner ring."""
    pixels = bytearray()
    centre = size / 2
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - centre, y + 0.5 - centre)
            alpha = coverage(d - (centre - 1))
            t = d / centre
            if t > 0.82:
                colour = (196, 132, 20)
            elif 0.58 < t < 0.66:
                colour = (214, 152, 30)
            else:
                shine = max(0.0, 1.0 - math.hypot(x - size * 0.38, y - size * 0.34) / (size * 0.5))
                colour = tuple(min(255, round(c + 40 * shine)) for c in (246, 190, 44))
            pixels += bytes((*colour, round(alpha * 255)))
    return pixels


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures/ui")
    out.mkdir(parents=True, exist_ok=True)
    for name, (width, height, radius) in SHAPES.items():
        write_png(out / f"{name}.png", width, height, rounded(width, height, radius))
    write_png(out / "Coin.png", 64, 64, coin(64))


main()
