// floor.cpp -- the floor of the game's start-up as a program of its own, which any platform starts as it
// starts the game, then a first frame. Any key ends it. make bench-windows times both to the hundredth line.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#include <GL/freeglut.h>

#include <cstdlib>

#include "floor.h"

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
    openfloor(&argc, argv);
    glutDisplayFunc(firstframe);
    glutKeyboardFunc(anykey);
    glutMainLoop();
    return 1;
}
