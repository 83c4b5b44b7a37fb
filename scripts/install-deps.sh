#!/usr/bin/env bash
# Installs the Debian packages that the jobs named as arguments need, when they are missing:
# play (building and playing, the default), test, bench, fuzz, screenshot, zink, fresh, foreign, windows,
# test-windows, web and test-web. Where there is no apt, it installs nothing and names what they need by
# upstream names.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
set -euo pipefail

declare -A needs=(
  [play]="build-essential file cmake pkg-config libglut-dev libglu1-mesa-dev libgl1-mesa-dri libx11-dev libdevil-dev libpng-dev"
  [test]="googletest libgtest-dev libxtst-dev xvfb xauth xdotool x11-utils imagemagick openbox desktop-file-utils groff-base lintian reuse appstream"
  [bench]="libxtst-dev xvfb xauth xdotool x11-utils mesa-utils valgrind imagemagick"
  [fuzz]="clang libclang-rt-dev xvfb xauth"
  [screenshot]="xvfb xauth xdotool x11-utils imagemagick"
  # make test GL=zink: Mesa's Vulkan drivers, lavapipe among them, for zink to draw on
  [zink]="mesa-vulkan-drivers"
  # make fresh-test: the trees, the package's install-and-purge check, the archive of the old package
  # for its upgrade, and the X server that the installed game shows on; foreign: running another
  # architecture's tree
  [fresh]="debootstrap arch-test piuparts dpkg-dev xvfb xauth xdotool x11-utils imagemagick"
  [foreign]="qemu-user-static binfmt-support"
  # make windows: MinGW-w64, zlib built for it, the libraries' sources through apt, the icons, the zip
  # and the installer with its side picture; test-windows: Wine, GoogleTest's sources, and what the
  # play tests use
  [windows]="g++-mingw-w64-x86-64-posix libz-mingw-w64-dev cmake dpkg-dev xz-utils ca-certificates icoutils zip nsis imagemagick"
  [test-windows]="wine wine64 googletest xvfb xauth xdotool x11-utils imagemagick unzip icoutils liblnk-utils"
  # make web: emscripten, the libraries' sources through apt, the zip and its icons; test-web: the
  # browsers, and npm for the lockfile's puppeteer-core, which drives them
  [web]="emscripten cmake dpkg-dev xz-utils bzip2 ca-certificates zip imagemagick"
  [test-web]="chromium firefox-esr npm googletest python3"
)
# The same needs by their upstream names, for machines where apt is not the way.
declare -A upstream=(
  [play]="CMake 3.21, a C++17 compiler, freeglut, GLU, OpenGL with GLX, Xlib, DevIL with ILU and ILUT, libpng"
  [test]="GoogleTest, libXtst, Xvfb, xdotool, xwininfo, ImageMagick, Openbox, desktop-file-utils, groff, AppStream, REUSE"
  [bench]="libXtst, Xvfb, xdotool, xwininfo, glxinfo, Valgrind, ImageMagick"
  [fuzz]="Clang with libFuzzer, Xvfb"
  [screenshot]="Xvfb, xdotool, xwininfo, ImageMagick"
  [zink]="Mesa's lavapipe"
  [fresh]="debootstrap, piuparts, dpkg-dev, Xvfb, xdotool, ImageMagick"
  [foreign]="qemu-user-static, binfmt-support"
  [windows]="MinGW-w64 GCC with POSIX threads, zlib for MinGW-w64, CMake, apt with a Debian archive, icoutils, Info-ZIP, NSIS, ImageMagick"
  [test-windows]="64-bit Wine, GoogleTest's sources, Xvfb, xdotool, xwininfo, ImageMagick, UnZip, icoutils, lnkinfo"
  [web]="emscripten, CMake, apt with a Debian archive, Info-ZIP, ImageMagick"
  [test-web]="Chromium, Firefox ESR, npm, GoogleTest's sources, Python 3"
)
[ $# -gt 0 ] || set -- play

packages=() named=
for job in "$@"; do
  [ -n "${needs[$job]:-}" ] || { echo "install-deps: no such job: $job (${!needs[*]})" >&2; exit 1; }
  read -r -a listed <<<"${needs[$job]}"
  packages+=("${listed[@]}")
  named="${named:+$named; }$job: ${upstream[$job]}"
done

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  echo "install-deps: no apt here, so it installs nothing. Needed, by upstream names: $named"
  exit 0
fi

# Installed, or provided by what is installed: a node.js from elsewhere may provide npm.
present=$(dpkg-query -W -f='${db:Status-Abbrev}|${Package}, ${Provides}\n' 2>/dev/null |
  awk -F '|' '$1 ~ /^ii/ { n = split($2, names, /, */); for (i = 1; i <= n; i++) { sub(/[ :].*/, "", names[i]); print names[i] } }')
missing=()
for p in "${packages[@]}"; do
  grep -qx -- "$p" <<<"$present" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
read -r -a missing <<<"$(printf '%s\n' "${missing[@]}" | sort -u | tr '\n' ' ')"

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then sudo=(sudo); else
    echo "install-deps: missing packages: ${missing[*]}; run as root, or: apt-get install ${missing[*]}" >&2
    exit 1
  fi
else
  sudo=()
fi
echo "install-deps: installing ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
