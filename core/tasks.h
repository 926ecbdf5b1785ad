// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "core/cell.h"
#include "core/determinant.h"
#include "core/random.h"

// Tasks of the "Проверь себя" exercises: making them from the program's random
// generator, their correct answers, and reading the pupil's answer. Every size
// is 2..4 and every entry 0..50, so no value comes near the 32-bit limits.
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

// Each draws from the generator in its fixed order: the sizes, then k; then
// the entries row by row, each row left to right.
ScalarTask makeScalar(rnd::Generator &g);    // m, n, k, then A
PairTask makePair(rnd::Generator &g);        // m, n, then a[i][j] and b[i][j] in turn at each place
ProductTask makeProduct(rnd::Generator &g);  // m, n, p, then all of A, then all of B
SquareTask makeSquare(rnd::Generator &g);    // n, then A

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
