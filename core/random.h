// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <random>

namespace rnd {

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

    // nullptr brings back the running clock.
    void setCounter(Counter counter);

private:
    std::mt19937 engine_;
    Counter counter_;
};

}  // namespace rnd
