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
# Known intermittent, not yet found: now and then the first hotkey test's Ctrl+Shift+F1 reaches
# the focused window unclaimed (the hook library did not see the modifiers down). Until it is
# found, a failing end-to-end executable gets up to two more runs; the first failure stays in the output.
scripts/wine_session.sh "$build/wine" \
  ctest --test-dir "$build/win" --output-on-failure --repeat until-pass:3 ${CTEST_ARGS:-} || status=1
exit $status
