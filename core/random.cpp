// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random.h"

#include <chrono>
#include <random>

namespace rnd {

namespace {

constexpr std::uint32_t kStartSeed = 0;

std::uint64_t clockCounter()
{
    return std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

Generator::Generator() : engine_(kStartSeed), counter_(clockCounter) {}

void Generator::restart() { engine_.seed(kStartSeed); }

void Generator::randomize()
{
    const std::uint64_t t = counter_();
    // Both halves count: the low one changes fastest, the high one keeps
    // reseeds that are 2^32 ticks apart from repeating.
    std::seed_seq seq{std::uint32_t(t), std::uint32_t(t >> 32)};
    engine_.seed(seq);
}

int Generator::random(int range)
{
    if (range < 1)
        return 0;
    // Draws at or above the largest multiple of range are thrown back, so
    // that no value gets an extra share of the 2^32 raw values.
    const std::uint64_t span = std::uint64_t(1) << 32;
    const std::uint64_t r = std::uint64_t(range);
    const std::uint64_t limit = span - span % r;
    std::uint64_t x;
    do
        x = engine_();
    while (x >= limit);
    return int(x % r);
}

void Generator::setCounter(Counter counter) { counter_ = counter ? counter : clockCounter; }

}  // namespace rnd
