#!/usr/bin/env python3
"""Writes the rider's voice at a hard stop under content/Sounds/CrashHuman/: three short grunts (Crash1-3.wav),
each a falling glottal buzz through two vowel resonances with a breath of noise at its start. The ride
plays one of them, picked at random, once per hard stop. Small mono 16-bit files."""
import math
import pathlib
import random
import struct
import wave

OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "Sounds" / "CrashHuman"
RATE = 22050


def write(name, samples):
    OUT.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT / name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        peak = max(abs(s) for s in samples) or 1
        w.writeframes(b"".join(struct.pack("<h", int(s / peak * 0.8 * 32767)) for s in samples))
    print("wrote", (OUT / name).relative_to(OUT.parent.parent.parent))


def resonator(signal, freq, bandwidth):
    """A two-pole band-pass: one formant of the vowel."""
    r = math.exp(-math.pi * bandwidth / RATE)
    a1, a2 = 2 * r * math.cos(2 * math.pi * freq / RATE), -r * r
    y1 = y2 = 0.0
    out = []
    for x in signal:
        y = (1 - r) * x + a1 * y1 + a2 * y2
        out.append(y)
        y1, y2 = y, y1
    return out


def grunt(seconds, pitch_from, pitch_to, f1, f2, breath, seed):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    phase = 0.0
    source = []
    for i in range(n):
        t = i / n
        pitch = pitch_from + (pitch_to - pitch_from) * t
        phase += pitch / RATE
        buzz = 1.0 if (phase % 1.0) < 0.08 else 0.0  # a pulse each glottal cycle
        noise = rng.uniform(-1, 1) * breath * max(0.0, 1 - t * 6)
        envelope = min(1.0, i / (0.015 * RATE)) * (1 - t) ** 1.6
        source.append((buzz + noise) * envelope)
    a = resonator(source, f1, 90)
    b = resonator(source, f2, 120)
    return [x + 0.6 * y for x, y in zip(a, b)]


def main():
    write("Crash1.wav", grunt(0.42, 150, 95, 620, 1050, 0.5, 1))   # "uh"
    write("Crash2.wav", grunt(0.55, 175, 105, 700, 1220, 0.8, 2))  # "oof", more breath
    write("Crash3.wav", grunt(0.35, 130, 85, 520, 900, 0.3, 3))    # a short, low one


if __name__ == "__main__":
    main()
