"""The riding screen's pause screen and the panels around it, for tools/make_ride_session.py: the pause
card with its two pages over the frozen, blurred picture of the ride (the ride: distances, gearbox, units, assists; the settings: the steering scheme and the
six sliders), the orbit view's press area with its hint, the message banner that fades, and the sources
the crash voices and the music play on. `panels()` gives the UI Root's nodes, `controller_fields()` the session
controller's references to them."""
import ui_builders as ui
from ui_builders import node

PAUSE = "UI Root/Pause/Pivot"
INK = [0.95, 0.96, 0.98, 1]
MUTED = [0.70, 0.74, 0.80, 1]
ACCENT = [0.98, 0.62, 0.10, 1]
GREY = [0.26, 0.28, 0.34, 1]
TRACK = [1, 1, 1, 0.14]
CARD = [0.07, 0.08, 0.11, 0.98]
BANNER = [0.05, 0.06, 0.09, 0.80]
DIM = [0.02, 0.02, 0.04, 0.70]
DARK_INK = [0.08, 0.06, 0.03, 1]

W, H = 720, 520  # the card


def text(name, txt, size, w, h, pos=(0, 0), align="Center", color=INK, depth=3):
    return node(name, pos, [ui.label(txt, size, w, h, depth, align, color)])


def call(method):
    return {"target": ".", "method": method}


def button(name, pos, w, h, caption, method, color=GREY, size=20, text_color=INK):
    comps = [ui.sprite(w, h, color, 4, radius=12), {"type": "ClickArea"},
             {"type": "Button", "onClick": [call(method)]}]
    return node(name, pos, comps, [text("Text", caption, size, w - 12, h - 6, depth=5, color=text_color)])


def row(name, y, caption, buttons, width=128):
    """A caption ending just before its buttons, the buttons left to right."""
    kids = [text("Caption", caption, 16, 170, 28, (-225, 0), align="Right", color=MUTED)]
    x = -70
    for b in buttons:
        kids.append(b if isinstance(b, dict) else button(b[0], (x, 0), width - 10, 42, b[1], b[2], size=17))
        if isinstance(b, dict):
            b["position"] = [x, 0, 0]
        x += width
    return node(name, (0, y), None, kids)


def switch(name, method, on_caption, off_caption, on_active=True, off_color=MUTED):
    """A button showing its state: one of two captions is shown, the controller swaps them."""
    b = button(name, (0, 0), 118, 42, "", method, size=17)
    b["children"] = [node("On", None, [ui.label(on_caption, 17, 106, 36, 5, "Center", INK)], active=on_active),
                     node("Off", None, [ui.label(off_caption, 17, 106, 36, 5, "Center", off_color)],
                          active=not on_active)]
    return b


def slider(name, pos, caption, method):
    """A caption over a bar the player drags; its change calls `method` with the value (0..1)."""
    bar_w = 270
    bar = node("Bar", (0, -14), [
        ui.sprite(bar_w, 12, TRACK, 4, radius=6), {"type": "ClickArea"},
        {"type": "Slider", "foreground": "~/Fill", "thumb": "~/Thumb", "onChange": [call(method)]}], [
        node("Fill", None, [ui.sprite(bar_w, 12, ACCENT, 5, radius=6, fillType="Horizontal")]),
        node("Thumb", None, [ui.sprite(26, 26, INK, 6, shape="Circle")]),
    ])
    return node(name, pos, None, [text("Caption", caption, 15, bar_w, 22, (0, 14), align="Left", color=MUTED), bar])


def tab(name, x, caption, method):
    b = button(name, (x, 0), 200, 44, caption, method, color=[0, 0, 0, 0], size=20)
    b["children"].append(node("Marker", (0, -26), [ui.sprite(120, 4, ACCENT, 5, radius=2)]))
    return b


def general_page():
    return node("General", (0, 20), None, [
        node("Distances", (0, 70), None, [
            text("DriveCaption", "RIDDEN", 15, 160, 24, (-200, 16), color=MUTED),
            text("DriveKM", "0.00", 30, 200, 38, (-200, -12)),
            text("DriftCaption", "DRIFTED", 15, 160, 24, (0, 16), color=MUTED),
            text("DriftKM", "0.00", 30, 200, 38, (0, -12)),
            text("JumpCaption", "JUMPED", 15, 160, 24, (200, 16), color=MUTED),
            text("JumpKM", "0.00", 30, 200, 38, (200, -12)),
            text("Unit", "KM", 15, 60, 24, (300, -12), color=MUTED),
        ]),
        row("Gearbox", -10, "GEARBOX", [("Automatic", "AUTO", "AutomaticShiftingButton"),
                                        ("Manual", "MANUAL", "ManualShiftingButton")]),
        row("Units", -64, "UNITS", [("Km", "KM/H", "UseKM"), ("Mile", "MPH", "UseMile")]),
        row("Assists", -118, "ASSISTS", [switch("Abs", "AbsButton", "ABS ON", "ABS OFF"),
                                         switch("Esp", "EspButton", "ESP ON", "ESP OFF"),
                                         switch("Drift", "DriftGripButton", "DRIFT", "GRIP", on_active=False,
                                                off_color=INK)]),
    ])


def settings_page():
    left, right = -170, 170
    return node("Settings", (0, 20), None, [
        row("Controls", 86, "STEERING", [("Arrows", "ARROWS", "ActivateArrowsController"),
                                          ("Wheel", "WHEEL", "ActivateSteeringController"),
                                          ("Tilt", "TILT", "ActivateTiltController")]),
        slider("Volume", (left, 26), "MUSIC VOLUME", "SetAudioVolume"),
        slider("ViewDistance", (left, -32), "CAMERA DISTANCE", "SetCameraViewDistance"),
        slider("GuiSize", (left, -90), "INTERFACE SIZE", "SetGuiSizeValue"),
        slider("ArrowSensitivity", (right, 26), "ARROW SENSITIVITY", "SetArrowSensitivity"),
        slider("WheelSensitivity", (right, -32), "WHEEL SENSITIVITY", "SetSteeringWheelSensitivity"),
        slider("TiltSensitivity", (right, -90), "TILT SENSITIVITY", "SetTiltSensitivity"),
    ], active=False)


def fullscreen(name, color, depth, children=None, block=True, comps=()):
    s = ui.sprite(0, 0, color, depth, shape="Rectangle")
    s.update({"leftAnchor": {"target": "Screen", "relative": 0}, "rightAnchor": {"target": "Screen", "relative": 1},
              "bottomAnchor": {"target": "Screen", "relative": 0}, "topAnchor": {"target": "Screen", "relative": 1}})
    return node(name, None, [s] + ([{"type": "ClickArea"}] if block else []) + list(comps), children)


def pause():
    pivot = node("Pivot", None, [{"type": "Widget", "width": W, "height": H}], [
        node("Card", None, [ui.sprite(W, H, CARD, 1, radius=20)]),
        text("Title", "PAUSED", 38, 400, 48, (0, 222)),
        node("Tabs", (0, 168), None, [tab("RideTab", -110, "RIDE", "OpenPauseGeneral"),
                                      tab("SettingsTab", 110, "SETTINGS", "OpenPauseSettings")]),
        general_page(),
        settings_page(),
        # One row, inside the card: restart, garage, and resume, the way on, last and brightest.
        button("Restart", (-215, -196), 180, 64, "RESTART", "RestartGameButton", size=22),
        button("Garage", (-20, -196), 180, 64, "GARAGE", "BackToGarageButton", size=22),
        button("Resume", (195, -196), 220, 64, "RESUME", "PlayGame", color=ACCENT, size=26, text_color=DARK_INK),
    ])
    return node("Pause", None, [{"type": "Panel", "depth": 20, "width": 1280, "height": 720},
                                {"type": "TweenAlpha", "from": 0, "to": 1, "duration": 0.2, "enabled": False}],
                [fullscreen("Dim", DIM, -5), pivot], active=False)


def orbit_area():
    """Behind every driving control: a press and drag here turns the orbit view."""
    area = fullscreen("Area", [0, 0, 0, 0], 0, comps=[{"type": "OrbitCamera"}])
    hint = node("OrbitLogo", (0, 230), [
        ui.sprite(380, 44, BANNER, 2, radius=14),
        {"type": "TweenAlpha", "from": 1, "to": 0, "duration": 0.8, "delay": 2.5, "enabled": False}],
        [text("Label", "DRAG TO TURN THE VIEW", 20, 360, 32)], active=False)
    return node("Orbit", None, [{"type": "Panel", "depth": 0, "width": 1280, "height": 720}], [area, hint])


def messages():
    banner = node("Message", (0, 170), [
        ui.sprite(620, 48, BANNER, 1, radius=14),
        {"type": "TweenPosition", "from": [0, 200, 0], "to": [0, 170, 0], "duration": 0.25,
         "easing": "easeOutQuad", "enabled": False},
        {"type": "TweenAlpha", "from": 1, "to": 0, "duration": 4, "easing": "easeInCubic", "enabled": False}],
        [text("Label", "", 21, 600, 36)], active=False)
    return node("Messages", None, [{"type": "Panel", "depth": 15, "width": 1280, "height": 720}], [banner])


def frozen():
    """The riding camera's last picture, screen-wide, under the pause screen while the world stands still."""
    picture = {"type": "UITexture", "depth": 0, "width": 0, "height": 0,
               "leftAnchor": {"target": "Screen", "relative": 0}, "rightAnchor": {"target": "Screen", "relative": 1},
               "bottomAnchor": {"target": "Screen", "relative": 0}, "topAnchor": {"target": "Screen", "relative": 1}}
    return node("Frozen", None, [{"type": "Panel", "depth": 0, "width": 1280, "height": 720}],
                [node("Picture", None, [picture])], active=False)


def panels():
    sounds = node("Sounds", None, None, [
        node("Effects", None, [{"type": "AudioSource", "playOnAwake": False, "volume": 0.9}]),
        # The ride's music: muted while paused; its volume is the pause screen's slider.
        node("Music", None, [{"type": "AudioSource", "playOnAwake": False, "loop": True}])])
    return [frozen(), pause(), orbit_area(), messages(), sounds]


def with_lamp(b):
    """The headlight button's lamp: the controller lights it (white) or dims it (grey), while the caption
    keeps its own colour, so the button reads either way."""
    b["children"][0]["position"] = [10, 0, 0]
    b["children"].append(node("Lamp", (-30, 0), [ui.sprite(12, 12, GREY, 6, shape="Circle")]))
    return b


def controller_fields():
    G = PAUSE + "/General"
    S = PAUSE + "/Settings"
    return {
        "pauseGeneralPage": G,
        "pauseSettingsPage": S,
        "pauseGeneralTab": PAUSE + "/Tabs/RideTab/Marker",
        "pauseSettingsTab": PAUSE + "/Tabs/SettingsTab/Marker",
        "resumeButton": PAUSE + "/Resume",
        "KMLabels": [G + "/Distances/Unit:Label"],
        "driveKMLabel": G + "/Distances/DriveKM:Label",
        "driftKMLabel": G + "/Distances/DriftKM:Label",
        "jumpKMLabel": G + "/Distances/JumpKM:Label",
        "kmButton": G + "/Units/Km:Sprite",
        "mileButton": G + "/Units/Mile:Sprite",
        "EnableManualShiftingButton": G + "/Gearbox/Manual:Sprite",
        "absOnObject": G + "/Assists/Abs/On",
        "absOffObject": G + "/Assists/Abs/Off",
        "espOnObject": G + "/Assists/Esp/On",
        "espOffObject": G + "/Assists/Esp/Off",
        "driftOnObject": G + "/Assists/Drift/On",
        "gripOnObject": G + "/Assists/Drift/Off",
        "EnableAutomaticShiftingButton": G + "/Gearbox/Automatic:Sprite",
        "arrowsActivateButton": S + "/Controls/Arrows:Sprite",
        "steeringactivateButton": S + "/Controls/Wheel:Sprite",
        "tiltActivateButton": S + "/Controls/Tilt:Sprite",
        "audioSlider": S + "/Volume/Bar:Slider",
        "viewDistanceSlider": S + "/ViewDistance/Bar:Slider",
        "guiSizeSlider": S + "/GuiSize/Bar:Slider",
        "arrowSensitivitySlider": S + "/ArrowSensitivity/Bar:Slider",
        "steeringWheelSensitivitySlider": S + "/WheelSensitivity/Bar:Slider",
        "tiltSensitivitySlider": S + "/TiltSensitivity/Bar:Slider",
        "headLightButton": "UI Root/GamePlay/TopRight/HeadLightsButton/Lamp:Sprite",
        "orbitObj": "UI Root/Orbit",
        "orbitLogo": "UI Root/Orbit/OrbitLogo",
        "messageParent": "UI Root/Messages/Message",
        "messageLabel": "UI Root/Messages/Message/Label:Label",
        "effectAudioSource": "UI Root/Sounds/Effects:AudioSource",
        "renderTexturePanel": "UI Root/Frozen",
        "freezePicture": "UI Root/Frozen/Picture:UITexture",
        "musicSource": "UI Root/Sounds/Music:AudioSource",
    }
