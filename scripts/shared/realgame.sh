# realgame.sh -- sourced by the tests, the benches and the scripts that drive the real game: the game
# on an X server of its own (or, for the Windows build under Wine, the one X server that Wine's run is
# on), real keys, screenshots, the checks' tally, the benches' figures, and the browser build's page
# served as a web host serves it.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
set -u
work=$(mktemp -d)
xpid= gamepid= window= status= serverpid=
passed=0 failed=0
case ${ASAN_OPTIONS:-} in
  *detect_leaks=0*) echo "leak detection off: Mesa's software driver leaves ~300 KB in a nameless module" ;;
esac

finish() {
  [ -n "$gamepid" ] && kill "$gamepid" 2>/dev/null
  [ -n "$serverpid" ] && kill "$serverpid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

check() { # what, then a command that must succeed; fails as it does
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
    passed=$((passed + 1))
  else
    echo "FAILED: $what"
    failed=$((failed + 1))
    return 1
  fi
}

summary() {
  echo "$(basename "$0" .sh): $passed passed, $failed failed"
  exit $((failed > 0))
}

# Xvfb picks a free display and writes its number once it takes connections. Nothing runs without one.
# It never resets: a reset as one game's connection closes can drop the next game's as it opens.
# Under Wine, make test-windows names the display that Wine's desktop is on.
startx() {
  if [ -n "${HOLLOWMINT_WINEDISPLAY:-}" ]; then
    export DISPLAY=$HOLLOWMINT_WINEDISPLAY
    return
  fi
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb" &
  xpid=$!
  within 60 xsettled
  if ! grep -q . "$work/display"; then
    echo "FAILED: Xvfb did not start: $(tail -n 1 "$work/xvfb")"
    exit 1
  fi
  export DISPLAY=:$(head -n 1 "$work/display")
}
xsettled() { grep -qs . "$work/display" || ! kill -0 "$xpid" 2>/dev/null; } # serving, or gone

# Polls a command until it succeeds, for up to a generous number of seconds, so that no check
# assumes the machine's speed; fails if it never does. Timed in microseconds: a whole second of
# SECONDS's may have all but run out as the wait begins.
within() { # seconds, then the command
  local until=$((${EPOCHREALTIME/[.,]/} + $1 * 1000000))
  shift
  until "$@"; do
    [ "${EPOCHREALTIME/[.,]/}" -lt "$until" ] || return 1
    sleep 0.1
  done
}

# The project's own files, as a release tarball holds them: no build folders, no git, no node modules.
sourcecopy() { # the project's folder, a new folder
  mkdir -p "$2" && tar -C "$1" --exclude=./.git --exclude='./build*' --exclude=node_modules -cf - . | tar -C "$2" -xf -
}

output() { tr -d '\r' <"$work/out"; } # Windows ends its lines with CR LF, as its text files have them
loaded() { [ "$(output | wc -l)" -ge 100 ]; }

# What runs a program: nothing but itself, or Wine for the Windows build.
runner() { case $1 in *.exe) echo wine ;; esac; }

# The game's window by its title, but for another copy's, $otherwindow, where a test runs two. A
# search that meets a window as the X server destroys it fails and is made again, as is one that
# finds none yet.
foundwindow() {
  window=$(xdotool search --name '^Hollowmint$' 2>/dev/null | grep -v -x -e "${otherwindow:-}" | head -n 1)
  [ -n "$window" ]
}

startgame() { # the program, the folder it runs in, then the program's arguments
  local program folder=$2
  program=$(realpath "$1")
  shift 2
  (cd "$folder" && exec $(runner "$program") "$program" "$@" >"$work/out" 2>"$work/err") &
  gamepid=$!
  if ! within 60 foundwindow; then
    if ended; then
      echo "the game ended before its window showed; it said: $(tail -n 5 "$work/err")"
    else
      echo "no window within 60 s: the game runs on, waiting in $(cat "/proc/$gamepid/wchan" 2>/dev/null)"
    fi
    return 1
  fi
  # The window opens before the strip loads: start-up ends with the hundredth progress line.
  within 60 loaded
  xdotool windowfocus --sync "$window" 2>/dev/null
}

# Esc, or the key given, then the program's exit status in $status; the window is gone before the key's
# release. A game still running a minute later is killed.
quit() { endby xdotool key "${1:-Escape}"; }
endby() { # the command that ends the game
  "$@" 2>/dev/null
  if ! within 60 ended; then
    echo "the game was still running 60 s after $*: killed"
    kill -KILL "$gamepid"
  fi
  wait "$gamepid"
  status=$?
  gamepid=
}
# A child that has ended stays a zombie (state Z) until it is waited for.
ended() {
  local state
  { read -r _ _ state _ <"/proc/$gamepid/stat"; } 2>/dev/null || return 0
  [ "$state" = Z ]
}

progressfirst() { # the hundred progress lines, in order, before anything else
  seq 1 100 | sed 's/.*/Please wait...Texture & of 100 loading/' >"$work/progress"
  cmp -s "$work/progress" <(output | head -n 100)
}

# Under Wine, freeglut says at every start that it can't ask for the screen's size, and then asks another way.
winesays() { grep -v -e 'fgPlatformInitialize: CreateDC failed' -e "caused by a bad '-display' parameter" "$@"; }
saysnomore() { # nothing after the progress lines but the game's own, nothing on standard error
  [ -z "$(output | tail -n +101 | grep -v -x -e collected -e completed)" ] && [ -z "$(winesays "$work/err")" ]
}

completions() { output | grep -c -x completed; }

# The percentage of a core that the game's process spends over some seconds, by the kernel's count.
coreshare() { # seconds
  local from=$EPOCHREALTIME ticks
  ticks=$(awk '{ print -($14 + $15) }' "/proc/$gamepid/stat")
  sleep "$1"
  ticks=$((ticks + $(awk '{ print $14 + $15 }' "/proc/$gamepid/stat")))
  awk -v ticks="$ticks" -v hz="$(getconf CLK_TCK)" -v from="$from" -v to="$EPOCHREALTIME" \
    'BEGIN { printf "%.1f\n", ticks / hz / (to - from) * 100 }'
}

# Raw RGB of a part of the window: width, height, left, top.
grab() { import -window "$window" -crop "$1x$2+$3+$4" +repage -depth 8 rgb:- 2>/dev/null | md5sum; }

field() { grab 320 200 0 "$(( $(height) - 220 ))"; } # between the bar and the counter
# The counter's white segments alone, one 0 or 1 a pixel, read inside each digit's dark plate, where
# nothing else is as bright.
segments() {
  import -window "$window" -crop "144x16+2+$(( $(height) - 236 ))" +repage -depth 8 rgb:- 2>/dev/null |
    od -An -v -tu1 | tr -s ' ' '\n' | awk 'NF {
      c[n++ % 3] = $1
      if (n % 3) next
      p = n / 3 - 1; x = p % 144 % 16; y = int(p / 144)
      if (x >= 2 && x <= 13 && y >= 1 && y <= 14) printf "%d", (c[0] >= 250 && c[1] >= 250 && c[2] >= 250)
    }'
}
counter() { segments | md5sum; }
lit() { [ "$(segments | tr -cd 1 | wc -c)" -gt 0 ]; } # any of the counter's segments
height() { xwininfo -id "$window" | awk '/Height/{print $NF}'; }

# A held arrow changes the field. Each is tried in turn, as one may push the character against an edge;
# the one that moves it is left held, named in $held. The keyboard's arrows, or as the two commands
# given hold and let go of an arrow by its name. A round may lay the character under the counter or
# the bar, which field() leaves out, or box it in: then Insert lays out another, up to three.
arrowmoves() {
  local hold=${1:-xdotool keydown} letgo=${2:-xdotool keyup} at
  for _ in 1 2 3; do
    for held in Right Left Up; do
      within 60 settled
      at=$(field)
      $hold "$held"
      within 3 fieldisnot "$at" && return 0
      $letgo "$held"
    done
    xdotool key Insert
  done
  return 1
}

# How far the countdown bar's white run reaches from x = 4, 12 pixels above the bottom edge.
bar() {
  import -window "$window" -crop "320x1+0+$(( $(height) - 12 ))" +repage -colorspace gray -depth 8 gray:- 2>/dev/null |
    od -An -v -tu1 | tr -s ' ' '\n' | awk 'NF { x++; if (x > 4) { if ($1 < 250) exit; run++ } } END { print run + 0 }'
}
barbelow() { [ "$(bar)" -lt "$1" ]; }
barabove() { [ "$(bar)" -gt "$1" ]; }
still() { local at; at=$(field); sleep 0.3; [ "$(field)" = "$at" ]; }
# Nothing moves and five seconds of the round are left: a change now is a key's doing.
settled() { barabove 150 && still; }
fieldisnot() { [ "$(field)" != "$1" ]; }
# A press that lays out another field within the seconds given, sooner than the countdown could, and no
# round completed meanwhile.
laysout() { # seconds, then the press
  local seconds=$1 before done
  shift
  within 60 settled
  before=$(field) done=$(completions)
  "$@"
  within "$seconds" fieldisnot "$before" && [ "$(completions)" -eq "$done" ]
}

# The benches' figures. The middle of several runs:
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Seconds from its start to its first progress line, once its window and GL are made, or to its
# hundredth, where the first round begins.
startup() { # the game, the lines
  : >"$work/out" # the last game's lines are not this one's
  local from=$EPOCHREALTIME until=$((SECONDS + 60))
  $(runner "$1") "$1" >"$work/out" 2>/dev/null &
  gamepid=$!
  until [ "$(output | wc -l)" -ge "$2" ] || [ $SECONDS -ge $until ]; do sleep 0.005; done
  awk -v from="$from" -v to="$EPOCHREALTIME" 'BEGIN { printf "%.3f\n", to - from }'
  within 60 foundwindow && xdotool windowfocus --sync "$window"
  quit >/dev/null
}

# Frames a second, as Mesa counts them each half second while the game plays with the keys given held,
# for 4 seconds; the first count, while llvmpipe compiles, is left out.
framerate() { # the game, then the keys
  local game=$1
  shift
  rm -rf "$work/hud" && mkdir "$work/hud"
  GALLIUM_HUD=fps GALLIUM_HUD_DUMP_DIR=$work/hud startgame "$game" "$PWD"
  for key in "$@"; do xdotool keydown "$key"; done
  sleep 4
  for key in "$@"; do xdotool keyup "$key"; done
  quit >/dev/null
  tail -n +2 "$work/hud/fps" | median
}

# A folder served as a web host serves it, on 127.0.0.1, at the port the server picks: $port.
servepage() {
  python3 -u -m http.server --bind 127.0.0.1 --directory "$1" 0 >"$work/served" 2>&1 &
  serverpid=$!
  within 10 serving || { echo "the page's server did not start: $(cat "$work/served")"; return 1; }
}
serving() { port=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$work/served") && [ -n "$port" ]; }
