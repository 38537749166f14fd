"""The building atlas, by day and by night: one texture of 4 x 4 cells that every building of the world
draws from. A facade cell is four bays by four floors of windows; a shop cell one tall storey of shop
windows; the last row also holds a roof and a sheet-metal cell for sheds and hangars. By night the walls
are dark and about half the windows are lit; the night texture is drawn as it is (self-lit)."""
import random
import struct
import zlib

from .common import CONTENT

SIZE = 512
CELLS = 4
CELL = SIZE // CELLS
BAYS = 4  # windows across a facade cell, and floors up it
BAY_M, FLOOR_M = 4.0, 3.5  # metres a bay is wide and a floor high
SHOP_H = 4.5  # metres of the ground-floor shop storey

# (wall, glass, frame, window width 0..1, window height 0..1, style) of the facade cells 0..11.
FACADES = [
    ((0.80, 0.74, 0.62), (0.36, 0.47, 0.58), (0.55, 0.50, 0.42), 0.55, 0.55, "plain"),
    ((0.62, 0.30, 0.22), (0.30, 0.38, 0.46), (0.85, 0.82, 0.76), 0.45, 0.60, "brick"),
    ((0.66, 0.67, 0.68), (0.30, 0.42, 0.52), (0.40, 0.41, 0.43), 0.80, 0.50, "band"),
    ((0.92, 0.91, 0.87), (0.33, 0.45, 0.56), (0.70, 0.70, 0.68), 0.50, 0.62, "plain"),
    ((0.76, 0.64, 0.45), (0.35, 0.42, 0.50), (0.50, 0.40, 0.28), 0.40, 0.55, "brick"),
    ((0.45, 0.55, 0.58), (0.25, 0.35, 0.45), (0.85, 0.88, 0.88), 0.70, 0.60, "band"),
    ((0.86, 0.80, 0.70), (0.40, 0.50, 0.60), (0.65, 0.30, 0.25), 0.50, 0.50, "plain"),
    ((0.55, 0.52, 0.50), (0.28, 0.36, 0.44), (0.30, 0.30, 0.32), 0.85, 0.70, "band"),
    ((0.72, 0.46, 0.36), (0.33, 0.40, 0.48), (0.90, 0.86, 0.80), 0.45, 0.55, "brick"),
    ((0.88, 0.84, 0.62), (0.32, 0.45, 0.55), (0.55, 0.52, 0.40), 0.55, 0.58, "plain"),
    ((0.30, 0.42, 0.52), (0.42, 0.58, 0.72), (0.20, 0.25, 0.30), 0.94, 0.86, "glass"),
    ((0.40, 0.48, 0.46), (0.50, 0.62, 0.66), (0.28, 0.30, 0.30), 0.94, 0.80, "glass"),
]
SHOP_CELLS = (12, 13)
ROOF_CELL, METAL_CELL = 14, 15
LIT = [(1.0, 0.86, 0.55), (1.0, 0.93, 0.75), (0.85, 0.90, 1.0), (1.0, 0.78, 0.45)]


def cell_rect(cell):
    """Texture coordinates (u0, v0, u1, v1) of a cell; v runs down the image, as the renderer reads it."""
    cx, cy = cell % CELLS, cell // CELLS
    inset = 0.5 / SIZE
    return (cx / CELLS + inset, cy / CELLS + inset, (cx + 1) / CELLS - inset, (cy + 1) / CELLS - inset)


def write_png(path, width, height, rgb):
    raw = b"".join(b"\x00" + bytes(rgb[y * width * 3:(y + 1) * width * 3]) for y in range(height))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(png)


class Canvas:
    def __init__(self):
        self.px = bytearray(SIZE * SIZE * 3)

    def rect(self, x0, y0, x1, y1, c):
        row = bytes(max(0, min(255, int(v * 255))) for v in c) * (x1 - x0)
        for y in range(y0, y1):
            i = (y * SIZE + x0) * 3
            self.px[i:i + len(row)] = row

    def grain(self, x0, y0, x1, y1, rng, amount):
        for y in range(y0, y1):
            for x in range(x0, x1):
                i = (y * SIZE + x) * 3
                d = int(rng.uniform(-amount, amount) * 255)
                for k in range(3):
                    self.px[i + k] = max(0, min(255, self.px[i + k] + d))


def scale(c, k, add=(0, 0, 0)):
    return tuple(min(1.0, v * k + a) for v, a in zip(c, add))


def facade(cv, cell, style, night, rng):
    wall, glass, frame, ww, wh, kind = style
    x0, y0 = (cell % CELLS) * CELL, (cell // CELLS) * CELL
    bay = CELL // BAYS
    dark_wall = scale(wall, 0.10, (0.01, 0.012, 0.025))
    cv.rect(x0, y0, x0 + CELL, y0 + CELL, dark_wall if night else wall)
    if kind == "brick" and not night:
        for y in range(y0, y0 + CELL, 4):
            cv.rect(x0, y, x0 + CELL, y + 1, scale(wall, 0.88))
    for f in range(BAYS):
        fy = y0 + f * bay
        if kind == "band":
            cv.rect(x0, fy + bay - 5, x0 + CELL, fy + bay, scale(frame, 0.12) if night else frame)
        for b in range(BAYS):
            bx = x0 + b * bay
            w, h = int(bay * ww), int(bay * wh)
            wx, wy = bx + (bay - w) // 2, fy + (bay - h) // 2
            cv.rect(wx - 1, wy - 1, wx + w + 1, wy + h + 1, scale(frame, 0.1) if night else frame)
            if night:
                if rng.random() < 0.5:
                    lit = LIT[rng.randrange(len(LIT))]
                    cv.rect(wx, wy, wx + w, wy + h, scale(lit, rng.uniform(0.65, 1.0)))
                else:
                    cv.rect(wx, wy, wx + w, wy + h, (0.07, 0.08, 0.12))
            else:
                # Sky in the glass: lighter at the top of each pane.
                for yy in range(h):
                    cv.rect(wx, wy + yy, wx + w, wy + yy + 1, scale(glass, 1.25 - 0.45 * yy / max(1, h)))
            if kind == "glass":
                cv.rect(wx + w // 2, wy, wx + w // 2 + 1, wy + h, scale(frame, 0.1) if night else frame)
    cv.grain(x0, y0, x0 + CELL, y0 + CELL, rng, 0.015 if night else 0.03)


def shop(cv, cell, night, rng, awning):
    x0, y0 = (cell % CELLS) * CELL, (cell // CELLS) * CELL
    bay = CELL // BAYS
    wall = (0.30, 0.28, 0.27)
    cv.rect(x0, y0, x0 + CELL, y0 + CELL, scale(wall, 0.15) if night else wall)
    cv.rect(x0, y0, x0 + CELL, y0 + 22, scale(awning, 0.5) if night else awning)  # the sign band
    for b in range(BAYS):
        bx = x0 + b * bay
        if night:
            c = scale(LIT[b % len(LIT)], 0.95)
        else:
            c = (0.42, 0.52, 0.60)
        cv.rect(bx + 3, y0 + 30, bx + bay - 3, y0 + CELL - 4, c)
        if not night:
            cv.rect(bx + 3, y0 + 30, bx + bay - 3, y0 + 40, (0.60, 0.68, 0.74))
    cv.grain(x0, y0, x0 + CELL, y0 + CELL, rng, 0.02)


def roof(cv, night, rng):
    x0, y0 = (ROOF_CELL % CELLS) * CELL, (ROOF_CELL // CELLS) * CELL
    base = (0.42, 0.42, 0.41)
    cv.rect(x0, y0, x0 + CELL, y0 + CELL, scale(base, 0.12) if night else base)
    cv.grain(x0, y0, x0 + CELL, y0 + CELL, rng, 0.05)
    cv.rect(x0, y0, x0 + CELL, y0 + 3, (0.05, 0.05, 0.05) if night else (0.6, 0.6, 0.58))


def metal(cv, night, rng):
    x0, y0 = (METAL_CELL % CELLS) * CELL, (METAL_CELL // CELLS) * CELL
    for x in range(x0, x0 + CELL):
        k = 0.82 + 0.18 * ((x // 4) % 2)
        c = scale((0.78, 0.79, 0.80), k * (0.14 if night else 1.0))
        cv.rect(x, y0, x + 1, y0 + CELL, c)
    cv.grain(x0, y0, x0 + CELL, y0 + CELL, rng, 0.015)


def write_atlas():
    for night, name in ((False, "MainBuildingAtlasDay"), (True, "MainBuildingAtlasNight")):
        rng = random.Random(11 if night else 7)
        cv = Canvas()
        for i, style in enumerate(FACADES):
            facade(cv, i, style, night, rng)
        shop(cv, SHOP_CELLS[0], night, rng, (0.70, 0.18, 0.16))
        shop(cv, SHOP_CELLS[1], night, rng, (0.16, 0.42, 0.62))
        roof(cv, night, rng)
        metal(cv, night, rng)
        write_png(CONTENT / "Misc" / (name + ".png"), SIZE, SIZE, cv.px)
        print("wrote content/Misc/%s.png" % name)


def small_texture(name, size, painter, seed):
    """A small tiling texture for roads, pavements and ground (size x size, RGB)."""
    rng = random.Random(seed)
    px = bytearray(size * size * 3)
    for y in range(size):
        for x in range(size):
            c = painter(x, y, rng)
            i = (y * size + x) * 3
            px[i:i + 3] = bytes(max(0, min(255, int(v * 255))) for v in c)
    write_png(CONTENT / "Textures" / "World" / (name + ".png"), size, size, px)
    return "Textures/World/" + name


def write_ground_textures():
    out = {}

    def asphalt(x, y, rng):
        g = 0.28 + rng.uniform(-0.04, 0.04)
        return (g, g, g * 1.04)

    def pavement(x, y, rng):
        joint = x % 32 < 1 or y % 32 < 1
        g = (0.55 if joint else 0.70) + rng.uniform(-0.03, 0.03)
        return (g, g * 0.98, g * 0.94)

    def grass(x, y, rng):
        g = rng.uniform(-0.05, 0.05)
        return (0.30 + g, 0.46 + g * 1.4, 0.20 + g)

    def concrete(x, y, rng):
        joint = x % 64 < 1 or y % 64 < 1
        g = (0.50 if joint else 0.60) + rng.uniform(-0.03, 0.03)
        return (g, g, g * 0.97)

    def sand(x, y, rng):
        g = rng.uniform(-0.05, 0.05)
        return (0.80 + g, 0.70 + g, 0.50 + g)

    def dirt(x, y, rng):
        g = rng.uniform(-0.06, 0.06)
        return (0.46 + g, 0.34 + g, 0.22 + g)

    for name, fn, seed in (("Asphalt", asphalt, 1), ("Pavement", pavement, 2), ("Grass", grass, 3),
                           ("Concrete", concrete, 4), ("Sand", sand, 5), ("Dirt", dirt, 6)):
        out[name] = small_texture(name, 64, fn, seed)
    return out
