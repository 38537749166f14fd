#!/usr/bin/env python3
"""Writes content/Scenes/MainGarage.json and its materials (content/Materials/Garage): the lit
showroom with its stand, the camera rig, and every panel of the garage's interface laid out on the
1280 x 720 virtual screen (anchored to the screen's edges, so wider and taller windows keep it clean).
Run it after changing the layout; the scene is never edited by hand."""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from make_bikes import BIKES  # noqa: E402  (the catalogue: ids and names in showroom order)
import garage_room  # noqa: E402  (the room's shell: mesh and painted light)
import garage_paint  # noqa: E402  (paint, metal, underglow and tint editors)
import garage_parts  # noqa: E402  (wheels, vinyls, stance and body parts)
import ui_builders as ui  # noqa: E402
import garage_settings  # noqa: E402  (the settings page and the player prompts)
from garage_style import ACCENT, CARD, CARD_EDGE, CASH, DIAMOND, DIM, GOLD, GREEN, GREY, INK, MUTED  # noqa: E402  (the garage's colours)
from ui_builders import node, sprite  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
G = "/UI Root/Garage"  # the controller's object
MG = G + ":MainGarageManager"
SELECT = "/UI Root/Main/MainButtons/MainButtonsPivot/SelectCar"


# --- Small builders -------------------------------------------------------------------------------

def call(method, arg=None, target=MG):
    b = {"target": target, "method": method}
    if arg is not None:
        b["arg"] = arg
    return b


def label(text, size, w, h, depth=3, align="Left", color=INK, **kw):
    return ui.label(text, size, w, h, depth, align, color, **kw)


def text(name, txt, size, w, h, pos=(0, 0), align="Left", color=INK, depth=3, active=True, **kw):
    return node(name, pos, [label(txt, size, w, h, depth, align, color, **kw)], active=active)


def button(name, pos, w, h, caption, on_click, color=ACCENT, text_color=None, size=22, depth=2,
           active=True, extra=None, children=None):
    comps = [sprite(w, h, color, depth), {"type": "ClickArea"}, {"type": "Button", "onClick": on_click}]
    comps += extra or []
    kids = [text("Text", caption, size, w - 16, h - 8, align="Center",
                 color=text_color or [0.08, 0.06, 0.03, 1], depth=depth + 1)]
    kids += children or []
    return node(name, pos, comps, kids, active=active)


def card(w, h, depth=1, color=CARD):
    return [node("Edge", None, [sprite(w + 2, h + 2, CARD_EDGE, depth - 1, radius=19)]),
            node("Card", None, [sprite(w, h, color, depth, radius=18)])]


def screen_anchors(l=0, r=1, b=0, t=1):
    return {"leftAnchor": {"target": "Screen", "relative": l},
            "rightAnchor": {"target": "Screen", "relative": r},
            "bottomAnchor": {"target": "Screen", "relative": b},
            "topAnchor": {"target": "Screen", "relative": t}}


def corner(name, rx, ry, children, active=True, comps=None):
    """A group pinned to a point of the screen (rx, ry in 0..1); children sit in units around it."""
    w = {"type": "Widget", "width": 0, "height": 0,
         "leftAnchor": {"target": "Screen", "relative": rx},
         "bottomAnchor": {"target": "Screen", "relative": ry}}
    return node(name, None, [w] + (comps or []), children, active=active)


def fullscreen(name, color, depth, comps=None, children=None, active=True, block=False, drawn=True):
    # An undrawn press area is a bare widget: it takes touches and costs no fill.
    s = sprite(0, 0, color, depth, shape="Rectangle") if drawn else {"type": "Widget", "width": 0, "height": 0,
                                                                     "depth": depth}
    s.update(screen_anchors())
    c = [s] + ([{"type": "ClickArea"}] if block else []) + (comps or [])
    return node(name, None, c, children, active=active)


def alpha_tween(frm, to, dur, enabled=False, finished=None, delay=0):
    t = {"type": "TweenAlpha", "from": frm, "to": to, "duration": dur, "easing": "easeOutQuad",
         "enabled": enabled}
    if delay:
        t["delay"] = delay
    if finished:
        t["onFinished"] = finished
    return t


def scale_tween(frm, to, dur, easing="easeOutBack"):
    return {"type": "TweenScale", "from": frm, "to": to, "duration": dur, "easing": easing, "enabled": False}


def modal(name, depth, w, h, children, pivot_children_extra=None, active=False, tween_bg=None):
    """A panel that takes every touch: a dimmed screen and a card that grows in."""
    pivot = node("Pivot", None, [{"type": "Widget", "width": w, "height": h},
                                 scale_tween([0.85, 0.85, 1], [1, 1, 1], 0.25)],
                 card(w, h, 1) + children)
    bg = fullscreen("Dim", DIM, -5, comps=tween_bg, block=True)
    return node(name, None, [{"type": "Panel", "depth": depth, "width": 1280, "height": 720},
                             alpha_tween(0, 1, 0.2)],
                [bg, pivot] + (pivot_children_extra or []), active=active)


# --- The showroom ---------------------------------------------------------------------------------

def material(name, color, shader="Standard", **props):
    m = {"asset": "Material", "shader": shader, "color": color}
    m.update(props)
    return name, m


MATERIALS = dict([
    # The room's shell carries its light in its texture and is drawn unlit (see tools/garage_room.py).
    material("Showroom", [1, 1, 1, 1], "Unlit", texture="Textures/Garage/Showroom"),
    material("Stand", [0.15, 0.155, 0.17, 1], _Glossiness=0.9, _Metallic=0.6),
    material("StandTop", [0.2, 0.205, 0.22, 1], _Glossiness=0.7, _Metallic=0.3),
    material("Glow", [1.0, 0.56, 0.12, 1], "Unlit", _Intensity=1.1),
])


def box(name, pos, size, mat, rot=None, collider=False, shadows=False):
    comps = [{"type": "MeshRenderer", "mesh": "box", "sharedMaterials": ["Materials/Garage/" + mat],
              "castShadows": shadows}]
    if collider:
        comps.append({"type": "BoxCollider"})
    return node(name, pos, comps, rot=rot, scale=size)


def cylinder(name, pos, size, mat):
    return node(name, pos, [{"type": "MeshRenderer", "mesh": "cylinder", "sharedMaterials": ["Materials/Garage/" + mat],
                             "castShadows": False}], scale=size)


def spot(name, pos, rot, color, intensity, rng, angle):
    return node(name, pos, [{"type": "Light", "lightType": "Spot", "color": color, "intensity": intensity,
                             "range": rng, "spotAngle": angle}], rot=rot)


def point(name, pos, color, intensity, rng):
    return node(name, pos, [{"type": "Light", "lightType": "Point", "color": color, "intensity": intensity,
                             "range": rng}])


STAND = [-0.818, 0.0, 0.5]  # under the camera's pivot, so the motorcycle sits in the middle of the view


def showroom():
    sx, _, sz = STAND
    # Turned half a panel's share, so no light panel stands right behind the motorcycle's name.
    room = node("Room", [sx, 0, sz], rot=[0, 180 / garage_room.PANELS, 0], comps=[{"type": "MeshRenderer", "mesh": "Meshes/Garage/Showroom",
                                       "sharedMaterials": ["Materials/Garage/Showroom"], "castShadows": False,
                                       "receiveShadows": False}])
    return [
        # Floor collider; the stand's top is what the motorcycle stands on.
        node("Floor", [0, -0.5, 0], [{"type": "BoxCollider", "size": [40, 1, 40]}]),
        room,
        cylinder("StandGlow", [sx, 0.006, sz], [2.9, 0.006, 2.9], "Glow"),
        cylinder("StandBase", [sx, 0.04, sz], [2.8, 0.04, 2.8], "Stand"),
        cylinder("StandTop", [sx, 0.082, sz], [2.6, 0.005, 2.6], "StandTop"),
        node("StandCollider", [sx, 0.04, sz], [{"type": "BoxCollider", "size": [1.8, 0.08, 1.8]}]),
        # Lights that make the paint read: a warm key, a cool fill, a warm rim from behind. The room is
        # unlit, so they cost pixels only on the motorcycle and the stand.
        spot("KeyLight", [sx + 3.2, 4.2, sz + 3.0], [42, -135, 0], [1.0, 0.93, 0.84, 1], 3.4, 14, 60),
        spot("FillLight", [sx - 3.6, 3.2, sz + 2.6], [35, 125, 0], [0.70, 0.80, 1.0, 1], 1.4, 14, 70),
        spot("RimLight", [sx - 1.5, 3.8, sz - 4.0], [40, 20, 0], [1.0, 0.75, 0.45, 1], 2.4, 12, 55),
        node("CarPosition", [sx, 0.08, sz], rot=[0, 90, 0]),
    ]


def camera_rig():
    cam = node("GarageCamera", [0, 0, -5.16], [
        {"type": "Camera", "fieldOfView": 38, "nearClipPlane": 0.1, "farClipPlane": 80,
         "clearFlags": "SolidColor", "backgroundColor": [0.05, 0.05, 0.06, 1]},
        {"type": "AmbientOcclusion", "enabled": True, "intensity": 0.8, "radius": 0.4},
        {"type": "DepthOfField", "enabled": False, "focalDistance": 4.4, "focalRange": 2.5, "maxBlurSize": 2.5},
        {"type": "Blur", "enabled": False, "blurSize": 6, "iterations": 2},
        {"type": "AudioListener"},
    ])
    cam["tag"] = "MainCamera"
    ratio = node("ScreenRatioPivot", None, None, [cam])
    anim = node("CameraAnimPivot", None, None, [ratio])
    orbit = node("CameraRotatePivot", None, [{
        "type": "CameraRotateAroundObject", "b": SELECT, "bi": "/UI Root/Look"}], [anim])
    return node("CameraCenter", [-0.818, 1.25, 0.5], None, [orbit], rot=[5, -145, 0])


# --- The interface --------------------------------------------------------------------------------

def wallet():
    def pill(name, x, w, icon, icon_color, lab):
        return node(name, [x, -36], [sprite(w, 44, [0.16, 0.17, 0.21, 0.92], 1, radius=22)], [
            node("Icon", [-w / 2 + 22, 0], [sprite(30, 30, icon_color, 2, shape="Circle")], [
                text("Glyph", icon, 20, 30, 30, align="Center", color=[0.05, 0.07, 0.05, 1], depth=3)]),
            text(lab, "0", 22, w - 56, 32, (12, 0), align="Right", depth=3)])

    buttons = node("TopButtons", None, None, [
        button("MarketButton", [-122, -36], 84, 44, "SHOP", [call("OpenMarket")], color=GREY,
               text_color=INK, size=18),
        button("SettingsButton", [-40, -36], 60, 44, "\u2699", [call("OpenSettings")], color=GREY,
               text_color=INK, size=26),
    ])
    return corner("TopRight", 1, 1, [
        pill("CashPill", -424, 180, "$", CASH, "CashLabel"),
        pill("DiamondPill", -254, 140, "\u25c6", DIAMOND, "DiamondLabel"),
        buttons,
    ])


def title_block():
    return corner("TopLeft", 0, 1, [
        node("Title", [24, -22], [label("GARAGE", 40, 520, 46, 3, "Left", INK, pivot="TopLeft"),
                                   alpha_tween(0, 1, 0.4)]),
        node("Description", [26, -70], [label("SELECT YOUR MOTORCYCLE", 17, 520, 24, 3, "Left", ACCENT,
                                              pivot="TopLeft", spacingX=2), alpha_tween(0, 1, 0.4)]),
    ])


def bar_row(name, y, caption, color):
    return node(name, [0, y], None, [
        text("Caption", caption, 14, 110, 20, (-85, 0), color=MUTED, spacingX=1),
        node("Track", [55, 0], [sprite(170, 8, [1, 1, 1, 0.10], 2, radius=4)]),
        node("Pivot", [-30, 0], None, [
            node("Fill", [85, 0], [sprite(170, 8, color, 3, radius=4)])]),
    ])


def performance_bars():
    return corner("PerformanceBarsCorner", 0, 0, [
        node("PerformanceBars", [178, 150], None, card(310, 128, 1) + [
            text("Heading", "PERFORMANCE", 15, 280, 20, (0, 44), align="Center", color=INK, spacingX=2),
            bar_row("Torque", 14, "POWER", ACCENT),
            bar_row("Handling", -14, "HANDLING", [0.45, 0.78, 1.0, 1]),
            bar_row("Offroad", -42, "OFF-ROAD", [0.75, 0.62, 0.40, 1]),
        ])])


def stat(name, x, caption, unit_label):
    return node(name, [x, 0], None, [
        text("Value", "0", 26, 96, 32, (0, 10), align="Center"),
        text("Caption", caption, 12, 96, 16, (0, -18), align="Center", color=MUTED, spacingX=1),
        text("Unit", unit_label, 12, 96, 16, (0, -34), align="Center", color=ACCENT),
    ])


def right_card():
    """The lower right: the lock card with the price (and the row's buy button) of a motorcycle the player
    does not own, or the records of one they do."""
    price_card = node("Card", [-178, 150], None, card(310, 128, 1) + [
        node("LockIcon", [-128, 32], [sprite(18, 14, MUTED, 3, radius=3)], [
            node("Shackle", [0, 9], [sprite(12, 12, MUTED, 3, shape="Ring", thickness=2.5)])]),
        text("Caption", "LOCKED", 15, 200, 20, (-10, 34), color=MUTED, spacingX=2),
        node("CashPrice", [0, -14], None, [
            text("Icon", "$", 30, 30, 40, (-110, 0), align="Center", color=CASH),
            text("CashPriceLabel", "0", 38, 200, 44, (10, 0), align="Left")]),
        node("DiamondPrice", [0, -14], None, [
            text("Icon", "\u25c6", 28, 30, 40, (-110, 0), align="Center", color=DIAMOND),
            text("DiamondPriceLabel", "0", 38, 200, 44, (10, 0), align="Left")], active=False),
    ])
    locked = node("Locked", None, [{"type": "Widget", "width": 0, "height": 0}, alpha_tween(0, 1, 0.3)], [
        corner("CardCorner", 1, 0, [price_card]),
        corner("RowCorner", 0.5, 0, [button("BuyButton", [-108, 52], 196, 54, "BUY", [call("BuyCar")],
                                            color=GREEN, text_color=[0.03, 0.1, 0.05, 1])]),
    ], active=False)
    dashboard = node("Dashboard", None, None, [corner("CardCorner", 1, 0, [node("Card", [-178, 150], None,
                                                                                card(310, 128, 1) + [
        text("Heading", "YOUR RECORDS", 15, 280, 20, (0, 44), align="Center", spacingX=2),
        node("Stats", [0, -10], None, [
            stat("Distance", -100, "DISTANCE", "KM"),
            stat("TopSpeed", 0, "TOP SPEED", "KMH"),
            stat("BestJump", 100, "BEST JUMP", "M"),
        ])])])])
    return node("RightCard", None, None, [locked, dashboard])


def arrow(name, x, right):
    return node(name, [x, 0], [
        sprite(64, 64, [0.18, 0.19, 0.24, 0.95], 2, shape="Circle"), {"type": "ClickArea"},
        {"type": "Button", "disabledColor": [0.08, 0.08, 0.1, 0.3]},
        {"type": "CarShopArrowsButton", "mg": G, "right": right, "left": not right},
    ], [node("Glyph", [2 if right else -2, 0], [sprite(24, 26, INK, 3, shape="Triangle")],
             rot=[0, 0, -90 if right else 90])])


def select_car():
    """What the showroom shows over the motorcycle: its name, the arrows, the bars, the price or records,
    and the row of main buttons."""
    names = [row[1].upper() for row in BIKES]
    row = node("CarsMenu", None, None, [
        # One row under the stand, between the performance and records cards: RIDE, the way on, last.
        node("Customization", None, None, [
            button("UpgradeButton", [-196, 0], 180, 54, "UPGRADE", [call("OpenUpgrade")])]),
        button("LookButton", [0, 0], 180, 54, "LOOK", [call("LookButton")], color=GREY, text_color=INK),
        button("MapsButton", [196, 0], 180, 54, "RIDE", [call("OpenMaps")], color=GREEN,
               text_color=[0.03, 0.1, 0.05, 1]),
    ])
    return node("SelectCar", None, None, [
        corner("NameCorner", 0.5, 1, [
            text("CarName", names[0], 34, 600, 40, (0, -112), align="Center", spacingX=3),
            text("CarCount", "1 / 6", 15, 200, 20, (0, -140), align="Center", color=MUTED, spacingX=2)]),
        corner("ArrowsCorner", 0.5, 0.5, [node("Arrows", None, None, [
            arrow("LeftArrow", -560, False), arrow("RightArrow", 560, True)])]),
        right_card(),
        corner("RowCorner", 0.5, 0, [node("Row", [0, 52], None, [row])]),
    ])


def upgrade_panel():
    cats = [("engine", "ENGINE", "UpgradeEngine"), ("turbo", "TURBO", "UpgradeTurbo"),
            ("tires", "TYRES", "UpgradeTires"), ("transmission", "GEARBOX", "UpgradeTransmission"),
            ("chassis", "CHASSIS", "UpgradeChassis"), ("suspension", "SUSPENSION", "UpgradeSuspension")]
    rows = []
    for i, (key, caption, method) in enumerate(cats):
        y = 150 - i * 62
        rows.append(node(key.capitalize(), [0, y], None, [
            node("Band", None, [sprite(440, 54, [1, 1, 1, 0.04 if i % 2 else 0.07], 1, radius=10)]),
            text("Caption", caption, 20, 170, 26, (-120, 0), spacingX=1),
            node("Ring", [-10, 0], [sprite(44, 44, [1, 1, 1, 0.12], 2, shape="Ring", thickness=5)]),
            node("Fill", [-10, 0], [sprite(44, 44, ACCENT, 3, shape="Ring", thickness=5, fillType="Radial360",
                                          fillAmount=0)]),
            text("Level", "0", 16, 40, 22, (-10, 0), align="Center", depth=4),
            node("PriceIcon", [40, 0], [label("$", 18, 20, 24, 3, "Center", CASH)]),
            text("Price", "0", 19, 92, 24, (96, 0), align="Right"),
            button("Button", [182, 0], 72, 38, "BUY", [call(method)], color=GREEN,
                   text_color=[0.03, 0.1, 0.05, 1], size=17),
            node("Max", [182, 0], [sprite(72, 38, GOLD, 2, radius=10)], [
                text("Text", "MAX", 17, 60, 26, align="Center", color=[0.2, 0.12, 0.0, 1], depth=3)],
                 active=False),
        ]))
    effect = node("UpgradeEffect", None, [{"type": "Widget", "width": 60, "height": 60},
                                          alpha_tween(1, 0, 0.9, finished=[call("DisableUpgradeVisual")])], [
        node("Arrow", None, [sprite(22, 24, GOLD, 6, shape="Arrow"),
                             {"type": "TweenPosition", "from": [0, 0, 0], "to": [0, 46, 0], "duration": 0.8,
                              "easing": "easeOutQuad", "enabled": False}],
             [text("PlusOne", "+1", 20, 40, 24, (26, 0), color=GOLD, depth=6)]),
    ], active=False)
    panel = node("UpgradePanel", [-290, 10], None, card(480, 440, 1) + [
        text("Heading", "PERFORMANCE UPGRADES", 17, 440, 24, (0, 196), align="Center", spacingX=2),
        node("Rows", [0, -12], None, rows)])
    return node("Upgrade", None, [{"type": "Panel", "depth": 10, "width": 1280, "height": 720},
                                  alpha_tween(0, 1, 0.35)],
                [corner("UpgradeCorner", 1, 0.5, [panel]), effect], active=False)


def settings_panel():
    # The settings page and the player prompts (tools/garage_settings.py).
    return garage_settings.settings_and_prompts(sys.modules[__name__])


def confirmation():
    def group(name, icon, color, price_label, bank_label, active):
        return node(name, [0, 8], None, [
            text("PriceCaption", "PRICE", 15, 160, 20, (-120, 26), color=MUTED, spacingX=2),
            text("Icon", icon, 24, 30, 30, (-20, 26), align="Center", color=color),
            text(price_label, "0", 26, 160, 32, (70, 26), align="Left"),
            text("BankCaption", "YOU HAVE", 15, 160, 20, (-120, -16), color=MUTED, spacingX=2),
            text("BankIcon", icon, 20, 30, 26, (-20, -16), align="Center", color=color),
            text(bank_label, "0", 20, 160, 26, (70, -16), align="Left", color=MUTED),
        ], active=active)
    return modal("BuyConfirmation", 60, 480, 270, [
        text("Heading", "BUY THIS MOTORCYCLE?", 24, 440, 30, (0, 96), align="Center", spacingX=1),
        group("CashGroup", "$", CASH, "BuyPriceLabel", "BuyBankLabel", True),
        group("DiamondGroup", "\u25c6", DIAMOND, "DiamondConfirmPriceLabel", "DiamondConfirmBankLabel", False),
        button("YesButton", [-84, -90], 150, 50, "YES", [call("ConfirmYes")], color=GREEN,
               text_color=[0.03, 0.1, 0.05, 1]),
        button("NoButton", [84, -90], 150, 50, "NO", [call("BuyNo")], color=GREY, text_color=INK),
    ])


def _purchased(vortex, bg):
    p = modal("Purchased", 62, 460, 240, [
        text("Heading", "NEW MOTORCYCLE!", 30, 420, 36, (0, 70), align="Center", color=GOLD, spacingX=2),
        text("Body", "IT'S YOURS. UPGRADE IT, THEN RIDE.", 16, 420, 22, (0, 26), align="Center", color=MUTED,
             spacingX=1),
        button("CloseButton", [0, -68], 190, 52, "GREAT", [call("ClosePurchased")]),
    ], tween_bg=bg)
    p["children"].insert(1, vortex)
    return p


def message_panels():
    msg = modal("Message", 64, 520, 230, [
        text("MessageLabel", "", 18, 470, 110, (0, 30), align="Center", overflow="ClampContent"),
        button("OkButton", [0, -72], 160, 48, "OK", [call("CloseMessage")]),
    ])
    msg["components"][1] = alpha_tween(1, 0, 0.25, finished=[call("DisableMessage")])
    warn = modal("MainWarning", 66, 460, 180, [
        text("MainWarningLabel", "", 22, 420, 60, (0, 26), align="Center", color=GOLD,
             overflow="ClampContent"),
        button("OkButton", [0, -50], 160, 46, "OK", [call("CloseMainWarning")]),
    ])
    warn["children"][1]["children"][2]["components"].append(scale_tween([0.8, 0.8, 1], [1, 1, 1], 0.3))
    career = modal("NewCareerCreated", 56, 460, 200, [
        text("Heading", "WELCOME TO THE GARAGE", 24, 420, 30, (0, 50), align="Center"),
        button("OkButton", [0, -56], 170, 48, "OK", [call("CloseCareerCreatedParent")]),
    ])
    saved = corner("CareerWillBeSavedCorner", 0.5, 1, [node("CareerWillBeSaved", [0, -180], [
        {"type": "Widget", "width": 360, "height": 44},
        {"type": "TweenPosition", "from": [0, -150, 0], "to": [0, -180, 0], "duration": 0.3, "enabled": False}],
        [node("Card", None, [sprite(360, 44, CARD, 60, radius=22)]),
         text("Text", "YOUR CAREER WILL BE SAVED", 16, 340, 22, align="Center", depth=61)], active=False)])
    return [career, msg, warn, saved]


def look_menu():
    back = button("LookBackButton", [92, 44], 150, 48, "\u25c0  BACK", [call("BackButton")], color=GREY,
                  text_color=INK, size=18)
    press = fullscreen("CameraAround", [0, 0, 0, 0], -50, drawn=False, comps=[
        {"type": "ClickArea"}, {"type": "CameraRotateButton", "pivot": "/CameraCenter/CameraRotatePivot"}])
    return node("Look", None, None, [
        press,
        corner("LookCorner", 0, 0, [back]),
        corner("HintCorner", 0.5, 0, [node("Hint", [0, 44], [sprite(640, 40, [0.05, 0.06, 0.08, 0.8], 1, radius=20)], [
            text("Text", "DRAG TO TURN  \u00b7  WHEEL TO ZOOM  \u00b7  ESC TO RETURN", 15, 620, 22, align="Center",
                 color=INK, spacingX=2)])]),
    ], active=False)


def interface():
    frozen = {"type": "UITexture", "width": 0, "height": 0, "depth": -100}
    frozen.update(screen_anchors())
    orbit_area = fullscreen("CameraRotateButton", [0, 0, 0, 0], -50, drawn=False, comps=[
        {"type": "ClickArea"}, {"type": "CameraRotateButton", "pivot": "/CameraCenter/CameraRotatePivot"}])
    main_buttons = node("MainButtons", None, [{"type": "Widget", "width": 0, "height": 0},
                                              alpha_tween(1, 0, 0.4)], [
        node("MainButtonsPivot", None, None, [select_car(), performance_bars()])])
    back = corner("BackCorner", 0, 0, [button("BackButton", [92, 44], 150, 48, "\u25c0  BACK", [call("BackButton")],
                                              color=GREY, text_color=INK, size=18)], active=False)
    fade_start = fullscreen("FadeStart", [0, 0, 0, 1], 90,
                            comps=[alpha_tween(1, 0, 0.8, enabled=True, delay=0.1)])
    fade_loading = fullscreen("FadeLoading", [0.03, 0.03, 0.04, 1], 90,
                              comps=[alpha_tween(1, 0, 0.5, enabled=True)], active=False)
    main = node("Main", None, [{"type": "Panel", "depth": 0, "width": 1280, "height": 720}], [
        orbit_area, main_buttons, title_block(), wallet(), back])
    garage_fields = manager_fields()
    return node("UI Root", None, [{"type": "UIRoot"}], [
        node("Frozen", None, [{"type": "Panel", "depth": -10, "width": 1280, "height": 720}],
             [node("RenderedTexture", None, [frozen], active=False)]),
        node("Garage", None, [garage_fields, {"type": "AudioSource", "playOnAwake": False}]),
        main, look_menu(), upgrade_panel(), settings_panel(), maps_panel(), confirmation(),
        _purchased(*purchased_parts()), map_unlocked(), *message_panels(),
        node("Faders", None, [{"type": "Panel", "depth": 90, "width": 1280, "height": 720}],
             [fade_start, fade_loading] + map_faders()),
    ])


def purchased_parts():
    vortex = node("Vortex", [0, 40], [
        sprite(300, 300, [1.0, 0.72, 0.2, 0.5], 0, shape="Ring", thickness=18),
        {"type": "TweenAlpha", "from": 0, "to": 1, "duration": 0.5, "enabled": False},
        scale_tween([0.4, 0.4, 1], [1, 1, 1], 0.6, "easeOutQuad"),
        {"type": "TweenRotation", "from": [0, 0, 0], "to": [0, 0, -360], "duration": 6, "style": "Loop",
         "enabled": False}])
    bg = [{"type": "TweenColor", "from": [0.02, 0.02, 0.04, 0.2], "to": DIM, "duration": 0.4, "enabled": False}]
    return vortex, bg


def manager_fields():
    S = SELECT
    RC = S + "/RightCard"
    PB = "/UI Root/Main/MainButtons/MainButtonsPivot/PerformanceBarsCorner/PerformanceBars"
    LC = RC + "/Locked/CardCorner/Card"
    DC = RC + "/Dashboard/CardCorner/Card"
    UP = "/UI Root/Upgrade/UpgradeCorner/UpgradePanel/Rows"
    TR = "/UI Root/Main/TopRight"
    f = {
        "type": "MainGarageManager",
        "cameraCenter": "/CameraCenter",
        "cameraRotatePivot": "/CameraCenter/CameraRotatePivot",
        "cameraRotateAround": "/CameraCenter/CameraRotatePivot:CameraRotateAroundObject",
        "cameraAnimPivot": "/CameraCenter/CameraRotatePivot/CameraAnimPivot",
        "screenRatioPivot": "/CameraCenter/CameraRotatePivot/CameraAnimPivot/ScreenRatioPivot",
        "myCamera": "/CameraCenter/CameraRotatePivot/CameraAnimPivot/ScreenRatioPivot/GarageCamera",
        "mainCamera": "/CameraCenter/CameraRotatePivot/CameraAnimPivot/ScreenRatioPivot/GarageCamera:Camera",
        "cameraRotateButton": "/UI Root/Main/CameraRotateButton",
        "cameraAroundButton": "/UI Root/Look/CameraAround",
        "carPosition": "/CarPosition",
        "lookModeOffset": [0, -0.3, 0.9],
        "directionalLight": "/Sun:Light",
        "carNames": [row[1].upper() for row in BIKES],
        "rightArrowCars": S + "/ArrowsCorner/Arrows/RightArrow:Button",
        "leftArrowCars": S + "/ArrowsCorner/Arrows/LeftArrow:Button",
        "rightArrow": S + "/ArrowsCorner/Arrows/RightArrow:Button",
        "leftArrow": S + "/ArrowsCorner/Arrows/LeftArrow:Button",
        "carNameLabel": S + "/NameCorner/CarName:Label",
        "carCountLabel": S + "/NameCorner/CarCount:Label",
        "carLockedParent": RC + "/Locked",
        "carDashboardParent": RC + "/Dashboard",
        "cashPriceParent": LC + "/CashPrice",
        "diamondPriceParent": LC + "/DiamondPrice",
        "cashPriceLabel": LC + "/CashPrice/CashPriceLabel:Label",
        "diamondPriceLabel": LC + "/DiamondPrice/DiamondPriceLabel:Label",
        "totalDistanceLabel": DC + "/Stats/Distance/Value:Label",
        "topSpeedLabel": DC + "/Stats/TopSpeed/Value:Label",
        "bestJumpLabel": DC + "/Stats/BestJump/Value:Label",
        "KMLabels": [DC + "/Stats/Distance/Unit:Label"],
        "KMHLabels": [DC + "/Stats/TopSpeed/Unit:Label"],
        "customizationButtonsParent": S + "/RowCorner/Row/CarsMenu/Customization",
        "openMapsButton": S + "/RowCorner/Row/CarsMenu/MapsButton:Button",
        "performanceBarsParent": PB,
        "torqueBarPivot": PB + "/Torque/Pivot",
        "handlingBarPivot": PB + "/Handling/Pivot",
        "offroadBarPivot": PB + "/Offroad/Pivot",
        "mainMenuParent": "/UI Root/Main",
        "selectCarParent": S,
        "carsMenuParent": S + "/RowCorner/Row/CarsMenu",
        "mainButtonsParent": "/UI Root/Main/MainButtons",
        "mainButtonsPivot": "/UI Root/Main/MainButtons/MainButtonsPivot",
        "lookMenuParent": "/UI Root/Look",
        "topLeftButtonsParent": TR + "/TopButtons",
        "backButtonObject": "/UI Root/Main/BackCorner",
        "settingsButton": TR + "/TopButtons/SettingsButton:Button",
        "openMarketButton": TR + "/TopButtons/MarketButton:Button",
        "titleLabel": "/UI Root/Main/TopLeft/Title:Label",
        "titleDescriptionLabel": "/UI Root/Main/TopLeft/Description:Label",
        "cashLabel": TR + "/CashPill/CashLabel:Label",
        "diamondLabel": TR + "/DiamondPill/DiamondLabel:Label",
        "upgradeParent": "/UI Root/Upgrade",
        "upgradeEffectParent": "/UI Root/Upgrade/UpgradeEffect",
        "upgradeEffectArrow": "/UI Root/Upgrade/UpgradeEffect/Arrow",
        "buyConfirmationParent": "/UI Root/BuyConfirmation",
        "buyConfirmationPivot": "/UI Root/BuyConfirmation/Pivot",
        "cashPriceConfirmationParent": "/UI Root/BuyConfirmation/Pivot/CashGroup",
        "diamondPriceConfirmationParent": "/UI Root/BuyConfirmation/Pivot/DiamondGroup",
        "buyPriceLabel": "/UI Root/BuyConfirmation/Pivot/CashGroup/BuyPriceLabel:Label",
        "buyBankLabel": "/UI Root/BuyConfirmation/Pivot/CashGroup/BuyBankLabel:Label",
        "diamondConfirmPriceLabel": "/UI Root/BuyConfirmation/Pivot/DiamondGroup/DiamondConfirmPriceLabel:Label",
        "diamondConfirmBankLabel": "/UI Root/BuyConfirmation/Pivot/DiamondGroup/DiamondConfirmBankLabel:Label",
        "purchasedCarParent": "/UI Root/Purchased",
        "purchasedCarPivot": "/UI Root/Purchased/Pivot",
        "purchasedBackground": "/UI Root/Purchased/Dim",
        "purchasedCarVortex": "/UI Root/Purchased/Vortex",
        "messageParent": "/UI Root/Message",
        "messagePivot": "/UI Root/Message/Pivot",
        "messageLabel": "/UI Root/Message/Pivot/MessageLabel:Label",
        "mainWarningParent": "/UI Root/MainWarning",
        "mainWarningLabel": "/UI Root/MainWarning/Pivot/MainWarningLabel:Label",
        "newCareerCreatedParent": "/UI Root/NewCareerCreated",
        "careerWillBeSavedParent": "/UI Root/CareerWillBeSavedCorner/CareerWillBeSaved",
        "renderedTextureObject": "/UI Root/Frozen/RenderedTexture:UITexture",
        "uiRootObject": "/UI Root",
        "fadeStart": "/UI Root/Faders/FadeStart",
        "fadeLoading": "/UI Root/Faders/FadeLoading",
        "effectAudioSource": G + ":AudioSource",
        "clickAudioSource": G + ":AudioSource",
        "escapeButtons": [
            "/UI Root/BuyConfirmation/Pivot/NoButton:Button",
            "/UI Root/Purchased/Pivot/CloseButton:Button",
            "/UI Root/MainWarning/Pivot/OkButton:Button",
            "/UI Root/Message/Pivot/OkButton:Button",
            "/UI Root/NewCareerCreated/Pivot/OkButton:Button",
            "/UI Root/Main/BackCorner/BackButton:Button",
            "/UI Root/Look/LookCorner/LookBackButton:Button",
        ],
    }
    add_maps_fields(f)
    garage_settings.add_fields(f)  # the settings page and the player prompts
    for key in ("engine", "turbo", "tires", "transmission", "chassis", "suspension"):
        row = UP + "/" + key.capitalize()
        f[key + "LevelLabel"] = row + "/Level:Label"
        f[key + "PriceLabel"] = row + "/Price:Label"
        f[key + "FillCircle"] = row + "/Fill:Sprite"
        f[key + "MaxObject"] = row + "/Max"
        f[key + "Button"] = row + "/Button"
    return f


# --- The map menu, the drive start and the loading screen ------------------------------------------

MAPS = "/UI Root/Maps"
CAROUSEL = MAPS + "/CarouselCorner/Carousel"


def map_card():
    """The card template the carousel copies for each map: the picture, the title, and either the lock with
    the price or the map's records."""
    w, h = 420, 330
    pic_w, pic_h = 392, 220
    locked = node("Locked", None, None, [
        node("Shade", [0, 44], [sprite(pic_w, pic_h, [0.02, 0.02, 0.04, 0.55], 4, radius=12)]),
        node("LockIcon", [0, 62], [sprite(34, 26, INK, 5, radius=5)], [
            node("Shackle", [0, 17], [sprite(24, 24, INK, 5, shape="Ring", thickness=4)])]),
        text("Caption", "LOCKED", 16, 200, 22, (0, 22), align="Center", color=INK, depth=5, spacingX=3),
        node("Price", [0, -112], None, [
            text("Icon", "$", 24, 30, 30, (-70, 0), align="Center", color=CASH, depth=4),
            text("CostLabel", "0", 26, 200, 32, (40, 0), align="Left", depth=4)]),
        text("Hint", "CLICK TO UNLOCK", 13, 300, 18, (0, -143), align="Center", color=MUTED, depth=4,
             spacingX=2),
    ])
    unlocked = node("Unlocked", None, None, [
        node("BestScore", [-90, -124], None, [
            text("Caption", "BEST DRIFT", 12, 160, 16, (0, 14), align="Center", color=MUTED, spacingX=1, depth=4),
            text("BestScoreLabel", "0", 22, 160, 26, (0, -8), align="Center", depth=4)]),
        node("TotalDrift", [90, -124], None, [
            text("Caption", "DRIFTED", 12, 160, 16, (0, 14), align="Center", color=MUTED, spacingX=1, depth=4),
            text("TotalDriftLabel", "0", 22, 110, 26, (-14, -8), align="Right", depth=4),
            text("KMLabel", "KM", 14, 40, 20, (62, -10), align="Left", color=ACCENT, depth=4)]),
    ], active=False)
    root = {"name": "MapCard", "components": [
        sprite(w, h, [0.10, 0.11, 0.15, 0.97], 2, radius=18),
        {"type": "ClickArea"}, {"type": "DragScrollView"}, {"type": "MapButton"},
        {"type": "MapKeeper", "mapTexture": "Picture:UITexture", "lockedParent": "Locked",
         "unlockedParent": "Unlocked", "titleLabel": "Title:Label",
         "bestScoreLabel": "Unlocked/BestScore/BestScoreLabel:Label",
         "totalDriftLabel": "Unlocked/TotalDrift/TotalDriftLabel:Label",
         "totalDriftKMLabel": "Unlocked/TotalDrift/KMLabel:Label", "costLabel": "Locked/Price/CostLabel:Label"}],
        "children": [
            node("Edge", None, [sprite(w + 4, h + 4, [1, 1, 1, 0.10], 1, radius=20)]),
            node("Picture", [0, 44], [{"type": "UITexture", "width": pic_w, "height": pic_h, "depth": 3}]),
            text("Title", "", 24, 380, 30, (0, -86), align="Center", depth=4, spacingX=2),
            locked, unlocked]}
    return root


def maps_backdrop():
    """Behind the map menu (the showroom's camera is off there) and under the title and the wallet."""
    return node("MapsBackdrop", None, [{"type": "Panel", "depth": -5, "width": 1280, "height": 720}], [
        fullscreen("Fill", [0.045, 0.05, 0.065, 1], 0),
    ])


def maps_panel():
    """The carousel of map cards with its arrows, the free / traffic choice, the drive button and back."""
    carousel = node("Carousel", None, [
        {"type": "Panel", "depth": 2, "width": 2560, "height": 420, "clipping": True},
        {"type": "ScrollView", "movement": "Horizontal", "momentumAmount": 35, "restrictWithinPanel": False},
        {"type": "MapParentSizeSetter", "mg": MG},
    ], [node("Cards", None, [{"type": "CenterOnChild", "springStrength": 10}], [node("MapMenuPivot", None)])])
    arrows = node("Arrows", None, None, [
        map_arrow("LeftArrow", -292, False), map_arrow("RightArrow", 292, True)])

    def mode(name, x, caption, traffic):
        return node(name, [x, 0], [sprite(170, 46, GREY, 2, radius=23), {"type": "ClickArea"},
                                   {"type": "Button", "onClick": [call("SetTrafficMode", traffic)]}],
                    [text("Text", caption, 17, 160, 24, align="Center", depth=3, spacingX=1)])
    modes = node("Modes", [0, 120], None, [
        text("Caption", "MODE", 13, 120, 18, (0, 40), align="Center", color=MUTED, spacingX=3),
        mode("Free", -90, "FREE RIDE", False), mode("Traffic", 90, "TRAFFIC", True)])
    drive = button("DriveButton", [0, 60], 220, 58, "DRIVE", [call("SelectMap")], color=GREEN,
                   text_color=[0.03, 0.1, 0.05, 1], size=24,
                   extra=[])
    drive["components"][2]["disabledColor"] = [0.16, 0.18, 0.2, 0.8]
    back = button("MapsBackButton", [92, 44], 150, 48, "\u25c0  BACK", [call("BackToCarsButton")], color=GREY,
                  text_color=INK, size=18)
    hint = text("Hint", "\u2190 \u2192 BROWSE  \u00b7  DRAG TO SCROLL  \u00b7  ENTER TO RIDE  \u00b7  ESC BACK", 13,
                700, 18, (0, 14), align="Center", color=MUTED, spacingX=2)
    return node("Maps", None, [{"type": "Panel", "depth": 5, "width": 1280, "height": 720}], [
        maps_backdrop(),
        corner("CarouselCorner", 0.5, 0.5, [node("Carousel", [0, 40], carousel["components"],
                                                carousel["children"])]),
        corner("ArrowsCorner", 0.5, 0.5, [node("ArrowsRow", [0, 40], None, [arrows])]),
        corner("BottomCorner", 0.5, 0, [modes, drive, hint]),
        corner("BackCorner", 0, 0, [back]),
    ], active=False)


def map_arrow(name, x, right):
    return node(name, [x, 0], [
        sprite(64, 64, [0.18, 0.19, 0.24, 0.95], 2, shape="Circle"), {"type": "ClickArea"},
        {"type": "Button", "disabledColor": [0.08, 0.08, 0.1, 0.3],
         "onClick": [call("ClickedMapArrowRight" if right else "ClickedMapArrowLeft")]},
    ], [node("Glyph", [2 if right else -2, 0], [sprite(24, 26, INK, 3, shape="Triangle")],
             rot=[0, 0, -90 if right else 90])])


def map_unlocked():
    vortex, bg = purchased_parts()
    p = modal("MapUnlocked", 62, 460, 220, [
        text("Heading", "MAP UNLOCKED!", 30, 420, 36, (0, 60), align="Center", color=GOLD, spacingX=2),
        text("Body", "IT'S YOURS. PICK A MODE, THEN DRIVE.", 16, 420, 22, (0, 18), align="Center", color=MUTED,
             spacingX=1),
        button("CloseButton", [0, -62], 190, 52, "GREAT", [call("CloseMapUnlocked")]),
    ], tween_bg=bg)
    p["children"].insert(1, vortex)
    return p


def map_faders():
    # The flash that covers the switch between the showroom and the map menu, and the fade of a ride's start.
    flash = fullscreen("NextFade", [0.02, 0.02, 0.03, 1], 0, comps=[
        {"type": "TweenAlpha", "from": 0, "to": 1, "duration": 0.6, "enabled": False,
         "curve": {"keys": [{"time": 0, "value": 0}, {"time": 0.45, "value": 1}, {"time": 1, "value": 0}]}}],
        active=False)
    close = fullscreen("FadeClose", [0, 0, 0, 1], 1, comps=[alpha_tween(0, 1, 0.3)], active=False)
    return [flash, close]


def add_maps_fields(f):
    B = MAPS + "/BottomCorner"
    f.update({
        "mapsMenuParent": MAPS,
        "mapScroll": CAROUSEL + ":ScrollView",
        "mapMenuPivot": CAROUSEL + "/Cards/MapMenuPivot",
        "leftMapArrow": MAPS + "/ArrowsCorner/ArrowsRow/Arrows/LeftArrow:Button",
        "rightMapArrow": MAPS + "/ArrowsCorner/ArrowsRow/Arrows/RightArrow:Button",
        "nextMapButton": B + "/DriveButton:Button",
        "trafficModeButtons": [B + "/Modes/Free:Sprite", B + "/Modes/Traffic:Sprite"],
        "nextFade": "/UI Root/Faders/NextFade",
        "fadeClose": "/UI Root/Faders/FadeClose",
        "mapUnlockedParent": "/UI Root/MapUnlocked",
        "mapUnlockedPivot": "/UI Root/MapUnlocked/Pivot",
        "mapUnlockedBackground": "/UI Root/MapUnlocked/Dim",
        "mapUnlockedVortex": "/UI Root/MapUnlocked/Vortex",
        "buyHeadingLabel": "/UI Root/BuyConfirmation/Pivot/Heading:Label",
    })
    f["escapeButtons"] += ["/UI Root/MapUnlocked/Pivot/CloseButton:Button",
                           MAPS + "/BackCorner/MapsBackButton:Button"]


def loader_scene():
    """The loading screen: the destination's name, a bar that follows the loading steps, and its share."""
    bar_w = 560
    track = node("Bar", [0, -20], [sprite(bar_w, 10, [1, 1, 1, 0.10], 2, radius=5),
                                   {"type": "ProgressBar", "foreground": "/UI Root/Screen/Centre/Bar/Fill:Sprite"}], [
        node("Fill", [0, 0], [sprite(bar_w, 10, ACCENT, 3, radius=5, fillType="Horizontal")])])
    centre = corner("Centre", 0.5, 0.5, [
        text("Caption", "LOADING", 16, 400, 22, (0, 64), align="Center", color=MUTED, spacingX=4),
        text("Title", "", 40, 900, 48, (0, 24), align="Center", spacingX=3),
        track,
        text("Percent", "0%", 16, 200, 22, (0, -50), align="Center", color=ACCENT, spacingX=2),
    ])
    tip = corner("TipCorner", 0.5, 0, [text("Tip", "TIP: HOLD SHIFT FOR NITROUS, Q AND E CHANGE GEAR", 14, 900, 20,
                                            (0, 48), align="Center", color=MUTED, spacingX=2)])
    ui = node("UI Root", None, [{"type": "UIRoot"}], [
        node("Screen", None, [{"type": "Panel", "depth": 0, "width": 1280, "height": 720}], [
            fullscreen("Background", [0.045, 0.05, 0.065, 1], 0), centre, tip]),
        node("Loader", None, [{"type": "SceneLoaderManager", "progressBar": "/UI Root/Screen/Centre/Bar:ProgressBar",
                               "percentLabel": "/UI Root/Screen/Centre/Percent:Label",
                               "titleLabel": "/UI Root/Screen/Centre/Title:Label"}]),
    ])
    return {"objects": [ui]}


def scene():
    return {"objects": [
        {"name": "Sky", "components": [{"type": "SkyController", "hour": 12, "sun": "/Sun:Light", "fog": False}]},
        {"name": "Sun", "rotation": [55, -60, 0],
         "components": [{"type": "Light", "lightType": "Directional", "intensity": 0.35, "shadows": "None"}]},
        *showroom(),
        camera_rig(),
        garage_parts.with_parts(interface()),  # wheels, vinyls, stance and body parts
    ]}


scene = garage_paint.extend(scene)  # paint, metal, underglow and tint editors

HEADER = "// Written by tools/make_garage.py: {}. Edit the tool, not this file.\n"


def write(path, data, what):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(HEADER.format(what) + json.dumps(data, indent=1) + "\n")


def main():
    garage_room.write_room()
    garage_parts.main()  # wheels, vinyls, stance and body parts
    for name, m in MATERIALS.items():
        write(CONTENT / "Materials" / "Garage" / (name + ".json"), m, "a showroom material")
    write(CONTENT / "Scenes" / "MainGarage.json", scene(), "the garage scene")
    write(CONTENT / "MenuObjects" / "MapCard.json", map_card(), "a card of the map carousel")
    write(CONTENT / "Scenes" / "SceneLoader.json", loader_scene(), "the loading screen")


if __name__ == "__main__":
    main()
