"""The road traffic's vehicles ("Traffic/...": cars, a hatchback, a van and a bus, built from boxes and
wheels on a kinematic body with one box collider and no tags) and the spawner template
"Misc/TrafficSpawner" that rides with the player."""
from .common import TRAFFIC_LAYER, box_collider, obj, renderer

KINDS = [
    # name, kind, body colour material, length, width, body height, cabin (length, height, offset), cruise
    ("CarRed", "car", "TrafficRed", 4.4, 1.8, 0.8, (2.3, 0.6, -0.2), 1.0),
    ("CarSilver", "car", "TrafficSilver", 4.6, 1.8, 0.8, (2.4, 0.6, -0.3), 1.05),
    ("CarBlack", "car", "TrafficBlack", 4.8, 1.9, 0.8, (2.6, 0.6, -0.3), 1.1),
    ("Hatchback", "car", "TrafficBlue", 3.8, 1.7, 0.8, (2.0, 0.7, -0.4), 0.95),
    ("Taxi", "car", "TrafficYellow", 4.6, 1.8, 0.8, (2.4, 0.6, -0.2), 1.0),
    ("Van", "van", "TrafficWhite", 5.2, 2.0, 1.7, (1.2, 0.5, 1.6), 0.9),
    ("Bus", "bus", "TrafficBus", 11.5, 2.5, 2.7, (0, 0, 0), 0.8),
]
COLOURS = {"TrafficRed": [0.70, 0.10, 0.08, 1], "TrafficSilver": [0.72, 0.74, 0.76, 1],
           "TrafficBlack": [0.08, 0.08, 0.09, 1], "TrafficBlue": [0.15, 0.30, 0.60, 1],
           "TrafficYellow": [0.95, 0.75, 0.10, 1], "TrafficWhite": [0.92, 0.92, 0.90, 1],
           "TrafficBus": [0.15, 0.50, 0.35, 1], "TrafficGlass": [0.10, 0.14, 0.18, 1],
           "TrafficTyre": [0.05, 0.05, 0.05, 1]}


def vehicle(name, kind, mat, length, width, height, cabin, cruise):
    clearance = 0.35
    body_y = clearance + height / 2
    parts = [obj("Body", (0, body_y, 0), None, (width, height, length), [renderer("box", mat)])]
    if kind == "bus":
        parts.append(obj("Windows", (0, clearance + height * 0.68, 0), None, (width + 0.02, height * 0.32, length * 0.92),
                         [renderer("box", "TrafficGlass", False)]))
    else:
        cl, ch, off = cabin
        parts.append(obj("Cabin", (0, clearance + height + ch / 2, -off if kind == "car" else off - length / 2 + cl / 2 + 0.2),
                         None, (width * 0.9, ch, cl), [renderer("box", "TrafficGlass")]))
    axle = length / 2 - (0.9 if kind != "bus" else 2.0)
    for i, (sx, sz) in enumerate(((-1, 1), (1, 1), (-1, -1), (1, -1))):
        parts.append(obj("Wheel%d" % i, (sx * (width / 2 - 0.1), 0.34, sz * axle), (0, 0, 90), (0.68, 0.12, 0.68),
                         [renderer("cylinder", "TrafficTyre", False)]))
    total_h = clearance + height + (cabin[1] if kind != "bus" else 0)
    return {"name": name, "layer": TRAFFIC_LAYER, "components": [
        {"type": "TrafficCar", "kind": kind, "length": length, "cruiseFactor": cruise},
        {"type": "Rigidbody", "mass": 1500 if kind != "bus" else 9000, "isKinematic": True, "useGravity": False},
        box_collider((width, total_h - 0.15, length), (0, 0.15 + (total_h - 0.15) / 2, 0))], "children": parts}


def write(write_json, material):
    for name, colour in COLOURS.items():
        material(name, colour, gloss=0.5 if name != "TrafficTyre" else 0.1)
    paths = []
    for k in KINDS:
        write_json("Traffic/" + k[0], vehicle(*k), "a traffic vehicle")
        paths.append("Traffic/" + k[0])
    write_json("Misc/TrafficSpawner", {"name": "TrafficSpawner", "components": [
        {"type": "TrafficSpawner", "vehicleTemplates": paths, "maxVehicles": 14}]}, "the traffic spawner")
