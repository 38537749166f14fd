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
    # The captured card stands left of the rider's photo (the driving controls are hidden meanwhile) and
    # below the new-league notice; it closes itself after a few seconds (the ride is frozen), or at OK.
    captured = node("Captured", (-360, -10), [sprite(400, 250, MODAL, 1, radius=22),
                                              fade_out(2.6, 0.3, "DisableCapturedSpeed")], [
        text("Title", "CAPTURED!", 40, 380, 50, (0, 86), color=ACCENT),
        text("Speed", "0", 64, 200, 72, (-20, 20), align="Right"),
        text("Unit", "KPH", 24, 100, 30, (134, 8), align="Left", color=MUTED),
        text("CashCaption", "REWARD", 16, 200, 22, (0, -30), color=MUTED),
        text("Cash", "0", 30, 300, 36, (0, -58), color=CASH),
        button("Ok", (0, -98), 160, 44, "OK", "DisableCapturedSpeed", color=ACCENT, size=20, text_color=DARK_INK)],
        active=False)
    # Upper middle over the road ahead; solid enough that the icons behind it do not show through.
    slow = node("TooSlow", (0, 150), [sprite(360, 124, MODAL, 1, radius=18), fade_out(2.2, 0.5, "DisableTooSlow")], [
        text("Title", "TOO SLOW", 26, 320, 32, (0, 38), color=RED),
        text("RequiredCaption", "NEEDED", 14, 120, 20, (-80, 6), color=MUTED),
        text("Required", "0", 34, 120, 40, (-80, -26)),
        text("MeasuredCaption", "YOURS", 14, 120, 20, (60, 6), color=MUTED),
        node("MeasuredPivot", (40, -26), [pop(1.4, 0.3)],
             [text("Measured", "0", 34, 100, 40, (-10, 0), align="Right", color=ACCENT)]),
        text("Unit", "KPH", 16, 60, 24, (126, -30), align="Left", color=MUTED),
        node("LowerSpeed", (0, -80), [sprite(200, 36, GREY, 2)], [text("Diamonds", "1", 16, 40, 24)], active=False)],
        active=False)
    # Top right, in the gap between the video button above and a challenge's offer below.
    info = anchored("CameraInfo", 1, 1, [node("Card", (-190, -168), [sprite(300, 74, MODAL, 1, radius=16)], [
        text("Name", "SPEED CAMERA", 15, 150, 22, (-62, 14), align="Left", color=ACCENT),
        text("Cash", "0", 18, 150, 24, (-62, -14), align="Left", color=CASH),
        text("Purpose", "0 KPH", 28, 150, 36, (66, 0), align="Right")])], active=False,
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
