#!/usr/bin/env bash
# make test-web: the browser build's tests. The rules under node, through CTest; then the play test in
# headless Chromium and Firefox ESR, on the zip's page served on 127.0.0.1 and on the one file from disk;
# then the first screens they drew beside the Linux build's.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
set -euo pipefail
web=$(realpath "$1") version=$2 linux=$(realpath "$3")
tests=$(realpath "$(dirname "$0")/../tests/web")
(cd "$web/game" && ctest --output-on-failure -j "$(nproc)")

# puppeteer-core drives Debian's browsers, as the lockfile pins it; it downloads no browser of its own.
(cd "$tests" && PUPPETEER_SKIP_DOWNLOAD=1 timeout 600 npm ci --silent --no-audit --no-fund)

# The page as a web host serves it.
. "$(dirname "$0")/shared/realgame.sh"
servepage "$web/hollowmint-$version-web" || exit 1

# Each page lays out the round of one second, and is shot, named for the browser and the page.
second=1700000000 shots=$web/shots
mkdir -p "$shots"
failed=0
for browser in chromium firefox; do
  for page in "http://127.0.0.1:$port/index.html" "file://$web/hollowmint-$version.html"; do
    echo "test-web: $browser, $page"
    # Chromium also serves the zip's folder itself, which it stops and changes for the offline checks.
    folder=
    [ "$browser-${page%%:*}" = chromium-http ] && folder=$web/hollowmint-$version-web
    PAGEFOLDER=$folder timeout 600 node "$tests/play_test.js" "$browser" "$page" "$second" "$shots/$browser-${page%%:*}.png" ||
      failed=1
  done
done
bash "$tests/samescreen_test.sh" "$linux/hollowmint" "$linux/tests/libsameround.so" "$second" "$shots"/*.png || failed=1
exit $failed
