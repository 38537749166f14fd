"""The Port (quays, cranes, container rows, water), the Airport (runway, taxiways, apron, hangars, big
ramps) and the Offroad (hills on a terrain collider, a dirt road, a quarry, jumps), and the ramps they
share. Each area lies over a flat ground collider named as the area, on the area layer."""
import math
import random

from . import atlas
from .common import AREA_LAYER, Meshes, box_collider, obj, renderer, rotate_y, solid

PORT = (540.0, -320.0, 900.0, 320.0)  # land x0, z0, x1, z1; the sea lies east of x1
BASIN = (780.0, -60.0, 900.0, 60.0)  # a dock cut into the land
SEA_X1, WATER_Y, SEABED_Y = 1300.0, -1.6, -9.0
AIRPORT = (-560.0, -1300.0, 560.0, -600.0)
RUNWAY_Z, TAXI_Z = -1080.0, -960.0
OFFROAD = (-1400.0, -400.0, -560.0, 400.0)
TERRAIN_BASE, TERRAIN_H, TERRAIN_RES = -30.0, 90.0, 65
ROAD_Y = 0.0


def tiled(size):
    def uv(face, w, h):
        return [(0, h / size), (w / size, h / size), (w / size, 0), (0, 0)]
    return uv


def kicker(name, pos, yaw, deg, width=6.0, curve=25.0, run=6.0, mat="Ramp"):
    """A ramp that bends the road up along a circular curve, then runs straight to its lip, so the
    suspension settles before the rider leaves it (a plain wedge kicks it at the foot)."""
    a = math.radians(deg)
    n = max(2, round(curve * a / 1.0))
    pts = [(curve * math.sin(a * i / n), curve * (1 - math.cos(a * i / n))) for i in range(n + 1)]
    end = pts[-1]
    pts.append((end[0] + run * math.cos(a), end[1] + run * math.sin(a)))
    t = 1.0
    parts = []
    for i, ((z0, y0), (z1, y1)) in enumerate(zip(pts, pts[1:])):
        length = math.hypot(z1 - z0, y1 - y0)
        slope = math.atan2(y1 - y0, z1 - z0)
        cz = (z0 + z1) / 2 + (t / 2) * math.sin(slope)
        cy = (y0 + y1) / 2 - (t / 2) * math.cos(slope)
        parts.append(obj("Part%d" % i, [0, cy, cz], [-math.degrees(slope), 0, 0], [width, t, length + 0.02],
                         [renderer("box", mat), box_collider()]))
    lip_z, lip_y = pts[-1]
    top = lip_y - 1.2 * math.tan(a) - t / math.cos(a)
    if top > 0.05:
        parts.append(obj("Support", [0, top / 2, lip_z - 0.6], None, [width, top, 1.2],
                         [renderer("box", "Concrete"), box_collider()]))
    return obj(name, pos, [0, yaw, 0], children=parts), lip_z, lip_y


def ground(name, rect, y_top, depth=1.0):
    x0, z0, x1, z1 = rect
    return obj(name, ((x0 + x1) / 2, y_top - depth / 2, (z0 + z1) / 2),
               comps=[box_collider((x1 - x0, depth, z1 - z0))], layer=AREA_LAYER)


# The Port -----------------------------------------------------------------------------------------

def port(rng):
    m = Meshes("Port")
    colliders, props = [], []
    x0, z0, x1, z1 = PORT
    bx0, bz0, bx1, bz1 = BASIN
    lands = [(x0, z0, bx0, z1), (bx0, z0, x1, bz0), (bx0, bz1, x1, z1)]
    # One ground object named as the area, with a box for each piece of land and one for the sea bed.
    boxes = [(r, 0.0) for r in lands] + [((bx0, z0 - 200, SEA_X1, z1 + 200), SEABED_Y)]
    grounds = [obj("Port", comps=[box_collider((r[2] - r[0], 1.0, r[3] - r[1]), ((r[0] + r[2]) / 2, y - 0.5, (r[1] + r[3]) / 2))
                                  for r, y in boxes], layer=AREA_LAYER)]
    for r in lands:
        m["Concrete"].flat(r[0], r[1], r[2], r[3], 0.005, tiled(12)("top", r[2] - r[0], r[3] - r[1]))
    # Quay walls down to the sea bed, and the water.
    for a, b, c, d in ((x1, z0, x1, bz0), (x1, bz1, x1, z1), (bx0, bz0, bx0, bz1)):
        m["QuayWall"].box(((a + c) / 2, (SEABED_Y) / 2, (b + d) / 2), (1.0, -SEABED_Y, d - b), tiled(4), top=False)
    for a, c, zz in ((bx0, x1, bz0), (bx0, x1, bz1)):
        m["QuayWall"].box(((a + c) / 2, SEABED_Y / 2, zz), (c - a, -SEABED_Y, 1.0), tiled(4), top=False)
    m["Water"].flat(bx0, z0 - 200, SEA_X1, z1 + 200, WATER_Y, tiled(40)("top", SEA_X1 - bx0, z1 - z0 + 400))
    # Bollards along the quay edge.
    for z in range(int(z0) + 10, int(z1), 20):
        if bz0 - 2 < z < bz1 + 2:
            continue
        m["Bollard"].prism((x1 - 1.2, 0, z), 0.3, 0.8, 6)
        colliders.append(solid("Bollard", (x1 - 1.2, 0.4, z), (0.6, 0.8, 0.6)))
    # Container rows with lanes between them to weave through.
    colours = ["ContainerRed", "ContainerBlue", "ContainerGreen", "ContainerOrange", "ContainerGrey"]
    u0, v0, u1, v1 = atlas.cell_rect(atlas.METAL_CELL)
    metal = lambda f, w, h: [(u0, v1), (u1, v1), (u1, v0), (u0, v0)]
    container_spots = []
    for row in range(6):
        cx = 610 + row * 22
        for k in range(14):
            cz = -280 + k * 40 + (row % 2) * 12
            if abs(cz) < 20:
                continue
            if rng.random() < 0.2:
                continue
            stack = rng.choice([1, 1, 2, 2, 3])
            for s in range(stack):
                m[rng.choice(colours)].box((cx, 1.3 + 2.6 * s, cz), (2.5, 2.6, 12.2), metal)
            colliders.append(solid("Container", (cx, 1.3 * stack, cz), (2.5, 2.6 * stack, 12.2)))
            container_spots.append((cx, cz, stack))
    # Gantry cranes on the quay over rails, and warehouses at the back.
    for k, cz in enumerate((-220, -120, 120, 220)):
        cx = x1 - 14
        for dz in (-9, 9):
            for dx in (-8, 8):
                m["CraneYellow"].box((cx + dx, 14, cz + dz), (1.2, 28, 1.2))
                colliders.append(solid("CraneLeg", (cx + dx, 14, cz + dz), (1.2, 28, 1.2)))
            m["CraneYellow"].box((cx, 28.5, cz + dz), (18, 1.5, 1.5))
        m["CraneYellow"].box((cx + 14, 30.5, cz), (60, 2.0, 3.0))
        m["CraneCab"].box((cx + 4, 27.5, cz), (4, 3, 4))
        m["Rail"].box((cx - 8, 0.05, cz), (0.3, 0.1, 60), top=True, sides=False)
        m["Rail"].box((cx + 8, 0.05, cz), (0.3, 0.1, 60), top=True, sides=False)
    for k, cz in enumerate((-240, -120, 100, 230)):
        r = (556, cz - 35, 590, cz + 35)
        h = 12.0
        walls(m["Building"], r, 0, h, atlas.METAL_CELL, h)
        roof(m["Building"], r, h)
        colliders.append(solid("Warehouse", ((r[0] + r[2]) / 2, h / 2, cz), (r[2] - r[0], h, 70)))
    kick, _, _ = kicker("QuayRamp", (700, 0, -300), 0, 16, width=7, curve=25, run=6)
    props.append(kick)
    sea = (bx0, z0 - 200, SEA_X1, z1 + 200)
    return m, grounds, colliders, props, sea, container_spots


def walls(m, rect, y0, y1, cell, cell_h):
    from .city import City
    City.walls(m, rect, y0, y1, cell, cell_h)


def roof(m, rect, y):
    from .city import City
    City.roof_top(m, rect, y)


# The Airport --------------------------------------------------------------------------------------

def airport(rng):
    m = Meshes("Airport")
    colliders, props = [], []
    x0, z0, x1, z1 = AIRPORT
    grounds = [ground("Airport", AIRPORT, 0.0)]
    m["Grass"].flat(x0, z0, x1, z1, 0.0, tiled(10)("top", x1 - x0, z1 - z0))
    m["Runway"].flat(-520, RUNWAY_Z - 22.5, 520, RUNWAY_Z + 22.5, 0.01, tiled(12)("top", 1040, 45))
    for x in range(-500, 500, 40):
        m["Line"].flat(x, RUNWAY_Z - 0.5, x + 20, RUNWAY_Z + 0.5, 0.02)
    for x in (-515, 495):
        for k in range(8):
            z = RUNWAY_Z - 18 + k * 5
            m["Line"].flat(x, z, x + 18, z + 2, 0.02)
    m["Runway"].flat(-480, TAXI_Z - 10, 480, TAXI_Z + 10, 0.01, tiled(12)("top", 960, 20))
    for x in (-460, 0, 460):
        m["Runway"].flat(x - 10, RUNWAY_Z + 22, x + 10, TAXI_Z - 10, 0.011, tiled(12)("top", 20, 100))
        m["Runway"].flat(x - 10, TAXI_Z + 10, x + 10, -820, 0.011, tiled(12)("top", 20, 130))
    for x in range(-470, 470, 12):
        m["TaxiLine"].flat(x, TAXI_Z - 0.15, x + 6, TAXI_Z + 0.15, 0.02)
    # The apron and the approach road from the city.
    m["Concrete"].flat(-320, -830, 320, -700, 0.012, tiled(12)("top", 640, 130))
    m["Runway"].flat(-7, -700, 7, z1, 0.012, tiled(12)("top", 14, z1 + 700))
    # Hangars open to the apron, a terminal and a tower.
    for k, hx in enumerate((-240, -140, 140, 240)):
        r = (hx - 40, -700, hx + 40, -640)
        h = 18.0
        hall = 14.0
        for wx in (r[0] + 0.5, r[2] - 0.5):
            m["Hangar"].box((wx, h / 2, -670), (1.0, h, 60), metal_uv())
            colliders.append(solid("HangarWall", (wx, h / 2, -670), (1.0, h, 60)))
        m["Hangar"].box((hx, h / 2, -640.5), (80, h, 1.0), metal_uv())
        m["Hangar"].box((hx, h - (h - hall) / 2, -699.5), (80, h - hall, 1.0), metal_uv())
        m["HangarRoof"].box((hx, h + 0.3, -670), (82, 0.6, 62), bottom=True)
        colliders.append(solid("HangarBack", (hx, h / 2, -640.5), (80, h, 1.0)))
        colliders.append(solid("HangarLintel", (hx, h - (h - hall) / 2, -699.5), (80, h - hall, 1.0)))
        colliders.append(solid("HangarRoof", (hx, h + 0.3, -670), (82, 0.6, 62)))
        m["Concrete"].flat(r[0] + 1, r[1], r[2] - 1, r[3] - 1, 0.015, tiled(12)("top", 78, 59))
    r = (-60, -690, 60, -650)
    walls(m["Building"], r, 0, 14, 10, 14.0)
    roof(m["Building"], r, 14)
    colliders.append(solid("Terminal", (0, 7, -670), (120, 14, 40)))
    m["Tower"].prism((90, 0, -660), 3.0, 30, 8)
    m["TowerCab"].box((90, 32, -660), (9, 4, 9))
    colliders.append(solid("Tower", (90, 17, -660), (6, 34, 6)))
    # The big ramps on the taxiway's west end: a 50 m and a 100 m jump, and runs to reach them.
    ramps = []
    for name, deg, x, curve, run, width in (("Ramp50", 24, -300, 40, 10, 10), ("Ramp100", 30, 200, 50, 12, 12)):
        kick, lip_z, lip_y = kicker(name, (x, 0, -780), -90, deg, width=width, curve=curve, run=run, mat="RampBig")
        props.append(kick)
        ramps.append((name, x, lip_z, lip_y))
    # Perimeter fence with the two gates (the city road at x = 0, the off-road road at the west end).
    fence = []
    for (a, b, c, d) in ((x0, z0, x1, z0), (x1, z0, x1, z1), (x0, z1, -12, z1), (12, z1, x1, z1),
                         (x0, z0, x0, -780), (x0, -740, x0, z1)):
        cx, cz = (a + c) / 2, (b + d) / 2
        size = (max(0.4, c - a), 2.0, max(0.4, d - b))
        m["Fence"].box((cx, 1.0, cz), size)
        colliders.append(solid("Fence", (cx, 1.0, cz), size))
        fence.append((cx, cz))
    return m, grounds, colliders, props, ramps


def metal_uv():
    u0, v0, u1, v1 = atlas.cell_rect(atlas.METAL_CELL)
    return lambda f, w, h: [(u0, v1), (u1, v1), (u1, v0), (u0, v0)]


# The Offroad --------------------------------------------------------------------------------------

ROAD = [(-560, 0), (-700, 0), (-820, 120), (-980, 160), (-1120, 40), (-1200, -120), (-1340, -150)]
BRANCH = [(-700, 0), (-760, -200), (-720, -400)]  # to the airport road
QUARRY = (-1000, -200, 70.0)  # centre x, z and radius of the pit
QUARRY_FLOOR = -24.0


def _dist_to_path(x, z, path):
    best = 1e9
    for (ax, az), (bx, bz) in zip(path, path[1:]):
        dx, dz = bx - ax, bz - az
        t = max(0.0, min(1.0, ((x - ax) * dx + (z - az) * dz) / (dx * dx + dz * dz)))
        best = min(best, math.hypot(x - ax - t * dx, z - az - t * dz))
    return best


def offroad_height(x, z):
    """World height of the off-road ground at (x, z)."""
    x0, z0, x1, z1 = OFFROAD
    road = min(_dist_to_path(x, z, ROAD), _dist_to_path(x, z, BRANCH))
    hills = (10 * math.sin(x * 0.011) * math.cos(z * 0.013) + 7 * math.sin(x * 0.023 + 1.3) * math.sin(z * 0.019)
             + 6 * math.cos((x + z) * 0.008))
    hills = max(0.0, hills + 6)
    edge = min(x - x0, x1 - x, z - z0, z1 - z)
    rim = max(0.0, 1 - edge / 90.0) ** 2 * 45
    flat = min(1.0, max(0.0, (road - 12) / 40))
    h = (hills + rim) * flat
    if x > x1 - 30 or z < z0 + 30:
        # where the connection roads come in, the ground stays level with them
        openings = min(math.hypot(x - x1, z), math.hypot(x + 720, z - z0))
        h *= min(1.0, max(0.0, (openings - 20) / 40))
    qx, qz, qr = QUARRY
    d = math.hypot(x - qx, z - qz)
    if d < qr:
        h = min(h, QUARRY_FLOOR + (0 - QUARRY_FLOOR) * max(0.0, (d - qr * 0.55) / (qr * 0.45)) ** 0.5)
    return h


def offroad(rng):
    """The "Misc/OffroadParent" template's children (positions relative to its root at the origin)."""
    m = Meshes("Offroad")
    x0, z0, x1, z1 = OFFROAD
    res = TERRAIN_RES
    sx, sz = (x1 - x0) / (res - 1), (z1 - z0) / (res - 1)
    heights, layers = [], []
    for j in range(res):
        for i in range(res):
            h = offroad_height(x0 + i * sx, z0 + j * sz)
            heights.append(round((h - TERRAIN_BASE) / TERRAIN_H, 5))
    cells = res - 1
    weights = []
    for j in range(cells):
        for i in range(cells):
            cx, cz = x0 + (i + 0.5) * sx, z0 + (j + 0.5) * sz
            road = min(_dist_to_path(cx, cz, ROAD), _dist_to_path(cx, cz, BRANCH))
            h = offroad_height(cx, cz)
            layer = 1 if road < 16 else (0 if h < 4 or (math.sin(cx * 0.02) + math.cos(cz * 0.017)) > 0.6 else 2)
            w = [0.0, 0.0, 0.0]
            w[layer] = 1.0
            weights += w
            layers.append(layer)
    look = {0: "Sand", 1: "DirtGround", 2: "GrassHill"}

    def hpos(i, j):
        return (x0 + i * sx, heights[j * res + i] * TERRAIN_H + TERRAIN_BASE, z0 + j * sz)

    for j in range(cells):
        for i in range(cells):
            a, b, c, d = hpos(i, j), hpos(i + 1, j), hpos(i + 1, j + 1), hpos(i, j + 1)
            n = normal(a, b, d)
            uv = [(i * 0.5, j * 0.5), ((i + 1) * 0.5, j * 0.5), ((i + 1) * 0.5, (j + 1) * 0.5), (i * 0.5, (j + 1) * 0.5)]
            m[look[layers[j * cells + i]]].quad([a, b, c, d], uv, n)
    terrain = obj("Terrain", (x0, TERRAIN_BASE, z0), comps=[{
        "type": "TerrainCollider", "sharedMaterial": "PhysicMaterials/Terrain",
        "terrainData": {"size": [x1 - x0, TERRAIN_H, z1 - z0], "heightmapResolution": res, "heights": heights,
                        "alphamapResolution": cells, "alphamapLayers": 3, "alphamaps": weights}}])
    # The dirt road: level boxes a little above the flattened ground, in the road's own material.
    road = []
    for path, name in ((ROAD, "DirtRoad"), (BRANCH, "DirtRoadSouth")):
        for k, ((ax, az), (bx, bz)) in enumerate(zip(path, path[1:])):
            length = math.hypot(bx - ax, bz - az)
            yaw = math.degrees(math.atan2(bx - ax, bz - az))
            road.append(obj("%s%d" % (name, k), ((ax + bx) / 2, ROAD_Y - 0.25 + 0.03, (az + bz) / 2), (0, yaw, 0),
                            (10, 0.5, length + 10),
                            [renderer("box", "DirtRoad", False), box_collider(material="PhysicMaterials/DirtRoad")]))
    props = []
    for name, deg, pos, yaw in (("DirtJump10", 14, (-880, 0, 60), 0), ("DirtJump20", 20, (-1060, 0, 40), 60)):
        gy = offroad_height(pos[0], pos[2])
        kick, _, _ = kicker(name, (pos[0], gy, pos[2]), yaw, deg, width=7, mat="DirtRamp")
        props.append(kick)
    ground_obj = ground("Offroad", (x0, z0, x1, z1), QUARRY_FLOOR - 6)
    return m, ground_obj, terrain, road, props


def normal(a, b, d):
    u = (b[0] - a[0], b[1] - a[1], b[2] - a[2])
    v = (d[0] - a[0], d[1] - a[1], d[2] - a[2])
    n = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
    if n[1] < 0:
        n = (-n[0], -n[1], -n[2])
    length = math.sqrt(sum(c * c for c in n)) or 1
    return (n[0] / length, n[1] / length, n[2] / length)


# Connections --------------------------------------------------------------------------------------

CONNECTIONS = {
    # name: (from area, to area, path)
    "PortCityConnection": ("City", "Port", [(374.0, 0.0), (540.0, 0.0)]),
    "CityAirportConnection": ("City", "Airport", [(0.0, -374.0), (0.0, -600.0)]),
    "CityOffroadConnection": ("City", "Offroad", [(-374.0, 0.0), (-560.0, 0.0)]),
    "AirportOffroadConnection": ("Airport", "Offroad", [(-560.0, -760.0), (-720.0, -600.0), (-720.0, -400.0)]),
}


def connection(name, a, b, path, trigger_fn):
    """A road between two areas with guard rails, over its own ground, and the four switching triggers:
    riding from a to b passes "Disable<b>" (nothing to do), "Enable<a>" (already shown), "Enable<b>" and
    "Disable<a>"; riding back passes them the other way round."""
    kids = []
    m = Meshes("Connections")
    for k, ((ax, az), (bx, bz)) in enumerate(zip(path, path[1:])):
        length = math.hypot(bx - ax, bz - az)
        yaw = math.degrees(math.atan2(bx - ax, bz - az))
        ext = 6.0 if k < len(path) - 2 else 0.0
        cx, cz = (ax + bx) / 2, (az + bz) / 2
        kids.append(obj("Road%d" % k, (cx, -0.5, cz), (0, yaw, 0), comps=[box_collider((60, 1, length + ext))]))
        for side in (-1, 1):
            dx, dz = rotate_y(side * 7.5, 0, yaw)
            kids.append(obj("Rail%d%s" % (k, "L" if side < 0 else "R"), (cx + dx, 0.45, cz + dz), (0, yaw, 0),
                            (0.3, 0.9, length + ext), [renderer("box", "GuardRail"), box_collider()]))
        corners = lambda w, l: [rotate_y(w, l, yaw) for w, l in ((-w, -l), (w, -l), (w, l), (-w, l))]
        for mat, w, y in (("Verge", 30, 0.0), ("Asphalt", 6, 0.012)):
            pts = [(cx + p[0], y, cz + p[1]) for p in corners(w, (length + ext) / 2)]
            m[mat].quad(pts, [(0, 0), (w / 4, 0), (w / 4, length / 4), (0, length / 4)], (0, 1, 0))
        u = -length / 2 + 6
        while u < length / 2 - 6:
            pts = [(cx + p[0], 0.02, cz + p[1]) for p in
                   [rotate_y(w, l, yaw) for w, l in ((-0.1, u), (0.1, u), (0.1, u + 3), (-0.1, u + 3))]]
            m["Line"].quad(pts, [(0, 0), (1, 0), (1, 1), (0, 1)], (0, 1, 0))
            u += 6
    kids += m.renderers(name, shadows=("GuardRail",))
    # The switching triggers, 15 and 35 m in from each end.
    (sx, sz), (s2x, s2z) = path[0], path[1]
    (ex, ez), (e2x, e2z) = path[-1], path[-2]

    def along(p, q, d):
        L = math.hypot(q[0] - p[0], q[1] - p[1])
        return (p[0] + (q[0] - p[0]) * d / L, p[1] + (q[1] - p[1]) * d / L), math.degrees(math.atan2(q[0] - p[0], q[1] - p[1]))

    for op, d, p, q in (("Disable" + b, 15, path[0], path[1]), ("Enable" + a, 35, path[0], path[1]),
                        ("Enable" + b, 35, path[-1], path[-2]), ("Disable" + a, 15, path[-1], path[-2])):
        (px, pz), yaw = along(p, q, d)
        kids.append(trigger_fn(op, (px, 3, pz), (15, 6, 2), yaw))
    return obj(name, children=kids)
