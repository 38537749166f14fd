#!/usr/bin/env python3
"""Checks that every tracked C++ file is formatted by the repository's .clang-format.

Usage: tools/check_format.py [REPOSITORY]   (exit 1 and the files to format; `./moto format` fixes them)
"""

import os
import subprocess
import sys

EXTENSIONS = (".cpp", ".h", ".hpp", ".cc")


def tracked_files(root):
    try:
        out = subprocess.run(["git", "-C", root, "ls-files", "-z"], check=True, capture_output=True).stdout
        files = [f for f in out.decode().split("\0") if f]
    except (OSError, subprocess.CalledProcessError):
        # Not a checkout (an unpacked archive): every source file outside the build folders.
        files = []
        for dirpath, dirnames, filenames in os.walk(root):
            dirnames[:] = [d for d in dirnames if not d.startswith((".", "build"))]
            files += [os.path.relpath(os.path.join(dirpath, n), root) for n in filenames]
    return sorted(f for f in files if f.endswith(EXTENSIONS) and os.path.isfile(os.path.join(root, f)))


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    files = tracked_files(root)
    unformatted = []
    for start in range(0, len(files), 100):
        batch = files[start : start + 100]
        try:
            result = subprocess.run(["clang-format", "--dry-run", "-Werror", *batch], cwd=root,
                                    capture_output=True, text=True)
        except OSError:
            print("check_format: clang-format is not installed (./moto installs it)")
            return 1
        for line in result.stderr.splitlines():
            if ": error: " in line:
                name = line.split(":", 1)[0]
                if name not in unformatted:
                    unformatted.append(name)
        if result.returncode != 0 and not unformatted:
            print(result.stderr.strip())
            return 1
    for name in unformatted:
        print(f"{name}: not formatted by .clang-format")
    if unformatted:
        print(f"check_format: {len(unformatted)} of {len(files)} files need `./moto format`")
        return 1
    print(f"check_format: {len(files)} files formatted")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
