// sameround.cpp -- preloaded into the Linux game by the browser's pictures check: the browser's C
// library's rand, and a clock stopped at the second HOLLOWMINT_SECOND, so that both lay out one round.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#include <cstdint>
#include <cstdlib>
#include <ctime>

static std::uint64_t seed;

extern "C" void srand(unsigned start) noexcept
{
    seed = start - 1;
}

extern "C" int rand() noexcept
{
    seed = 6364136223846793005ULL * seed + 1;
    return static_cast<int>(seed >> 33);
}

extern "C" std::time_t time(std::time_t* now) noexcept
{
    const std::time_t second = std::atoll(std::getenv("HOLLOWMINT_SECOND"));
    if (now != nullptr)
        *now = second;
    return second;
}
