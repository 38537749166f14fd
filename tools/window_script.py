"""Runs a console script in the game's window, for the screenshot tools: on a display of its own (an Xvfb
started for the run and stopped after it) or on $DISPLAY; exits naming what the game said when a
command failed."""
import os
import subprocess
import sys
import tempfile
import time


def run(game, width, height, text, display=None, timeout=400):
    xvfb = None
    env = dict(os.environ, LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy")
    if display:
        xvfb = subprocess.Popen(["Xvfb", ":" + display, "-screen", "0", "%dx%dx24" % (width, height), "-nolisten",
                                 "tcp"], stderr=subprocess.DEVNULL)
        time.sleep(1.5)
        env["DISPLAY"] = ":" + display
    try:
        with tempfile.NamedTemporaryFile("w", suffix=".txt") as f:
            f.write(text)
            f.flush()
            out = subprocess.run([str(game), "--memory-save", "--width", str(width), "--height", str(height),
                                  "--script", f.name], env=env, capture_output=True, text=True, timeout=timeout)
            errors = [line for line in out.stdout.splitlines() if '"error"' in line]
            if out.returncode != 0 or errors:
                sys.exit("the game said:\n" + "\n".join(errors) + out.stderr[-2000:])
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
