#!/usr/bin/env bash
# make bench, for the Windows build: its frame rate and start-up under Wine beside the Linux build's,
# on one X server and the same llvmpipe, whose own count of frames (Mesa's HUD) serves both alike.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
set -euo pipefail
linux=$(realpath "$1") windows=$(realpath "$2") prefix=$(realpath -m "$3")
. "$(dirname "$0")/../tests/harness.sh"
. "$(dirname "$0")/wine.sh"
startx
startwine "$prefix"
trap 'stopwine; finish' EXIT
cd "$(dirname "$0")/../assets"
runs=5
playseconds=4 # of which the first half second of counts, while llvmpipe compiles, is left out

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Seconds from its start to its first progress line, once its window and GL are made, or to its
# hundredth, where the first round begins.
startup() { # the game, the lines
  local from=$EPOCHREALTIME until=$((SECONDS + 60))
  $(runner "$1") "$1" >"$work/out" 2>/dev/null &
  gamepid=$!
  until [ "$(output | wc -l)" -ge "$2" ] || [ $SECONDS -ge $until ]; do sleep 0.005; done
  awk -v from="$from" -v to="$EPOCHREALTIME" 'BEGIN { printf "%.3f\n", to - from }'
  window=$(timeout 60 xdotool search --sync --name '^Hollowmint$' | head -n 1)
  xdotool windowfocus --sync "$window"
  quit >/dev/null
}

# Frames a second, as Mesa counts them each half second while the game plays with the keys given held.
framerate() { # the game, then the keys
  local game=$1
  shift
  rm -rf "$work/hud" && mkdir "$work/hud"
  GALLIUM_HUD=fps GALLIUM_HUD_DUMP_DIR=$work/hud startgame "$game" "$PWD"
  for key in "$@"; do xdotool keydown "$key"; done
  sleep $playseconds
  for key in "$@"; do xdotool keyup "$key"; done
  quit >/dev/null
  tail -n +2 "$work/hud/fps" | median
}

repeat() { for _ in $(seq $runs); do "$@"; done | median; }
row() { # what, the target, then the figure's command
  local what=$1 target=$2 onlinux onwindows
  shift 2
  onlinux=$(repeat "$@" "$linux") onwindows=$(repeat "$@" "$windows")
  awk -v what="$what" -v a="$onlinux" -v b="$onwindows" -v target="$target" 'BEGIN {
    printf "%-42s %9.4g %9.4g %8.2f   %s\n", what, a, b, b / a, target }'
}
heldarrows() { framerate "$1" Right Up; }
firstline() { startup "$1" 1; }
firstround() { startup "$1" 100; }

echo "the Windows build under $(wine --version), beside the Linux build; medians of $runs runs:"
printf '%-42s %9s %9s %8s   %s\n' "" Linux Windows ratio "target, of Linux's"
row "frames a second, no key held" "at least 0.9" framerate
row "frames a second, right and up held" "at least 0.9" heldarrows
row "start-up: window and GL made (s)" "" firstline
row "start-up: the first round, 100 loads on (s)" "at most 1.5" firstround
