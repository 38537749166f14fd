#!/usr/bin/env python3
"""Takes the screenshots of the garage's colour editors under docs/screenshots/ (garage-paint-*.png) at
1280 x 720 on the sport bike, from the release game under Xvfb with software OpenGL: the customisation menu
(garage-customize-menu-1280x720.png), the body paint
with a colour picked, a metal finish chosen, the underglow, the window tint and the confirmation.
Build first (./moto build)."""
import sys

import garage_screenshots as gs

SELECT = gs.SELECT
ROWS = "/UI Root/Visual/RowsCorner/Rows"
EDITOR = "/UI Root/Visual/EditorCorner/Editor"
BACK = 'click "/UI Root/Main/BackCorner/BackButton"\nseconds 1\n'


def pick(name, u, v, w, h):
    """A press on a picker (or slider) and a drag to the point (u, v) of its rectangle (y is up)."""
    path = EDITOR + "/" + name
    return 'press "%s"\ndrag "%s" %g %g\nrelease "%s"\n' % (path, path, (u - 0.5) * w, (v - 0.5) * h, path)


def script():
    # On the sport bike, which has every painted part and a windscreen to tint.
    s = gs.START.replace("prefs set int Cash 24500", "prefs set int Cash 100000\nprefs set int Diamond 35")
    s += "call MainGarageManager ShowCar 3\nseconds 1.2\n"
    s += 'click "%s/RightCard/Locked/RowCorner/BuyButton"\nseconds 0.4\n' % SELECT
    s += 'click "/UI Root/BuyConfirmation/Pivot/YesButton"\nseconds 0.4\n'
    s += 'click "/UI Root/Purchased/Pivot/CloseButton"\n'
    s += "prefs set int Cash 24500\ncall MainGarageManager UpdateMainLabels\nseconds 1\n"
    s += 'click "%s/RowCorner/Row/CarsMenu/Customization/CustomizeButton"\nseconds 1.2\n' % SELECT
    s += gs.shot("garage-customize-menu-1280x720.png")
    s += 'click "%s/VisualButtonsPivot/Paint"\nseconds 0.8\n' % ROWS
    s += 'click "%s/PaintButtonsPivot/PaintButtons/Body"\nseconds 1.2\n' % ROWS
    s += pick("ColorSetter/Strip", 0.62, 0.5, 250, 22) + pick("ColorSetter/Square", 0.8, 0.75, 250, 150)
    s += "seconds 0.4\n"
    s += gs.shot("garage-paint-body-1280x720.png")
    s += 'click "/UI Root/Parts-Install/InstallCorner/InstallButton"\nseconds 0.6\n'
    s += gs.shot("garage-paint-confirmation-1280x720.png")
    s += 'click "/UI Root/BuyConfirmation/Pivot/NoButton"\nseconds 0.3\n' + BACK + BACK
    s += 'click "%s/VisualButtonsPivot/Metal"\nseconds 0.8\n' % ROWS
    s += 'click "%s/MetalButtonsPivot/MetalButtons/Rims"\nseconds 1.2\n' % ROWS
    s += 'click "%s/MetalSelector/Gold"\nseconds 0.4\n' % EDITOR
    s += gs.shot("garage-paint-metal-1280x720.png")
    s += BACK + BACK
    s += 'click "%s/VisualButtonsPivot/Leds"\nseconds 1.2\n' % ROWS
    s += pick("ColorSetter/Strip", 0.78, 0.5, 250, 22) + "seconds 0.4\n"
    s += gs.shot("garage-paint-underglow-1280x720.png")
    s += BACK
    s += 'click "%s/VisualButtonsPivot/Tint"\nseconds 1.2\n' % ROWS
    s += pick("TintSlider/Bar", 0.7, 0.5, 250, 8) + pick("ColorSetter/Strip", 0.55, 0.5, 250, 22)
    s += pick("ColorSetter/Square", 0.85, 0.8, 250, 150)
    s += "seconds 0.4\n"
    s += gs.shot("garage-paint-tint-1280x720.png")
    return s + "quit\n"


def main():
    if not gs.GAME.exists():
        sys.exit("build the release game first: ./moto build")
    gs.run(1280, 720, script())
    print("wrote the colour editors' screenshots to", gs.SHOTS.relative_to(gs.ROOT))


if __name__ == "__main__":
    main()
