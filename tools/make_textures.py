#!/usr/bin/env python3
"""Generates the game's surface textures (clean looks and dirt layers) as PNGs.

Run from the repository root: tools/make_textures.py [assets/textures [LOOK...]]
(naming looks makes only those, with every material). It writes the
materials of the washable looks beside the textures' folder.
Everything is procedural and seeded, so the output is the same on every run.

Each washable look comes in three stages: clean (NAME.png), fully dirty
(NAME_mud.png) and half clean (NAME_halfmud.png, a thin light film). Every
look has its own grime (mud, dust, moss, grease) of patches, drips, streaks
and spatter, in colours apart from the props' own. Each stage differs from
the next in every texel, so a surface can be counted clean to the last
texel.
"""
import json
import math
import random
import struct
import sys
import zlib
from pathlib import Path


def write_png(path, width, height, pixels):
    """pixels: bytes-like RGBA rows, top to bottom."""
    rows = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


class ValueNoise:
    """Tileable value noise."""

    def __init__(self, seed, cells=8):
        rng = random.Random(seed)
        self.cells = cells
        self.grid = [[rng.random() for _ in range(cells)] for _ in range(cells)]

    def sample(self, u, v):
        c = self.cells
        x, y = u * c, v * c
        fx, fy = x - math.floor(x), y - math.floor(y)
        x0, y0 = int(math.floor(x)) % c, int(math.floor(y)) % c
        x1, y1 = (x0 + 1) % c, (y0 + 1) % c
        sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        row0, row1 = self.grid[y0], self.grid[y1]
        top = row0[x0] + (row0[x1] - row0[x0]) * sx
        bottom = row1[x0] + (row1[x1] - row1[x0]) * sx
        return top + (bottom - top) * sy


def fractal(seed, octaves=4, base=4):
    layers = [ValueNoise(seed + i, base << i) for i in range(octaves)]
    weights = [0.5 ** i for i in range(octaves)]
    total = sum(weights)

    def sample(u, v):
        return sum(layer.sample(u, v) * w for layer, w in zip(layers, weights)) / total

    return sample


def clamp(x):
    return max(0, min(255, int(round(x))))


def smoothstep(a, b, x):
    t = max(0.0, min(1.0, (x - a) / (b - a)))
    return t * t * (3 - 2 * t)


def render(shader, size):
    """A list of (r, g, b, a) floats, rows top to bottom; u, v in 0..1, v = row."""
    return [shader((x + 0.5) / size, (y + 0.5) / size) for y in range(size) for x in range(size)]


def to_bytes(texels):
    out = bytearray(len(texels) * 4)
    for i, (r, g, b, a) in enumerate(texels):
        out[i * 4:i * 4 + 4] = bytes((clamp(r), clamp(g), clamp(b), clamp(a)))
    return out


def over(base, layer):
    out = []
    for (br, bg, bb, _), (lr, lg, lb, la) in zip(base, layer):
        t = la / 255.0
        out.append((br + (lr - br) * t, bg + (lg - bg) * t, bb + (lb - bb) * t, 255))
    return out


# Clean looks: what washing reveals.

def car_paint(color, seed):
    flake = fractal(seed, 2, 64)
    clouds = fractal(seed + 9, 3, 4)

    def shade(u, v):
        # Deep, even paint with a faint metallic flake and a soft polished gradient.
        sheen = 0.92 + 0.16 * clouds(u, v) + 0.05 * (flake(u, v) - 0.5)
        return color[0] * sheen, color[1] * sheen, color[2] * sheen, 255

    return shade


def glass(u, v):
    # Clear, dark glass with the sky's reflection in soft diagonal bands.
    band = smoothstep(0.55, 0.9, 0.5 + 0.5 * math.sin((u * 1.3 + v) * 7.0))
    return 34 + 70 * band, 58 + 80 * band, 78 + 90 * band, 255


def tyre(u, v):
    tread = 1.0 if int(u * 48) % 2 == 0 else 0.72
    return 24 * tread, 24 * tread, 27 * tread, 255


BRICK_NOISE = fractal(77, 3, 8)


def brick(u, v):
    rows = 16
    row = int(v * rows)
    offset = 0.5 if row % 2 else 0.0
    bu = (u * 8 + offset) % 1.0
    bv = (v * rows) % 1.0
    if bu < 0.05 or bv < 0.09:
        return 196, 190, 180, 255
    n = BRICK_NOISE(u, v)
    return 160 + 50 * n, 66 + 25 * n, 50 + 20 * n, 255


def sign(u, v):
    if u < 0.06 or u > 0.94 or v < 0.06 or v > 0.94:
        return 250, 250, 250, 255
    stripe = 0.38 < v < 0.62 and 0.15 < u < 0.85
    return (250, 250, 250, 255) if stripe else (25, 95, 185, 255)


def floor_tiles(u, v):
    """Square tiles with grout, four to the texture; meant to repeat across a floor."""
    x, y = int(u * 256), int(v * 256)
    grout = x % 64 < 3 or y % 64 < 3
    speckle = ((x * 7919 + y * 104729) ^ (x * y)) % 13
    shade = 105 if grout else 172 + speckle
    return shade, shade - 4, shade - 12, 255


def planks(u, v):
    x, y = int(u * 128), int(v * 128)
    seam = y % 32 < 2 or x < 3 or x > 124
    grain = 0.5 + 0.5 * math.sin(x * 0.35 + math.sin(y * 0.2) * 2.0)
    base = 0.35 if seam else 0.75 + 0.15 * grain
    return 190 * base, 130 * base, 70 * base, 255


def segment_distance(p, a, b):
    ax, ay = p[0] - a[0], p[1] - a[1]
    bx, by = b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, (ax * bx + ay * by) / (bx * bx + by * by)))
    return math.hypot(ax - bx * t, ay - by * t)


def tick(u, v):
    """A white check mark on clear ground, for ticked list lines."""
    d = min(segment_distance((u, v), (0.2, 0.52), (0.42, 0.74)), segment_distance((u, v), (0.42, 0.74), (0.8, 0.28)))
    return 255, 255, 255, 255 * smoothstep(0.11, 0.07, d)


def plastic(color, seed):
    """Moulded plastic: an even colour with a faint mottle from the mould."""
    mottle = fractal(seed, 3, 8)

    def shade(u, v):
        k = 0.94 + 0.1 * mottle(u, v)
        return color[0] * k, color[1] * k, color[2] * k, 255

    return shade


HULL_NOISE = fractal(61, 3, 4)


def gelcoat(u, v):
    """A boat's white hull: glossy, faintly blue in its waves of polish."""
    k = HULL_NOISE(u, v)
    return 226 + 18 * k, 232 + 16 * k, 236 + 14 * k, 255

BRONZE_NOISE = fractal(71, 4, 4)
PATINA = fractal(72, 3, 8)


def bronze(u, v):
    """Polished bronze with verdigris settling in soft patches."""
    n = BRONZE_NOISE(u, v)
    metal = (120 + 60 * n, 86 + 40 * n, 44 + 22 * n)
    green = smoothstep(0.58, 0.75, PATINA(u, v))
    c = mix(metal, (74, 140, 118), green * 0.8)
    return c[0], c[1], c[2], 255


MARBLE_WARP = fractal(81, 4, 4)
MARBLE_GRAIN = fractal(82, 2, 32)


def marble(u, v):
    """Pale marble with grey veins wandering across it."""
    vein = abs(math.sin((u * 3.0 + v * 2.0 + MARBLE_WARP(u, v) * 3.5) * math.pi))
    dark = smoothstep(0.1, 0.0, vein) * 0.55 + smoothstep(0.3, 0.1, vein) * 0.15
    base = 224 + 14 * MARBLE_GRAIN(u, v)
    return base - 90 * dark, base - 2 - 88 * dark, base - 8 - 80 * dark, 255


def speckled(color, seed, speck=0.12):
    """Stone or concrete: a base colour, larger clouds and fine grit."""
    clouds = fractal(seed, 3, 4)
    grit = fractal(seed + 1, 1, 128)

    def shade(u, v):
        k = 0.9 + 0.14 * clouds(u, v) + speck * (grit(u, v) - 0.5)
        return color[0] * k, color[1] * k, color[2] * k, 255

    return shade


STONE_NOISE = fractal(91, 3, 16)


def stone_courses(rows, seed):
    """Each course's joints across the texture and each stone's tone."""
    rng = random.Random(seed)
    courses = []
    for _ in range(rows):
        joints = [0.0]
        while joints[-1] < 1.0:
            joints.append(joints[-1] + 0.12 + 0.14 * rng.random())
        courses.append((joints, [rng.random() for _ in joints]))
    return courses


STONE_COURSES = stone_courses(10, 92)


def stone_wall(u, v):
    """Courses of dressed stones of uneven lengths, with pale mortar."""
    rows = len(STONE_COURSES)
    row = min(int(v * rows), rows - 1)
    joints, tones = STONE_COURSES[row]
    x = (u + 0.37 * row) % 1.0
    stone = max(i for i, j in enumerate(joints) if j <= x)
    if min(x - joints[stone], joints[stone + 1] - x) < 0.012 or (v * rows) % 1.0 < 0.07:
        return 188, 182, 168, 255
    tone = tones[stone]
    n = STONE_NOISE(u, v)
    grey = 128 + 34 * tone + 30 * n
    return grey + 8, grey + 2, grey - 8, 255


WOOD_NOISE = fractal(101, 2, 8)


def painted_wood(u, v):
    """White paint over planed wood: the grain shows through in faint lines."""
    grain = 0.5 + 0.5 * math.sin(v * 180.0 + math.sin(u * 40.0) * 1.5 + WOOD_NOISE(u, v) * 6.0)
    k = 0.93 + 0.05 * grain
    return 242 * k, 240 * k, 232 * k, 255



RUBBER_NOISE = fractal(111, 2, 64)


def rubber(u, v):
    g = RUBBER_NOISE(u, v)
    return 44 + 14 * g, 46 + 14 * g, 50 + 14 * g, 255



def stripes(u, v):
    return (240, 200, 40, 255) if int(u * 8) % 2 == 0 else (30, 120, 220, 255)


# Grime: each a shader giving colour and cover (alpha) of the dirt.

MUD = (86, 70, 56)        # wet road mud, greyer and darker than the wooden fence
DUST = (178, 166, 142)    # dry pale dust
ROAD_DUST = (138, 124, 102)  # the grey-brown film a car collects on the road
MOSS = (74, 102, 40)
ALGAE = (70, 96, 52)      # the green-brown slime a hull grows below the waterline
GUANO = (236, 234, 224)   # what the gulls leave on a statue
GREASE = (40, 36, 33)
CLAY = (112, 92, 70)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


class Drips:
    """Thin runs of dirty water down a face: v grows downwards in the texture."""

    def __init__(self, seed, count, length):
        rng = random.Random(seed)
        self.runs = [(rng.random(), rng.random(), length * (0.4 + rng.random()), 0.0015 + 0.003 * rng.random())
                     for _ in range(count)]

    def cover(self, u, v):
        best = 0.0
        for x, top, length, width in self.runs:
            du = abs(u - x)
            if du > width * 3:
                continue
            along = (v - top) % 1.0
            if along > length:
                continue
            fade = 1.0 - along / length
            best = max(best, fade * smoothstep(width * 2.5, width * 0.5, du))
        return best


def spatter(seed, density):
    cells = fractal(seed, 1, 96)
    fine = fractal(seed + 1, 1, 192)
    return lambda u, v: smoothstep(1 - density, 1 - density * 0.6, cells(u, v) * 0.6 + fine(u, v) * 0.4)


def grime(base_colour, patch_colour, seed, patch_cover, film, drips=None, streak_colour=None, dots=0.0):
    """Full dirt: a film everywhere, patches, optional runs and spatter."""
    patches = fractal(seed, 5, 4)
    grain = fractal(seed + 50, 2, 64)
    runs = Drips(seed + 7, 70, 0.35) if drips else None
    spots = spatter(seed + 3, dots) if dots else None

    def shade(u, v):
        g = grain(u, v)
        colour = mix(base_colour, DUST, 0.25 * g)
        cover = film + 0.1 * g
        p = smoothstep(1 - patch_cover - 0.08, 1 - patch_cover + 0.08, patches(u, v))
        colour = mix(colour, mix(patch_colour, (0, 0, 0), 0.25 * (1 - g)), p)
        cover = cover + (0.97 - cover) * p
        if runs:
            r = runs.cover(u, v)
            colour = mix(colour, streak_colour or patch_colour, r * 0.8)
            cover = max(cover, 0.9 * r)
        if spots:
            s = spots(u, v)
            colour = mix(colour, patch_colour, s)
            cover = max(cover, s)
        return colour[0], colour[1], colour[2], 255 * min(cover, 0.97)

    return shade


def light_film(colour, seed, cover):
    """Half clean: the heavy dirt is off, a light, paler film is left."""
    haze = fractal(seed, 3, 8)

    def shade(u, v):
        h = haze(u, v)
        c = mix(colour, (235, 228, 210), 0.35 + 0.2 * h)
        return c[0], c[1], c[2], 255 * (cover + 0.12 * h)

    return shade


def road_grime(seed):
    """What a vehicle brings back from the road: a film, mud patches, runs and spatter."""
    return grime(ROAD_DUST, MUD, seed, 0.55, 0.75, drips=True, dots=0.25), light_film(DUST, seed + 1, 0.32)


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures")
    only = set(sys.argv[2:])
    out.mkdir(parents=True, exist_ok=True)
    # look name: (clean shader, full grime, half grime, size)
    looks = {
        "car_paint_red": (car_paint((176, 18, 26), 1),
                          grime(ROAD_DUST, MUD, 11, 0.55, 0.75, drips=True, dots=0.25), light_film(DUST, 12, 0.32), 512),
        "car_paint_blue": (car_paint((26, 70, 170), 2),
                           grime(ROAD_DUST, MUD, 13, 0.55, 0.75, drips=True, dots=0.25), light_film(DUST, 14, 0.32), 512),
        "glass": (glass, grime(DUST, CLAY, 21, 0.3, 0.78, drips=True, streak_colour=(206, 196, 172)),
                  light_film(DUST, 22, 0.3), 512),
        "tyre": (tyre, grime(CLAY, MUD, 31, 0.65, 0.7, dots=0.3), light_film(CLAY, 32, 0.35), 256),
        "brick": (brick, grime(DUST, MOSS, 41, 0.45, 0.6, drips=True, streak_colour=GREASE),
                  light_film((120, 112, 96), 42, 0.4), 512),
        "sign": (sign, grime(DUST, GREASE, 51, 0.45, 0.5, drips=True), light_film(DUST, 52, 0.3), 256),
        # The other catalog paints, for parked cars and the trucks and vans of the towns' jobs.
        "car_paint_white": (car_paint((226, 228, 230), 3), *road_grime(15), 512),
        "car_paint_green": (car_paint((38, 140, 78), 4), *road_grime(17), 512),
        "car_paint_orange": (car_paint((222, 104, 30), 5), *road_grime(19), 512),
        "car_paint_yellow": (car_paint((232, 170, 30), 6), *road_grime(23), 512),
        "boat_hull": (gelcoat, grime(DUST, ALGAE, 61, 0.5, 0.7, drips=True, streak_colour=MUD, dots=0.15),
                      light_film((150, 160, 130), 62, 0.34), 512),
        "bronze": (bronze, grime(GREASE, GREASE, 71, 0.45, 0.62, drips=True, streak_colour=GUANO, dots=0.3),
                   light_film(DUST, 72, 0.3), 512),
        "marble": (marble, grime(CLAY, MOSS, 81, 0.45, 0.62, drips=True, streak_colour=GREASE, dots=0.1),
                   light_film((120, 96, 60), 82, 0.36), 512),
        "paving": (speckled((200, 184, 150), 91), grime(CLAY, MOSS, 93, 0.5, 0.68, dots=0.2),
                   light_film((110, 90, 60), 94, 0.42), 512),
        "concrete": (speckled((178, 176, 170), 95, 0.18), grime(MUD, MOSS, 96, 0.5, 0.62, drips=True),
                     light_film((110, 90, 60), 97, 0.4), 256),
        "stone_wall": (stone_wall, grime(MUD, MOSS, 98, 0.45, 0.62, drips=True, streak_colour=GREASE),
                       light_film((70, 100, 50), 99, 0.45), 512),
        "fence_paint": (painted_wood, grime(DUST, ALGAE, 101, 0.45, 0.66, drips=True, streak_colour=MUD, dots=0.2),
                        light_film((130, 130, 110), 102, 0.36), 512),
        "plastic_red": (plastic((214, 56, 48), 103), grime(DUST, MUD, 104, 0.45, 0.66, drips=True, dots=0.2),
                        light_film(DUST, 105, 0.32), 256),
        "plastic_green": (plastic((64, 170, 86), 106), grime(DUST, MUD, 107, 0.45, 0.66, drips=True, dots=0.2),
                          light_film(DUST, 108, 0.32), 256),
        "metal_yellow": (car_paint((236, 178, 40), 109), grime(DUST, MUD, 110, 0.45, 0.66, dots=0.25),
                         light_film(DUST, 111, 0.32), 256),
        "metal_blue": (car_paint((44, 104, 200), 112), grime(DUST, MUD, 113, 0.45, 0.66, dots=0.25),
                       light_film(DUST, 114, 0.32), 256),
        "rubber": (rubber, grime(CLAY, DUST, 115, 0.55, 0.7, dots=0.3), light_film(CLAY, 116, 0.36), 256),
    }
    for name, (clean_shader, full_shader, half_shader, size) in looks.items():
        if only and name not in only:
            continue
        clean = render(clean_shader, size)
        full = over(clean, render(full_shader, size))
        half = over(clean, render(half_shader, size))
        for stage, texels in (("", clean), ("_mud", full), ("_halfmud", half)):
            write_png(out / f"{name}{stage}.png", size, size, to_bytes(texels))
        check_stages(name, clean, full, half)
    write_materials(out.parent / "materials")
    if only:
        return
    # Props without dirt layers, at the size their pattern needs.
    for name, shader, size in (("floor_tiles", floor_tiles, 256), ("planks", planks, 128), ("stripes", stripes, 64)):
        write_png(out / f"{name}.png", size, size, to_bytes(render(shader, size)))
    (out / "ui").mkdir(exist_ok=True)
    write_png(out / "ui" / "tick.png", 64, 64, to_bytes(render(tick, 64)))
    # Plain dirt swatches for tools and tests.
    size = 128
    white = [(255, 255, 255, 255)] * (size * size)
    write_png(out / "mud.png", size, size, to_bytes(over(white, render(grime(DUST, MUD, 11, 0.5, 0.55), size))))
    write_png(out / "halfmud.png", size, size, to_bytes(over(white, render(light_film(DUST, 12, 0.32), size))))


# Material of each washable look the models and towns use: (look, gloss, metallic).
MATERIALS = {
    "CarPaintWhite": ("car_paint_white", 0.85, 0.35),
    "CarPaintBlue": ("car_paint_blue", 0.85, 0.35),
    "CarPaintGreen": ("car_paint_green", 0.85, 0.35),
    "CarPaintOrange": ("car_paint_orange", 0.85, 0.35),
    "CarPaintYellow": ("car_paint_yellow", 0.85, 0.35),
    "BoatHull": ("boat_hull", 0.8, 0.1),
    "StatueBronze": ("bronze", 0.7, 0.8),
    "StatueMarble": ("marble", 0.35, 0.0),
    "PatioPaving": ("paving", 0.1, 0.0),
    "Concrete": ("concrete", 0.05, 0.0),
    "WallStone": ("stone_wall", 0.05, 0.0),
    "FencePaint": ("fence_paint", 0.3, 0.0),
    "PlasticRed": ("plastic_red", 0.7, 0.0),
    "PlasticGreen": ("plastic_green", 0.7, 0.0),
    "MetalYellow": ("metal_yellow", 0.75, 0.3),
    "MetalBlue": ("metal_blue", 0.75, 0.3),
    "Rubber": ("rubber", 0.15, 0.0),
}


def write_materials(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name, (look, gloss, metallic) in MATERIALS.items():
        material = {"colors": {"_Color": [1, 1, 1, 1]}, "floats": {"_Gloss": gloss, "_Metallic": metallic},
                    "textures": {"_TextureSample1": f"textures/{look}.png"}}
        (folder / f"{name}.json").write_text(json.dumps(material) + "\n")


def check_stages(name, clean, full, half):
    """Every texel must change from one stage to the next, or it never counts as washed."""
    def same(a, b):
        return sum(1 for p, q in zip(a, b) if sum(abs(clamp(x) - clamp(y)) for x, y in zip(p, q)) <= 8)

    for label, a, b in (("dirty/clean", full, clean), ("dirty/half", full, half), ("half/clean", half, clean)):
        count = same(a, b)
        if count:
            print(f"warning: {name}: {count} texels look the same {label}", file=sys.stderr)


if __name__ == "__main__":
    main()
