"""The riding screen's speed-camera panels, for tools/ride_challenges.py: the captured panel, the too-slow
panel, the info card shown on approach and the camera's flash, and the ChallengePanels fields that name
them. They sit under the challenge panels' root; their own colours and helpers keep them apart from the
challenge panels' look."""
import ui_builders as ui
from ui_builders import node

INK = [0.95, 0.96, 0.98, 1]
MUTED = [0.70, 0.74, 0.80, 1]
CARD = [0.05, 0.06, 0.09, 0.80]
MODAL = [0.07, 0.08, 0.11, 0.96]
ACCENT = [0.98, 0.62, 0.10, 1]
GREY = [0.26, 0.28, 0.34, 1]
CASH = [0.46, 0.86, 0.42, 1]
RED = [0.90, 0.25, 0.22, 1]
DARK_INK = [0.08, 0.06, 0.03, 1]


def sprite(w, h, color, depth=1, shape="RoundedRectangle", radius=14, **kw):
    return ui.sprite(w, h, color, depth, shape, radius, **kw)


def text(name, txt, size, w, h, pos=(0, 0), align="Center", color=INK, depth=3, active=True):
    return node(name, pos, [ui.label(txt, size, w, h, depth, align, color)], active=active)


def pop(frm=0.6, duration=0.35):
    return {"type": "TweenScale", "from": [frm, frm, 1], "to": [1, 1, 1], "duration": duration, "enabled": False}


def button(name, pos, w, h, caption, method, color=GREY, size=22, depth=4, text_color=INK, active=True):
    comps = [sprite(w, h, color, depth), {"type": "ClickArea"},
             {"type": "Button", "onClick": [{"target": ".", "method": method}]}]
    return node(name, pos, comps, [text("Text", caption, size, w - 12, h - 6, depth=depth + 1, color=text_color)],
                active=active)


def anchored(name, rx, ry, children, active=True, comps=None):
    w = {"type": "Widget", "width": 0, "height": 0, "leftAnchor": {"target": "Screen", "relative": rx},
         "bottomAnchor": {"target": "Screen", "relative": ry}}
    return node(name, None, [w] + (comps or []), children, active=active)


def fullscreen(name, color, depth, children=None, active=True, comps=None):
    s = sprite(0, 0, color, depth, shape="Rectangle")
    s.update({"leftAnchor": {"target": "Screen", "relative": 0}, "rightAnchor": {"target": "Screen", "relative": 1},
              "bottomAnchor": {"target": "Screen", "relative": 0}, "topAnchor": {"target": "Screen", "relative": 1}})
    return node(name, None, [s] + (comps or []), children, active=active)


def fade_out(delay, duration, method):
    """Shown at once, then faded away after `delay`; at its end the session hides it."""
    return {"type": "TweenAlpha", "from": 1, "to": 0, "duration": duration, "delay": delay, "enabled": False,
            "onFinished": [{"target": ".", "method": method}]}


def speed_cameras():
    # It closes itself after a few seconds (the ride is frozen meanwhile), or at OK.
    captured = node("Captured", (0, 40), [sprite(460, 260, MODAL, 1, radius=22),
                                          fade_out(2.6, 0.3, "DisableCapturedSpeed")], [
        text("Title", "CAPTURED!", 40, 420, 50, (0, 90), color=ACCENT),
        text("Speed", "0", 64, 220, 72, (-30, 20), align="Right"),
        text("Unit", "KPH", 24, 100, 30, (140, 8), align="Left", color=MUTED),
        text("CashCaption", "REWARD", 16, 200, 22, (0, -30), color=MUTED),
        text("Cash", "0", 30, 300, 36, (0, -58), color=CASH),
        button("Ok", (0, -100), 160, 44, "OK", "DisableCapturedSpeed", color=ACCENT, size=20, text_color=DARK_INK)],
        active=False)
    slow = node("TooSlow", (0, 150), [sprite(420, 120, CARD, 1, radius=18), fade_out(2.2, 0.5, "DisableTooSlow")], [
        text("Title", "TOO SLOW", 26, 380, 32, (0, 36), color=RED),
        text("RequiredCaption", "NEEDED", 14, 120, 20, (-90, 6), color=MUTED),
        text("Required", "0", 30, 120, 36, (-90, -24)),
        text("MeasuredCaption", "YOURS", 14, 120, 20, (40, 6), color=MUTED),
        node("MeasuredPivot", (40, -24), [pop(1.4, 0.3)], [text("Measured", "0", 30, 120, 36, color=ACCENT)]),
        text("Unit", "KPH", 16, 60, 24, (150, -24), align="Left", color=MUTED),
        node("LowerSpeed", (0, -80), [sprite(200, 36, GREY, 2)], [text("Diamonds", "1", 16, 40, 24)], active=False)],
        active=False)
    info = anchored("CameraInfo", 1, 0.5, [node("Card", (-160, 140), [sprite(280, 110, CARD, 1, radius=16)], [
        text("Name", "SPEED CAMERA", 20, 260, 26, (0, 30), color=ACCENT),
        text("Purpose", "0 KPH", 30, 260, 36, (0, 0)),
        text("Cash", "0", 20, 260, 26, (0, -32), color=CASH)])], active=False,
        comps=[fade_out(3.0, 0.6, "DisableEventInfo")])
    flash = fullscreen("CameraFlash", [1, 1, 1, 0.9], 8, active=False,
                       comps=[{"type": "TweenAlpha", "from": 0.9, "to": 0, "duration": 0.5, "enabled": False,
                               "onFinished": [{"target": ".", "method": "DisableFlash"}]}])
    return [captured, slow, info, flash]


def fields(R):
    """The ChallengePanels fields of these panels; R is the challenge panels' root."""
    return {
        "capturedParent": R + "/Captured", "tooSlowParent": R + "/TooSlow", "lowerSpeedButton": R + "/TooSlow/LowerSpeed",
        "cameraInfoParent": R + "/CameraInfo", "cameraFlash": R + "/CameraFlash",
        "capturedCashLabel": R + "/Captured/Cash:Label", "capturedSpeedLabel": R + "/Captured/Speed:Label",
        "capturedUnitLabel": R + "/Captured/Unit:Label", "tooSlowRequiredLabel": R + "/TooSlow/Required:Label",
        "tooSlowMeasuredLabel": R + "/TooSlow/MeasuredPivot/Measured:Label", "tooSlowUnitLabel": R + "/TooSlow/Unit:Label",
        "lowerSpeedDiamondLabel": R + "/TooSlow/LowerSpeed/Diamonds:Label",
        "cameraInfoNameLabel": R + "/CameraInfo/Card/Name:Label",
        "cameraInfoPurposeLabel": R + "/CameraInfo/Card/Purpose:Label",
        "cameraInfoCashLabel": R + "/CameraInfo/Card/Cash:Label",
    }
