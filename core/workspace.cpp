#include "core/workspace.h"

#include "core/errors.h"

namespace calc {

int m = 0;
int n = 0;
int k = 0;
int p = 0;
Matrix a;
Matrix b;
Matrix c;
IntMatrix d;
Real min = 0;
Real max = 0;
int x = 0;
int y = 0;

void resetWorkspace()
{
    m = n = k = p = 0;
    a.clear();
    b.clear();
    c.clear();
    d.clear();
    min = max = 0;
    x = y = 0;
}

template <class M>
static void sizeAny(M &mat, int rows, int cols)
{
    if (rows < 0 || cols < 0)
        throw RangeError();
    mat.resize(static_cast<size_t>(rows));
    for (auto &row : mat)
        row.resize(static_cast<size_t>(cols));
}

void sizeMatrix(Matrix &mat, int rows, int cols) { sizeAny(mat, rows, cols); }
void sizeMatrix(IntMatrix &mat, int rows, int cols) { sizeAny(mat, rows, cols); }

void multiplyByScalar(Matrix &mat, int factor)
{
    const Real f = factor;
    for (auto &row : mat)
        for (Real &e : row)
            e = f * e;
}

}  // namespace calc
