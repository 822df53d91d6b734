#!/usr/bin/env bash
# Configures (once) and builds both trees: native (portable code, sanitizers) and Windows.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
jobs=$(nproc)

# ccache lets several work trees of the project share compiled objects: paths are hashed
# relative to the tree, so the same source in another checkout is a cache hit.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$PWD"
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

if [ ! -f "$build/native/CMakeCache.txt" ]; then
  cmake -S . -B "$build/native" -DCMAKE_BUILD_TYPE=Debug "${launcher[@]}" >/dev/null
fi
if [ ! -f "$build/win/CMakeCache.txt" ]; then
  cmake -S . -B "$build/win" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-i686.cmake" "${launcher[@]}" >/dev/null
fi
cmake --build "$build/native" -j "$jobs" -- --no-print-directory
cmake --build "$build/win" -j "$jobs" -- --no-print-directory
