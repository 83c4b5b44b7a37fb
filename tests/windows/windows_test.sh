#!/usr/bin/env bash
# The Windows zip as a player meets it, under Wine: unpacked, its game carries its icon and version,
# starts in its own folder, opens its window and prints its hundred lines; an arrow moves the character,
# Insert lays out a new round, and Esc and the window's close each end it with status 0. A pad, faked by
# the tests' own xinput1_4.dll (the third argument, else the one make test-windows built beside the
# zip), connected after start: its d-pad moves the character, A lays out a new round, Back ends it.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
. "$(dirname "$0")/../../scripts/shared/realgame.sh"
. "$(dirname "$0")/../../scripts/shared/wine.sh"
zip=$1 version=${2:-$(basename "$1" -windows-x86_64.zip | cut -d - -f 2-)} # the name's, if not given
fakexinput=${3:-$(dirname "$1")/game/fakepad/xinput1_4.dll}
startx

unzip -q "$zip" -d "$work/unpacked"
folder=$(echo "$work"/unpacked/hollowmint-*)
holds() { (cd "$folder" && ls hollowmint.exe textures.gif text.png README.txt LICENSE.txt licences/devil.txt) >/dev/null; }
check "the zip holds the game, its pictures, its README and the licences" holds
longest() { tr -d '\r' <"$folder/README.txt" | awk '{ n = length > n ? length : n } END { print n }'; }
check "README.txt's longest line: $(longest) characters, at most 78" test "$(longest)" -le 78
check "the game is one exe: no DLL beside it" test -z "$(find "$folder" -iname '*.dll')"
resource() { wrestool -x --raw -t "$1" "$folder/hollowmint.exe" | tr -d '\0'; }
check "the exe carries the game's icon" test -n "$(resource 14)"
check "and its version, $version, for its file properties" grep -a -q "ProductVersion$version" <(resource 16)
# The PE header's time stamp, 8 bytes into the header that the DOS header's last field points to.
stamp() { od -An -tu4 -j "$1" -N 4 "$folder/hollowmint.exe" | tr -d ' '; }
check "its header holds no time of its build, so that every build is the same: $(stamp $(($(stamp 60) + 8)))" \
  test "$(stamp $(($(stamp 60) + 8)))" = 0

check "the window opens" startgame "$folder/hollowmint.exe" "$folder" || summary
size=$(xwininfo -id "$window" | awk '/Width/{w=$NF} /Height/{h=$NF} END{print w, h}')
check "320 x 240: $size" test "$size" = "320 240"
check "the hundred progress lines come first, in order" progressfirst
check "a held arrow moves or turns the character" arrowmoves
xdotool keyup "$held"
check "releasing it stops the character" within 10 still

# Insert in mid-round refills the bar at once, which a time-out could not do within five seconds. A
# round completed meanwhile, by a fall onto its goal, is tried again.
midround() { barabove 150 && barbelow 250; }
for _ in 1 2 3; do
  within 60 midround
  done=$(completions) before=$(field) points=$(counter)
  xdotool key Insert
  within 3 barabove 290 && [ "$(completions)" -eq "$done" ] && break
done
check "Insert lays out another field" fieldisnot "$before"
check "Insert leaves the counter as it was: $done, then $(completions) completed" \
  test "$(counter)" = "$points" -a "$(completions)" -eq "$done"

quit
check "Esc ends the game with status 0: $status" test "$status" -eq 0
check "nothing printed but the game's lines" saysnomore

# The pad's buttons, as XInput gives them, in a file that the fake reads: A 1000, Back 20, the d-pad's
# up 1, left 4 and right 8; no file, no pad.
pad=$work/pad
declare -A dpad=([Up]=1 [Left]=4 [Right]=8)
press() { echo "$1" >"$pad"; }
hold() { press "${dpad[$1]}"; }
letgo() { press 0; }
tap() { press "$1" && sleep 0.2 && press 0; }
cp "$fakexinput" "$folder/"
WINEDLLOVERRIDES="$WINEDLLOVERRIDES;xinput1_4=n,b" HOLLOWMINT_FAKEPAD=$(winepath -w "$pad") startgame "$folder/hollowmint.exe" "$folder"
check "a pad connected after start, its A held, lays out another field within two seconds" laysout 2 press 1000
press 0
check "its d-pad moves or turns the character" arrowmoves hold letgo
letgo
check "letting go of it stops the character" within 10 still
endby tap 20
check "its Back ends the game with status 0: $status" test "$status" -eq 0

# Windows turns Alt+F4 into the command that the window's close button gives.
startgame "$folder/hollowmint.exe" "$folder"
quit alt+F4
check "closing the window ends the game with status 0: $status" test "$status" -eq 0
summary
