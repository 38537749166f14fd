#!/usr/bin/env python3
"""Writes content/Scenes/TestTrack.json, the arena where a motorcycle is tried out: a start point on an
asphalt loop with two long straights and two hairpins, a dirt road on the return straight, a sand
and grass terrain patch beside the start, ramps of 10, 15 and 20 degrees, a wall, speed bumps, lamps and
a sky. Its ArenaManager assembles the current vehicle at the start; TestDrive rides it from the
keyboard, a gamepad or the console. Also writes the track's materials."""
import math

from content_writer import CONTENT, renderer, write_json
from content_writer import node as obj
MAT = "Materials/Track/"

# Where things are (world metres; the start faces +Z along the main straight at x = 0).
STRAIGHT = (-30.0, 330.0)  # z range of both straights
RETURN_X = 80.0
ROAD_W = 10.0
TURN_R = RETURN_X / 2
RAMPS = [(10, 25.0), (15, 40.0), (20, 55.0)]  # degrees, lane x
RAMP_Z, RAMP_W = 90.0, 6.0  # the ramps' foot, their width
# The curve at a ramp's foot (radius, chord of its segments) and the straight run to the lip. With the
# bikes' suspension, a 25 m curve and a 6 m run launch them within about 2 % of a point mass at the lip.
RAMP_CURVE_R, RAMP_CHORD, RAMP_RUN = 25.0, 1.0, 6.0
DIRT = (150.0, 260.0)  # z range of the dirt road on the return straight
TERRAIN = (-75.0, 30.0, 60.0)  # x, z of its corner and its size
BUMPS_Z = [200.0, 206.0, 212.0, 218.0]
WALL = (40.0, 220.0)


def r(v):
    return [round(x, 4) for x in v]


def mesh(prim, mat, shadows=True):
    return renderer(prim, MAT + mat, shadows)


def plane(name, centre, yaw, width, length, mat, y=0.01):
    # The built-in plane is 10 x 10 m.
    return obj(name, [centre[0], y, centre[1]], [0, yaw, 0], [width / 10, 1, length / 10], [mesh("plane", mat, False)])


def road():
    out = []
    z0, z1 = STRAIGHT
    for name, x in (("MainStraight", 0.0), ("ReturnStraight", RETURN_X)):
        out.append(plane(name, (x, (z0 + z1) / 2), 0, ROAD_W, z1 - z0, "Asphalt"))
        out.append(plane(name + "Line", (x, (z0 + z1) / 2), 0, 0.2, z1 - z0, "Line", 0.015))
        for side in (-1, 1):
            out.append(plane(name + ("KerbL" if side < 0 else "KerbR"), (x + side * (ROAD_W / 2 + 0.4), (z0 + z1) / 2),
                             0, 0.8, z1 - z0, "Kerb", 0.012))
    # Hairpins: segments of a half circle about (TURN_R, z) at each end of the straights.
    segments = 14
    for end, cz, side in (("Far", z1, 1), ("Near", z0, -1)):
        for i in range(segments):
            phi = math.pi * (i + 0.5) / segments
            cx, czz = TURN_R + TURN_R * math.cos(phi), cz + side * TURN_R * math.sin(phi)
            tx, tz = -math.sin(phi), side * math.cos(phi)  # along the road
            chord = 2 * TURN_R * math.sin(math.pi / segments / 2) + 0.6
            yaw = math.degrees(math.atan2(tx, tz))
            out.append(plane("%sTurn%d" % (end, i), (cx, czz), yaw, ROAD_W, chord, "Asphalt"))
    return out


def ramp_segments(deg):
    """The top of a kicker as chords (start, end) in (z, y) from its foot: a circular transition that
    bends the road up to `deg`, then a straight run to the lip, long enough for a motorcycle's
    suspension to settle before it leaves. A plain wedge would kick the suspension at its foot and
    throw the rider off the lip on the rebound."""
    a = math.radians(deg)
    n = max(1, round(RAMP_CURVE_R * a / RAMP_CHORD))
    pts = [(RAMP_CURVE_R * math.sin(a * i / n), RAMP_CURVE_R * (1 - math.cos(a * i / n))) for i in range(n + 1)]
    end = pts[-1]
    pts.append((end[0] + RAMP_RUN * math.cos(a), end[1] + RAMP_RUN * math.sin(a)))
    return list(zip(pts, pts[1:]))


def ramp_lip(deg):
    return ramp_segments(deg)[-1][1]


def ramps():
    out = []
    t = 1.0
    for deg, x in RAMPS:
        parts = []
        for i, ((z0, y0), (z1, y1)) in enumerate(ramp_segments(deg)):
            length = math.hypot(z1 - z0, y1 - y0)
            slope = math.atan2(y1 - y0, z1 - z0)
            # The box's top face is the chord; the box hangs below it.
            cz = (z0 + z1) / 2 + (t / 2) * math.sin(slope)
            cy = (y0 + y1) / 2 - (t / 2) * math.cos(slope)
            parts.append(obj("Part%d" % i, [0, cy, cz], [-math.degrees(slope), 0, 0], [RAMP_W, t, length + 0.02],
                             [mesh("box", "Ramp"), {"type": "BoxCollider"}]))
        # A block under the lip, its top below the ramp's underside so that it never shows through
        # the riding surface.
        lip_z, lip_y = ramp_lip(deg)
        depth = 1.2
        top = lip_y - depth * math.tan(math.radians(deg)) - t / math.cos(math.radians(deg))
        if top > 0.05:
            parts.append(obj("Support", [0, top / 2, lip_z - depth / 2], None, [RAMP_W, top, depth],
                             [mesh("box", "Concrete"), {"type": "BoxCollider"}]))
        out.append(obj("Ramp%d" % deg, [x, 0, RAMP_Z], children=parts))
        out.append(obj("Ramp%dLane" % deg, [x, 0.011, RAMP_Z + 40], None, [RAMP_W / 10, 1, 12],
                       [mesh("plane", "Asphalt", False)]))
    return out


def dirt_road():
    z0, z1 = DIRT
    return [obj("DirtRoad", [RETURN_X, -0.23, (z0 + z1) / 2], None, [ROAD_W + 2, 0.5, z1 - z0],
                [mesh("box", "Dirt"), {"type": "BoxCollider", "sharedMaterial": "PhysicMaterials/DirtRoad"}])]


def terrain():
    x, z, size = TERRAIN
    res = 4
    layers = 4
    # Rows along +Z: layer 0 sand, 1 grass, 3 dark sand, 2 gravel; so riding across it passes both sands.
    row_layer = [0, 1, 3, 2]
    weights = []
    for j in range(res):
        for _i in range(res):
            cell = [0.0] * layers
            cell[row_layer[j]] = 1.0
            weights += cell
    look = {0: "Sand", 1: "Grass", 2: "Gravel", 3: "SandDark"}
    cells = []
    step = size / res
    for j in range(res):
        for i in range(res):
            cells.append(obj("Cell%d%d" % (i, j), [(i + 0.5) * step, 0.013, (j + 0.5) * step], None,
                             [step / 10, 1, step / 10], [mesh("plane", look[row_layer[j]], False)]))
    return [obj("Terrain", [x, 0.02, z], comps=[{
        "type": "TerrainCollider", "sharedMaterial": "PhysicMaterials/Terrain",
        "terrainData": {"size": [size, 4, size], "heightmapResolution": 2, "alphamapResolution": res,
                        "alphamapLayers": layers, "alphamaps": weights}}], children=cells)]


def bumps():
    return [obj("Bump%d" % i, [0, 0, z], [0, 0, 90], [0.3, ROAD_W / 2, 0.3],
                [mesh("cylinder", "Bump"), {"type": "CapsuleCollider", "radius": 0.5, "height": 1, "direction": 1}])
            for i, z in enumerate(BUMPS_Z)]


def wall():
    x, z = WALL
    return [obj("Wall", [x, 1.25, z], None, [20, 2.5, 0.6], [mesh("box", "Concrete"), {"type": "BoxCollider"}])]


def lamps():
    # Bulbs with flares only: a spot light per lamp cost a software renderer a third of its frame rate
    # in a daylight scene where they hardly show.
    out = []
    for i, z in enumerate(range(0, 331, 55)):
        out.append(obj("Lamp%d" % i, [-ROAD_W / 2 - 2, 0, z], children=[
            obj("Post", [0, 3, 0], None, [0.18, 3, 0.18], [mesh("cylinder", "Pole")]),
            obj("Arm", [0.9, 5.95, 0], None, [1.8, 0.12, 0.14], [mesh("box", "Pole")]),
            obj("Bulb", [1.7, 5.8, 0], None, [0.35, 0.2, 0.35],
                [mesh("sphere", "Bulb", False), {"type": "LensFlare", "brightness": 0.35, "color": [1, 0.85, 0.6, 1]}]),
        ]))
    return out


def scene():
    objects = [
        obj("Sky", comps=[{"type": "SkyController", "hour": 15.5, "sun": "/Sun:Light", "fogStartDistance": 80,
                            "fogEndDistance": 520}]),
        obj("Sun", comps=[{"type": "Light", "lightType": "Directional", "shadows": "Soft", "shadowBias": 0.04}]),
        obj("Ground", [RETURN_X / 2, -0.5, 150], None, None,
            [{"type": "BoxCollider", "size": [900, 1, 900]}],
            [obj("Grass", [0, 0.5, 0], None, [90, 1, 90], [mesh("plane", "Grass", False)])]),
        obj("StartPoint", [0, 0.1, 0], [0, 0, 0]),
        obj("Arena", comps=[
            {"type": "ArenaManager", "carPosition": "/StartPoint", "dirtRoadMaterial": "PhysicMaterials/DirtRoad",
             "terrainMaterial": "PhysicMaterials/Terrain"},
            {"type": "TestDrive"}]),
        # Esc (a gamepad's B) goes back to the garage through the loading screen.
        obj("BackToGarage", comps=[{"type": "SceneOpenerButton", "sceneName": "MainGarage", "escapeKey": True}]),
    ]
    objects += road() + ramps() + dirt_road() + terrain() + bumps() + wall() + lamps()
    return {"objects": objects}


MATERIALS = {
    "Asphalt": [0.2, 0.2, 0.22, 1], "Line": [0.95, 0.95, 0.9, 1], "Kerb": [0.75, 0.18, 0.15, 1],
    "Grass": [0.28, 0.45, 0.2, 1], "Dirt": [0.45, 0.33, 0.22, 1], "Sand": [0.86, 0.76, 0.55, 1],
    "SandDark": [0.72, 0.56, 0.36, 1], "Gravel": [0.5, 0.5, 0.48, 1], "Ramp": [0.85, 0.68, 0.2, 1],
    "Concrete": [0.62, 0.62, 0.6, 1], "Bump": [0.95, 0.8, 0.1, 1], "Pole": [0.25, 0.26, 0.28, 1],
}


def write(path, doc, note):
    write_json(path, doc, "make_test_track.py", note)


if __name__ == "__main__":
    for name, colour in MATERIALS.items():
        write(CONTENT / (MAT + name + ".json"), {"asset": "Material", "shader": "Standard", "color": colour,
                                                 "_Glossiness": 0.2}, "a test-track material")
    write(CONTENT / (MAT + "Bulb.json"), {"asset": "Material", "shader": "Unlit", "color": [1, 0.9, 0.7, 1]},
          "a lamp bulb")
    write(CONTENT / "PhysicMaterials/DirtRoad.json",
          {"asset": "PhysicMaterial", "dynamicFriction": 0.65, "staticFriction": 0.7, "bounciness": 0}, "loose dirt")
    write(CONTENT / "PhysicMaterials/Terrain.json",
          {"asset": "PhysicMaterial", "dynamicFriction": 0.75, "staticFriction": 0.8, "bounciness": 0}, "open ground")
    write(CONTENT / "Scenes/TestTrack.json", scene(), "the test track")
