"""Shared pieces of the world generator: scene objects as JSON, merged static meshes written as OBJ files,
materials, and the files the tool writes. Coordinates are the game's: +X east, +Y up, +Z north; a yaw
of a degrees turns +Z towards +X."""
import json
import math
import pathlib

CONTENT = pathlib.Path(__file__).resolve().parent.parent.parent / "content"
MAT = "Materials/World/"
MESH = "Meshes/World/"
AREA_LAYER = 8  # the area grounds, alone on their layer so a downward ray can ask for them only
TRIGGER_LAYER = 9  # the trigger volumes the rider sets off; the traffic's vehicles pass through them unseen
TRAFFIC_LAYER = 10  # the traffic's vehicles
HEADER = "// Written by tools/make_world.py: {}. Edit the tool, not this file.\n"


def r(v):
    return [round(x, 3) for x in v]


def obj(name, pos=None, rot=None, scale=None, comps=None, children=None, tag=None, layer=None, active=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["position"] = r(pos)
    if rot is not None:
        o["rotation"] = r(rot)
    if scale is not None:
        o["scale"] = r(scale)
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def renderer(mesh, mat, shadows=True, receive=True):
    m = {"type": "MeshRenderer", "mesh": mesh, "sharedMaterials": [MAT + mat]}
    if not shadows:
        m["castShadows"] = False
    if not receive:
        m["receiveShadows"] = False
    return m


def box_collider(size=None, centre=None, trigger=False, material=None):
    c = {"type": "BoxCollider"}
    if size is not None:
        c["size"] = r(size)
    if centre is not None:
        c["center"] = r(centre)
    if trigger:
        c["isTrigger"] = True
    if material:
        c["sharedMaterial"] = material
    return c


def solid(name, centre, size, yaw=0.0, material=None, layer=None):
    """An invisible static box the riders collide with (what a merged mesh looks like, it holds)."""
    return obj(name, centre, [0, yaw, 0] if yaw else None, None, [box_collider(size, material=material)],
               layer=layer)


def trigger(name, tag, centre, size, yaw=0.0, comps=None, children=None):
    return obj(name, centre, [0, yaw, 0] if yaw else None, None,
               [box_collider(size, trigger=True)] + (comps or []), children, tag=tag, layer=TRIGGER_LAYER)


def shown(name, centre, size, mat, mesh="box", yaw=0.0, pitch=0.0, shadows=True, collide=True):
    """A built-in mesh with its own collider: ramps, barriers and props that are few."""
    comps = [renderer(mesh, mat, shadows)]
    if collide:
        comps.append(box_collider())
    return obj(name, centre, [pitch, yaw, 0] if (yaw or pitch) else None, size, comps)


def rotate_y(x, z, yaw):
    a = math.radians(yaw)
    return x * math.cos(a) + z * math.sin(a), -x * math.sin(a) + z * math.cos(a)


class MeshBuilder:
    """Boxes and quads merged into one mesh in world space (or the object's space), written as OBJ."""

    def __init__(self):
        self.v, self.vt, self.vn, self.faces = [], [], [], []
        self._vn = {}

    def empty(self):
        return not self.faces

    def _normal(self, n):
        key = tuple(round(c, 4) for c in n)
        if key not in self._vn:
            self.vn.append(key)
            self._vn[key] = len(self.vn)
        return self._vn[key]

    def quad(self, p, uv, n):
        """Four corners in order around the face, their texture coordinates, the outward normal."""
        a, b, c = p[0], p[1], p[2]
        cross = ((b[1] - a[1]) * (c[2] - a[2]) - (b[2] - a[2]) * (c[1] - a[1]),
                 (b[2] - a[2]) * (c[0] - a[0]) - (b[0] - a[0]) * (c[2] - a[2]),
                 (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]))
        if cross[0] * n[0] + cross[1] * n[1] + cross[2] * n[2] < 0:
            p, uv = p[::-1], uv[::-1]
        ni = self._normal(n)
        base = len(self.v) + 1
        self.v += [tuple(q) for q in p]
        self.vt += [tuple(t) for t in uv]
        self.faces.append([(base + i, base + i, ni) for i in range(4)])

    def box(self, centre, size, uv=None, yaw=0.0, bottom=False, top=True, sides=True):
        """An axis box (turned by yaw about its centre). `uv(face, w, h)` gives four texture coordinates
        for a face w wide and h high (faces: "top", "bottom", "n", "s", "e", "w"); default 0..1."""
        cx, cy, cz = centre
        hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2

        def at(x, y, z):
            dx, dz = rotate_y(x, z, yaw)
            return (cx + dx, cy + y, cz + dz)

        def nrm(x, y, z):
            dx, dz = rotate_y(x, z, yaw)
            return (dx, y, dz)

        def tex(face, w, h):
            return uv(face, w, h) if uv else [(0, 1), (1, 1), (1, 0), (0, 0)]

        faces = []
        if sides:
            # Corners bottom-left, bottom-right, top-right, top-left as seen from outside.
            faces += [("s", [(-hx, -hy, -hz), (hx, -hy, -hz), (hx, hy, -hz), (-hx, hy, -hz)], (0, 0, -1), size[0]),
                      ("n", [(hx, -hy, hz), (-hx, -hy, hz), (-hx, hy, hz), (hx, hy, hz)], (0, 0, 1), size[0]),
                      ("e", [(hx, -hy, -hz), (hx, -hy, hz), (hx, hy, hz), (hx, hy, -hz)], (1, 0, 0), size[2]),
                      ("w", [(-hx, -hy, hz), (-hx, -hy, -hz), (-hx, hy, -hz), (-hx, hy, hz)], (-1, 0, 0), size[2])]
        for name, corners, n, w in faces:
            self.quad([at(*q) for q in corners], tex(name, w, size[1]), nrm(*n))
        if top:
            self.quad([at(-hx, hy, -hz), at(hx, hy, -hz), at(hx, hy, hz), at(-hx, hy, hz)],
                      tex("top", size[0], size[2]), nrm(0, 1, 0))
        if bottom:
            self.quad([at(-hx, -hy, hz), at(hx, -hy, hz), at(hx, -hy, -hz), at(-hx, -hy, -hz)],
                      tex("bottom", size[0], size[2]), nrm(0, -1, 0))

    def flat(self, x0, z0, x1, z1, y, uv=None):
        """A horizontal rectangle facing up."""
        t = uv or [(0, 1), (1, 1), (1, 0), (0, 0)]
        self.quad([(x0, y, z0), (x1, y, z0), (x1, y, z1), (x0, y, z1)], t, (0, 1, 0))

    def prism(self, centre, radius, height, sides=6, top=True):
        """An upright n-sided post: lamp posts and poles, cheaper than the round built-in meshes."""
        cx, cy, cz = centre
        for i in range(sides):
            a0, a1 = 2 * math.pi * i / sides, 2 * math.pi * (i + 1) / sides
            p0 = (cx + radius * math.sin(a0), cz + radius * math.cos(a0))
            p1 = (cx + radius * math.sin(a1), cz + radius * math.cos(a1))
            am = (a0 + a1) / 2
            self.quad([(p0[0], cy, p0[1]), (p1[0], cy, p1[1]), (p1[0], cy + height, p1[1]),
                       (p0[0], cy + height, p0[1])], [(0, 1), (1, 1), (1, 0), (0, 0)],
                      (math.sin(am), 0, math.cos(am)))

    def write(self, resource):
        path = CONTENT / (resource + ".obj")
        path.parent.mkdir(parents=True, exist_ok=True)
        lines = ["# Written by tools/make_world.py. Edit the tool, not this file."]
        lines += ["v %.3f %.3f %.3f" % p for p in self.v]
        lines += ["vt %.4f %.4f" % t for t in self.vt]
        lines += ["vn %.4f %.4f %.4f" % n for n in self.vn]
        lines += ["f " + " ".join("%d/%d/%d" % c for c in f) for f in self.faces]
        path.write_text("\n".join(lines) + "\n")
        return resource


class Meshes:
    """Merged meshes of one piece of the world, by material: each becomes one renderer."""

    def __init__(self, folder):
        self.folder = folder
        self.by_mat = {}

    def __getitem__(self, mat):
        return self.by_mat.setdefault(mat, MeshBuilder())

    def renderers(self, name, shadows=(), tag=None, skip=()):
        """One child object per material; `shadows` lists the materials that cast shadows."""
        out = []
        for mat, b in sorted(self.by_mat.items()):
            if b.empty() or mat in skip:
                continue
            path = b.write(MESH + self.folder + "/" + name + "_" + mat)
            out.append(obj(mat, comps=[renderer(path, mat, mat in shadows)], tag=tag))
        return out


def unique_names(node):
    """Siblings of one name would be one object to the template loader (a child entry with the name of
    an earlier child overrides it), so the second and later get a number."""
    seen = {}
    for child in node.get("children", node.get("objects", [])):
        name = child.get("name", "")
        if name in seen:
            seen[name] += 1
            child["name"] = "%s %d" % (name, seen[name])
        else:
            seen[name] = 0
        unique_names(child)


def write_json(resource, doc, note, compact=False):
    if isinstance(doc, dict):
        unique_names(doc)
    path = CONTENT / (resource + ".json")
    path.parent.mkdir(parents=True, exist_ok=True)
    if compact and isinstance(doc, dict) and "objects" in doc:
        # One top-level object a line: small enough to load fast, still readable in a diff.
        body = "{\"objects\": [\n" + ",\n".join(json.dumps(o, separators=(",", ":")) for o in doc["objects"])
        body += "\n]}\n"
    else:
        body = json.dumps(doc, indent=1) + "\n"
    path.write_text(HEADER.format(note) + body)


def material(name, colour, shader="Standard", gloss=0.15, texture=None, scale=None, extra=None):
    doc = {"asset": "Material", "shader": shader, "color": colour}
    if shader == "Standard" or shader.startswith("Mobile"):
        doc["_Glossiness"] = gloss
    if texture:
        doc["texture"] = texture
    if scale:
        doc["tiling"] = scale
    if extra:
        doc.update(extra)
    write_json(MAT + name, doc, "a material of the open world")
