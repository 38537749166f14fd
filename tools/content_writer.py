"""What the content tools share: PNG images (plain zlib and struct, no imaging package), generated JSON
files with the note that names their tool, and template nodes with mesh renderers in the content's
conventions (Euler degrees, +Z forward)."""
import json
import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"


def png_bytes(width, height, pixels, channels):
    """An 8-bit PNG of rows of `channels` bytes a pixel (3: RGB, 4: RGBA), from the top row down."""
    stride = width * channels
    raw = b"".join(b"\x00" + bytes(pixels[y * stride:(y + 1) * stride]) for y in range(height))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    colour_type = {3: 2, 4: 6}[channels]
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0))
    return png + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def write_png(path, width, height, pixels, channels=3):
    path = pathlib.Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(png_bytes(width, height, pixels, channels))
    print("wrote", path.resolve().relative_to(ROOT))


def write_json(path, doc, tool, note):
    """A JSON content file that says which tool wrote it (and so is not to be edited by hand)."""
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("// Written by tools/%s: %s. Edit the tool, not this file.\n" % (tool, note) +
                    json.dumps(doc, indent=1) + "\n")
    print("wrote", path.relative_to(ROOT))


def node(name, pos=None, rot=None, scale=None, comps=None, children=None, active=None, rot_digits=4):
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if pos is not None:
        n["position"] = [round(v, 4) for v in pos]
    if rot is not None:
        n["rotation"] = [round(v, rot_digits) for v in rot]
    if scale is not None:
        n["scale"] = [round(v, 4) for v in scale]
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def renderer(prim, mat, shadows=True):
    """A MeshRenderer of a built-in mesh or a mesh file, with one material."""
    r = {"type": "MeshRenderer", "mesh": prim, "sharedMaterials": [mat]}
    if not shadows:
        r["castShadows"] = False
    return r
