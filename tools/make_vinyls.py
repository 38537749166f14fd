#!/usr/bin/env python3
"""Writes the vinyl textures content/Vinyls/<folder>/<name>.png. Every folder has "000", plain white
(no vinyl: the body colour shows as it is), and a few patterns. Patterns are mostly light with darker
marks, since the body material multiplies them by the vinyl colour."""
import math
import random

from content_writer import CONTENT, write_png

OUT = CONTENT / "Vinyls"
SIZE = 128


def png(path, pixel):
    pixels = bytearray()
    for y in range(SIZE):
        for x in range(SIZE):
            r, g, b = (max(0, min(255, int(c * 255))) for c in pixel(x / SIZE, y / SIZE))
            pixels += bytes((r, g, b, 255))
    write_png(path, SIZE, SIZE, pixels, channels=4)


def white(u, v):
    return (1, 1, 1)


def blobs(seed, shades, count=26):
    """Camouflage: overlapping soft-edged blobs, tiled so the texture wraps."""
    rng = random.Random(seed)
    spots = [(rng.random(), rng.random(), rng.uniform(0.07, 0.16), rng.choice(shades)) for _ in range(count)]

    def pixel(u, v):
        c = 1.0
        for x, y, r, shade in spots:
            dx = min(abs(u - x), 1 - abs(u - x))
            dy = min(abs(v - y), 1 - abs(v - y))
            wobble = 1 + 0.25 * math.sin(7 * math.atan2(dy, dx) + x * 20)
            if dx * dx + dy * dy < (r * wobble) ** 2:
                c = shade
        return (c, c, c)
    return pixel


def digital(u, v):
    rng = random.Random(int(u * 16) * 31 + int(v * 16))
    c = rng.choice([1, 1, 0.72, 0.5, 0.35])
    return (c, c, c)


def carbon(u, v):
    # A twill weave: alternating bands in two directions.
    cell = int(u * 32) + int(v * 32)
    t = (u * 32) % 1 if cell % 2 else (v * 32) % 1
    c = 0.35 + 0.35 * math.sin(math.pi * t)
    return (c, c, c)


def pinstripe(u, v):
    return (1, 1, 1) if (u * 16) % 1 > 0.08 else (0.25, 0.25, 0.25)


def brushed(u, v):
    rng = random.Random(int(v * SIZE))
    c = 0.8 + 0.2 * rng.random()
    return (c, c, c)


def flames(u, v):
    tongue = 0.55 + 0.18 * math.sin(u * 2 * math.pi * 4) + 0.08 * math.sin(u * 2 * math.pi * 11)
    if v > tongue:
        return (1, 1, 1)
    t = v / tongue
    return (1, 0.25 + 0.7 * t, 0.05 + 0.3 * t * t)


def racing_stripes(u, v):
    if 0.38 < u < 0.46 or 0.54 < u < 0.62:
        return (1, 1, 1)
    if 0.47 < u < 0.53:
        return (0.1, 0.1, 0.1)
    return (0.95, 0.2, 0.15)


def checker(u, v):
    return (1, 1, 1) if (int(u * 8) + int(v * 8)) % 2 else (0.08, 0.08, 0.08)


def rainbow(u, v):
    h = (u + 0.25 * v) % 1
    k = [(n + h * 6) % 6 for n in (5, 3, 1)]
    return tuple(1 - max(0, min(k_, 4 - k_, 1)) * 0.85 for k_ in k)


VINYLS = {
    "Camouflage": {"000": white, "001": blobs(1, [0.75, 0.5, 0.3]), "002": blobs(2, [0.85, 0.65], 34),
                   "003": digital},
    "Plain": {"000": white, "001": carbon, "002": pinstripe, "003": brushed},
    "Colorful": {"000": white, "001": flames, "002": racing_stripes, "003": checker, "004": rainbow},
}

if __name__ == "__main__":
    for folder, patterns in VINYLS.items():
        for name, pixel in patterns.items():
            png(OUT / folder / (name + ".png"), pixel)
