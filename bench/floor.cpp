// floor.cpp -- the least that the game's start-up can take, as a program of its own that any platform
// starts as it starts the game: the window, then the hundred loads and uploads of the tile strip, with
// a line for each, and a first frame. Any key ends it. make bench-windows times both to the hundredth line.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#include <GL/freeglut.h>
#include <IL/il.h>
#include <IL/ilu.h>
#include <IL/ilut.h>

#include <cstdlib>
#include <iostream>

#include "hollowmint.h"

static void firstframe()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glutSwapBuffers();
}

static void anykey(unsigned char, int, int)
{
    std::exit(0);
}

int main(int argc, char** argv)
{
    openwindow(&argc, argv);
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
    glutDisplayFunc(firstframe);
    glutKeyboardFunc(anykey);
    glutMainLoop();
    return 1;
}
