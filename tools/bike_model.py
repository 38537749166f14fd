"""The motorcycles' bodies, built from primitives in bike space (+Z forward, +Y up, the ground at y = 0,
the wheel axles 1.44 m apart): wheels, the front assembly that steers, the frame and engine, bodywork,
the rider, the lights; one tree per style, shared by the ride's template and the menu's body parts."""
import math

from bike_geometry import arc, beam, node, pair, part, tube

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
      "Indicator", "Dash", "Needle", "Rubber", "BlobShadow", "GearLamp", "NitrousFlame"]}

WHEEL_R = 0.32
FRONT_Z, REAR_Z, AXLE_Y = 0.72, -0.72, WHEEL_R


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


def factory_rim_parts():
    """The factory rim: a hoop round the axle (along X) and five bars through the hub (ten spokes)."""
    return [part("Hoop", "torus", RIM, [0, 0, 0], [0.47, 0.2, 0.47], [0, 0, 90])] + [
        part("Spoke%d" % i, "box", RIM, [0, 0, 0], [0.025, 0.42, 0.045], [i * 36, 0, 0]) for i in range(5)]


def wheel(name, front):
    """A visual wheel, centred on its axle, axis along X; the controller spins and steers it."""
    children = [
        part("Tyre", "torus", M["Tyre"], [0, 0, 0], [0.64, 0.42, 0.64], [0, 0, 90]),
        # The hoop and its spokes in one group, so the garage's rims replace both.
        node("Rim", children=factory_rim_parts()),
        part("Hub", "cylinder", M["Chrome"], [0, 0, 0], [0.1, 0.085, 0.1], [0, 0, 90]),
        part("Disc", "cylinder", M["Chrome"], [0.075, 0, 0], [0.3 if front else 0.24, 0.004, 0.3 if front else 0.24],
             [0, 0, 90]),
    ]
    return node(name, [0, AXLE_Y, FRONT_Z if front else REAR_Z], children=children)


# Where each style's exhaust ends and the direction it points (bike space), for the nitrous flame.
EXHAUST = {
    "naked": ([0.19, 0.5, -0.84], [0.02, 0.1, -0.42]),
    "trail": ([0.14, 0.88, -0.87], [-0.01, 0.08, -0.36]),
    "sport": ([0.2, 0.51, -0.64], [0.04, 0.18, -0.3]),
    "hyper": ([0.2, 0.51, -0.64], [0.04, 0.18, -0.3]),
}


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
    # The gear lamp ahead of the dials: the controller tints it while a gear change runs.
    dials.append(part("GearLamp", "sphere", M["GearLamp"], [0, bar_y * 0.5 + 0.08, 0.04], [0.026, 0.014, 0.026],
                      shadows=False))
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
