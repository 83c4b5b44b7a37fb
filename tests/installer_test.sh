#!/usr/bin/env bash
# The Windows installer under Wine, in a prefix of its own: installed silently, the game started from
# its Start-menu shortcut's target, in the shortcut's folder, then uninstalled silently, leaving nothing
# in Program Files, the Start menu or the registry.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
. "$(dirname "$0")/harness.sh"
. "$(dirname "$0")/../scripts/wine.sh"
setup=$1 version=$2
startx
export WINEPREFIX=$work/prefix
drive=$WINEPREFIX/drive_c
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Hollowmint.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Hollowmint'

# Wine keeps running a few seconds after its last program, and writes the registry's files when it ends.
settlewine() { timeout 60 wineserver -w; }
wine64run() { timeout 120 wine "$@" >/dev/null 2>&1 && settlewine; }
# What the installer may touch: the files under Program Files and the Start menu, and the registry.
touched() {
  (cd "$drive" && find "Program Files" "ProgramData/Microsoft/Windows/Start Menu" | LC_ALL=C sort)
  grep -h -i hollowmint "$WINEPREFIX"/*.reg
}
unix() { winepath -u "$1" 2>/dev/null; }
lnk() { lnkinfo "$shortcut" | sed -n "s/^[[:space:]]*$1[[:space:]]*: //p"; }
entry() { wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { $1 = $2 = ""; sub(/^ +/, ""); print }'; }

check "a fresh Wine prefix" wine64run wineboot -i || summary
touched >"$work/before"
check "the installer runs silently" wine64run "$setup" /S
check "the game is under Program Files" test -f "$drive/Program Files/Hollowmint/hollowmint.exe"
check "the Start menu has its shortcut" test -f "$shortcut"
target=$(unix "$(lnk 'Local path')") folder=$(unix "$(lnk 'Working directory')")
check "the shortcut starts the game in its own folder: $folder" test "$folder" = "$(dirname "$target")"
check "the list of installed programs names it, at $version" test "$(entry DisplayVersion)" = "$version"
check "with its uninstaller" test "$(entry UninstallString)" = '"C:\Program Files\Hollowmint\uninstall.exe"'

if check "the game starts from the shortcut" startgame "$target" "$folder"; then
  check "the hundred progress lines come first, in order" progressfirst
  quit
  check "Esc ends it with status 0: $status" test "$status" -eq 0
fi
settlewine

check "the uninstaller runs silently" wine64run "$drive/Program Files/Hollowmint/uninstall.exe" /S
touched >"$work/after"
check "nothing is left in Program Files, the Start menu or the registry" diff "$work/before" "$work/after"
summary
