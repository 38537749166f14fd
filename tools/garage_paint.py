"""The garage's customisation menu and its colour editors (paint, metal finishes, underglow and window
tint), added to the scene that tools/make_garage.py writes: the row of editor buttons (the wheel, vinyl and
stance editors' among them, with the vinyl lists' row), the colour picker
with its glossiness and tint sliders and their percentages, the finish buttons with their prices, and the
install button with the cost. Also writes the picker's two textures (content/Textures/Garage)."""
import colorsys

import ui_builders as ui
from content_writer import CONTENT, write_png
from garage_style import ACCENT, CARD, CASH, GREEN, GREY, INK, MUTED  # noqa: E402  (the garage's colours)
from ui_builders import node, sprite

G = "/UI Root/Garage"
MG = G + ":MainGarageManager"
V = "/UI Root/Visual"
EDITOR = V + "/EditorCorner/Editor"
PICKER = EDITOR + "/ColorSetter"
ROWS = V + "/RowsCorner"

DARK_TEXT = [0.08, 0.06, 0.03, 1]

HUE_TEXTURE = "Textures/Garage/HueStrip"
SHADE_TEXTURE = "Textures/Garage/SaturationBrightness"

# Ready-made finishes: name, colour, metallic, price factor (of the editor's base, by class).
FINISHES = [
    ("CHROME", [0.92, 0.93, 0.95, 1], 1.0, 10),
    ("GOLD", [1.0, 0.76, 0.30, 1], 1.0, 14),
    ("COPPER", [0.86, 0.50, 0.33, 1], 0.9, 12),
    ("TITANIUM", [0.56, 0.58, 0.62, 1], 0.85, 11),
    ("GUNMETAL", [0.20, 0.22, 0.25, 1], 0.8, 8),
    ("CANDY RED", [0.72, 0.04, 0.08, 1], 0.7, 9),
]

# The parts a motorcycle paints: caption, paint editor, metal editor, material. The hood, roof and spoiler
# materials are the tank stripe, the accents and the belly pan of the motorcycles.
PARTS = [
    ("BODY", "OpenFullPaint", "OpenFullMetal", "CarMaterials/carpaint_main"),
    ("RIMS", "OpenRimPaint", "OpenRimMetal", "CarMaterials/rim"),
    ("CALIPERS", "OpenCaliperPaint", "OpenCaliperMetal", "CarMaterials/caliper"),
    ("STRIPE", "OpenHoodPaint", "OpenHoodMetal", "CarMaterials/carpaint_hood"),
    ("ACCENTS", "OpenRoofPaint", "OpenRoofMetal", "CarMaterials/carpaint_roof"),
    ("BELLY PAN", "OpenSpoilerPaint", "OpenSpoilerMetal", "CarMaterials/carpaint_spoiler"),
]


def call(method, arg=None, target=MG):
    b = {"target": target, "method": method}
    if arg is not None:
        b["arg"] = arg
    return b


def text(name, txt, size, w, h, pos=(0, 0), align="Left", color=INK, depth=3, **kw):
    return node(name, pos, [ui.label(txt, size, w, h, depth, align, color, **kw)])


def button(name, pos, w, h, caption, on_click, color=GREY, text_color=INK, size=18, depth=2, active=True):
    return node(name, pos, [sprite(w, h, color, depth), {"type": "ClickArea"},
                            {"type": "Button", "onClick": on_click, "disabledColor": [0.16, 0.17, 0.2, 0.55]}],
                [text("Text", caption, size, w - 12, h - 8, align="Center", color=text_color, depth=depth + 1,
                      spacingX=1)], active=active)


def corner(name, rx, ry, children, active=True):
    w = {"type": "Widget", "width": 0, "height": 0,
         "leftAnchor": {"target": "Screen", "relative": rx}, "bottomAnchor": {"target": "Screen", "relative": ry}}
    return node(name, None, [w], children, active=active)


def card(w, h, depth=1):
    return [node("Edge", None, [sprite(w + 2, h + 2, [1, 1, 1, 0.08], depth - 1, radius=19)]),
            node("Card", None, [sprite(w, h, CARD, depth, radius=18)])]


# --- The picker ----------------------------------------------------------------------------------

SQUARE_W, SQUARE_H, STRIP_H = 250, 150, 22


def thumb(name, size):
    return node(name, None, [sprite(size, size, [1, 1, 1, 1], 8, shape="Ring", thickness=3)], [
        node("Shadow", None, [sprite(size + 4, size + 4, [0, 0, 0, 0.55], 7, shape="Ring", thickness=2)])])


def picker():
    press = {"type": "ColorPickerButton", "mgm": MG}
    setter = PICKER + "/Setter:TuningColorSetter"
    square = node("Square", [0, 80], [
        {"type": "Widget", "width": SQUARE_W, "height": SQUARE_H, "depth": 4}, {"type": "ClickArea"},
        {"type": "ColorSaturationBrightnessPicker", "thumb": PICKER + "/Square/Thumb",
         "background": PICKER + "/Square/Hue:Sprite", "swatch": PICKER + "/Swatch/Colour:Sprite",
         "setter": setter}, press], [
        node("Hue", None, [sprite(SQUARE_W, SQUARE_H, [1, 0, 0, 1], 3, shape="Rectangle")]),
        node("Shade", None, [sprite(SQUARE_W, SQUARE_H, [1, 1, 1, 1], 4, shape="Rectangle", texture=SHADE_TEXTURE)]),
        thumb("Thumb", 18)])
    strip = node("Strip", [0, -18], [
        sprite(SQUARE_W, STRIP_H, [1, 1, 1, 1], 4, shape="Rectangle", texture=HUE_TEXTURE), {"type": "ClickArea"},
        {"type": "ColorHuePicker", "thumb": PICKER + "/Strip/Thumb", "setter": setter}, press], [
        node("Thumb", None, [sprite(10, STRIP_H + 10, [1, 1, 1, 1], 8, radius=4)], [
            node("Shadow", None, [sprite(14, STRIP_H + 14, [0, 0, 0, 0.55], 7, radius=5)])])])
    swatch = node("Swatch", [-104, -58], None, [
        node("Colour", None, [sprite(28, 28, [1, 1, 1, 1], 4, shape="Circle")]),
        node("Ring", None, [sprite(32, 32, [1, 1, 1, 0.5], 5, shape="Ring", thickness=2)]),
        text("Caption", "DRAG TO PICK A COLOUR", 12, 200, 18, (126, 0), color=MUTED, spacingX=1)])
    return node("ColorSetter", None, None, card(300, 380, 1) + [
        node("Setter", None, [{"type": "TuningColorSetter"}]),
        text("Heading", "COLOUR", 14, 250, 18, (0, 168), color=MUTED, spacingX=2),
        square, strip, swatch], active=False)


def slider(name, y, caption, setter, setter_method, press_type, percentage_name):
    path = EDITOR + "/" + name
    bar = path + "/Bar"
    return node(name, [0, y], None, [
        text("Caption", caption, 14, 150, 18, (-50, 22), color=MUTED, spacingX=2),
        node(percentage_name, [80, 22], [ui.label("% 0", 16, 90, 20, 3, "Right", ACCENT),
                                         {"type": "SliderPercentage", "slider": bar + ":Slider"}]),
        node("Bar", [0, -4], [
            sprite(250, 8, [1, 1, 1, 0.12], 3, radius=4),
            {"type": "Slider", "foreground": bar + "/Fill:Sprite", "thumb": bar + "/Thumb",
             "onChange": [{"target": bar + ":" + setter, "method": setter_method},
                          {"target": path + "/" + percentage_name + ":SliderPercentage", "method": "UpdateLabel"}]},
            {"type": setter, "tcs": PICKER + "/Setter:TuningColorSetter"},
            {"type": press_type, "mgm": MG}], [
            node("Fill", None, [sprite(250, 8, ACCENT, 4, radius=4, fillType="Horizontal")]),
            node("Thumb", None, [sprite(20, 20, INK, 6, shape="Circle")])]),
    ], active=False)


def finish_buttons():
    tiles = []
    for i, (name, colour, metallic, factor) in enumerate(FINISHES):
        x, y = -66 + (i % 2) * 132, 120 - (i // 2) * 74
        path = EDITOR + "/MetalSelector/" + name.title().replace(" ", "")
        tiles.append(node(name.title().replace(" ", ""), [x, y], [
            sprite(124, 66, [1, 1, 1, 0.06], 2, radius=10), {"type": "ClickArea"},
            {"type": "Button"},
            {"type": "MetallicButton", "tcs": PICKER + "/Setter:TuningColorSetter", "metallicColor": colour,
             "metallic": metallic, "priceMultiplier": factor, "mgm": MG, "priceLabel": path + "/Price:Label",
             "selectedMark": path + "/Selected"}], [
            node("Selected", None, [sprite(124, 66, [0.98, 0.62, 0.10, 0.2], 3, radius=10)], [
                node("Bar", [0, -31], [sprite(96, 3, ACCENT, 4, radius=1)])], active=False),
            node("Swatch", [-42, 8], [sprite(26, 26, colour, 4, shape="Circle")], [
                node("Shine", [-4, 5], [sprite(8, 8, [1, 1, 1, 0.7 * metallic], 5, shape="Circle")])]),
            text("Name", name, 13, 84, 18, (22, 10), color=INK, depth=4, spacingX=1),
            text("Price", "$ 0", 14, 110, 18, (0, -18), align="Center", color=CASH, depth=4)]))
    return node("MetalSelector", None, None, card(300, 380, 1) + [
        text("Heading", "FINISH", 14, 250, 18, (0, 168), color=MUTED, spacingX=2)] + tiles, active=False)


def editor():
    # The picker and the finishes each bring their card; the sliders sit at the foot of either.
    return corner("EditorCorner", 1, 0.5, [node("Editor", [-176, 40], None, [
        picker(),
        finish_buttons(),
        slider("SoftnessSlider", -130, "GLOSS", "ColorSoftnessSetter", "UpdateValue", "SoftnessSliderButton",
               "SoftnessPercentage"),
        slider("TintSlider", -130, "TINT", "WindowTransparencySetter", "UpdateTransparencyValue",
               "TransparencySliderButton", "TransparencyPercentage"),
    ])])


def row(name, buttons, y, active=True, w=140, gap=10, split=None):
    """A centred row of buttons; `split` puts a wider gap before that button, between two groups."""
    extra = 24 if split else 0
    x0 = -((len(buttons) - 1) * (w + gap) + extra) / 2
    kids = [button(n, [x0 + i * (w + gap) + (extra if split and i >= split else 0), 0], w, 50, caption,
                   [call(method)], size=16)
            for i, (n, caption, method) in enumerate(buttons)]
    return node(name, [0, y], None, kids, active=active)


# The customisation menu's one row: the colour editors, then the wheels, vinyls and stance.
COLOUR_EDITORS = [("Paint", "PAINT", "OpenPaint"), ("Metal", "METAL", "OpenMetal"), ("Leds", "UNDERGLOW", "OpenLeds"),
                  ("Tint", "TINT", "OpenWindowTint")]
PART_EDITORS = [("Wheels", "WHEELS", "OpenRims"), ("Vinyls", "VINYLS", "OpenVinyls"),
                ("Stance", "STANCE", "OpenTuningStance")]
VINYL_LISTS = [("Camouflage", "CAMO", "OpenCamouflageVinyls"), ("Plain", "PLAIN", "OpenPlainVinyls"),
               ("Colorful", "COLOURS", "OpenColorfulVinyls")]


def rows():
    visual = row("VisualButtonsPivot", COLOUR_EDITORS + PART_EDITORS, 0, w=120, gap=8, split=len(COLOUR_EDITORS))
    paint = node("PaintButtonsPivot", [0, -200], None, [
        row("PaintButtons", [(c.title().replace(" ", ""), c, p) for c, p, _, _ in PARTS], 0)])
    metal = node("MetalButtonsPivot", [0, -200], None, [
        row("MetalButtons", [(c.title().replace(" ", ""), c, m) for c, _, m, _ in PARTS], 0)])
    vinyls = row("VinylButtonsPivot", VINYL_LISTS, -200)
    return corner("RowsCorner", 0.5, 0, [node("Rows", [0, 62], None, [visual, paint, metal, vinyls])])


def visual_panel():
    return node("Visual", None, [{"type": "Panel", "depth": 10, "width": 1280, "height": 720},
                                 {"type": "TweenAlpha", "from": 0, "to": 1, "duration": 0.35, "easing": "easeOutQuad",
                                  "enabled": False}],
                [rows(), editor()], active=False)  # the install group is the parts editors' (shared)


def manager_fields(f):
    names = [c.title().replace(" ", "") for c, _, _, _ in PARTS]
    f.update({
        "visualParent": V,
        "visualButtonsPivot": ROWS + "/Rows/VisualButtonsPivot",
        "paintButtonsPivot": ROWS + "/Rows/PaintButtonsPivot",
        "paintButtonsParent": ROWS + "/Rows/PaintButtonsPivot/PaintButtons",
        "metalButtonsPivot": ROWS + "/Rows/MetalButtonsPivot",
        "metalButtonsParent": ROWS + "/Rows/MetalButtonsPivot/MetalButtons",
        "allVisualButtons": [ROWS + "/Rows/VisualButtonsPivot/" + n for n, _, _ in COLOUR_EDITORS + PART_EDITORS],
        "allPartButtons": [ROWS + "/Rows/VisualButtonsPivot/" + n for n, _, _ in PART_EDITORS],
        "vinylButtonsPivot": ROWS + "/Rows/VinylButtonsPivot",
        "allVinylButtons": [ROWS + "/Rows/VinylButtonsPivot/" + n for n, _, _ in VINYL_LISTS],
        "allPaintButtons": [ROWS + "/Rows/PaintButtonsPivot/PaintButtons/" + n for n in names],
        "allMetalButtons": [ROWS + "/Rows/MetalButtonsPivot/MetalButtons/" + n for n in names],
        "tuningColorSetter": PICKER + "/Setter:TuningColorSetter",
        "colorSetterParent": PICKER,
        "softnessSlider": EDITOR + "/SoftnessSlider",
        "softnessPercentage": EDITOR + "/SoftnessSlider/SoftnessPercentage:SliderPercentage",
        "tintSlider": EDITOR + "/TintSlider",
        "transparencyPercentage": EDITOR + "/TintSlider/TransparencyPercentage:SliderPercentage",
        "metalSelectorParent": EDITOR + "/MetalSelector",
        "metallicButtons": [EDITOR + "/MetalSelector/" + n.title().replace(" ", "") + ":MetallicButton"
                            for n, _, _, _ in FINISHES],
        "confirmYesButton": "/UI Root/BuyConfirmation/Pivot/YesButton:Button",
        "paintedPartMaterials": [m for _, _, _, m in PARTS],
        "windowTintButton": ROWS + "/Rows/VisualButtonsPivot/Tint:Button",
    })


# --- The textures --------------------------------------------------------------------------------

def write_textures():
    w = 256
    hue = []
    for _ in range(4):
        for x in range(w):
            hue += [round(c * 255) for c in colorsys.hsv_to_rgb(x / (w - 1) if x < w - 1 else 0.9999, 1, 1)]
    write_png(CONTENT / "Textures" / "Garage" / "HueStrip.png", w, 4, hue)
    # Over a sprite of the pure hue: white towards the left (no saturation), black towards the bottom.
    n = 64
    shade = []
    for row_ in range(n):
        b = 1 - row_ / (n - 1)  # the top row is full brightness
        for col in range(n):
            s = col / (n - 1)
            a = 1 - b * s
            grey = b * (1 - s) / a if a > 0 else 0
            shade += [round(grey * 255)] * 3 + [round(a * 255)]
    write_png(CONTENT / "Textures" / "Garage" / "SaturationBrightness.png", n, n, shade, channels=4)


# --- Into the scene ------------------------------------------------------------------------------

def _find(n, name):
    if n.get("name") == name:
        return n
    for c in n.get("children", []):
        found = _find(c, name)
        if found:
            return found
    return None


def _add_customize_button(root):
    """CUSTOMIZE joins the showroom's row beside UPGRADE; the row's four buttons share its width."""
    menu = _find(root, "CarsMenu")
    custom = _find(menu, "Customization")
    w, gap = 144, 10
    xs = [-(w + gap) * 1.5 + i * (w + gap) for i in range(4)]
    custom["children"].append({"name": "CustomizeButton", "position": [0, 0, 0], "components": [
        sprite(w, 54, [0.98, 0.62, 0.10, 1], 2), {"type": "ClickArea"},
        {"type": "Button", "onClick": [call("OpenVisual")]}],
        "children": [text("Text", "CUSTOMIZE", 20, w - 12, 46, align="Center", color=DARK_TEXT)]})
    ordered = [_find(custom, "UpgradeButton"), _find(custom, "CustomizeButton"), _find(menu, "LookButton"),
               _find(menu, "MapsButton")]
    for b, x in zip(ordered, xs):
        b["position"] = [x, 0, 0]
        for c in b["components"]:
            if c["type"] == "Sprite":
                c["width"] = w
        for c in b["children"][0]["components"]:
            if c["type"] == "Label":
                c["width"] = w - 12
                c["fontSize"] = min(c["fontSize"], 20)


def extend(scene_fn):
    """Wraps make_garage's scene(): the same scene with the customisation menu in it."""
    def scene():
        s = scene_fn()
        write_textures()
        root = next(o for o in s["objects"] if o["name"] == "UI Root")
        _add_customize_button(root)
        fields = next(c for c in _find(root, "Garage")["components"] if c["type"] == "MainGarageManager")
        manager_fields(fields)
        upgrade = next(i for i, c in enumerate(root["children"]) if c["name"] == "Upgrade")
        root["children"].insert(upgrade + 1, visual_panel())
        return s
    return scene
