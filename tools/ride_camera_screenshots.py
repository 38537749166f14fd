#!/usr/bin/env python3
"""Takes the speed cameras' and the world icons' screenshots under docs/screenshots/ from the release
game's window on the X display in $DISPLAY (an Xvfb of 1920 x 1080 or larger), each at 1280 x 720 and
1920 x 1080: a capture at the City's first camera, the too-slow panel at the same camera, and the icons
over the time trials, a camera and the tuning shop from the rider's seat by day and by night. Build
first (./moto build)."""
import os
import pathlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_script  # noqa: E402  (the window and its script)

ROOT = pathlib.Path(__file__).resolve().parent.parent
GAME = ROOT / "build" / "release" / "app" / "moto" / "moto"
SHOTS = ROOT / "docs" / "screenshots"
SIZES = ((1280, 720), (1920, 1080))


def start(hour=None):
    # The full-size picture, whatever the machine: the automatic render scale would shrink a slow window.
    s = "set QualitySettings autoRenderScale false\nset QualitySettings renderScale 1\n"
    if hour is not None:  # another hour is set as the garage would hand it to the ride
        s += "set TheManager theGameHour %s\nset TheManager mainGarageOpenedCount 1\n" % hour
    s += "load Freeroam\n"
    if hour is not None:
        s += "set /Sky:SkyController hour %s\n" % hour
    return s + "frames 30\n"


def place(x, z, yaw, speed=0.0):
    v = speed / 3.6
    return ("set @VehicleController:Transform position [%g, 0.4, %g]\n"
            "set @VehicleController:Transform eulerAngles [0, %g, 0]\n"
            "set @VehicleController:Rigidbody velocity [0, 0, %g]\n" % (x, z, yaw, v))


def capture(out):
    # From 100 m back at 90 km/h on full gas and nitrous; the flash has half faded when the picture goes.
    return start() + place(3, -300, 0, 90) + """key down W
key down LeftShift
seconds 4.6
screenshot "%s"
quit
""" % out


def too_slow(out):
    # Coasting in at 50 km/h, over the line at about 40; the panel's animations have run.
    return start() + place(3, -218, 0, 50) + """seconds 2
screenshot "%s"
quit
""" % out


def icons(out, hour):
    # On the north road facing north: the first cameras, the tuning shop, the smash-X and the drift-X.
    return start(hour) + place(3, -262, 0) + """seconds 4
screenshot "%s"
quit
""" % out


def run(width, height, script):
    window_script.run(GAME, width, height, script)  # on $DISPLAY


def main():
    if not GAME.exists():
        sys.exit("build the release game first: ./moto build")
    if not os.environ.get("DISPLAY"):
        sys.exit("set DISPLAY to an X display of 1920 x 1080 or larger (an Xvfb)")
    for w, h in SIZES:
        size = "%dx%d" % (w, h)
        run(w, h, capture(SHOTS / ("ride-speed-camera-capture-%s.png" % size)))
        run(w, h, too_slow(SHOTS / ("ride-speed-camera-too-slow-%s.png" % size)))
        run(w, h, icons(SHOTS / ("ride-icons-day-%s.png" % size), None))
        run(w, h, icons(SHOTS / ("ride-icons-night-%s.png" % size), 22.5))
    print("wrote the speed cameras' and icons' screenshots in", SHOTS.relative_to(ROOT))


if __name__ == "__main__":
    main()
