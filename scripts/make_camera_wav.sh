#!/usr/bin/env bash
# Makes resources/Camera.wav: a short mechanical shutter, two filtered noise clicks with a
# fast decay (about a quarter of a second, 22 kHz mono 16-bit).
set -euo pipefail
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
sox -n -r 22050 -c 1 -b 16 "$tmp/a.wav" synth 0.06 whitenoise fade q 0.002 0.06 0.055 highpass 900 gain -4
sox -n -r 22050 -c 1 -b 16 "$tmp/gap.wav" trim 0 0.07
sox -n -r 22050 -c 1 -b 16 "$tmp/b.wav" synth 0.09 whitenoise fade q 0.002 0.09 0.085 lowpass 3500 gain -2
sox "$tmp/a.wav" "$tmp/gap.wav" "$tmp/b.wav" resources/Camera.wav
rm -rf "$tmp"
