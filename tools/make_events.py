#!/usr/bin/env python3
"""Writes the challenge catalogue on the open world: for every challenge and level, its starter
("Events/EventStarters/<level>/<kind>/<n>": a trigger the rider enters, with the challenge's record) and,
for the course kinds, its course ("Events/<level>/<folder>/<n>_<kind>": the ordered checkpoints, and the
platforms or score boxes it rides over); the checkpoint markers and the challenge timer. Rewards, times,
targets and laps grow with the level. Python's standard library only; it writes the same files every
time."""
import math
import pathlib
import shutil
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from world import areas, city, common  # noqa: E402
import ui_builders as ui  # noqa: E402
from world.common import CONTENT, TRIGGER_LAYER, box_collider, material, obj, renderer, rotate_y, write_json  # noqa: E402

common.HEADER = "// Written by tools/make_events.py: {}. Edit the tool, not this file.\n"

LEVELS = 5  # levels 0 to 4 of every challenge
KIND_VALUE = {"TimeTrial": 1, "StreetShow": 2, "Parkour": 3, "DriftExtreme": 4, "SpeedCamera": 5, "JumpX": 6}
FOLDER = {"TimeTrial": "TimeTrials", "Parkour": "Parkours", "StreetShow": "StreetShows", "DriftExtreme": "DriftExtremes"}
BASE_REWARD = {"TimeTrial": 1000, "Parkour": 1200, "StreetShow": 1000, "DriftExtreme": 1000, "JumpX": 600,
               "SpeedCamera": 500}
STARTER_MAT = {"TimeTrial": "EventTimeTrial", "Parkour": "EventParkour", "StreetShow": "EventStreetShow",
               "DriftExtreme": "EventDrift", "JumpX": "EventJumpX"}


def reward(kind, level):
    return int(round(BASE_REWARD[kind] * (1 + 0.5 * level) / 50.0)) * 50


def record(kind, n, level, **fields):
    doc = {"type": "EventProperties", "eventType": KIND_VALUE[kind], "eventNo": str(n), "eventName": kind,
           "cashReward": reward(kind, level)}
    doc.update(fields)
    return doc


def heading(a, b):
    return math.degrees(math.atan2(b[0] - a[0], b[2] - a[2]))


def starter(kind, n, pos, yaw, rec, extra=None, tag="event", size=(8, 4, 8)):
    """eventsParent / <kind><n> / Starter / Trigger (the record): finishing destroys "Starter"."""
    look = [obj("Ring", (0, -size[1] / 2 + 0.06, 0), None, (size[0], 0.04, size[2]),
                [renderer("cylinder", STARTER_MAT.get(kind, "EventTimeTrial"), False, False)]),
            obj("Zone", (0, 0.5, 0), None, (size[0] - 0.5, 5, size[2] - 0.5),
                [renderer("cylinder", STARTER_MAT.get(kind, "EventTimeTrial") + "Zone", False, False)])]
    spawner = {"type": "EventIconSpawner", "iconNameToSpawn": kind}
    trig = obj("Trigger", (0, size[1] / 2, 0), None, None, [box_collider(size, trigger=True), rec, spawner], look,
               tag=tag, layer=TRIGGER_LAYER)
    kids = [trig] + (extra or [])
    return obj("%s%d" % (kind, n), pos, [0, yaw, 0], children=[obj("Starter", children=kids)])


def checkpoint(i, pos, yaw=0.0):
    return obj(str(i), pos, [0, yaw, 0])


def course(name, checkpoints, extra=None):
    """A course at the world's origin: its CheckPointKeeper lists "Checkpoints/0", "Checkpoints/1", ..."""
    paths = ["Checkpoints/%d" % i for i in range(len(checkpoints))]
    kids = [obj("Checkpoints", children=checkpoints)] + (extra or [])
    return obj(name, comps=[{"type": "CheckPointKeeper", "checkpoints": paths}], children=kids)


def write(resource, doc, note):
    write_json(resource, doc, note)


# --- Time trials: loops on the city's streets, and a sprint down the runway.

def street(i):
    return city.street(i)


# Street index of the start (the starter sits 30 m up it from the south ring road), blocks east (+) or
# west (-), blocks north.
CITY_LOOPS = [(1, 2, 3), (2, 2, 2), (3, -2, 4), (5, 2, 3), (6, -3, 2), (7, -2, 4)]
TT_SPEED = [44, 50, 55, 60, 64]  # km/h a rider must average, by level
TT_LAPS = [0, 0, 2, 2, 3]


def city_loop_points(i, east, north):
    """The junctions of the loop in riding order, ending 30 m up the start street (the finish line)."""
    j = i + east
    pts = [(street(i), street(k)) for k in range(1, north + 1)]
    step = 1 if east > 0 else -1
    pts += [(street(x), street(north)) for x in range(i + step, j + step, step)]
    pts += [(street(j), street(k)) for k in range(north - 1, -1, -1)]
    pts += [(street(x), street(0)) for x in range(j - step, i - step, -step)]
    pts.append((street(i), street(0) + 30))
    return pts


def path_length(pts):
    return sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(pts, pts[1:]))


def time_trials():
    for n, (i, east, north) in enumerate(CITY_LOOPS):
        start = (street(i) + 3, 0.0, street(0) + 30)
        pts = city_loop_points(i, east, north)
        cps = [checkpoint(k, (x, 0.0, z)) for k, (x, z) in enumerate(pts)]
        loop = path_length([(start[0], start[2])] + pts)
        for level in range(LEVELS):
            laps = TT_LAPS[level]
            distance = loop * max(1, laps)
            t = round(distance / (TT_SPEED[level] / 3.6) + 5)
            rec = record("TimeTrial", n, level, time=float(t), lap=laps)
            write("Events/EventStarters/%d/TimeTrial/%d" % (level, n), starter("TimeTrial", n, start, 0.0, rec),
                  "a time trial's starter")
            write("Events/%d/TimeTrials/%d_TimeTrial" % (level, n), course("%d_TimeTrial" % n, cps),
                  "a time trial's checkpoints")
    # Time trial 6: the runway, west to east, flat out.
    n = 6
    z = areas.RUNWAY_Z
    start = (-500.0, 0.0, z - 6)
    pts = [(-300.0, z), (-100.0, z), (100.0, z), (300.0, z), (480.0, z)]
    cps = [checkpoint(k, (x, 0.0, zz), 90) for k, (x, zz) in enumerate(pts)]
    for level in range(LEVELS):
        speed = [70, 85, 100, 112, 124][level]
        t = round(980 / (speed / 3.6) + 4)
        rec = record("TimeTrial", n, level, time=float(t), lap=0)
        write("Events/EventStarters/%d/TimeTrial/%d" % (level, n), starter("TimeTrial", n, start, 90.0, rec),
              "a time trial's starter")
        write("Events/%d/TimeTrials/%d_TimeTrial" % (level, n), course("%d_TimeTrial" % n, cps),
              "a time trial's checkpoints")


# --- Parkour: raised planks on the airfield's south grass, checkpoints on each landing.

PARKOUR_X = [-400, -200, 0, 200, 400]
PARKOUR_Z0 = -1112.0


def plank(name, a, b, y, width, mat="EventPlank"):
    length = math.hypot(b[0] - a[0], b[1] - a[1])
    yaw = math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))
    return obj(name, ((a[0] + b[0]) / 2, y - 0.25, (a[1] + b[1]) / 2), [0, yaw, 0], (width, 0.5, length),
               [renderer("box", mat), box_collider()])


def slope(name, a, b, y0, y1, width):
    """A straight incline from height y0 at a to y1 at b."""
    length = math.hypot(b[0] - a[0], b[1] - a[1])
    yaw = math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))
    pitch = -math.degrees(math.atan2(y1 - y0, length))
    run = math.hypot(length, y1 - y0)
    return obj(name, ((a[0] + b[0]) / 2, (y0 + y1) / 2 - 0.25, (a[1] + b[1]) / 2), [pitch, yaw, 0], (width, 0.5, run + 0.3),
               [renderer("box", "EventRamp"), box_collider()])


def parkour_course(n, level):
    """Up a slope, along a zigzag of planks between square landings, and down again. Higher and
    narrower with the level; the landings carry the checkpoints."""
    x0 = PARKOUR_X[n]
    h = 2.5 + 1.0 * level
    width = max(2.2, 4.5 - 0.55 * level)
    legs = 3 + (level + 1) // 2
    side = 14.0 if n % 2 == 0 else -14.0
    parts, cps = [], []
    z = PARKOUR_Z0 - 10
    ramp_len = max(18.0, h / math.tan(math.radians(12)))
    parts.append(slope("Up", (x0, z), (x0, z - ramp_len), 0.0, h, 5.0))
    z -= ramp_len
    land = (x0, z - 4)
    parts.append(plank("Landing0", (land[0], land[1] + 4), (land[0], land[1] - 4), h, 8.0, "EventLanding"))
    cps.append(checkpoint(0, (land[0], h, land[1]), 180))
    for k in range(legs):
        nxt = (land[0] + (side if k % 2 == 0 else -side), land[1] - 22)
        a = (land[0], land[1])
        parts.append(plank("Plank%d" % k, a, nxt, h, width))
        parts.append(plank("Landing%d" % (k + 1), (nxt[0], nxt[1] + 4), (nxt[0], nxt[1] - 4), h, 8.0, "EventLanding"))
        cps.append(checkpoint(k + 1, (nxt[0], h, nxt[1]), 180))
        land = nxt
    down_to = (land[0], land[1] - 4 - ramp_len)
    parts.append(slope("Down", (land[0], land[1] - 4), down_to, h, 0.0, 5.0))
    cps.append(checkpoint(len(cps), (down_to[0], 0.0, down_to[1] - 6), 180))
    return course("%d_Parkour" % n, cps, [obj("Platforms", children=parts)])


def parkours():
    for n, x0 in enumerate(PARKOUR_X):
        start = (float(x0), 0.0, PARKOUR_Z0)
        for level in range(LEVELS):
            rec = record("Parkour", n, level)
            write("Events/EventStarters/%d/Parkour/%d" % (level, n), starter("Parkour", n, start, 180.0, rec),
                  "a parkour's starter")
            write("Events/%d/Parkours/%d_Parkour" % (level, n), parkour_course(n, level), "a parkour course")


# --- Street shows: score boxes (300 each) and anti boxes spread over open ground, against the clock.

def box(name, tag, pos, mat, size=1.2):
    return obj(name, (pos[0], pos[1] + size / 2, pos[2]), tag=tag, layer=TRIGGER_LAYER,
               comps=[box_collider((size + 0.4, size + 0.4, size + 0.4), trigger=True)],
               children=[obj("Look", None, None, (size, size, size), [renderer("box", mat)])])


PLAZA_C = (city.PLAZA[0] * city.PITCH - city.HALF + city.PITCH / 2, city.PLAZA[1] * city.PITCH - city.HALF + city.PITCH / 2)
SHOWS = [  # start, heading, field centre, field half size
    ((PLAZA_C[0], 0.0, PLAZA_C[1] - 36), 0.0, (PLAZA_C[0], PLAZA_C[1]), (30, 30)),
    ((-200.0, 0.0, -745.0), 90.0, (-100.0, -765.0), (60, 28)),
    ((100.0, 0.0, -745.0), 90.0, (0.0, -765.0), (60, 28)),
    ((-440.0, 0.0, -990.0), 90.0, (-300.0, -1010.0), (90, 12)),
    ((300.0, 0.0, -1125.0), -90.0, (150.0, -1180.0), (100, 50)),
]


def show_course(n, level):
    centre, half = SHOWS[n][2], SHOWS[n][3]
    start = SHOWS[n][0]
    boxes = []
    count = 24 + 4 * level
    anti = 4 + 2 * level
    golden = 0.618034
    for k in range(count + anti):
        u = (k * golden) % 1.0
        v = ((k + 0.5) / (count + anti))
        x = centre[0] + (u * 2 - 1) * (half[0] - 3)
        z = centre[1] + (v * 2 - 1) * (half[1] - 3)
        if k % ((count + anti) // anti) == 0:
            boxes.append(box("Anti%d" % k, "antibox", (x, 0.0, z), "AntiBox"))
        else:
            boxes.append(box("Box%d" % k, "pointbox", (x, 0.0, z), "ScoreBox"))
    cps = [checkpoint(0, start, SHOWS[n][1])]
    return course("%d_StreetShow" % n, cps, [obj("Boxes", children=boxes)])


def street_shows():
    for n, (start, yaw, _, _) in enumerate(SHOWS):
        for level in range(LEVELS):
            need = 300 * (14 + 2 * level)  # of 24 + 4 * level score boxes; a careful rider smashes them all
            rec = record("StreetShow", n, level, time=float(60 - 3 * level), requiredPointsToComplete=need)
            write("Events/EventStarters/%d/StreetShow/%d" % (level, n), starter("StreetShow", n, start, yaw, rec),
                  "a street show's starter")
            write("Events/%d/StreetShows/%d_StreetShow" % (level, n), show_course(n, level), "a street show's field")


# --- Drift-X: the plaza and the apron against the clock; the taxiway's and the dirt road's checkpoints.

DRIFTS = [
    {"start": (PLAZA_C[0] - 20, 0.0, PLAZA_C[1] - 30), "yaw": 0.0, "mode": False},
    {"start": (-150.0, 0.0, -720.0), "yaw": 90.0, "mode": False},
    {"start": (-420.0, 0.0, areas.TAXI_Z - 4), "yaw": 90.0, "mode": True,
     "points": [(-320 + 80 * k, areas.TAXI_Z + (5 if k % 2 else -5)) for k in range(9)]},
    {"start": (-720.0, 0.0, -4.0), "yaw": -90.0, "mode": True, "points": [(x, z) for x, z in areas.ROAD[2:]]},
]


def cone(name, x, z, y=0.0):
    return obj(name, (x, y + 0.45, z), None, (0.6, 0.9, 0.6), [renderer("cone", "EventCone", False)])


def drift_course(n, level):
    d = DRIFTS[n]
    if not d["mode"]:
        cps = [checkpoint(0, d["start"], d["yaw"])]
        c = d["start"]
        cones = [cone("Cone%d" % k, c[0] + 18 * math.cos(k * 0.785), c[2] + 40 + 18 * math.sin(k * 0.785)) for k in range(8)]
        return course("%d_DriftExtreme" % n, cps, [obj("Cones", children=cones)])
    pts = d["points"]
    cps = []
    for k, (x, z) in enumerate(pts):
        y = 0.0 if n != 3 else max(0.0, areas.offroad_height(x, z))
        prev = pts[k - 1] if k else (d["start"][0], d["start"][2])
        cps.append(checkpoint(k, (x, y, z), heading((prev[0], 0, prev[1]), (x, 0, z))))
    cones = [cone("Cone%d" % k, x, z + (4 if k % 2 else -4)) for k, (x, z) in enumerate(pts) if n == 2]
    return course("%d_DriftExtreme" % n, cps, [obj("Cones", children=cones)] if cones else None)


def drifts():
    for n, d in enumerate(DRIFTS):
        for level in range(LEVELS):
            if d["mode"]:
                need = 80 + 40 * level  # drift metres over the whole line: riding it flat out drifts about 100
                rec = record("DriftExtreme", n, level, requiredPointsToComplete=need, driftCheckpointMode=True)
            else:
                need = 180 + 90 * level  # drift metres in the minute: circling the cones kicking the rear out gives 200 or more
                rec = record("DriftExtreme", n, level, time=float(60), requiredPointsToComplete=need)
            write("Events/EventStarters/%d/DriftExtreme/%d" % (level, n),
                  starter("DriftExtreme", n, d["start"], d["yaw"], rec), "a drift-X starter")
            write("Events/%d/DriftExtremes/%d_DriftExtreme" % (level, n), drift_course(n, level), "a drift-X course")


# --- Jump-X: the world's ramps; the trigger lies on the run-up and opens the jump's window.

def park_ramp():
    park = city.block_rect(*city.PARK)
    return ((park[0] + park[2]) / 2, city.KERB_H, park[1] + 14), 0.0


def dirt_ramp(pos, yaw):
    return (pos[0], areas.offroad_height(pos[0], pos[2]), pos[2]), yaw


JUMPS = [  # ramp foot, the ramp's heading, its profile (degrees, curve radius, straight run), the jump it gives
    # a rider who hits it flat out (measured), and geometry of its own
    (park_ramp(), (15, 20, 5), 22.0, None),
    (dirt_ramp((-880, 0, 60), 0.0), (14, 25, 6), 10.0, None),
    (dirt_ramp((-1060, 0, 40), 60.0), (20, 25, 6), 20.0, None),
    (((700.0, 0.0, -300.0), 0.0), (16, 25, 6), 15.0, None),
    (((-300.0, 0.0, -780.0), -90.0), (24, 40, 10), 50.0, None),
    (((200.0, 0.0, -780.0), -90.0), (30, 50, 12), 100.0, None),
    # On the runway's north half, clear of the runway's speed camera and of time trial 6's line.
    (((-250.0, 0.0, areas.RUNWAY_Z + 8), 90.0), (18, 30, 6), 35.0, "RunwayKicker"),
]
JUMP_SHARE = [0.45, 0.6, 0.72, 0.82, 0.9]
# The trigger lies on the ramp this far before its lip: the jump-X window is 1.5 s from the trigger, and
# the jump must show (5 m from the lip) within it, which a rider at 35 km/h or more does.
TRIGGER_BEFORE_LIP = 7.0


def ramp_point(profile, along):
    """(horizontal distance from the foot, height) of the ramp's surface `along` metres from its foot,
    and the lip's horizontal distance, for the kicker of tools/world/areas.py with this profile."""
    deg, curve, run = profile
    a = math.radians(deg)
    lip = curve * math.sin(a) + run * math.cos(a)
    arc_end = curve * math.sin(a)
    if along <= arc_end:
        height = curve - math.sqrt(max(0.0, curve * curve - along * along))
    else:
        height = curve * (1 - math.cos(a)) + (along - arc_end) * math.tan(a)
    return height, lip


def jumps():
    for n, ((foot, yaw), profile, metres, extra) in enumerate(JUMPS):
        _, lip = ramp_point(profile, 0)
        at = max(0.0, lip - TRIGGER_BEFORE_LIP)
        height, _ = ramp_point(profile, at)
        ahead = rotate_y(0, at, yaw)
        trig_pos = (foot[0] + ahead[0], foot[1] + height, foot[2] + ahead[1])
        geometry = []
        if extra:
            kick, _, _ = areas.kicker(extra, (0, -height, -at), 0, profile[0], width=8, curve=profile[1],
                                      run=profile[2], mat="RampBig")
            geometry.append(kick)
        for level in range(LEVELS):
            need = round(metres * JUMP_SHARE[level], 1)
            rec = record("JumpX", n, level, requiredMeter=need)
            doc = starter("JumpX", n, trig_pos, yaw, rec, geometry, tag="jumpx", size=(9, 3, 3))
            write("Events/EventStarters/%d/JumpX/%d" % (level, n), doc, "a jump-X ramp's trigger")


# --- Speed cameras on the fast roads.

# The avenue's four leave the free ride's start (z = -40, heading north) 200 m of road before the first
# one ahead, so a ride does not open on a camera.
CAMERAS = [  # across the road at, heading of travel, the road's speed at level 0
    ((3.0, 0.0, -200.0), 0.0, 70), ((3.0, 0.0, -100.0), 0.0, 75), ((3.0, 0.0, 160.0), 0.0, 80),
    ((3.0, 0.0, 260.0), 0.0, 85), ((0.0, 0.0, -480.0), 180.0, 100), ((450.0, 0.0, 3.0), 90.0, 100),
    ((-450.0, 0.0, -3.0), -90.0, 100), ((0.0, 0.0, areas.RUNWAY_Z), 90.0, 140), ((-660.0, 0.0, -560.0), 0.0, 90),
    ((-1100.0, 0.0, 40.0), -90.0, 80),
]


def speed_cameras():
    for n, (pos, yaw, speed) in enumerate(CAMERAS):
        for level in range(LEVELS):
            required = speed + 10 * level
            rec = record("SpeedCamera", n, level)
            rec["eventName"] = "SpeedCamera"
            keeper = {"type": "SpeedCameraKeeper", "requiredSpeed": float(required)}
            look = [obj("Pole", (9, 2.5, 0), None, (0.25, 5, 0.25), [renderer("cylinder", "Pole")]),
                    obj("Head", (8.2, 5.2, 0), None, (1.6, 0.8, 0.9), [renderer("box", "EventCamera")]),
                    obj("Marker", (0, 6.5, 0))]
            spawner = {"type": "EventIconSpawner", "iconNameToSpawn": "SpeedCamera"}
            trig = obj("Trigger", (0, 2.5, 0), None, None,
                       [box_collider((16, 5, 3), trigger=True), rec, keeper, spawner], look, tag="speedCamera",
                       layer=TRIGGER_LAYER)
            info = obj("Info", (0, 3, -25), None, None, [box_collider((20, 6, 40), trigger=True)],
                       tag="eventInfoTrigger", layer=TRIGGER_LAYER)
            doc = obj("SpeedCamera%d" % n, pos, [0, yaw, 0], children=[obj("Starter", children=[trig, info])])
            write("Events/EventStarters/%d/SpeedCamera/%d" % (level, n), doc, "a speed camera")


# --- Markers and the timer.

def markers():
    for name, mat in (("CheckpointCollider", "EventCheckpoint"), ("CheckpointColliderParkour", "EventCheckpointParkour"),
                      ("DriftCheckpoint", "EventCheckpointDrift")):
        column = obj("Column", (0, 4, 0), None, (12, 8, 12), [renderer("cylinder", mat, False, False)])
        flash = obj("Flash", (0, 4, 0), None, (13, 8.2, 13), [renderer("cylinder", mat, False, False)], active=False)
        doc = obj(name, children=[
            obj("Volume", (0, 3, 0), None, None, [box_collider((14, 6, 14), trigger=True)], tag="checkpoint",
                layer=TRIGGER_LAYER),
            column, flash])
        doc["components"] = [{"type": "CheckpointRotator", "mainRenderer": "Column:MeshRenderer", "panelObject": "Flash",
                              "turnSpeed": 0}]
        write("Events/" + name, doc, "a checkpoint marker")
    write("TimerObject", obj("TimerObject", comps=[{"type": "TimerObject"}]), "the running challenge's clock")


# --- The icons over the starters and the shops: interface widgets the ride holds over their places.

ICON_COLOUR = {"TimeTrial": [0.0, 0.78, 0.90, 1], "Parkour": [0.50, 0.30, 1.0, 1], "StreetShow": [1.0, 0.55, 0.1, 1],
               "DriftExtreme": [0.15, 0.85, 0.35, 1], "SpeedCamera": [0.95, 0.25, 0.2, 1], "JumpX": [1.0, 0.80, 0.1, 1],
               "FreeMoney": [0.46, 0.86, 0.42, 1], "TuningShop": [0.98, 0.62, 0.10, 1], "CarShop": [0.40, 0.82, 1.0, 1]}
ICON_NAME = {"TimeTrial": "TIME TRIAL", "Parkour": "PARKOUR", "StreetShow": "SMASH-X", "DriftExtreme": "DRIFT-X",
             "TuningShop": "TUNING", "CarShop": "CARS"}
INK = [0.95, 0.96, 0.98, 1]
DARK = [0.06, 0.06, 0.08, 0.85]


def label(name, text, size, w, pos, colour=INK, depth=3):
    return ui.node(name, pos, [ui.label(text, size, w, size + 8, depth, "Center", colour)])


def icon_root(name, children):
    return ui.node(name, None, [{"type": "Widget", "width": 0, "height": 0}, {"type": "WorldAnchor"}], children)


def challenge_icon(kind):
    """Body / Badge / Level: the level on a coloured disc, the kind's name under it."""
    c = ICON_COLOUR[kind]
    badge = ui.node("Badge", (0, 0), [ui.sprite(46, 46, c, 2, "Circle", 0)], [label("Level", "1", 24, 46, (0, 0), DARK[:3] + [1])])
    name = ui.node("Name", (0, -36), [ui.sprite(120, 24, DARK, 1, "RoundedRectangle", 8)],
                   [label("Text", ICON_NAME[kind], 16, 116, (0, 0))])
    return icon_root(kind, [ui.node("Body", None, None, [badge, name])])


def info_icon(kind, title):
    """A speed camera's or a jump-X's: what it asks and what it pays."""
    c = ICON_COLOUR[kind]
    body = ui.node("Body", None, [ui.sprite(150, 66, DARK, 1, "RoundedRectangle", 10)], [
        ui.node("Stripe", (0, 27), [ui.sprite(150, 12, c, 2, "RoundedRectangle", 6)]),
        label("Name", title, 13, 146, (0, 12)),
        label("Purpose", "", 20, 146, (0, -8), c),
        label("Cash", "", 14, 146, (0, -26), ICON_COLOUR["FreeMoney"])])
    root = icon_root(kind, [body])
    root["components"].append({"type": "EventIconKeeper", "eventNameLabel": "Body/Name:Label",
                               "eventPurposeLabel": "Body/Purpose:Label", "eventCashLabel": "Body/Cash:Label"})
    return root


def free_money_icon():
    c = ICON_COLOUR["FreeMoney"]
    badge = ui.node("Badge", (0, 0), [ui.sprite(70, 30, DARK, 2, "RoundedRectangle", 10)], [label("Level", "CASH", 16, 66, (0, 0), c)])
    return icon_root("FreeMoney", [ui.node("Body", None, None, [badge]), ui.node("Gap1"), ui.node("Gap2"),
                                   ui.node("CashFace", (0, 26), [ui.sprite(18, 18, c, 3, "Circle", 0)]),
                                   ui.node("GoldFace", (0, 26), [ui.sprite(18, 18, [1.0, 0.80, 0.1, 1], 3, "Circle", 0)],
                                           active=False)])


def shop_icon(name):
    c = ICON_COLOUR[name]
    body = ui.node("Body", None, [ui.sprite(110, 34, c, 1, "RoundedRectangle", 10)],
                   [label("Text", ICON_NAME[name], 16, 106, (0, 0), DARK[:3] + [1])])
    root = icon_root(name + "Icon", [body])
    root["components"][1]["offset"] = [0, 7, 0]
    return root


def icons():
    for kind in ("TimeTrial", "Parkour", "StreetShow", "DriftExtreme"):
        write("Events/Icons/" + kind, challenge_icon(kind), "a challenge's icon")
    write("Events/Icons/SpeedCamera", info_icon("SpeedCamera", "SPEED CAMERA"), "a speed camera's icon")
    write("Events/Icons/JumpX", info_icon("JumpX", "JUMP-X"), "a jump-X ramp's icon")
    write("Events/Icons/FreeMoney", free_money_icon(), "a free-money pickup's icon")
    for shop in ("TuningShop", "CarShop"):
        write("Misc/%sIcon" % shop, shop_icon(shop), "a shop's icon")
    arrow = obj("NavArrow", comps=[{"type": "NavArrow"}], children=[
        obj("Head", (0, 0, 0.5), [90, 0, 0], (0.9, 0.8, 0.12), [renderer("cone", "EventArrow", False, False)]),
        obj("Shaft", (0, 0, -0.25), None, (0.3, 0.1, 0.8), [renderer("box", "EventArrow", False, False)])])
    write("Misc/NavArrow", arrow, "the arrow above the motorcycle")


def materials():
    solid = {"EventTimeTrial": [0.0, 0.85, 0.95, 1], "EventParkour": [0.45, 0.2, 1.0, 1],
             "EventStreetShow": [1.0, 0.55, 0.1, 1], "EventDrift": [0.1, 0.95, 0.3, 1], "EventJumpX": [1.0, 0.85, 0.1, 1],
             "EventPlank": [0.55, 0.42, 0.30, 1], "EventLanding": [0.35, 0.37, 0.40, 1], "EventRamp": [0.9, 0.66, 0.18, 1],
             "EventCone": [1.0, 0.45, 0.05, 1], "EventCamera": [0.15, 0.16, 0.18, 1], "EventArrow": [1.0, 0.75, 0.1, 1]}
    for name, colour in solid.items():
        material(name, colour, gloss=0.3)
    for name in STARTER_MAT.values():
        colour = solid[name][:3] + [0.22]
        material(name + "Zone", colour, shader="Unlit/Transparent")
    for name, colour in (("EventCheckpoint", [0, 1, 1, 0.2]), ("EventCheckpointParkour", [0.3, 0, 1, 0.2]),
                         ("EventCheckpointDrift", [0, 1, 0.1, 0.2])):
        material(name, colour, shader="Unlit/Transparent")


def main():
    # Only what this tool writes: other tools write beside it under "Events/".
    for stale in ["Events/%d" % level for level in range(10)] + ["Events/EventStarters", "Events/Icons"]:
        shutil.rmtree(CONTENT / stale, ignore_errors=True)
    materials()
    time_trials()
    parkours()
    street_shows()
    drifts()
    jumps()
    speed_cameras()
    markers()
    icons()
    print("wrote the challenge catalogue")


if __name__ == "__main__":
    main()
