#!/usr/bin/env bash
# bench_border.sh [RUNS] — time of the border renderer on a 3840x2160 capture (shadow 20,
# fade 20, margin 20, outline 5), the program's own build under Wine, beside the same render
# with the blur summed directly. Prints medians; nothing here passes or fails on speed.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
scripts/build.sh >/dev/null || exit 1
scripts/wine_session.sh "$build/wine" scripts/wine_exec.sh "$build/win/border_bench.exe" "${1:-7}" | tr -d '\r'
