"""The riding screen's speed-camera panels, for tools/ride_challenges.py: the captured panel, the too-slow
panel, the info card shown on approach and the camera's flash, and the ChallengePanels fields that name
them. They sit under the challenge panels' root and share the challenge panels' style (ride_widgets)."""
from ride_widgets import (ACCENT, CARD, CASH, DARK_INK, DIAMOND, GREY, INK, MODAL, MUTED, RED,  # noqa: F401
                          anchored, button, fade, fade_out, fullscreen, pop, sprite, text)
from ui_builders import node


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
