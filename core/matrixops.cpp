#include "core/matrixops.h"

#include <cstddef>

namespace calc {

namespace {

inline size_t at(int index) { return static_cast<size_t>(index); }

Matrix sized(int rows, int cols)
{
    Matrix c;
    sizeMatrix(c, rows, cols);
    return c;
}

template <class Op>
Matrix elementwise(const Matrix &a, const Matrix &b, int rows, int cols, Op op)
{
    Matrix c = sized(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            c[at(i)][at(j)] = op(a[at(i)][at(j)], b[at(i)][at(j)]);
    return c;
}

}  // namespace

Matrix sum(const Matrix &a, const Matrix &b, int rows, int cols)
{
    return elementwise(a, b, rows, cols, [](Real x, Real y) { return x + y; });
}

Matrix difference(const Matrix &a, const Matrix &b, int rows, int cols)
{
    return elementwise(a, b, rows, cols, [](Real x, Real y) { return x - y; });
}

Matrix product(const Matrix &a, const Matrix &b, int rows, int inner, int cols)
{
    Matrix c = sized(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            Real s = 0;
            for (int t = 0; t < inner; ++t) {
                // Rounded product, then rounded sum: no fused multiply-add.
                const Real product = a[at(i)][at(t)] * b[at(t)][at(j)];
                s = product + s;
            }
            c[at(i)][at(j)] = s;
        }
    return c;
}

Matrix transposed(const Matrix &a, int rows, int cols)
{
    Matrix b = sized(cols, rows);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            b[at(j)][at(i)] = a[at(i)][at(j)];
    return b;
}

Matrix scaled(const Matrix &a, int factor)
{
    const Real f = factor;
    Matrix c = a;
    for (auto &row : c)
        for (Real &e : row)
            e = f * e;
    return c;
}

std::pair<Real, Real> minMax(const Matrix &a, int rows, int cols)
{
    Real lo = a[0][0];
    Real hi = a[0][0];
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            const Real e = a[at(i)][at(j)];
            if (lo > e)
                lo = e;
            if (hi < e)
                hi = e;
        }
    return {lo, hi};
}

void swapRows(Matrix &a, int x, int y, int cols)
{
    for (int q = 0; q < cols; ++q)
        std::swap(a[at(x - 1)][at(q)], a[at(y - 1)][at(q)]);
}

void swapColumns(Matrix &a, int x, int y, int rows)
{
    for (int q = 0; q < rows; ++q)
        std::swap(a[at(q)][at(x - 1)], a[at(q)][at(y - 1)]);
}

SwapVerdict checkSwap(bool rows, int x, int y, int limit)
{
    const auto inRange = [limit](int v) { return v >= 1 && v <= limit; };
    if (inRange(x) && inRange(y))
        return {true, false, false, false};
    if (!rows)
        return {false, false, false, !inRange(x)};
    // Rows: the first matching case decides, in this order.
    if (x < 0 || x > limit)
        return {false, true, false, true};
    if (y < 0 || y > limit)
        return {false, false, true, false};
    if (y == 0 && x != 0)
        return {false, false, true, false};
    if (x == 0 && y != 0)
        return {false, true, false, true};
    return {false, true, true, true};  // both zero
}

}  // namespace calc
