#!/usr/bin/env bash
# The browser build draws as the Linux build does: the first screen of the round that the browser's
# rand lays out at a given second, shot by each browser, beside the Linux game's under a preload that
# lays out the same round, on a GL that wants every texture side a power of two, as WebGL 1 does.
# Usage: samescreen_test.sh GAME SAMEROUND SECOND SHOT...
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
. "$(dirname "$0")/../../scripts/shared/realgame.sh"
game=$1 sameround=$2 second=$3
shift 3
startx

check "the Linux game lays out the browser's round" startgame "$(command -v env)" "$(dirname "$0")/../../assets" \
  LD_PRELOAD="$sameround" HOLLOWMINT_SECOND="$second" MESA_GL_VERSION_OVERRIDE=1.4 \
  MESA_EXTENSION_OVERRIDE=-GL_ARB_texture_non_power_of_two "$game" || summary
check "its first screen settles" within 60 still
import -window "$window" -crop "320x200+0+$(($(height) - 220))" +repage "$work/linux.png"
quit

# A browser's GL rounds a few edges otherwise: at most 1 pixel in 100 may differ by more than 5%.
differing() { compare -metric AE -fuzz 5% "$work/linux.png" "$1" null: 2>&1; }
for shot; do
  check "$(basename "$shot" .png) draws the round as Linux does: $(differing "$shot") pixels differ" \
    test "$(differing "$shot")" -le 640
done
summary
