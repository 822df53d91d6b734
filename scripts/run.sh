#!/usr/bin/env bash
# Builds, then starts the program under Wine in a virtual desktop. With a display it runs
# there until the program ends; without one it starts a headless display, waits for the
# main window, saves a screenshot of the desktop and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
scripts/build.sh

run_dir="$build/run"
mkdir -p "$run_dir"
cp -f "$build/win/Corvane.exe" "$build/win/Kestrix.dll" "$build/win/Camera.wav" "$run_dir/"
shot="$PWD/$build/screenshot.png"

if [ -n "${DISPLAY:-}" ]; then
  exec scripts/wine_session.sh "$build/wine" --visible \
    bash -c 'cd "$1" && wine Corvane.exe' _ "$run_dir"
fi

scripts/wine_session.sh "$build/wine" bash -c '
  cd "$1"
  wine Corvane.exe &
  wine "$3" "Valdrem Pixmoor" 30000 || echo "run: the main window did not appear" >&2
  sleep 1   # let the toolbar finish painting
  import -window root "$2"
' _ "$run_dir" "$shot" "$PWD/$build/win/fixtures/wait_window.exe"
echo "screenshot: $shot"
