#!/usr/bin/env python3
"""Takes the open world's screenshots under docs/screenshots/ from the release game's window under Xvfb with
software OpenGL at 1280 x 720, from the rider's view at each riding scene's start: every area by day, the
harbour at dusk, the airfield at noon, the backcountry and the city by night. Build first (./moto build).

    python3 tools/world_screenshots.py [--game PATH] [--out DIR] [--display :N] [--only NAME...]

--game and --out compare builds (the same shots from another build into another folder); --display uses a
running X server instead of starting one."""
import argparse
import os
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
GAME = ROOT / "build" / "release" / "app" / "moto" / "moto"
SHOTS = ROOT / "docs" / "screenshots"

# (picture, scene, hour or None for the scene's own). Another hour is set as a ride after the garage would
# carry it (the session then switches the night objects to match) and on the sky once the scene is loaded.
SHOTS_TAKEN = [
    ("world_city_day", "Freeroam", None),
    ("world_city_night", "Freeroam", 22.5),
    ("world_port_day", "HarbourDusk", 14.0),
    ("world_port_dusk", "HarbourDusk", None),
    ("world_airport_day", "AirfieldNoon", 14.0),
    ("world_airport_noon", "AirfieldNoon", None),
    ("world_offroad_day", "BackcountryNight", 14.0),
    ("world_offroad_night", "BackcountryNight", None),
]


def script(out, name, scene, hour):
    # The full-size picture, whatever the machine: the automatic render scale would shrink a slow window.
    s = "set QualitySettings autoRenderScale false\nset QualitySettings renderScale 1\n"
    if hour is not None:
        s += "set TheManager theGameHour %s\nset TheManager mainGarageOpenedCount 1\n" % hour
    s += "load %s\n" % scene
    if hour is not None:
        s += "set /Sky:SkyController hour %s\n" % hour
    s += "frames 90\n"
    s += 'screenshot "%s"\nquit\n' % (out / (name + ".png"))
    return s


def run(game, display, text):
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as f:
        f.write(text)
        f.flush()
        env = dict(os.environ, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy")
        out = subprocess.run([str(game), "--memory-save", "--width", "1280", "--height", "720", "--script",
                              f.name], env=env, capture_output=True, text=True, timeout=180)
        errors = [line for line in out.stdout.splitlines() if '"error"' in line]
        if out.returncode != 0 or errors:
            sys.exit("the game said:\n" + "\n".join(errors) + out.stderr[-2000:])


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--game", type=pathlib.Path, default=GAME)
    p.add_argument("--out", type=pathlib.Path, default=SHOTS)
    p.add_argument("--display")
    p.add_argument("--only", nargs="*")
    a = p.parse_args()
    if not a.game.exists():
        sys.exit("build the release game first: ./moto build")
    a.out.mkdir(parents=True, exist_ok=True)
    xvfb = None
    display = a.display
    if not display:
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x720x24", "-nolisten",
                                 "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        display = ":" + os.read(read, 16).decode().strip()
        os.close(read)
    try:
        for name, scene, hour in SHOTS_TAKEN:
            if a.only and name not in a.only:
                continue
            run(a.game, display, script(a.out.resolve(), name, scene, hour))
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
    print("wrote the open world's screenshots to", a.out)


if __name__ == "__main__":
    main()
