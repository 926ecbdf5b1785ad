#include "core/workspace.h"

#include "core/errors.h"

namespace calc {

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

}  // namespace calc
