"""The riding screen's panel style, shared by the challenge and speed-camera panels: their colours and the
small builders of sprites, labels, buttons, fades, pops and screen-anchored nodes."""
import ui_builders as ui
from ui_builders import node

INK = [0.95, 0.96, 0.98, 1]
MUTED = [0.70, 0.74, 0.80, 1]
CARD = [0.05, 0.06, 0.09, 0.80]
MODAL = [0.07, 0.08, 0.11, 0.96]
ACCENT = [0.98, 0.62, 0.10, 1]
GREY = [0.26, 0.28, 0.34, 1]
CASH = [0.46, 0.86, 0.42, 1]
DIAMOND = [0.40, 0.82, 1.0, 1]
RED = [0.90, 0.25, 0.22, 1]
DARK_INK = [0.08, 0.06, 0.03, 1]


def sprite(w, h, color, depth=1, shape="RoundedRectangle", radius=14, **kw):
    return ui.sprite(w, h, color, depth, shape, radius, **kw)


def text(name, txt, size, w, h, pos=(0, 0), align="Center", color=INK, depth=3, active=True):
    return node(name, pos, [ui.label(txt, size, w, h, depth, align, color)], active=active)


def fade(duration=0.25):
    return {"type": "TweenAlpha", "from": 0, "to": 1, "duration": duration, "enabled": False}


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
