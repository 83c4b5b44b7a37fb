// Keyboard focus: an arrow let go in another window stops the character as one let go in the game's
// window does, with real key events: from another client of the game's X server, or through Windows'
// own input with Wine's notepad as the other window.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <unistd.h>

#include "glwindow.h"

#ifdef _WIN32
#include <windows.h>

#include <GL/freeglut.h>

namespace {

using windowid = HWND;
PROCESS_INFORMATION notepad;

windowid gamewindow()
{
    return WindowFromDC(wglGetCurrentDC());
}

BOOL CALLBACK notepadswindow(HWND window, LPARAM found)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != notepad.dwProcessId || !IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

windowid opensecond()
{
    STARTUPINFOA start{};
    start.cb = sizeof start;
    char command[] = "notepad.exe";
    if (!CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &notepad))
        return nullptr;
    WaitForInputIdle(notepad.hProcess, 30000);
    HWND found = nullptr;
    for (int tries = 0; tries < 300 && found == nullptr; tries++) {
        EnumWindows(notepadswindow, reinterpret_cast<LPARAM>(&found));
        Sleep(100);
    }
    return found;
}

void closesecond()
{
    TerminateProcess(notepad.hProcess, 0);
    WaitForSingleObject(notepad.hProcess, 30000);
    CloseHandle(notepad.hProcess);
    CloseHandle(notepad.hThread);
}

void holdup(bool down)
{
    INPUT key{};
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = VK_UP;
    key.ki.dwFlags = KEYEVENTF_EXTENDEDKEY | (down ? 0 : KEYEVENTF_KEYUP);
    SendInput(1, &key, sizeof key);
}

void focus(windowid window)
{
    SetForegroundWindow(window);
}

}
#else
// Xlib's macros (None, Bool, Status) would stand in for names in GoogleTest's headers.
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using windowid = Window;
Display* other; // another client of the game's X server
Window second;

windowid gamewindow()
{
    return glXGetCurrentDrawable();
}

windowid opensecond()
{
    other = XOpenDisplay(nullptr);
    if (other == nullptr)
        return 0;
    second = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 100, 100, 0, 0, 0);
    XMapWindow(other, second);
    return second;
}

void closesecond()
{
    XDestroyWindow(other, second);
    XCloseDisplay(other);
}

void holdup(bool down)
{
    XTestFakeKeyEvent(other, XKeysymToKeycode(other, XK_Up), down, CurrentTime);
    XSync(other, False);
}

void focus(windowid window)
{
    XSetInputFocus(other, window, RevertToParent, CurrentTime);
    XSync(other, False);
}

}
#endif

namespace {

// Frames as the idle loop runs them, with GLUT handling what the windowing system sends between them.
void play(int frames)
{
    for (int i = 0; i < frames; i++) {
        glutMainLoopEvent();
        update();
        usleep(1000);
    }
}

}

TEST(focus, anarrowletgoinanotherwindowstopsthecharacter)
{
    const float startx = 160, starty = 40;
    _object fargoal{};
    fargoal.goalstate = 1;
    fargoal.width = fargoal.height = 4;
    fargoal.movement.x = 310;
    fargoal.movement.y = 230;
    layout({fargoal}, {});
    const windowid game = gamewindow(), second = opensecond();
    ASSERT_TRUE(second);
    struct { const char* where; windowid window; } cases[] = {{"in the game's window", game}, {"in another window", second}};
    _movement& m = character.movement;
    for (const auto& c : cases) {
        m = _movement{};
        m.x = startx;
        m.y = starty;
        m.maxspeed = 300;
        m.yaccel = 2;
        timer = 3600; // no time-out mid-case, however slowly an emulated, busy machine plays its frames
        focus(game);
        play(10);
        holdup(true);
        play(30);
        EXPECT_GT(m.y, starty) << c.where << ": held in the game's window, Up moves it";
        focus(c.window);
        play(10);
        EXPECT_EQ(m.up, 1) << c.where << ": still held while another window has the keyboard";
        holdup(false);
        play(10);
        EXPECT_EQ(m.up, 0) << c.where;
        EXPECT_EQ(m.speed, 0.0) << c.where;
        const float stopped = m.y;
        play(30);
        EXPECT_EQ(m.y, stopped) << c.where << ": it stays put";
    }
    closesecond();
    capturedinit();
}
