#!/usr/bin/env python3
"""Takes the screenshots of the garage's wheel, vinyl and stance editors under docs/screenshots/
(garage-wheels-*, garage-vinyl-*, garage-stance-*) at 1280 x 720, from the release
game's window on the X display in $DISPLAY (an Xvfb of your own), with software OpenGL. Build first
(./moto build)."""
import os
import subprocess
import sys
import tempfile

from garage_screenshots import GAME, ROOT, SHOTS, START, SELECT, shot

ROWS = "/UI Root/Visual/RowsCorner/Rows"
STRIP = "/UI Root/Parts-Selector/SelectorCorner/SelectorDots"
BACK = 'click "/UI Root/Main/BackCorner/BackButton"\nseconds 1.2\n'


def click(path, wait=0.6):
    return 'click "%s"\nseconds %s\n' % (path, wait)


def script():
    s = START + click(SELECT + "/RowCorner/Row/CarsMenu/Customization/CustomizeButton", 1.2)
    s += click(ROWS + "/VisualButtonsPivot/Wheels", 1.5) + shot("garage-wheels-factory-1280x720.png")
    s += click(STRIP + "/DownArrow", 0.4) * 3 + "seconds 0.6\n"
    s += "call MainGarageManager LargerRimButton\n" * 3 + "seconds 0.5\n"
    s += shot("garage-wheels-split-six-large-1280x720.png")
    s += click(STRIP + "/DownArrow", 0.4) * 3 + "call MainGarageManager SmallerRimButton\n" * 6 + "seconds 0.8\n"
    s += shot("garage-wheels-wire-small-1280x720.png")
    s += click("/UI Root/Parts-Install/InstallCorner/InstallButton", 0.6)
    s += shot("garage-wheels-confirmation-1280x720.png")
    s += click("/UI Root/BuyConfirmation/Pivot/NoButton", 0.4) + BACK
    s += click(ROWS + "/VisualButtonsPivot/Vinyls", 1.5) + click(STRIP + "/DownArrow", 1)
    s += shot("garage-vinyl-camouflage-1280x720.png")
    s += click(ROWS + "/VinylButtonsPivot/Plain", 0.4) + click(STRIP + "/DownArrow", 1)
    s += shot("garage-vinyl-plain-1280x720.png")
    s += click(ROWS + "/VinylButtonsPivot/Colorful", 0.4) + click(STRIP + "/DownArrow", 1)
    s += shot("garage-vinyl-colorful-1280x720.png") + BACK
    s += click(ROWS + "/VisualButtonsPivot/Stance", 1.5) + shot("garage-stance-factory-1280x720.png")
    s += "set \"/UI Root/Parts-Stance/StanceCorner/TuningStance/Height/Slider:Slider\" value 0.05\nseconds 2\n"
    s += shot("garage-stance-lowered-1280x720.png")
    return s + "quit\n"


def main():
    if not GAME.exists():
        sys.exit("build the release game first: ./moto build")
    if not os.environ.get("DISPLAY"):
        sys.exit("start an Xvfb of your own (Xvfb :NN -screen 0 1280x720x24 &) and set DISPLAY=:NN")
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as f:
        f.write(script())
        f.flush()
        env = dict(os.environ, LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy")
        out = subprocess.run([str(GAME), "--memory-save", "--width", "1280", "--height", "720", "--script", f.name],
                             env=env, capture_output=True, text=True, timeout=180)
    errors = [line for line in out.stdout.splitlines() if '"error"' in line]
    if out.returncode != 0 or errors:
        sys.exit("the game said:\n" + "\n".join(errors) + out.stderr[-2000:])
    print("wrote the parts editors' screenshots to", SHOTS.relative_to(ROOT))


if __name__ == "__main__":
    main()
