// The strip loader's fuzz target: each input goes the game's way, as a GIF strip and as a PNG strip,
// through the guard, DevIL's decoding and the upload into the window's GL context.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#include <cstdint>
#include <cstdio>
#include <string>

#include "../tempfile.h"
#include "hollowmint.h"

// DevIL picks its decoder by the ending of the name, as it does for the game's two strips.
static void loadas(const std::uint8_t* data, std::size_t size, const char* ending)
{
    const std::string name = writtenfile(std::string(reinterpret_cast<const char*>(data), size), ending);
    static GLuint textures[1], lists[1];
    if (!name.empty())
        loadstrip(name.c_str(), 1, textures, lists, false, maxstrippixels);
    std::remove(name.c_str());
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    loadas(data, size, ".gif");
    loadas(data, size, ".png");
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    int argc = 1;
    char name[] = "hollowmint-fuzz";
    char* argv[] = {name, nullptr};
    openwindow(&argc, argv);
    return 0;
}
