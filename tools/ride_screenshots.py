#!/usr/bin/env python3
"""Retakes the riding screen's pictures in docs/screenshots/ from the release game under Xvfb: the HUD
in each steering scheme, the four camera views, a message, and both pages of the pause screen at
1280 x 720, and the HUD and the settings page at 1920 x 1080. Build first (./moto build).
python3 tools/ride_screenshots.py [DISPLAY_NUMBER] (default 67)."""
import os
import pathlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_script  # noqa: E402  (the window and its script)

ROOT = pathlib.Path(__file__).resolve().parent.parent
GAME = ROOT / "build" / "release" / "app" / "moto" / "moto"
SHOTS = ROOT / "docs" / "screenshots"


def shot(name):
    return "screenshot %s\n" % (SHOTS / name)


def tap(key, settle="frames 2"):
    return "key down %s\nframes 1\nkey up %s\n%s\n" % (key, key, settle)


# Out of the start, up to speed, leaning into a right bend on the arrows.
START = "load Freeroam\nseconds 1.5\nkey down W\nseconds 3\n"


def small():
    s = START + "key down D\nseconds 0.4\n" + shot("ride-hud-arrows-1280x720.png") + "key up D\n"
    s += "call MenuController ActivateSteeringController\nseconds 0.3\n" + shot("ride-hud-wheel-1280x720.png")
    s += "call MenuController ActivateTiltController\nkey down A\nseconds 0.3\n" + shot("ride-hud-tilt-1280x720.png")
    s += "key up A\ncall MenuController ActivateArrowsController\nkey up W\nkey down S\nseconds 1.2\nkey up S\n"
    s += tap("H") + shot("ride-camera-tps-1280x720.png")
    s += tap("C", "frames 5") + "drag @OrbitCamera 260 -60\nseconds 2\n" + shot("ride-camera-orbit-1280x720.png")
    s += tap("C", "seconds 0.5") + shot("ride-camera-inside-1280x720.png")
    s += tap("C", "seconds 0.5") + shot("ride-camera-hood-1280x720.png")
    s += tap("C", "seconds 0.5")
    s += 'call MenuController OpenMessage "Welcome to the city! Ride into the glowing rings."\nseconds 0.5\n'
    s += shot("ride-message-1280x720.png")
    s += tap("Escape", "frames 20") + shot("ride-pause-ride-1280x720.png")
    s += "call MenuController OpenPauseSettings\nframes 20\n" + shot("ride-pause-settings-1280x720.png")
    return s + "quit\n"


def big():
    s = START + "key down D\nseconds 0.4\n" + shot("ride-hud-1920x1080.png") + "key up D\nkey up W\n"
    s += tap("Escape", "frames 20") + "call MenuController OpenPauseSettings\nframes 20\n"
    s += shot("ride-pause-settings-1920x1080.png")
    return s + "quit\n"


def run(display, width, height, script):
    window_script.run(GAME, width, height, script, display)


def main():
    if not GAME.exists():
        sys.exit("build the release game first: ./moto build")
    display = sys.argv[1] if len(sys.argv) > 1 else "67"
    run(display, 1280, 720, small())
    run(display, 1920, 1080, big())
    print("wrote the riding screen's screenshots to", SHOTS.relative_to(ROOT))


if __name__ == "__main__":
    main()
