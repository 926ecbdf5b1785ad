// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "core/cell.h"
#include "core/determinant.h"
#include "core/exercisekind.h"

// Tasks of the "Проверь себя" exercises and of the variants for a class:
// drawing them, their correct answers, and reading the pupil's answer. Every
// size is 2..4 and every number within ±50, so no value comes near the 32-bit
// limits.
namespace tasks {

// k·A.
struct ScalarTask {
    int m = 0, n = 0, k = 0;
    IntMatrix a;
};
// A + B and A − B: two m×n matrices.
struct PairTask {
    int m = 0, n = 0;
    IntMatrix a, b;
};
// A·B: A is m×n, B is n×p.
struct ProductTask {
    int m = 0, n = 0, p = 0;
    IntMatrix a, b;
};
// det A: A is n×n.
struct SquareTask {
    int n = 0;
    IntMatrix a;
};

// The numbers a task is drawn from: entries from lo to hi, k from kLo to kHi.
struct Ranges {
    int lo, hi, kLo, kHi;
};
// The exercises' own: entries 0..50, k 0..14.
inline constexpr Ranges kExerciseRanges{0, 50, 0, 14};
inline constexpr int kMinSize = 2;
inline constexpr int kMaxSize = 4;

// The sizes of a task: m×n (A·B: A m×n, B n×p; det A: n×n, m = n).
struct Shape {
    int m = 0, n = 0, p = 0;
};

// A task is drawn from a Source: anything with `int below(int range)`, a
// whole number from 0 to range − 1 (rnd::Generator, variants::Stream). Every
// maker draws in one fixed order: the sizes, then k, then the entries row by
// row, each row left to right. The exercises draw the sizes with the rest;
// a set of variants draws them once for every variant and hands them in.
template <class Source>
int between(Source &s, int lo, int hi)
{
    return lo + s.below(hi - lo + 1);
}

// m, n (A·B: m, n, p; det A: n).
template <class Source>
Shape drawShape(Source &s, ExerciseKind kind)
{
    Shape x;
    x.m = between(s, kMinSize, kMaxSize);
    if (kind == ExerciseKind::Determinant) {
        x.n = x.m;
        return x;
    }
    x.n = between(s, kMinSize, kMaxSize);
    if (kind == ExerciseKind::Product)
        x.p = between(s, kMinSize, kMaxSize);
    return x;
}

template <class Source>
void fill(Source &s, const Ranges &r, IntMatrix &x)
{
    for (auto &row : x)
        for (int &v : row)
            v = between(s, r.lo, r.hi);
}

inline IntMatrix sized(int rows, int cols)
{
    return IntMatrix(std::size_t(rows), std::vector<int>(std::size_t(cols)));
}

// k, then A.
template <class Source>
ScalarTask makeScalar(Source &s, const Shape &shape, const Ranges &r)
{
    ScalarTask t{shape.m, shape.n, between(s, r.kLo, r.kHi), sized(shape.m, shape.n)};
    fill(s, r, t.a);
    return t;
}

// a[i][j] and b[i][j] in turn at each place.
template <class Source>
PairTask makePair(Source &s, const Shape &shape, const Ranges &r)
{
    PairTask t{shape.m, shape.n, sized(shape.m, shape.n), sized(shape.m, shape.n)};
    for (std::size_t i = 0; i < t.a.size(); ++i)
        for (std::size_t j = 0; j < t.a[i].size(); ++j) {
            t.a[i][j] = between(s, r.lo, r.hi);
            t.b[i][j] = between(s, r.lo, r.hi);
        }
    return t;
}

// All of A, then all of B.
template <class Source>
ProductTask makeProduct(Source &s, const Shape &shape, const Ranges &r)
{
    ProductTask t{shape.m, shape.n, shape.p, sized(shape.m, shape.n), sized(shape.n, shape.p)};
    fill(s, r, t.a);
    fill(s, r, t.b);
    return t;
}

template <class Source>
SquareTask makeSquare(Source &s, const Shape &shape, const Ranges &r)
{
    SquareTask t{shape.n, sized(shape.n, shape.n)};
    fill(s, r, t.a);
    return t;
}

// The exercises' tasks: the sizes drawn first, then as above.
template <class Source>
ScalarTask makeScalar(Source &s, const Ranges &r = kExerciseRanges)
{
    const Shape shape = drawShape(s, ExerciseKind::Scalar);
    return makeScalar(s, shape, r);
}
template <class Source>
PairTask makePair(Source &s, const Ranges &r = kExerciseRanges)
{
    const Shape shape = drawShape(s, ExerciseKind::Sum);
    return makePair(s, shape, r);
}
template <class Source>
ProductTask makeProduct(Source &s, const Ranges &r = kExerciseRanges)
{
    const Shape shape = drawShape(s, ExerciseKind::Product);
    return makeProduct(s, shape, r);
}
template <class Source>
SquareTask makeSquare(Source &s, const Ranges &r = kExerciseRanges)
{
    const Shape shape = drawShape(s, ExerciseKind::Determinant);
    return makeSquare(s, shape, r);
}

IntMatrix scaled(const ScalarTask &t);    // k·a[i][j]
IntMatrix sum(const PairTask &t);         // a[i][j] + b[i][j]
IntMatrix difference(const PairTask &t);  // a[i][j] − b[i][j]
IntMatrix product(const ProductTask &t);  // Σ a[i][s]·b[s][j]
int determinant(const SquareTask &t);     // det32::Determinant on a copy of a

// Reads the typed answer cell by cell, row by row, each row left to right,
// into answer (sized to fit). Stops at the first empty cell and returns it;
// the cells before it stay read. A cell that is not a whole number throws
// ConvertError there, the cells before it read and the rest not.
std::optional<Cell> readAnswer(const TextMatrix &typed, IntMatrix &answer);

// How many entries of answer differ from the correct answer (same shape).
int countWrong(const IntMatrix &answer, const IntMatrix &correct);

}  // namespace tasks
