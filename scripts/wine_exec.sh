#!/usr/bin/env bash
# Runs one Windows executable under Wine with the prefix and display of the current run
# (WINEPREFIX and DISPLAY come from scripts/wine_session.sh).
export WINEDEBUG=${WINEDEBUG:--all}
exec wine "$@"
