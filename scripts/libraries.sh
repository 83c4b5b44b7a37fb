#!/usr/bin/env bash
# Builds the libraries that the Windows game links in whole (freeglut, libpng and DevIL) with
# MinGW-w64, from the upstream tarballs of Debian's source packages pinned below, into FOLDER/prefix.
# A library whose pin and build steps are unchanged since its last build is not built again.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
set -euo pipefail
out=$(realpath -m "$1")
prefix=$out/prefix
scripts=$(realpath "$(dirname "$0")")
jobs=$(nproc)

# Debian's source package, the release it is pinned from, and its upstream tarball with the SHA-256
# that Debian's signed index gives it. zlib comes built, as Debian's libz-mingw-w64-dev.
pins=(
  "freeglut bookworm freeglut_3.4.0.orig.tar.gz 3c0bcb915d9b180a97edaebd011b7a1de54583a838644dcd42bb0ea0c6f3eaec"
  "libpng1.6 bookworm libpng1.6_1.6.39.orig.tar.gz a00e9d2f2f664186e4202db9299397f851aea71b36a35e74910b8820e380d441"
  "devil sid devil_1.8.0.40.g6f3d5e9b+dfsg.orig.tar.xz 6ab7b58567278dd038da3ba129b969958c93174a0af473962b6a3567d45260f8"
)

# apt with a configuration of this build's own: deb-src entries for the pinned releases, from the
# archive that the machine's apt names, and lists that touch nothing of the machine's.
apt=(-o Dir::Etc::sourcelist="$out/apt/sources.list" -o Dir::Etc::sourceparts=- -o Dir::State::Lists="$out/apt/lists"
  -o Dir::Cache="$out/apt/cache" -o Debug::NoLocking=true)
readlists() {
  [ ! -f "$out/apt/ready" ] || return 0
  local uri release
  uri=$("$scripts/mirror.sh")
  mkdir -p "$out/apt/lists/partial" "$out/apt/cache/archives/partial"
  for pin in "${pins[@]}"; do
    read -r _ release _ <<<"$pin"
    echo "deb-src $uri $release main"
  done | sort -u >"$out/apt/sources.list"
  apt-get "${apt[@]}" -qq update
  touch "$out/apt/ready"
}

# The Debian version that holds the tarball, whatever its revision now. awk reads to the end, as apt
# would take a pipe closed early for an error.
holding() { # package, SHA-256
  apt-cache "${apt[@]}" showsrc "$1" | awk -v sha="$2" '
    /^Version: / { version = $2 } /^Checksums-Sha256:/ { sums = 1; next } /^[^ ]/ { sums = 0 }
    sums && $1 == sha && !found { print version; found = 1 }'
}

fetch() { # package, release, tarball, SHA-256
  local version
  mkdir -p "$out/sources"
  if ! echo "$4  $out/sources/$3" | sha256sum -c --status 2>/dev/null; then
    readlists
    version=$(holding "$1" "$4")
    if [ -z "$version" ]; then
      echo "windows-libraries: the archive no longer has $1's $3, pinned from $2; it has $1" \
        "$(apt-cache "${apt[@]}" showsrc "$1" | sed -n 's/^Version: //p' | sort -u | paste -sd ' ')" >&2
      exit 1
    fi
    (cd "$out/sources" && apt-get "${apt[@]}" -qq source --tar-only "$1=$version" 2>&1 | grep -v 'unsandboxed' || true)
    echo "$4  $out/sources/$3" | sha256sum -c --quiet
  fi
  rm -rf "$out/src/$1" && mkdir -p "$out/src/$1"
  tar -C "$out/src/$1" --strip-components=1 -xf "$out/sources/$3"
}

# Each library as the game links it: static, optimised, and naming no folder of this machine.
configure() { # package, then its CMake options
  local package=$1 flags="-ffile-prefix-map=$out=."
  shift
  mkdir -p "$out/logs"
  if ! { cmake -S "$out/src/$package${sourcefolder:-}" -B "$out/build/$package" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$scripts/mingw-w64.cmake" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" "$@" &&
    cmake --build "$out/build/$package" -j "$jobs" && cmake --install "$out/build/$package"; } >"$out/logs/$package" 2>&1
  then
    tail -n 20 "$out/logs/$package" >&2
    echo "windows-libraries: $package did not build; its log: $out/logs/$package" >&2
    exit 1
  fi
}

build-freeglut() {
  configure freeglut -DFREEGLUT_BUILD_SHARED_LIBS=OFF -DFREEGLUT_BUILD_DEMOS=OFF -DFREEGLUT_REPLACE_GLUT=ON
}

build-libpng1.6() {
  configure libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
}

# DevIL's ILU and ILUT are always DLLs, and each would hold a copy of a static IL, with its own images:
# they are made static libraries too. Its ILUT wants GLUT found, and its config header installed.
build-devil() {
  sed -i 's/^add_library(\(ILU\|ILUT\) SHARED/add_library(\1 STATIC/' "$out"/src/devil/DevIL/src-ILU*/CMakeLists.txt
  sourcefolder=/DevIL configure devil -DBUILD_SHARED_LIBS=OFF -DIL_TESTS=OFF \
    -DGLUT_INCLUDE_DIR="$prefix/include" -DGLUT_glut_LIBRARY="$prefix/lib/libglut.a"
  install -m 644 "$out/src/devil/DevIL/include/IL/ilut_config.h" "$prefix/include/IL/"
}

# A library is built again when its pin, its steps, the toolchain or the compiler change, and DevIL
# when what it builds on does.
mkdir -p "$prefix/stamps"
toolchain=$(declare -f configure; cat "$scripts/mingw-w64.cmake"; x86_64-w64-mingw32-g++-posix --version | sed -n 1p)
for pin in "${pins[@]}"; do
  read -r package release tarball sha <<<"$pin"
  stamp=$(printf '%s\n' "$pin" "$(declare -f "build-$package")" "$toolchain")
  [ "$package" = devil ] && stamp+=$(cat "$prefix/stamps/freeglut" "$prefix/stamps/libpng1.6")
  if [ "$(cat "$prefix/stamps/$package" 2>/dev/null)" != "$stamp" ]; then
    echo "windows-libraries: building $package from $tarball"
    fetch "$package" "$release" "$tarball" "$sha"
    "build-$package"
    echo "$stamp" >"$prefix/stamps/$package"
  fi
done

# What the exe is built from, for the players' README.
for pin in "${pins[@]}"; do
  read -r package release tarball sha <<<"$pin"
  echo "- $package, Debian's source package in $release: $tarball, SHA-256 $sha"
done >"$prefix/sources.txt"
