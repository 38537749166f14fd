"""The showroom's shell for tools/make_garage.py: a round room whose floor curves up into the wall (a
cove, so no corner shows however the camera orbits), as one mesh with its light painted into one
texture. The shell is drawn unlit: a software renderer then spends its lighting only on the motorcycle
and the stand, and the room still reads as lit (a pool of light round the stand, a glowing ring in the
floor, the wall brightest behind the motorcycle, upright light panels, a ring light above)."""
import math

from content_writer import CONTENT, write_png

FLOOR = 7.0  # radius of the flat floor, metres
COVE = 1.5  # radius of the curve from floor to wall
WALL = FLOOR + COVE  # radius of the upright wall
HEIGHT = 7.0  # height of the ceiling
PANELS = 16  # light panels round the wall; the texture holds one panel's share of the wall
AROUND = 80  # mesh segments round the room
COVE_STEPS = 8

TEX_W, TEX_H = 128, 1024

# The profile from the centre of the floor out, up the wall and back in across the ceiling, as
# (distance along it, radius, height) at its corners; the texture's v runs along it.
LENGTH = FLOOR + math.pi / 2 * COVE + (HEIGHT - COVE) + WALL


def profile_points():
    pts = [(0.0, 0.0, 0.0), (FLOOR, FLOOR, 0.0)]
    for i in range(1, COVE_STEPS + 1):
        a = math.pi / 2 * i / COVE_STEPS
        pts.append((FLOOR + COVE * a, FLOOR + COVE * math.sin(a), COVE * (1 - math.cos(a))))
    s = FLOOR + math.pi / 2 * COVE
    pts.append((s + HEIGHT - COVE, WALL, HEIGHT))
    pts.append((LENGTH, 0.0, HEIGHT))
    return pts


def normal_at(i, pts):
    """The inward normal of the profile at point i, in (radius, height)."""
    a = pts[max(i - 1, 0)]
    b = pts[min(i + 1, len(pts) - 1)]
    dr, dy = b[1] - a[1], b[2] - a[2]
    n = (-dy, dr)  # the tangent turned a quarter towards the room's inside
    length = math.hypot(*n) or 1.0
    return n[0] / length, n[1] / length


def write_mesh(path):
    pts = profile_points()
    lines = ["# The garage's round showroom, written by tools/garage_room.py"]
    verts, uvs, normals = [], [], []
    for j, (s, r, y) in enumerate(pts):
        nr, ny = normal_at(j, pts)
        if j == len(pts) - 2:  # the wall's top edge turns into the ceiling: the ceiling's own normal
            nr, ny = 0.0, -1.0
        for i in range(AROUND + 1):
            a = 2 * math.pi * i / AROUND
            dx, dz = math.sin(a), math.cos(a)
            verts.append((r * dx, y, r * dz))
            normals.append((nr * dx, ny, nr * dz))
            uvs.append((PANELS * i / AROUND, s / LENGTH))
    lines += ["v %.4f %.4f %.4f" % v for v in verts]
    lines += ["vt %.5f %.5f" % t for t in uvs]
    lines += ["vn %.4f %.4f %.4f" % n for n in normals]

    def idx(j, i):
        return j * (AROUND + 1) + i + 1

    def front(a, b, c, inward):
        # The engine's front faces have cross(b - a, c - a) along their normal.
        pa, pb, pc = verts[a - 1], verts[b - 1], verts[c - 1]
        u = [pb[k] - pa[k] for k in range(3)]
        v = [pc[k] - pa[k] for k in range(3)]
        n = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
        if sum(n[k] * inward[k] for k in range(3)) < 0:
            b, c = c, b
        return "f %d/%d/%d %d/%d/%d %d/%d/%d" % (a, a, a, b, b, b, c, c, c)

    for j in range(len(pts) - 1):
        # The ring between the wall's top and the ceiling's edge is one line: its quads have no area.
        if pts[j][1] == pts[j + 1][1] == 0:
            continue
        for i in range(AROUND):
            a, b, c, d = idx(j, i), idx(j, i + 1), idx(j + 1, i), idx(j + 1, i + 1)
            inward = [sum(normals[k - 1][m] for k in (a, b, c, d)) for m in range(3)]
            for tri in ((a, b, d), (a, d, c)):
                p = [verts[k - 1] for k in tri]
                if p[0] == p[1] or p[1] == p[2] or p[0] == p[2]:
                    continue  # the floor's and ceiling's centre
                lines.append(front(*tri, inward))
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(lines) + "\n")
    print("wrote", path.relative_to(CONTENT.parent))


def smooth(a, b, x):
    t = min(max((x - a) / (b - a), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def mix(c0, c1, t):
    return [a + (b - a) * t for a, b in zip(c0, c1)]


def add(c, glow, k):
    return [a + g * k for a, g in zip(c, glow)]


WARM = (1.0, 0.56, 0.14)  # the interface's accent
PANEL = (1.0, 0.97, 0.92)
POOL = (0.36, 0.36, 0.38)
FLOOR_EDGE = (0.13, 0.135, 0.15)
WALL_LOW = (0.30, 0.305, 0.33)
WALL_HIGH = (0.075, 0.08, 0.095)
CEILING = (0.06, 0.062, 0.07)


def shade(s, u):
    """The colour at distance s along the profile and u (0..1) across one panel's share of the wall."""
    du = abs(u - 0.5)  # from the panel's middle
    if s <= FLOOR:  # the floor: a pool of light round the stand, the ring, the panels' reflections
        r = s
        c = mix(POOL, FLOOR_EDGE, smooth(1.6, 6.2, r))
        c = add(c, WARM, 0.75 * math.exp(-((r - 1.8) / 0.03) ** 2) + 0.06 * math.exp(-((r - 1.8) / 0.25) ** 2))
        streak = math.exp(-(du / 0.035) ** 2) * smooth(4.8, FLOOR, r)
        return add(c, PANEL, 0.10 * streak)
    s -= FLOOR
    arc = math.pi / 2 * COVE
    if s <= arc:  # the cove: the floor's edge brightening into the foot of the wall
        t = s / arc
        c = mix(FLOOR_EDGE, WALL_LOW, smooth(0.0, 1.0, t))
        return add(c, PANEL, 0.14 * math.exp(-(du / 0.035) ** 2) * t)
    s -= arc
    if s <= HEIGHT - COVE:  # the wall: light at the motorcycle's height fading upwards, the panels
        y = COVE + s
        c = mix(WALL_LOW, WALL_HIGH, smooth(COVE, HEIGHT - 1.0, y))
        along = smooth(COVE + 0.5, COVE + 0.8, y) * (1 - smooth(3.9, 4.2, y))
        core = 1.0 if du < 0.012 else math.exp(-((du - 0.012) / 0.004) ** 2)
        halo = math.exp(-(du / 0.06) ** 2)
        c = mix(c, PANEL, core * along * 0.7)
        c = add(c, PANEL, 0.08 * halo * along)
        return add(c, PANEL, 0.05 * math.exp(-(du / 0.035) ** 2) * (1 - along) * (1 - smooth(COVE, 5.5, y)))
    r = WALL - (s - (HEIGHT - COVE))  # the ceiling, with a ring light over the stand
    return mix(CEILING, PANEL, 0.85 * math.exp(-((r - 2.8) / 0.06) ** 2)) if r > 0.3 else list(CEILING)


def write_texture(path):
    px = bytearray()
    for row in range(TEX_H):
        v = 1 - (row + 0.5) / TEX_H  # the image's top row is the profile's far end
        for col in range(TEX_W):
            c = shade(v * LENGTH, (col + 0.5) / TEX_W)
            px += bytes(min(255, max(0, round(x * 255))) for x in c)
    write_png(path, TEX_W, TEX_H, px)


def write_room():
    write_mesh(CONTENT / "Meshes" / "Garage" / "Showroom.obj")
    write_texture(CONTENT / "Textures" / "Garage" / "Showroom.png")
