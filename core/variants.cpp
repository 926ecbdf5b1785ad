// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/variants.h"

#include <cstddef>
#include <optional>
#include <set>

#include "core/errors.h"
#include "core/random.h"
#include "core/tasks.h"

namespace variants {

std::uint64_t Stream::next()
{
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int Stream::below(int range)
{
    return rnd::uniformBelow(range, [this] { return next() >> 32; });
}

namespace {

// One SplitMix64 step from h ^ x: folds a word into a seed.
std::uint64_t mixed(std::uint64_t h, std::uint64_t x)
{
    Stream s(h ^ x);
    return s.next();
}

// A task breaking a rule is drawn again at most this often. The i-th tasks
// of a kind in a set are at most 40 of one shape, and there are over 10^5
// tasks of each shape to draw from, so a draw is a repeat with a chance below
// 0.04 %; a trivial k comes in 3 of 19 simpler draws, a simpler 2×2
// determinant is 0 in 2.3 % of draws, other rules far less often. So with the
// program's ranges the bound is never reached; it is there for ranges so
// narrow that the rules cannot be kept, where it ends the redrawing.
constexpr int kMaxDraws = 1000;

// The draws go in the exercises' order, the sizes given: k, then the entries
// row by row (A + B and A − B an entry of A and one of B at each place).
Task draw(Kind kind, Stream &s, const tasks::Shape &shape, const tasks::Ranges &r)
{
    Task t;
    t.kind = kind;
    switch (kind) {
    case Kind::Scalar: {
        const tasks::ScalarTask x = tasks::makeScalar(s, shape, r);
        t.k = x.k;
        t.a = x.a;
        t.answer = tasks::scaled(x);
        break;
    }
    case Kind::Sum:
    case Kind::Difference: {
        const tasks::PairTask x = tasks::makePair(s, shape, r);
        t.a = x.a;
        t.b = x.b;
        t.answer = kind == Kind::Sum ? tasks::sum(x) : tasks::difference(x);
        break;
    }
    case Kind::Product: {
        const tasks::ProductTask x = tasks::makeProduct(s, shape, r);
        t.a = x.a;
        t.b = x.b;
        t.answer = tasks::product(x);
        break;
    }
    case Kind::Determinant: {
        const tasks::SquareTask x = tasks::makeSquare(s, shape, r);
        t.a = x.a;
        t.answer = {{tasks::determinant(x)}};
        break;
    }
    }
    return t;
}

bool allZero(const IntMatrix &x)
{
    for (const auto &row : x)
        for (int v : row)
            if (v != 0)
                return false;
    return true;
}

// Whether the task asks for real work: k not −1, 0 or 1, no matrix of zeros,
// a determinant not 0. The determinant is exact here: with entries within ±50
// and order at most 4 it stays below 4!·50^4, far inside 32 bits.
bool nonTrivial(const Task &t)
{
    if (t.kind == Kind::Scalar && t.k >= -1 && t.k <= 1)
        return false;
    if (allZero(t.a) || (!t.b.empty() && allZero(t.b)))
        return false;
    return t.kind != Kind::Determinant || t.answer[0][0] != 0;
}

void checkOptions(const Options &o)
{
    bool any = false;
    for (int c : o.counts) {
        if (c < 0 || c > kMaxPerKind)
            throw RangeError();
        any = any || c > 0;
    }
    if (!any || o.variants < 1 || o.variants > kMaxVariants || o.setNumber < kMinSetNumber ||
        o.setNumber > kMaxSetNumber)
        throw RangeError();
}

// What tells tasks of one kind apart, as one row of numbers: k, then each
// matrix's size and entries.
std::vector<int> keyOf(const Task &t)
{
    std::vector<int> key{t.k};
    for (const IntMatrix *x : {&t.a, &t.b}) {
        key.push_back(int(x->size()));
        key.push_back(x->empty() ? 0 : int((*x)[0].size()));
        for (const auto &row : *x)
            key.insert(key.end(), row.begin(), row.end());
    }
    return key;
}

}  // namespace

std::uint64_t streamSeed(int setNumber, Numbers numbers, Kind kind, int variant)
{
    std::uint64_t h = 0x5a656c676172696eULL;  // any fixed start
    h = mixed(h, std::uint64_t(std::uint32_t(setNumber)));
    h = mixed(h, numbers == Numbers::Simpler ? 2 : 1);
    h = mixed(h, std::uint64_t(kind) + 1);
    h = mixed(h, std::uint64_t(std::uint32_t(variant)));
    return h;
}

tasks::Ranges rangesOf(Numbers numbers)
{
    return numbers == Numbers::Simpler ? tasks::Ranges{-9, 9, -9, 9} : tasks::kExerciseRanges;
}

std::vector<Variant> makeSet(const Options &options)
{
    return makeSet(options, rangesOf(options.numbers));
}

std::vector<Variant> makeSet(const Options &options, const tasks::Ranges &range)
{
    checkOptions(options);
    std::vector<Variant> set(std::size_t(options.variants));
    for (Kind kind : kAllKinds) {
        const int count = options.count(kind);
        if (count == 0)
            continue;
        // The sizes of the kind's tasks, the same in every variant.
        Stream sizes(streamSeed(options.setNumber, options.numbers, kind, -1));
        std::vector<tasks::Shape> shapes;
        for (int i = 0; i < count; ++i)
            shapes.push_back(tasks::drawShape(sizes, kind));
        std::set<std::vector<int>> drawn;  // this kind's tasks in the set so far
        for (int v = 0; v < options.variants; ++v) {
            Stream stream(streamSeed(options.setNumber, options.numbers, kind, v));
            for (const tasks::Shape &shape : shapes) {
                Task t;
                std::optional<Task> fair;  // the first that kept the other rules
                for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
                    t = draw(kind, stream, shape, range);
                    if (!nonTrivial(t))
                        continue;
                    if (drawn.insert(keyOf(t)).second) {
                        fair.reset();
                        break;
                    }
                    if (!fair)
                        fair = t;
                }
                set[std::size_t(v)].tasks.push_back(fair ? std::move(*fair) : std::move(t));
            }
        }
    }
    return set;
}

}  // namespace variants
