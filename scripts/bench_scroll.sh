#!/usr/bin/env bash
# bench_scroll.sh [ROWS...] — a scroll capture of a wheel-scrolled window of 2,000 and 20,000
# pixel rows (or the given counts) under Wine: time per step, and the program's peak private
# bytes while scrolling and with the delivery. A measurement, not a test: nothing here passes or
# fails on speed.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
[ $# -gt 0 ] || set -- 2000 20000
[ -f "$build/win/Corvane.exe" ] && [ -f "$build/win/fixtures/scroll_bench.exe" ] || scripts/build.sh || exit 1

run_one() {  # inside a wine session: ROWS
  local rows=$1
  local dir; dir=$(mktemp -d /tmp/pixmoor-scroll-bench.XXXXXX)
  cp "$build/win/Corvane.exe" "$build/win/Kestrix.dll" resources/Camera.wav "$dir/"
  mkdir -p "$dir/images"
  local win_dir="Z:${dir//\//\\}"
  printf '[OutPut]\r\nOutPut=2\r\nDefaultFormat=0\r\nImageDir=%s\\images\\\r\nCaptureMouse=0\r\nScrollTime=50\r\n[Interface]\r\nShowToolsBar=0\r\nPlaySound=0\r\nDelayTimeIndex=0\r\n' \
    "$win_dir" > "$dir/Config.ini"
  printf '[HotKey]\r\nCount=7\r\n' > "$dir/HotKey.ini"
  for i in 0 1 2 3 4 5 6; do printf 'HotKey%s=%s\r\nCASKey%s=0\r\n' $i $((112 + i)) $i >> "$dir/HotKey.ini"; done
  (cd "$dir" && wine Corvane.exe >/dev/null 2>&1) &
  local program=$!
  wine "$build/win/fixtures/wheel_window.exe" 120 80 360 300 "$rows" >/dev/null 2>&1 &
  local fixture=$!
  echo "== scroll capture of $rows rows"
  wine "$build/win/fixtures/scroll_bench.exe" "$win_dir" "$win_dir\\images" | tr -d '\r'
  wine "$dir/Corvane.exe" -close >/dev/null 2>&1
  wait "$program" 2>/dev/null
  kill "$fixture" 2>/dev/null
  wait "$fixture" 2>/dev/null
  rm -rf "$dir"
}
export -f run_one
export build

scripts/wine_session.sh "$build/wine-bench" bash -c "for rows in $*; do run_one \$rows; done"
