#!/usr/bin/env bash
# The Windows installer under Wine, in a prefix of its own: installed silently over an older version
# whose game is running, which it closes, leaving exactly its own files; the game started from its
# Start-menu shortcut's target, in the shortcut's folder; then, the game running again, uninstalled
# silently, leaving nothing in Program Files, the Start menu or the registry.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
. "$(dirname "$0")/../../scripts/shared/realgame.sh"
. "$(dirname "$0")/../../scripts/shared/wine.sh"
setup=$1 version=$2
out=$(dirname "$setup")
startx
export WINEPREFIX=$work/prefix
drive=$WINEPREFIX/drive_c
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Hollowmint.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Hollowmint'

# Wine keeps running a few seconds after its last program, and writes the registry's files when it ends.
settlewine() { timeout 60 wineserver -w; }
wine64run() { timeout 120 wine "$@" >/dev/null 2>&1 && settlewine; }
silently() { timeout 120 wine "$@" >/dev/null 2>&1; ran=$?; settlewine; } # its status in $ran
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

# An older version: this installer made again with one file more, as another version's list has it.
older=$work/older
mkdir "$older" && echo older >"$older/older.txt"
sed "s|^SetOutPath \"\$INSTDIR\"\$|&\nFile \"$older/older.txt\"|" "$out/nsis/files.nsh" >"$older/files.nsh"
{ cat "$out/nsis/unfiles.nsh" && echo 'Delete "$INSTDIR\older.txt"'; } >"$older/unfiles.nsh"
makensis -V1 -DVERSION=1.0 -DNUMBERS=1.0.0.0 -DFILES="$older/files.nsh" -DUNFILES="$older/unfiles.nsh" -DSIZE=1 \
  -DICON="$out/game/hollowmint.ico" -DOUTFILE="$older/setup.exe" "$(dirname "$0")/../../scripts/hollowmint.nsi" >/dev/null
check "an older version installs silently" wine64run "$older/setup.exe" /S
# Its game is closed as its close button closes it, and ends with status 0.
closed() { within 10 ended && wait "$gamepid" && gamepid=; }
installed="$drive/Program Files/Hollowmint"
check "its game starts" startgame "$installed/hollowmint.exe" "$installed"
silently "$setup" /S
check "the installer runs silently over it, the game running: status $ran" test "$ran" -eq 0
check "and closes the game first" closed
files() { (cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort); }
expected() { { files "$out/hollowmint-$version" && echo uninstall.exe; } | LC_ALL=C sort; }
check "exactly the new version's files are left: $(comm -3 <(files "$installed") <(expected) | xargs)" \
  cmp -s <(files "$installed") <(expected)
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

check "the game starts again" startgame "$target" "$folder"
silently "$installed/uninstall.exe" /S
check "the uninstaller runs silently, the game running: status $ran" test "$ran" -eq 0
check "and closes the game first" closed
touched >"$work/after"
check "nothing is left in Program Files, the Start menu or the registry" diff "$work/before" "$work/after"
summary
