// platform/evdev.cpp -- Linux's gamepads, which X has no part in, read from the kernel's event devices
// in /dev/input: each device that is a pad opened without blocking and read once a frame, and pads
// plugged in or pulled out while the game runs found through inotify on the folder.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#include <dirent.h>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "hollowmint.h"

namespace {

const char* const inputfolder = "/dev/input";
const char* const devicename = "event";
// The devices that a pad brings along besides itself, by a word of their names.
const char* const notpads[] = {"Touchpad", "Motion Sensors", "IMU"};
const double stickdeadzone = 0.25; // of a stick's travel from its centre: a pad at rest is well within
const int mostreads = 16;          // of a flood, a frame: the rest waits for the next, and no frame stalls

// The buttons the game takes, each as the arrow or the button it presses.
struct button {
    int code;
    unsigned arrow, press;
};
const button buttons[] = {
    {BTN_DPAD_LEFT, arrowleft, 0}, {BTN_DPAD_UP, arrowup, 0},
    {BTN_DPAD_RIGHT, arrowright, 0}, {BTN_DPAD_DOWN, arrowdown, 0},
    {BTN_SOUTH, 0, padstart}, {BTN_START, 0, padstart}, {BTN_SELECT, 0, padback},
};

struct axis {
    int minimum, maximum, value;
};

struct pad {
    std::string path;
    int device;
    bool stick, hat;  // the left stick; the d-pad as a hat, which is one only where it runs -1 to 1
    axis x, y, hatx, haty;
    unsigned held;    // bit i: buttons[i] is down
    unsigned pressed; // bit i: buttons[i] went down since the last frame, so that a press shorter than a frame counts
    bool dropped;     // the kernel dropped events: the state is read again at the next report
};

std::vector<pad> pads;
int watch = -1;
bool watched = false; // the watch is set, or could not be, once

const int longbits = sizeof(unsigned long) * CHAR_BIT;
bool hasbit(const unsigned long* bits, int bit)
{
    return bits[bit / longbits] >> (bit % longbits) & 1;
}

// An axis's range and value, as the device gives them; one with no range is none.
bool readaxis(const pad& p, int code, axis& read)
{
    input_absinfo info{};
    if (ioctl(p.device, EVIOCGABS(code), &info) < 0 || info.maximum <= info.minimum)
        return false;
    read = {info.minimum, info.maximum, info.value};
    return true;
}

// The buttons down and the axes' values now, as at the start and after the kernel dropped events.
void readstate(pad& p)
{
    unsigned long keys[KEY_MAX / longbits + 1] = {};
    ioctl(p.device, EVIOCGKEY(sizeof keys), keys);
    p.held = 0;
    for (unsigned i = 0; i < sizeof buttons / sizeof buttons[0]; i++)
        p.held |= hasbit(keys, buttons[i].code) ? 1u << i : 0;
    p.stick = p.stick && readaxis(p, ABS_X, p.x) && readaxis(p, ABS_Y, p.y);
    p.hat = p.hat && readaxis(p, ABS_HAT0X, p.hatx) && readaxis(p, ABS_HAT0Y, p.haty);
}

bool isdpad(const axis& a)
{
    return a.minimum == -1 && a.maximum == 1;
}

// A pad has a south button, and two stick axes or a d-pad; the touchpads and motion sensors that come
// with one, keyboards and mice are left alone.
bool ispad(pad& p)
{
    char name[256] = "";
    ioctl(p.device, EVIOCGNAME(sizeof name - 1), name);
    for (const char* other : notpads) {
        if (std::strstr(name, other) != nullptr)
            return false;
    }
    unsigned long keys[KEY_MAX / longbits + 1] = {}, axes[ABS_MAX / longbits + 1] = {};
    if (ioctl(p.device, EVIOCGBIT(EV_KEY, sizeof keys), keys) < 0 || !hasbit(keys, BTN_SOUTH))
        return false;
    ioctl(p.device, EVIOCGBIT(EV_ABS, sizeof axes), axes);
    p.stick = hasbit(axes, ABS_X) && hasbit(axes, ABS_Y) && readaxis(p, ABS_X, p.x) && readaxis(p, ABS_Y, p.y);
    p.hat = hasbit(axes, ABS_HAT0X) && hasbit(axes, ABS_HAT0Y) && readaxis(p, ABS_HAT0X, p.hatx) &&
            readaxis(p, ABS_HAT0Y, p.haty) && isdpad(p.hatx) && isdpad(p.haty);
    const bool dpad = hasbit(keys, BTN_DPAD_UP) && hasbit(keys, BTN_DPAD_DOWN) && hasbit(keys, BTN_DPAD_LEFT) &&
                      hasbit(keys, BTN_DPAD_RIGHT);
    return p.stick || p.hat || dpad;
}

void plug(const char* name)
{
    const std::string path = std::string(inputfolder) + '/' + name;
    if (std::strncmp(name, devicename, std::strlen(devicename)) != 0)
        return;
    for (const pad& p : pads) {
        if (p.path == path)
            return;
    }
    pad p{};
    p.path = path;
    // One that can't be opened yet, or ever, is tried again when its permissions change.
    p.device = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (p.device < 0)
        return;
    if (!ispad(p)) {
        close(p.device);
        return;
    }
    readstate(p);
    pads.push_back(p);
}

void unplug(const char* name)
{
    const std::string path = std::string(inputfolder) + '/' + name;
    for (auto p = pads.begin(); p != pads.end(); ++p) {
        if (p->path == path) {
            close(p->device);
            pads.erase(p);
            return;
        }
    }
}

void plugall()
{
    DIR* folder = opendir(inputfolder);
    if (folder == nullptr)
        return;
    while (const dirent* entry = readdir(folder))
        plug(entry->d_name);
    closedir(folder);
}

// The watch first, so that no pad plugged in meanwhile is missed; without /dev/input, no pads.
void startwatching()
{
    watched = true;
    watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch >= 0 && inotify_add_watch(watch, inputfolder, IN_CREATE | IN_DELETE | IN_ATTRIB) < 0) {
        close(watch);
        watch = -1;
    }
    if (watch >= 0)
        plugall();
}

void readwatch()
{
    alignas(inotify_event) char news[4096];
    ssize_t got;
    while ((got = read(watch, news, sizeof news)) > 0) {
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(news + at);
            if (event->mask & IN_Q_OVERFLOW)
                plugall();
            else if (event->len > 0 && (event->mask & IN_DELETE))
                unplug(event->name);
            else if (event->len > 0)
                plug(event->name);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

axis* axisof(pad& p, int code)
{
    switch (code) {
    case ABS_X:     return &p.x;
    case ABS_Y:     return &p.y;
    case ABS_HAT0X: return &p.hatx;
    case ABS_HAT0Y: return &p.haty;
    }
    return nullptr;
}

void take(pad& p, const input_event& event)
{
    if (event.type == EV_SYN && event.code == SYN_DROPPED) {
        p.dropped = true;
    } else if (event.type == EV_SYN && event.code == SYN_REPORT && p.dropped) {
        p.dropped = false;
        readstate(p);
    } else if (p.dropped) {
        return;
    } else if (event.type == EV_KEY) {
        for (unsigned i = 0; i < sizeof buttons / sizeof buttons[0]; i++) {
            if (buttons[i].code == event.code) {
                p.pressed |= event.value != 0 ? 1u << i : 0;
                p.held = event.value != 0 ? p.held | 1u << i : p.held & ~(1u << i);
            }
        }
    } else if (event.type == EV_ABS && axisof(p, event.code) != nullptr) {
        axisof(p, event.code)->value = event.value;
    }
}

// Takes in what the pad sent since the last frame; false once it is pulled out, or fails.
bool drain(pad& p)
{
    input_event events[64];
    for (int reads = 0; reads < mostreads; reads++) {
        const ssize_t got = read(p.device, events, sizeof events);
        if (got < 0)
            return errno == EAGAIN || errno == EINTR;
        for (std::size_t i = 0; i < static_cast<std::size_t>(got) / sizeof(input_event); i++)
            take(p, events[i]);
        if (static_cast<std::size_t>(got) < sizeof events)
            return true;
    }
    return true;
}

// -1, 0 or 1: past the dead zone below the centre of the axis's range, within it, or past it above;
// a value outside the range is past its end all the same.
int tilt(const axis& a, double deadzone)
{
    const double centre = (static_cast<double>(a.minimum) + a.maximum) / 2;
    const double along = (a.value - centre) / (a.maximum - centre);
    return along > deadzone ? 1 : along < -deadzone ? -1 : 0;
}

unsigned arrowsfor(int across, int downward)
{
    return (across < 0 ? arrowleft : 0) | (downward < 0 ? arrowup : 0) | (across > 0 ? arrowright : 0) |
           (downward > 0 ? arrowdown : 0);
}

padstate stateof(const pad& p)
{
    padstate state{0, 0};
    for (unsigned i = 0; i < sizeof buttons / sizeof buttons[0]; i++) {
        if ((p.held | p.pressed) & 1u << i) {
            state.arrows |= buttons[i].arrow;
            state.buttons |= buttons[i].press;
        }
    }
    if (p.stick)
        state.arrows |= arrowsfor(tilt(p.x, stickdeadzone), tilt(p.y, stickdeadzone));
    if (p.hat)
        state.arrows |= arrowsfor(tilt(p.hatx, 0), tilt(p.haty, 0));
    return state;
}

} // namespace

padstate readpads()
{
    if (!watched)
        startwatching();
    if (watch >= 0)
        readwatch();
    padstate all{0, 0};
    for (auto p = pads.begin(); p != pads.end();) {
        if (!drain(*p)) {
            close(p->device);
            p = pads.erase(p);
            continue;
        }
        const padstate state = stateof(*p);
        all.arrows |= state.arrows;
        all.buttons |= state.buttons;
        p->pressed = 0;
        ++p;
    }
    return all;
}
