#!/usr/bin/env python3
"""Writes the map records (content/MapObjects/<id>.json) and, with --pictures, each map's picture
(content/MapTextures/<id>.png): the game's own window under Xvfb, rendered with the `screenshot` console
command on the map's riding scene and scaled down to the card's 16:9 size.

A map names the riding scene it opens. While that scene is not in content yet, its record opens a stand-in
scene that is, so the ride still starts; run this tool again once the real scene lands and the record
names it (and --pictures takes its picture)."""
import argparse
import json
import os
import pathlib
import subprocess
import sys
import struct
import tempfile
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"

# id, title on the card, price in cash, the riding scene, the stand-in while it is missing, and how long
# the picture's ride goes on the gas (with a steer) before the chase camera's view is taken.
MAPS = [
    ("010", "CITY", 0, "Freeroam", "TestTrack", (2.0, 0.0)),
    ("020", "HARBOUR AT DUSK", 15000, "HarbourDusk", "PropsDemo", (2.0, 0.0)),
    ("030", "AIRFIELD", 40000, "AirfieldNoon", "TestTrack", (2.0, 0.0)),
    ("040", "BACKCOUNTRY NIGHT", 90000, "BackcountryNight", "PropsDemo", (2.0, 0.0)),
]

HEADER = "// Written by tools/make_maps.py: {}. Edit the tool, not this file.\n"


def scene_exists(name):
    return (CONTENT / "Scenes" / (name + ".json")).exists()


def ridden_scene(scene, stand_in):
    return scene if scene_exists(scene) else stand_in


def write_records():
    folder = CONTENT / "MapObjects"
    folder.mkdir(parents=True, exist_ok=True)
    for map_id, title, price, scene, stand_in, _ in MAPS:
        ridden = ridden_scene(scene, stand_in)
        what = "the map " + title
        if ridden != scene:
            what += "; its own scene \"{}\" is not in content yet, so it opens \"{}\"".format(scene, ridden)
        record = {"name": map_id, "components": [
            {"type": "MapKeeper", "mapTitle": title, "mapPrice": price, "mapSceneName": ridden}]}
        (folder / (map_id + ".json")).write_text(HEADER.format(what) + json.dumps(record, indent=1) + "\n")


def read_png(path):
    """The pixels of an 8-bit RGB or RGBA PNG without interlace (what the game's screenshot writes)."""
    data = pathlib.Path(path).read_bytes()
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError("unsupported PNG layout in " + str(path))
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride = zlib.decompress(idat), width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def scaled_rgb(width, height, channels, rows, out_w, out_h):
    """Covers out_w x out_h from the centre of the picture (cropping the longer side), each output pixel
    the average of the source pixels it covers."""
    scale = min(width / out_w, height / out_h)
    x0, y0 = (width - out_w * scale) / 2, (height - out_h * scale) / 2
    out = []
    for oy in range(out_h):
        ya, yb = int(y0 + oy * scale), max(int(y0 + oy * scale) + 1, int(y0 + (oy + 1) * scale))
        line = bytearray()
        for ox in range(out_w):
            xa, xb = int(x0 + ox * scale), max(int(x0 + ox * scale) + 1, int(x0 + (ox + 1) * scale))
            acc, n = [0, 0, 0], 0
            for y in range(ya, min(yb, height)):
                row = rows[y]
                for x in range(xa, min(xb, width)):
                    i = x * channels
                    acc[0] += row[i]
                    acc[1] += row[i + 1]
                    acc[2] += row[i + 2]
                    n += 1
            line += bytes(v // max(n, 1) for v in acc)
        out.append(line)
    return out


def write_png(path, width, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff)
    raw = b"".join(b"\0" + bytes(r) for r in rows)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, len(rows), 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    pathlib.Path(path).write_bytes(png)


def take_pictures(moto, size):
    out = CONTENT / "MapTextures"
    out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for map_id, title, _, scene, stand_in, (ride, steer) in MAPS:
            ridden = ridden_scene(scene, stand_in)
            shot = pathlib.Path(tmp) / (map_id + ".png")
            # The picture is what the rider sees: the chase camera, at the start or a little way in.
            script = pathlib.Path(tmp) / (map_id + ".txt")
            lines = ["frames 60"]
            if ride > 0:
                lines += ["set @VehicleController:VehicleController gasInput 1",
                          "set @VehicleController:VehicleController steerInput {}".format(steer),
                          "seconds {}".format(ride), "set @VehicleController:VehicleController gasInput 0"]
            # The demo overlays of a stand-in scene are not part of the picture.
            lines += ["set \"/UI Root:GameObject\" activeSelf false", "frames 30", "screenshot " + str(shot), "quit", ""]
            script.write_text("\n".join(lines))
            env = dict(os.environ, SDL_AUDIODRIVER="dummy", LIBGL_ALWAYS_SOFTWARE="1")
            cmd = ["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", moto, "--scene", ridden, "--memory-save",
                   "--script", str(script)]
            subprocess.run(cmd, check=True, env=env, stdout=subprocess.DEVNULL)
            out_w, out_h = (int(v) for v in size.split("x"))
            write_png(out / (map_id + ".png"), out_w, scaled_rgb(*read_png(shot), out_w, out_h))
            print("MapTextures/{}.png from {} ({})".format(map_id, ridden, title))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--pictures", action="store_true", help="also render each map's picture (needs Xvfb)")
    ap.add_argument("--moto", default=str(ROOT / "build" / "release" / "app" / "moto" / "moto"))
    ap.add_argument("--size", default="392x220", help="the picture's size (the card's picture frame)")
    args = ap.parse_args()
    write_records()
    if args.pictures:
        take_pictures(args.moto, args.size)
    return 0


if __name__ == "__main__":
    sys.exit(main())
