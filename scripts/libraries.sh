#!/usr/bin/env bash
# Builds the libraries that the game links in whole on TARGET, from the upstream tarballs of Debian's
# source packages pinned below, into FOLDER/prefix: for windows, freeglut, libpng and DevIL with
# MinGW-w64; for web, zlib, libpng and DevIL with emscripten. A library whose pin and build steps are
# unchanged since its last build is not built again.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
set -euo pipefail
target=$1
out=$(realpath -m "$2")
prefix=$out/prefix
scripts=$(realpath "$(dirname "$0")")
jobs=$(nproc)

# Debian's source package, the release it is pinned from, and its upstream tarball with the SHA-256
# that Debian's signed index gives it, then the targets that build it, in the order they build. Windows
# has zlib built, as Debian's libz-mingw-w64-dev; the browser has GLUT in emscripten itself.
allpins=(
  "zlib bookworm zlib_1.2.13.dfsg.orig.tar.bz2 71feb7947e3c00ef125f83b79a4e529bde31171e5babe48b391f06758d1ab0a1 web"
  "freeglut bookworm freeglut_3.4.0.orig.tar.gz 3c0bcb915d9b180a97edaebd011b7a1de54583a838644dcd42bb0ea0c6f3eaec windows"
  "libpng1.6 bookworm libpng1.6_1.6.39.orig.tar.gz a00e9d2f2f664186e4202db9299397f851aea71b36a35e74910b8820e380d441 windows web"
  "devil sid devil_1.8.0.40.g6f3d5e9b+dfsg.orig.tar.xz 6ab7b58567278dd038da3ba129b969958c93174a0af473962b6a3567d45260f8 windows web"
)
case $target in
  windows) toolchainfile=$scripts/mingw-w64.cmake compiler=x86_64-w64-mingw32-g++-posix ;;
  web) toolchainfile=$scripts/emscripten.cmake compiler=em++ ;;
  *) echo "libraries: TARGET is windows or web, not $target" >&2; exit 1 ;;
esac
pins=()
for pin in "${allpins[@]}"; do
  read -r package release tarball sha targets <<<"$pin"
  [[ " $targets " != *" $target "* ]] || pins+=("$package $release $tarball $sha")
done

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
      echo "libraries: the archive no longer has $1's $3, pinned from $2; it has $1" \
        "$(apt-cache "${apt[@]}" showsrc "$1" | sed -n 's/^Version: //p' | sort -u | paste -sd ' ')" >&2
      exit 1
    fi
    (cd "$out/sources" && apt-get "${apt[@]}" -qq source --tar-only "$1=$version" 2>&1 | grep -v 'unsandboxed' || true)
    echo "$4  $out/sources/$3" | sha256sum -c --quiet
  fi
  rm -rf "$out/src/$1" && mkdir -p "$out/src/$1"
  tar -C "$out/src/$1" --strip-components=1 -xf "$out/sources/$3"
}

# A library's build, its output kept in a log that a failure shows the end of.
logged() { # package, then the command that builds and installs it
  local package=$1
  shift
  mkdir -p "$out/logs"
  if ! "$@" >"$out/logs/$package" 2>&1; then
    tail -n 20 "$out/logs/$package" >&2
    echo "libraries: $package did not build; its log: $out/logs/$package" >&2
    exit 1
  fi
}

# Each library as the game links it: static, optimised, and naming no folder of this machine.
flags="-ffile-prefix-map=$out=."
cmakebuild() { # package, then its CMake options
  local package=$1
  shift
  cmake -S "$out/src/$package${sourcefolder:-}" -B "$out/build/$package" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchainfile" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" "$@" &&
    cmake --build "$out/build/$package" -j "$jobs" && cmake --install "$out/build/$package"
}
configure() { # package, then its CMake options
  logged "$1" cmakebuild "$@"
}

# zlib's CMake wants the win32/ folder that Debian's tarball leaves out: its own configure serves.
zlibbuild() {
  cd "$out/src/zlib" && CFLAGS="-O2 $flags" emconfigure ./configure --static --prefix="$prefix" &&
    emmake make -j "$jobs" install
}
build-zlib() {
  logged zlib zlibbuild
}

build-freeglut() {
  configure freeglut -DFREEGLUT_BUILD_SHARED_LIBS=OFF -DFREEGLUT_BUILD_DEMOS=OFF -DFREEGLUT_REPLACE_GLUT=ON
}

build-libpng1.6() {
  configure libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
}

# DevIL's ILU and ILUT are always DLLs, and each would hold a copy of a static IL, with its own images:
# they are made static libraries too. Its ILUT wants GLUT found (on Windows, the freeglut built above;
# in the browser, emscripten's, which its runtime holds), and its config header installed. Its test of
# the byte order finds no answer under emscripten, whose WebAssembly is little-endian.
case $target in
  windows) devilflags=(-DGLUT_INCLUDE_DIR="$prefix/include" -DGLUT_glut_LIBRARY="$prefix/lib/libglut.a") ;;
  web) devilflags=(-DGLUT_INCLUDE_DIR=/usr/share/emscripten/system/include -DGLUT_glut_LIBRARY=-lglut
    -DHAVE_is_big=1 -Dis_big=0) ;;
esac
build-devil() {
  sed -i 's/^add_library(\(ILU\|ILUT\) SHARED/add_library(\1 STATIC/' "$out"/src/devil/DevIL/src-ILU*/CMakeLists.txt
  sourcefolder=/DevIL configure devil -DBUILD_SHARED_LIBS=OFF -DIL_TESTS=OFF "${devilflags[@]}"
  install -m 644 "$out/src/devil/DevIL/include/IL/ilut_config.h" "$prefix/include/IL/"
}

# A library is built again when its pin, its steps, the toolchain or the compiler change, or when one
# built before it, which it may build on, does.
mkdir -p "$prefix/stamps"
toolchain=$(declare -f cmakebuild zlibbuild; cat "$toolchainfile"; "$compiler" --version | sed -n 1p)
before=
for pin in "${pins[@]}"; do
  read -r package release tarball sha <<<"$pin"
  stamp=$(printf '%s\n' "$pin" "$(declare -f "build-$package")" "${devilflags[*]}" "$toolchain" "$before")
  if [ "$(cat "$prefix/stamps/$package" 2>/dev/null)" != "$stamp" ]; then
    echo "libraries: building $package from $tarball for $target"
    fetch "$package" "$release" "$tarball" "$sha"
    "build-$package"
    echo "$stamp" >"$prefix/stamps/$package"
  fi
  before+=$stamp
done

# What the game is built from, for the players' README.
for pin in "${pins[@]}"; do
  read -r package release tarball sha <<<"$pin"
  echo "- $package, Debian's source package in $release: $tarball, SHA-256 $sha"
done >"$prefix/sources.txt"
