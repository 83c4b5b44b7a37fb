# CMake's toolchain for the browser with Debian's emscripten, for the game, its tests and the libraries
# it is built with alike. The libraries' prefix comes in CMAKE_PREFIX_PATH; emcc wants NODE_PATH to find
# Debian's JavaScript modules.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
# Its programs, the tests among them, run under node here; without node's fetch, which this emscripten
# would take a file's path to.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
