#!/usr/bin/env bash
# bench_png_encoder.sh [RUNS] — the PNG writer alone on the busy 1920x1080 scene that
# bench_capture.sh uses: time (wall and processor) and size at each zlib level on one band and
# on every core, and libdeflate on the same filtered rows when it is installed. Natively built
# with optimisation; a measurement, not a test.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
runs=${1:-5}
scripts/setup.sh >/dev/null && scripts/build.sh >/dev/null || exit 1
cmake --build "$build/native" --target png_encode_bench -- --no-print-directory >/dev/null || exit 1
scene=$(mktemp -d /tmp/pixmoor-scene.XXXXXX)
PIXMOOR_SCREEN=1920x1080 scripts/wine_session.sh "$build/wine" bash -c "
  wine '$build/win/fixtures/busy_scene.exe' > '$scene/out' 2>/dev/null &
  for _ in \$(seq 200); do grep -q ready '$scene/out' 2>/dev/null && break; sleep 0.1; done
  import -window root '$scene/scene.bmp'" >/dev/null 2>&1
"$build/native/png_encode_bench" "$scene/scene.bmp" "$runs"
rm -rf "$scene"
