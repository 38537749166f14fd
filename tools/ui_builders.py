"""What the interface generators share: object nodes in interface units, sprites and labels in the
toolkit's fields. Each tool keeps its own colours and defaults and passes them in."""


def node(name, pos=None, comps=None, children=None, active=True, rot=None, scale=None):
    n = {"name": name}
    if pos is not None:
        n["position"] = list(pos) if len(pos) == 3 else [pos[0], pos[1], 0]
    if rot is not None:
        n["rotation"] = rot
    if scale is not None:
        n["scale"] = scale
    if not active:
        n["active"] = False
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def sprite(w, h, color, depth=1, shape="RoundedRectangle", radius=10, **kw):
    s = {"type": "Sprite", "shape": shape, "width": w, "height": h, "depth": depth, "color": color}
    if shape == "RoundedRectangle":
        s["cornerRadius"] = radius
    s.update(kw)
    return s


def label(text, size, w, h, depth, align, color, **kw):
    lab = {"type": "Label", "text": text, "fontSize": size, "width": w, "height": h, "depth": depth,
           "alignment": align, "color": color}
    lab.update(kw)
    return lab
