#!/usr/bin/env python3
"""Generates the game's surface textures (clean looks and dirt layers) as small PNGs.

Run from the repository root: tools/make_textures.py [assets/textures]
Everything is procedural and seeded, so the output is the same on every run.
"""
import math
import random
import struct
import sys
import zlib
from pathlib import Path

SIZE = 128


def write_png(path, width, height, pixels):
    """pixels: bytes-like RGBA rows, top to bottom."""
    rows = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


class ValueNoise:
    """Tileable value noise with a few octaves."""

    def __init__(self, seed, cells=8):
        rng = random.Random(seed)
        self.cells = cells
        self.grid = [[rng.random() for _ in range(cells)] for _ in range(cells)]

    def sample(self, u, v):
        c = self.cells
        x, y = u * c, v * c
        x0, y0 = int(math.floor(x)) % c, int(math.floor(y)) % c
        x1, y1 = (x0 + 1) % c, (y0 + 1) % c
        fx, fy = x - math.floor(x), y - math.floor(y)
        sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        top = self.grid[y0][x0] * (1 - sx) + self.grid[y0][x1] * sx
        bottom = self.grid[y1][x0] * (1 - sx) + self.grid[y1][x1] * sx
        return top * (1 - sy) + bottom * sy


def fractal(seed, octaves=4, base=4):
    layers = [ValueNoise(seed + i, base << i) for i in range(octaves)]

    def sample(u, v):
        total, weight, amplitude = 0.0, 0.0, 1.0
        for layer in layers:
            total += layer.sample(u, v) * amplitude
            weight += amplitude
            amplitude *= 0.5
        return total / weight

    return sample


def clamp(x):
    return max(0, min(255, int(round(x))))


def image(shader):
    pixels = bytearray(SIZE * SIZE * 4)
    for y in range(SIZE):
        for x in range(SIZE):
            r, g, b, a = shader((x + 0.5) / SIZE, (y + 0.5) / SIZE)
            i = (y * SIZE + x) * 4
            pixels[i:i + 4] = bytes((clamp(r), clamp(g), clamp(b), clamp(a)))
    return pixels


def car_paint(color, seed):
    flake = fractal(seed, 3, 16)

    def shade(u, v):
        sheen = 1.0 + 0.12 * (1 - v) + 0.06 * (flake(u, v) - 0.5)
        return color[0] * sheen, color[1] * sheen, color[2] * sheen, 255

    return shade


def glass(u, v):
    streak = 0.5 + 0.5 * math.sin((u + v) * 9.0)
    return 150 + 40 * streak, 185 + 35 * streak, 205 + 30 * streak, 255


def tyre(u, v):
    tread = 1.0 if int(u * 24) % 2 == 0 else 0.8
    return 38 * tread, 38 * tread, 42 * tread, 255


def brick(u, v):
    noise = fractal(77, 3, 8)
    rows = 8
    row = int(v * rows)
    offset = 0.5 if row % 2 else 0.0
    bu = (u * 4 + offset) % 1.0
    bv = (v * rows) % 1.0
    mortar = bu < 0.06 or bv < 0.1
    if mortar:
        return 190, 185, 175, 255
    n = noise(u, v)
    return 150 + 50 * n, 62 + 25 * n, 48 + 20 * n, 255


def sign(u, v):
    border = u < 0.06 or u > 0.94 or v < 0.06 or v > 0.94
    if border:
        return 250, 250, 250, 255
    stripe = 0.38 < v < 0.62 and 0.15 < u < 0.85
    return (250, 250, 250, 255) if stripe else (25, 95, 185, 255)


def mud(seed, darkness, coverage):
    blotch = fractal(seed, 5, 4)
    grain = fractal(seed + 100, 2, 32)

    def shade(u, v):
        n = blotch(u, v)
        # Vertical streaks where dirty water ran down.
        streak = 0.5 + 0.5 * math.sin(u * 53.0 + 4.0 * blotch(u * 0.5, 0.0))
        dirt = min(1.0, max(0.0, (n - (1 - coverage)) * 3.0 + 0.25 * streak * (1 - v)))
        g = grain(u, v)
        r = (96 + 40 * g) * darkness
        gg = (72 + 30 * g) * darkness
        b = (44 + 20 * g) * darkness
        return r, gg, b, 140 + 115 * dirt

    return shade


def composite(base_shader, layer_shader):
    def shade(u, v):
        br, bg, bb, _ = base_shader(u, v)
        lr, lg, lb, la = layer_shader(u, v)
        t = la / 255.0
        return br * (1 - t) + lr * t, bg * (1 - t) + lg * t, bb * (1 - t) + lb * t, 255

    return shade


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures")
    out.mkdir(parents=True, exist_ok=True)
    red = car_paint((178, 30, 36), 1)
    looks = {
        "car_paint_red": red,
        "car_paint_blue": car_paint((32, 78, 170), 2),
        "glass": glass,
        "tyre": tyre,
        "brick": brick,
        "sign": sign,
    }
    full_mud = mud(11, 0.85, 0.95)
    half_mud = mud(23, 1.0, 0.45)
    for name, shader in looks.items():
        write_png(out / f"{name}.png", SIZE, SIZE, image(shader))
        write_png(out / f"{name}_mud.png", SIZE, SIZE, image(composite(shader, full_mud)))
        write_png(out / f"{name}_halfmud.png", SIZE, SIZE, image(composite(shader, half_mud)))
    write_png(out / "mud.png", SIZE, SIZE, image(full_mud))
    write_png(out / "halfmud.png", SIZE, SIZE, image(half_mud))


if __name__ == "__main__":
    main()
