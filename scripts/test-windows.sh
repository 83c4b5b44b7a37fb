#!/usr/bin/env bash
# Runs the Windows build's tests under Wine, on an X server of their own: the test programs through
# ctest, then the zip's game as a player meets it, then the installer in a Wine prefix of its own.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
set -euo pipefail
out=$(realpath "$1") version=$2
tests=$(realpath "$(dirname "$0")/../tests")
. "$tests/harness.sh"
startx
# Every test draws on this one X server, where Wine's desktop is; Wine's defaults stay quiet, ask for no
# downloads, and make no menu entries on the machine it runs on.
export HOLLOWMINT_WINEDISPLAY=$DISPLAY WINEPREFIX=$out/wine WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
# The prefix is whole once its registry is written, which its server does as it ends.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "test-windows: making a Wine prefix in $WINEPREFIX"
  timeout 300 wineboot -i >/dev/null 2>&1
fi
timeout 60 wineserver -w && [ -f "$WINEPREFIX/system.reg" ]
# One Wine server for the whole run, so that each test's program starts quickly, with Wine's services
# started here: started by a test, they would hold its output's pipe open after it ends.
wineserver -p
trap 'wineserver -k; finish' EXIT
timeout 120 wineboot >/dev/null 2>&1

status=0
(cd "$out/game" && ctest --output-on-failure) || status=1
(cd "$tests/../assets" && bash "$tests/windows_test.sh" "$out/hollowmint-$version-windows-x86_64.zip" "$version") || status=1
(cd "$tests/../assets" && bash "$tests/installer_test.sh" "$out/hollowmint-$version-setup.exe" "$version") || status=1
echo "test-windows: Linux only: smallgl.* and storm, which preload a library into the game; install, release" \
  "and licence, which test the Debian package and the source"
exit $status
