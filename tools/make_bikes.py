#!/usr/bin/env python3
"""Writes the motorcycles: content/CarPrefabs/<id>_Car.json, content/CarPartsSimple/<id>_PartsSimple.json
and content/BrakeLightMaterials/<id>.json from the catalogue table below, plus the shared vehicle
materials (CarMaterials/), the bikes' own materials (Materials/Bike/), the chase-camera rig
(ChaseCamera) and the vehicle helpers under Misc/.

The table is the one place the bikes' catalogue values live; run this after changing it and commit
what it writes. Every bike is built from primitives in bike space: +Z forward, +Y up, the ground at
y = 0 and the wheel axles 1.44 m apart.
"""
import json
import math
import pathlib

CONTENT = pathlib.Path(__file__).resolve().parent.parent / "content"

# id, name, class level, price, diamonds?, torque, top speed, handling, gear delay, off-road, cross, colour,
# style, mass
BIKES = [
    ("010", "starter",       1, 0,     False, 1100, 150, 0.20, 0.45, 1.0,  False, [0.85, 0.12, 0.10, 1], "naked", 205),
    ("020", "city roadster", 2, 18000, False, 1450, 175, 0.24, 0.40, 1.0,  False, [0.10, 0.35, 0.80, 1], "naked", 215),
    ("030", "trail bike",    2, 26000, False, 1400, 160, 0.28, 0.38, 1.8,  True,  [0.95, 0.55, 0.05, 1], "trail", 200),
    ("040", "sport bike",    3, 52000, False, 1900, 215, 0.30, 0.34, 0.95, False, [0.10, 0.65, 0.25, 1], "sport", 220),
    ("050", "superbike",     4, 60,    True,  2400, 260, 0.34, 0.28, 0.9,  False, [0.95, 0.95, 0.95, 1], "sport", 230),
    ("060", "hyperbike",     5, 120,   True,  2900, 295, 0.38, 0.22, 0.9,  False, [0.08, 0.08, 0.09, 1], "hyper", 228),
]

PAINT = "CarMaterials/carpaint_main"
STRIPE = "CarMaterials/carpaint_hood"
ACCENT = "CarMaterials/carpaint_roof"
BELLY = "CarMaterials/carpaint_spoiler"
SCREEN = "CarMaterials/carpaint_windows"
GLASS = "CarMaterials/carpaint_windows_sideback"
CALIPER = "CarMaterials/caliper"
RIM = "CarMaterials/rim"
M = {k: "Materials/Bike/" + k for k in
     ["Frame", "Engine", "Chrome", "Tyre", "Seat", "Suit", "SuitAccent", "Helmet", "Visor", "Headlamp",
      "Indicator", "Dash", "Needle", "Rubber", "BlobShadow"]}

WHEEL_R = 0.32
FRONT_Z, REAR_Z, AXLE_Y = 0.72, -0.72, WHEEL_R


# --- Small geometry helpers --------------------------------------------------------------------------

def node(name, pos=None, rot=None, scale=None, comps=None, children=None, active=None):
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if pos is not None:
        n["position"] = [round(v, 4) for v in pos]
    if rot is not None:
        n["rotation"] = [round(v, 3) for v in rot]
    if scale is not None:
        n["scale"] = [round(v, 4) for v in scale]
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def renderer(prim, mat, shadows=True):
    r = {"type": "MeshRenderer", "mesh": prim, "sharedMaterials": [mat]}
    if not shadows:
        r["castShadows"] = False
    return r


def part(name, prim, mat, pos, scale, rot=None, shadows=True):
    return node(name, pos, rot, scale, [renderer(prim, mat, shadows)])


def look(a, b):
    """Euler angles that turn +Z from a towards b, and the distance."""
    d = [b[i] - a[i] for i in range(3)]
    length = math.sqrt(sum(v * v for v in d))
    pitch = -math.degrees(math.asin(d[1] / length))
    yaw = math.degrees(math.atan2(d[0], d[2]))
    return [pitch, yaw, 0], length


def tube(name, a, b, radius, mat, prim="cylinder", shadows=True):
    """A round bar from a to b (a cylinder or a capsule lying along the line)."""
    rot, length = look(a, b)
    mid = [(a[i] + b[i]) / 2 for i in range(3)]
    along = length / 2  # the built-in cylinder and capsule are 2 long
    inner = part(name + "Mesh", prim, mat, [0, 0, 0], [2 * radius, along, 2 * radius], [90, 0, 0], shadows)
    return node(name, mid, rot, children=[inner])


def beam(name, a, b, w, h, mat):
    """A box bar from a to b, w wide and h high."""
    rot, length = look(a, b)
    mid = [(a[i] + b[i]) / 2 for i in range(3)]
    return part(name, "box", mat, mid, [w, h, length], rot)


def mirror_x(p):
    return [-p[0], p[1], p[2]]


def pair(fn, name, *points, **kw):
    """The same part on the right (+X) and the left."""
    right = fn(name + "R", *points, **kw)
    left = fn(name + "L", *[mirror_x(p) if isinstance(p, list) else p for p in points], **kw)
    return [right, left]


# --- Styles: where the big parts sit -----------------------------------------------------------------

STYLES = {
    # head tube top, rake, seat height, bar height above the top clamp and half width, rider lean
    "naked": dict(head=[0, 0.98, 0.47], rake=25, seat=0.86, bar=0.2, barHalf=0.34, lean=16, fairing=False,
                  lampOnFork=True, travel=0.2),
    "trail": dict(head=[0, 1.08, 0.5], rake=27, seat=0.96, bar=0.22, barHalf=0.4, lean=12, fairing=False,
                  lampOnFork=True, travel=0.26),
    "sport": dict(head=[0, 0.96, 0.5], rake=23, seat=0.88, bar=0.02, barHalf=0.3, lean=42, fairing=True,
                  lampOnFork=False, travel=0.18),
    "hyper": dict(head=[0, 0.94, 0.52], rake=23, seat=0.85, bar=0.0, barHalf=0.31, lean=46, fairing=True,
                  lampOnFork=False, travel=0.18),
}


def wheel(name, front):
    """A visual wheel, centred on its axle, axis along X; the controller spins and steers it."""
    spokes = [part("Spoke%d" % i, "box", RIM, [0, 0, 0], [0.025, 0.42, 0.045], [i * 36, 0, 0])
              for i in range(5)]
    children = [
        part("Tyre", "torus", M["Tyre"], [0, 0, 0], [0.64, 0.42, 0.64], [0, 0, 90]),
        part("Rim", "torus", RIM, [0, 0, 0], [0.47, 0.2, 0.47], [0, 0, 90]),
        part("Hub", "cylinder", M["Chrome"], [0, 0, 0], [0.1, 0.085, 0.1], [0, 0, 90]),
        part("Disc", "cylinder", M["Chrome"], [0.075, 0, 0], [0.3 if front else 0.24, 0.004, 0.3 if front else 0.24],
             [0, 0, 90]),
    ] + spokes
    return node(name, [0, AXLE_Y, FRONT_Z if front else REAR_Z], children=children)


def rake_point(s, along, fwd=0.0):
    """A point on the steering axis `along` metres down from the head tube top (fwd: offset ahead)."""
    r = math.radians(s["rake"])
    h = s["head"]
    return [0, h[1] - along * math.cos(r) - fwd * math.sin(r), h[2] + along * math.sin(r) + fwd * math.cos(r)]


def grip_point(s):
    """The right grip's centre in the steering frame (the left one mirrors it)."""
    if s["bar"] > 0.05:
        return [s["barHalf"] - 0.04, s["bar"] + 0.02, -0.08]
    return [s["barHalf"] - 0.04, s["bar"] - 0.05, -0.1]


def front_assembly(style, s):
    """The parts that turn with the bar, in a frame whose Y is the steering axis."""
    head = s["head"]
    axle_local = to_steer_frame(s, [0, AXLE_Y, FRONT_Z])
    fork_len = math.sqrt(axle_local[1] ** 2 + axle_local[2] ** 2)
    bar_y, half = s["bar"], s["barHalf"]
    children = [
        part("TopClamp", "box", M["Frame"], [0, 0.02, 0.02], [0.26, 0.04, 0.12]),
        part("BottomClamp", "box", M["Frame"], [0, -0.14, 0.02], [0.26, 0.04, 0.1]),
    ]
    # The bar: risers on a naked or trail bike, clip-ons under the top clamp on a sport bike.
    if bar_y > 0.05:
        children += [tube("Riser" + sd, [x, 0.02, 0], [x, bar_y, -0.03], 0.018, M["Frame"])
                     for sd, x in (("R", 0.06), ("L", -0.06))]
        children.append(tube("Handlebar", [-half, bar_y + 0.02, -0.08], [half, bar_y + 0.02, -0.08], 0.016,
                             M["Chrome"]))
        grip_y, grip_z = bar_y + 0.02, -0.08
    else:
        children += pair(tube, "ClipOn", [0.1, bar_y - 0.02, 0.0], [half, bar_y - 0.05, -0.1], 0.017,
                         M["Frame"])
        grip_y, grip_z = bar_y - 0.05, -0.1
    children += pair(tube, "Grip", [half - 0.1, grip_y, grip_z], [half + 0.01, grip_y, grip_z], 0.022,
                     M["Rubber"])
    # Where the rider's hands hold on.
    gx, gy, gz = grip_point(s)
    children += [node("HandTarget" + sd, [x * gx, gy, gz]) for sd, x in (("R", 1), ("L", -1))]
    # Mirrors on stalks.
    children += pair(tube, "MirrorStalk", [half - 0.12, grip_y, grip_z], [half - 0.05, grip_y + 0.17, grip_z - 0.02],
                     0.007, M["Frame"])
    children += [part("Mirror" + sd, "sphere", M["Chrome"], [x * (half - 0.04), grip_y + 0.2, grip_z - 0.03],
                      [0.1, 0.06, 0.025]) for sd, x in (("R", 1), ("L", -1))]
    if style == "trail":
        children += [part("HandGuard" + sd, "box", BELLY, [x * (half - 0.02), grip_y, grip_z + 0.06],
                          [0.12, 0.05, 0.06], [0, x * 20, 0]) for sd, x in (("R", 1), ("L", -1))]
    # The dashboard: two dials facing the rider, each needle the first child of its holder.
    dials = []
    for name, x in (("SpeedNeedle", -0.05), ("RpmNeedle", 0.05)):
        dials.append(part(name.replace("Needle", "Dial"), "cylinder", M["Dash"], [x, bar_y * 0.5 + 0.07, -0.02],
                          [0.085, 0.01, 0.085]))
        needle = part("Needle", "box", M["Needle"], [0, 0, 0.018], [0.006, 0.004, 0.036], shadows=False)
        dials.append(node(name, [x, bar_y * 0.5 + 0.082, -0.02], children=[needle]))
    children += dials
    # Head lamp on the fork of a naked or trail bike.
    if s["lampOnFork"]:
        lamp_z = 0.2
        children += [
            part("LampShell", "sphere", M["Chrome"] if style == "naked" else BELLY, [0, -0.06, lamp_z - 0.03],
                 [0.2, 0.2, 0.16]),
            part("LampLens", "sphere", M["Headlamp"], [0, -0.06, lamp_z + 0.02], [0.17, 0.17, 0.07],
                 shadows=False),
        ]
        if style == "trail":
            children.append(part("NumberPlate", "box", STRIPE, [0, -0.02, lamp_z + 0.07], [0.24, 0.26, 0.02],
                                 [-8, 0, 0]))
    # Fork: the tubes look at the wheel (FrontPivot2); the sliders, axle and caliper follow its height
    # and depth (FrontPivot).
    tubes = [tube("ForkTube" + sd, [x, 0, 0], [x, 0, fork_len * 0.62], 0.026, M["Chrome"])
             for sd, x in (("R", 0.09), ("L", -0.09))]
    children.append(node("FrontPivot2", [0, 0, 0], children=tubes))
    cancel = [s["rake"], 0, 0]  # back to bike axes below the pivot
    lowers = [tube("Slider" + sd, [x, 0, 0], [x, 0.3, 0], 0.034, M["Frame"]) for sd, x in (("R", 0.09), ("L", -0.09))]
    lowers += [
        part("Axle", "cylinder", M["Chrome"], [0, 0, 0], [0.03, 0.11, 0.03], [0, 0, 90]),
        node("Fender", rot=cancel, children=fender(style, True)),
        part("Caliper", "box", CALIPER, [0.1, 0.09, -0.08], [0.045, 0.11, 0.08], [-30, 0, 0]),
    ]
    children.append(node("FrontPivot", axle_local, children=lowers))
    return node("FrontAssembly", head, [-s["rake"], 0, 0], children=children)


def to_steer_frame(s, p):
    """A bike-space point in the steering frame (head tube top, Y up the raked axis)."""
    r = math.radians(s["rake"])
    d = [p[i] - s["head"][i] for i in range(3)]
    # Inverse of a rotation by -rake about X: rotate by +rake.
    y = d[1] * math.cos(r) - d[2] * math.sin(r)
    z = d[1] * math.sin(r) + d[2] * math.cos(r)
    return [d[0], y, z]


def arc(name, mat, centre, radius, start, end, width, step=20):
    """Boxes along an arc about an axle in bike axes (degrees: 0 ahead, 90 on top, 180 behind)."""
    parts, a, i = [], start, 0
    while a <= end + 1e-6:
        r = math.radians(a)
        pos = [centre[0], centre[1] + radius * math.sin(r), centre[2] + radius * math.cos(r)]
        parts.append(part("%s%d" % (name, i), "box", mat, pos,
                          [width, 0.018, radius * math.radians(step) * 1.12], [90 - a, 0, 0]))
        a += step
        i += 1
    return parts


def fender(style, front):
    """The front mudguard on the fork lowers (about the axle); the trail bike's sits high on the frame."""
    if style == "trail":
        return []
    return arc("Guard", PAINT, [0, 0, 0], WHEEL_R + 0.05, 25, 125, 0.15)


def swing_arm(style):
    """The swing arm looks at the rear wheel from its pivot (its +Z runs back to the axle)."""
    pivot = [0, 0.42, -0.1]
    length = math.dist(pivot, [0, AXLE_Y, REAR_Z])
    arms = [part("Arm" + sd, "box", M["Frame"] if style != "sport" else M["Engine"], [x, 0, length / 2],
                 [0.045, 0.075, length]) for sd, x in (("R", 0.11), ("L", -0.11))]
    arms += [
        part("Cross", "box", M["Frame"], [0, 0, 0.08], [0.22, 0.06, 0.06]),
        part("ChainGuard", "box", M["Frame"], [0.13, 0.05, length * 0.55], [0.02, 0.05, length * 0.6]),
        part("Caliper", "box", CALIPER, [-0.1, 0.07, length - 0.02], [0.04, 0.08, 0.1]),
        part("Sprocket", "cylinder", M["Chrome"], [0.12, 0, length], [0.2, 0.005, 0.2], [0, 0, 90]),
    ]
    return node("RearPivot", pivot, children=arms)


def frame_and_engine(style, s):
    head = s["head"]
    seat_y = s["seat"]
    parts = []
    # Twin spars from the head tube to the swing-arm pivot, a down tube on the naked and trail bikes.
    parts += pair(beam, "Spar", [0.1, head[1] - 0.06, head[2] - 0.05], [0.12, 0.5, -0.08], 0.05, 0.1,
                  M["Frame"] if style in ("naked", "trail") else M["Engine"])
    parts.append(tube("HeadTube", rake_point(s, -0.02), rake_point(s, 0.18), 0.04, M["Frame"]))
    if style in ("naked", "trail"):
        parts.append(tube("DownTube", [0, head[1] - 0.12, head[2] - 0.02], [0, 0.3, 0.24], 0.025, M["Frame"]))
        parts.append(tube("Cradle", [0, 0.3, 0.24], [0, 0.3, -0.12], 0.025, M["Frame"]))
    parts += pair(tube, "SubFrame", [0.1, 0.75, -0.15], [0.08, seat_y - 0.04, -0.6], 0.016, M["Frame"])
    # The engine: crankcase, cylinders, side cover, gearbox.
    parts += [
        part("Crankcase", "box", M["Engine"], [0, 0.42, 0.08], [0.3, 0.26, 0.38]),
        part("Cylinders", "box", M["Engine"], [0, 0.64, 0.2], [0.34, 0.26, 0.18], [-22, 0, 0]),
        part("Head", "box", M["Frame"], [0, 0.77, 0.25], [0.36, 0.08, 0.2], [-22, 0, 0]),
        part("SideCover", "cylinder", M["Chrome"], [0.16, 0.42, 0.06], [0.22, 0.015, 0.22], [0, 0, 90]),
        part("Stator", "cylinder", M["Frame"], [-0.16, 0.44, 0.1], [0.18, 0.015, 0.18], [0, 0, 90]),
        part("Gearbox", "box", M["Engine"], [0, 0.45, -0.12], [0.26, 0.2, 0.16]),
    ]
    parts += [part("Fin%d" % i, "box", M["Engine"], [0, 0.6 + 0.045 * i, 0.22 - 0.02 * i], [0.36, 0.01, 0.2],
                   [-22, 0, 0]) for i in range(3)] if style in ("naked", "trail") else []
    # Foot pegs.
    parts += pair(tube, "Peg", [0.13, 0.36, -0.18], [0.22, 0.36, -0.18], 0.014, M["Rubber"])
    return parts


def bodywork(style, s):
    """The painted parts on the shared paint materials, seat, tail light and exhaust."""
    head = s["head"]
    seat_y = s["seat"]
    p = []
    if style == "trail":
        p += [
            part("Tank", "sphere", PAINT, [0, 0.98, 0.14], [0.3, 0.22, 0.5]),
            part("Shroud", "box", PAINT, [0, 0.88, 0.22], [0.36, 0.2, 0.3], [-15, 0, 0]),
            part("Seat", "box", M["Seat"], [0, seat_y, -0.28], [0.22, 0.07, 0.78], [3, 0, 0]),
            part("SidePanel", "box", PAINT, [0, seat_y - 0.1, -0.45], [0.28, 0.16, 0.3]),
            part("TailFender", "box", PAINT, [0, seat_y - 0.02, -0.85], [0.18, 0.02, 0.36], [-12, 0, 0]),
            part("FrontFender", "box", PAINT, [0, 0.74, 0.82], [0.16, 0.02, 0.5], [8, 0, 0]),
            part("SkidPlate", "box", ACCENT, [0, 0.26, 0.1], [0.24, 0.03, 0.42]),
            part("TailLight", "box", "BrakeLightMaterials/%s", [0, seat_y - 0.04, -1.02], [0.1, 0.04, 0.03], [-12, 0, 0]),
        ]
        p.append(tube("Header", [0.05, 0.62, 0.28], [0.16, 0.55, -0.1], 0.028, M["Chrome"]))
        p.append(tube("Pipe", [0.16, 0.55, -0.1], [0.15, 0.8, -0.5], 0.03, M["Chrome"]))
        p.append(tube("Muffler", [0.15, 0.8, -0.5], [0.14, 0.88, -0.86], 0.055, M["Engine"]))
    elif style == "naked":
        p += [
            part("Tank", "sphere", PAINT, [0, 0.98, 0.14], [0.36, 0.26, 0.58]),
            part("Stripe", "sphere", STRIPE, [0, 0.985, 0.14], [0.08, 0.265, 0.56]),
            part("TankCap", "cylinder", M["Chrome"], [0, 1.11, 0.2], [0.07, 0.005, 0.07]),
            part("Seat", "box", M["Seat"], [0, seat_y + 0.02, -0.34], [0.28, 0.09, 0.52], [2, 0, 0]),
            part("SidePanel", "box", PAINT, [0, seat_y - 0.1, -0.35], [0.27, 0.16, 0.3]),
            part("Tail", "box", PAINT, [0, seat_y + 0.02, -0.68], [0.22, 0.1, 0.2], [-8, 0, 0]),
            part("TailLight", "box", "BrakeLightMaterials/%s", [0, seat_y + 0.01, -0.785], [0.12, 0.05, 0.02]),
            part("Plate", "box", M["Dash"], [0, seat_y - 0.14, -0.82], [0.17, 0.12, 0.01], [15, 0, 0]),
        ]
        p += arc("RearGuard", M["Frame"], [0, AXLE_Y, REAR_Z], WHEEL_R + 0.06, 95, 155, 0.15)
        p.append(tube("Header", [0.06, 0.62, 0.3], [0.14, 0.3, 0.1], 0.026, M["Chrome"]))
        p.append(tube("Pipe", [0.14, 0.3, 0.1], [0.17, 0.4, -0.4], 0.028, M["Chrome"]))
        p.append(tube("Muffler", [0.17, 0.4, -0.4], [0.19, 0.5, -0.82], 0.06, M["Chrome"]))
        p.append(part("MufflerEnd", "cylinder", M["Frame"], [0.19, 0.5, -0.83], [0.1, 0.01, 0.1], [-77, 0, 0]))
    else:  # sport and hyper: full fairing, windscreen, belly pan, tail hump, short exhaust
        big = 1.06 if style == "hyper" else 1.0
        p += [
            part("Tank", "sphere", PAINT, [0, 0.97, 0.12], [0.36 * big, 0.24, 0.55]),
            part("Nose", "sphere", PAINT, [0, 0.9, 0.68], [0.34 * big, 0.3, 0.56]),
            part("Chin", "sphere", PAINT, [0, 0.74, 0.66], [0.3 * big, 0.22, 0.4]),
            part("Stripe", "sphere", STRIPE, [0, 0.905, 0.68], [0.07, 0.305, 0.55]),
            part("Screen", "box", SCREEN, [0, 1.07, 0.6], [0.24 * big, 0.012, 0.3], [-58, 0, 0]),
            part("LampR", "sphere", M["Headlamp"], [0.075, 0.9, 0.925], [0.1, 0.06, 0.05], [0, 20, 0], False),
            part("LampL", "sphere", M["Headlamp"], [-0.075, 0.9, 0.925], [0.1, 0.06, 0.05], [0, -20, 0], False),
            part("SideFairingR", "sphere", PAINT, [0.15 * big, 0.64, 0.3], [0.07, 0.44, 0.72], [-10, 0, 0]),
            part("SideFairingL", "sphere", PAINT, [-0.15 * big, 0.64, 0.3], [0.07, 0.44, 0.72], [-10, 0, 0]),
            part("VentR", "box", GLASS, [0.186 * big, 0.66, 0.36], [0.01, 0.08, 0.2], [-10, 0, 0]),
            part("VentL", "box", GLASS, [-0.186 * big, 0.66, 0.36], [0.01, 0.08, 0.2], [-10, 0, 0]),
            part("BellyPan", "box", BELLY, [0, 0.33, 0.12], [0.3 * big, 0.12, 0.5], [6, 0, 0]),
            part("Seat", "box", M["Seat"], [0, seat_y, -0.3], [0.26, 0.07, 0.36], [-4, 0, 0]),
            part("Tail", "box", PAINT, [0, seat_y + 0.05, -0.6], [0.24, 0.14, 0.38], [-14, 0, 0]),
            part("TailTip", "box", ACCENT, [0, seat_y + 0.11, -0.8], [0.14, 0.06, 0.12], [-14, 0, 0]),
            part("TailLight", "box", "BrakeLightMaterials/%s", [0, seat_y + 0.1, -0.862], [0.13, 0.04, 0.02],
                 [-14, 0, 0]),
            part("Hugger", "box", M["Frame"], [0, 0.75, -0.86], [0.04, 0.22, 0.02], [20, 0, 0]),
            part("Plate", "box", M["Dash"], [0, 0.66, -0.9], [0.16, 0.11, 0.01], [20, 0, 0]),
        ]
        p += arc("RearGuard", M["Frame"], [0, AXLE_Y, REAR_Z], WHEEL_R + 0.04, 70, 120, 0.14)
        p.append(tube("Header", [0.05, 0.62, 0.3], [0.0, 0.24, 0.06], 0.026, M["Chrome"]))
        p.append(tube("Link", [0.0, 0.24, 0.06], [0.16, 0.32, -0.32], 0.03, M["Chrome"]))
        p.append(tube("Muffler", [0.16, 0.32, -0.32], [0.2, 0.5, -0.62], 0.065 * big, M["Engine"]))
        p.append(part("MufflerTip", "cylinder", M["Chrome"], [0.2, 0.505, -0.63], [0.09, 0.01, 0.09], [-58, 0, 0]))
    return p


def rider(style, s):
    """A rider in a suit and helmet, hands on the grips and feet on the pegs. The upper body pivots at
    the hips (BikeAnimation leans, tucks and lifts it) and each arm reaches its grip on the steering
    parts (HandIK), so the hands stay on the bar as it turns."""
    lean = math.radians(s["lean"])
    seat = [0, s["seat"] + 0.1, -0.34 if style != "sport" else -0.3]
    torso_len = 0.52
    neck = [0, seat[1] + torso_len * math.cos(lean), seat[2] + torso_len * math.sin(lean)]
    # Where the grips are, in bike space, with the bar straight.
    gx, gy, gz = grip_point(s)
    r = math.radians(s["rake"])
    h = s["head"]
    grip = [gx, h[1] + gy * math.cos(r) + gz * math.sin(r), h[2] - gy * math.sin(r) + gz * math.cos(r)]
    shoulder = [0.19, neck[1] - 0.06, neck[2] - 0.02]
    # Elbows bent and out, with reach to spare for the outer grip at full lock.
    elbow = [0.27, (shoulder[1] + grip[1]) / 2 - 0.14, (shoulder[2] + grip[2]) / 2 - 0.04]
    hip = [0.11, seat[1], seat[2]]
    knee = [0.2, s["seat"] + 0.06, 0.06 if style != "trail" else 0.0]
    ankle = [0.19, 0.4, -0.16]
    helmet_c = [0, neck[1] + 0.14, neck[2] + 0.04]
    torso_mid = [(seat[i] + neck[i]) / 2 for i in range(3)]
    pivot = [0, seat[1], seat[2]]
    up = lambda p: [p[i] - pivot[i] for i in range(3)]  # noqa: E731  (upper-body space)
    upper = [
        part("Torso", "capsule", M["Suit"], up(torso_mid), [0.36, torso_len / 2 + 0.02, 0.26], [math.degrees(lean), 0, 0]),
        part("Back", "capsule", M["SuitAccent"], up([torso_mid[0], torso_mid[1], torso_mid[2] - 0.03]),
             [0.2, torso_len / 2, 0.2], [math.degrees(lean), 0, 0]),
        part("Neck", "cylinder", M["Suit"], up([0, neck[1] + 0.03, neck[2]]), [0.1, 0.04, 0.1]),
        node("Head", up(helmet_c), children=[
            part("Helmet", "sphere", M["Helmet"], [0, 0, 0], [0.28, 0.28, 0.31]),
            part("HelmetStripe", "sphere", PAINT, [0, 0.005, 0], [0.06, 0.285, 0.315]),
            part("Visor", "sphere", M["Visor"], [0, -0.01, 0.06], [0.22, 0.12, 0.22]),
            part("ChinBar", "box", M["Helmet"], [0, -0.09, 0.1], [0.18, 0.06, 0.08]),
        ]),
    ]
    lower = [part("Hips", "box", M["Suit"], [0, seat[1] - 0.02, seat[2] - 0.02], [0.32, 0.16, 0.24])]
    arm_base = "Body/Rider/UpperBody/Arm"
    for sd, x in (("R", 1), ("L", -1)):
        sx = lambda p: [p[0] * x, p[1], p[2]]  # noqa: E731
        upper.append(node("Arm" + sd, comps=[{
            "type": "HandIK", "upperArm": arm_base + sd + "/UpperArm", "foreArm": arm_base + sd + "/ForeArm",
            "hand": arm_base + sd + "/Glove", "target": "Body/FrontAssembly/HandTarget" + sd}], children=[
            tube("UpperArm", up(sx(shoulder)), up(sx(elbow)), 0.055, M["Suit"], "capsule"),
            tube("ForeArm", up(sx(elbow)), up(sx(grip)), 0.048, M["SuitAccent"], "capsule"),
            part("Glove", "sphere", M["Rubber"], up(sx(grip)), [0.09, 0.08, 0.11]),
        ]))
        lower.append(node("Leg" + sd, children=[
            tube("Thigh", sx(hip), sx(knee), 0.075, M["Suit"], "capsule"),
            tube("Shin", sx(knee), sx(ankle), 0.06, M["Suit"], "capsule"),
            part("Boot", "box", M["Rubber"], sx([ankle[0], ankle[1] - 0.02, ankle[2] + 0.06]), [0.09, 0.1, 0.24]),
        ]))
    animation = {"type": "BikeAnimation", "upperBody": "Body/Rider/UpperBody", "head": "Body/Rider/UpperBody/Head",
                 "tuck": 14 if style in ("sport", "hyper") else 9}
    return node("Rider", comps=[animation], children=lower + [node("UpperBody", pivot, children=upper)])


def flare(name, pos, colour, brightness, dimmer):
    return node(name, pos, comps=[{"type": "LensFlare", "brightness": brightness, "color": colour},
                                  {"type": dimmer}])


def lights(style, s):
    """The five flare groups; the head flares sit at the head lamp."""
    seat_y = s["seat"]
    if s["lampOnFork"]:
        lamp = [0, 0, 0]
        # In the steering frame the lamp lens is at (0, -0.06, 0.22); back in bike space:
        r = math.radians(s["rake"])
        h = s["head"]
        lamp = [0, h[1] - 0.06 * math.cos(r) + 0.22 * math.sin(r), h[2] + 0.06 * math.sin(r) + 0.22 * math.cos(r)]
    else:
        lamp = [0, 0.9, 0.96]
    tail = {"trail": [0, seat_y - 0.04, -1.04], "naked": [0, seat_y + 0.01, -0.8]}.get(style, [0, seat_y + 0.1, -0.875])
    warm, red, amber, white = [1, 0.92, 0.75, 1], [1, 0.12, 0.08, 1], [1, 0.6, 0.1, 1], [1, 1, 1, 1]
    ind_f = [[0.2, lamp[1] - 0.04, lamp[2] - 0.08], [-0.2, lamp[1] - 0.04, lamp[2] - 0.08]]
    ind_r = [[0.14, tail[1] - 0.03, tail[2] + 0.02], [-0.14, tail[1] - 0.03, tail[2] + 0.02]]
    # Only the tail glow is on until the ride switches the others (the assembly sets all five anyway).
    return node("Flares", children=[
        node("HeadLights", active=False, children=[flare("HeadFlare", lamp, warm, 0.9, "FrontLens")]),
        node("BrakeLights", active=False, children=[flare("BrakeFlare", tail, red, 0.7, "RearLensFlare")]),
        node("ReverseLights", active=False,
             children=[flare("ReverseFlare", [0, tail[1] - 0.06, tail[2]], white, 0.4, "RearLensFlare")]),
        node("Indicators", active=False, children=[flare("Indicator%d" % i, p, amber, 0.4, "RearLensFlare")
                                                   for i, p in enumerate(ind_f + ind_r)]),
        node("BackLights", children=[flare("TailFlare", tail, red, 0.3, "RearLensFlare")]),
    ])


def parts_node(style, s, cid):
    """The body: frame, engine, bodywork, front assembly, swing arm, rider and lights (all on layer 9
    once assembled); the same tree is the menu's body-parts template."""
    body = frame_and_engine(style, s) + bodywork(style, s)
    for p in body:
        for r in p.get("components", []):
            r["sharedMaterials"] = [m % cid if "%s" in m else m for m in r["sharedMaterials"]]
    body += [front_assembly(style, s), swing_arm(style), rider(style, s), lights(style, s)]
    return body


def catalogue(row):
    cid, _name, level, price, diamonds, torque, top, handling, delay, offroad, cross, colour = row[:12]
    return {
        "type": "StockCarProperties",
        "carID": cid,
        "requiredLevel": level,
        "price": price,
        "diamondPrice": diamonds,
        "includedVehicle": cid == "010",
        "stockColor": colour,
        "stockBodySoftness": 0.97,
        "stockRimColor": [0.2, 0.2, 0.22, 1],
        "stockTireSizeID": "040",
        "stockRimID": "010",
        "crossBike": cross,
        "stockTorque": torque,
        "stockTopSpeed": top,
        "stockHandling": handling,
        "stockGearDelay": delay,
        "stockRimMetallic": 0.6,
        "stockRimSoftness": 0.7,
        "stockWindowColor": [0.1, 0.1, 0.12, 0.6],
        "stockCamber": 0,
        "stockSuspensionHeight": 0,
        "stockLevelPointMultiplier": 1 + 0.1 * (level - 1),
        "stockCarViewDistance": 3.6,
        "stockCaliperColor": [0.8, 0.1, 0.1, 1],
        "stockOffroadAbility": offroad,
        "weight": row[13],
        "headLensStrenght": 1,
    }


def tyre_grip(row):
    """Forward grip of the tyres: stickier rubber on the quicker bikes (1.5 on the starter to 2.4 on the
    hyperbike: arcade tyres, which the drag at speed needs), so that a launch, which the tyre limits, still ranks the bikes by their torque."""
    return round(1.5 + 0.9 * (row[5] - 1100) / (2900 - 1100), 3)


def wheel_collider(name, z, s, front, grip=1.0):
    return node(name, [0, AXLE_Y + 0.1, z], comps=[{
        "type": "WheelCollider", "radius": WHEEL_R, "mass": 15, "wheelDampingRate": 0.25,
        "suspensionDistance": s["travel"], "forceAppPointDistance": 0.45,
        "suspensionSpring": {"spring": 30000, "damper": 3000, "targetPosition": 0.5},
        "forwardFriction": {"extremumSlip": 0.4, "extremumValue": 1, "asymptoteSlip": 0.8, "asymptoteValue": 0.5,
                            "stiffness": grip},
        "sidewaysFriction": {"extremumSlip": 0.4, "extremumValue": 1, "asymptoteSlip": 0.8,
                             "asymptoteValue": 0.5, "stiffness": 1.1 if front else 1},
    }])


def parts_template(row):
    cid, name, style = row[0], row[1], row[12]
    s = STYLES[style]
    return {
        "name": cid + "_PartsSimple",
        "components": [{"type": "PartKeeperSimple", "partsParentPosition": "Body",
                        "wheelPositions": ["WheelPositions/Front", "WheelPositions/Rear"]}],
        "children": [
            node("Body", children=parts_node(style, s, cid)),
            node("WheelPositions", children=[node("Front", [0, AXLE_Y, FRONT_Z]), node("Rear", [0, AXLE_Y, REAR_Z])]),
        ],
    }, "body parts of the " + name


# Close gears: the ride's drag grows with the speed, not its square, so the top gear needs much of the
# first gear's pull, and a wide spread would make the first gears lift the front wheel.
GEARS = [1.7, 1.5, 1.34, 1.2, 1.09, 1.0]


def final_drive(row):
    """The chain ratio that lets a bike reach its top speed against the ride's linear drag (0.17 per
    second): in top gear at the top speed the drive beats the drag at the top speed by 50 % (the tyre's slip and the helpers take some). The kit's
    gears span 2.6 to 0.95 and reach 30 % past the top speed, where its torque curve gives 0.91 of the peak; the ride's torque is the
    catalogue's / 1.1."""
    torque, top, mass = row[5], row[6], row[13]
    drag_force = mass * 0.17 * top / 3.6
    top_gear_torque = torque / 1.1 * 0.91 * (GEARS[-1] / GEARS[0])  # the top speed is 77 % of the top gear's reach
    return round(1.5 * drag_force * WHEEL_R / top_gear_torque, 3)


def car_template(row):
    cid, name, style, mass = row[0], row[1], row[12], row[13]
    s = STYLES[style]
    body = "Parts/Body/"
    pitch = [round(1.45 + 0.02 * level, 3) for level in range(21)]
    controller = {
        "type": "VehicleController",
        "chassis": "Parts",
        "frontWheelCollider": "FrontWheelCollider", "rearWheelCollider": "RearWheelCollider",
        "frontWheelModel": "Wheels/FrontWheel", "rearWheelModel": "Wheels/RearWheel",
        "COM": "COM", "engineSound": ".:AudioSource",
        "frontSteerParent": body + "FrontAssembly",
        "rearPivot": body + "RearPivot",
        "frontPivot": body + "FrontAssembly/FrontPivot",
        "frontPivot2": body + "FrontAssembly/FrontPivot2",
        "maxEngineSoundPitch": pitch[0],
        "finalDrive": final_drive(row),
        "gearRatios": GEARS,
    }
    record = catalogue(row)
    # The factory tyres and rims the garage hides when it shows others: front and rear, two slots spare.
    record["tiresFirst"] = ["Wheels/FrontWheel/Tyre", "Wheels/RearWheel/Tyre", None, None]
    record["rimsFirst"] = ["Wheels/FrontWheel/Rim", "Wheels/RearWheel/Rim", None, None]
    components = [
        record,
        {"type": "Rigidbody", "mass": mass, "drag": 0.17, "angularDrag": 2, "sleepThreshold": 0,
         "collisionDetectionMode": "Continuous"},
        {"type": "BoxCollider", "center": [0, 0.72, 0.02], "size": [0.34, 0.44, 1.4]},
        {"type": "BoxCollider", "center": [0, 1.25, -0.15], "size": [0.4, 0.5, 0.45]},
        controller,
        {"type": "CarCollision"},
        {"type": "CarKeeper",
         "hoodCameraTransform": "HoodCamera", "insideCameraTransform": "InsideCamera",
         "wheelTransforms": "Wheels", "shadowProjector": "ShadowProjector",
         "updateEnginePitch": True, "enginePitch": pitch,
         "frontSteerParent": body + "FrontAssembly", "headLightSteer": s["lampOnFork"],
         "speedNeedle": body + "FrontAssembly/SpeedNeedle", "rpmNeedle": body + "FrontAssembly/RpmNeedle"},
        {"type": "LensFlaresArray",
         "brakelights": body + "Flares/BrakeLights", "headlights": body + "Flares/HeadLights",
         "reverselights": body + "Flares/ReverseLights", "indicators": body + "Flares/Indicators",
         "backlights": body + "Flares/BackLights"},
        {"type": "PartKeeperSimple", "partsParentPosition": body[:-1],
         "wheelPositions": ["Parts/WheelPositions/Front", "Parts/WheelPositions/Rear"]},
        {"type": "PartKeeper", "wheelPositions": ["Wheels/FrontWheel", "Wheels/RearWheel"]},
        {"type": "MeshShadowEditor", "callManually": True, "editCastingShadows": True, "castShadows": True},
        {"type": "AudioSource", "clip": "Sounds/Engine", "loop": True, "playOnAwake": True, "volume": 0.6},
    ]
    children = [
        node("c", [0, 0.95, 0]),
        node("COM", [0, 0.55, 0.02]),
        wheel_collider("FrontWheelCollider", FRONT_Z, s, True, tyre_grip(row)),
        wheel_collider("RearWheelCollider", REAR_Z, s, False, tyre_grip(row)),
        {"template": "CarPartsSimple/" + cid + "_PartsSimple", "name": "Parts"},
        node("Wheels", children=[wheel("FrontWheel", True), wheel("RearWheel", False)]),
        node("ShadowProjector", [0, 1.6, 0], [90, 0, 0], comps=[{
            "type": "Projector", "material": M["BlobShadow"], "orthographic": True, "orthographicSize": 1.0,
            "aspectRatio": 0.42, "nearClipPlane": 0.1, "farClipPlane": 3, "ignoreLayers": 512}]),
        node("HoodCamera", [0, 1.2, 0.35], active=False),
        node("InsideCamera", [0, s["seat"] + 0.6, -0.1], active=False, comps=[
            {"type": "Rigidbody", "mass": 1, "useGravity": False, "angularDrag": 5, "sleepThreshold": 0},
            {"type": "ConfigurableJoint", "connectedBody": ".:Rigidbody", "autoConfigureConnectedAnchor": False,
             "xMotion": "Limited", "yMotion": "Limited", "zMotion": "Limited",
             "angularXMotion": "Locked", "angularYMotion": "Locked", "angularZMotion": "Locked",
             "linearLimit": 0.03, "linearDrive": {"positionSpring": 400, "positionDamper": 20}}]),
    ]
    return {"name": cid + "_Car", "tag": "Player", "components": components, "children": children}, name


def material(shader="Standard", color=(1, 1, 1, 1), **floats):
    doc = {"asset": "Material", "shader": shader, "color": list(color)}
    for k, v in floats.items():
        doc["_" + k] = v
    return doc


SHARED = {
    "CarMaterials/carpaint_main": material(color=(0.85, 0.12, 0.1, 1), Glossiness=0.85, Metallic=0.1),
    "CarMaterials/carpaint_hood": material(color=(0.95, 0.95, 0.95, 1), Glossiness=0.8),
    "CarMaterials/carpaint_roof": material(color=(0.12, 0.12, 0.13, 1), Glossiness=0.6),
    "CarMaterials/carpaint_spoiler": material(color=(0.06, 0.06, 0.07, 1), Glossiness=0.5),
    "CarMaterials/caliper": material(color=(0.8, 0.1, 0.1, 1), Glossiness=0.7, Metallic=0.3),
    "CarMaterials/carpaint_windows": material("Transparent", (0.2, 0.24, 0.3, 0.45), Glossiness=0.95),
    "CarMaterials/carpaint_windows_sideback": material(color=(0.05, 0.05, 0.06, 1), Glossiness=0.9),
    "CarMaterials/rim": material(color=(0.2, 0.2, 0.22, 1), Glossiness=0.7, Metallic=0.6),
    "CarMaterials/carled": {"asset": "Material", "shader": "Projector/Additive", "color": [0.1, 0.75, 1, 1],
                            "_Intensity": 1.6},
    M["Frame"]: material(color=(0.09, 0.09, 0.1, 1), Glossiness=0.55, Metallic=0.5),
    M["Engine"]: material(color=(0.55, 0.56, 0.58, 1), Glossiness=0.6, Metallic=0.8),
    M["Chrome"]: material(color=(0.85, 0.86, 0.88, 1), Glossiness=0.92, Metallic=1),
    M["Tyre"]: material(color=(0.06, 0.06, 0.06, 1), Glossiness=0.15),
    M["Rubber"]: material(color=(0.1, 0.1, 0.1, 1), Glossiness=0.2),
    M["Seat"]: material(color=(0.07, 0.07, 0.07, 1), Glossiness=0.35),
    M["Suit"]: material(color=(0.12, 0.13, 0.16, 1), Glossiness=0.35),
    M["SuitAccent"]: material(color=(0.75, 0.75, 0.78, 1), Glossiness=0.4),
    M["Helmet"]: material(color=(0.92, 0.92, 0.94, 1), Glossiness=0.9),
    M["Visor"]: material(color=(0.03, 0.03, 0.05, 1), Glossiness=0.98, Metallic=0.3),
    M["Headlamp"]: {"asset": "Material", "shader": "Unlit", "color": [1, 0.97, 0.88, 1], "_Intensity": 1.2},
    M["Indicator"]: {"asset": "Material", "shader": "Unlit", "color": [1, 0.55, 0.05, 1]},
    M["Dash"]: material(color=(0.02, 0.02, 0.02, 1), Glossiness=0.7),
    M["Needle"]: {"asset": "Material", "shader": "Unlit", "color": [1, 0.2, 0.1, 1]},
    M["BlobShadow"]: {"asset": "Material", "shader": "Projector/Multiply", "color": [0.35, 0.35, 0.35, 1]},
    "Misc/SkidMat": {"asset": "Material", "shader": "Transparent", "color": [0, 0, 0, 1], "_Glossiness": 0},
    "Misc/SandDust": {"asset": "Material", "shader": "Particles/AlphaBlended", "color": [0.76, 0.66, 0.5, 0.55]},
}


def brake_light(row):
    # Lit by its emission; the brake lights scale it with "_Intensity" (1 when riding, 2 braking).
    return {"asset": "Material", "shader": "Standard", "color": [0.45, 0.02, 0.02, 1], "_Glossiness": 0.8,
            "_EmissionColor": [0.9, 0.06, 0.04, 1], "_Intensity": 1}


MISC = {
    "ChaseCamera": ({
        "name": "ChaseCamera",
        "components": [{"type": "VehicleCamera", "TPSDistance": 4.3, "TPSHeight": 1.25, "TPSMinimumFOV": 55,
                        "TPSMaximumFOV": 72, "TPSTiltMaximum": 10}],
        "children": [node("Pivot", comps=[
            {"type": "Camera", "fieldOfView": 58, "nearClipPlane": 0.1, "farClipPlane": 800}])],
        "tag": "MainCamera",
    }, "the chase-camera rig; the camera sits on its child Pivot"),
    "Misc/HeadLight": ({
        "name": "HeadLight",
        "components": [{"type": "Light", "lightType": "Spot", "color": [1, 0.93, 0.8, 1], "intensity": 1.4,
                        "range": 45, "spotAngle": 55}],
    }, "the head lamp's spot light"),
    "Misc/OffroadSound": ({
        "name": "OffroadSound",
        "components": [{"type": "AudioSource", "clip": "Sounds/Offroad", "loop": True, "playOnAwake": True,
                        "volume": 0}],
    }, "the rumble of tyres on loose ground"),
    "Misc/WheelSandDefault": ({
        "name": "WheelSandDefault",
        "rotation": [-25, 180, 0],
        "components": [{"type": "ParticleSystem", "material": "Misc/SandDust",
                        "main": {"startLifetime": 1.4, "startSpeed": 2.2, "startSize": 0.55, "startVariation": 0.4,
                                 "gravityModifier": 0.15, "simulationSpace": "World", "maxParticles": 120},
                        "emission": {"rateOverTime": 28},
                        "shape": {"shape": "Cone", "angle": 30, "radius": 0.15},
                        "lifetime": {"endSize": 2.6, "endAlpha": 0}}],
    }, "dust thrown up by the rear wheel on sand"),
}


def paint_overrides(tree, material):
    """Child overrides that put every part painted with the shared body paint on `material`."""
    out = []
    for child in tree:
        if "template" in child:
            continue
        entry = {"name": child["name"]}
        comps = child.get("components", [])
        if any(c.get("sharedMaterials") == [PAINT] for c in comps):
            entry["components"] = [{"type": "MeshRenderer", "sharedMaterials": [material]}]
        sub = paint_overrides(child.get("children", []), material)
        if sub:
            entry["children"] = sub
        if len(entry) > 1:
            out.append(entry)
    return out


def lineup():
    """The six motorcycles side by side on a plain floor, each in its factory colour (the ride paints
    the shared body material instead), for looking at them."""
    objects = [
        {"name": "Sky", "components": [{"type": "SkyController", "hour": 16, "sun": "/Sun:Light"}]},
        {"name": "Sun", "components": [{"type": "Light", "lightType": "Directional", "shadows": "Soft",
                                        "shadowBias": 0.04}]},
        {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [60, 1, 60]}],
         "children": [part("Tiles", "plane", "Materials/Track/Concrete", [0, 0.5, 0], [6, 1, 6], shadows=False)]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 2.2, -7.9], "rotation": [10, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 46, "nearClipPlane": 0.1, "farClipPlane": 200}]},
    ]
    for i, row in enumerate(BIKES):
        cid, style = row[0], row[12]
        paint = "Materials/Lineup/" + cid
        body = parts_node(style, STYLES[style], cid)
        parts = {"name": "Parts", "children": [{"name": "Body", "children": paint_overrides(body, paint)}]}
        objects.append({"template": "CarPrefabs/%s_Car" % cid, "name": cid + "_Car",
                        "position": [-4.75 + 1.9 * i, 0.02, 0], "rotation": [0, 122, 0], "children": [parts]})
    return {"objects": objects}


def write(path, doc, note):
    path.parent.mkdir(parents=True, exist_ok=True)
    text = "// Written by tools/make_bikes.py: " + note + ". Edit the tool, not this file.\n"
    path.write_text(text + json.dumps(doc, indent=1) + "\n")
    print("wrote", path.relative_to(CONTENT.parent))


def main():
    for row in BIKES:
        doc, note = car_template(row)
        write(CONTENT / "CarPrefabs" / (row[0] + "_Car.json"), doc, note)
        doc, note = parts_template(row)
        write(CONTENT / "CarPartsSimple" / (row[0] + "_PartsSimple.json"), doc, note)
        write(CONTENT / "BrakeLightMaterials" / (row[0] + ".json"), brake_light(row), "tail light of the " + row[1])
    for row in BIKES:
        write(CONTENT / "Materials/Lineup" / (row[0] + ".json"),
              material(color=row[11], Glossiness=0.85, Metallic=0.1), "the factory paint of the " + row[1])
    write(CONTENT / "Scenes/BikeLineup.json", lineup(), "the motorcycles side by side")
    for path, doc in SHARED.items():
        write(CONTENT / (path + ".json"), doc, "a vehicle material")
    for path, (doc, note) in MISC.items():
        write(CONTENT / (path + ".json"), doc, note)


if __name__ == "__main__":
    main()
