#!/usr/bin/env bash
# Runs the Windows build's tests under Wine, on an X server of their own: the test programs through
# ctest, the pictures they draw against the Linux build's (in the third folder given), then the zip's
# game as a player meets it, and the installer in a Wine prefix of its own.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
set -euo pipefail
out=$(realpath "$1") version=$2 linux=$(realpath "$3")
tests=$(realpath "$(dirname "$0")/../tests")
. "$(dirname "$0")/shared/realgame.sh"
startx
# Every test draws on this one X server, where Wine's desktop is.
export HOLLOWMINT_WINEDISPLAY=$DISPLAY
. "$(dirname "$0")/shared/wine.sh"
startwine "$out/wine"
trap 'stopwine; finish' EXIT

status=0
(cd "$out/game" && ctest --output-on-failure) || status=1
compared=scene.aroundanditsstripsarewrittenforcomparing
(cd "$linux/tests/assets" && ../drawing_test --gtest_filter=$compared --gtest_brief=1) || status=1
bash "$tests/windows/samepictures_test.sh" "$linux/tests/assets" "$out/game/tests/assets" || status=1
(cd "$tests/../assets" && bash "$tests/windows/windows_test.sh" "$out/hollowmint-$version-windows-x86_64.zip" "$version") || status=1
(cd "$tests/../assets" && bash "$tests/windows/installer_test.sh" "$out/hollowmint-$version-setup.exe" "$version") || status=1
echo "test-windows: Linux only: smallgl.*, storm and play, which preload a library into the game; install," \
  "release and licence, which test the Debian package and the source"
exit $status
