#!/usr/bin/env python3
"""Writes the open world: the areas as templates ("World/City", "World/Port", "World/Airport",
"Misc/OffroadParent", the four connection roads under "World/Connections/"), the pickups and the effects
the trigger handling creates, the building atlas by day and by night, the world's materials and merged
meshes, and the riding scenes on it: "Freeroam" (the City by day) and the riding maps, which start in
another area at another hour, each with the riding session ("Misc/RideSession") nested. Python's standard library only; a fixed seed, so it writes the same files
every time."""
import math
import random
import shutil
import sys
import pathlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from world import areas, atlas, city, gameplay, traffic  # noqa: E402
from world.common import CONTENT, MAT, MESH, TRAFFIC_LAYER, TRIGGER_LAYER, box_collider, material, obj, renderer, trigger, write_json  # noqa: E402
from world.gameplay import interactive  # noqa: E402

# The riding scenes: name, start area, start point, heading, hour of the day.
SCENES = [
    ("Freeroam", "City", (0.0, 0.2, -40.0), 0.0, 14.0),
    ("HarbourDusk", "Port", (600.0, 0.2, -10.0), 90.0, 18.7),
    ("AirfieldNoon", "Airport", (-40.0, 0.2, -760.0), 90.0, 12.5),
    ("BackcountryNight", "Offroad", (-620.0, 0.2, 3.0), -90.0, 22.5),
]


def materials(tex):
    atlas_day = "Misc/MainBuildingAtlasDay"
    plain = {
        "Line": [0.92, 0.92, 0.88, 1], "PlazaStone": None, "Planter": [0.55, 0.52, 0.48, 1],
        "Hedge": [0.22, 0.40, 0.18, 1], "Bark": [0.36, 0.26, 0.18, 1], "Leaves": [0.24, 0.45, 0.20, 1],
        "Pole": [0.24, 0.25, 0.27, 1], "LampHead": [0.55, 0.56, 0.58, 1], "TunnelWall": None,
        "CityWall": [0.62, 0.36, 0.28, 1], "ShopWall": [0.85, 0.85, 0.82, 1], "ShopFloor": None,
        "QuayWall": None, "Bollard": [0.15, 0.15, 0.16, 1], "CraneYellow": [0.92, 0.70, 0.12, 1],
        "CraneCab": [0.85, 0.85, 0.85, 1], "Rail": [0.45, 0.42, 0.40, 1], "HangarRoof": [0.50, 0.52, 0.55, 1],
        "Tower": [0.85, 0.85, 0.82, 1], "TowerCab": [0.25, 0.35, 0.45, 1], "Fence": [0.55, 0.58, 0.55, 1],
        "Ramp": [0.90, 0.66, 0.18, 1], "RampBig": [0.92, 0.32, 0.18, 1], "DirtRamp": [0.50, 0.38, 0.25, 1],
        "GuardRail": [0.72, 0.74, 0.76, 1], "Barrier": [0.85, 0.15, 0.12, 1], "Crate": [0.62, 0.45, 0.25, 1],
        "ScoreBox": [0.20, 0.80, 0.30, 1], "AntiBox": [0.85, 0.20, 0.20, 1], "Tnt": [0.80, 0.10, 0.08, 1],
        "BigTnt": [0.55, 0.05, 0.05, 1], "Bench": [0.45, 0.30, 0.18, 1], "Bin": [0.20, 0.32, 0.22, 1],
        "Shelter": [0.35, 0.55, 0.65, 1], "TaxiLine": [0.95, 0.80, 0.15, 1], "Concrete": None,
        "Water": [0.12, 0.28, 0.38, 1], "Kerb": [0.65, 0.65, 0.62, 1], "ParkedCar": [0.40, 0.45, 0.55, 1],
    }
    textured = {"PlazaStone": (tex["Pavement"], [0.95, 0.90, 0.82, 1]), "TunnelWall": (tex["Concrete"], [0.8, 0.78, 0.72, 1]),
                "ShopFloor": (tex["Concrete"], [1, 1, 1, 1]), "QuayWall": (tex["Concrete"], [0.7, 0.7, 0.68, 1]),
                "Concrete": (tex["Concrete"], [1, 1, 1, 1]), "Asphalt": (tex["Asphalt"], [1, 1, 1, 1]),
                "Runway": (tex["Asphalt"], [0.8, 0.8, 0.82, 1]), "Pavement": (tex["Pavement"], [1, 1, 1, 1]),
                "Grass": (tex["Grass"], [1, 1, 1, 1]), "Verge": (tex["Grass"], [0.9, 0.95, 0.85, 1]),
                "Sand": (tex["Sand"], [1, 1, 1, 1]), "DirtGround": (tex["Dirt"], [1, 1, 1, 1]),
                "DirtRoad": (tex["Dirt"], [0.85, 0.8, 0.75, 1]), "GrassHill": (tex["Grass"], [0.95, 1, 0.9, 1])}
    for name, colour in plain.items():
        if colour is not None:
            material(name, colour, gloss=0.6 if name == "Water" else 0.15)
    for name, (t, colour) in textured.items():
        material(name, colour, texture=t, gloss=0.1)
    # The building atlas: the session swaps its texture and shader at dusk and dawn.
    material("Building", [1, 1, 1, 1], shader="Mobile/DiffuseCustom", texture=atlas_day, gloss=0.1)
    for name, colour in (("ContainerRed", [0.75, 0.22, 0.18, 1]), ("ContainerBlue", [0.20, 0.36, 0.62, 1]),
                         ("ContainerGreen", [0.22, 0.50, 0.30, 1]), ("ContainerOrange", [0.90, 0.50, 0.15, 1]),
                         ("ContainerGrey", [0.60, 0.62, 0.64, 1]), ("Hangar", [0.80, 0.82, 0.84, 1])):
        material(name, colour, texture=atlas_day, gloss=0.2)
    for name, colour in (("LampGlow", [1.0, 0.85, 0.55, 1]), ("TunnelLight", [1.0, 0.95, 0.8, 1]),
                         ("BoostPad", [0.2, 0.9, 1.0, 1]), ("Cash", [0.25, 0.85, 0.3, 1]),
                         ("Diamond", [0.4, 0.95, 1.0, 1]), ("Item", [0.95, 0.3, 0.9, 1]),
                         ("DoubleScore", [1.0, 0.85, 0.1, 1]), ("Repair", [0.95, 0.95, 0.95, 1]),
                         ("SignTuningShop", [0.95, 0.45, 0.1, 1]), ("SignCarShop", [0.15, 0.55, 0.95, 1]),
                         ("BarrierSign", [1.0, 0.9, 0.2, 1]), ("FreeMoney", [0.46, 0.86, 0.42, 1])):
        material(name, colour, shader="Unlit")
    material("FreeMoneyZone", [0.46, 0.86, 0.42, 0.22], shader="Unlit/Transparent")
    material("LightPool", [1.0, 0.8, 0.5, 0.16], shader="Unlit/Transparent")
    material("Spark", [1, 0.8, 0.4, 1], shader="Particles/Additive")


def details(c, rng):
    """Benches, bins and bus shelters along the pavements: drawn only in the detail area the rider is in."""
    from world.common import Meshes
    per_chunk = {}
    for bx in range(city.BLOCKS):
        for bz in range(city.BLOCKS):
            if (bx, bz) == city.PLAZA:
                continue
            x0, z0, x1, z1 = city.block_rect(bx, bz)
            ch = city.chunk_of((x0 + x1) / 2, (z0 + z1) / 2)
            m = per_chunk.setdefault(ch, Meshes("CityDetails"))
            for k in range(3):
                x = x0 + 12 + k * 26 + rng.uniform(-3, 3)
                for z, face in ((z0 + 2.8, 1), (z1 - 2.8, -1)):
                    if c.in_tunnel(x, z):
                        continue
                    m["Bench"].box((x, city.KERB_H + 0.3, z), (1.8, 0.6, 0.5), bottom=False)
                    m["Bin"].prism((x + 3, city.KERB_H, z), 0.3, 0.9, 4)
            if rng.random() < 0.5:
                x, z = (x0 + x1) / 2, z0 + 2.2
                m["Shelter"].box((x, city.KERB_H + 2.4, z), (4, 0.1, 1.6))
                m["Shelter"].box((x, city.KERB_H + 1.2, z + 0.75), (4, 2.4, 0.06))
    areas_ = []
    for (cx, cz), m in sorted(per_chunk.items()):
        size = city.PITCH * city.CHUNK
        x = -city.HALF + (cx + 0.5) * size
        z = -city.HALF + (cz + 0.5) * size
        kids = m.renderers("Details%d_%d" % (cx, cz), shadows=("Shelter",))
        areas_.append(trigger("DetailArea%d_%d" % (cx, cz), "detailArea", (x, 10, z), (size + 40, 20, size + 40),
                              children=[obj("Details", (-x, -10, -z), children=kids)]))
    return obj("CityDetails", children=areas_)


# Each area's flat ground, named as the area on the area layer: gathered by the area templates into a
# scene object of their own, outside what the session hides, so a restart or a challenge's start into a
# hidden area lands on ground and the downward look that names the area finds it.
AREA_GROUNDS = []


def city_template(rng):
    c = city.City()
    c.build()
    ground, chunks, colliders = c.objects()
    nodes, links = c.lanes()
    AREA_GROUNDS.append(ground)
    kids = [obj("Chunks", children=chunks), obj("Colliders", children=colliders)]
    # Things to ride at: a kicker in the park, boxes and cones at the plaza, a booster on the main avenue.
    px, pz = c.plaza_centre
    park = city.block_rect(*city.PARK)
    kick, _, _ = areas.kicker("ParkJump10", ((park[0] + park[2]) / 2, city.KERB_H, park[1] + 14), 0, 15,
                              width=5, curve=20, run=5)
    kids.append(kick)
    props = [gameplay.box_prop("PointBox%d" % i, "pointbox", (px - 25 + i * 5, 0, pz + 30), "ScoreBox") for i in range(6)]
    props += [gameplay.box_prop("AntiBox%d" % i, "antibox", (px - 22 + i * 5, 0, pz + 33), "AntiBox") for i in range(4)]
    props += [gameplay.destructible("Crate%d" % i, (px + 30, 0.02, pz - 30 + i * 3), "Misc/BrokenCrate", "Crate", (1.2, 1.2, 1.2))
              for i in range(5)]
    props.append(gameplay.speed_pad("SpeedBoostAvenue", (0, 0, 100), 0))
    props.append(interactive("CashBonusArea", (px, 3, pz), (70, 6, 70), "CashBonusAreaEnter", "CashBonusAreaExit"))
    props.append(gameplay.pickup("DoubleScorePickup", None, (px, 0, pz - 20), "DoubleScore",
                                 gameplay.record("InteractivePickup", pickupMethodName="DoubleScoreTrigger")))
    props.append(gameplay.pickup("RepairPickup", None, (-180, 0.12, -40), "Repair",
                                 gameplay.record("InteractivePickup", pickupMethodName="RepairCarTrigger")))
    props.append(gameplay.pickup("CollectibleMap0", "item", (c.shop_fronts["CarShop"][0] + 8, 0, c.shop_fronts["CarShop"][1]), "Item",
                                 gameplay.record("ItemProperties", itemType="CollectibleMap", itemID="0")))
    kids.append(obj("Props", children=props))
    kids.append(obj("Shops", children=[gameplay.shop_trigger(n, (x, z + 8)) for n, (x, z) in sorted(c.shop_fronts.items())]))
    write_json("World/City", {"name": "City", "children": kids}, "the City", compact=False)
    return c, nodes, links


def port_template(rng):
    m, grounds, colliders, props, sea, containers = areas.port(rng)
    x0, z0, x1, z1 = sea
    AREA_GROUNDS.extend(grounds)
    kids = m.renderers("Port", shadows=("CraneYellow", "Building") + tuple(k for k in m.by_mat if k.startswith("Container")))
    kids.append(obj("Colliders", children=colliders))
    water = [trigger("Water", "water", ((x0 + x1) / 2, areas.WATER_Y - 3, (z0 + z1) / 2), (x1 - x0, 6, z1 - z0))]
    zone = gameplay.restart_zone("RestartZone", ((x0 + x1) / 2, areas.SEABED_Y + 2.5, (z0 + z1) / 2), (x1 - x0, 4, z1 - z0),
                                 [((areas.PORT[2] - 10 - (x0 + x1) / 2, 0.5 - (areas.SEABED_Y + 2.5), z - (z0 + z1) / 2), -90)
                                  for z in (-200, -100, 100, 200)])
    water.append(gameplay.wire_restart(zone, "Sea/RestartZone"))
    kids.append(obj("Sea", children=water))
    props += [gameplay.box_prop("Tnt%d" % i, "tnt", (640 + i * 44, 0, 10), "Tnt", 1.0) for i in range(3)]
    props += [gameplay.destructible("Barrel%d" % i, (760, 0, -20 + i * 2), "Misc/BrokenBarrel", "Crate", (0.9, 1.2, 0.9))
              for i in range(6)]
    props.append(gameplay.speed_pad("SpeedBoostQuay", (880, 0, -150), 0))
    kids.append(obj("Props", children=props))
    write_json("World/Port", {"name": "Port", "children": kids}, "the Port")


def airport_template(rng):
    m, grounds, colliders, props, ramps = areas.airport(rng)
    AREA_GROUNDS.extend(grounds)
    kids = m.renderers("Airport", shadows=("Building", "Hangar", "HangarRoof", "Tower"))
    kids.append(obj("Colliders", children=colliders))
    for k, x in enumerate(range(-400, 401, 200)):
        props.append(gameplay.speed_pad("SpeedBoostRunway%d" % k, (x, 0, areas.RUNWAY_Z), 90))
    props.append(gameplay.box_prop("BigTnt", "bigTnt", (150, 0, -900), "BigTnt", 2.5))
    # Low gravity over the 100 m ramp's flight.
    _, x, lip_z, lip_y = ramps[1]
    props.append(interactive("NoGravityZone", (x - lip_z - 60, 25, -780), (110, 50, 30), "EnterNoGravityZone",
                             "ExitNoGravityZone"))
    kids.append(obj("Props", children=props))
    write_json("World/Airport", {"name": "Airport", "children": kids}, "the Airport")


def offroad_template(rng):
    m, ground, terrain, road, props = areas.offroad(rng)
    AREA_GROUNDS.append(ground)
    kids = [terrain] + m.renderers("Offroad") + [obj("Road", children=road), obj("Props", children=props)]
    qx, qz, qr = areas.QUARRY
    zone = gameplay.restart_zone("QuarryRestartZone", (qx, areas.QUARRY_FLOOR + 3, qz), (qr * 1.2, 8, qr * 1.2),
                                 [((0, 3 - areas.QUARRY_FLOOR - 3 + 0.5, qr + 12), 180), ((qr + 12, 3 - areas.QUARRY_FLOOR - 3 + 0.5, 0), -90)])
    for p in zone["children"]:
        gx, gz = qx + p["position"][0], qz + p["position"][2]
        p["position"][1] = areas.offroad_height(gx, gz) + 0.5 - (areas.QUARRY_FLOOR + 3)
    kids.append(gameplay.wire_restart(zone, "QuarryRestartZone"))
    kids.append(gameplay.box_prop("QuarryTnt", "tnt", (qx + 20, areas.QUARRY_FLOOR + 0.5, qz), "Tnt", 1.0))
    kids.append(interactive("JumpFieldCashBonus", (-970, 10, 100), (200, 20, 120), "CashBonusAreaEnter", "CashBonusAreaExit"))
    write_json("Misc/OffroadParent", {"name": "Offroad", "children": kids}, "the Offroad")


def connection_templates():
    def trig(op, centre, size, yaw):
        return interactive(op, centre, size, op, None, yaw)
    for name, (a, b, path) in areas.CONNECTIONS.items():
        write_json("World/Connections/" + name, areas.connection(name, a, b, path, trig), "a connection road")


def pickups(rng):
    # Cash along the streets and the connections, diamonds at harder places; four variants of each.
    streets = [city.street(i) for i in range(city.BLOCKS + 1)]
    for k in range(4):
        r = random.Random(100 + k)
        spots = []
        for _ in range(40):
            if r.random() < 0.5:
                spots.append((r.choice(streets) + r.choice([-3, 3]), 0.0, r.uniform(-350, 350)))
            else:
                spots.append((r.uniform(-350, 350), 0.0, r.choice(streets) + r.choice([-3, 3])))
        spots += [(r.uniform(560, 880), 0.0, r.uniform(-300, 300)) for _ in range(10)]
        spots += [(r.uniform(-480, 480), 0.0, areas.RUNWAY_Z + r.uniform(-15, 15)) for _ in range(10)]
        write_json("CashParents/%d" % k, gameplay.pickups_set("Cash", k, spots, "Cash"), "a set of cash pickups")
        # On the flights of the park's, the quay's and the airfield's ramps, on the quarry's floor, by the sea.
        dspots = [(-225 + 2 * k, 4.5, 130.0), (700.0, 5.0, -270 + 3 * k), (-1000 + 10 * k, areas.QUARRY_FLOOR + 0.5, -200),
                  (-345.0 - 5 * k, 11.0, -780.0), (600 + 30 * k, 0.0, -310.0)]
        write_json("DiamondParents/%d" % k, gameplay.pickups_set("Diamond", k, dspots, "Diamond"), "a set of diamonds")
    write_json("Events/FreeMoney", gameplay.free_money(), "a free-money pickup")
    write_json("Misc/PointBoxRigidbody", gameplay.flying_boxes([0.3, 1, 0.4, 1]), "a smashed point box")
    write_json("Misc/AntiBoxRigidbody", gameplay.flying_boxes([1, 0.3, 0.3, 1]), "a smashed anti box")
    write_json("Misc/TntEffect", gameplay.tnt_effect(), "an explosion")
    write_json("Misc/BrokenCrate", gameplay.broken("BrokenCrate", "Crate"), "a broken crate")
    write_json("Misc/BrokenBarrel", gameplay.broken("BrokenBarrel", "Crate"), "a broken barrel")


def event_spots():
    s = {}
    avenue = [((0, 0.2, -300 + 80 * i), 0) for i in range(7)]
    s["TimeTrial"] = [((city.street(i) + 3, 0.2, -330.0), 0) for i in (1, 2, 3, 5, 6, 7)] + [((600, 0.2, 0), 90)]
    s["Parkour"] = [((640 + 22 * i, 8.0, -60), 0) for i in range(3)] + [((-200, 0.2, -720), 90), ((-900, 0.2, 0), -90)]
    s["SpeedCamera"] = ([((3, 0.2, -200 + 100 * i), 0) for i in range(4)] + [((0, 0.2, -480), 180), ((450, 0.2, 3), 90),
                        ((-450, 0.2, -3), -90), ((0, 0.2, areas.RUNWAY_Z), 90), ((-660, 0.2, -560), 0), ((-1100, 0.2, 40), -90)])
    s["DriftExtreme"] = [((city.PLAZA[0] * 90 - 360 + 45, 0.2, city.PLAZA[1] * 90 - 360 + 45), 0), ((0, 0.2, -760), 90),
                         ((700, 0.2, 0), 0), ((-1200, 0.2, -120), -90)]
    s["JumpX"] = [((-300 - 60, 0.2, -780), 90), ((200 - 80, 0.2, -780), 90), ((-870, 0.2, 30), 0), ((-1060, 0.2, 10), 60),
                  ((700, 0.2, -330), 0), ((city.street(1) + 45, 0.32, city.street(5) + 6), 0), ((-700, 0.2, -200), 180)]
    s["StreetShow"] = [((city.PLAZA[0] * 90 - 360 + 45, 0.2, city.PLAZA[1] * 90 - 360 + 20), 0), ((650, 0.2, 150), 0),
                       ((0, 0.2, -800), 90), ((-300, 0.2, 180), 0), ((-1000, 0.2, 150), 0)]
    del avenue
    return gameplay.event_spots(s)


def free_money_groups():
    groups = [
        [(-180 + 3, 0.2, 50), (93, 0.2, -200), (-270 - 3, 0.2, 230), (180 + 3, 0.2, 300)],
        [(620, 0.2, 40), (720, 0.2, -240), (860, 0.2, 250), (580, 0.2, -150)],
        [(-250, 0.2, -760), (260, 0.2, -760), (0, 0.2, areas.TAXI_Z), (-420, 0.2, areas.RUNWAY_Z)],
        [(-800, 0.2, 100), (-1150, 0.2, 30), (-740, 0.2, -250), (-1300, 0.2, -140)],
    ]
    return obj("FreeMoneySpawnPositions", children=[
        obj(str(g), children=[obj("Point%d" % i, p) for i, p in enumerate(pts)]) for g, pts in enumerate(groups)])


def traffic_manager(nodes, links):
    # Until the riding session attaches the spawner to the player itself, the manager attaches it.
    return obj("TrafficManager", comps=[{"type": "TrafficManager", "nodes": nodes, "links": links, "speedLimit": 13.0,
                                         "spawnerTemplate": "Misc/TrafficSpawner", "attachToTag": "Player",
                                         "vehicleLayer": TRAFFIC_LAYER, "ignoredLayers": [TRIGGER_LAYER]}],
               children=[obj("Cars")])


def scene(name, area, start, heading, hour):
    starts = {s[1]: (s[2], s[3]) for s in SCENES}
    night = hour < 6.5 or hour > 19.5
    objects = [
        obj("Sky", comps=[{"type": "SkyController", "hour": hour, "sun": "/Sun:Light", "fogStartDistance": 120,
                           "fogEndDistance": 600 if area in ("Airport", "Offroad") else 420}]),
        obj("Sun", comps=[{"type": "Light", "lightType": "Directional", "shadows": "Soft", "shadowBias": 0.04}]),
        obj("Floor", (0, -40, 0), comps=[box_collider((6000, 2, 6000))]),
        obj("CarStartPosition", start, [0, heading, 0]),
        obj("StartPoints", children=[obj(a, p, [0, h, 0]) for a, (p, h) in starts.items()]),
        {"name": "City", "template": "World/City"},
        {"name": "Port", "template": "World/Port"},
        {"name": "Airport", "template": "World/Airport"},
        {"name": "Offroad", "template": "Misc/OffroadParent"},
        {"name": "AreaGrounds", "template": "World/AreaGrounds"},
    ]
    objects += [{"name": n, "template": "World/Connections/" + n} for n in areas.CONNECTIONS]
    objects += [{"name": "CityDetails", "template": "World/CityDetails"},
                {"name": "TrafficManager", "template": "World/TrafficManager"},
                obj("EventsParent"), {"name": "EventSpots", "template": "World/EventSpots"},
                {"name": "FreeMoneySpawnPositions", "template": "World/FreeMoneySpawnPositions"},
                obj("LockedBorders", children=[
                    gameplay.locked_border("PORT", (640, 0, 340), 0, 20),
                    gameplay.locked_border("COUNTRYSIDE", (-1330, 0.03, -150), -90 - 12, 16),
                    # Between the ring road's pavement and the end of the city's ground (about z = 372).
                    gameplay.locked_border("BUY A CAR", (0, 0, 368.5), 0, 14, depth=4, barrier=3.2)])]
    # The riding session (world and session controllers, the riding screen) comes last: its world
    # controller finds the objects above by their names when the scene opens.
    objects.append({"name": "RideSession", "template": "Misc/RideSession"})
    if night:
        objects[0]["components"][0]["fogEndDistance"] = 360
    write_json("Scenes/" + name, {"objects": objects}, "a riding scene on the open world", compact=True)


def main():
    rng = random.Random(3)
    for stale in ("Meshes/World",):
        shutil.rmtree(CONTENT / stale, ignore_errors=True)
    atlas.write_atlas()
    tex = atlas.write_ground_textures()
    materials(tex)
    c, nodes, links = city_template(rng)
    write_json("World/CityDetails", details(c, rng), "the city's detail areas")
    write_json("World/TrafficManager", traffic_manager(nodes, links), "the road traffic's lanes")
    traffic.write(write_json, material)
    port_template(rng)
    airport_template(rng)
    offroad_template(rng)
    connection_templates()
    write_json("World/AreaGrounds", {"name": "AreaGrounds", "children": AREA_GROUNDS}, "the areas' grounds")
    pickups(rng)
    write_json("World/EventSpots", event_spots(), "where the challenges start")
    write_json("World/FreeMoneySpawnPositions", free_money_groups(), "the free-money spawn groups")
    for s in SCENES:
        scene(*s)
    print("wrote the open world")


if __name__ == "__main__":
    main()
