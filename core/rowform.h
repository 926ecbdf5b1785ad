// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include "core/fraction.h"
#include "core/rowops.h"

// What form a matrix is in, as a pupil is taught to tell it, and when it is
// not in a form, the place that keeps it from it.
namespace rowform {

struct Verdict {
    bool echelon = false;     // ступенчатый
    bool reduced = false;     // приведённый ступенчатый
    bool triangular = false;  // square, zeros below (or above) the diagonal
    bool identity = false;
    // The label's sentence: "ступенчатый, но не приведённый: над опорным
    // элементом строки 2 стоит 1/2", "не ступенчатый: нулевая строка 2 стоит
    // выше ненулевой строки 3".
    QString text;
};

// The form of the first `leftCols` columns of m (all of them when -1): a
// matrix with a right part beside it is judged by its left part.
Verdict judge(const rowops::Matrix &m, num::Style style, int leftCols = -1);

// Whether the square matrix m has only zeros below its diagonal, or only
// zeros above it: its determinant is then the product of the diagonal.
bool isTriangular(const rowops::Matrix &m);

}  // namespace rowform
