// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workspace.h"

#include "core/errors.h"

namespace calc {

void sizeMatrix(Matrix &mat, int rows, int cols) { mat = Matrix(rows, cols); }

void sizeMatrix(IntMatrix &mat, int rows, int cols)
{
    // Tested before the casts, which would turn −1 into a huge unsigned size.
    if (rows < 0 || cols < 0)
        throw RangeError();
    // Entries inside both the old and new shapes survive; added ones are 0.
    mat.resize(static_cast<size_t>(rows));
    for (auto &row : mat)
        row.resize(static_cast<size_t>(cols));
}

}  // namespace calc
