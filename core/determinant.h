// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/intmatrix.h"

// The whole-number determinant by closed forms up to order 3 and expansion
// along the first column above. All arithmetic wraps modulo 2^32 into the
// signed 32-bit range, as 32-bit machine integers do; the result is exact
// whenever it and every intermediate value fit.
namespace det32 {

// Determinant of the top-left order x order block of a; 0 for order <= 0.
// The expansion takes about order!/6 steps: meant for small orders.
int Determinant(const IntMatrix &a, int order);

// Fills minor with the order-1 matrix left when row `row` and column `column`
// (both from 1) are struck out of the top-left order x order block of a.
void Minor(const IntMatrix &a, IntMatrix &minor, int order, int row, int column);

// Wrap-around arithmetic on 32-bit integers, without signed-overflow UB.
int add(int x, int y);
int sub(int x, int y);
int mul(int x, int y);

}  // namespace det32
