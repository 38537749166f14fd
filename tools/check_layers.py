#!/usr/bin/env python3
"""Checks that the code's includes and CMake links point down the layers of docs/ARCHITECTURE.md.

Usage: tools/check_layers.py [REPOSITORY]   (exit 1 and one line per fault when a rule is broken)

The rules are the table below and nothing else: every folder that holds code is a room of the table;
a room may use a room of a lower layer, or of its own layer at a lower rank; a backend is used only by
the app, which wires it in; a third-party library with a backend is included only where the table says.
"""

import os
import re
import sys

LAYERS = ["engine", "kits", "game", "app"]  # bottom to top

# room: rank within its layer. Rooms of one rank are neighbours and never use each other. Rooms the
# build lists but that hold no code yet are here too, so they join with their place already decided.
ROOMS = {
    "engine/core": 0,
    "engine/content": 1,
    "engine/prefs": 2,
    "engine/tween": 2,
    "engine/input": 2,
    "engine/audio": 2,
    "engine/physics": 2,
    "engine/os": 2,
    "engine/net": 2,
    "engine/ui": 3,
    "engine/render": 3,
    "engine/console": 4,  # above everything it scripts; nothing below it includes it
    "engine/os/sdl": 5,
    "engine/audio/sdl": 5,
    "engine/render/gl": 5,
    "kits/vehicle": 0,
    "kits/sky": 0,
    "kits/adnet": 0,
    "kits/traffic": 1,
    "game/state/codecs": 0,
    "game/ads/config": 0,  # the remote document reader, alone so the fuzz target links only it
    "game/state": 1,
    "game/stats": 2,
    "game/vehicle": 3,
    "game/props": 3,
    "game/ads": 4,
    "game/garage": 5,
    "game/session": 5,
    "app/hooks": 0,
    "app/desktop": 0,
    "app/sandbox": 0,
    "app/types": 1,
    "app/moto": 2,
}

# Backends behind an engine interface: only the app (the composition root) may use them.
BACKENDS = {"engine/os/sdl", "engine/audio/sdl", "engine/render/gl"}

# Third-party libraries behind an engine interface: the include prefixes, and the rooms that may
# include them.
EXTERNAL = {
    "SDL2": (("SDL.h", "SDL_"), {"engine/os/sdl", "engine/audio/sdl", "app/desktop"}),
    "OpenGL": (("epoxy/", "GL/"), {"engine/render/gl"}),
    "Bullet": (("btBullet", "BulletCollision/", "BulletDynamics/", "LinearMath/"), {"engine/physics"}),
    "SQLite": (("sqlite3",), {"engine/prefs"}),
    "libcurl": (("curl/",), {"engine/net"}),
}

# Targets that are not named after their folder.
EXTRA_TARGETS = {"moto": "app/moto"}

SOURCE_EXTENSIONS = (".cpp", ".h", ".hpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
CMAKE_CALL = re.compile(r"\b(moto_library|target_link_libraries)\s*\(([^)]*)\)", re.S)


def place(room):
    return LAYERS.index(room.split("/")[0]), ROOMS[room]


def why_not(user, used):
    """None when `user` may use `used`, else what is wrong."""
    if user == used:
        return None
    if used in BACKENDS and not user.startswith("app/"):
        return f"the backend {used} is wired in by the app only"
    if place(used) < place(user):
        return None
    if place(used)[0] > place(user)[0]:
        return f"{used} is in a higher layer"
    if place(used) == place(user):
        return f"{used} is a neighbour of the same rank"
    return f"{used} is above it in {user.split('/')[0]}"


def room_of_folder(folder):
    return folder if folder in ROOMS else None


def code_files(root):
    for layer in LAYERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, layer)):
            dirnames.sort()
            for name in sorted(filenames):
                path = os.path.join(dirpath, name)
                yield os.path.relpath(path, root).replace(os.sep, "/")


def check_includes(root, faults):
    for rel in code_files(root):
        if not rel.endswith(SOURCE_EXTENSIONS):
            continue
        folder = os.path.dirname(rel)
        user = room_of_folder(folder)
        if user is None:
            faults.append(f"{rel}: the folder {folder} is not a room of tools/check_layers.py's table")
            continue
        with open(os.path.join(root, rel), encoding="utf-8") as f:
            text = f.read()
        for match in INCLUDE.finditer(text):
            kind, target = match.groups()
            line = text.count("\n", 0, match.start()) + 1
            where = f"{rel}:{line}: {target}"
            if kind == "<":
                for library, (prefixes, allowed) in EXTERNAL.items():
                    if target.startswith(prefixes) and user not in allowed:
                        faults.append(f"{where}: {library} is included only in {', '.join(sorted(allowed))}")
                continue
            top = target.split("/")[0]
            if "/" not in target:
                continue  # a neighbour in the same folder
            if top == "tests" or top == "bench":
                faults.append(f"{where}: code never includes the tests or benchmarks")
                continue
            if top not in LAYERS:
                continue
            used = room_of_folder(os.path.dirname(target))
            if used is None:
                faults.append(f"{where}: {os.path.dirname(target)} is not a room of the table")
                continue
            problem = why_not(user, used)
            if problem:
                faults.append(f"{where}: {user} may not use {used} ({problem})")


def check_links(root, faults):
    targets = {room.replace("/", "_"): room for room in ROOMS}
    targets.update(EXTRA_TARGETS)
    for rel in code_files(root):
        if os.path.basename(rel) != "CMakeLists.txt":
            continue
        folder = os.path.dirname(rel)
        user = room_of_folder(folder)
        if user is None:
            faults.append(f"{rel}: the folder {folder} is not a room of tools/check_layers.py's table")
            continue
        with open(os.path.join(root, rel), encoding="utf-8") as f:
            text = re.sub(r"#[^\n]*", "", f.read())
        for match in CMAKE_CALL.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            for word in match.group(2).split():
                if not re.match(r"^(engine|kits|game|app)_\w+$", word):
                    continue
                used = targets.get(word)
                if used is None:
                    faults.append(f"{rel}:{line}: {word} is not the target of a room of the table")
                    continue
                problem = why_not(user, used)
                if problem:
                    faults.append(f"{rel}:{line}: links {word}: {user} may not use {used} ({problem})")


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    faults = []
    check_includes(root, faults)
    check_links(root, faults)
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_layers: {len(faults)} fault(s); the rules are the table in tools/check_layers.py")
        return 1
    print("check_layers: every include and link points down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
