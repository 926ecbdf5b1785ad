// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rowform.h"

#include <vector>

namespace rowform {

namespace {

using rowops::Matrix;

// The column of the row's first non-zero element within `cols`, or -1.
int leading(const Matrix &m, int row, int cols)
{
    for (int c = 0; c < cols; ++c)
        if (!m(row, c).isZero())
            return c;
    return -1;
}

// Indices count from 0 in the code and from 1 in the sentences: n(0) is "1".
QString n(int index) { return QString::number(index + 1); }

}  // namespace

bool isTriangular(const Matrix &m)
{
    if (!m.isSquare())
        return false;
    // Each non-zero element off the diagonal rules out one of the two shapes. The diagonal is not
    // looked at, so zeros on it are allowed, and a diagonal matrix passes as both.
    bool upper = true, lower = true;
    for (int r = 0; r < m.rows(); ++r)
        for (int c = 0; c < m.cols(); ++c) {
            if (c < r && !m(r, c).isZero())
                upper = false;
            if (c > r && !m(r, c).isZero())
                lower = false;
        }
    return upper || lower;
}

// Tests go from weaker to stronger form and return at the first one that fails, with the first
// obstacle found in the text. So reduced is set only with echelon, and identity only with reduced.
Verdict judge(const Matrix &m, num::Style style, int leftCols)
{
    // The left part is copied and judged with the default leftCols, so the call nests once. A 3×4
    // matrix with leftCols 3 is thus judged as a square 3×3 one and can be triangular or the
    // identity.
    if (leftCols >= 0 && leftCols < m.cols()) {
        Matrix left(m.rows(), leftCols);
        for (int r = 0; r < m.rows(); ++r)
            for (int c = 0; c < leftCols; ++c)
                left(r, c) = m(r, c);
        return judge(left, style);
    }
    const int cols = m.cols();
    Verdict v;
    v.triangular = isTriangular(m);
    std::vector<int> lead(std::size_t(m.rows()));
    for (int r = 0; r < m.rows(); ++r)
        lead[std::size_t(r)] = leading(m, r, cols);

    QString notEchelon;
    // Neighbouring rows are enough: if every pair passes, the leading columns strictly increase
    // and zero rows are last. Leading columns 0, 2, 1 fail at the second pair, naming rows 3 and
    // 2.
    for (int r = 0; r + 1 < m.rows() && notEchelon.isEmpty(); ++r) {
        const int here = lead[std::size_t(r)], next = lead[std::size_t(r) + 1];
        if (here < 0 && next >= 0)
            notEchelon = QStringLiteral("нулевая строка %1 стоит выше ненулевой строки %2")
                             .arg(n(r), n(r + 1));
        else if (here >= 0 && next >= 0 && next <= here)
            notEchelon = QStringLiteral("в строке %1 первый ненулевой элемент стоит не правее, "
                                        "чем в строке %2")
                             .arg(n(r + 1), n(r));
    }
    const QString triangle = v.triangular ? QStringLiteral(", треугольный") : QString();
    if (!notEchelon.isEmpty()) {
        // Both can hold: rows (0, 1) and (0, 2) have zeros below the diagonal, yet both lead in
        // the second column.
        v.text = (v.triangular ? QStringLiteral("треугольный, но не ступенчатый: ")
                               : QStringLiteral("не ступенчатый: ")) +
                 notEchelon;
        return v;
    }
    v.echelon = true;

    QString notReduced;
    for (int r = 0; r < m.rows() && notReduced.isEmpty(); ++r) {
        const int c = lead[std::size_t(r)];
        // In echelon form only zero rows can follow a zero row, so no pivots are left.
        if (c < 0)
            break;
        if (!m(r, c).isOne()) {
            notReduced = QStringLiteral("опорный элемент строки %1 равен %2, а не 1")
                             .arg(n(r), m(r, c).text(style));
            break;
        }
        // Only the elements above need a look; the echelon test has already ensured zeros below
        // each pivot.
        for (int above = 0; above < r; ++above)
            if (!m(above, c).isZero()) {
                notReduced = QStringLiteral("над опорным элементом строки %1 стоит %2")
                                 .arg(n(r), m(above, c).text(style));
                break;
            }
    }
    if (!notReduced.isEmpty()) {
        v.text = QStringLiteral("ступенчатый") + triangle +
                 QStringLiteral(", но не приведённый: ") + notReduced;
        return v;
    }
    v.reduced = true;
    // The row count is tested first because front() needs a non-empty vector. In echelon form a
    // zero first row means that the whole matrix is zero.
    const bool zero = m.rows() == 0 || lead.front() < 0;
    // With n rows, strictly increasing leading columns that end at n - 1 must be 0, 1, ..., n - 1.
    // Every column then holds a pivot of 1 with zeros around it.
    v.identity = m.isSquare() && !zero && lead.back() == m.rows() - 1;
    if (v.identity)
        v.text = QStringLiteral("приведённый ступенчатый: это единичная матрица E");
    else if (zero)
        v.text = QStringLiteral("приведённый ступенчатый: все элементы равны 0");
    else
        v.text = QStringLiteral("приведённый ступенчатый") + triangle;
    return v;
}

}  // namespace rowform
