#!/usr/bin/env bash
# bench_overlays.sh [MOVES] — time per pointer movement of the capture overlays (figure redraw,
# magnifier and copying the changed areas) on 1920x1080 and 3840x2160 frozen screens, built
# natively with optimisation. Prints medians. A measurement, not a test.
#
# The programs are tests/bench/overlay_bench.cpp (selection overlay) and
# tests/bench/region_picker_bench.cpp (fixed region and colour picker); an overlay's portable
# sources go in SOURCES.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}/bench
moves=${1:-400}
mkdir -p "$build"

SOURCES=(gfx/*.cpp capture/core/*.cpp tests/bench/overlay_bench.cpp)
${CXX:-g++} -std=c++17 -O2 -DNDEBUG -I. "${SOURCES[@]}" -o "$build/overlay_bench" -lz -pthread
${CXX:-g++} -std=c++17 -O2 -DNDEBUG -I. gfx/*.cpp capture/core/*.cpp tests/bench/region_picker_bench.cpp \
  -o "$build/region_picker_bench" -lz -pthread

for size in "1920 1080" "3840 2160"; do
  # shellcheck disable=SC2086
  "$build/overlay_bench" $size "$moves"
  # shellcheck disable=SC2086
  "$build/region_picker_bench" $size "$moves"
done
