#pragma once
#include <cstdint>

// The program's one random generator, shared by every exercise window. It
// starts from a fixed seed, so until a window reseeds it the draws are the same
// at every run.
namespace rnd {

// Back to the start-up state (the window set calls it when it is created).
void restart();

// Reseeds from a running clock counter.
void Randomize();

// A whole number from 0 to range - 1, every value equally likely; 0 when
// range < 1.
int Random(int range);

// The counter Randomize reads; tests put a fixed one in place. nullptr brings
// back the running clock.
using Counter = std::uint64_t (*)();
void setCounter(Counter counter);

}  // namespace rnd
