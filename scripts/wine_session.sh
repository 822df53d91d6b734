#!/usr/bin/env bash
# wine_session.sh STATE_DIR [--visible] COMMAND...
# Runs COMMAND with DISPLAY and WINEPREFIX set for one run: a headless X server (24-bit,
# 1024x768, or the size in PIXMOOR_SCREEN, e.g. 1920x1080) unless --visible keeps the
# caller's display, and a fresh Wine prefix copied from a template that is initialised once
# (with every program placed in a virtual desktop of the screen's size, which has a taskbar
# and a notification area). Whatever the command leaves running
# in the prefix, and the X server, are stopped on exit, also after a failure or a signal.
set -uo pipefail
screen=${PIXMOOR_SCREEN:-1024x768}
case "$screen" in
  [0-9]*x[0-9]*) ;;
  *) echo "wine_session: PIXMOOR_SCREEN must be WIDTHxHEIGHT, not '$screen'" >&2; exit 2 ;;
esac

state_dir=$(mkdir -p "$1" && cd "$1" && pwd); shift
visible=0
if [ "${1:-}" = "--visible" ]; then visible=1; shift; fi

export WINEDEBUG=-all
export WINEARCH=win32
# No Mono or Gecko downloads: the machine has no internet and the program needs neither.
export WINEDLLOVERRIDES="mscoree=;mshtml="

# Files the programs send to the recycle bin land in Wine's view of the desktop trash: keep
# that inside the run's folder rather than the user's home.
export XDG_DATA_HOME="$state_dir/xdg-data"
template="$state_dir/wine-template"
export WINEPREFIX="$state_dir/wine-run"
xvfb_pid=""

cleanup() {
  if [ -d "$WINEPREFIX" ]; then wineserver -k >/dev/null 2>&1; wineserver -w >/dev/null 2>&1; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if [ $visible -eq 0 ] || [ -z "${DISPLAY:-}" ]; then
  fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 ${screen}x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
  if [ ! -s "$fdfile" ]; then echo "wine_session: the X server did not start" >&2; exit 1; fi
  export DISPLAY=":$(head -n1 "$fdfile")"
  rm -f "$fdfile"
  # Headless means no sound card either: without the ALSA driver the shutter sound is skipped
  # quietly instead of filling the output with ALSA's complaints.
  export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winealsa.drv="
fi

if [ ! -f "$template/.ready" ]; then
  echo "wine_session: initialising the Wine prefix template (once)"
  rm -rf "$template"
  WINEPREFIX="$template" wineboot -i >/dev/null 2>&1
  WINEPREFIX="$template" wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d shell /f >/dev/null 2>&1
  WINEPREFIX="$template" wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v shell /d 1024x768 /f >/dev/null 2>&1
  # Wine's own fonts (Marlett draws the caption buttons) where every program finds them.
  cp -f /usr/share/wine/fonts/*.ttf "$template/drive_c/windows/Fonts/" 2>/dev/null || true
  WINEPREFIX="$template" wineserver -w
  touch "$template/.ready"
fi
rm -rf "$WINEPREFIX" "$XDG_DATA_HOME"
cp -a "$template" "$WINEPREFIX"
rm -f "$WINEPREFIX/.ready"
# Wine links Documents, Desktop, ... to the Unix home, which every prefix on the machine shares:
# each run gets folders of its own, so that runs side by side never store into one folder.
for link in "$WINEPREFIX"/drive_c/users/*/*; do
  if [ -L "$link" ]; then rm -f "$link"; mkdir -p "$link"; fi
done
if [ "$screen" != 1024x768 ]; then
  # The template's virtual desktop is 1024x768; this run's is the screen's size.
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v shell /d "$screen" /f >/dev/null 2>&1
  wineserver -w
fi

"$@"
exit $?
