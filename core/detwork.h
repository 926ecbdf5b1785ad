// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "core/detmethods.h"
#include "core/errors.h"
#include "core/flint.h"
#include "core/intmatrix.h"
#include "core/worksheet.h"
#include "core/written.h"

// What the writers of the determinant's methods share: the matrix, its
// minors, the notation of their lines, and the writers themselves, each in
// its file (detexpansion.cpp, detsarrus.cpp, detreduction.cpp) and called by
// detsteps::solve. For core's own sources: it speaks FLINT.
namespace detsteps::work {

using Big = exact::Integer;
using Sheet = worksheet::Sheet;

inline constexpr auto kBare = written::Place::Bare;
inline constexpr auto kFactor = written::Place::Factor;

// A sum's operator before term i (from 0) with the alternating signs of an
// expansion along a column: +, −, +, …
inline written::Op alternating(int i)
{
    return i % 2 == 0 ? written::Op::Plus : written::Op::Minus;
}

inline Big mul(const Big &x, const Big &y)
{
    Big out;
    fmpz_mul(&out.v, &x.v, &y.v);
    return out;
}

inline Big mul(int x, const Big &y)
{
    Big out;
    fmpz_mul_si(&out.v, &y.v, x);
    return out;
}

// The top-left order x order block of a matrix, checked.
class Block {
public:
    Block(const IntMatrix &a, int order) : a_(a), order_(order)
    {
        if (int(a.size()) < order)
            throw RangeError();
        for (int i = 0; i < order; ++i)
            if (int(a[std::size_t(i)].size()) < order)
                throw RangeError();
    }
    int order() const { return order_; }
    int operator()(int r, int c) const { return a_[std::size_t(r)][std::size_t(c)]; }
    const IntMatrix &rows() const { return a_; }

    void fill(exact::Matrix &m, bool transposed = false) const
    {
        for (int i = 0; i < order_; ++i)
            for (int j = 0; j < order_; ++j)
                fmpz_set_si(transposed ? fmpz_mat_entry(m.m, j, i) : fmpz_mat_entry(m.m, i, j),
                            (*this)(i, j));
    }

    Big det(const std::string &known = {}) const
    {
        Big out;
        if (!known.empty() && fmpz_set_str(&out.v, known.c_str(), 10) == 0)
            return out;
        return exact::determinant(order_,
                                  [this](slong r, slong c) { return (*this)(int(r), int(c)); });
    }

    // The determinant of the rows and columns listed (from 0).
    Big minor(const std::vector<int> &rows, const std::vector<int> &cols) const
    {
        return exact::determinant(slong(rows.size()), [&](slong r, slong c) {
            return (*this)(rows[std::size_t(r)], cols[std::size_t(c)]);
        });
    }

private:
    const IntMatrix &a_;
    int order_;
};

inline std::vector<int> allBut(int order, int left)
{
    std::vector<int> out;
    for (int i = 0; i < order; ++i)
        if (i != left)
            out.push_back(i);
    return out;
}

// Mᵢⱼ: the letter and its index.
inline void minorName(written::Line &b, int row, int col) { b.letter("M").index(row, col); }

// "det A" at the head of a line.
inline written::Line &detA(written::Line &b) { return b.letter("det").word(" ").letter("A"); }

// "det A = <value>" in the sheet's style.
written::Line valueLine(const Sheet &sheet, const Big &det);

// The minors M_ij along a row or a column, unsigned.
std::vector<Big> lineMinors(const Block &a, Line line, const Big &det);

// Writes the minor on the rows and columns listed, named `name`, and gives
// its value: orders 1 to 4 worked out, a larger one given by `known`.
Big workMinor(Sheet &sheet, const Block &a, const std::vector<int> &rows,
              const std::vector<int> &cols, const written::Line &name, const Big *known);

// The methods' writers.
void firstColumn(Sheet &sheet, const Block &a, const Big &det);
void byLine(Sheet &sheet, const Block &a, Line line, const Big &det);
void sarrus(Sheet &sheet, const Block &a);
void gauss(Sheet &sheet, const Block &a);

}  // namespace detsteps::work
