#pragma once
#include <vector>

// The calculator's shared workspace: dimensions, the whole number and the
// matrices that the eight calculator screens and the result windows share.
// Zero and empty at start; nothing but a create or result step changes them.
namespace calc {

using Real = double;
using Matrix = std::vector<std::vector<Real>>;       // rows of elements
using IntMatrix = std::vector<std::vector<int>>;     // "matr": rows of Integer

extern int m;  // rows of A
extern int n;  // columns of A (the determinant's order)
extern int k;  // the scalar screen's whole number
extern int p;  // columns of B on the product screen
extern Matrix a;
extern Matrix b;
extern Matrix c;
extern IntMatrix d;  // the determinant screen's matrix
extern Real min;
extern Real max;
extern int x;  // the swap screen's two row or column numbers, from 1,
extern int y;  // stored only when an exchange is made

// Back to the start-up state (for tests that build the window set anew).
void resetWorkspace();

// Sizes mat to rows x cols; a negative size throws RangeError, as sizing a
// dynamic array with a negative length does.
void sizeMatrix(Matrix &mat, int rows, int cols);
void sizeMatrix(IntMatrix &mat, int rows, int cols);

// a[i][j] = k * a[i][j] for every element.
void multiplyByScalar(Matrix &mat, int factor);

}  // namespace calc
