// fakexinput.cpp -- built by make test-windows as xinput1_4.dll, which Wine loads from beside the game's
// exe in place of its own with WINEDLLOVERRIDES=xinput1_4=n,b: one pad, in the first slot, connected
// while the file that HOLLOWMINT_FAKEPAD names is there, its buttons the hexadecimal number in it.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#include <windows.h>
#include <xinput.h>

#include <cstdio>
#include <cstdlib>

// The file is read again at most every 100 ms, so that the frames pay little for the test's pad.
extern "C" __declspec(dllexport) DWORD WINAPI XInputGetState(DWORD slot, XINPUT_STATE* state)
{
    const ULONGLONG readevery = 100;
    static ULONGLONG lastread;
    static bool connected;
    static unsigned buttons;
    const ULONGLONG now = GetTickCount64();
    if (now - lastread >= readevery) {
        lastread = now;
        const char* name = std::getenv("HOLLOWMINT_FAKEPAD");
        FILE* file = name != nullptr ? std::fopen(name, "r") : nullptr;
        connected = file != nullptr && std::fscanf(file, "%x", &buttons) == 1;
        if (file != nullptr)
            std::fclose(file);
    }
    if (slot != 0 || !connected)
        return ERROR_DEVICE_NOT_CONNECTED;
    *state = {};
    state->Gamepad.wButtons = static_cast<WORD>(buttons);
    return ERROR_SUCCESS;
}
