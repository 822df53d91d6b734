#!/usr/bin/env bash
# Builds both trees, runs the native unit tests, then the Windows tests under Wine on a
# headless X server. Exits non-zero if anything failed; leaves nothing of its own running.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}

scripts/build.sh || exit 1

status=0
echo "== native tests"
ctest --test-dir "$build/native" --output-on-failure || status=1

echo "== Windows tests (Wine)"
# No reruns: a test that fails now and then shows a fault.
scripts/wine_session.sh "$build/wine" \
  ctest --test-dir "$build/win" --output-on-failure ${CTEST_ARGS:-} || status=1
exit $status
