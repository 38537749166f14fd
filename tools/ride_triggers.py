"""The riding screen's parts for the world's trigger volumes, added to the session by make_ride_session.py:
the shop entrance panel (its button saves the ride and opens the shop; Enter presses it), the notice of a
locked area, the tint shown while the rider is in water, and the speed booster template the boost
volumes create ("Misc/SpeedBooster")."""
from content_writer import CONTENT, write_json
from ui_builders import label, node, sprite

TOOL = "make_ride_session.py (tools/ride_triggers.py)"
HUD = "UI Root/GamePlay"

INK = [0.95, 0.96, 0.98, 1]
MUTED = [0.70, 0.74, 0.80, 1]
CARD = [0.05, 0.06, 0.09, 0.86]
ACCENT = [0.98, 0.62, 0.10, 1]
WARN = [0.96, 0.36, 0.28, 1]
DARK_INK = [0.08, 0.06, 0.03, 1]


def text(name, txt, size, w, h, pos, color=INK, align="Center", depth=13, **kw):
    return node(name, pos, [label(txt, size, w, h, depth, align, color, **kw)])


def fade_in(duration=0.25):
    return {"type": "TweenAlpha", "from": 0, "to": 1, "duration": duration, "enabled": False}


def centre(name, rx, ry, children):
    w = {"type": "Widget", "width": 0, "height": 0,
         "leftAnchor": {"target": "Screen", "relative": rx},
         "bottomAnchor": {"target": "Screen", "relative": ry}}
    return node(name, None, [w], children)


def shop_panel():
    """Above the rider, clear of the speedometer: which shop, what it is for, and the way in."""
    button = node("EnterButton", (0, -52), [
        sprite(260, 58, ACCENT, 12, radius=14), {"type": "ClickArea"},
        {"type": "Button", "onClick": [{"target": ".", "method": "ShopEnterButton"}]},
        {"type": "ShopTriggerButton"}],
        [text("Text", "ENTER SHOP", 24, 240, 40, (0, 0), color=DARK_INK, depth=14)])
    pivot = node("Pivot", (0, 0), [{"type": "Widget", "width": 560, "height": 196},
                                   {"type": "TweenPosition", "from": [0, -24, 0], "to": [0, 0, 0],
                                    "duration": 0.3, "enabled": False}], [
        node("Card", None, [sprite(560, 196, CARD, 10, radius=20)]),
        node("Stripe", (0, 95), [sprite(560, 6, ACCENT, 11, radius=3)]),
        text("Title", "TUNING SHOP", 34, 520, 44, (0, 56), color=ACCENT),
        text("Info", "Enter to install better car parts.", 22, 520, 32, (0, 14)),
        button,
        text("Hint", "or press Enter", 16, 160, 24, (200, -52), color=MUTED),
    ])
    return centre("ShopEnter", 0.5, 0, [node("Panel", (0, 520), [{"type": "Widget", "width": 560, "height": 196},
                                                                 fade_in()], [pivot], active=False)])


def locked_panel():
    """Below the top messages: the area's name and why it is closed; the barrier behind it is solid."""
    return centre("LockedMap", 0.5, 1, [node("Panel", (0, -262), [
        sprite(680, 196, CARD, 10, radius=20), fade_in(0.35)], [
        node("Stripe", (0, 95), [sprite(680, 6, WARN, 11, radius=3)]),
        text("Caption", "LOCKED AREA", 16, 300, 24, (0, 66), color=MUTED),
        text("Title", "PORT", 32, 640, 42, (0, 34), color=WARN),
        text("Info", "", 21, 620, 104, (0, -40), overflow="ShrinkContent"),
    ], active=False)])


def water_tint():
    tint = sprite(0, 0, [0.08, 0.32, 0.52, 0.38], 0, shape="Rectangle")
    tint.update({"leftAnchor": {"target": "Screen", "relative": 0}, "rightAnchor": {"target": "Screen", "relative": 1},
                 "bottomAnchor": {"target": "Screen", "relative": 0}, "topAnchor": {"target": "Screen", "relative": 1}})
    return node("Water", None, [{"type": "Panel", "depth": 0, "width": 1280, "height": 720}],
                [node("Tint", None, [tint])], active=False)


def speed_booster():
    return {"name": "SpeedBooster", "components": [{"type": "SpeedBooster", "force": 50000}]}


def fields():
    shop = HUD + "/ShopEnter/Panel"
    locked = HUD + "/LockedMap/Panel"
    return {
        "shopEnterParent": shop,
        "shopEnterPivot": shop + "/Pivot",
        "shopTitleLabel": shop + "/Pivot/Title:Label",
        "shopInfoLabel": shop + "/Pivot/Info:Label",
        "lockedMapInfoParent": locked,
        "lockedMapTitleLabel": locked + "/Title:Label",
        "lockedMapInfoLabel": locked + "/Info:Label",
        "waterObj": "UI Root/Water",
    }


def add(root):
    """Puts the panels into the session's interface and their references on the controller."""
    ui_root = next(c for c in root["children"] if c["name"] == "UI Root")
    ui_root["children"].insert(0, water_tint())
    hud = next(c for c in ui_root["children"] if c["name"] == "GamePlay")
    hud["children"] += [shop_panel(), locked_panel()]
    controller = next(c for c in root["components"] if c["type"] == "MenuController")
    controller.update(fields())
    write_json(CONTENT / "Misc" / "SpeedBooster.json", speed_booster(), TOOL,
               "what pushes the motorcycle through a boost volume")
