#!/usr/bin/env bash
# The real game as a player meets it: start-up, the window, keys, the countdown, a larger window.
# Each check waits for the state it needs, and the countdown is timed by what the screen shows.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
. "$(dirname "$0")/../scripts/shared/realgame.sh"
game=$1 slowdisplay=$3
startx

check "the window opens" startgame "$game" "$PWD" || summary # the probes below need the window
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
check "releasing it stops the character" within 10 still # a jump lands first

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

quit
check "Esc ends the game with status 0: $status" test "$status" -eq 0
check "nothing printed but the game's lines" saysnomore

# Under a window manager, which reads a window's class as it takes the window: openbox says what it read.
# A slow one takes seconds to take the window and give it the keyboard, so Esc waits for both.
openbox >/dev/null 2>&1 &
wm=$!
managing() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
within 30 managing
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
  local from=$EPOCHREALTIME poller
  rm -f "$work/out"
  { hundredlines; awk -v from="$from" -v to="$EPOCHREALTIME" 'BEGIN { print to - from }' >"$work/took"; } &
  poller=$!
  startgame "$(command -v env)" "$PWD" "$@" LD_PRELOAD="$slowdisplay" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" "$game"
  wait "$poller"
}
slowstart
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
