#!/usr/bin/env python3
# Writes the render demo's textures (content/Textures/Demo/*.png): a paved ground tile and a wooden crate.
# A fixed seed, so the committed files can be made again exactly.
import random

from content_writer import CONTENT, write_png

OUT = CONTENT / "Textures" / "Demo"


def value_noise(rng, size, cells):
    grid = [[rng.random() for _ in range(cells + 1)] for _ in range(cells + 1)]
    for r in grid:
        r[cells] = r[0]
    grid[cells] = grid[0]

    def at(x, y):
        fx, fy = x / size * cells, y / size * cells
        ix, iy = int(fx), int(fy)
        tx, ty = fx - ix, fy - iy
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        a = grid[iy][ix] + (grid[iy][ix + 1] - grid[iy][ix]) * tx
        b = grid[iy + 1][ix] + (grid[iy + 1][ix + 1] - grid[iy + 1][ix]) * tx
        return a + (b - a) * ty

    return at


def clamp(v):
    return max(0, min(255, int(v)))


def ground(size=256):
    # Square paving slabs with soft joints and a little grain.
    rng = random.Random(7)
    coarse, fine = value_noise(rng, size, 8), value_noise(rng, size, 64)
    px = []
    for y in range(size):
        for x in range(size):
            slab = 64
            jx, jy = min(x % slab, slab - 1 - x % slab), min(y % slab, slab - 1 - y % slab)
            joint = min(jx, jy)
            shade = 0.78 + 0.12 * coarse(x, y) + 0.10 * fine(x, y) + rng.uniform(-0.03, 0.03)
            if joint < 2:
                shade *= 0.62 + 0.12 * joint
            base = (150, 146, 138)
            px += [clamp(c * shade) for c in base]
    return px


def crate(size=256):
    # Planks inside a darker frame, with grain along the planks.
    rng = random.Random(11)
    grain = value_noise(rng, size, 32)
    px = []
    for y in range(size):
        for x in range(size):
            border = min(x, y, size - 1 - x, size - 1 - y)
            plank = y // 32
            streak = grain((x * 0.25) % size, (y * 4 + plank * 37) % size)
            shade = 0.85 + 0.2 * streak + (0.06 if plank % 2 else 0)
            if border < 20:
                shade = 0.62 + 0.15 * streak
            elif y % 32 < 2:
                shade *= 0.55
            if border in (19, 20):
                shade *= 0.5
            base = (176, 124, 72)
            px += [clamp(c * shade) for c in base]
    return px


if __name__ == "__main__":
    write_png(OUT / "Ground.png", 256, 256, ground())
    write_png(OUT / "Crate.png", 256, 256, crate())
