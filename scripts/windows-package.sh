#!/usr/bin/env bash
# Packs the Windows game for players, in the folder given: hollowmint-VERSION-windows-x86_64.zip and
# hollowmint-VERSION-setup.exe, the same bytes from the same source wherever they are made.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
set -euo pipefail
exe=$1 icon=$(realpath "$2") libraries=$(realpath "$3") out=$(realpath -m "$4") version=$5
source=$(realpath "$(dirname "$0")/..")
name=hollowmint-$version
stage=$out/$name
zip=$out/$name-windows-x86_64.zip
# Every file dated as the changelog's top entry, unless SOURCE_DATE_EPOCH says otherwise.
epoch=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$source/doc/changelog" -S Timestamp)}
umask 022

crlf() { sed 's/$/\r/'; } # line ends as Notepad writes them
debianversion() { dpkg-query -W -f '${Version}' "$1"; }

# Lines of at most 78 characters, broken at the last space that fits, a list item's rest under its text.
wrap() {
  awk '{
    indent = /^- / ? "  " : ""
    while (length($0) > 78) {
      for (cut = 79; cut > 1 && substr($0, cut, 1) != " "; cut--) {}
      if (cut == 1) break
      print substr($0, 1, cut - 1)
      $0 = indent substr($0, cut + 1)
    }
    print
  }'
}

rm -rf "$stage"
mkdir -p "$stage/licences"
# strip stamps the time into the exe's header unless SOURCE_DATE_EPOCH names one; 0, as the linker leaves it.
SOURCE_DATE_EPOCH=0 x86_64-w64-mingw32-strip -o "$stage/hollowmint.exe" "$exe"
cp "$source/assets/textures.gif" "$source/assets/text.png" "$stage/"
{
  sed "s/@version@/$version/" "$source/doc/windows-readme.txt"
  cat "$libraries/sources.txt"
  echo "- zlib: Debian's libz-mingw-w64-dev $(debianversion libz-mingw-w64-dev)"
  echo "- the compiler and its runtime: Debian's g++-mingw-w64-x86-64-posix $(debianversion g++-mingw-w64-x86-64-posix)"
} | wrap | crlf >"$stage/README.txt"
crlf <"$source/LICENSE" >"$stage/LICENSE.txt"
licence() { crlf <"$2" >"$stage/licences/$1.txt"; }
licence freeglut "$libraries/../src/freeglut/COPYING"
licence devil "$libraries/../src/devil/LICENSE"
licence libpng "$libraries/../src/libpng1.6/LICENSE"
licence zlib /usr/share/doc/libz-mingw-w64-dev/copyright
licence mingw-w64 /usr/share/doc/mingw-w64-common/copyright
licence gcc-runtime /usr/share/doc/gcc-mingw-w64-base/copyright
find "$stage" -exec touch -h -d "@$epoch" {} +

# The zip: its entries in one order, with no extra fields (owners, other times), in UTC.
rm -f "$zip"
(cd "$out" && find "$name" -type f | LC_ALL=C sort | TZ=UTC zip -q -X -D "$zip" -@)

# The installer: the same files, with lines that install and delete each of them.
nsis=$out/nsis
mkdir -p "$nsis"
: >"$nsis/files.nsh"
: >"$nsis/unfiles.nsh"
for folder in "" licences; do
  echo "SetOutPath \"\$INSTDIR${folder:+\\$folder}\"" >>"$nsis/files.nsh"
  for file in $(cd "$stage/$folder" && find . -maxdepth 1 -type f -printf '%P\n' | LC_ALL=C sort); do
    echo "File \"$stage/${folder:+$folder/}$file\"" >>"$nsis/files.nsh"
    echo "Delete \"\$INSTDIR\\${folder:+$folder\\}$file\"" >>"$nsis/unfiles.nsh"
  done
done
echo 'RMDir "$INSTDIR\licences"' >>"$nsis/unfiles.nsh"
# The welcome and finish pages' side picture: the game's icon over four of its tiles, two by two, on the
# field's colour. The strip is stored upside down, as the game shows it.
strip=$source/assets/textures.gif
/usr/bin/convert -size 164x314 xc:'#c4dbd4' \
  \( "$strip" +gravity -crop 64x32+0+0 +repage -flip -scale 200% \) -gravity south -geometry +0+96 -composite \
  \( "$strip" +gravity -crop 64x32+64+0 +repage -flip -scale 200% \) -gravity south -geometry +0+24 -composite \
  "$source/assets/hollowmint-128.png" -gravity north -geometry +0+32 -composite BMP3:"$nsis/side.bmp"
numbers=$(echo "${version%%~*}.0.0.0" | cut -d . -f 1-4)
makensis -V2 -DVERSION="$version" -DNUMBERS="$numbers" -DFILES="$nsis/files.nsh" \
  -DUNFILES="$nsis/unfiles.nsh" -DSIZE="$(du -sk "$stage" | cut -f 1)" -DICON="$icon" \
  -DSIDEPICTURE="$nsis/side.bmp" -DCOPYRIGHT="$(grep -m 1 '^Copyright (c) ' "$source/LICENSE")" \
  -DOUTFILE="$out/$name-setup.exe" "$source/scripts/hollowmint.nsi"
ls "$zip" "$out/$name-setup.exe"
