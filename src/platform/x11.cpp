// platform/x11.cpp -- what the game asks of X itself: the keyboard's state and focus, the window's name
// to the desktop, and closing the display. Linux's pads are read beside it, in evdev.cpp.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <png.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "hollowmint.h"
#include "windowicons.h"

// About one frame of a 60 Hz display, so that a hidden game's steps stay as short as a shown game's.
extern const std::chrono::milliseconds hiddenrest(16);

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

// The keyboard goes to the focus window; with the focus at PointerRoot, as on a display with no window
// manager, to the window under the pointer.
bool haskeyboard()
{
    Display* display = glXGetCurrentDisplay();
    const Window window = glXGetCurrentDrawable();
    if (display == nullptr || window == None)
        return true;
    Window focus, root, child;
    int revert, rootx, rooty, x, y;
    unsigned buttons;
    XGetInputFocus(display, &focus, &revert);
    if (focus != PointerRoot)
        return focus == window;
    return XQueryPointer(display, window, &root, &child, &rootx, &rooty, &x, &y, &buttons) && x >= 0 && y >= 0 &&
           x < glutGet(GLUT_WINDOW_WIDTH) && y < glutGet(GLUT_WINDOW_HEIGHT);
}

// One size of the icon as _NET_WM_ICON lists it: width, height, then each pixel as ARGB, rows from the
// top. Xlib takes 32-bit items as longs.
static void appendicon(std::vector<unsigned long>& icon, const windowicon& size)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, size.png, size.bytes))
        return;
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr))
        return;
    icon.push_back(image.width);
    icon.push_back(image.height);
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        icon.push_back(static_cast<unsigned long>(rgba[i + 3]) << 24 | rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]);
}

static void setcardinals(Display* display, Window window, const char* property, const std::vector<unsigned long>& values)
{
    XChangeProperty(display, window, XInternAtom(display, property, False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values.data()), static_cast<int>(values.size()));
}

// The window's state as its window manager records it in WM_STATE: withdrawn where none holds it.
static long managedstate(Display* display, Window window)
{
    const Atom wmstate = XInternAtom(display, "WM_STATE", False);
    Atom type;
    int format;
    unsigned long items, left;
    unsigned char* data = nullptr;
    long state = WithdrawnState;
    if (XGetWindowProperty(display, window, wmstate, 0, 1, False, wmstate, &type, &format, &items, &left, &data) ==
            Success && format == 32 && items == 1)
        state = *reinterpret_cast<long*>(data);
    XFree(data);
    return state;
}

// A change to a window's property, as PropertyNotify tells it.
struct propertyof {
    Window window;
    Atom property;
};

static Bool ischange(Display*, XEvent* event, XPointer argument)
{
    const propertyof* wanted = reinterpret_cast<const propertyof*>(argument);
    return event->type == PropertyNotify && event->xproperty.window == wanted->window &&
           event->xproperty.atom == wanted->property;
}

// Waits for the property's next change until the deadline, with no round trip; false if none came.
static bool nextchange(Display* display, propertyof wanted, std::chrono::steady_clock::time_point deadline)
{
    XEvent event;
    while (!XCheckIfEvent(display, &event, ischange, reinterpret_cast<XPointer>(&wanted))) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd connection = {ConnectionNumber(display), POLLIN, 0};
        if (left.count() <= 0 || poll(&connection, 1, static_cast<int>(left.count())) <= 0)
            return false;
    }
    return true;
}

// A window manager reads a window's class as it takes the window, and GLUT maps the window as it
// makes it, before the class is set. So a window manager that holds it is asked to let it go, and once
// it has (or after a second at most, by the clock, however slow the display), the window is mapped
// again, for it to take with its class. Its answer is a change to WM_STATE, which is read only then.
static void handover(Display* display, Window window)
{
    const std::chrono::seconds longest(1);
    const auto deadline = std::chrono::steady_clock::now() + longest;
    if (managedstate(display, window) == WithdrawnState)
        return;
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    XSelectInput(display, window, attributes.your_event_mask | PropertyChangeMask);
    XWithdrawWindow(display, window, DefaultScreen(display));
    const propertyof wmstate = {window, XInternAtom(display, "WM_STATE", False)};
    bool letgo = false;
    while (!letgo && nextchange(display, wmstate, deadline))
        letgo = managedstate(display, window) == WithdrawnState;
    XSelectInput(display, window, attributes.your_event_mask);
    XMapWindow(display, window);
}

// The strips are read from the working folder, where the installed game's launcher starts it.
void findpictures()
{
}

// The taskbar and the switcher match the window to hollowmint.desktop by its class, show the icon, and
// can offer to end a game that stops answering.
void namewindow()
{
    Display* display = glXGetCurrentDisplay();
    const Window window = glXGetCurrentDrawable();
    if (display == nullptr || window == None)
        return;
    char name[] = "hollowmint", windowclass[] = "Hollowmint";
    XClassHint hint = {name, windowclass};
    XSetClassHint(display, window, &hint);
    setcardinals(display, window, "_NET_WM_PID", {static_cast<unsigned long>(getpid())});
    std::vector<unsigned long> icon;
    for (const windowicon& size : windowicons)
        appendicon(icon, size);
    setcardinals(display, window, "_NET_WM_ICON", icon);
    handover(display, window);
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
