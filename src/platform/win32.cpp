// platform/win32.cpp -- what the game asks of Windows itself: the keyboard's state and focus, the pads
// through XInput, the window's name to the desktop, and closing the window.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#include <windows.h>
#include <xinput.h>

#include <GL/freeglut.h>

#include <chrono>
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

using xinputgetstate = DWORD(WINAPI*)(DWORD, XINPUT_STATE*);

// XInput, loaded as the game runs: an import of its DLL would keep the exe from starting where that one
// is missing. Windows 8 and later have the first, Vista and 7 the second; without either, no pads.
static xinputgetstate loadxinput()
{
    for (const wchar_t* dll : {L"xinput1_4.dll", L"xinput9_1_0.dll"}) {
        const HMODULE xinput = LoadLibraryW(dll);
        if (xinput == nullptr)
            continue;
        const FARPROC getstate = GetProcAddress(xinput, "XInputGetState");
        if (getstate != nullptr)
            return reinterpret_cast<xinputgetstate>(reinterpret_cast<void*>(getstate));
        FreeLibrary(xinput);
    }
    return nullptr;
}

static unsigned arrowsof(const XINPUT_GAMEPAD& pad)
{
    const SHORT deadzone = XINPUT_GAMEPAD_LEFT_THUMB_DEADZONE;
    const WORD b = pad.wButtons;
    return ((b & XINPUT_GAMEPAD_DPAD_LEFT) || pad.sThumbLX < -deadzone ? arrowleft : 0) |
           ((b & XINPUT_GAMEPAD_DPAD_UP) || pad.sThumbLY > deadzone ? arrowup : 0) |
           ((b & XINPUT_GAMEPAD_DPAD_RIGHT) || pad.sThumbLX > deadzone ? arrowright : 0) |
           ((b & XINPUT_GAMEPAD_DPAD_DOWN) || pad.sThumbLY < -deadzone ? arrowdown : 0);
}

// The slots with a pad are read every frame. An empty one is costly to ask, so one slot is tried each
// quarter of a second, in turn: each once a second, and no frame pays for more than one.
padstate readpads()
{
    const std::chrono::milliseconds tryevery(1000 / XUSER_MAX_COUNT);
    static const xinputgetstate getstate = loadxinput();
    static bool connected[XUSER_MAX_COUNT];
    static DWORD next = 0;
    static std::chrono::steady_clock::time_point lasttried;
    padstate all{0, 0};
    if (getstate == nullptr)
        return all;
    DWORD trying = XUSER_MAX_COUNT; // none
    const auto now = std::chrono::steady_clock::now();
    if (now - lasttried >= tryevery) {
        lasttried = now;
        trying = next;
        next = (next + 1) % XUSER_MAX_COUNT;
    }
    for (DWORD slot = 0; slot < XUSER_MAX_COUNT; slot++) {
        XINPUT_STATE state{};
        if (!connected[slot] && slot != trying)
            continue;
        connected[slot] = getstate(slot, &state) == ERROR_SUCCESS;
        if (!connected[slot])
            continue;
        const WORD b = state.Gamepad.wButtons;
        all.arrows |= arrowsof(state.Gamepad);
        all.buttons |= b & (XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_START) ? padstart : 0;
        all.buttons |= b & XINPUT_GAMEPAD_BACK ? padback : 0;
    }
    return all;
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
