#!/usr/bin/env python3
"""Writes content/Scenes/PropsDemo.json, a short road that shows every scene prop at work: a platform
sliding across the road that a motorcycle can ride onto, a swinging hammer, a turnstile pushed through
the physics engine, a windmill stepped with physics, a spinning crate, a scrolling chevron board, crates
that remove themselves, exhaust smoke on the ride, panels fading in and out and the frame-time label.
Also writes the props' materials and chevron texture, and two templates the ride can use:
Misc/ExhaustSmoke (the smoke effect) and Misc/FrameTimeLabel (the frame-time label)."""
from content_writer import CONTENT, renderer, write_json
from content_writer import node as obj
from content_writer import write_png as write_png_file

MAT = "Materials/Props/"

# Where the ridden bike's exhaust ends, in bike space (the starter bike's muffler end, facing back).
EXHAUST = (0.19, 0.5, -0.83)
START = (0.0, 0.1, 0.0)


def write(rel, what, doc):
    write_json(CONTENT / rel, doc, "make_props_demo.py", what)


def write_png(rel, width, height, pixels):
    write_png_file(CONTENT / rel, width, height, pixels)


def chevrons(size=64):
    # Yellow and black chevrons pointing along +u, one per texture width, so the scroll reads as motion.
    px = []
    for y in range(size):
        for x in range(size):
            band = (x + abs(y - size / 2)) % size < size / 2
            px += [240, 190, 30] if band else [25, 25, 28]
    return px


def mesh(prim, mat, shadows=True):
    return renderer(prim, MAT + mat, shadows)


def box(name, pos, size, mat, rot=None, collide=True):
    comps = [mesh("box", mat)]
    if collide:
        comps.append({"type": "BoxCollider"})
    return obj(name, pos, rot, size, comps)


def materials():
    solid = {
        "Platform": ([0.95, 0.62, 0.12, 1], 0.35),
        "Steel": ([0.55, 0.57, 0.6, 1], 0.6),
        "HammerHead": ([0.78, 0.12, 0.1, 1], 0.45),
        "Turnstile": ([0.16, 0.42, 0.85, 1], 0.4),
        "Windmill": ([0.92, 0.92, 0.9, 1], 0.3),
        "Plinth": ([0.45, 0.45, 0.47, 1], 0.15),
        "Blast": ([1.0, 0.55, 0.1, 1], 0.2),
    }
    for name, (color, gloss) in solid.items():
        write(MAT + name + ".json", "a props material",
              {"asset": "Material", "shader": "Standard", "color": color, "_Glossiness": gloss})
    write(MAT + "Chevrons.json", "the scrolling board's material",
          {"asset": "Material", "shader": "Standard", "color": [1, 1, 1, 1], "texture": "Textures/Props/Chevrons",
           "tiling": [4, 1], "_Glossiness": 0.25})
    write(MAT + "ExhaustSmoke.json", "the exhaust smoke's material",
          {"asset": "Material", "shader": "Particles/AlphaBlended", "color": [0.58, 0.59, 0.62, 0.36]})
    write_png("Textures/Props/Chevrons.png", 64, 64, chevrons())


def templates():
    write("Misc/ExhaustSmoke.json", "exhaust smoke; the spawner hangs it on the ride's chassis", obj(
        "ExhaustSmoke", comps=[{
            "type": "ParticleSystem", "material": MAT + "ExhaustSmoke",
            "main": {"startLifetime": 1.4, "startSpeed": 0.9, "startSize": 0.12, "startVariation": 0.35,
                     "gravityModifier": -0.04, "simulationSpace": "World", "maxParticles": 120},
            "emission": {"rateOverTime": 18},
            "shape": {"shape": "Cone", "angle": 12, "radius": 0.03},
            "lifetime": {"endSize": 5, "endAlpha": 0},
        }]))
    write("Misc/FrameTimeLabel.json", "the frame-time label, for an interface root", obj(
        "FrameTimeLabel", comps=[
            {"type": "Label", "text": "", "fontSize": 18, "width": 200, "height": 24, "depth": 10,
             "effect": "Shadow", "color": [0.95, 1, 0.9, 1]},
            {"type": "fps"},
        ]))


def world():
    out = [
        obj("Sky", comps=[{"type": "SkyController", "hour": 16.5, "sun": "/Sun:Light",
                           "fogStartDistance": 90, "fogEndDistance": 420}]),
        obj("Sun", comps=[{"type": "Light", "lightType": "Directional", "shadows": "Soft", "shadowBias": 0.04}]),
        obj("Ground", [0, -0.5, 40], comps=[{"type": "BoxCollider", "size": [400, 1, 400]}], children=[
            obj("Grass", [0, 0.5, 0], scale=[40, 1, 40],
                comps=[{"type": "MeshRenderer", "mesh": "plane", "sharedMaterials": ["Materials/Track/Grass"],
                        "castShadows": False}])]),
        obj("Road", [0, 0.01, 55], scale=[1, 1, 14],
            comps=[{"type": "MeshRenderer", "mesh": "plane", "sharedMaterials": ["Materials/Track/Asphalt"],
                    "castShadows": False}]),
        obj("RoadLine", [0, 0.015, 55], scale=[0.02, 1, 14],
            comps=[{"type": "MeshRenderer", "mesh": "plane", "sharedMaterials": ["Materials/Track/Line"],
                    "castShadows": False}]),
        obj("StartPoint", list(START)),
        obj("Arena", comps=[
            {"type": "ArenaManager", "carPosition": "/StartPoint", "dirtRoadMaterial": "PhysicMaterials/DirtRoad",
             "terrainMaterial": "PhysicMaterials/Terrain"},
            {"type": "TestDrive"},
        ]),
        # Esc (a gamepad's B) goes back to the garage through the loading screen.
        obj("BackToGarage", comps=[{"type": "SceneOpenerButton", "sceneName": "MainGarage", "escapeKey": True}]),
        # Listed after the arena, so the ride exists when the spawner's first frame comes.
        obj("ExhaustSpawner", [START[0] + EXHAUST[0], START[1] + EXHAUST[1], START[2] + EXHAUST[2]], [-12, 180, 0],
            comps=[{"type": "ExhaustParticleSpawner", "exhaustParticle": "Misc/ExhaustSmoke", "spawnOnStart": True}]),
        obj("Stats", comps=[{"type": "GeneralStatsHolder"}, {"type": "ButtonNavigationMap"}]),
        obj("Screenshots", comps=[{"type": "TakeScreenshot"}]),
    ]
    # A platform sliding across the road, 3 s each way, with a ramp at each end to ride up.
    out.append(obj("SlidingPlatform", [-3, 0.15, 28], comps=[
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "PlatformMover", "moveDistance": [6, 0, 0], "movingTime": 2},
    ], children=[
        box("Deck", [0, 0, 0], [4, 0.3, 7], "Platform"),
        box("RampIn", [0, -0.03, -4.49], [4, 0.06, 2.0], "Platform", [-8.6, 0, 0]),
        box("RampOut", [0, -0.03, 4.49], [4, 0.06, 2.0], "Platform", [8.6, 0, 0]),
    ]))
    # A hammer swinging across the road from a gantry.
    out += [
        box("GantryLeft", [-4.5, 3.5, 52], [0.3, 7, 0.3], "Steel"),
        box("GantryRight", [4.5, 3.5, 52], [0.3, 7, 0.3], "Steel"),
        box("GantryTop", [0, 7.1, 52], [9.3, 0.3, 0.3], "Steel"),
        obj("Hammer", [0, 6.9, 52], [0, 0, -50], comps=[
            {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
            {"type": "HammerMover", "rotateZ": 50},
        ], children=[
            obj("Shaft", [0, -2.4, 0], scale=[0.14, 2.4, 0.14], comps=[mesh("cylinder", "Steel")]),
            box("Head", [0, -5.1, 0], [1.8, 0.9, 0.9], "HammerHead"),
        ]),
    ]
    # A turnstile beside the road, turned through the physics engine.
    out.append(obj("Turnstile", [-9, 0.6, 70], comps=[
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "RigidbodyRotator", "velocity": [0, 60, 0]},
    ], children=[
        box("ArmA", [0, 0, 0], [6, 0.5, 0.25], "Turnstile"),
        box("ArmB", [0, 0, 0], [0.25, 0.5, 6], "Turnstile"),
        obj("Post", [0, 0.2, 0], scale=[0.3, 0.8, 0.3], comps=[mesh("cylinder", "Steel")]),
    ]))
    # A windmill on the other side, its rotor stepped with the physics (its x axis points down the road).
    out += [
        obj("WindmillMast", [9, 3, 70], scale=[0.25, 3, 0.25], comps=[mesh("cylinder", "Steel")]),
        obj("WindmillRotor", [9, 6, 69.7], [0, 90, 0], comps=[{"type": "BasicTurner", "speed": 1.5}], children=[
            box("BladeUp", [0, 1.3, 0], [0.08, 2.6, 0.45], "Windmill", collide=False),
            box("BladeDown", [0, -1.3, 0], [0.08, 2.6, 0.45], "Windmill", collide=False),
            box("BladeLeft", [0, 0, 1.3], [0.08, 0.45, 2.6], "Windmill", collide=False),
            box("BladeRight", [0, 0, -1.3], [0.08, 0.45, 2.6], "Windmill", collide=False),
        ]),
    ]
    # A crate spinning on a plinth near the start, and a chevron board whose texture scrolls.
    out += [
        box("Plinth", [-4.5, 0.5, 12], [1.4, 1, 1.4], "Plinth"),
        obj("SpinningCrate", [-4.5, 1.45, 12], [0, 20, 0], [0.9, 0.9, 0.9],
            comps=[{"type": "MeshRenderer", "mesh": "box", "sharedMaterials": ["Materials/Demo/Crate"]},
                   {"type": "ObjectRotator", "rot_speed_y": 60, "local": True}]),
        box("BoardLeft", [-4.2, 2.2, 90], [0.25, 4.4, 0.25], "Steel"),
        box("BoardRight", [4.2, 2.2, 90], [0.25, 4.4, 0.25], "Steel"),
        obj("ChevronBoard", [0, 4.0, 90], scale=[8, 1.1, 0.12],
            comps=[mesh("box", "Chevrons"), {"type": "Animationtexture", "Animationspeed": [-0.5, 0]}]),
    ]
    # Crates that go by themselves: one after 6 s, one counting its frames to 8 s, a group of three at
    # 12 s, and the orange blast sphere half a second after it first shows.
    out += [
        obj("CrateTimed", [4.5, 0.5, 14], scale=[1, 1, 1], comps=[
            {"type": "MeshRenderer", "mesh": "box", "sharedMaterials": ["Materials/Demo/Crate"]},
            {"type": "BoxCollider"}, {"type": "TimedDestroyer", "time": 6}]),
        obj("CrateCounting", [4.5, 0.5, 16], comps=[
            {"type": "MeshRenderer", "mesh": "box", "sharedMaterials": ["Materials/Demo/Crate"]},
            {"type": "BoxCollider"}, {"type": "destroyAfter", "destroyTime": 8}]),
        obj("CrateGroup", [5.5, 0, 19], children=[
            obj("Crate%d" % i, [0, 0.35 + 0.7 * i, 0], [0, 20 * i, 0], [0.7, 0.7, 0.7], comps=[
                {"type": "MeshRenderer", "mesh": "box", "sharedMaterials": ["Materials/Demo/Crate"]},
                {"type": "TimedDestroyerMultiple", "time": 12}]) for i in range(3)]),
        obj("Blast", [4.5, 1.2, 22], scale=[1.4, 1.4, 1.4],
            comps=[mesh("sphere", "Blast", False), {"type": "bomsphere"}]),
    ]
    # The developer's free camera: switched on from the console in a developer run.
    out.append(obj("FlyCamera", [0, 2, -12], active=False, comps=[
        {"type": "Camera", "depth": 5, "fieldOfView": 60, "farClipPlane": 600},
        {"type": "Camera_Flyby"},
    ]))
    return out


def interface():
    label = lambda name, pos, text, size, w, h, color=(1, 1, 1, 1), align="Center": obj(name, pos, comps=[
        {"type": "Label", "text": text, "fontSize": size, "width": w, "height": h, "depth": 2,
         "alignment": align, "color": list(color)}])
    backdrop = lambda w, h: obj("Backdrop", comps=[
        {"type": "Sprite", "shape": "RoundedRectangle", "cornerRadius": 12, "width": w, "height": h,
         "color": [0.05, 0.06, 0.09, 0.72]}])
    return obj("UI Root", comps=[{"type": "UIRoot"}], children=[
        # Fades in over 1.5 s and stays.
        obj("Title", [0, 300, 0], comps=[{"type": "Panel", "width": 460, "height": 84},
                                         {"type": "AlphaFaderClose", "duration": 1.5}], children=[
            backdrop(460, 84),
            label("Heading", [0, 12, 0], "PROPS DEMO", 30, 420, 38),
            label("Subtitle", [0, -22, 0], "platform, hammer, turnstile, windmill, smoke", 16, 420, 22,
                  (0.8, 0.85, 0.9, 1)),
        ]),
        # Fades out over 8 s, then removes itself.
        obj("Hint", [0, -300, 0], comps=[{"type": "Panel", "width": 640, "height": 56},
                                         {"type": "StartAlphaFaderUpdate", "duration": 8}], children=[
            backdrop(640, 56),
            label("Text", [0, 0, 0], "W to ride onto the sliding platform  -  F9 saves a screenshot", 18, 600, 26),
        ]),
        {"template": "Misc/FrameTimeLabel", "name": "FrameTime", "position": [-520, 334, 0]},
    ])


def main():
    materials()
    templates()
    write("Scenes/PropsDemo.json", "the scene props demo", {"objects": world() + [interface()]})


if __name__ == "__main__":
    main()
