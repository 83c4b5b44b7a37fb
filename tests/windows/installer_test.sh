#!/usr/bin/env bash
# The Windows installer under Wine, in a prefix of its own: installed silently over an older version
# whose game is running, which it closes, leaving exactly its own files; the game started from its
# Start-menu shortcut's target, in the shortcut's folder, and from another folder; then, the game
# running again, uninstalled silently, leaving nothing in Program Files, the Start menu, the desktop or
# the registry. The player's desktop shortcut outlives the upgrade, and the zip's copy of the game,
# run from elsewhere, outlives both.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
. "$(dirname "$0")/../../scripts/shared/realgame.sh"
. "$(dirname "$0")/../../scripts/shared/wine.sh"
setup=$(realpath "$1") version=${2:-$(basename "$1" -setup.exe | cut -d - -f 2-)} # the name's, if not given
out=$(dirname "$setup")
startx
export WINEPREFIX=$work/prefix
drive=$WINEPREFIX/drive_c
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Hollowmint.lnk"
desktop=$drive/users/Public/Desktop
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Hollowmint'

# Wine keeps running a few seconds after its last program, and writes the registry's files when it ends.
settlewine() { timeout 60 wineserver -w; }
wine64run() { timeout 120 wine "$@" >/dev/null 2>&1 && settlewine; }
silently() { timeout 120 wine "$@" >/dev/null 2>&1; ran=$?; } # its status in $ran
# What the installer may touch: the files under Program Files, the Start menu and the desktop, and the
# registry.
touched() {
  (cd "$drive" && find "Program Files" "ProgramData/Microsoft/Windows/Start Menu" "${desktop#"$drive/"}" | LC_ALL=C sort)
  grep -h -i hollowmint "$WINEPREFIX"/*.reg
}
unix() { winepath -u "$1" 2>/dev/null; }
lnk() { lnkinfo "${2:-$shortcut}" 2>/dev/null | sed -n "s/^[[:space:]]*$1[[:space:]]*: //p"; }
entry() { wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { $1 = $2 = ""; sub(/^ +/, ""); print }'; }

check "a fresh Wine prefix" wine64run wineboot -i || summary
touched >"$work/before"

# An older version: this installer made again with one file more, as another version's list has it.
older=$work/older
mkdir "$older" && echo older >"$older/older.txt"
sed "s|^SetOutPath \"\$INSTDIR\"\$|&\nFile \"$older/older.txt\"|" "$out/nsis/files.nsh" >"$older/files.nsh"
{ cat "$out/nsis/unfiles.nsh" && echo 'Delete "$INSTDIR\older.txt"'; } >"$older/unfiles.nsh"
makensis -V1 -DVERSION=1.0 -DNUMBERS=1.0.0.0 -DFILES="$older/files.nsh" -DUNFILES="$older/unfiles.nsh" -DSIZE=1 \
  -DICON="$out/game/hollowmint.ico" -DSIDEPICTURE="$out/nsis/side.bmp" -DCOPYRIGHT=older -DOUTFILE="$older/setup.exe" "$(dirname "$0")/../../scripts/hollowmint.nsi" >/dev/null
check "an older version installs silently" wine64run "$older/setup.exe" /S
# Its game is closed as its close button closes it, and ends with status 0. The zip's copy, started
# first from a folder of its own, is another program, and runs on; its window is the other one.
closed() { within 10 ended && wait "$gamepid" && gamepid=; }
installed="$drive/Program Files/Hollowmint"
unzip -q "$out/hollowmint-$version-windows-x86_64.zip" -d "$work/zip"
zipcopy() { startgame "$work/zip/hollowmint-$version/hollowmint.exe" "$work/zip" && otherpid=$gamepid otherwindow=$window; }
otherruns() { local gamepid=$otherpid; ! ended; }
quitother() { gamepid=$otherpid window=$otherwindow otherwindow= && xdotool windowfocus --sync "$window" && quit; }
cp "$shortcut" "$desktop/" # the player's desktop shortcut
check "the zip's copy starts, from another folder" zipcopy
check "its game starts" startgame "$installed/hollowmint.exe" "$installed"
silently "$setup" /S
check "the installer runs silently over it, the game running: status $ran" test "$ran" -eq 0
check "and closes the game first" closed
check "but not the zip's copy" otherruns
quitother
settlewine
check "the desktop shortcut is kept: $(lnk 'Local path' "$desktop/Hollowmint.lnk")" \
  test "$(lnk 'Local path' "$desktop/Hollowmint.lnk")" = "$(lnk 'Local path')"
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

# Started from another folder, as from a command prompt elsewhere, it reads its pictures beside its exe.
colours() { import -window "$window" -format %k info: 2>/dev/null; }
pictured() { [ "$(colours)" -gt 16 ]; } # white tiles show a handful
if check "the game starts from another folder" startgame "$target" "$work"; then
  check "and shows its pictures: more than 16 colours" within 10 pictured
  quit
fi

check "the zip's copy starts again" zipcopy
check "the game starts again" startgame "$target" "$folder"
silently "$installed/uninstall.exe" /S
check "the uninstaller runs silently, the game running: status $ran" test "$ran" -eq 0
check "and closes the game first" closed
removed() { [ ! -e "$installed/hollowmint.exe" ]; }
within 60 removed # by the uninstaller's copy of itself, which it leaves running
check "but not the zip's copy" otherruns
quitother
settlewine
touched >"$work/after"
check "nothing is left in Program Files, the Start menu, the desktop or the registry" diff "$work/before" "$work/after"
summary
