// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tasks.h"

#include <cstddef>

#include "core/numconv.h"

namespace tasks {

namespace {

// Entry by entry of two matrices of one shape.
template <class Op>
IntMatrix zipped(const PairTask &t, Op op)
{
    // The shape is taken from t.m and t.n, not from the matrices, so a and b must each hold at
    // least m rows of n entries.
    IntMatrix r = sized(t.m, t.n);
    for (std::size_t i = 0; i < r.size(); ++i)
        for (std::size_t j = 0; j < r[i].size(); ++j)
            r[i][j] = op(t.a[i][j], t.b[i][j]);
    return r;
}

}  // namespace

IntMatrix scaled(const ScalarTask &t)
{
    // The copy is multiplied in place, so the task's own matrix stays as drawn; m and n are not
    // consulted.
    IntMatrix r = t.a;
    for (auto &row : r)
        for (int &v : row)
            v = det32::mul(t.k, v);
    return r;
}

IntMatrix sum(const PairTask &t) { return zipped(t, det32::add); }

IntMatrix difference(const PairTask &t) { return zipped(t, det32::sub); }

IntMatrix product(const ProductTask &t)
{
    IntMatrix c = sized(t.m, t.p);
    for (std::size_t i = 0; i < std::size_t(t.m); ++i)
        for (std::size_t j = 0; j < std::size_t(t.p); ++j) {
            // Row i of a meets column j of b: for (1, 2) and (3, 4) the running sum goes 0, 3, 11.
            int s = 0;
            for (std::size_t k = 0; k < std::size_t(t.n); ++k)
                s = det32::add(s, det32::mul(t.a[i][k], t.b[k][j]));
            c[i][j] = s;
        }
    return c;
}

int determinant(const SquareTask &t)
{
    const IntMatrix copy = t.a;
    return det32::Determinant(copy, t.n);
}

std::optional<Cell> readAnswer(const TextMatrix &typed, IntMatrix &answer)
{
    const int rows = typed.rows;
    const int cols = typed.cols;
    // A grid already of this shape is kept with its old numbers, so after an early stop the cells
    // from the empty one on still hold what they had before.
    if (answer.size() != std::size_t(rows) || (rows > 0 && answer[0].size() != std::size_t(cols)))
        answer = sized(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            const QString &text = typed[{i, j}];
            if (text.isEmpty())
                return Cell{i, j};
            answer[std::size_t(i)][std::size_t(j)] = num::parseInt(text);
        }
    return std::nullopt;
}

int countWrong(const IntMatrix &answer, const IntMatrix &correct)
{
    int wrong = 0;
    // The loops follow correct, so answer must have at least its rows and columns.
    for (std::size_t i = 0; i < correct.size(); ++i)
        for (std::size_t j = 0; j < correct[i].size(); ++j)
            if (answer[i][j] != correct[i][j])
                ++wrong;
    return wrong;
}

}  // namespace tasks
