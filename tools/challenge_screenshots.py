#!/usr/bin/env python3
"""Retakes the challenges' pictures in docs/screenshots/ (challenge-*.png) from the release game under
Xvfb, at 1280 x 720 and 1920 x 1080: the offer and accept panels of time trial 0, its results, the same
time trial ridden again beside the first run's ghost, a street show, a drift-X and a jump-X in the air.
Build first (./moto build). python3 tools/challenge_screenshots.py [DISPLAY_NUMBER] (default 71)."""
import json
import os
import pathlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_script  # noqa: E402  (the window and its script)

ROOT = pathlib.Path(__file__).resolve().parent.parent
GAME = ROOT / "build" / "release" / "app" / "moto" / "moto"
SHOTS = ROOT / "docs" / "screenshots"
PANELS = '"/RideSession/UI Root/Challenge'


def read(path):
    text = (ROOT / "content" / path).read_text()
    return json.loads(text[text.index("{"):])


def set_down(x, y, z, yaw):
    return ("set @VehicleController:Rigidbody velocity [0, 0, 0]\n"
            "set @VehicleController:Transform position [%g, %g, %g]\n"
            "set @VehicleController:Transform eulerAngles [0, %g, 0]\n"
            "call MenuController CarTeleported\n" % (x, y + 0.4, z, yaw))


def starter(kind, n):
    doc = read("Events/EventStarters/0/%s/%d.json" % (kind, n))
    x, y, z = doc["position"]
    return set_down(x, y, z, doc["rotation"][1])


def accept():
    """START on the offer, ACCEPT on the stake, and on to GO."""
    return ("click %s/Offer/FirstPage/Card/Start\"\nframes 5\nclick %s/Accept/Pivot/Accept\"\nseconds 4.7\n"
            % (PANELS, PANELS))


def checkpoints():
    doc = read("Events/0/TimeTrials/0_TimeTrial.json")
    s = ""
    for cp in doc["children"][0]["children"]:
        x, y, z = cp["position"]
        s += set_down(x, y, z, 0) + "frames 30\n"
    return s


def leave():
    return "call MenuController LeaveButton\nseconds 1.5\n"


def script(suffix):
    def shot(name):
        return "screenshot %s\n" % (SHOTS / ("challenge-%s-%s.png" % (name, suffix)))

    s = "load Freeroam\nseconds 1.5\nprefs set int Cash 50000\nprefs set int Diamond 12\ncall MenuController UpdateTopBar\n"
    # Time trial 0: the offer, the stake, a first run up the street on nitrous, then its checkpoints.
    s += starter("TimeTrial", 0) + "seconds 1\n" + shot("offer")
    s += "click %s/Offer/FirstPage/Card/Start\"\nseconds 0.6\n" % PANELS + shot("accept")
    s += "click %s/Accept/Pivot/Accept\"\nseconds 4.7\n" % PANELS
    s += "key down W\nkey down LeftShift\nseconds 4\nkey up LeftShift\nkey up W\n" + checkpoints()
    s += "seconds 9.5\n" + shot("results")
    # Again at the same level: the first run rides ahead as the ghost.
    s += "prefs set int TimeTrialLevel0 0\n"
    s += "click %s/Results/Pivot/Continue\"\nframes 5\nclick %s/Results/Pivot/ContinueRacing\"\nseconds 4.7\n" % (
        PANELS, PANELS)
    s += "seconds 0.5\nkey down W\nkey down D\nseconds 0.3\nkey up D\nkey down A\nseconds 0.25\nkey up A\nseconds 0.6\n"
    s += shot("time-trial-ghost") + "key up W\n" + leave()
    # A street show: into the plaza's boxes.
    s += starter("StreetShow", 0) + "seconds 1\n" + accept()
    s += "key down W\nseconds 2.2\n" + shot("street-show") + "key up W\n" + leave()
    # A drift-X: round the cones on full lock, kicking the rear out.
    s += starter("DriftExtreme", 0) + "seconds 1\n" + accept()
    s += "key down W\nseconds 1.2\nkey down D\nkey down Space\nseconds 0.35\nkey up Space\nseconds 1.6\n"
    s += shot("drift-x") + "key up D\nkey up W\n" + leave()
    # A jump-X: the park's kicker at full gas and nitrous, in the air.
    s += set_down(-225, 0, 86, 0) + "seconds 1\nkey down W\nkey down LeftShift\nseconds 3.7\n" + shot("jump-x")
    s += "key up LeftShift\nkey up W\nseconds 2\n"
    return s + "quit\n"


def run(display, width, height, text):
    window_script.run(GAME, width, height, text, display)


def main():
    if not GAME.exists():
        sys.exit("build the release game first: ./moto build")
    display = sys.argv[1] if len(sys.argv) > 1 else "71"
    run(display, 1280, 720, script("1280x720"))
    run(display, 1920, 1080, script("1920x1080"))
    print("wrote the challenges' screenshots to", SHOTS.relative_to(ROOT))


if __name__ == "__main__":
    main()
