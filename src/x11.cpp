// x11.cpp -- what the game asks of X itself: the keyboard's state, and closing the display.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/keysym.h>

#include "hollowmint.h"

static bool keyisdown(Display* display, const char* keymap, KeySym symbol)
{
    const KeyCode code = XKeysymToKeycode(display, symbol);
    return code != 0 && (static_cast<unsigned char>(keymap[code / 8]) >> (code % 8) & 1);
}

// X's record of the keys that are down, one query for all four arrows and their keypad twins.
unsigned arrowsdown()
{
    Display* display = glXGetCurrentDisplay();
    if (display == nullptr)
        return ~0u; // nothing to ask: no arrow is taken for let go
    char keymap[32];
    XQueryKeymap(display, keymap);
    const KeySym arrows[][2] = {{XK_Left, XK_KP_Left}, {XK_Up, XK_KP_Up}, {XK_Right, XK_KP_Right}, {XK_Down, XK_KP_Down}};
    unsigned down = 0, bit = 1;
    for (const auto& arrow : arrows) {
        if (keyisdown(display, keymap, arrow[0]) || keyisdown(display, keymap, arrow[1]))
            down |= bit;
        bit <<= 1;
    }
    return down;
}

// What the X server says while the window is closing changes nothing, as the program is ending.
static int ignorexerror(Display*, XErrorEvent*)
{
    return 0;
}

// First the driver ends its presenting: zink hands frames to Vulkan on threads of its own, and a
// frame shown after GLUT has destroyed the window is an X error, which Xlib would end the program
// on. glFinish and releasing the window's drawable let those threads finish; what still comes late
// is not fatal.
void closedisplay()
{
    glFinish();
    glXMakeCurrent(glXGetCurrentDisplay(), None, nullptr);
    XSetErrorHandler(ignorexerror);
    glutExit();
}
