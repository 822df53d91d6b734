#!/usr/bin/env bash
# bench_capture.sh [RUNS] — time from a Full capture request to the stored file being
# complete, under Wine, at 1024x768 and 1920x1080, storing BMP and PNG. Prints the median
# and spread of each. A measurement, not a test: nothing here passes or fails on speed.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
runs=${1:-9}
[ -f "$build/win/Corvane.exe" ] && [ -f "$build/win/fixtures/capture_bench.exe" ] || scripts/build.sh || exit 1

run_one() {  # inside a wine session: SIZE FORMAT EXTENSION
  local size=$1 format=$2 ext=$3
  local dir; dir=$(mktemp -d /tmp/pixmoor-bench.XXXXXX)
  cp "$build/win/Corvane.exe" "$build/win/Kestrix.dll" resources/Camera.wav "$dir/"
  mkdir -p "$dir/images"
  local win_dir="Z:${dir//\//\\}"
  printf '[OutPut]\r\nOutPut=2\r\nDefaultFormat=%s\r\nImageDir=%s\\images\\\r\nCaptureMouse=0\r\n[Interface]\r\nShowToolsBar=0\r\nPlaySound=0\r\nDelayTimeIndex=0\r\n' \
    "$format" "$win_dir" > "$dir/Config.ini"
  printf '[HotKey]\r\nCount=1\r\nHotKey0=112\r\nCASKey0=0\r\n' > "$dir/HotKey.ini"
  (cd "$dir" && wine Corvane.exe >/dev/null 2>&1) &
  local program=$!
  echo "== Full capture ${size}, ${ext#.}"
  wine "$build/win/fixtures/capture_bench.exe" "$win_dir\\images" "$ext" "$runs" | tr -d '\r' | grep median
  wine "$dir/Corvane.exe" -close >/dev/null 2>&1
  wait "$program" 2>/dev/null
  rm -rf "$dir"
}
export -f run_one
export build runs

for size in 1024x768 1920x1080; do
  PIXMOOR_SCREEN=$size scripts/wine_session.sh "$build/wine" bash -c "
    run_one $size 0 .bmp
    run_one $size 2 .png"
done
