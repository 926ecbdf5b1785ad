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
    return uniformBelow(range, [this] { return std::uint64_t(engine_()); });
}

void Generator::setCounter(Counter counter) { counter_ = counter ? counter : clockCounter; }

}  // namespace rnd
