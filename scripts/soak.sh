#!/usr/bin/env bash
# soak.sh [COUNT] — COUNT (1000) consecutive Full captures by hotkey under Wine (Auto Save,
# PNG), printing the program's private bytes, handle count and GDI/USER object counts every 100
# captures, the growth after the first 100, and how many files decode whole. Under Wine the
# GDI/USER counts read 0 (Wine does not count them); handles and memory are real.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
count=${1:-1000}
scripts/setup.sh >/dev/null && scripts/build.sh >/dev/null || exit 1

soak() {
  local dir; dir=$(mktemp -d /tmp/pixmoor-soak.XXXXXX)
  cp "$build/win/Corvane.exe" "$build/win/Kestrix.dll" resources/Camera.wav "$dir/"
  mkdir -p "$dir/images"
  local win_dir="Z:${dir//\//\\}"
  printf '[OutPut]\r\nOutPut=2\r\nDefaultFormat=2\r\nImageDir=%s\\images\\\r\nCaptureMouse=0\r\n[Interface]\r\nShowToolsBar=1\r\nPlaySound=0\r\nDelayTimeIndex=0\r\nNotCloseAsk=1\r\n' \
    "$win_dir" > "$dir/Config.ini"
  printf '[HotKey]\r\nCount=1\r\nHotKey0=112\r\nCASKey0=0\r\n' > "$dir/HotKey.ini"
  wine "$build/win/fixtures/busy_scene.exe" >/dev/null 2>&1 &
  (cd "$dir" && wine Corvane.exe >/dev/null 2>&1) &
  local program=$!
  wine "$build/win/fixtures/soak_driver.exe" "$win_dir\\images" "$count" 2>&1 | tr -d '\r'
  local status=${PIPESTATUS[0]}
  wine "$dir/Corvane.exe" -close >/dev/null 2>&1
  wait "$program" 2>/dev/null
  rm -rf "$dir"
  return "$status"
}
export -f soak
export build count
scripts/wine_session.sh "$build/wine" bash -c soak
