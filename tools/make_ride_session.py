#!/usr/bin/env python3
"""Writes content/Misc/RideSession.json, the riding session's scene objects: the controller object with
GamePlayManager and MenuController, and the riding screen's interface (the HUD at 1280 x 720, anchored
to the screen's edges, the on-screen controls of the three schemes, the pause screen). Every riding
scene nests it as {"name": "RideSession", "template": "Misc/RideSession"} (tools/make_world.py writes
them). Run it after changing the layout; the file is never edited by hand."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from content_writer import CONTENT, write_json  # noqa: E402
import ui_builders as ui  # noqa: E402
import ride_challenges  # noqa: E402
import ride_pause  # noqa: E402  (the pause screen, orbit area, messages: the cameras and pause work)
import ride_score  # noqa: E402  (the free-ride scoring's panels)
from ui_builders import node  # noqa: E402
import ride_triggers  # noqa: E402  (world triggers: shop and locked-area panels)

TOOL = "make_ride_session.py"
MC = ".:MenuController"  # the controller, relative to the template's root
HUD = "UI Root/GamePlay"
PAUSE = "UI Root/Pause/Pivot"

INK = [0.95, 0.96, 0.98, 1]
MUTED = [0.70, 0.74, 0.80, 1]
CARD = [0.05, 0.06, 0.09, 0.72]
ACCENT = [0.98, 0.62, 0.10, 1]
GREY = [0.26, 0.28, 0.34, 1]
CASH = [0.46, 0.86, 0.42, 1]
DIAMOND = [0.40, 0.82, 1.0, 1]
NOS = [0.30, 0.70, 1.0, 1]
RED = [0.90, 0.25, 0.22, 1]
DIM = [0.02, 0.02, 0.04, 0.70]
PAD = [0.05, 0.06, 0.09, 0.40]  # dark, so the white captions read on bright concrete and sand too


def sprite(w, h, color, depth=1, shape="RoundedRectangle", radius=12, **kw):
    return ui.sprite(w, h, color, depth, shape, radius, **kw)


def label(text, size, w, h, depth=3, align="Center", color=INK):
    return ui.label(text, size, w, h, depth, align, color)


def text(name, txt, size, w, h, pos=(0, 0), align="Center", color=INK, depth=3, active=True):
    return node(name, pos, [label(txt, size, w, h, depth, align, color)], active=active)


def call(method):
    return {"target": ".", "method": method}


def button(name, pos, w, h, caption, method, color=GREY, size=22, depth=4, text_color=INK, active=True):
    comps = [sprite(w, h, color, depth), {"type": "ClickArea"}, {"type": "Button", "onClick": [call(method)]}]
    return node(name, pos, comps, [text("Text", caption, size, w - 12, h - 6, depth=depth + 1,
                                        color=text_color)], active=active)


def pad(name, pos, w, h, caption, control, shape="RoundedRectangle", size=20, color=PAD, pivot_field=None):
    """A press-and-hold control: its pivot is what the press animates."""
    comp = dict(control)
    if pivot_field:
        comp[pivot_field] = "~/Pivot"
    return node(name, pos, [{"type": "Widget", "width": w, "height": h, "depth": 3}, {"type": "ClickArea"}, comp],
                [node("Pivot", None, [sprite(w, h, color, 3, shape=shape, radius=18)],
                      [text("Text", caption, size, w - 10, 30, depth=4)])])


def corner(name, rx, ry, children, active=True):
    w = {"type": "Widget", "width": 0, "height": 0,
         "leftAnchor": {"target": "Screen", "relative": rx},
         "bottomAnchor": {"target": "Screen", "relative": ry}}
    return node(name, None, [w], children, active=active)


def fullscreen(name, color, depth, children=None, active=True, block=True):
    s = sprite(0, 0, color, depth, shape="Rectangle")
    s.update({"leftAnchor": {"target": "Screen", "relative": 0}, "rightAnchor": {"target": "Screen", "relative": 1},
              "bottomAnchor": {"target": "Screen", "relative": 0}, "topAnchor": {"target": "Screen", "relative": 1}})
    return node(name, None, [s] + ([{"type": "ClickArea"}] if block else []), children, active=active)


# --- The riding screen ---------------------------------------------------------------------------

def speedometer():
    return corner("Speedo", 0.5, 0, [node("Panel", (0, 92), [sprite(300, 150, CARD, 1, radius=22)], [
        text("Speed", "0", 72, 190, 80, (-30, 22), align="Right"),
        text("Unit", "KPH", 22, 70, 30, (105, 4), align="Left", color=MUTED),
        text("GearCaption", "GEAR", 14, 60, 20, (105, 52), align="Left", color=MUTED),
        text("Gear", "1", 34, 60, 40, (105, 28), align="Left", color=ACCENT),
        node("GearTriangle", (122, 60), [sprite(14, 12, INK, 3, shape="Triangle")]),
        text("RevCaption", "RPM", 14, 40, 20, (-128, -32), align="Left", color=MUTED),
        node("RevBack", (14, -32), [sprite(220, 10, [1, 1, 1, 0.12], 2, radius=5)]),
        node("RevBar", (14, -32), [sprite(220, 10, ACCENT, 3, radius=5, fillType="Horizontal", fillAmount=0)]),
        text("NosCaption", "NOS", 14, 40, 20, (-128, -54), align="Left", color=MUTED),
        node("NosBack", (14, -54), [sprite(220, 10, [1, 1, 1, 0.12], 2, radius=5)]),
        node("NosBar", (14, -54), [sprite(220, 10, NOS, 3, radius=5, fillType="Horizontal")]),
    ])])


def wallet():
    return corner("Wallet", 0, 1, [node("Panel", (130, -36), [sprite(236, 48, CARD, 1, radius=16)], [
        node("CashIcon", (-96, 0), [sprite(22, 22, CASH, 2, shape="Circle")]),
        text("Cash", "0", 22, 96, 30, (-30, 0), align="Left", color=CASH),
        node("DiamondIcon", (22, 0), [sprite(18, 18, DIAMOND, 2, shape="Circle")]),
        text("Diamond", "0", 22, 70, 30, (72, 0), align="Left", color=DIAMOND),
    ])])


def top_buttons():
    return corner("TopRight", 1, 1, [
        button("PauseButton", (-48, -36), 64, 48, "II", "PauseGame", size=24),
        button("CameraButton", (-130, -36), 80, 48, "CAM", "ChangeCamera", size=18),
        ride_pause.with_lamp(button("HeadLightsButton", (-224, -36), 88, 48, "LIGHT", "HeadLightsButton", size=16)),
        button("ResetButton", (-322, -36), 88, 48, "RESET", "ResetCar", size=16),
    ])


def pedals():
    return corner("Pedals", 1, 0, [
        pad("Gas", (-90, 120), 120, 170, "GAS", {"type": "GasButton"}, pivot_field="gasSpritePivot",
            color=[0.22, 0.72, 0.38, 0.55]),
        pad("Brake", (-230, 90), 120, 110, "BRAKE", {"type": "BrakeButton"}, pivot_field="brakeSpritePivot",
            color=[0.90, 0.25, 0.22, 0.50]),
        pad("Handbrake", (-230, 210), 120, 70, "HAND", {"type": "HandBrakeButton"},
            pivot_field="handBrakeSpritePivot", size=16),
        node("NosPivot", None, [{"type": "Widget", "width": 0, "height": 0}], [
            pad("Nitrous", (-90, 280), 110, 70, "NOS", {"type": "NOSButton"}, color=[0.30, 0.70, 1.0, 0.50],
                size=18)]),
        node("ManualGears", None, [{"type": "Widget", "width": 0, "height": 0}], [
            button("GearUp", (-350, 150), 76, 56, "+", "GearUp", size=28),
            button("GearDown", (-350, 84), 76, 56, "-", "GearDown", size=28),
        ], active=False),
    ])


def steering():
    return corner("Steering", 0, 0, [
        node("Arrows", None, [{"type": "Widget", "width": 0, "height": 0}], [
            pad("Left", (90, 100), 130, 130, "<", {"type": "ArrowsControlButton", "left": True}, size=44),
            pad("Right", (240, 100), 130, 130, ">", {"type": "ArrowsControlButton", "right": True}, size=44),
        ]),
        node("Wheel", None, [{"type": "Widget", "width": 0, "height": 0}], [
            node("SteeringWheel", (150, 150), [sprite(220, 220, PAD, 3, shape="Ring", thickness=26),
                                               {"type": "ClickArea"},
                                               {"type": "SteeringWheel", "maxAngle": 300}],
                 [node("Spoke", (0, 80), [sprite(18, 44, INK, 4)])])], active=False),
        node("Tilt", None, [{"type": "Widget", "width": 0, "height": 0}, {"type": "AccelerometerInputSetter",
                                                                             "indicator": "~/Indicator"}], [
            text("Caption", "TILT", 16, 100, 24, (150, 40), color=MUTED),
            node("Indicator", (150, 110), [sprite(160, 12, PAD, 3, radius=6)],
                 [node("Mark", (0, 0), [sprite(16, 32, ACCENT, 4, radius=6)])])], active=False),
    ])


def popups():
    return corner("TopCentre", 0.5, 1, [
        node("TopSpeed", (0, -40), [sprite(340, 44, CARD, 1, radius=14),
                                    {"type": "TweenAlpha", "from": 1, "to": 0, "duration": 0.6, "delay": 2.5,
                                     "enabled": False}],
             [text("Label", "TOP SPEED", 22, 320, 34, color=ACCENT)], active=False),
        node("AdLoading", (0, -92), [sprite(240, 38, CARD, 1, radius=12)],
             [text("Label", "AD LOADING 3", 20, 220, 30, color=INK)], active=False),
    ])


def interface():
    return node("UI Root", None, [{"type": "UIRoot"}], [
        ride_challenges.markers_layer(),
        node("GamePlay", None, [{"type": "Panel", "depth": 1, "width": 1280, "height": 720}],
             [speedometer(), top_buttons(), pedals(), steering(), popups()]),
        node("Top", None, [{"type": "Panel", "depth": 2, "width": 1280, "height": 720}], [wallet()]),
        ride_challenges.panels(),
        *ride_pause.panels(),
        node("Fader", None, [{"type": "Panel", "depth": 40, "width": 1280, "height": 720}],
             [fullscreen("Black", [0, 0, 0, 1], 0, block=False)], active=False),
    ])


def menu_controller():
    S = HUD + "/Speedo/Panel"
    P = HUD + "/Pedals"
    ST = HUD + "/Steering"
    return {
        "type": "MenuController",
        "gamePlayParent": HUD,
        "pauseParent": "UI Root/Pause",
        "faderpanel": "UI Root/Fader",
        "topSpeedParent": HUD + "/TopCentre/TopSpeed",
        "topSpeedLabel": HUD + "/TopCentre/TopSpeed/Label:Label",
        "speedLabel": S + "/Speed:Label",
        "gearLabel": S + "/Gear:Label",
        "gearBar": S + "/RevBar:Sprite",
        "nosBar": S + "/NosBar:Sprite",
        "gearTriangle": S + "/GearTriangle:Sprite",
        "cashLabel": "UI Root/Top/Wallet/Panel/Cash:Label",
        "diamondLabel": "UI Root/Top/Wallet/Panel/Diamond:Label",
        "interstitialLoadingParent": HUD + "/TopCentre/AdLoading",
        "interstitialLoadingText": HUD + "/TopCentre/AdLoading/Label:Label",
        "messageParent": HUD + "/TopCentre/Message",
        "messageLabel": HUD + "/TopCentre/Message/Label:Label",
        "KMLabels": [PAUSE + "/Distances/Unit:Label"],
        "KMHLabels": [S + "/Unit:Label"],
        "driveKMLabel": PAUSE + "/Distances/DriveKM:Label",
        "driftKMLabel": PAUSE + "/Distances/DriftKM:Label",
        "jumpKMLabel": PAUSE + "/Distances/JumpKM:Label",
        "kmButton": PAUSE + "/Units/Km:Sprite",
        "mileButton": PAUSE + "/Units/Mile:Sprite",
        "guiScalePivots": [HUD + "/Pedals", HUD + "/Steering", HUD + "/Speedo"],
        "headLightButton": HUD + "/TopRight/HeadLightsButton:Sprite",
        "gasButton": P + "/Gas:GasButton",
        "brakeButton": P + "/Brake:BrakeButton",
        "handBrakeButton": P + "/Handbrake:HandBrakeButton",
        "nosButton": P + "/NosPivot/Nitrous:NOSButton",
        "nosPivot": P + "/NosPivot",
        "leftButton": ST + "/Arrows/Left:ArrowsControlButton",
        "rightButton": ST + "/Arrows/Right:ArrowsControlButton",
        "steeringWheelController": ST + "/Wheel/SteeringWheel:SteeringWheel",
        "arrowsControllerParent": ST + "/Arrows",
        "steeringControllerParent": ST + "/Wheel",
        "tiltControllerParent": ST + "/Tilt",
        "arrowsActivateButton": PAUSE + "/Controls/Arrows:Sprite",
        "steeringactivateButton": PAUSE + "/Controls/Wheel:Sprite",
        "tiltActivateButton": PAUSE + "/Controls/Tilt:Sprite",
        "controllerActivatedColor": ACCENT,
        "controllerDefaultColor": GREY,
        "manualGearShiftingParent": P + "/ManualGears",
        "EnableManualShiftingButton": PAUSE + "/Gearbox/Manual:Sprite",
        "EnableAutomaticShiftingButton": PAUSE + "/Gearbox/Automatic:Sprite",
        "gearUpButton": P + "/ManualGears/GearUp",
        "gearDownButton": P + "/ManualGears/GearDown",
        "pauseButton": HUD + "/TopRight/PauseButton",
        "resumeButton": PAUSE + "/Resume",
        "cameraButton": HUD + "/TopRight/CameraButton",
        "headLightsButtonObject": HUD + "/TopRight/HeadLightsButton",
        "resetButton": HUD + "/TopRight/ResetButton",
        **ride_pause.controller_fields(),  # the cameras and pause work's panels
        # The start's picture hand-off shows on the freeze frame's panel (renderTexturePanel).
        "renderedTextureObject": "UI Root/Frozen/Picture:UITexture",
    }


def game_play_manager():
    # The world's objects are found by their names in the riding scene when the ride starts (a template
    # cannot name objects outside itself); only resources are named here.
    return {
        "type": "GamePlayManager",
        "dirtRoadMaterial": "PhysicMaterials/DirtRoad",
        "terrainMaterial": "PhysicMaterials/Terrain",
    }


def resolve_own_paths(n, path=""):
    """A field "~/Child" names a child of the object it is on; references in a template are written from
    the template's root, so it becomes that child's full path."""
    for c in n.get("components", []):
        for k, v in c.items():
            if isinstance(v, str) and v.startswith("~/"):
                c[k] = (path + "/" if path else "") + v[2:]
    for child in n.get("children", []):
        resolve_own_paths(child, (path + "/" if path else "") + child["name"])


def session():
    root = {"name": "RideSession", "components": [game_play_manager(), menu_controller()],
            "children": [interface()]}
    root["children"].append({"name": "EventStatus", "components": [{"type": "EventStatus"}]})  # challenges
    root["components"] += [ride_challenges.component(), ride_challenges.ghost()]
    root["components"][1].update(ride_challenges.controller_fields())
    ride_triggers.add(root)  # world triggers: the shop and locked-area panels, the water tint, the booster
    for child in root["children"]:
        resolve_own_paths(child, child["name"])
    ride_score.extend(root)  # the free-ride scoring's panels and rewards
    return root


def main():
    write_json(CONTENT / "Misc" / "RideSession.json", session(), TOOL, "the riding session's scene objects")


if __name__ == "__main__":
    main()
