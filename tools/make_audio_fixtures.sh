#!/usr/bin/env bash
# Writes the sound fixtures of tests/engine/audio: a WAV tone made here and an Ogg Vorbis tone encoded
# with oggenc (Debian's vorbis-tools). Their lengths are fixed by the sample counts below.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
out=tests/engine/audio/fixtures
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# tone RATE CHANNELS FRAMES FILE: a 440 Hz sine as 16-bit PCM.
tone() {
  python3 - "$@" <<'PY'
import math, struct, sys, wave
rate, channels, frames, path = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
with wave.open(path, "wb") as w:
    w.setnchannels(channels)
    w.setsampwidth(2)
    w.setframerate(rate)
    samples = (int(8000 * math.sin(2 * math.pi * 440 * i / rate)) for i in range(frames))
    w.writeframes(b"".join(struct.pack("<h", s) * channels for s in samples))
PY
}

tone 8000 1 6400 "$out/tone_0.8s.wav"            # 0.8 s, mono
tone 44100 2 66150 "$tmp/tone_1.5s.wav"          # 1.5 s, stereo
oggenc --quiet -q 0 -o "$out/tone_1.5s.ogg" "$tmp/tone_1.5s.wav"
