#!/usr/bin/env python3
"""Makes the game's own sounds as small mono 16-bit WAV files.

    tools/synth_sounds.py [OUTPUT_DIR]     (default: assets/audio)

Everything is synthesised from sine waves, envelopes and seeded noise, so the
files are the same on every run.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
MUSIC_RATE = 16000


def write(path, samples, rate):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        clipped = (max(-1.0, min(1.0, s)) for s in samples)
        out.writeframes(b"".join(struct.pack("<h", int(s * 32000)) for s in clipped))


def envelope(t, attack, decay):
    return min(1.0, t / attack) * math.exp(-t / decay) if attack > 0 else math.exp(-t / decay)


def button_click():
    n = int(RATE * 0.06)
    return [0.8 * envelope(i / RATE, 0.001, 0.012) * math.sin(2 * math.pi * 1800 * i / RATE) for i in range(n)]


def coin_tick():
    n = int(RATE * 0.18)
    out = []
    for i in range(n):
        t = i / RATE
        pitch = 1320 if t < 0.05 else 1980
        out.append(0.5 * envelope(t, 0.002, 0.06) * math.sin(2 * math.pi * pitch * t))
    return out


def bell(freq, t):
    """A small struck bell: a bright partial over the fundamental, dying away."""
    return math.exp(-t / 0.35) * (math.sin(2 * math.pi * freq * t) + 0.35 * math.sin(2 * math.pi * freq * 2.76 * t)
                                  * math.exp(-t / 0.08))


def ding():
    n = int(RATE * 0.7)
    return [0.45 * min(1.0, i / 40) * bell(1568, i / RATE) for i in range(n)]


def ding_big():
    # A rising triad of bells: the last part of a job is done.
    n = int(RATE * 1.4)
    out = [0.0] * n
    for k, freq in enumerate((1047, 1319, 1568, 2093)):
        start = int(k * 0.09 * RATE)
        for i in range(n - start):
            out[start + i] += 0.28 * min(1.0, i / 40) * bell(freq, i / RATE)
    return out


def spray_loop():
    # Filtered noise; the loop point is hidden by a crossfade of its two ends.
    rng = random.Random(7)
    n = int(RATE * 1.5)
    fade = int(RATE * 0.2)
    raw, low = [], 0.0
    for _ in range(n + fade):
        low += 0.35 * (rng.uniform(-1, 1) - low)
        raw.append(0.45 * low)
    out = raw[:n]
    for i in range(fade):
        w = i / fade
        out[i] = out[i] * w + raw[n + i] * (1 - w)
    return out


def engine_loop():
    # Four cylinders at idle: 45 firing pulses a second, each a thud with a little
    # seeded grit. A whole number of pulses makes the second loop seamlessly;
    # the game raises its pitch with the revs.
    rng = random.Random(11)
    firing = 45
    period = RATE // firing
    out = []
    for _ in range(firing):
        strength = rng.uniform(0.85, 1.0)
        for i in range(period):
            p = i / period
            thud = math.sin(2 * math.pi * p) * 0.6 + math.sin(4 * math.pi * p) * 0.3 + math.sin(6 * math.pi * p) * 0.12
            out.append(0.55 * strength * (math.exp(-4 * p) * thud + 0.08 * math.exp(-6 * p) * rng.uniform(-1, 1)))
    return out


def note(freq, t, length):
    if t >= length:
        return 0.0
    env = min(1.0, t / 0.01) * (1.0 - t / length) ** 1.5
    return env * (math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(4 * math.pi * freq * t))


def music(melody, bass, bpm, bars):
    beat = 60.0 / bpm
    total = int(MUSIC_RATE * beat * 4 * bars)
    out = [0.0] * total
    for voice, level, length in ((melody, 0.22, 0.5), (bass, 0.28, 1.0)):
        step = len(voice)
        span = beat * 4 * bars / step
        for k, midi in enumerate(voice):
            if midi is None:
                continue
            freq = 440.0 * 2 ** ((midi - 69) / 12)
            start = int(k * span * MUSIC_RATE)
            for i in range(int(span * MUSIC_RATE)):
                if start + i < total:
                    out[start + i] += level * note(freq, i / MUSIC_RATE, span * length * 2)
    return out


def menu_music():
    melody = [72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 83, 79, 74, None]
    bass = [48, 53, 48, 55]
    return music(melody, bass, 100, 4)


def gameplay_music():
    melody = [67, None, 70, 72, 74, 72, 70, 67, 65, None, 67, 70, 72, None, 70, 67] * 2
    bass = [43, 43, 46, 41, 43, 43, 48, 46]
    return music(melody, bass, 124, 4)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "audio")
    os.makedirs(folder, exist_ok=True)
    for name, make, rate in (("button_click", button_click, RATE), ("coin_tick", coin_tick, RATE),
                             ("ding", ding, RATE), ("ding_big", ding_big, RATE),
                             ("spray_loop", spray_loop, RATE), ("engine_loop", engine_loop, RATE),
                             ("menu_music", menu_music, MUSIC_RATE),
                             ("gameplay_music", gameplay_music, MUSIC_RATE)):
        write(os.path.join(folder, name + ".wav"), make(), rate)


if __name__ == "__main__":
    main()
