// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exactdet.h"

#include <cstddef>

#include "core/flint.h"

namespace calc {

std::string exactDeterminant(const IntMatrix &a, int order)
{
    if (order <= 0)
        return "0";
    exact::Matrix mat(order, order);
    for (int i = 0; i < order; ++i)
        for (int j = 0; j < order; ++j)
            fmpz_set_si(fmpz_mat_entry(mat.m, i, j), a[size_t(i)][size_t(j)]);
    exact::Integer det;
    fmpz_mat_det(&det.v, mat.m);
    return exact::digits(&det.v);
}

}  // namespace calc
