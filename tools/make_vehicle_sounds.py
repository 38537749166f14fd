#!/usr/bin/env python3
"""Writes the motorcycle's looped sounds: content/Sounds/Engine.wav (a one-second engine note whose
pitch the controller raises with the revs) and content/Sounds/Offroad.wav (the rumble of tyres on
loose ground). Small mono 16-bit files made from sines and filtered noise, so they loop cleanly."""
import math
import pathlib
import random
import struct
import wave

OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "Sounds"
RATE = 22050


def write(name, samples):
    OUT.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT / name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        peak = max(abs(s) for s in samples) or 1
        w.writeframes(b"".join(struct.pack("<h", int(s / peak * 0.8 * 32767)) for s in samples))
    print("wrote", (OUT / name).relative_to(OUT.parent.parent))


def engine():
    # A twin's firing note at 45 Hz with its harmonics; whole cycles in one second so it loops.
    out = []
    for i in range(RATE):
        t = i / RATE
        v = sum(math.sin(2 * math.pi * 45 * k * t) / k ** 1.2 for k in range(1, 9))
        v *= 0.75 + 0.25 * math.sin(2 * math.pi * 22.5 * t)  # the uneven beat of the two cylinders
        out.append(v)
    return out


def offroad():
    rng = random.Random(7)
    out, low = [], 0.0
    for _ in range(RATE):
        low += (rng.uniform(-1, 1) - low) * 0.08  # a low-passed crunch
        out.append(low + 0.15 * rng.uniform(-1, 1))
    # Fade the ends into each other so the loop has no click.
    n = 600
    for i in range(n):
        a = i / n
        out[i] = out[i] * a + out[-n + i] * (1 - a)
    return out[:-n]


if __name__ == "__main__":
    write("Engine.wav", engine())
    write("Offroad.wav", offroad())
