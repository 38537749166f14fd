"""The City: a grid of streets with junctions, raised pavements with street lamps, blocks of buildings of
several heights on the building atlas, a drift plaza, a park, a tunnel under a bridging building, the
shops and the lanes the road traffic drives on. Geometry is merged by material per chunk of 2 x 2 blocks,
so a software renderer draws a handful of meshes per chunk and culls whole chunks."""
import math
import random

from . import atlas
from .common import AREA_LAYER, Meshes, box_collider, obj, solid

PITCH = 90.0  # street to street
BLOCKS = 8  # blocks a side; streets at -360, -270, ... 360
HALF = PITCH * BLOCKS / 2
ROAD_W = 12.0  # kerb to kerb: one lane each way
LANE = 3.0  # a lane's centre from the street's
PAVE = 4.0
KERB_H = 0.12
LAMP_STEP = 26.0
CHUNK = 2  # blocks a chunk spans
PLAZA = (5, 3)
PARK = (1, 5)
TUNNEL = (-90.0, (-174.0, -96.0))  # x of the street, its covered z range
TUNNEL_TOP = 6.5
SHOPS = {"TuningShop": (4, 2), "CarShop": (2, 4)}
OPENINGS = {"east": (HALF, 0.0), "west": (-HALF, 0.0), "south": (0.0, -HALF), "north": (0.0, HALF)}
WALL = HALF + ROAD_W / 2 + PAVE + 1.0  # the city's outer wall, beyond the ring road's pavement


def street(i):
    return -HALF + i * PITCH


def block_rect(bx, bz):
    """The block's slab (pavement edge to pavement edge)."""
    return (street(bx) + ROAD_W / 2, street(bz) + ROAD_W / 2, street(bx + 1) - ROAD_W / 2,
            street(bz + 1) - ROAD_W / 2)


def chunk_of(x, z):
    n = BLOCKS // CHUNK
    cx = min(n - 1, max(0, int((x + HALF) // (PITCH * CHUNK))))
    cz = min(n - 1, max(0, int((z + HALF) // (PITCH * CHUNK))))
    return cx, cz


class City:
    def __init__(self, seed=5):
        self.rng = random.Random(seed)
        self.chunks = {}
        self.colliders = []
        self.night = {}
        self.lamp_spots = []
        self.building_spots = []

    def meshes(self, x, z):
        c = chunk_of(x, z)
        if c not in self.chunks:
            self.chunks[c] = (Meshes("City"), Meshes("City"))
        return self.chunks[c][0]

    def night_meshes(self, x, z):
        self.meshes(x, z)
        return self.chunks[chunk_of(x, z)][1]

    # Texture coordinates -------------------------------------------------------------------------

    @staticmethod
    def tiled(size):
        """World-scaled coordinates for a tiling texture (`size` metres a tile)."""
        def uv(face, w, h):
            return [(0, h / size), (w / size, h / size), (w / size, 0), (0, 0)]
        return uv

    # Streets ---------------------------------------------------------------------------------------

    def roads(self):
        s = [street(i) for i in range(BLOCKS + 1)]
        hw = ROAD_W / 2
        for x in s:
            for z in s:
                self.meshes(x, z)["Asphalt"].flat(x - hw, z - hw, x + hw, z + hw, 0.005,
                                                  [(0, 1.5), (1.5, 1.5), (1.5, 0), (0, 0)])
        for i in range(BLOCKS + 1):
            for j in range(BLOCKS):
                a, b = s[j] + hw, s[j + 1] - hw
                L = (b - a) / 8
                for x, z0, z1, along in ((s[i], a, b, "z"), ):
                    self.meshes(x, (z0 + z1) / 2)["Asphalt"].flat(x - hw, z0, x + hw, z1, 0.005,
                                                                  [(0, L), (1.5, L), (1.5, 0), (0, 0)])
                    self.markings(x, z0, z1, "z")
                z = s[i]
                self.meshes((a + b) / 2, z)["Asphalt"].flat(a, z - hw, b, z + hw, 0.005,
                                                            [(0, 1.5), (L, 1.5), (L, 0), (0, 0)])
                self.markings(z, a, b, "x")

    def markings(self, c, a, b, along):
        """A dashed centre line, stop lines and zebra crossings at both ends of a street segment."""
        def rect(u0, u1, w0, w1):
            # u along the street, w across it
            if along == "z":
                m = self.meshes(c, (u0 + u1) / 2)["Line"]
                m.flat(c + w0, u0, c + w1, u1, 0.012)
            else:
                m = self.meshes((u0 + u1) / 2, c)["Line"]
                m.flat(u0, c + w0, u1, c + w1, 0.012)
        if along == "z" and c == TUNNEL[0] and a >= TUNNEL[1][0] - 1 and b <= TUNNEL[1][1] + 1:
            rect(a + 1, b - 1, -0.08, 0.08)  # a solid line through the tunnel
            return
        u = a + 7
        while u + 4 < b - 7:
            rect(u, u + 4, -0.08, 0.08)
            u += 10
        for end, sign in ((a, 1), (b, -1)):
            for k in range(5):
                w = -ROAD_W / 2 + 1 + k * 2.2
                rect(min(end + sign * 1, end + sign * 4), max(end + sign * 1, end + sign * 4), w, w + 1.1)

    # Blocks ----------------------------------------------------------------------------------------

    def slab(self, bx, bz, top_mat="Pavement"):
        x0, z0, x1, z1 = block_rect(bx, bz)
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        m = self.meshes(cx, cz)
        m[top_mat].box((cx, KERB_H / 2, cz), (x1 - x0, KERB_H, z1 - z0), self.tiled(4.0 if top_mat == "Pavement" else 8.0))
        self.colliders.append(solid("Slab%d_%d" % (bx, bz), (cx, KERB_H / 2, cz), (x1 - x0, KERB_H, z1 - z0)))
        return x0, z0, x1, z1

    def lamps(self, x0, z0, x1, z1, skip=None):
        """Lamps along the four kerbs of a block, their heads over the road."""
        for side in range(4):
            if side in (0, 1):  # south, north kerbs: lamps along x
                z = z0 + 0.7 if side == 0 else z1 - 0.7
                out = -1 if side == 0 else 1
                pts = [(x, z, 0, out) for x in self._steps(x0, x1)]
            else:
                x = x0 + 0.7 if side == 2 else x1 - 0.7
                out = -1 if side == 2 else 1
                pts = [(x, z, out, 0) for z in self._steps(z0, z1)]
            for x, z, ox, oz in pts:
                if skip and skip(x, z):
                    continue
                self.lamp(x, z, ox, oz)

    @staticmethod
    def _steps(a, b):
        n = max(1, int((b - a - 8) // LAMP_STEP))
        return [a + 4 + (b - a - 8) * (k + 0.5) / n for k in range(n)]

    def lamp(self, x, z, ox, oz):
        m = self.meshes(x, z)
        m["Pole"].prism((x, KERB_H, z), 0.12, 7.0, 4)
        hx, hz = x + ox * 1.2, z + oz * 1.2
        m["Pole"].box(((x + hx) / 2, 7.05, (z + hz) / 2), (abs(ox) * 2.4 + 0.12, 0.12, abs(oz) * 2.4 + 0.12))
        m["LampHead"].box((hx + ox * 0.9, 6.95, hz + oz * 0.9), (0.5 + abs(ox) * 0.3, 0.18, 0.5 + abs(oz) * 0.3),
                          sides=False)
        n = self.night_meshes(x, z)
        n["LampGlow"].box((hx + ox * 0.9, 6.85, hz + oz * 0.9), (0.55 + abs(ox) * 0.3, 0.06, 0.55 + abs(oz) * 0.3),
                          top=False, bottom=True, sides=False)
        px, pz = hx + ox * 2.5, hz + oz * 2.5
        n["LightPool"].flat(px - 5, pz - 5, px + 5, pz + 5, 0.03, [(0, 1), (1, 1), (1, 0), (0, 0)])
        self.colliders.append(solid("Post", (x, KERB_H + 3.5, z), (0.3, 7.0, 0.3)))
        self.lamp_spots.append((x, z))

    @staticmethod
    def walls(m, rect, y0, y1, cell, cell_h, faces="snew"):
        """Facades of a box on the atlas: each face is cut into cells about 16 m wide (whole cells, so no
        window is cut) and `cell_h` high, the top row cut to fit."""
        x0, z0, x1, z1 = rect
        sides = {"s": ((x0, z0), (x1, z0), (0, 0, -1)), "n": ((x1, z1), (x0, z1), (0, 0, 1)),
                 "e": ((x1, z0), (x1, z1), (1, 0, 0)), "w": ((x0, z1), (x0, z0), (-1, 0, 0))}
        u0, v0, u1, v1 = atlas.cell_rect(cell)
        for face in faces:
            a, b, n = sides[face]
            length = math.hypot(b[0] - a[0], b[1] - a[1])
            ux, uz = (b[0] - a[0]) / length, (b[1] - a[1]) / length
            count = max(1, round(length / (atlas.BAY_M * atlas.BAYS)))
            seg = length / count
            for k in range(count):
                pa = (a[0] + ux * seg * k, a[1] + uz * seg * k)
                pb = (a[0] + ux * seg * (k + 1), a[1] + uz * seg * (k + 1))
                y = y0
                while y < y1 - 0.01:
                    h = min(cell_h, y1 - y)
                    vt = v1 - (v1 - v0) * h / cell_h
                    m.quad([(pa[0], y, pa[1]), (pb[0], y, pb[1]), (pb[0], y + h, pb[1]), (pa[0], y + h, pa[1])],
                           [(u0, v1), (u1, v1), (u1, vt), (u0, vt)], n)
                    y += h

    @staticmethod
    def roof_top(m, rect, y):
        u0, v0, u1, v1 = atlas.cell_rect(atlas.ROOF_CELL)
        m.flat(rect[0], rect[1], rect[2], rect[3], y, [(u0, v1), (u1, v1), (u1, v0), (u0, v0)])

    def building(self, x0, z0, x1, z1, floors, style, shop_sides, shop_cell):
        """A block of flats or offices: a shop storey on the street sides, facades above, a roof."""
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        w, d = x1 - x0, z1 - z0
        rect = (x0, z0, x1, z1)
        cell_h = atlas.FLOOR_M * atlas.BAYS
        shop_top = KERB_H + atlas.SHOP_H
        top = shop_top + floors * atlas.FLOOR_M
        m = self.meshes(cx, cz)["Building"]
        shops = "".join(f for f in "snew" if f in shop_sides)
        plain = "".join(f for f in "snew" if f not in shop_sides)
        self.walls(m, rect, KERB_H, shop_top, shop_cell, atlas.SHOP_H, shops)
        self.walls(m, rect, KERB_H, shop_top, style, cell_h, plain)
        self.walls(m, rect, shop_top, top, style, cell_h)
        self.roof_top(m, rect, top)
        if floors >= 6:
            # A plant room on the roof.
            rw, rd = min(8.0, w / 3), min(6.0, d / 3)
            r = (cx - rw / 2, cz - rd / 2, cx + rw / 2, cz + rd / 2)
            self.walls(m, r, top, top + 3, atlas.METAL_CELL, 3.0)
            self.roof_top(m, r, top + 3)
        self.colliders.append(solid("House", (cx, top / 2, cz), (w, top, d)))
        self.building_spots.append((cx, cz, w, d, top))
        return top

    def block(self, bx, bz):
        x0, z0, x1, z1 = self.slab(bx, bz)
        self.lamps(x0, z0, x1, z1, skip=self.in_tunnel)
        ix0, iz0, ix1, iz1 = x0 + PAVE, z0 + PAVE, x1 - PAVE, z1 - PAVE
        cxm, czm = (x0 + x1) / 2, (z0 + z1) / 2
        centre = max(abs(cxm), abs(czm)) / HALF  # 0 downtown, 1 at the edge
        lo, hi = (8, 22) if centre < 0.3 else (4, 12) if centre < 0.6 else (1, 6)
        splits = self.rng.choice([(2, 2), (2, 3), (3, 2), (1, 2), (2, 1)])
        xs = self._cuts(ix0, ix1, splits[0])
        zs = self._cuts(iz0, iz1, splits[1])
        for i in range(splits[0]):
            for j in range(splits[1]):
                gap = self.rng.choice([0.0, 1.0, 2.5])
                a, b = xs[i] + gap, xs[i + 1] - gap
                c, d = zs[j] + gap, zs[j + 1] - gap
                sides = set()
                if i == 0:
                    sides.add("w")
                if i == splits[0] - 1:
                    sides.add("e")
                if j == 0:
                    sides.add("s")
                if j == splits[1] - 1:
                    sides.add("n")
                style = self.rng.randrange(len(atlas.FACADES))
                if hi > 14 and self.rng.random() < 0.4:
                    style = self.rng.choice([10, 11])
                self.building(a, c, b, d, self.rng.randint(lo, hi), style, sides,
                              self.rng.choice(atlas.SHOP_CELLS))

    def _cuts(self, a, b, n):
        cuts = [a]
        for k in range(1, n):
            cuts.append(a + (b - a) * k / n + self.rng.uniform(-4, 4))
        return cuts + [b]

    def plaza(self, bx, bz):
        """An open paved square flush with the road, to drift on; planters and a statue at its edges."""
        x0, z0, x1, z1 = block_rect(bx, bz)
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        m = self.meshes(cx, cz)
        m["PlazaStone"].flat(x0, z0, x1, z1, 0.02, self.tiled(6.0)("top", x1 - x0, z1 - z0))
        for px, pz in ((x0 + 4, z0 + 4), (x1 - 4, z0 + 4), (x0 + 4, z1 - 4), (x1 - 4, z1 - 4)):
            m["Planter"].box((px, 0.4, pz), (3, 0.8, 3))
            m["Hedge"].box((px, 1.1, pz), (2.6, 0.8, 2.6), bottom=False)
            self.colliders.append(solid("Planter", (px, 0.4, pz), (3, 0.8, 3)))
        self.lamps(x0, z0, x1, z1, skip=lambda x, z: abs(x - cx) < 20 and abs(z - cz) < 20)
        return (cx, cz)

    def park(self, bx, bz):
        x0, z0, x1, z1 = self.slab(bx, bz, "Grass")
        self.lamps(x0, z0, x1, z1)
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        m = self.meshes(cx, cz)
        m["Pavement"].flat(cx - 2, z0, cx + 2, z1, KERB_H + 0.01, self.tiled(4.0)("top", 4, z1 - z0))
        m["Pavement"].flat(x0, cz - 2, x1, cz + 2, KERB_H + 0.01, self.tiled(4.0)("top", x1 - x0, 4))
        for k in range(22):
            tx, tz = self.rng.uniform(x0 + 6, x1 - 6), self.rng.uniform(z0 + 6, z1 - 6)
            if abs(tx - cx) < 5 or abs(tz - cz) < 5:
                continue
            self.tree(tx, tz, self.rng.uniform(0.8, 1.3))

    def tree(self, x, z, s, base=KERB_H):
        m = self.meshes(x, z)
        m["Bark"].prism((x, base, z), 0.25 * s, 3.0 * s, 5)
        m["Leaves"].box((x, base + 4.2 * s, z), (3.6 * s, 2.6 * s, 3.6 * s), bottom=True)
        m["Leaves"].box((x, base + 5.9 * s, z), (2.4 * s, 1.4 * s, 2.4 * s))
        self.colliders.append(solid("Tree", (x, base + 1.5 * s, z), (0.5 * s, 3 * s, 0.5 * s)))

    def tunnel(self):
        """The street at x = -90 runs for a block under a building that bridges it."""
        x, (z0, z1) = TUNNEL
        hw = ROAD_W / 2
        m = self.meshes(x, (z0 + z1) / 2)
        length = z1 - z0
        for side in (-1, 1):
            wx = x + side * (hw + 0.3)
            m["TunnelWall"].box((wx, TUNNEL_TOP / 2, (z0 + z1) / 2), (0.6, TUNNEL_TOP, length), self.tiled(3.0))
            self.colliders.append(solid("TunnelWall", (wx, TUNNEL_TOP / 2, (z0 + z1) / 2), (0.6, TUNNEL_TOP, length)))
            for k in range(int(length // 8)):
                m["TunnelLight"].box((x + side * (hw - 0.02), 4.6, z0 + 4 + k * 8), (0.1, 0.25, 2.2), top=False)
        m["TunnelWall"].box((x, TUNNEL_TOP + 0.4, (z0 + z1) / 2), (ROAD_W + 1.2, 0.8, length), bottom=True)
        # The building over the tunnel: its mass stands on the tunnel's roof.
        mass = (ROAD_W + 1.2, 24.0, length)
        centre = (x, TUNNEL_TOP + 0.8 + mass[1] / 2, (z0 + z1) / 2)
        rect = (x - mass[0] / 2, z0, x + mass[0] / 2, z1)
        self.walls(m["Building"], rect, TUNNEL_TOP + 0.8, TUNNEL_TOP + 0.8 + mass[1], 3, atlas.FLOOR_M * atlas.BAYS)
        self.roof_top(m["Building"], rect, TUNNEL_TOP + 0.8 + mass[1])
        self.colliders.append(solid("TunnelBlock", centre, mass))

    @staticmethod
    def in_tunnel(x, z):
        return abs(x - TUNNEL[0]) < ROAD_W / 2 + 2 and TUNNEL[1][0] - 2 < z < TUNNEL[1][1] + 2

    def outer_wall(self):
        """A brick wall round the city beyond the ring road's outer pavement, open where the connection
        roads leave (the middle of each side)."""
        gap = ROAD_W / 2 + 2
        h = 3.0
        e = HALF + ROAD_W / 2  # the ring road's outer kerb
        for sign in (-1, 1):
            pa, pb = sorted((sign * e, sign * (WALL - 0.5)))
            for a, b in ((-WALL, -gap), (gap, WALL)):
                mid = (a + b) / 2
                for centre, size in (((sign * WALL, h / 2, mid), (1.0, h, b - a)),
                                     ((mid, h / 2, sign * WALL), (b - a, h, 1.0))):
                    self.meshes(centre[0], centre[2])["CityWall"].box(centre, size, self.tiled(4.0))
                    self.colliders.append(solid("CityWall", centre, size))
                for centre, size in ((((pa + pb) / 2, KERB_H / 2, mid), (pb - pa, KERB_H, b - a)),
                                     ((mid, KERB_H / 2, (pa + pb) / 2), (b - a, KERB_H, pb - pa))):
                    self.meshes(centre[0], centre[2])["Pavement"].box(centre, size, self.tiled(4.0))
                    self.colliders.append(solid("OuterPavement", centre, size))

    # Traffic lanes ---------------------------------------------------------------------------------

    def lanes(self):
        """Nodes a lane's width right of each street's centre, 9 m out from every junction, and the links
        between them: along each street, and through each junction to every other street but back."""
        dirs = {"n": (0, 1), "e": (1, 0), "s": (0, -1), "w": (-1, 0)}
        nodes, index, links = [], {}, []

        def right(d):
            return (d[1], -d[0])

        def node(key, p):
            if key not in index:
                index[key] = len(nodes)
                nodes.append([round(p[0], 2), 0.0, round(p[1], 2)])
            return index[key]

        n = BLOCKS + 1
        stop = ROAD_W / 2 + 3
        for i in range(n):
            for j in range(n):
                jx, jz = street(i), street(j)
                for name, d in dirs.items():
                    ni, nj = i + d[0], j + d[1]
                    if not (0 <= ni < n and 0 <= nj < n):
                        continue
                    ro, ri = right(d), right((-d[0], -d[1]))
                    node(("out", i, j, name), (jx + d[0] * stop + ro[0] * LANE, jz + d[1] * stop + ro[1] * LANE))
                    node(("in", i, j, name), (jx + d[0] * stop + ri[0] * LANE, jz + d[1] * stop + ri[1] * LANE))
        back = {"n": "s", "s": "n", "e": "w", "w": "e"}
        for (kind, i, j, name), k in list(index.items()):
            d = dirs[name]
            if kind == "out":
                links += [k, index[("in", i + d[0], j + d[1], back[name])]]
            else:
                for other in dirs:
                    if other != name and ("out", i, j, other) in index:
                        links += [k, index[("out", i, j, other)]]
        return nodes, links

    # The whole city --------------------------------------------------------------------------------

    def build(self):
        self.roads()
        special = {PLAZA, PARK} | set(SHOPS.values())
        for bx in range(BLOCKS):
            for bz in range(BLOCKS):
                if (bx, bz) == PLAZA:
                    self.plaza_centre = self.plaza(bx, bz)
                elif (bx, bz) == PARK:
                    self.park(bx, bz)
                elif (bx, bz) not in special:
                    self.block(bx, bz)
        self.shop_fronts = {}
        for name, (bx, bz) in SHOPS.items():
            self.shop_fronts[name] = self.shop_block(name, bx, bz)
        self.tunnel()
        self.outer_wall()

    def shop_block(self, name, bx, bz):
        """A block whose south side is a shop: a big low hall with a wide door, its sign over the door."""
        x0, z0, x1, z1 = self.slab(bx, bz)
        self.lamps(x0, z0, x1, z1, skip=lambda x, z: z < z0 + 2 and abs(x - (x0 + x1) / 2) < 14)
        ix0, iz0, ix1, iz1 = x0 + PAVE, z0 + PAVE, x1 - PAVE, z1 - PAVE
        mid = (ix0 + ix1) / 2
        self.building(ix0, iz0 + 26, ix1, iz1, self.rng.randint(3, 6), self.rng.randrange(10), {"n", "e", "w"},
                      atlas.SHOP_CELLS[1])
        # The hall, open to the street through its door.
        m = self.meshes(mid, iz0 + 12)
        hall_h = 7.0
        for wx in (ix0 + 0.4, ix1 - 0.4):
            m["ShopWall"].box((wx, KERB_H + hall_h / 2, iz0 + 12.5), (0.8, hall_h, 25), self.tiled(4.0))
            self.colliders.append(solid("ShopWall", (wx, KERB_H + hall_h / 2, iz0 + 12.5), (0.8, hall_h, 25)))
        for a, b in ((ix0, mid - 7), (mid + 7, ix1)):
            m["ShopWall"].box(((a + b) / 2, KERB_H + hall_h / 2, iz0 + 0.4), (b - a, hall_h, 0.8), self.tiled(4.0))
            self.colliders.append(solid("ShopWall", ((a + b) / 2, KERB_H + hall_h / 2, iz0 + 0.4), (b - a, hall_h, 0.8)))
        m["ShopWall"].box((mid, KERB_H + hall_h - 1.2, iz0 + 0.4), (14, 2.4, 0.8))
        m["ShopWall"].box((mid, KERB_H + hall_h + 0.2, iz0 + 12.5), (ix1 - ix0, 0.4, 25), bottom=True)
        self.colliders.append(solid("ShopRoof", (mid, KERB_H + hall_h + 0.2, iz0 + 12.5), (ix1 - ix0, 0.4, 25)))
        m["Sign" + name].box((mid, KERB_H + hall_h + 1.4, iz0 + 0.2), (16, 2.0, 0.4))
        m["ShopFloor"].flat(ix0, iz0, ix1, iz0 + 25, KERB_H + 0.01, self.tiled(3.0)("top", ix1 - ix0, 25))
        return (mid, iz0 - PAVE - ROAD_W / 2 + 2)

    def objects(self):
        """The city's scene objects: the ground named "City", the merged chunks, the colliders."""
        chunks = []
        for (cx, cz), (day, night) in sorted(self.chunks.items()):
            name = "Chunk%d_%d" % (cx, cz)
            kids = day.renderers(name, shadows=("Building", "Pole", "Leaves", "Bark", "Planter", "ShopWall",
                                                "TunnelWall", "CityWall"))
            if not night.by_mat == {}:
                kids.append(obj("NightLights", tag="no", children=night.renderers(name + "_Night")))
            chunks.append(obj(name, children=kids))
        ground = obj("City", (0, -0.5, 0), comps=[box_collider((2 * WALL + 4, 1, 2 * WALL + 4))], layer=AREA_LAYER)
        return ground, chunks, self.colliders
