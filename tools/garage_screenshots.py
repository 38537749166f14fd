#!/usr/bin/env python3
"""Takes the garage's screenshots under docs/screenshots/ from the release game's window under Xvfb with
software OpenGL: the main menu, a locked motorcycle, the purchase confirmation, the upgrade menu, an
orbited view, look mode, the map carousel, a locked map, its unlock confirmation and the loading screen at
1280 x 720, and the main menu and the carousel at 1920 x 1080. The window goes on the X display in
$DISPLAY when one is set (an Xvfb of your own), else on an Xvfb this starts. Build first (./moto build)."""
import os
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
GAME = ROOT / "build" / "release" / "app" / "moto" / "moto"
SHOTS = ROOT / "docs" / "screenshots"
SELECT = "/UI Root/Main/MainButtons/MainButtonsPivot/SelectCar"

# The full-size picture, whatever the machine: the automatic render scale would shrink a slow window.
START = """set QualitySettings autoRenderScale false
set QualitySettings renderScale 1
load MainGarage
prefs set int Cash 24500
prefs set int Diamond 35
call MainGarageManager UpdateMainLabels
seconds 1.5
"""


def shot(name):
    return 'screenshot "%s"\n' % (SHOTS / name)


def scripts():
    small = START + shot("garage-main-1280x720.png")
    small += 'click "%s/ArrowsCorner/Arrows/RightArrow"\nseconds 1\n' % SELECT
    small += shot("garage-locked-1280x720.png")
    small += 'click "%s/RightCard/Locked/RowCorner/BuyButton"\nseconds 0.6\n' % SELECT
    small += shot("garage-purchase-confirmation-1280x720.png")
    small += 'click "/UI Root/BuyConfirmation/Pivot/NoButton"\nseconds 0.5\n'
    small += 'click "%s/ArrowsCorner/Arrows/LeftArrow"\nseconds 0.5\n' % SELECT
    small += 'click "%s/RowCorner/Row/CarsMenu/Customization/UpgradeButton"\nseconds 1.5\n' % SELECT
    small += shot("garage-upgrades-1280x720.png")
    small += 'click "/UI Root/Main/BackCorner/BackButton"\nseconds 1.2\n'
    # The orbit as a drag would leave it: turned a third of the way round, looking down a little more.
    orbit = "set /CameraCenter/CameraRotatePivot:CameraRotateAroundObject "
    small += "".join(orbit + f + "\n" for f in ("reset false", "xStarted 0", "yStarted 0", "xCurrent 2.2",
                                                 "yCurrent -0.35"))
    small += "seconds 2\n"
    small += shot("garage-orbited-1280x720.png")
    small += orbit + "reset true\n" + orbit + "xCurrent 0\n" + orbit + "yCurrent 0\n"
    small += 'click "%s/RowCorner/Row/CarsMenu/LookButton"\nseconds 1.5\n' % SELECT
    small += shot("garage-look-1280x720.png")
    small += "key down Escape\nframes 1\nkey up Escape\nseconds 1.2\n"  # out of look mode
    small += maps("1280x720", True)
    big = START + shot("garage-main-1920x1080.png") + maps("1920x1080", False)
    return [(1280, 720, small + "quit\n"), (1920, 1080, big + "quit\n")]


RIGHT = "key down Right\nframes 1\nkey up Right\nseconds 0.8\n"
LEFT = "key down Left\nframes 1\nkey up Left\nseconds 0.8\n"


def maps(size, every):
    """The map carousel on the free first map with its records, then (every) the locked third map, its
    unlock confirmation and the loading screen of a drive."""
    s = "prefs set int Cash 52000\nprefs set int Map010BestScore 12850\nprefs set float Map010TotalDrift 4.2\n"
    s += "call MainGarageManager UpdateMainLabels\n"
    s += 'click "%s/RowCorner/Row/CarsMenu/MapsButton"\nseconds 2\n' % SELECT
    s += shot("maps-carousel-%s.png" % size)
    if not every:
        return s
    s += "%s%sseconds 0.6\n" % (RIGHT, RIGHT) + shot("maps-locked-%s.png" % size)
    s += 'click "/UI Root/Maps/CarouselCorner/Carousel/Cards/Map030"\nseconds 0.8\n'
    s += shot("maps-unlock-confirmation-%s.png" % size)
    s += 'click "/UI Root/BuyConfirmation/Pivot/NoButton"\nseconds 0.4\n'
    s += "%s%sseconds 0.6\n" % (LEFT, LEFT)
    # The loading screen is over in a moment after a drive: it is opened for the second map directly and
    # taken a few frames in, while its bar moves.
    s += "set TheManager currentMapID 020\nset SceneLoaderManager sceneNameToLoad HarbourDusk\n"
    s += "load SceneLoader\nframes 4\n" + shot("loading-screen-%s.png" % size)
    return s + "seconds 2\n"


def run(width, height, script):
    if os.environ.get("DISPLAY"):
        return play(os.environ["DISPLAY"], width, height, script)
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "%dx%dx24" % (width, height),
                             "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    display = os.read(read, 16).decode().strip()
    os.close(read)
    try:
        play(":" + display, width, height, script)
    finally:
        xvfb.terminate()
        xvfb.wait()


def play(display, width, height, script):
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as f:
        f.write(script)
        f.flush()
        env = dict(os.environ, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy")
        out = subprocess.run([str(GAME), "--memory-save", "--width", str(width), "--height", str(height),
                              "--script", f.name], env=env, capture_output=True, text=True, timeout=240)
        errors = [line for line in out.stdout.splitlines() if '"error"' in line]
        if out.returncode != 0 or errors:
            sys.exit("the game said:\n" + "\n".join(errors) + out.stderr[-2000:])


def main():
    if not GAME.exists():
        sys.exit("build the release game first: ./moto build")
    for width, height, script in scripts():
        run(width, height, script)
    print("wrote the garage's screenshots to", SHOTS.relative_to(ROOT))


if __name__ == "__main__":
    main()
