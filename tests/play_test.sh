#!/usr/bin/env bash
# The real game as a player meets it: start-up, the window, keys, a gamepad, the countdown, a larger
# window. Each check waits for the state it needs, and the countdown is timed by what the screen shows.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
. "$(dirname "$0")/../scripts/shared/realgame.sh"
game=$1 slowdisplay=$3 fakepad=$4
startx

# Its /dev/input is a folder of the test's, where tests/fakepad.cpp makes each FIFO a pad. AddressSanitizer's
# runtime wants to be the first library in the process; a preloaded one comes first.
input=$work/input
mkdir "$input"
check "the window opens" startgame "$(command -v env)" "$PWD" LD_PRELOAD="$fakepad" HOLLOWMINT_FAKEINPUT="$input" \
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" "$game" || summary # the probes below need the window
geometry=$(xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width/{w=$NF} /Height/{h=$NF} END{print x, y, w, h}')
check "320 x 240 at (320, 240): $geometry" test "$geometry" = "320 240 320 240"
check "the hundred progress lines come first, in order" progressfirst

# The desktop's taskbar knows the window by its class, its process and its icon: each size in assets/,
# one line of ARGB pixels each, as the property holds them and as ImageMagick reads the PNGs.
check "WM_CLASS names the game: $(xprop -id "$window" WM_CLASS)" \
  test "$(xprop -id "$window" WM_CLASS)" = 'WM_CLASS(STRING) = "hollowmint", "Hollowmint"'
check "_NET_WM_PID is the game's: $(xprop -id "$window" _NET_WM_PID)" \
  test "$(xprop -id "$window" _NET_WM_PID)" = "_NET_WM_PID(CARDINAL) = $gamepid"
windowicons() {
  xprop -id "$window" -len 1000000 -notype 32c _NET_WM_ICON | tr -c '0-9\n' ' ' | awk '{
    for (i = 1; i <= NF; i += 2 + $i * $(i + 1)) {
      printf "%d", $i
      for (p = i + 2; p < i + 2 + $i * $(i + 1); p++) printf " %s", $p
      print ""
    } }'
}
iconfiles() {
  for png in hollowmint-*.png; do
    identify -format %w "$png"
    convert "$png" -depth 8 rgba:- | od -An -v -tu1 | awk '{ for (i = 1; i <= NF; i++) {
      c[n++ % 4] = $i; if (n % 4 == 0) printf " %.0f", c[3] * 16777216 + c[0] * 65536 + c[1] * 256 + c[2] } }'
    echo
  done
}
check "_NET_WM_ICON holds the icons in assets/, pixel for pixel: sides $(windowicons | cut -d ' ' -f 1 | xargs)" \
  cmp -s <(windowicons | sort) <(iconfiles | sort)

# The bar reads 31.2 pixels a second of the countdown, less 2. When did the round on screen begin?
# The earliest and the latest time it can have, as a look at the screen takes time of its own; then the bar.
began() {
  local from=$EPOCHREALTIME reading
  reading=$(bar)
  awk -v from="$from" -v to="$EPOCHREALTIME" -v bar="$reading" 'BEGIN {
    age = 10 - (bar + 2) / 31.2; pixel = 1 / 31.2
    printf "%.3f %.3f %d\n", from - age - pixel, to - age + pixel, bar }'
}

# Looks until the bar rises, as only a new round makes it, and prints that look's began().
nextround() {
  local limit=$((SECONDS + $1)) last=$2 line
  while [ $SECONDS -lt $limit ]; do
    line=$(began)
    [ "${line##* }" -gt "$last" ] && echo "$line" && return
    last=${line##* }
  done
  return 1
}

check "the countdown bar shrinks below 290 of 310" within 30 barbelow 290

# On a loaded machine a look at the screen can take seconds, and a round may run out before the
# look that shows it going on: such a try proves nothing either way and is made again, up to three.
running() { barbelow "$full" && ! fieldisnot "$before"; }
kept=no
for _ in 1 2 3; do
  within 60 settled # a platform character falls until it lands
  full=$(bar) before=$(field)
  xdotool key a q space Return BackSpace
  within 10 running && kept=yes && break
done
check "ordinary keys leave the round running: the bar below $full on the same field" test $kept = yes

# Insert begins a new round before the old one could have run out. By their bars, the new round's
# latest beginning comes before ten seconds after the old one's earliest: no time-out can do that.
# The looks' own time is in those bounds, so neither slow looks nor a slow round setup decide it.
# A round completed meanwhile, by a fall onto its goal, or left undecided, is tried again.
insertrefills() {
  local old last line new
  read -r old _ last <<<"$(began)"
  xdotool key Insert
  line=$(nextround 10 "$last") || { echo "no new round"; return; }
  read -r _ new _ <<<"$line"
  # A round's first frame can be slow to show; the next look bounds its beginning more closely.
  read -r _ again _ <<<"$(began)"
  awk -v old="$old" -v new="$new" -v again="$again" 'BEGIN {
    if (again < new) new = again
    printf "%.2f", old + 10 - new }'
}
beforetimeout() { awk -v left="$1" 'BEGIN { exit !(left + 0 > 0) }'; }
midround() { barabove 150 && barbelow 250; }
# The counter is read before the count of lines, so that a round completed between them shows in the
# count, and is tried again.
for _ in 1 2 3; do
  within 60 midround
  done=$(completions) before=$(field) points=$(counter)
  left=$(insertrefills)
  shown=$(counter) after=$(completions)
  [ "$after" -eq "$done" ] && beforetimeout "$left" && break
done
check "Insert begins a new round $left s before the old one could have run out" beforetimeout "$left"
check "Insert lays out another field" fieldisnot "$before"
check "Insert leaves the counter as it was: $done, then $after completed" test "$shown" = "$points" -a "$after" -eq "$done"

check "a held arrow moves or turns the character" arrowmoves
xdotool keyup "$held"
check "releasing it stops the character" within 10 still # a jump lands first

# A pad is a FIFO in $input, held open as a device node is, written input_event by input_event as the
# kernel writes them (their time, two longs, left zero), each batch ended by a report. Its name lays
# it out: event0 an Xbox pad, its d-pad a hat; event1deck a Steam Deck, its d-pad buttons and its hat
# a trackpad; event2touchpad the pad's own touchpad.
declare -A pads
plug() { local fd; mkfifo "$input/$1" && exec {fd}<>"$input/$1" && pads[$1]=$fd; }
pull() { local fd=${pads[$1]}; rm "$input/$1" && exec {fd}>&-; }
send() { # the pad, then each event's type, code and value
  local pad=$1
  shift
  perl -e "print pack('(x$(($(getconf LONG_BIT) / 4)) S S l)*', @ARGV, 0, 0, 0)" "$@" >&"${pads[$pad]}"
}
tap() { send "$1" 1 "$2" 1 && sleep 0.1 && send "$1" 1 "$2" 0; } # a button: A 304, Select 314, Start 315
declare -A way=([Right]='0 1' [Left]='0 -1' [Up]='1 -1') dpad=([Right]=547 [Left]=546 [Up]=544)
tilt() { local w=(${way[$4]}); send "$1" 3 $(($2 + w[0])) $(($3 * w[1])); } # the pad, 0 the stick or 16 the hat, how far, the arrow
centre() { send "$1" 3 "$2" 0 3 $(($2 + 1)) 0; }
button() { send "$1" 1 "${dpad[$3]}" "$2"; } # the pad, 1 down or 0 up, the arrow
# A press that lays out nothing within a second, and holds that move nothing in a second, whichever way.
laysnothing() { ! laysout 1 "$@"; }
stays() {
  local at arrow
  for arrow in Right Left Up; do
    within 60 settled
    at=$(field)
    "$@" "$arrow"
    ! within 1 fieldisnot "$at" || return 1
  done
}
plugthenpress() { plug event0 && tap event0 304; }
check "a pad plugged in after start: its A lays out another field within a second, without a point" laysout 1 plugthenpress
check "its Start does too" laysout 1 tap event0 315
check "its d-pad, a hat, moves or turns the character" arrowmoves "tilt event0 16 1" "centre event0 16"
centre event0 16
check "letting go of it stops the character" within 10 still
check "its stick, past a quarter of its travel, moves or turns it" arrowmoves "tilt event0 0 30000" "centre event0 0"
centre event0 0
check "within a quarter, the stick moves nothing" stays tilt event0 0 6000
centre event0 0
check "pulled out while its d-pad holds an arrow, it lets go" arrowmoves "tilt event0 16 1" "centre event0 16"
pull event0
check "and the character stops" within 10 still
plug event1deck
check "a Steam Deck's d-pad buttons move or turn the character" arrowmoves "button event1deck 1" "button event1deck 0"
button event1deck 0 "$held"
check "its trackpad, on the hat's axes, moves nothing" stays tilt event1deck 16 32767
centre event1deck 16
# A flood of events between two frames, far past the stick's range, then the stick let go.
send event1deck $(for _ in $(seq 1000); do echo 3 0 99999 3 1 -99999; done)
centre event1deck 0
check "after a flood of events past the stick's range, let go, the character stops" within 10 still
plug event2touchpad
check "a pad's touchpad is no pad: its A lays out nothing" laysnothing tap event2touchpad 304
# Another window takes the keyboard: what the pad held is let go, and what it presses is not acted on.
check "a pad holds an arrow" arrowmoves "button event1deck 1" "button event1deck 0"
xmessage -name elsewhere -geometry +0+0 elsewhere 2>/dev/null &
other=$!
elsewhere() {
  local found
  found=$(xdotool search --name '^elsewhere$' 2>/dev/null | head -n 1) && [ -n "$found" ] &&
    xdotool windowfocus --sync "$found" && [ "$(xdotool getwindowfocus)" = "$found" ]
}
letsgoelsewhere() { within 30 elsewhere && within 10 still; }
check "another window takes the keyboard: the pad lets go" letsgoelsewhere
check "and its A, pressed meanwhile, lays out nothing" laysnothing tap event1deck 304
kill "$other"
button event1deck 0 "$held"
xdotool windowfocus --sync "$window"
check "back in the game, the pad plays again" laysout 1 tap event1deck 304

# No key: the round runs out ten seconds after it began, as the bar tells at its two refills,
# give or take a frame. The count is read as soon as the refill shows; a round that the character
# completes by falling, this one or the next, is tried again.
for _ in 1 2 3; do
  xdotool key Insert
  within 10 barabove 290
  read -r first last reading <<<"$(began)"
  done=$(completions) points=$(counter) before=$(field)
  read -r next nextlast _ <<<"$(nextround 20 "$reading")"
  shown=$(counter) after=$(completions)
  [ "$after" -eq "$done" ] && break
done
lasted=$(awk -v a="$first" -v b="$last" -v c="$next" -v d="$nextlast" 'BEGIN { printf "%.2f %.2f", c - b - 0.25, d - a + 0.25 }')
read -r shortest longest <<<"$lasted"
check "the round times out after ten seconds: between $shortest and $longest s" \
  awk -v shortest="$shortest" -v longest="$longest" 'BEGIN { exit !(shortest <= 10 && 10 <= longest) }'
check "the time-out lays out another field" fieldisnot "$before"
check "a time-out gives no point: $done, then $after completed" test "$shown" = "$points" -a "$after" -eq "$done"

# Hidden, the game rests but plays on: unmapped for two seconds it takes little of a core, and mapped
# again it is drawn, the countdown moved on.
hiddenat=$(bar)
xdotool windowunmap --sync "$window"
share=$(coreshare 2)
xdotool windowmap --sync "$window"
xdotool windowfocus --sync "$window"
most=10 # percent of a core, with room for a busy machine: spinning, the game takes them all
check "unmapped, it takes $share% of a core: under $most%" awk -v share="$share" -v most="$most" 'BEGIN { exit !(share < most) }'
movedon() { lit && [ "$(bar)" -ne "$hiddenat" ]; }
check "mapped again, it is drawn, the countdown moved on from $hiddenat" within 5 movedon

# The counter as it shows just before the resize; should a round be completed meanwhile, it is tried again.
tall() { [ "$(height)" -eq "$1" ]; }
samecounter() { tall 360 && [ "$(counter)" = "$points" ]; }
for _ in 1 2 3; do
  points=$(counter) done=$(completions)
  xdotool windowsize "$window" 480 360
  within 10 samecounter && unscaled=yes && break
  unscaled=no
  [ "$(completions)" -eq "$done" ] && break
  xdotool windowsize "$window" 320 240
  within 10 tall 240
done
check "a larger window: the counter stays 220 units up, unscaled" test $unscaled = yes
backgroundtopright() { [ "$(grab 1 1 470 10)" = "$(grab 1 1 479 0)" ]; }
check "a larger window shows background at its top right" within 10 backgroundtopright

endby tap event1deck 314
check "a pad's Back ends the game with status 0: $status" test "$status" -eq 0
check "nothing printed but the game's lines" saysnomore

# Under a window manager, which reads a window's class as it takes the window: openbox says what it read.
# A slow one takes seconds to take the window and give it the keyboard, so Esc waits for both. Openbox
# says what went wrong, if anything did. A window mapped while openbox starts up may never be taken (4
# starts of 30 here), so a window of the test's own is on the screen first, for openbox to take as its
# start-up ends; the games start after that.
xmessage -name probe probe 2>/dev/null &
probe=$!
probewindow() { found=$(xdotool search --name '^probe$' 2>/dev/null | head -n 1) && [ -n "$found" ]; }
mapped() { probewindow && xwininfo -id "$found" | grep -q 'Map State: IsViewable'; }
manages() { probewindow && xprop -id "$found" WM_STATE 2>/dev/null | grep -q 'window state: Normal'; }
within 60 mapped
openbox >"$work/openbox" 2>&1 &
wm=$!
within 60 manages
check "openbox takes a window: $(tail -n 3 "$work/openbox" | tr '\n' ' ')" manages || summary
kill "$probe"
taken() {
  xprop -id "$window" WM_STATE | grep -q 'window state: Normal' &&
    [ "$(xprop -id "$window" _OB_APP_CLASS)" = '_OB_APP_CLASS(UTF8_STRING) = "Hollowmint"' ]
}
focused() { [ "$(xdotool getwindowfocus)" = "$window" ]; }
escwhentaken() { within 60 taken && within 10 focused && quit && [ "$status" -eq 0 ]; }
# On a display where every property read waits 20 ms, with the variables given; the seconds from the
# start to the hundredth line, as a poll beside startgame sees them, go to $work/took. The poll runs
# no program, waiting on a pipe that never speaks, so that an emulated machine's slow starts of
# programs blur neither side.
mkfifo "$work/silent"
exec {silent}<>"$work/silent"
hundredlines() {
  local lines=() until=$((SECONDS + 60))
  until mapfile -t lines 2>/dev/null <"$work/out" && [ ${#lines[@]} -ge 100 ] || [ $SECONDS -ge $until ]; do
    read -r -t 0.02 -u "$silent" || :
  done
}
slowstart() {
  local from=$EPOCHREALTIME poller shown=0
  rm -f "$work/out"
  { hundredlines; awk -v from="$from" -v to="$EPOCHREALTIME" 'BEGIN { print to - from }' >"$work/took"; } &
  poller=$!
  startgame "$(command -v env)" "$PWD" "$@" LD_PRELOAD="$slowdisplay" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" "$game" || shown=1
  wait "$poller"
  return $shown
}
# One start that shows no window fails its check alone, and says what openbox said.
slowstart || { check "under openbox, the window shows: $(tail -n 3 "$work/openbox" | tr '\n' ' ')" false; summary; }
answered=$(cat "$work/took")
check "a window manager took it with its class: $(xprop -id "$window" _OB_APP_CLASS)" within 60 taken
check "Esc, once it has the keyboard, ends the game with status 0" escwhentaken

# One that never lets the withdrawn window go (openbox, stopped as the game withdraws it): the hand-over
# gives up after a second, not after a thousand reads.
slowstart HOLLOWMINT_STOPWM="$wm"
slow=$(cat "$work/took")
late=$(awk -v slow="$slow" -v answered="$answered" 'BEGIN { printf "%.2f", slow - answered }')
check "it shows its hundred lines $late s later than under one that answers ($slow s, $answered s): at most 1.5" \
  awk -v late="$late" 'BEGIN { exit !(late <= 1.5) }'
kill -CONT "$wm"
check "the window manager, going on, takes it, and Esc ends the game with status 0" escwhentaken
kill "$wm"
summary
