#!/usr/bin/env bash
# make bench-web: the browser build's figures in headless Chromium and Firefox ESR, on the zip's page
# served on 127.0.0.1, beside the Linux build's on an X server of its own; then the sizes, and the time
# from a finger on the pad to the frame that shows the move, on a phone in Chromium.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
set -euo pipefail
linux=$(realpath "$1") web=$(realpath "$2") version=$3
bench=$(realpath "$(dirname "$0")/../bench")
. "$(dirname "$0")/shared/realgame.sh"
(cd "$bench/../tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 timeout 600 npm ci --silent --no-audit --no-fund)
startx
servepage "$web/hollowmint-$version-web"
cd "$(dirname "$0")/../assets"
runs=3

# The Linux figures in bench/web.js's order; its first frame is the hundredth line, where the round begins.
shares() {
  startgame "$linux" "$PWD"
  local shown
  shown=$(coreshare 4)
  xdotool windowunmap --sync "$window"
  echo "$shown $(coreshare 4)"
  xdotool windowmap --sync "$window" windowfocus --sync "$window"
  quit
}
onlinux() { echo "$(framerate "$linux") $(framerate "$linux" Right Up) $(startup "$linux" 100) $(shares)"; }
inbrowser() { timeout 300 node "$bench/web.js" "$1" "http://127.0.0.1:$port/index.html" "${2:-}"; }
# Each of the five columns' median over the runs' lines.
medians() {
  local lines i
  lines=$(cat)
  for i in 1 2 3 4 5; do cut -d ' ' -f "$i" <<<"$lines" | median; done | paste -sd ' '
}
repeat() { for _ in $(seq $runs); do "$@"; done | medians; }

read -r -a linuxfigures <<<"$(repeat onlinux)"
read -r -a chromium <<<"$(repeat inbrowser chromium)"
read -r -a firefox <<<"$(repeat inbrowser firefox)"
echo "the browser build beside the Linux build; medians of $runs runs:"
printf '%-44s %9s %9s %9s   %s\n' "" Linux Chromium Firefox aim
rows=("frames a second, no key held" "frames a second, right and up held"
  "first frame, from the start or request (s)" "busy while playing: a core's share (%)"
  "hidden: a core's share (%)")
aims=("60, the display's" "60, the display's" "under 1" "under 15" "under 5")
for i in "${!rows[@]}"; do
  printf '%-44s %9.4g %9.4g %9.4g   %s\n' "${rows[i]}" "${linuxfigures[i]}" "${chromium[i]}" "${firefox[i]}" "${aims[i]}"
done

kb() { awk -v bytes="$1" 'BEGIN { printf "%.0f KB", bytes / 1024 }'; }
size() { kb "$(stat -c %s "$1")"; }
gzipped() { kb "$(gzip -9c "$@" | wc -c)"; }
page=$web/hollowmint-$version-web
echo "index.wasm $(size "$page/index.wasm"), index.js $(size "$page/index.js");" \
  "the game's code gzipped: $(gzipped "$page/index.wasm" "$page/index.js") (aim: at most 300 KB)"
echo "the one file: $(size "$web/hollowmint-$version.html") (aim: at most 1 MB); the zip: $(size "$web/hollowmint-$version-web.zip");" \
  "the Linux game: $(size "$linux")"
read -r touched heard <<<"$(inbrowser chromium touch)"
echo "a finger on an arrow to the frame that shows the move, on a phone in Chromium: $touched ms;" \
  "from the page hearing the touch: $heard ms (aim: at most two frames at 60 Hz, 33 ms)"
