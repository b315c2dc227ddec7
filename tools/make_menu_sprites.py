#!/usr/bin/env python3
"""Generates the menu screens' sprites (rounded panels and buttons, the coin,
the splash backdrop) as PNGs under assets/textures/ui.

Run from the repository root: tools/make_menu_sprites.py [assets/textures/ui]
Panels and buttons are white so scene data tints them; each is drawn at the
aspect ratio of the element that shows it, so its corners stay round.
Standard library only; the same bytes on every run.
"""
import math
import struct
import sys
import zlib
from pathlib import Path


def write_png(path, width, height, pixels):
    rows = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def clamp(x):
    return max(0.0, min(1.0, x))


def render(width, height, shade):
    out = bytearray()
    for y in range(height):
        for x in range(width):
            r, g, b, a = shade(x + 0.5, y + 0.5)
            out += bytes(int(round(clamp(c) * 255)) for c in (r, g, b, a))
    return out


def rounded_box_distance(x, y, width, height, radius):
    """Signed distance to a rounded rectangle filling the picture (negative inside)."""
    qx = abs(x - width / 2) - (width / 2 - radius)
    qy = abs(y - height / 2) - (height / 2 - radius)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def rounded(width, height, radius, sheen):
    """A white rounded box, lighter at the top by `sheen`, with a soft edge."""
    def shade(x, y):
        alpha = clamp(0.5 - rounded_box_distance(x, y, width, height, radius))
        light = 1.0 - sheen * (y / height)
        return light, light, light, alpha
    return render(width, height, shade)


def coin(size):
    centre = size / 2

    def shade(x, y):
        d = math.hypot(x - centre, y - centre) / centre
        alpha = clamp((1.0 - d) * centre)
        rim = 0.82 < d < 0.9
        face = 0.55 + 0.35 * clamp(1.0 - (y / size)) + (0.1 if rim else 0.0)
        # A raised star in the middle of the face.
        angle = math.atan2(y - centre, x - centre)
        star = 0.28 + 0.14 * math.cos(5 * angle)
        if d < star:
            face += 0.18
        if d > 0.9:
            face -= 0.15
        return face * 1.0, face * 0.78, face * 0.18, alpha
    return render(size, size, shade)


def splash(width, height):
    """Sky over the town's suds: a blue gradient with soft bubbles along the bottom."""
    bubbles = [((i * 137.5) % width, height - 12 - (i * 53) % 70, 14 + (i * 29) % 34) for i in range(40)]

    def shade(x, y):
        t = y / height
        r, g, b = 0.09 + 0.10 * t, 0.36 + 0.22 * t, 0.74 + 0.10 * t
        for bx, by, br in bubbles:
            d = math.hypot(x - bx, y - by)
            if d < br:
                edge = clamp((br - d) / 2.0)
                glint = 0.25 + 0.5 * clamp(1.0 - d / br) ** 3
                r, g, b = (r + (0.95 - r) * glint * edge, g + (0.98 - g) * glint * edge, b + (1.0 - b) * glint * edge)
        return r, g, b, 1.0
    return render(width, height, shade)


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures/ui")
    folder.mkdir(parents=True, exist_ok=True)
    sprites = {
        # name: (width, height, corner radius, sheen), at the element's aspect
        "PanelWide": (520, 340, 28, 0.10),     # dialogs about 1300 x 850
        "Button": (300, 96, 30, 0.22),         # buttons about 450 x 144
        "DayCell": (180, 230, 22, 0.12),       # calendar days 180 x 230
        "Bar": (400, 24, 12, 0.0),             # loading bar 1000 x 60
        "Round": (96, 96, 48, 0.18),           # round icon buttons
    }
    for name, (w, h, radius, sheen) in sprites.items():
        write_png(folder / f"{name}.png", w, h, rounded(w, h, radius, sheen))
    write_png(folder / "Coin.png", 96, 96, coin(96))
    write_png(folder / "SplashBackdrop.png", 480, 270, splash(480, 270))


if __name__ == "__main__":
    main()
