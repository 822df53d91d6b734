#!/usr/bin/env bash
# bench_hooks.sh [EVENTS] — the time the hook library's keyboard and mouse procedures add to an
# input event under Wine: EVENTS (10,000) synthetic key events and as many mouse moves go
# through the installed hooks (tests/e2e/fixtures/hook_bench.cpp says how it is measured).
# A measurement, not a test: nothing here passes or fails on speed. The goal is 50 us or less.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
[ -f "$build/win/Kestrix.dll" ] && [ -f "$build/win/fixtures/hook_bench.exe" ] || scripts/build.sh || exit 1
dll="Z:$(realpath "$build/win/Kestrix.dll" | sed 's|/|\\|g')"
scripts/wine_session.sh "$build/wine-bench" bash -c "wine '$build/win/fixtures/hook_bench.exe' '$dll' ${1:-10000} | tr -d '\r'"
