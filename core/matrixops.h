// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <utility>

#include "core/workspace.h"

// The calculator's matrix arithmetic. The matrices carry their shapes; the
// create steps size them to the workspace's dimensions.
namespace calc {

// A + B and A - B, element by element (same shape).
Matrix sum(const Matrix &a, const Matrix &b);
Matrix difference(const Matrix &a, const Matrix &b);

// A * B for A of rows x inner and B of inner x cols: rows x cols, exact.
Matrix product(const Matrix &a, const Matrix &b);

// The transpose of A (rows x cols): cols x rows.
Matrix transposed(const Matrix &a);

// factor * a[i][j] for every element.
Matrix scaled(const Matrix &a, int factor);

// The smallest and largest element of a (not empty), compared exactly.
std::pair<Real, Real> minMax(const Matrix &a);

// Exchange rows (or columns) x and y of a, counted from 1. The numbers must
// lie within the matrix.
void swapRows(Matrix &a, int x, int y);
void swapColumns(Matrix &a, int x, int y);

// Whether a step on m may keep the pupil waiting (a busy cursor is shown):
// numbers of more than kLongDigits digits, or powers of ten further apart.
// Typed numbers of 15 digits within E-20..E20 are far from it.
constexpr int kLongDigits = 400;
bool mayTakeLong(const Matrix &m);

// What the swap screen does with the two numbers it was given, limit being the
// number of rows (or of columns) of the matrix.
struct SwapVerdict {
    bool valid;        // both numbers lie in 1..limit
    bool clearFirst;   // the first field is emptied
    bool clearSecond;  // the second field is emptied
    bool focusFirst;   // the first field takes the focus (else the second)
};
// A bad number empties its field when rows are exchanged; when columns are,
// the text stays for the user to correct.
SwapVerdict checkSwap(bool rows, int x, int y, int limit);

}  // namespace calc
