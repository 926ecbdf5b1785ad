#pragma once
#include <utility>

#include "core/workspace.h"

// The calculator's matrix arithmetic on the workspace's matrices. Sizes are
// passed explicitly: the workspace keeps its dimensions apart from its arrays.
namespace calc {

// c = a + b and c = a - b, element by element; c is sized rows x cols.
void add(const Matrix &a, const Matrix &b, Matrix &c, int rows, int cols);
void subtract(const Matrix &a, const Matrix &b, Matrix &c, int rows, int cols);

// c = a * b for a of rows x inner and b of inner x cols; c is sized rows x cols.
// Each element sums its products in ascending order, in double precision.
void multiply(const Matrix &a, const Matrix &b, Matrix &c, int rows, int inner, int cols);

// b = the transpose of a (rows x cols); b is sized cols x rows.
void transpose(const Matrix &a, Matrix &b, int rows, int cols);

// The smallest and largest element of a (rows x cols, not empty), found with
// strict comparisons from the first element on.
std::pair<Real, Real> minMax(const Matrix &a, int rows, int cols);

// Exchange rows x and y (from 1) of a, cols elements each; or columns x and y
// over rows elements. The numbers must lie within the matrix.
void swapRows(Matrix &a, int x, int y, int cols);
void swapColumns(Matrix &a, int x, int y, int rows);

// What the swap screen does with the two numbers it was given, limit being the
// number of rows (or of columns) of the matrix.
struct SwapVerdict {
    bool valid;        // both numbers lie in 1..limit
    bool clearFirst;   // the first field is emptied
    bool clearSecond;  // the second field is emptied
    bool focusFirst;   // the first field takes the focus (else the second)
};
// A bad number empties its field when rows are exchanged; when columns are,
// the text stays for the user to correct.
SwapVerdict checkSwap(bool rows, int x, int y, int limit);

}  // namespace calc
