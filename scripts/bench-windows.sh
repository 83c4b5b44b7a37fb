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
# beside a copy of the exe, its file saying that no button is down.
mkdir "$work/input" "$work/padgame"
mkfifo "$work/input/event0"
exec {pad}<>"$work/input/event0"
echo 0 >"$work/padstate"
cp "$windows" "$(dirname "$windows")/fakepad/xinput1_4.dll" "$work/padgame/"
padrest() {
  case $1 in
    *.exe) WINEDLLOVERRIDES="$WINEDLLOVERRIDES;xinput1_4=n,b" HOLLOWMINT_FAKEPAD=$(winepath -w "$work/padstate") \
             framerate "$work/padgame/${1##*/}" ;;
    *) LD_PRELOAD=$(dirname "$1")/libfakepad.so HOLLOWMINT_FAKEINPUT=$work/input framerate "$1" ;;
  esac
}
# The frames with the pad over those without, the two taken in turns.
overnopad() {
  local none one
  none=$(framerate "$1") one=$(padrest "$1")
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
