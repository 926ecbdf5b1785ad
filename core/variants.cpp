// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/variants.h"

#include <cstddef>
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

// A task breaking a rule is drawn again at most this often. With at most 200
// tasks of a kind in a set and over 10^5 tasks of each kind to draw from, a
// draw is a repeat with a chance below 0.2 %; a simpler 2×2 determinant is 0
// in 2.3 % of draws, 3×3 and 4×4 ones far less often. So with the program's
// ranges the bound is never reached; it is there for ranges so narrow that
// the rules cannot be kept, where it ends the redrawing.
constexpr int kMaxDraws = 1000;

int drawSize(Stream &s) { return s.between(2, 4); }

IntMatrix sized(int rows, int cols)
{
    return IntMatrix(std::size_t(rows), std::vector<int>(std::size_t(cols)));
}

void fill(Stream &s, const Ranges &r, IntMatrix &x)
{
    for (auto &row : x)
        for (int &v : row)
            v = s.between(r.lo, r.hi);
}

// The draws go in the exercises' order: the sizes, then k, then the entries
// row by row (A + B and A − B an entry of A and one of B at each place).
Task draw(Kind kind, Stream &s, const Ranges &r)
{
    Task t;
    t.kind = kind;
    switch (kind) {
    case Kind::Scalar: {
        tasks::ScalarTask x;
        x.m = drawSize(s);
        x.n = drawSize(s);
        x.k = s.between(r.kLo, r.kHi);
        x.a = sized(x.m, x.n);
        fill(s, r, x.a);
        t.k = x.k;
        t.a = x.a;
        t.answer = tasks::scaled(x);
        break;
    }
    case Kind::Sum:
    case Kind::Difference: {
        tasks::PairTask x;
        x.m = drawSize(s);
        x.n = drawSize(s);
        x.a = sized(x.m, x.n);
        x.b = sized(x.m, x.n);
        for (std::size_t i = 0; i < x.a.size(); ++i)
            for (std::size_t j = 0; j < x.a[i].size(); ++j) {
                x.a[i][j] = s.between(r.lo, r.hi);
                x.b[i][j] = s.between(r.lo, r.hi);
            }
        t.a = x.a;
        t.b = x.b;
        t.answer = kind == Kind::Sum ? tasks::sum(x) : tasks::difference(x);
        break;
    }
    case Kind::Product: {
        tasks::ProductTask x;
        x.m = drawSize(s);
        x.n = drawSize(s);
        x.p = drawSize(s);
        x.a = sized(x.m, x.n);
        x.b = sized(x.n, x.p);
        fill(s, r, x.a);
        fill(s, r, x.b);
        t.a = x.a;
        t.b = x.b;
        t.answer = tasks::product(x);
        break;
    }
    case Kind::Determinant: {
        tasks::SquareTask x;
        x.n = drawSize(s);
        x.a = sized(x.n, x.n);
        fill(s, r, x.a);
        t.a = x.a;
        t.answer = {{tasks::determinant(x)}};
        break;
    }
    }
    return t;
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

Ranges rangesOf(Numbers numbers)
{
    return numbers == Numbers::Simpler ? Ranges{-9, 9, -9, 9} : Ranges{0, 50, 0, 14};
}

std::vector<Variant> makeSet(const Options &options)
{
    return makeSet(options, rangesOf(options.numbers));
}

std::vector<Variant> makeSet(const Options &options, const Ranges &range)
{
    checkOptions(options);
    std::vector<Variant> set(std::size_t(options.variants));
    for (Kind kind : kAllKinds) {
        const int count = options.count(kind);
        if (count == 0)
            continue;
        std::set<std::vector<int>> drawn;  // this kind's tasks in the set so far
        for (int v = 0; v < options.variants; ++v) {
            Stream stream(streamSeed(options.setNumber, options.numbers, kind, v));
            for (int i = 0; i < count; ++i) {
                Task t;
                for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
                    t = draw(kind, stream, range);
                    const bool zeroDet = kind == Kind::Determinant &&
                                         options.numbers == Numbers::Simpler && t.answer[0][0] == 0;
                    if (!zeroDet && drawn.insert(keyOf(t)).second)
                        break;
                }
                set[std::size_t(v)].tasks.push_back(std::move(t));
            }
        }
    }
    return set;
}

}  // namespace variants
