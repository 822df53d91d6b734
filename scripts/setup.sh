#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian 12 machine; a no-op when all is there.
set -euo pipefail

packages=(cmake make g++ googletest g++-mingw-w64-i686 mingw-w64-i686-dev zlib1g-dev libz-mingw-w64-dev scrot
          wine wine32:i386 wine64 fonts-wine xvfb imagemagick x11-utils zip python3 sox ccache)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "setup: installing ${missing[*]}"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "setup: done"
