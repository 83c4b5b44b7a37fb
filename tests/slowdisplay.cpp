// slowdisplay.cpp -- preloaded into the game by the play test: a display across a slow network, where
// every property read waits 20 ms; and where HOLLOWMINT_STOPWM names a window manager, one that never
// lets a withdrawn window go, as the game's withdraw stops it.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>
#include <cstdlib>

template <typename function> function* next(const char* name)
{
    return reinterpret_cast<function*>(dlsym(RTLD_NEXT, name));
}

extern "C" int XGetWindowProperty(Display* display, Window window, Atom property, long offset, long length, Bool remove,
                                  Atom type, Atom* actualtype, int* format, unsigned long* items, unsigned long* left,
                                  unsigned char** data)
{
    usleep(20000);
    return next<decltype(XGetWindowProperty)>("XGetWindowProperty")(display, window, property, offset, length, remove,
                                                                     type, actualtype, format, items, left, data);
}

// Stopped once it has done what came before, so that no grab of the server stays held.
extern "C" Status XWithdrawWindow(Display* display, Window window, int screen)
{
    XSync(display, False);
    if (const char* wm = std::getenv("HOLLOWMINT_STOPWM"))
        kill(std::atoi(wm), SIGSTOP);
    return next<decltype(XWithdrawWindow)>("XWithdrawWindow")(display, window, screen);
}
