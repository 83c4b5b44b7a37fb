// floor.h -- the least that the game's start-up can do: the window, then the hundred loads and uploads
// of the tile strip that the game cannot do without, with a progress line for each, as the game
// writes them. The floor of bench.cpp and of floor.cpp alike.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#pragma once
#include <IL/il.h>
#include <IL/ilu.h>
#include <IL/ilut.h>

#include <iostream>

#include "hollowmint.h"

inline void openfloor(int* argc, char** argv)
{
    openwindow(argc, argv);
    ilInit();
    iluInit();
    ilutInit();
    for (int i = 0; i < striptiles; i++) {
        std::cout << "loaded " << i + 1 << std::endl;
        ILuint image;
        ilGenImages(1, &image);
        ilBindImage(image);
        ilLoadImage("textures.gif");
        uploadimage();
        ilDeleteImages(1, &image);
    }
}
