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
