#!/usr/bin/env bash
# Configures (once) and builds both trees: native (portable code, sanitizers) and Windows.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
jobs=$(nproc)

if [ ! -f "$build/native/CMakeCache.txt" ]; then
  cmake -S . -B "$build/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
fi
if [ ! -f "$build/win/CMakeCache.txt" ]; then
  cmake -S . -B "$build/win" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-i686.cmake" >/dev/null
fi
cmake --build "$build/native" -j "$jobs" -- --no-print-directory
cmake --build "$build/win" -j "$jobs" -- --no-print-directory
