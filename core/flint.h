// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Owners of FLINT's integers, fractions and integer matrices, so that nothing
// leaks on any path (FLINT's own types must be initialised and cleared by
// hand). For core's own sources only: nothing above core/ sees FLINT.
#include <flint/fmpq.h>
#include <flint/fmpz.h>
#include <flint/fmpz_mat.h>

#include <string>

namespace exact {

// An fmpz; copyable, so that it can live in vectors.
struct Integer {
    fmpz v;
    Integer() { fmpz_init(&v); }
    explicit Integer(slong x) { fmpz_init_set_si(&v, x); }
    Integer(const Integer &o) { fmpz_init_set(&v, &o.v); }
    Integer &operator=(const Integer &o)
    {
        fmpz_set(&v, &o.v);
        return *this;
    }
    ~Integer() { fmpz_clear(&v); }
};

// An fmpq, always in lowest terms with a positive denominator; 0 at first.
struct Rational {
    fmpq_t v;
    Rational() { fmpq_init(v); }
    Rational(const Rational &o)
    {
        fmpq_init(v);
        fmpq_set(v, o.v);
    }
    Rational &operator=(const Rational &o)
    {
        fmpq_set(v, o.v);
        return *this;
    }
    ~Rational() { fmpq_clear(v); }
};

// An fmpz_mat of rows x cols, zeros at first.
struct Matrix {
    fmpz_mat_t m;
    Matrix(slong rows, slong cols) { fmpz_mat_init(m, rows, cols); }
    ~Matrix() { fmpz_mat_clear(m); }
    Matrix(const Matrix &) = delete;
    Matrix &operator=(const Matrix &) = delete;
};

// The decimal digits of x, with a leading '-' when negative.
inline std::string digits(const fmpz *x)
{
    char *text = fmpz_get_str(nullptr, 10, x);
    std::string out(text);
    flint_free(text);
    return out;
}

// The determinant of the size x size matrix whose entry in row r, column c
// (from 0) is at(r, c): the one place a block's determinant is computed
// (the calculator's field, explanations and "Решение" alike); 1 for size 0.
template <class At>
Integer determinant(slong size, At at)
{
    Integer out;
    if (size <= 0) {
        fmpz_one(&out.v);
        return out;
    }
    Matrix m(size, size);
    for (slong r = 0; r < size; ++r)
        for (slong c = 0; c < size; ++c)
            fmpz_set_si(fmpz_mat_entry(m.m, r, c), at(r, c));
    fmpz_mat_det(&out.v, m.m);
    return out;
}

}  // namespace exact
