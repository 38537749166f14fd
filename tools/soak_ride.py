#!/usr/bin/env python3
"""Soaks a ride: the headless game (by default the sanitizer build) rides the test track on random keys
from a seeded generator (gas, brake, steering, nitrous, handbrake, reset and camera, each chord held for
a random time) for a given wall time, checking all along that the motorcycle's position and speed stay
bounded and finite and that the process's resident memory stays flat, and at the end that the
sanitizers reported nothing. Exit code 0 when every check held; a summary line and a JSON report.

    python3 tools/soak_ride.py 900            # 15 minutes of wall time, seed 1
    python3 tools/soak_ride.py 60 --seed 7 --binary build/release/app/moto/moto
"""
import argparse
import json
import math
import os
import pathlib
import random
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
KEYS = {"gas": "W", "brake": "S", "left": "A", "right": "D", "nitrous": "Shift", "handbrake": "Space"}
# How often each held key is in a chord: the throttle most, the rest now and then.
CHANCE = {"gas": 0.65, "brake": 0.3, "left": 0.3, "right": 0.3, "nitrous": 0.2, "handbrake": 0.1}
TAPS = {"reset": ("R", 0.04), "camera": ("C", 0.08)}
class Stop(Exception):
    """A check failed: the ride ends there."""


SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: UndefinedBehavior")


class Game:
    """The game process and its console: one command in, one JSON line out."""

    def __init__(self, binary, seed, stderr_path):
        env = dict(os.environ)
        env.setdefault("MOTO_LOG", "warning")
        # A bounded quarantine, so freed memory held back to catch use-after-free does not read as growth.
        env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0:quarantine_size_mb=64")
        env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
        self.stderr = open(stderr_path, "w")
        self.proc = subprocess.Popen(
            [binary, "--headless", "--memory-save", "--seed", str(seed), "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.stderr, text=True, bufsize=1, env=env)

    def send(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise RuntimeError(f"the game ended at: {command}")
        answer = json.loads(line)
        if not answer.get("ok"):
            raise RuntimeError(f"{command}: {answer.get('error')}")
        return answer

    def rss_kib(self):
        with open(f"/proc/{self.proc.pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0

    def close(self):
        try:
            self.proc.stdin.close()
        except BrokenPipeError:
            pass
        code = self.proc.wait(timeout=120)
        self.stderr.close()
        return code


def chords(rng):
    """Endless (keys held, seconds, taps) from the seeded generator."""
    while True:
        held = {name for name, p in CHANCE.items() if rng.random() < p}
        if {"left", "right"} <= held:
            held.discard(rng.choice(["left", "right"]))
        taps = [key for key, p in TAPS.values() if rng.random() < p]
        yield held, rng.uniform(0.1, 4.0), taps


def soak(args):
    rng = random.Random(args.seed)
    game = Game(args.binary, args.seed, args.stderr)
    figures = {"seed": args.seed, "wallSeconds": args.seconds, "frames": 0, "simSeconds": 0.0,
               "maxAbsPosition": 0.0, "maxSpeedKmh": 0.0, "resets": 0, "chords": 0, "failures": []}
    rss = []  # (wall seconds, KiB)
    start = time.monotonic()
    try:
        game.send(f"load {args.scene}")
        car = game.send("get TheManager carObject")["value"]
        pressed = set()
        samples_per_second = 4
        for held, hold, taps in chords(rng):
            elapsed = time.monotonic() - start
            if elapsed >= args.seconds or (args.sim_seconds and figures["simSeconds"] >= args.sim_seconds):
                break
            figures["chords"] += 1
            for name in sorted(pressed - held):
                game.send(f"key up {KEYS[name]}")
            for name in sorted(held - pressed):
                game.send(f"key down {KEYS[name]}")
            pressed = set(held)
            for key in taps:
                game.send(f"key down {key}")
                game.send("frames 1")
                game.send(f"key up {key}")
                figures["resets"] += key == "R"
            for _ in range(max(1, int(hold * samples_per_second))):
                answer = game.send(f"seconds {1 / samples_per_second}")
                figures["frames"], figures["simSeconds"] = answer["frame"], answer["time"]
                position = game.send(f"object {car}")["position"]
                velocity = game.send(f"get {car}:Rigidbody velocity")["value"]
                values = position + velocity
                if not all(isinstance(v, (int, float)) and math.isfinite(v) for v in values):
                    figures["failures"].append(f"non-finite state at {answer['time']:.2f} s: {values}")
                    raise Stop
                far = max(abs(v) for v in position)
                kmh = math.sqrt(sum(v * v for v in velocity)) * 3.6
                figures["maxAbsPosition"] = max(figures["maxAbsPosition"], far)
                figures["maxSpeedKmh"] = max(figures["maxSpeedKmh"], kmh)
                if far > args.max_position or kmh > args.max_speed or position[1] < args.min_height:
                    figures["failures"].append(
                        f"out of bounds at {answer['time']:.2f} s: position {position}, {kmh:.0f} km/h")
                    raise Stop
            now = time.monotonic() - start
            if not rss or now - rss[-1][0] >= 5:
                rss.append((now, game.rss_kib()))
    except Stop:
        pass
    except RuntimeError as e:
        figures["failures"].append(str(e))
    code = game.close()
    figures["exitCode"] = code
    figures["wallSecondsRun"] = round(time.monotonic() - start, 1)

    # Memory: after a warm-up (a tenth of the run, at least 30 s) the resident size may not climb.
    warm = max(30.0, figures["wallSecondsRun"] / 10)
    steady = [k for t, k in rss if t >= warm] or [k for _, k in rss]
    if steady:
        first, middle, last = steady[0], steady[len(steady) // 2], steady[-1]
        figures["rssMiB"] = {"start": round(first / 1024, 1), "middle": round(middle / 1024, 1),
                             "end": round(last / 1024, 1), "peak": round(max(k for _, k in rss) / 1024, 1)}
        growth = (last - first) / 1024
        if growth > args.max_rss_growth:
            figures["failures"].append(f"resident memory grew {growth:.0f} MiB after the warm-up")

    reports = [line.strip() for line in open(args.stderr) if any(m in line for m in SANITIZER_MARKS)]
    figures["sanitizerReports"] = reports[:10]
    if reports:
        figures["failures"].append(f"{len(reports)} sanitizer report lines (see {args.stderr})")
    if code != 0:
        figures["failures"].append(f"the game exited with {code}")
    return figures


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("seconds", type=float, help="wall time to ride, seconds")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--binary", default=str(ROOT / "build/test/app/moto/moto"))
    p.add_argument("--scene", default="TestTrack")
    p.add_argument("--max-position", type=float, default=5000, help="metres from the origin on any axis")
    p.add_argument("--min-height", type=float, default=-100, help="metres: below it the bike fell out of the world")
    p.add_argument("--sim-seconds", type=float, default=0, help="also stop after this much game time")
    p.add_argument("--max-speed", type=float, default=600, help="km/h")
    p.add_argument("--max-rss-growth", type=float, default=64, help="MiB after the warm-up")
    p.add_argument("--stderr", default="/tmp/soak_ride.stderr", help="where the game's logs go")
    p.add_argument("--report", help="also write the figures to this JSON file")
    args = p.parse_args()
    figures = soak(args)
    text = json.dumps(figures, indent=1)
    if args.report:
        pathlib.Path(args.report).write_text(text + "\n")
    print(text)
    ok = not figures["failures"]
    print(f"soak: {'passed' if ok else 'FAILED'}: {figures['frames']} frames, {figures['simSeconds']:.0f} s "
          f"simulated in {figures['wallSecondsRun']:.0f} s, max |position| {figures['maxAbsPosition']:.0f} m, "
          f"max speed {figures['maxSpeedKmh']:.0f} km/h, RSS {figures.get('rssMiB')}")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
