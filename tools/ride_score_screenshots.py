#!/usr/bin/env python3
"""Takes the free-ride scoring's screenshots under docs/screenshots/ from the release game's window on the
X display in $DISPLAY (an Xvfb of 1920 x 1080 or larger): a jump over the park's kicker with its bonus
counting, a drift round the City's plaza and the free-money offer, each at 1280 x 720 (ride-NAME.png)
and at 1920 x 1080 (ride-NAME-1920x1080.png). Names given on the command line take only those
(jump-score, drift-score, free-money). Build first (./moto build)."""
import os
import pathlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_script  # noqa: E402  (the window and its script)

ROOT = pathlib.Path(__file__).resolve().parent.parent
GAME = ROOT / "build" / "release" / "app" / "moto" / "moto"
SHOTS = ROOT / "docs" / "screenshots"

START = """set QualitySettings autoRenderScale false
set QualitySettings renderScale 1
load Freeroam
frames 30
"""


def place(x, y, z, yaw):
    return ("set @VehicleController:Transform position [%g, %g, %g]\n"
            "set @VehicleController:Transform eulerAngles [0, %g, 0]\nframes 30\n" % (x, y, z, yaw))


JUMP = START + place(-225, 0.4, 86, 0) + """key down W
key down LeftShift
seconds 3.3
screenshot "%s"
quit
"""

DRIFT = START + place(110, 0.3, -80, 30) + """key down W
seconds 1.5
key down Space
key down D
seconds 0.5
key up Space
seconds 4.7
screenshot "%s"
quit
"""

FREE_MONEY = START + place(135, 0.3, -70, 0) + """call MenuController ShowAdEvent null
seconds 0.8
screenshot "%s"
quit
"""

SCENES = (("jump-score", JUMP), ("drift-score", DRIFT), ("free-money", FREE_MONEY))
SIZES = ((1280, 720, ""), (1920, 1080, "-1920x1080"))


def run(width, height, script):
    window_script.run(GAME, width, height, script)  # on $DISPLAY


def main():
    if not GAME.exists():
        sys.exit("build the release game first: ./moto build")
    if not os.environ.get("DISPLAY"):
        sys.exit("set DISPLAY to an X display of 1920 x 1080 or larger (an Xvfb)")
    only = sys.argv[1:]
    for name, script in SCENES:
        if only and name not in only:
            continue
        for width, height, suffix in SIZES:
            run(width, height, script % (SHOTS / ("ride-%s%s.png" % (name, suffix))))
    print("wrote the ride's scoring screenshots in", SHOTS.relative_to(ROOT))


if __name__ == "__main__":
    main()
