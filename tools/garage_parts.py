#!/usr/bin/env python3
"""The garage's wheels, tyres and vinyls, and the panels of the wheel, vinyl and stance editors (their
buttons are in the customisation menu's row, tools/garage_paint.py).

- content/Wheels/Rims/<id>.json: the rims, each with its PartProperties (part number = file name, price,
  name); "010" is the factory rim every motorcycle leaves the factory with. A rim is built round an axle
  along X, as the motorcycles' own wheels are, so the editor fits it on a wheel anchor as it is.
- content/Wheels/Tires/Standard/<id>.json and content/Meshes/Wheels/Tire<id>.obj: one tyre per size id
  "010" (the largest rim, the thinnest tyre) to "070", all of the same outer size, so the ride's wheels
  keep their radius; each tyre's inside sits on the rim scaled for its size.
- content/Vinyls/: the textures of make_vinyls.py, written again from here.
- add_panels(): the selector strip, the rim size bar, the stance sliders and the install
  and cost group, added to the garage scene by make_garage.py with their controller fields.

Run it alone to write the wheels and the vinyls; make_garage.py runs it too."""
import math
import pathlib
import struct
import sys
import wave

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_vinyls  # noqa: E402  (the vinyl patterns)
import ui_builders as ui  # noqa: E402
from content_writer import CONTENT, write_json  # noqa: E402
from garage_style import ACCENT, CARD, CARD_EDGE, CASH, GREEN, GREY, INK, MUTED  # noqa: E402  (the garage's colours)
from ui_builders import node, sprite  # noqa: E402

TOOL = "garage_parts.py"
RIM = "CarMaterials/rim"  # the shared rim paint: the rim editors colour every rim with it
CHROME = "Materials/Bike/Chrome"
TYRE = "Materials/Bike/Tyre"
WHEEL_R = 0.32  # the motorcycles' wheel radius (bike_model.py): every tyre keeps it
HOOP_R, HOOP_INNER, HOOP_HALF_WIDTH = 0.235, 0.19, 0.034  # the rim's hoop, a band round the spokes

# Tyre size id -> rim scale (the game's rim size table).
RIM_SIZES = {"010": 1.21, "020": 1.17, "030": 1.09, "040": 1.0, "050": 0.9, "060": 0.8, "070": 0.75}


# --- Rims -----------------------------------------------------------------------------------------

def part(name, prim, mat, pos, scale, rot=None):
    n = {"name": name, "position": [round(v, 4) for v in pos], "scale": [round(v, 4) for v in scale],
         "components": [{"type": "MeshRenderer", "mesh": prim, "sharedMaterials": [mat]}]}
    if rot:
        n["rotation"] = [round(v, 3) for v in rot]
    return n


def hoop():
    return part("Hoop", "Meshes/Wheels/RimHoop", RIM, [0, 0, 0], [1, 1, 1])


def bars(count, w, d, length=0.42, mat=RIM, offset=0.0, name="Bar"):
    """Bars through the hub: `count` of them make 2 x count spokes."""
    return [part("%s%d" % (name, i), "box", mat, [0, 0, 0], [w, length, d], [offset + i * 180 / count, 0, 0])
            for i in range(count)]


def spokes(count, w, d, inner=0.03, outer=0.205, mat=RIM, offset=0.0, twist=0.0, name="Spoke", x=0.0):
    """Single spokes from the hub out to the hoop; `twist` leans each one round the wheel (degrees)."""
    out = []
    length = outer - inner
    mid = (outer + inner) / 2
    for i in range(count):
        a = offset + i * 360 / count
        r = math.radians(a + twist / 2)
        out.append(part("%s%d" % (name, i), "box", mat, [x, mid * math.cos(r), mid * math.sin(r)], [w, length, d],
                        [a + twist, 0, 0]))
    return out


def factory():
    return [hoop()] + bars(5, 0.025, 0.045)


def trident():
    return [hoop()] + spokes(3, 0.03, 0.085) + [part("Cap", "cylinder", RIM, [0, 0, 0], [0.09, 0.05, 0.09], [0, 0, 90])]


def razor():
    return [hoop()] + spokes(10, 0.018, 0.022, twist=14)


def split_six():
    return [hoop()] + spokes(6, 0.016, 0.02, offset=-6) + spokes(6, 0.016, 0.02, offset=6, name="Pair")


def aero_disc():
    return [hoop(),
            part("Disc", "cylinder", RIM, [0, 0, 0], [0.42, 0.012, 0.42], [0, 0, 90]),
            part("Ring", "torus", CHROME, [0.012, 0, 0], [0.3, 0.04, 0.3], [0, 0, 90])]


def star():
    # Seven spokes that fork into two towards the hoop.
    return [hoop()] + spokes(7, 0.026, 0.05, outer=0.12) + spokes(7, 0.016, 0.024, inner=0.1, offset=-7, name="ForkL") + \
        spokes(7, 0.016, 0.024, inner=0.1, offset=7, name="ForkR")


def wire():
    # Laced wire spokes: two sets leaning opposite ways, one on each side of the hub.
    return [hoop()] + spokes(12, 0.006, 0.006, twist=24, x=0.02, mat=CHROME) + \
        spokes(12, 0.006, 0.006, twist=-24, offset=15, x=-0.02, mat=CHROME, name="Lace")


# part number, shown name, price in cash, the parts
RIMS = [
    ("010", "FACTORY", 500, factory),
    ("020", "TRIDENT", 1500, trident),
    ("030", "RAZOR", 2400, razor),
    ("040", "SPLIT SIX", 3200, split_six),
    ("050", "AERO DISC", 4500, aero_disc),
    ("060", "STAR", 6000, star),
    ("070", "CLASSIC WIRE", 8000, wire),
]


def rim_template(pid, name, price, build):
    return {"name": pid, "components": [{"type": "PartProperties", "partNo": pid, "price": price, "name": name}],
            "children": build()}


# --- Tyres ----------------------------------------------------------------------------------------

TYRE_HALF_WIDTH = 0.064
# Segments round the wheel and across the tube: no more than the factory wheel's built-in torus has.
AROUND, TYRE_ACROSS, HOOP_ACROSS = 32, 12, 8


def tyre_mesh(path, inner, outer, half_width, what="A tyre", across=TYRE_ACROSS):
    """A ring round the X axis (a tyre, a rim's hoop): an elliptic tube from `inner` to `outer`,
    `half_width` each side."""
    major = (inner + outer) / 2
    h = (outer - inner) / 2
    verts, normals = [], []
    for i in range(AROUND + 1):
        t = 2 * math.pi * i / AROUND
        cy, cz = math.cos(t), math.sin(t)
        for j in range(across + 1):
            p = 2 * math.pi * j / across
            radial, axial = math.cos(p), math.sin(p)
            r = major + h * radial
            verts.append((half_width * axial, r * cy, r * cz))
            # The ellipse's normal: the gradient of (x/w)^2 + (r/h)^2.
            nx, nr = axial / half_width, radial / h
            length = math.hypot(nx, nr)
            normals.append((nx / length, nr / length * cy, nr / length * cz))
    lines = ["# %s of the garage's wheel editor, written by tools/garage_parts.py" % what]
    lines += ["v %.5f %.5f %.5f" % v for v in verts]
    lines += ["vn %.4f %.4f %.4f" % n for n in normals]

    def idx(i, j):
        return i * (across + 1) + j + 1

    def face(a, b, c):
        # The engine's front faces have cross(b - a, c - a) along their normal.
        pa, pb, pc = verts[a - 1], verts[b - 1], verts[c - 1]
        u = [pb[k] - pa[k] for k in range(3)]
        v = [pc[k] - pa[k] for k in range(3)]
        n = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
        if sum(n[k] * normals[a - 1][k] for k in range(3)) < 0:
            b, c = c, b
        return "f %d//%d %d//%d %d//%d" % (a, a, b, b, c, c)

    for i in range(AROUND):
        for j in range(across):
            a, b, c, d = idx(i, j), idx(i + 1, j), idx(i, j + 1), idx(i + 1, j + 1)
            lines += [face(a, b, d), face(a, d, c)]
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(lines) + "\n")
    print("wrote", path.relative_to(CONTENT.parent))


def tyre_inner(size_id):
    # The tyre's bead sits just inside the scaled hoop's edge, so no gap shows between them.
    return round(HOOP_R * RIM_SIZES[size_id] * 0.92, 4)


def tyre_template(size_id):
    inch = round(15 + (RIM_SIZES[size_id] - 0.75) * 22)  # a rim size a rider reads, 15 to 25
    return {"name": size_id,
            "components": [{"type": "PartProperties", "partNo": size_id, "price": 0, "name": '%d"' % inch}],
            "children": [{"name": "Tyre", "components": [
                {"type": "MeshRenderer", "mesh": "Meshes/Wheels/Tire%s" % size_id, "sharedMaterials": [TYRE]}]}]}


def write_wheels():
    tyre_mesh(CONTENT / "Meshes" / "Wheels" / "RimHoop.obj", HOOP_INNER, HOOP_R, HOOP_HALF_WIDTH, "A rim's hoop",
              HOOP_ACROSS)
    for pid, name, price, build in RIMS:
        write_json(CONTENT / "Wheels" / "Rims" / (pid + ".json"), rim_template(pid, name, price, build), TOOL,
                   "the rim " + name.lower())
    for size_id in RIM_SIZES:
        tyre_mesh(CONTENT / "Meshes" / "Wheels" / ("Tire%s.obj" % size_id), tyre_inner(size_id), WHEEL_R,
                  TYRE_HALF_WIDTH)
        write_json(CONTENT / "Wheels" / "Tires" / "Standard" / (size_id + ".json"), tyre_template(size_id), TOOL,
                   "the tyre for rim size " + size_id)


# --- Sounds ---------------------------------------------------------------------------------------

RATE = 22050


def write_wav(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        peak = max(abs(s) for s in samples) or 1
        w.writeframes(b"".join(struct.pack("<h", int(s / peak * 0.7 * 32767)) for s in samples))
    print("wrote", path.relative_to(CONTENT.parent))


def click(freq, seconds, decay, ring=0.0):
    """A short tick: a tone that dies away fast, with a little of its fifth for a metallic ring."""
    n = int(RATE * seconds)
    return [math.exp(-i / RATE * decay) * (math.sin(2 * math.pi * freq * i / RATE) +
                                          ring * math.sin(2 * math.pi * freq * 1.5 * i / RATE)) for i in range(n)]


def write_sounds():
    # A wheel's step clinks like metal; a vinyl's is a softer tick.
    write_wav(CONTENT / "Sounds" / "Garage" / "PartSelector.wav", click(1320, 0.12, 45, ring=0.5))
    write_wav(CONTENT / "Sounds" / "Garage" / "VinylSelector.wav", click(880, 0.06, 80))


def write_vinyls():
    for folder, patterns in make_vinyls.VINYLS.items():
        for name, pixel in patterns.items():
            make_vinyls.png(make_vinyls.OUT / folder / (name + ".png"), pixel)


# --- Panels ---------------------------------------------------------------------------------------

G = "/UI Root/Garage"
MG = G + ":MainGarageManager"
P = "/UI Root/Parts"
DARK_TEXT = [0.03, 0.1, 0.05, 1]


def call(method, arg=None):
    b = {"target": MG, "method": method}
    if arg is not None:
        b["arg"] = arg
    return b


def text(name, txt, size, w, h, pos=(0, 0), align="Left", color=INK, depth=3, **kw):
    return node(name, pos, [ui.label(txt, size, w, h, depth, align, color, **kw)])


def button(name, pos, w, h, caption, on_click, color=ACCENT, text_color=None, size=20, depth=2, extra=None):
    comps = [sprite(w, h, color, depth), {"type": "ClickArea"},
             {"type": "Button", "onClick": on_click, "disabledColor": [0.12, 0.13, 0.16, 0.5]}] + (extra or [])
    return node(name, pos, comps, [text("Text", caption, size, w - 16, h - 8, align="Center",
                                        color=text_color or [0.08, 0.06, 0.03, 1], depth=depth + 1)])


def card(w, h, depth=1):
    return [node("Edge", None, [sprite(w + 2, h + 2, CARD_EDGE, depth - 1, radius=17)]),
            node("Card", None, [sprite(w, h, CARD, depth, radius=16)])]


def corner(name, rx, ry, children, active=True):
    w = {"type": "Widget", "width": 0, "height": 0,
         "leftAnchor": {"target": "Screen", "relative": rx}, "bottomAnchor": {"target": "Screen", "relative": ry}}
    return node(name, None, [w], children, active=active)


def panel(name, depth, children, active=False, comps=None):
    return node(name, None, [{"type": "Panel", "depth": depth, "width": 1280, "height": 720}] + (comps or []),
                children, active=active)


def selector_arrow(name, y, up):
    glyph = node("Glyph", [0, 2 if up else -2], [sprite(22, 20, INK, 4, shape="Triangle")],
                 rot=[0, 0, 0 if up else 180])
    return node(name, [0, y], [sprite(56, 56, [0.18, 0.19, 0.24, 0.95], 3, shape="Circle"), {"type": "ClickArea"},
                               {"type": "Button", "disabledColor": [0.08, 0.08, 0.1, 0.3]},
                               # The down arrow steps to the next entry (the list's index goes up).
                               {"type": "PartSelector", "mgm": MG, "arrayUp": not up, "arrayDown": up}], [glyph])


def selector_strip():
    """The strip on the right: the arrows, the dots sliding through a window with the chosen one ringed,
    and the shown entry's name."""
    dot = node("SelectorDot", None, [sprite(18, 18, [1, 1, 1, 0.55], 4, shape="Circle")], active=False)
    window = node("Window", [0, 0], [{"type": "Panel", "depth": 3, "width": 80, "height": 236, "clipping": True}], [
        node("PartSelectorDots", None, None, [dot])])
    strip = node("SelectorDots", [-96, 10], None, card(104, 420, 1) + [
        text("Caption", "CHOOSE", 12, 100, 16, (0, 188), align="Center", color=MUTED, spacingX=2),
        selector_arrow("UpArrow", 148, True),
        node("Ring", None, [sprite(40, 40, ACCENT, 5, shape="Ring", thickness=4)]),
        window,
        selector_arrow("DownArrow", -148, False),
        text("Hint", "\u2191 \u2193", 14, 100, 18, (0, -190), align="Center", color=MUTED),
    ])
    name = node("NamePill", [-290, 10], [sprite(250, 44, CARD, 1, radius=22)], [
        text("PartName", "", 20, 230, 26, align="Center", spacingX=2)])
    return corner("SelectorCorner", 1, 0.5, [strip, name], active=False)


def rim_size():
    bar = node("Bar", [0, -8], [sprite(220, 12, [1, 1, 1, 0.12], 3, radius=6),
                                {"type": "ProgressBar", "foreground": P + "-Rim/RimSizeCorner/RimSize/Bar/Fill:Sprite"}], [
        node("Fill", None, [sprite(220, 12, ACCENT, 4, radius=6, fillType="Horizontal")])])
    return corner("RimSizeCorner", 0, 0.5, [node("RimSize", [170, 10], None, card(300, 150, 1) + [
        text("Caption", "RIM SIZE", 15, 260, 20, (0, 50), align="Center", spacingX=2),
        button("Smaller", [-124, -8], 40, 40, "\u2212", [call("SmallerRimButton")], color=GREY, text_color=INK, size=24),
        bar,
        button("Larger", [124, -8], 40, 40, "+", [call("LargerRimButton")], color=GREY, text_color=INK, size=24),
        text("Small", "SMALL", 11, 80, 14, (-80, -36), color=MUTED, spacingX=1),
        text("Large", "LARGE", 11, 80, 14, (80, -36), align="Right", color=MUTED, spacingX=1),
        text("Hint", "PAGE UP / PAGE DOWN", 11, 260, 14, (0, -58), align="Center", color=MUTED, spacingX=1),
    ])], active=False)


def slider(name, y, caption, path, percent_name, active=True):
    return node(name, [0, y], None, [
        text("Caption", caption, 14, 200, 18, (-20, 24), color=MUTED, spacingX=2),
        text(percent_name, "% 0", 16, 90, 20, (100, 24), align="Right", color=ACCENT),
        node("Slider", [0, -6], [sprite(250, 12, [1, 1, 1, 0.12], 3, radius=6), {"type": "ClickArea"},
                                 {"type": "Slider", "foreground": path + "/Slider/Fill:Sprite",
                                  "thumb": path + "/Slider/Thumb"}], [
            node("Fill", None, [sprite(250, 12, ACCENT, 4, radius=6, fillType="Horizontal")]),
            node("Thumb", None, [sprite(26, 26, INK, 5, shape="Circle")])]),
    ], active=active)


def stance():
    root = P + "-Stance/StanceCorner/TuningStance"
    # A motorcycle leans, it has no camber: that slider stays hidden and only carries the saved value.
    return corner("StanceCorner", 0, 0.5, [node("TuningStance", [180, 10], [
        {"type": "TuningStanceSetter", "mgm": MG, "heightSlider": root + "/Height/Slider:Slider",
         "camberSlider": root + "/Camber/Slider:Slider"}], card(320, 150, 1) + [
        text("Heading", "STANCE", 15, 280, 20, (0, 52), align="Center", spacingX=2),
        slider("Height", -6, "RIDE HEIGHT", root + "/Height", "HeightPercentage"),
        slider("Camber", -6, "CAMBER", root + "/Camber", "CamberPercentage", active=False),
        text("Hint", "LOWER  \u00b7  HIGHER", 11, 280, 14, (0, -50), align="Center", color=MUTED, spacingX=2),
    ])], active=False)


def install_group():
    """The cost and the install button at the lower right, and the badges for what is already on."""
    cost = node("Cost", [-140, 130], None, card(230, 56, 1) + [
        text("Caption", "COST", 13, 80, 18, (-70, 0), color=MUTED, spacingX=2),
        text("Icon", "$", 20, 20, 26, (-10, 0), align="Center", color=CASH),
        text("CostLabel", "0", 22, 110, 28, (56, 0), align="Right"),
    ])
    cost["active"] = False
    install = button("InstallButton", [-140, 60], 230, 56, "INSTALL", [call("ConfirmationAskCustomization")],
                     color=GREEN, text_color=DARK_TEXT, size=22)
    install["active"] = False
    install["children"].append(node("Hint", [0, -44], [sprite(230, 24, CARD, 1, radius=12)], [
        text("Text", "ENTER INSTALLS  \u00b7  ESC BACK", 11, 220, 16, align="Center", color=MUTED, spacingX=1)]))

    def badge(name, caption):
        return node(name, [-140, 60], [sprite(230, 56, [0.16, 0.17, 0.21, 0.95], 2, radius=12)], [
            text("Text", caption, 18, 210, 24, align="Center", color=CASH, depth=3, spacingX=2)], active=False)
    return corner("InstallCorner", 1, 0, [cost, install, badge("Painted", "ON YOUR BIKE"),
                                          badge("Installed", "INSTALLED")])


def editors():
    # Each editor's widgets in a panel of its own, over the showroom and under the confirmation.
    return [panel("Parts-Selector", 9, [selector_strip()], active=True),
            panel("Parts-Rim", 9, [rim_size()], active=True),
            panel("Parts-Stance", 9, [stance()], active=True),
            panel("Parts-Install", 9, [install_group()], active=True)]


def fields():
    S = P + "-Selector/SelectorCorner"
    strip = S + "/SelectorDots"
    R = P + "-Rim/RimSizeCorner"
    st = P + "-Stance/StanceCorner"
    I = P + "-Install/InstallCorner"
    return {
        "selectorDotsParent": S,
        "selectorDot": strip + "/Window/PartSelectorDots/SelectorDot",
        "partSelectorDots": strip + "/Window/PartSelectorDots",
        "selectorUpArrow": strip + "/UpArrow:Button",
        "selectorDownArrow": strip + "/DownArrow:Button",
        "partNameLabel": S + "/NamePill/PartName:Label",
        "rimSizeSetterParent": R,
        "rimSizeBar": R + "/RimSize/Bar:ProgressBar",
        "largerRimButton": R + "/RimSize/Larger:Button",
        "smallerRimButton": R + "/RimSize/Smaller:Button",
        "tuningStanceParent": st,
        "tuningStanceSetter": st + "/TuningStance:TuningStanceSetter",
        "heightPercentage": st + "/TuningStance/Height/HeightPercentage:Label",
        "camberPercentage": st + "/TuningStance/Camber/CamberPercentage:Label",
        "installButton": I + "/InstallButton",
        "installTextLabel": I + "/InstallButton/Text:Label",
        "customizationCostParent": I + "/Cost",
        "customizationCostLabel": I + "/Cost/CostLabel:Label",
        "paintedSprite": I + "/Painted",
        "installedSprite": I + "/Installed",
        "bodyPartsSelectorClip": "Sounds/Garage/PartSelector",
        "visualSelectorClip": "Sounds/Garage/VinylSelector",
    }


def find(tree, name):
    if tree.get("name") == name:
        return tree
    for child in tree.get("children", []):
        hit = find(child, name)
        if hit:
            return hit
    return None


def with_parts(ui_root):
    """The garage's interface tree with the editors' panels in it, and their fields in
    the controller's."""
    add_panels(ui_root, find(ui_root, "Garage")["components"][0])
    return ui_root


def add_panels(ui_root, manager):
    children = ui_root["children"]
    # Above the showroom's own panels, below the confirmation (and the messages).
    at = next(i for i, c in enumerate(children) if c["name"] == "BuyConfirmation")
    children[at:at] = editors()
    manager.update(fields())


def main():
    write_wheels()
    write_vinyls()
    write_sounds()


if __name__ == "__main__":
    main()
