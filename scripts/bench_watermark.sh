#!/usr/bin/env bash
# bench_watermark.sh [RUNS] — time of the watermark renderer on a 3840x2160 capture under
# Wine: a tiled 100x50 picture block (goal: 50 ms or less), tiled text and picture, and a
# single block. Prints the median of each. A measurement, not a test.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
runs=${1:-15}
scripts/build.sh >/dev/null || exit 1
scripts/wine_session.sh "$build/wine" wine "$build/win/watermark_bench.exe" "$runs" | tr -d '\r'
