"""Small geometry helpers for the bike tool: template nodes, mesh parts, bars between two points,
mirrored pairs and arcs of boxes, in the content's conventions (Euler degrees, +Z forward)."""
import math

import content_writer
from content_writer import renderer


def node(name, pos=None, rot=None, scale=None, comps=None, children=None, active=None):
    # The bikes' rotations are written to a thousandth of a degree.
    return content_writer.node(name, pos, rot, scale, comps, children, active, rot_digits=3)


def part(name, prim, mat, pos, scale, rot=None, shadows=True):
    return node(name, pos, rot, scale, [renderer(prim, mat, shadows)])


def look(a, b):
    """Euler angles that turn +Z from a towards b, and the distance."""
    d = [b[i] - a[i] for i in range(3)]
    length = math.sqrt(sum(v * v for v in d))
    pitch = -math.degrees(math.asin(d[1] / length))
    yaw = math.degrees(math.atan2(d[0], d[2]))
    return [pitch, yaw, 0], length


def tube(name, a, b, radius, mat, prim="cylinder", shadows=True):
    """A round bar from a to b (a cylinder or a capsule lying along the line)."""
    rot, length = look(a, b)
    mid = [(a[i] + b[i]) / 2 for i in range(3)]
    along = length / 2  # the built-in cylinder and capsule are 2 long
    inner = part(name + "Mesh", prim, mat, [0, 0, 0], [2 * radius, along, 2 * radius], [90, 0, 0], shadows)
    return node(name, mid, rot, children=[inner])


def beam(name, a, b, w, h, mat):
    """A box bar from a to b, w wide and h high."""
    rot, length = look(a, b)
    mid = [(a[i] + b[i]) / 2 for i in range(3)]
    return part(name, "box", mat, mid, [w, h, length], rot)


def mirror_x(p):
    return [-p[0], p[1], p[2]]


def pair(fn, name, *points, **kw):
    """The same part on the right (+X) and the left."""
    right = fn(name + "R", *points, **kw)
    left = fn(name + "L", *[mirror_x(p) if isinstance(p, list) else p for p in points], **kw)
    return [right, left]


def arc(name, mat, centre, radius, start, end, width, step=20):
    """Boxes along an arc about an axle in bike axes (degrees: 0 ahead, 90 on top, 180 behind)."""
    parts, a, i = [], start, 0
    while a <= end + 1e-6:
        r = math.radians(a)
        pos = [centre[0], centre[1] + radius * math.sin(r), centre[2] + radius * math.cos(r)]
        parts.append(part("%s%d" % (name, i), "box", mat, pos,
                          [width, 0.018, radius * math.radians(step) * 1.12], [90 - a, 0, 0]))
        a += step
        i += 1
    return parts
