#!/usr/bin/env python3
"""Generates the menu scene's sprites as PNGs under assets/textures/ui/menu.

Run from the repository root: tools/make_menu_scene_sprites.py [assets/textures/ui/menu]
Procedural and seeded: the same bytes on every run. White shapes are tinted
by the images that show them; the theme pictures are full colour.
"""
import math
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_textures import smoothstep, to_bytes, write_png  # noqa: E402


def render_rect(shader, width, height):
    return [shader((x + 0.5) / width, (y + 0.5) / height) for y in range(height) for x in range(width)]


def rounded_box_distance(px, py, half_w, half_h, radius):
    qx, qy = abs(px) - half_w + radius, abs(py) - half_h + radius
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def rounded(size, radius):
    """A white rounded square, antialiased; sliced images keep its corners."""
    def shader(u, v):
        d = rounded_box_distance((u - 0.5) * size, (v - 0.5) * size, size / 2 - 1, size / 2 - 1, radius)
        return 255, 255, 255, 255 * smoothstep(0.75, -0.75, d)
    return shader


def gradient(u, v):
    """White fading from opaque at the top to clear at the bottom."""
    return 255, 255, 255, 255 * (1.0 - v) ** 1.4


def coin(u, v):
    x, y = u - 0.5, v - 0.5
    r = math.hypot(x, y)
    edge = smoothstep(0.49, 0.47, r)
    rim = smoothstep(0.40, 0.42, r)
    light = 0.5 + 0.5 * max(-1.0, min(1.0, (-x - y) * 2.2))
    face = (255 * (0.86 + 0.14 * light), 190 + 50 * light, 40 + 40 * light)
    rim_colour = (214, 140, 20)
    colour = [f + (c - f) * rim for f, c in zip(face, rim_colour)]
    # An embossed star on the face.
    angle = math.atan2(y, x) + math.pi / 2
    spike = 0.16 + 0.07 * math.cos(5 * angle)
    star = smoothstep(spike + 0.01, spike - 0.01, r)
    colour = [c * (1 - 0.22 * star) for c in colour]
    return colour[0], colour[1], colour[2], 255 * edge


def lock(u, v):
    x, y = (u - 0.5) * 128, (v - 0.5) * 128
    body = rounded_box_distance(x, y - 18, 40, 32, 10)
    ring = abs(math.hypot(x, y + 12) - 24) - 8
    if y + 12 > 0:
        ring = max(ring, -(abs(x) - 16)) if abs(x) < 16 else abs(abs(x) - 24) - 8 if y < 18 else ring
    d = min(body, ring)
    hole = math.hypot(x, y - 14) - 7
    a = smoothstep(0.8, -0.8, d) * smoothstep(-0.8, 0.8, hole)
    return 255, 255, 255, 255 * a


def segment_distance(px, py, ax, ay, bx, by):
    vx, vy, wx, wy = bx - ax, by - ay, px - ax, py - ay
    t = max(0.0, min(1.0, (wx * vx + wy * vy) / (vx * vx + vy * vy)))
    return math.hypot(wx - vx * t, wy - vy * t)


def car_icon(u, v):
    """A white side-on car, for the vehicle cards."""
    x, y = (u - 0.5) * 128, (v - 0.5) * 128
    body = rounded_box_distance(x, y - 8, 56, 16, 10)
    cabin = rounded_box_distance(x + 4, y + 16, 30, 16, 12)
    window = rounded_box_distance(x + 4, y + 14, 22, 10, 6)
    wheel = min(math.hypot(x + 30, y - 26), math.hypot(x - 30, y - 26))
    a = smoothstep(0.8, -0.8, min(body, cabin, wheel - 13))
    a *= smoothstep(-0.8, 0.8, window)
    a *= smoothstep(-0.8, 0.8, abs(wheel - 15.5) - 1.5)  # the arch round each wheel
    return 255, 255, 255, 255 * a


def spray_icon(u, v):
    """A white pressure-washer gun with a fan of drops, for the washer cards."""
    x, y = (u - 0.5) * 128, (v - 0.5) * 128
    lance = segment_distance(x, y, -40, 10, 18, -8) - 5
    grip = segment_distance(x, y, -36, 12, -44, 40) - 8
    body = rounded_box_distance(x + 32, y - 8, 14, 10, 5)
    d = min(lance, grip, body)
    a = smoothstep(0.8, -0.8, d)
    for i in range(5):
        angle = -0.75 + i * 0.22
        for k, r in ((1, 14.0), (2, 28.0), (3, 42.0)):
            cx, cy = 18 + r * math.cos(angle), -8 + r * math.sin(angle)
            a = max(a, smoothstep(0.8, -0.8, math.hypot(x - cx, y - cy) - (5.5 - k)))
    return 255, 255, 255, 255 * a


def no_ads_icon(u, v):
    """A white circle with a slash: no ads."""
    x, y = (u - 0.5) * 128, (v - 0.5) * 128
    ring = abs(math.hypot(x, y) - 48) - 7
    slash = segment_distance(x, y, -34, -34, 34, 34) - 7
    return 255, 255, 255, 255 * smoothstep(0.8, -0.8, min(ring, slash))


def bubbles(seed, width, height, count):
    rng = random.Random(seed)
    circles = [(rng.random() * width, rng.random() * height, 6 + rng.random() ** 2 * 46) for _ in range(count)]

    def shader(u, v):
        px, py = u * width, v * height
        alpha = 0.0
        for cx, cy, r in circles:
            d = math.hypot(px - cx, py - cy)
            if d > r + 2:
                continue
            rim = smoothstep(2.5, 0.0, abs(d - r)) * 0.9
            fill = 0.25 * smoothstep(r, 0.0, d) if d < r else 0.0
            shine = smoothstep(r * 0.28, 0.0, math.hypot(px - (cx - r * 0.4), py - (cy - r * 0.4)))
            alpha = max(alpha, rim, fill, shine)
        return 255, 255, 255, 255 * alpha
    return shader


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def theme_picture(sky_top, sky_low, ground, buildings, accent, night, seed):
    """A small town scene: sky, sun or moon, skyline, road with a car."""
    rng = random.Random(seed)
    skyline = []
    x = 0.0
    while x < 1.0:
        w = 0.05 + rng.random() * 0.09
        skyline.append((x, x + w, 0.30 + rng.random() * 0.28, rng.choice(buildings)))
        x += w + 0.01
    stars = [(rng.random(), rng.random() * 0.5) for _ in range(60)] if night else []

    def shader(u, v):
        colour = mix(sky_top, sky_low, v / 0.7)
        sx, sy = (0.78, 0.22)
        glow = math.hypot((u - sx) * 1.6, v - sy)
        colour = mix(colour, accent, smoothstep(0.09, 0.07, glow))
        colour = mix(colour, accent, 0.35 * smoothstep(0.3, 0.08, glow))
        for su, sv in stars:
            if abs(u - su) < 0.003 and abs(v - sv) < 0.005:
                colour = (255, 255, 235)
        for x0, x1, top, tint in skyline:
            if x0 <= u < x1 and v > 0.72 - top * 0.6:
                colour = tint
                # Windows in rows.
                wx, wy = (u - x0) / (x1 - x0), (v - (0.72 - top * 0.6)) * 40
                if 0.15 < wx < 0.85 and int(wy) % 2 == 1 and int(wx * 4) % 2 == 0:
                    colour = mix(tint, (255, 226, 140) if night else (200, 230, 255), 0.6)
        if v > 0.72:
            colour = ground
        if 0.80 < v < 0.93:
            colour = (52, 56, 66)
            if 0.862 < v < 0.868 and int(u * 14) % 2 == 0:
                colour = (240, 220, 120)
        # A car on the road.
        car = rounded_box_distance((u - 0.3) * 480, (v - 0.80) * 300, 58, 14, 10)
        cab = rounded_box_distance((u - 0.29) * 480, (v - 0.755) * 300, 30, 14, 9)
        if min(car, cab) < 0:
            colour = accent if car < 0 else (170, 210, 240)
        for wheel in (0.255, 0.345):
            if math.hypot((u - wheel) * 480, (v - 0.845) * 300) < 9:
                colour = (30, 30, 34)
        return colour[0], colour[1], colour[2], 255
    return shader


THEMES = {
    "Theme1": theme_picture((80, 170, 240), (190, 230, 255), (96, 170, 80),
                            [(236, 214, 180), (214, 120, 100), (240, 236, 226), (140, 170, 200)], (255, 200, 60), False, 1),
    "Theme2": theme_picture((70, 40, 110), (250, 140, 80), (110, 90, 80),
                            [(60, 40, 80), (90, 50, 90), (50, 36, 66)], (255, 120, 60), False, 2),
    "Theme3": theme_picture((90, 120, 200), (255, 190, 120), (90, 150, 70),
                            [(240, 226, 200), (200, 110, 90), (170, 200, 220), (230, 200, 150)], (255, 210, 110), False, 3),
    "ThemeSoon": theme_picture((60, 64, 74), (110, 114, 124), (80, 82, 88),
                               [(70, 72, 80), (86, 88, 96)], (140, 142, 150), False, 4),
}


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures/ui/menu")
    out.mkdir(parents=True, exist_ok=True)
    write_png(out / "Rounded.png", 128, 128, to_bytes(render_rect(rounded(128, 48), 128, 128)))
    write_png(out / "Gradient.png", 8, 128, to_bytes(render_rect(gradient, 8, 128)))
    write_png(out / "Coin.png", 128, 128, to_bytes(render_rect(coin, 128, 128)))
    write_png(out / "Lock.png", 128, 128, to_bytes(render_rect(lock, 128, 128)))
    for name, shader in (("Car", car_icon), ("Spray", spray_icon), ("NoAds", no_ads_icon)):
        write_png(out / f"{name}.png", 128, 128, to_bytes(render_rect(shader, 128, 128)))
    write_png(out / "Bubbles.png", 480, 270, to_bytes(render_rect(bubbles(7, 480, 270, 34), 480, 270)))
    for name, shader in THEMES.items():
        write_png(out / f"{name}.png", 480, 300, to_bytes(render_rect(shader, 480, 300)))


if __name__ == "__main__":
    main()
