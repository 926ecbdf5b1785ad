// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <random>

namespace rnd {

// A whole number from 0 to range - 1, every value equally likely, from raw
// 32-bit draws: draws at or above the largest multiple of range are thrown
// back, so that no value gets an extra share of the 2^32 raw values. 0 when
// range < 1.
template <class Draw32>
int uniformBelow(int range, Draw32 draw)
{
    if (range < 1)
        return 0;
    const std::uint64_t span = std::uint64_t(1) << 32;
    const std::uint64_t r = std::uint64_t(range);
    const std::uint64_t limit = span - span % r;
    std::uint64_t x;
    do
        x = draw();
    while (x >= limit);
    return int(x % r);
}

// The program's random generator: one for the whole program (the window set
// owns it and hands it to every exercise window), so that the exercises draw
// from one sequence. It starts from a fixed seed, so until a window reseeds it
// the draws are the same at every run.
class Generator {
public:
    // The counter randomize() reads; tests put a fixed one in place.
    using Counter = std::uint64_t (*)();

    Generator();

    // Back to the start-up state.
    void restart();

    // Reseeds from a running clock counter.
    void randomize();

    // A whole number from 0 to range - 1, every value equally likely; 0 when
    // range < 1.
    int random(int range);
    // The same, under the name the task makers draw by (see core/tasks.h).
    int below(int range) { return random(range); }

    // nullptr brings back the running clock.
    void setCounter(Counter counter);

private:
    std::mt19937 engine_;
    Counter counter_;
};

}  // namespace rnd
