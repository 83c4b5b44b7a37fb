#!/usr/bin/env bash
# make bench-windows: the Windows build's frame rate and start-up under Wine beside the Linux build's,
# on one X server and the same llvmpipe, whose own count of frames (Mesa's HUD) serves both alike; each
# one's start-up against its floor, the least a program that starts as it does can take; and each one's
# frames with a pad connected and at rest against none.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
set -euo pipefail
linux=$(realpath "$1") windows=$(realpath "$2") prefix=$(realpath -m "$3")
. "$(dirname "$0")/shared/realgame.sh"
. "$(dirname "$0")/shared/wine.sh"
startx
startwine "$prefix"
trap 'stopwine; finish' EXIT
cd "$(dirname "$0")/../assets"
runs=5

repeat() { for _ in $(seq $runs); do "$@"; done | median; }
row() { # what, the target, then the figure's command
  local what=$1 target=$2 onlinux onwindows
  shift 2
  onlinux=$(repeat "$@" "$linux") onwindows=$(repeat "$@" "$windows")
  awk -v what="$what" -v a="$onlinux" -v b="$onwindows" -v target="$target" 'BEGIN {
    printf "%-50s %9.4g %9.4g %8.2f   %s\n", what, a, b, b / a, target }'
}
heldarrows() { framerate "$1" Right Up; }
firstline() { startup "$1" 1; }
firstround() { startup "$1" 100; }
# Each game's floor is the program beside it: hollowmint-floor, or hollowmint-floor.exe.
floorround() { startup "$(dirname "$1")/hollowmint-floor${1##*/hollowmint}" 100; }
# The first round's start-up over its floor's, the two taken in turns so that both meet the machine alike.
overfloor() {
  local game floor
  game=$(firstround "$1") floor=$(floorround "$1")
  awk -v game="$game" -v floor="$floor" 'BEGIN { printf "%.3f\n", game / floor }'
}

# A pad at rest, faked: on Linux a FIFO that the preloaded fake makes a pad, under Wine the fake XInput
# beside a copy of the exe, whose file says that no button is down; the game starts with neither.
mkdir "$work/input" "$work/padgame"
cp "$windows" "$(dirname "$windows")/fakepad/xinput1_4.dll" "$work/padgame/"
padded() {
  case $1 in
    *.exe) WINEDLLOVERRIDES="$WINEDLLOVERRIDES;xinput1_4=n,b" HOLLOWMINT_FAKEPAD=$(winepath -w "$work/padstate") \
             startgame "$work/padgame/${1##*/}" "$PWD" ;;
    *) LD_PRELOAD=$(dirname "$1")/libfakepad.so HOLLOWMINT_FAKEINPUT=$work/input startgame "$1" "$PWD" ;;
  esac
}
plugpad() {
  case $1 in
    *.exe) echo 0 >"$work/padstate" ;;
    *) mkfifo "$work/input/event0" && exec {pad}<>"$work/input/event0" ;;
  esac
}
unplugpad() {
  case $1 in
    *.exe) rm "$work/padstate" ;;
    *) exec {pad}>&- && rm "$work/input/event0" ;;
  esac
}
# The frames with the pad over those without, in the first round of one game, as rounds differ in what
# they draw: Mesa's counts of its first three and a half seconds, then, plugged in and found, as many.
overnopad() {
  local none one
  rm -rf "$work/hud" && mkdir "$work/hud"
  GALLIUM_HUD=fps GALLIUM_HUD_DUMP_DIR=$work/hud padded "$1"
  sleep 3.5
  plugpad "$1"
  sleep 5
  quit >/dev/null
  unplugpad "$1"
  none=$(sed -n 2,7p "$work/hud/fps" | median) one=$(sed -n 12,17p "$work/hud/fps" | median)
  awk -v none="$none" -v one="$one" 'BEGIN { printf "%.3f\n", one / none }'
}

echo "the Windows build under $(wine --version), beside the Linux build; medians of $runs runs:"
printf '%-50s %9s %9s %8s   %s\n' "" Linux Windows ratio "target, of Linux's"
row "frames a second, no key held" "at least 0.9" framerate
row "frames a second, right and up held" "at least 0.9" heldarrows
row "start-up: window and GL made (s)" "" firstline
row "start-up: the first round, 100 loads on (s)" "" firstround
row "start-up: its floor, the window and 100 loads (s)" "" floorround
printf '%-50s %9.4g %9.4g %8s   %s\n' "start-up over its floor" "$(repeat overfloor "$linux")" \
  "$(repeat overfloor "$windows")" "" "at most 1.2, on each" \
  "frames a second, a pad at rest over none" "$(repeat overnopad "$linux")" "$(repeat overnopad "$windows")" "" \
  "at least 0.98, on each"
