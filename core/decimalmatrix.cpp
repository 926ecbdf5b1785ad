// SPDX-License-Identifier: GPL-3.0-or-later
// DecimalMatrix: its shape, element-wise arithmetic and the operations that
// move elements. The matrix product is in decimalproduct.cpp.
#include <algorithm>
#include <cstddef>

#include "core/decimal.h"
#include "core/errors.h"

namespace num {

// Checks shapes and indices before touching an element, so a call refused with RangeError leaves
// its matrices unchanged. Sums, differences and multiples copy the left operand and run Decimal's
// in-place operators along the flat vector. Swaps, and the transposition of an expiring matrix,
// exchange elements instead of copying them, which spares duplicating long mantissas.
DecimalMatrix::DecimalMatrix(int rows, int cols)
{
    if (rows < 0 || cols < 0)
        throw RangeError();
    rows_ = rows;
    cols_ = cols;
    // Both sizes are widened first, so the product cannot overflow an int.
    cells_.resize(std::size_t(rows) * std::size_t(cols));
}

Decimal &DecimalMatrix::at(int row, int col)
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        throw RangeError();
    return (*this)(row, col);
}

const Decimal &DecimalMatrix::at(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        throw RangeError();
    return (*this)(row, col);
}

DecimalMatrix operator+(const DecimalMatrix &a, const DecimalMatrix &b)
{
    if (a.rows_ != b.rows_ || a.cols_ != b.cols_)
        throw RangeError();
    DecimalMatrix c = a;
    for (std::size_t i = 0; i < c.cells_.size(); ++i)
        c.cells_[i] += b.cells_[i];
    return c;
}

DecimalMatrix operator-(const DecimalMatrix &a, const DecimalMatrix &b)
{
    if (a.rows_ != b.rows_ || a.cols_ != b.cols_)
        throw RangeError();
    DecimalMatrix c = a;
    for (std::size_t i = 0; i < c.cells_.size(); ++i)
        c.cells_[i] -= b.cells_[i];
    return c;
}

DecimalMatrix operator*(const DecimalMatrix &a, int factor)
{
    DecimalMatrix c = a;
    for (Decimal &cell : c.cells_)
        cell *= factor;
    return c;
}

DecimalMatrix DecimalMatrix::transposed() const &
{
    DecimalMatrix t(cols_, rows_);
    // In a 2 x 3 matrix the element (0, 2), at index 2, goes to (2, 0), at index 4 of the 3 x 2
    // result.
    for (int i = 0; i < rows_; ++i)
        for (int j = 0; j < cols_; ++j)
            t(j, i) = (*this)(i, j);
    return t;
}

// The swaps leave the source with its shape but only zeros in it.
DecimalMatrix DecimalMatrix::transposed() &&
{
    DecimalMatrix t(cols_, rows_);
    for (int i = 0; i < rows_; ++i)
        for (int j = 0; j < cols_; ++j)
            t(j, i).swap((*this)(i, j));
    return t;
}

void DecimalMatrix::swapRows(int r1, int r2)
{
    if (r1 < 0 || r1 >= rows_ || r2 < 0 || r2 >= rows_)
        throw RangeError();
    // swap_ranges needs ranges that do not overlap, and without columns index(r1, 0) would fail
    // its assertion.
    if (r1 == r2 || cols_ == 0)
        return;
    std::swap_ranges(cells_.begin() + std::ptrdiff_t(index(r1, 0)),
                     cells_.begin() + std::ptrdiff_t(index(r1, 0)) + cols_,
                     cells_.begin() + std::ptrdiff_t(index(r2, 0)));
}

void DecimalMatrix::swapColumns(int c1, int c2)
{
    if (c1 < 0 || c1 >= cols_ || c2 < 0 || c2 >= cols_)
        throw RangeError();
    for (int i = 0; i < rows_; ++i)
        (*this)(i, c1).swap((*this)(i, c2));
}

const Decimal &DecimalMatrix::min() const
{
    if (cells_.empty())
        throw RangeError();
    // The reference points into the matrix and lasts only as long as its cells do; among equal
    // elements it is the first.
    return *std::min_element(cells_.begin(), cells_.end());
}

const Decimal &DecimalMatrix::max() const
{
    if (cells_.empty())
        throw RangeError();
    return *std::max_element(cells_.begin(), cells_.end());
}

}  // namespace num
