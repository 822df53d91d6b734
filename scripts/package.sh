#!/usr/bin/env bash
# Release zip: the program as Pixmoor.exe (not a development build, so its settings live in
# the local application-data folder), with Kestrix.dll and Camera.wav beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
stage="$build/package/Pixmoor"
rm -rf "$build/package"; mkdir -p "$stage"
cp "$build/win/Corvane.exe" "$stage/Pixmoor.exe"
cp "$build/win/Kestrix.dll" "$build/win/Camera.wav" "$stage/"
(cd "$build/package" && zip -qr Pixmoor.zip Pixmoor)
echo "package: $PWD/$build/package/Pixmoor.zip"
