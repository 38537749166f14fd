#!/usr/bin/env python3
"""Writes the motorcycles: content/CarPrefabs/<id>_Car.json, content/CarPartsSimple/<id>_PartsSimple.json
and content/BrakeLightMaterials/<id>.json from the catalogue table below, plus the shared vehicle
materials (CarMaterials/), the bikes' own materials (Materials/Bike/), the chase-camera rig
(ChaseCamera) and the vehicle helpers under Misc/.

The table is the one place the bikes' catalogue values live; run this after changing it and commit
what it writes. The bodies are built in bike_model.py, with the helpers of bike_geometry.py; this file
adds the catalogue record, the wheels' physics, the tuning, the materials and the line-up scene.
"""
import math

from bike_geometry import look, node, part
from bike_model import AXLE_Y, EXHAUST, FRONT_Z, M, PAINT, REAR_Z, STYLES, WHEEL_R, parts_node, wheel
from content_writer import CONTENT, write_json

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
        "stockRimColor": [0.56, 0.57, 0.6, 1],  # brushed alloy: the rims read against the tyres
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
        # The ride height is the suspension travel: the factory one is the style's.
        "stockSuspensionHeight": STYLES[row[12]]["travel"],
        "stockLevelPointMultiplier": 1 + 0.1 * (level - 1),
        "stockCarViewDistance": 3.6,
        "stockCaliperColor": [0.8, 0.1, 0.1, 1],
        "stockOffroadAbility": offroad,
        "weight": row[13],
        "headLensStrenght": 1,
    }


def rear_grip(row):
    """Forward grip of the driven rear tyre: stickier on the quicker bikes (1.5 on the starter to 2.4 on
    the hyperbike), arcade grip that the drag at speed needs, and so that a launch, which the tyre
    limits, still ranks the bikes by their torque. The front tyre, which does most of the braking, keeps
    a road tyre's grip, so the bikes stop like motorcycles."""
    return round(1.5 + 0.9 * (row[5] - 1100) / (2900 - 1100), 3)


FRONT_GRIP = 1.1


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


# The gear lamp in gear, and while a change runs.
GEAR_COLOUR, GEAR_SHIFTING_COLOUR = [0.3, 1, 0.45, 1], [1, 0.55, 0, 1]
BLOW_OFF_CLIPS = ["Sounds/BlowOff1", "Sounds/BlowOff2", "Sounds/BlowOff3"]


def sound(name, clip, loop, play_on_awake, volume):
    return node(name, comps=[{"type": "AudioSource", "clip": clip, "loop": loop, "playOnAwake": play_on_awake,
                              "volume": volume}])


def nitrous_light(style):
    """A blue flame out of the exhaust and its light on the road behind; hidden until a boost runs."""
    tip, d = EXHAUST[style]
    d = [v * 1.4 for v in d]  # the flame reaches a little past the exhaust's own length
    length = math.sqrt(sum(v * v for v in d))
    rot, _ = look([0, 0, 0], d)
    mid = [tip[i] + d[i] / 2 for i in range(3)]
    # The cone's apex is its +Y (1 long); turned onto +Z, then along the exhaust.
    flame = node("Flame", mid, rot, children=[
        part("FlameMesh", "cone", M["NitrousFlame"], [0, 0, 0], [0.12, length, 0.12], [90, 0, 0], shadows=False)])
    glow = node("Glow", [tip[0] + d[0], tip[1] + d[1] + 0.2, tip[2] + d[2]], comps=[
        {"type": "Light", "lightType": "Point", "color": [0.35, 0.55, 1, 1], "intensity": 2.2, "range": 5}])
    return node("NitrousLight", active=False, children=[flame, glow])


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
        "gearTriangle": body + "FrontAssembly/GearLamp",
        "gearTriangleColor": GEAR_COLOUR, "gearTriangleShiftingColor": GEAR_SHIFTING_COLOUR,
        "nitrousEffect": "NitrousLight",
        "nosSound": "Sounds/NitrousStart:AudioSource", "nosLoopSound": "Sounds/NitrousLoop:AudioSource",
        "turboSound": "Sounds/Turbo:AudioSource", "blowOffSound": "Sounds/BlowOff:AudioSource",
        "blowOffClips": BLOW_OFF_CLIPS,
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
        wheel_collider("FrontWheelCollider", FRONT_Z, s, True, FRONT_GRIP),
        wheel_collider("RearWheelCollider", REAR_Z, s, False, rear_grip(row)),
        {"template": "CarPartsSimple/" + cid + "_PartsSimple", "name": "Parts"},
        node("Wheels", children=[wheel("FrontWheel", True), wheel("RearWheel", False)]),
        node("ShadowProjector", [0, 1.6, 0], [90, 0, 0], comps=[{
            "type": "Projector", "material": M["BlobShadow"], "orthographic": True, "orthographicSize": 1.0,
            "aspectRatio": 0.42, "nearClipPlane": 0.1, "farClipPlane": 3, "ignoreLayers": 512}]),
        nitrous_light(style),
        node("Sounds", children=[
            sound("NitrousStart", "Sounds/NitrousStart", False, False, 0.8),
            sound("NitrousLoop", "Sounds/NitrousLoop", True, False, 0.45),
            sound("Turbo", "Sounds/Turbo", True, True, 0),  # the controller sets its volume by the pressure
            sound("BlowOff", BLOW_OFF_CLIPS[0], False, False, 0.7),
        ]),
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
    "CarMaterials/rim": material(color=(0.56, 0.57, 0.6, 1), Glossiness=0.7, Metallic=0.6),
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
    # White: the controller tints each bike's own copy with its gear colours.
    M["GearLamp"]: {"asset": "Material", "shader": "Unlit", "color": [1, 1, 1, 1], "_Intensity": 1.3},
    M["NitrousFlame"]: {"asset": "Material", "shader": "Unlit", "color": [0.45, 0.7, 1, 1], "_Intensity": 1.8},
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
    write_json(path, doc, "make_bikes.py", note)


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
