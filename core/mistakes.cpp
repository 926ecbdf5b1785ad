// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/mistakes.h"

#include <QStringList>
#include <cstddef>
#include <cstdlib>

#include "core/cell.h"
#include "core/determinant.h"

namespace mistakes {

namespace {

using det32::add;
using det32::mul;
using det32::sub;

const QString kMinus = QStringLiteral("\u2212");

int rowsOf(const IntMatrix &x) { return int(x.size()); }
int colsOf(const IntMatrix &x) { return x.empty() ? 0 : int(x[0].size()); }
int at(const IntMatrix &x, int i, int j) { return x[std::size_t(i)][std::size_t(j)]; }

IntMatrix sized(int rows, int cols)
{
    return IntMatrix(std::size_t(rows), std::vector<int>(std::size_t(cols)));
}

template <class F>
IntMatrix made(int rows, int cols, F value)
{
    IntMatrix r = sized(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            r[std::size_t(i)][std::size_t(j)] = value(i, j);
    return r;
}

// x·y summed over s, with x's row i and y's column j, for `inner` terms.
template <class X, class Y>
int dot(int inner, X x, Y y)
{
    int s = 0;
    for (int t = 0; t < inner; ++t)
        s = add(s, mul(x(t), y(t)));
    return s;
}

IntMatrix times(const IntMatrix &x, const IntMatrix &y)
{
    const int inner = colsOf(x);
    return made(rowsOf(x), colsOf(y), [&](int i, int j) {
        return dot(
            inner, [&](int t) { return at(x, i, t); }, [&](int t) { return at(y, t, j); });
    });
}

IntMatrix one(int v) { return {{v}}; }

// The minor of the top-left order×order block without row r and column 0.
int minorOf(const IntMatrix &a, int order, int r)
{
    IntMatrix m;
    det32::Minor(a, m, order, r + 1, 1);
    return det32::Determinant(m, order - 1);
}

// The six products of the rule of triangles, the three added first.
std::vector<std::vector<int>> triangles(const IntMatrix &a)
{
    const auto x = [&](int i, int j) { return at(a, i, j); };
    return {{x(0, 0), x(1, 1), x(2, 2)}, {x(0, 1), x(1, 2), x(2, 0)}, {x(0, 2), x(1, 0), x(2, 1)},
            {x(0, 2), x(1, 1), x(2, 0)}, {x(0, 1), x(1, 0), x(2, 2)}, {x(0, 0), x(1, 2), x(2, 1)}};
}

int productOf(const std::vector<int> &factors)
{
    int p = 1;
    for (int f : factors)
        p = mul(p, f);
    return p;
}

// ---- how the working is written ------------------------------------------

QString digits(int v) { return QString::number(std::abs(static_cast<long long>(v))); }

// A number standing alone or first: −5.
QString bare(int v) { return (v < 0 ? kMinus : QString()) + digits(v); }
// A number as a factor or after an operator: (−5).
QString factor(int v) { return v < 0 ? QStringLiteral("(") + bare(v) + QStringLiteral(")") : bare(v); }

QString subscript(int n)
{
    QString s;
    for (QChar c : QString::number(n))
        s += QChar(char16_t(0x2080 + (c.unicode() - u'0')));
    return s;
}

// c₁₂; once an index has two digits, c₁,₁₂.
QString element(const QString &letter, int row, int col)
{
    const QString sep = row >= 9 || col >= 9 ? QStringLiteral(",") : QString();
    return letter + subscript(row + 1) + sep + subscript(col + 1);
}

QString ordinal(int n) { return QString::number(n + 1) + QStringLiteral("-й"); }

// "c₁₁ — сумма произведений 1-й строки A на 1-й столбец B: 1·5 + 2·7 = 19".
QString productCell(const Task &t, int i, int j, int value)
{
    QStringList terms;
    for (int s = 0; s < colsOf(t.a); ++s)
        terms << factor(at(t.a, i, s)) + QStringLiteral("·") + factor(at(t.b, s, j));
    return element(QStringLiteral("c"), i, j) + QStringLiteral(" — сумма произведений ") +
           ordinal(i) + QStringLiteral(" строки A на ") + ordinal(j) +
           QStringLiteral(" столбец B: ") + terms.join(QStringLiteral(" + ")) +
           QStringLiteral(" = ") + bare(value);
}

// "c₁₂ = a₁₂ − b₁₂ = 4 − (−1) = 5".
QString zippedCell(const Task &t, int i, int j, const QString &op, int value)
{
    const QString sp = QStringLiteral(" ") + op + QStringLiteral(" ");
    return element(QStringLiteral("c"), i, j) + QStringLiteral(" = ") +
           element(QStringLiteral("a"), i, j) + sp + element(QStringLiteral("b"), i, j) +
           QStringLiteral(" = ") + bare(at(t.a, i, j)) + sp + factor(at(t.b, i, j)) +
           QStringLiteral(" = ") + bare(value);
}

QString scaledCell(const Task &t, int i, int j, int value)
{
    return element(QStringLiteral("c"), i, j) + QStringLiteral(" = k·") +
           element(QStringLiteral("a"), i, j) + QStringLiteral(" = ") + factor(t.k) +
           QStringLiteral("·") + factor(at(t.a, i, j)) + QStringLiteral(" = ") + bare(value);
}

// Terms joined by their signs: "3·7 − 2·5", the first one bare.
QString signedSum(const QStringList &terms, const std::vector<bool> &minus)
{
    QString s;
    for (qsizetype n = 0; n < terms.size(); ++n) {
        if (n > 0)
            s += minus[std::size_t(n)] ? QStringLiteral(" − ") : QStringLiteral(" + ");
        s += terms[n];
    }
    return s;
}

QString products(const std::vector<int> &factors, bool first)
{
    QStringList f;
    for (std::size_t n = 0; n < factors.size(); ++n)
        f << (first && n == 0 ? bare(factors[n]) : factor(factors[n]));
    return f.join(QStringLiteral("·"));
}

QString det2(const IntMatrix &a, int value)
{
    return QStringLiteral("det A = a₁₁·a₂₂ − a₂₁·a₁₂ = ") + products({at(a, 0, 0), at(a, 1, 1)}, true) +
           QStringLiteral(" − ") + products({at(a, 1, 0), at(a, 0, 1)}, false) +
           QStringLiteral(" = ") + bare(value);
}

QString det3ByTriangles(const IntMatrix &a, int value)
{
    QStringList terms;
    const auto six = triangles(a);
    for (std::size_t n = 0; n < six.size(); ++n)
        terms << products(six[n], n == 0);
    return QStringLiteral("det A = ") +
           signedSum(terms, {false, false, false, true, true, true}) + QStringLiteral(" = ") +
           bare(value);
}

// "det A = a₁₁·M₁₁ − a₂₁·M₂₁ + a₃₁·M₃₁ = 1·(−3) − 4·(−6) + 7·(−3) = 0".
QString expansion(const IntMatrix &a, int value)
{
    const int order = rowsOf(a);
    QStringList letters, numbers;
    std::vector<bool> minus;
    for (int r = 0; r < order; ++r) {
        letters << element(QStringLiteral("a"), r, 0) + QStringLiteral("·") +
                       element(QStringLiteral("M"), r, 0);
        numbers << (r == 0 ? bare(at(a, r, 0)) : factor(at(a, r, 0))) + QStringLiteral("·") +
                       factor(minorOf(a, order, r));
        minus.push_back(r % 2 == 1);
    }
    return QStringLiteral("det A = ") + signedSum(letters, minus) + QStringLiteral(" = ") +
           signedSum(numbers, minus) + QStringLiteral(" = ") + bare(value);
}

// The determinant worked out the way its rule's line speaks of it.
QString detWorking(const Task &t, Rule rule, int value)
{
    const int order = rowsOf(t.a);
    if (order == 2)
        return det2(t.a, value);
    if (order == 3 && rule != Rule::ExpansionSigns)
        return det3ByTriangles(t.a, value);
    return expansion(t.a, value);
}

QString said(Rule rule)
{
    switch (rule) {
    case Rule::ElementWise: return QStringLiteral("Похоже, вы перемножили соответствующие элементы.");
    case Rule::ReversedProduct: return QStringLiteral("Похоже, вы умножили B на A, а не A на B.");
    case Rule::RowByRow: return QStringLiteral("Похоже, вы умножали строку A на строку B.");
    case Rule::ReversedDifference: return QStringLiteral("Похоже, вы вычли A из B, а не B из A.");
    case Rule::SumForDifference: return QStringLiteral("Похоже, вы сложили матрицы, а их нужно вычесть.");
    case Rule::DifferenceForSum: return QStringLiteral("Похоже, вы вычли матрицы, а их нужно сложить.");
    case Rule::MinusOfNegative:
        return QStringLiteral("Похоже, минус перед отрицательным числом вы приняли за простой минус.");
    case Rule::SignOfFactorLost: return QStringLiteral("Похоже, вы потеряли знак числа k.");
    case Rule::FactorAdded:
        return QStringLiteral("Похоже, вы прибавили k к элементам, а их нужно умножить на k.");
    case Rule::DiagonalsAdded:
        return QStringLiteral("Похоже, вы сложили произведения диагоналей, а их нужно вычесть.");
    case Rule::DiagonalsReversed:
        return QStringLiteral("Похоже, вы вычли из произведения побочной диагонали произведение главной, "
                              "а нужно наоборот.");
    case Rule::MainDiagonalOnly2:
    case Rule::MainDiagonalOnly:
        return QStringLiteral("Похоже, вы перемножили только элементы главной диагонали.");
    case Rule::TrianglesAllPlus:
        return QStringLiteral("Похоже, вы сложили все шесть произведений правила треугольников, "
                              "а три последних берутся со знаком «−».");
    case Rule::ExpansionSigns:
        return QStringLiteral("Похоже, в разложении по первому столбцу вы не чередовали знаки "
                              "(+, −, +, …).");
    case Rule::SignReversed: return QStringLiteral("Похоже, у вас перепутан знак определителя.");
    }
    return {};
}

// The working of the cell (i, j) of the correct answer.
QString working(const Task &t, Rule rule, int i, int j, const IntMatrix &right)
{
    const int value = at(right, i, j);
    switch (t.kind) {
    case Kind::Product: return productCell(t, i, j, value);
    case Kind::Sum: return zippedCell(t, i, j, QStringLiteral("+"), value);
    case Kind::Difference:
        if (rule == Rule::MinusOfNegative)
            return QStringLiteral("Вычесть ") + bare(at(t.b, i, j)) +
                   QStringLiteral(" — значит прибавить ") + digits(at(t.b, i, j)) +
                   QStringLiteral(": ") + zippedCell(t, i, j, kMinus, value);
        return zippedCell(t, i, j, kMinus, value);
    case Kind::Scalar: return scaledCell(t, i, j, value);
    case Kind::Determinant: return detWorking(t, rule, value);
    }
    return {};
}

}  // namespace

std::vector<Rule> rulesFor(Kind kind, int order)
{
    switch (kind) {
    case Kind::Product: return {Rule::ElementWise, Rule::ReversedProduct, Rule::RowByRow};
    case Kind::Difference:
        return {Rule::ReversedDifference, Rule::SumForDifference, Rule::MinusOfNegative};
    case Kind::Sum: return {Rule::DifferenceForSum};
    case Kind::Scalar: return {Rule::SignOfFactorLost, Rule::FactorAdded};
    case Kind::Determinant:
        if (order == 2)
            return {Rule::DiagonalsAdded, Rule::DiagonalsReversed, Rule::MainDiagonalOnly2};
        if (order >= 3)
            return {Rule::TrianglesAllPlus, Rule::ExpansionSigns, Rule::MainDiagonalOnly,
                    Rule::SignReversed};
        return {};
    }
    return {};
}

IntMatrix correct(const Task &t)
{
    const int m = rowsOf(t.a), n = colsOf(t.a);
    switch (t.kind) {
    case Kind::Scalar: return made(m, n, [&](int i, int j) { return mul(t.k, at(t.a, i, j)); });
    case Kind::Sum: return made(m, n, [&](int i, int j) { return add(at(t.a, i, j), at(t.b, i, j)); });
    case Kind::Difference:
        return made(m, n, [&](int i, int j) { return sub(at(t.a, i, j), at(t.b, i, j)); });
    case Kind::Product: return times(t.a, t.b);
    case Kind::Determinant: return one(det32::Determinant(t.a, m));
    }
    return {};
}

std::optional<IntMatrix> mistaken(Rule rule, const Task &t)
{
    const int m = rowsOf(t.a), n = colsOf(t.a);
    const int bRows = rowsOf(t.b), p = colsOf(t.b);
    const auto a = [&](int i, int j) { return at(t.a, i, j); };
    const auto b = [&](int i, int j) { return at(t.b, i, j); };
    switch (rule) {
    case Rule::ElementWise:
        // Only where both matrices have an element at every place of the answer.
        if (p > n || m > bRows)
            return std::nullopt;
        return made(m, p, [&](int i, int j) { return mul(a(i, j), b(i, j)); });
    case Rule::ReversedProduct:
        if (p != m || bRows != m || n != p)
            return std::nullopt;
        return times(t.b, t.a);
    case Rule::RowByRow:
        if (n != p || p > bRows)
            return std::nullopt;
        return made(m, p, [&](int i, int j) {
            return dot(
                n, [&](int s) { return a(i, s); }, [&](int s) { return b(j, s); });
        });
    case Rule::ReversedDifference: return made(m, n, [&](int i, int j) { return sub(b(i, j), a(i, j)); });
    case Rule::SumForDifference: return made(m, n, [&](int i, int j) { return add(a(i, j), b(i, j)); });
    case Rule::DifferenceForSum: return made(m, n, [&](int i, int j) { return sub(a(i, j), b(i, j)); });
    case Rule::MinusOfNegative:
        // a − (−x) written a − x: the number's own minus kept, the subtraction's lost.
        return made(m, n, [&](int i, int j) { return b(i, j) < 0 ? add(a(i, j), b(i, j)) : sub(a(i, j), b(i, j)); });
    case Rule::SignOfFactorLost:
        return made(m, n, [&](int i, int j) { return mul(t.k < 0 ? sub(0, t.k) : t.k, a(i, j)); });
    case Rule::FactorAdded: return made(m, n, [&](int i, int j) { return add(t.k, a(i, j)); });
    case Rule::DiagonalsAdded:
        if (m != 2 || n != 2)
            return std::nullopt;
        return one(add(mul(a(0, 0), a(1, 1)), mul(a(1, 0), a(0, 1))));
    case Rule::DiagonalsReversed:
        if (m != 2 || n != 2)
            return std::nullopt;
        return one(sub(mul(a(1, 0), a(0, 1)), mul(a(0, 0), a(1, 1))));
    case Rule::MainDiagonalOnly2:
        if (m != 2 || n != 2)
            return std::nullopt;
        return one(mul(a(0, 0), a(1, 1)));
    case Rule::TrianglesAllPlus: {
        if (m != 3 || n != 3)
            return std::nullopt;
        int s = 0;
        for (const auto &f : triangles(t.a))
            s = add(s, productOf(f));
        return one(s);
    }
    case Rule::ExpansionSigns: {
        if (m < 3 || n != m)
            return std::nullopt;
        int s = 0;
        for (int r = 0; r < m; ++r)
            s = add(s, mul(a(r, 0), minorOf(t.a, m, r)));
        return one(s);
    }
    case Rule::MainDiagonalOnly: {
        if (m < 3 || n != m)
            return std::nullopt;
        int s = 1;
        for (int r = 0; r < m; ++r)
            s = mul(s, a(r, r));
        return one(s);
    }
    case Rule::SignReversed:
        if (m < 3 || n != m)
            return std::nullopt;
        return one(sub(0, det32::Determinant(t.a, m)));
    }
    return std::nullopt;
}

std::optional<Slip> recognise(const Task &t, const IntMatrix &answer)
{
    const IntMatrix right = correct(t);
    if (answer == right)
        return std::nullopt;
    const int rows = rowsOf(right), cols = colsOf(right);
    if (rowsOf(answer) != rows || colsOf(answer) != cols)
        return std::nullopt;
    int wrong = 0;
    Cell first{-1, -1};
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            if (at(answer, i, j) != at(right, i, j) && wrong++ == 0)
                first = {i, j};
    if (rows * cols > 1 && wrong == 1)
        return std::nullopt;
    for (Rule rule : rulesFor(t.kind, rowsOf(t.a))) {
        const std::optional<IntMatrix> value = mistaken(rule, t);
        if (!value || *value == right || *value != answer)
            continue;
        return Slip{rule, said(rule) + QStringLiteral(" ") + working(t, rule, first.row, first.col, right)};
    }
    return std::nullopt;
}

}  // namespace mistakes
