// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/exercisekind.h"
#include "core/intmatrix.h"
#include "core/tasks.h"

// "Варианты для класса": one set of variants of the exercises' tasks for a
// whole class, each pupil a variant. A set is made from its number alone
// (with the options chosen), by a generator of its own: the exercises' one
// generator is never drawn from, so their tasks come as before. The same
// number and options give the same set on any machine and with any standard
// library: the engine, the seeding and the mapping of its output to numbers
// are all written out here.
namespace variants {

// The exercises' five kinds, in the order of the "Проверь себя" menu.
using Kind = ExerciseKind;
inline constexpr int kKinds = kExerciseKinds;
inline constexpr const std::array<Kind, kKinds> &kAllKinds = kAllExerciseKinds;

// The numbers of the tasks: as the exercises draw them (entries 0..50, k
// 0..14) or simpler ones, every entry and k from −9 to 9; never the trivial
// ones (see makeSet). Sizes are 2..4 in both.
enum class Numbers { AsExercises, Simpler };

inline constexpr int kMaxPerKind = 5;
inline constexpr int kMaxVariants = 40;
inline constexpr int kMinSetNumber = 1;
inline constexpr int kMaxSetNumber = 999999;

struct Options {
    // Tasks of each kind in every variant, by Kind; 0 leaves the kind out.
    std::array<int, kKinds> counts{};
    int variants = 1;
    int setNumber = kMinSetNumber;
    Numbers numbers = Numbers::AsExercises;

    int count(Kind kind) const { return counts[std::size_t(kind)]; }
    bool operator==(const Options &) const = default;
};

// One task and its answer. k·A: k and A; A + B, A − B: A and B of one size;
// A·B: A is m×n, B is n×p; det A: A square, the answer 1×1.
struct Task {
    Kind kind = Kind::Scalar;
    int k = 0;
    IntMatrix a, b;
    IntMatrix answer;

    // Alike when they ask the same: the answer follows from the rest.
    bool sameAs(const Task &other) const
    {
        return kind == other.kind && k == other.k && a == other.a && b == other.b;
    }
};

// A variant's tasks: the kinds in menu order, each as many times as asked.
struct Variant {
    std::vector<Task> tasks;
};

// The set the options describe. Throws RangeError when a count, the number of
// variants or the set number is outside its range (0..5, 1..40, 1..999999),
// or when no kind is chosen.
//
// Guarantees:
// - fair: the i-th task of a kind has the same sizes in every variant (drawn
//   once for the set), so every pupil has the same work;
// - nothing trivial: k is never −1, 0 or 1, no matrix is all zeros, and no
//   determinant is 0 (so none has a row or a column of zeros);
// - no task appears twice in a set, so no two variants are alike.
// A task that breaks a rule is drawn again; so many tasks of each shape exist
// (the fewest, simpler 2×2 determinants that are not 0, are over 10^5)
// against the at most 40 of one kind and place in a set that a redraw always
// succeeds within its bound.
//
// Each variant's tasks of one kind come from a stream of their own, seeded by
// the set number, the numbers choice, the kind and the variant's place, and
// the kind's sizes from one more stream (variant −1), so that adding variants
// or kinds keeps the variants already there as they were.
std::vector<Variant> makeSet(const Options &options);

// The numbers a choice stands for.
tasks::Ranges rangesOf(Numbers numbers);
// makeSet with other ranges than the choice's: how the rules give way where
// too few tasks exist. A task that cannot be drawn apart from the others in
// its bound of redraws is the first that kept the other rules, or, when none
// did, the last drawn.
std::vector<Variant> makeSet(const Options &options, const tasks::Ranges &ranges);

// SplitMix64 (Steele, Lea and Flood), a 64-bit generator whose whole state is
// one counter: defined by plain 64-bit arithmetic, so every machine draws the
// same numbers from the same seed.
class Stream {
public:
    explicit Stream(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // A whole number from 0 to range − 1, each equally likely: the top 32 bits
    // of a draw, those at or above the largest multiple of range thrown back,
    // taken modulo range. 0 when range < 1.
    int below(int range);
    // From lo to hi, both included.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }

private:
    std::uint64_t state_;
};

// The seed of the stream of one variant's tasks of one kind (variant from 0;
// −1 for the stream of the kind's sizes).
std::uint64_t streamSeed(int setNumber, Numbers numbers, Kind kind, int variant);

}  // namespace variants
