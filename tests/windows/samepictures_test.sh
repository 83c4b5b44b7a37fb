#!/usr/bin/env bash
# The Windows build draws as the Linux build does: the same round, laid out by the drawing tests, and
# both strips as DevIL decoded them, pixel for pixel. Where they differ, it says where: the part of the
# round, or the tiles of the strip.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
. "$(dirname "$0")/../../scripts/shared/realgame.sh"
linux=$1 windows=$2

# Where two pictures differ: how many pixels, and the box around them.
difference() {
  local count box
  count=$(compare -metric AE "$1" "$2" null: 2>&1)
  box=$(compare -compose src -highlight-color white -lowlight-color black "$1" "$2" png:- 2>/dev/null |
    convert - -format %@ info:)
  echo "$count pixels differ, within $box"
}
# The tiles that a box of a strip spans, for a strip of the tiles given: WIDTHxHEIGHT+LEFT+TOP.
tiles() {
  local width=$(identify -format %w "$2")
  awk -v box="$1" -v tile="$((width / $3))" 'BEGIN {
    split(box, b, /[x+]/); printf "tiles %d to %d", b[3] / tile, (b[3] + b[1] - 1) / tile }'
}

same() { # picture, what it is, the tiles of a strip
  local report
  cmp -s "$linux/$1" "$windows/$1" && return 0
  report=$(difference "$linux/$1" "$windows/$1")
  [ -n "${3:-}" ] && report+=": $(tiles "${report##* }" "$linux/$1" "$3")"
  echo "$2: $report"
  return 1
}
check "the round is drawn the same, pixel for pixel" same round.pam "the round"
check "textures.gif is decoded the same" same textures.pam textures.gif 100
check "text.png is decoded the same" same digits.pam text.png 10
summary
