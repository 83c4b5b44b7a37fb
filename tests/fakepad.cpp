// fakepad.cpp -- preloaded into the game by the play test: a folder of the test's, named by
// HOLLOWMINT_FAKEINPUT, stands in for /dev/input, where each FIFO named event* is a pad that the test
// writes input_event records into, and plugs and pulls by making and removing it. The pad's name says
// its layout: an Xbox pad (the d-pad a hat), a Steam Deck (the d-pad buttons, its hat a trackpad), or
// with "touchpad" in its name, the touchpad that a pad brings along, laid out as the pad itself.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

template <typename function> function* next(const char* name)
{
    return reinterpret_cast<function*>(dlsym(RTLD_NEXT, name));
}

// Made at the first call, as a library's earlier open may come before this one's static objects are.
static const std::string& folder()
{
    static const std::string fake = std::getenv("HOLLOWMINT_FAKEINPUT");
    return fake;
}

static std::string faked(const char* path)
{
    const char* const input = "/dev/input";
    return std::strncmp(path, input, std::strlen(input)) == 0 ? folder() + (path + std::strlen(input)) : path;
}

// open takes a mode only where it may make a file.
static int openfaked(const char* path, int flags, va_list more)
{
    const mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(more, mode_t) : 0;
    return next<int(const char*, int, ...)>("open64")(faked(path).c_str(), flags, mode);
}

// open by both its names: a 32-bit build's headers give it open64's.
extern "C" int fakeopen(const char* path, int flags, ...) __asm__("open");
extern "C" int fakeopen(const char* path, int flags, ...)
{
    va_list more;
    va_start(more, flags);
    const int opened = openfaked(path, flags, more);
    va_end(more);
    return opened;
}

extern "C" int fakeopen64(const char* path, int flags, ...) __asm__("open64");
extern "C" int fakeopen64(const char* path, int flags, ...)
{
    va_list more;
    va_start(more, flags);
    const int opened = openfaked(path, flags, more);
    va_end(more);
    return opened;
}

extern "C" DIR* opendir(const char* path)
{
    return next<decltype(opendir)>("opendir")(faked(path).c_str());
}

extern "C" int inotify_add_watch(int watch, const char* path, uint32_t mask)
{
    return next<decltype(inotify_add_watch)>("inotify_add_watch")(watch, faked(path).c_str(), mask);
}

static void setbits(void* bits, std::size_t size, std::initializer_list<int> set)
{
    std::memset(bits, 0, size);
    for (const int bit : set) {
        if (static_cast<std::size_t>(bit / CHAR_BIT) < size)
            static_cast<unsigned char*>(bits)[bit / CHAR_BIT] |= 1 << bit % CHAR_BIT;
    }
}

// The evdev questions that the game asks of a FIFO, answered for the pad its name lays out.
static int answer(const char* name, unsigned long request, void* reply)
{
    const bool deck = std::strstr(name, "deck") != nullptr;
    const std::size_t size = _IOC_SIZE(request);
    if (request == EVIOCGNAME(size)) {
        std::strncpy(static_cast<char*>(reply), std::strstr(name, "touchpad") ? "Fake pad Touchpad" : "Fake pad", size);
    } else if (request == EVIOCGBIT(EV_KEY, size) && deck) {
        setbits(reply, size, {BTN_SOUTH, BTN_START, BTN_SELECT, BTN_DPAD_UP, BTN_DPAD_DOWN, BTN_DPAD_LEFT, BTN_DPAD_RIGHT});
    } else if (request == EVIOCGBIT(EV_KEY, size)) {
        setbits(reply, size, {BTN_SOUTH, BTN_START, BTN_SELECT});
    } else if (request == EVIOCGKEY(size)) {
        setbits(reply, size, {}); // no button down
    } else if (request == EVIOCGBIT(EV_ABS, size)) {
        setbits(reply, size, {ABS_X, ABS_Y, ABS_HAT0X, ABS_HAT0Y});
    } else if (_IOC_TYPE(request) == 'E' && _IOC_NR(request) >= _IOC_NR(EVIOCGABS(0)) &&
               _IOC_NR(request) <= _IOC_NR(EVIOCGABS(ABS_MAX))) {
        const bool hat = _IOC_NR(request) >= _IOC_NR(EVIOCGABS(ABS_HAT0X));
        const int most = hat && !deck ? 1 : 32767;
        *static_cast<input_absinfo*>(reply) = {0, -most, most, 0, 0, 0};
    } else {
        errno = ENOTTY;
        return -1;
    }
    return 0;
}

// A FIFO of the folder's is answered; anything else goes on to the real call of the name given.
static int ioctlfaked(const char* name, int device, unsigned long request, void* reply)
{
    struct stat file;
    char path[PATH_MAX] = "";
    if (fstat(device, &file) == 0 && S_ISFIFO(file.st_mode) &&
        readlink(("/proc/self/fd/" + std::to_string(device)).c_str(), path, sizeof path - 1) > 0 &&
        std::strncmp(path, (folder() + '/').c_str(), folder().size() + 1) == 0)
        return answer(path + folder().size() + 1, request, reply);
    return next<int(int, unsigned long, ...)>(name)(device, request, reply);
}

// ioctl by both its names: a 32-bit build with 64-bit times calls it __ioctl_time64.
extern "C" int fakeioctl(int device, unsigned long request, ...) __asm__("ioctl");
extern "C" int fakeioctl(int device, unsigned long request, ...)
{
    va_list more;
    va_start(more, request);
    void* reply = va_arg(more, void*);
    va_end(more);
    return ioctlfaked("ioctl", device, request, reply);
}

extern "C" int fakeioctltime64(int device, unsigned long request, ...) __asm__("__ioctl_time64");
extern "C" int fakeioctltime64(int device, unsigned long request, ...)
{
    va_list more;
    va_start(more, request);
    void* reply = va_arg(more, void*);
    va_end(more);
    return ioctlfaked("__ioctl_time64", device, request, reply);
}
