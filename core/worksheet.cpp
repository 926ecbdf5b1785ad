// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/worksheet.h"

namespace worksheet {

TextMatrix textsOf(const IntMatrix &a, int rows, int cols)
{
    TextMatrix out(rows, cols);
    // rows and cols must lie within a, which is indexed unchecked.
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            out[Cell{i, j}] = QString::number(a[std::size_t(i)][std::size_t(j)]);
    return out;
}

TextMatrix textsOf(const IntMatrix &a)
{
    // A matrix without rows has no front row to measure, so it gives 0×0.
    return textsOf(a, int(a.size()), a.empty() ? 0 : int(a.front().size()));
}

}  // namespace worksheet
