// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exactdet.h"

#include <cstddef>

#include "core/flint.h"

namespace calc {

// Works in FLINT integers, so large determinants neither round nor overflow.
std::string exactDeterminant(const IntMatrix &a, int order)
{
    if (order <= 0)
        return "0";
    // The caller must keep order within a's rows and columns; only the lower bound is tested here.
    const exact::Integer det =
        exact::determinant(order, [&a](slong i, slong j) { return a[size_t(i)][size_t(j)]; });
    return exact::digits(&det.v);
}

}  // namespace calc
