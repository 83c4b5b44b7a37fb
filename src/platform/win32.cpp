// platform/win32.cpp -- what the game asks of Windows itself: the keyboard's state and focus, the window's
// name to the desktop, and closing the window.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#include <windows.h>

#include <GL/freeglut.h>

#include <string>

#include "hollowmint.h"

// About one frame of a 60 Hz display, so that a hidden game's steps stay as short as a shown game's.
extern const std::chrono::milliseconds hiddenrest(16);

// Windows' own record of the keys that are down, whichever program has the keyboard; the keypad's
// arrows, without Num Lock, are the same virtual keys.
unsigned arrowsdown()
{
    const int arrows[] = {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN};
    const SHORT down = static_cast<SHORT>(0x8000);
    unsigned held = 0, bit = 1;
    for (const int arrow : arrows) {
        if (GetAsyncKeyState(arrow) & down)
            held |= bit;
        bit <<= 1;
    }
    return held;
}

bool haskeyboard()
{
    const HWND window = WindowFromDC(wglGetCurrentDC());
    return window == nullptr || GetForegroundWindow() == window;
}

// The pads are read in a later change.
padstate readpads()
{
    return {0, 0};
}

// A Windows program finds its own files beside its exe, however it was started: with no tile strip in
// the working folder but one beside the exe, the game works in the exe's folder. With neither, it
// stays, and shows white tiles.
void findpictures()
{
    const wchar_t* const strip = L"textures.gif";
    if (GetFileAttributesW(strip) != INVALID_FILE_ATTRIBUTES)
        return;
    std::wstring exe(MAX_PATH, L'\0');
    DWORD length;
    while ((length = GetModuleFileNameW(nullptr, &exe[0], static_cast<DWORD>(exe.size()))) == exe.size())
        exe.resize(exe.size() * 2); // a long path is cut short to the size given: ask again
    if (length == 0)
        return;
    const std::wstring folder = exe.substr(0, exe.rfind(L'\\', length));
    if (GetFileAttributesW((folder + L'\\' + strip).c_str()) != INVALID_FILE_ATTRIBUTES)
        SetCurrentDirectoryW(folder.c_str());
}

// The exe's icon resource, GLUT_ICON, is the window's and the taskbar's: Windows needs nothing more.
void namewindow()
{
}

void closedisplay()
{
    glFinish();
    glutExit();
}
