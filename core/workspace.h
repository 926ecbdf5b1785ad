// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/decimal.h"
#include "core/intmatrix.h"

namespace calc {

// An element is the exact decimal value of what was typed, and every result
// is exact too; it is rounded only when shown (num::Decimal::toDisplay).
using Real = num::Decimal;
using Matrix = num::DecimalMatrix;

// The calculator's data: what its create steps size and its result steps read.
// Owned by the calculator screens; the eight screens share it, and each keeps
// what it stored until a create or result step changes it.
struct Workspace {
    int rows = 0;    // of A
    int cols = 0;    // of A, and the determinant's order
    int colsB = 0;   // of B on the product screen
    int factor = 0;  // the scalar screen's whole number
    Matrix a;
    Matrix b;
    Matrix c;     // the last result shown in a result window
    IntMatrix d;  // the determinant screen's matrix
    // The two rows or columns of the last exchange on the swap screen, from 1.
    int swapFirst = 0;
    int swapSecond = 0;
};

// Sizes mat to rows x cols (of zeros); a negative size throws RangeError,
// which the step reports like any other failed step.
void sizeMatrix(Matrix &mat, int rows, int cols);
void sizeMatrix(IntMatrix &mat, int rows, int cols);

}  // namespace calc
