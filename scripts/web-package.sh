#!/usr/bin/env bash
# Packs the browser game for players, in the folder given: hollowmint-VERSION-web.zip, index.html at
# its root with the files it loads, its service worker, manifest and icons, for any static web host;
# and hollowmint-VERSION.html, the game in one file that plays offline. The same bytes from the same
# source wherever they are made.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
set -euo pipefail
game=$(realpath "$1") libraries=$(realpath "$2") out=$(realpath -m "$3") version=$4
source=$(realpath "$(dirname "$0")/..")
name=hollowmint-$version
stage=$out/$name-web
zip=$out/$name-web.zip
# Every file dated as the changelog's top entry, unless SOURCE_DATE_EPOCH says otherwise.
epoch=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$source/doc/changelog" -S Timestamp)}
umask 022

rm -rf "$stage"
mkdir -p "$stage/licences"
cp "$game/index.html" "$game/index.js" "$game/index.wasm" "$source/src/platform/web/manifest.webmanifest" "$stage/"
sed "s/@version@/$version/g" "$source/src/platform/web/worker.js" >"$stage/worker.js"
# The installed page's icons, from the game's own: no dates in them, so that they build to the same bytes.
for side in 192 512; do
  /usr/bin/convert "$source/assets/hollowmint-256.png" -filter point -resize "${side}x$side" \
    -define png:exclude-chunks=date,time "$stage/icon-$side.png"
done
{
  sed "s/@version@/$version/g" "$source/doc/web-readme.txt"
  cat "$libraries/sources.txt"
  echo "- the compiler and its runtime: Debian's emscripten $(dpkg-query -W -f '${Version}' emscripten)"
} >"$stage/README.txt"
cp "$source/LICENSE" "$stage/LICENSE.txt"
cp "$libraries/../src/devil/LICENSE" "$stage/licences/devil.txt"
cp "$libraries/../src/libpng1.6/LICENSE" "$stage/licences/libpng.txt"
cp "$libraries/../src/zlib/LICENSE" "$stage/licences/zlib.txt"
cp /usr/share/doc/emscripten/copyright "$stage/licences/emscripten.txt"
cp "$game/hollowmint-onefile.html" "$out/$name.html"
find "$stage" "$out/$name.html" -exec touch -h -d "@$epoch" {} +

# The zip: its entries in one order, with no extra fields (owners, other times), in UTC.
rm -f "$zip"
(cd "$stage" && find . -type f -printf '%P\n' | LC_ALL=C sort | TZ=UTC zip -q -X -D "$zip" -@)
ls "$zip" "$out/$name.html"
