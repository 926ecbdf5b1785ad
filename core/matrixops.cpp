// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/matrixops.h"

#include <algorithm>
#include <cstdint>

namespace calc {

Matrix sum(const Matrix &a, const Matrix &b) { return a + b; }

Matrix difference(const Matrix &a, const Matrix &b) { return a - b; }

Matrix product(const Matrix &a, const Matrix &b) { return a * b; }

Matrix transposed(const Matrix &a) { return a.transposed(); }

Matrix scaled(const Matrix &a, int factor) { return a * factor; }

std::pair<Real, Real> minMax(const Matrix &a) { return {a.min(), a.max()}; }

// Rows count from 1 in the call and from 0 in the matrix. The range is not checked here, so a 0
// would be handed on as -1.
void swapRows(Matrix &a, int x, int y) { a.swapRows(x - 1, y - 1); }

void swapColumns(Matrix &a, int x, int y) { a.swapColumns(x - 1, y - 1); }

bool mayTakeLong(const Matrix &m)
{
    // Exact sums and products cost in proportion to the digits they align:
    // the mantissas' lengths and the spread of the powers of ten.
    if (m.rows() == 0 || m.cols() == 0)
        return false;
    std::int64_t lo = 0, hi = 0, longest = 0;
    bool first = true;
    for (int i = 0; i < m.rows(); ++i)
        for (int j = 0; j < m.cols(); ++j) {
            const Real &e = m(i, j);
            // A zero needs no alignment, so its exponent must not widen the span; a matrix of
            // zeros leaves all three at 0 and gives false.
            if (e.isZero())
                continue;
            const std::int64_t digits = e.digitCount();
            longest = std::max(longest, digits);
            const std::int64_t top = e.exponent() + digits;
            lo = first ? e.exponent() : std::min(lo, e.exponent());
            hi = first ? top : std::max(hi, top);
            first = false;
        }
    // Short numbers can still be far apart: 1E300 beside 1E-200 gives hi 301 and lo -200, a span
    // of 501, although each has one digit.
    return longest > kLongDigits || hi - lo > kLongDigits;
}

SwapVerdict checkSwap(bool rows, int x, int y, int limit)
{
    const auto inRange = [limit](int v) { return v >= 1 && v <= limit; };
    if (inRange(x) && inRange(y))
        return {true, false, false, false};
    // For columns nothing is emptied; the focus goes to the first field if its number is bad,
    // otherwise to the second.
    if (!rows)
        return {false, false, false, !inRange(x)};
    // Rows: the first matching case decides, in this order.
    if (x < 0 || x > limit)
        return {false, true, false, true};
    if (y < 0 || y > limit)
        return {false, false, true, false};
    // Zeros are judged after numbers outside 0..limit, so with limit 3 the pair x = 0, y = 9 has
    // already emptied only the second field.
    if (y == 0 && x != 0)
        return {false, false, true, false};
    if (x == 0 && y != 0)
        return {false, true, false, true};
    return {false, true, true, true};  // both zero
}

}  // namespace calc
