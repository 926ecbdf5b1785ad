// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exactdet.h"

#include <flint/fmpz.h>
#include <flint/fmpz_mat.h>

#include <cstddef>

namespace calc {

namespace {

// Owns a FLINT matrix and integer so that nothing leaks on any path.
struct FlintMatrix {
    fmpz_mat_t m;
    explicit FlintMatrix(int order) { fmpz_mat_init(m, order, order); }
    ~FlintMatrix() { fmpz_mat_clear(m); }
    FlintMatrix(const FlintMatrix &) = delete;
    FlintMatrix &operator=(const FlintMatrix &) = delete;
};

struct FlintInteger {
    fmpz_t v;
    FlintInteger() { fmpz_init(v); }
    ~FlintInteger() { fmpz_clear(v); }
    FlintInteger(const FlintInteger &) = delete;
    FlintInteger &operator=(const FlintInteger &) = delete;
};

}  // namespace

std::string exactDeterminant(const IntMatrix &a, int order)
{
    if (order <= 0)
        return "0";
    FlintMatrix mat(order);
    for (int i = 0; i < order; ++i)
        for (int j = 0; j < order; ++j)
            fmpz_set_si(fmpz_mat_entry(mat.m, i, j), a[size_t(i)][size_t(j)]);
    FlintInteger det;
    fmpz_mat_det(det.v, mat.m);
    char *digits = fmpz_get_str(nullptr, 10, det.v);
    std::string text(digits);
    flint_free(digits);
    return text;
}

}  // namespace calc
