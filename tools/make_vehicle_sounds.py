#!/usr/bin/env python3
"""Writes the motorcycle's sounds under content/Sounds/: Engine.wav (a one-second engine note whose
pitch the controller raises with the revs), Offroad.wav (the rumble of tyres on loose ground),
Turbo.wav (the turbo's whistle, whose volume follows the pressure), NitrousStart.wav and
NitrousLoop.wav (the burst as a boost opens and the hiss while it runs) and BlowOff1-3.wav (the
turbo's valve venting: a short puff, a longer sweep and a fluttering one). Small mono 16-bit files
made from sines and filtered noise; the loops have whole cycles or faded ends, so they loop cleanly."""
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


def crossfade_loop(out, n=600):
    """Fades the ends into each other so the loop has no click."""
    for i in range(n):
        a = i / n
        out[i] = out[i] * a + out[-n + i] * (1 - a)
    return out[:-n]


def hiss(rng, count, brightness):
    """High-passed noise: white noise less its low-passed part (brightness 0..1: how little is taken)."""
    out, low = [], 0.0
    for _ in range(count):
        x = rng.uniform(-1, 1)
        low += (x - low) * (1 - brightness)
        out.append(x - low)
    return out


def turbo():
    # A whistle at 1800 Hz with its octave, a slow waver and a breath of air under it; whole cycles.
    rng = random.Random(11)
    air = hiss(rng, RATE, 0.5)
    out = []
    for i in range(RATE):
        t = i / RATE
        waver = 0.9 + 0.1 * math.sin(2 * math.pi * 3 * t)
        out.append(waver * (math.sin(2 * math.pi * 1800 * t) + 0.3 * math.sin(2 * math.pi * 3600 * t)) +
                   0.25 * air[i])
    return out


def nitrous_loop():
    rng = random.Random(13)
    return crossfade_loop([0.8 * v for v in hiss(rng, RATE + 600, 0.35)])


def nitrous_start():
    # A thump and a rush of gas that settles to the loop's level over 0.7 s.
    rng = random.Random(17)
    n = int(RATE * 0.7)
    gas = hiss(rng, n, 0.3)
    out = []
    for i in range(n):
        t = i / RATE
        attack = min(1.0, t / 0.01)
        rush = attack * (0.35 + 0.65 * math.exp(-t / 0.18))
        thump = math.sin(2 * math.pi * 70 * t) * math.exp(-t / 0.05)
        out.append(rush * gas[i] + 0.6 * thump)
    return out


def blow_off(seconds, sweep, flutter, seed):
    """A puff of air whose brightness falls as the valve closes; `flutter` chops it at 25 Hz."""
    rng = random.Random(seed)
    n = int(RATE * seconds)
    out, low = [], 0.0
    for i in range(n):
        t = i / RATE
        cut = 0.9 - sweep * (t / seconds)  # the share of the noise let through, falling
        x = rng.uniform(-1, 1)
        low += (x - low) * max(0.05, cut)
        env = min(1.0, t / 0.008) * math.exp(-t / (seconds * 0.35))
        if flutter:
            env *= 0.55 + 0.45 * math.sin(2 * math.pi * 25 * t)
        out.append(env * low)
    return out


if __name__ == "__main__":
    write("Engine.wav", engine())
    write("Offroad.wav", offroad())
    write("Turbo.wav", turbo())
    write("NitrousLoop.wav", nitrous_loop())
    write("NitrousStart.wav", nitrous_start())
    write("BlowOff1.wav", blow_off(0.35, 0.5, False, 19))
    write("BlowOff2.wav", blow_off(0.6, 0.75, False, 23))
    write("BlowOff3.wav", blow_off(0.55, 0.6, True, 29))
