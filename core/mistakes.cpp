// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/mistakes.h"

#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "core/cell.h"
#include "core/determinant.h"
#include "core/written.h"

namespace mistakes {

namespace {

using det32::add;
using det32::mul;
using det32::sub;

// Names a pupil's slip by replaying known misunderstandings and comparing results. recognise works
// out the correct answer, drops answers that are right, misshapen or wrong in one cell of several,
// then runs the rules from rulesFor through mistaken until one reproduces the pupil's matrix. The
// message joins the sentence from said with the working of the first wrong cell. Right and
// mistaken answers use the same det32 arithmetic, so plain equality decides a match. Element reads
// have no bounds check, so shapes must be settled before them. A new rule needs its place in Rule,
// rulesFor, mistaken and said.
int rowsOf(const IntMatrix &x) { return int(x.size()); }
int colsOf(const IntMatrix &x) { return x.empty() ? 0 : int(x[0].size()); }
int at(const IntMatrix &x, int i, int j) { return x[std::size_t(i)][std::size_t(j)]; }

// The elements start at zero. With no rows the column count is lost, and colsOf then gives 0.
IntMatrix sized(int rows, int cols)
{
    return IntMatrix(std::size_t(rows), std::vector<int>(std::size_t(cols)));
}

// value is called once for each place, row by row, with indices from 0; it must be valid for the
// whole rows×cols range, since nothing here narrows it.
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
    // The sum starts at 0, so zero terms give 0. Terms go through det32's add and mul rather than
    // + and *, to keep to the arithmetic the answers are worked in.
    int s = 0;
    for (int t = 0; t < inner; ++t)
        s = add(s, mul(x(t), y(t)));
    return s;
}

// The result has x's rows and y's columns. The caller must see to it that y has at least as many
// rows as x has columns, because t runs over x's columns and indexes y's rows.
IntMatrix times(const IntMatrix &x, const IntMatrix &y)
{
    const int inner = colsOf(x);
    return made(rowsOf(x), colsOf(y), [&](int i, int j) {
        return dot(
            inner, [&](int t) { return at(x, i, t); }, [&](int t) { return at(y, t, j); });
    });
}

// Wraps a determinant as a 1×1 matrix, so that recognise compares it and finds its wrong cell just
// as for any other answer.
IntMatrix one(int v) { return {{v}}; }

// The minor of the top-left order×order block without row r and column 0.
int minorOf(const IntMatrix &a, int order, int r)
{
    IntMatrix m;
    // det32::Minor counts rows and columns from 1, hence r + 1 and the 1 that stands for column 0.
    det32::Minor(a, m, order, r + 1, 1);
    return det32::Determinant(m, order - 1);
}

// The six products of the rule of triangles, the three added first.
std::vector<std::vector<int>> triangles(const IntMatrix &a)
{
    const auto x = [&](int i, int j) { return at(a, i, j); };
    // The order matters: det3ByTriangles puts a minus before the products from index 3 on, while
    // TrianglesAllPlus in mistaken adds all six.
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
// As runs (core/written.h), so that the label shows it and a voice says it
// from the same data.

using written::Line;
using written::Op;
using written::Place;

// Indices are counted from 0 and shown from 1, so n = 0 gives "1-й". Returning the line lets the
// caller go on with the chain.
Line &ordinal(Line &l, int n) { return l.word(QString::number(n + 1) + QStringLiteral("-й")); }

// "c₁₁ — сумма произведений 1-й строки A на 1-й столбец B: 1·5 + 2·7 = 19".
void productCell(Line &l, const Task &t, int i, int j, int value)
{
    l.element("c", i, j).word(" — сумма произведений ");
    ordinal(l, i).word(" строки ").letter("A").word(" на ");
    ordinal(l, j).word(" столбец ").letter("B").word(": ");
    for (int s = 0; s < colsOf(t.a); ++s) {
        if (s > 0)
            l.op(Op::Plus);
        // The terms pair row i of A with column j of B, the same pairs that times adds up, so the
        // written sum agrees with the value passed in.
        l.number(at(t.a, i, s), Place::Factor).op(Op::Times).number(at(t.b, s, j), Place::Factor);
    }
    l.op(Op::Equals).number(value);
}

// "c₁₂ = a₁₂ − b₁₂ = 4 − (−1) = 5".
void zippedCell(Line &l, const Task &t, int i, int j, Op op, int value)
{
    l.element("c", i, j).op(Op::Equals).element("a", i, j).op(op).element("b", i, j);
    l.op(Op::Equals).number(at(t.a, i, j)).op(op).number(at(t.b, i, j), Place::Factor);
    l.op(Op::Equals).number(value);
}

// For k = 3 and a₁₂ = −2 this writes "c₁₂ = k·a₁₂ = 3·(−2) = −6".
void scaledCell(Line &l, const Task &t, int i, int j, int value)
{
    l.element("c", i, j).op(Op::Equals).letter("k").op(Op::Times).element("a", i, j);
    l.op(Op::Equals).number(t.k, Place::Factor).op(Op::Times).number(at(t.a, i, j), Place::Factor);
    l.op(Op::Equals).number(value);
}

// Factors joined by "·", the first bare when it heads its sum.
void products(Line &l, const std::vector<int> &factors, bool first)
{
    for (std::size_t n = 0; n < factors.size(); ++n) {
        if (n > 0)
            l.op(Op::Times);
        l.number(factors[n], first && n == 0 ? Place::Bare : Place::Factor);
    }
}

Line &detA(Line &l) { return l.letter("det").word(" ").letter("A").op(Op::Equals); }

// For rows (1, 2) and (3, 4) this writes "det A = a₁₁·a₂₂ − a₂₁·a₁₂ = 1·4 − 3·2 = −2". The second
// product follows a minus, so its first factor is not written bare.
void det2(Line &l, const IntMatrix &a, int value)
{
    detA(l).element("a", 0, 0).op(Op::Times).element("a", 1, 1).op(Op::Minus);
    l.element("a", 1, 0).op(Op::Times).element("a", 0, 1).op(Op::Equals);
    products(l, {at(a, 0, 0), at(a, 1, 1)}, true);
    l.op(Op::Minus);
    products(l, {at(a, 1, 0), at(a, 0, 1)}, false);
    l.op(Op::Equals).number(value);
}

void det3ByTriangles(Line &l, const IntMatrix &a, int value)
{
    detA(l);
    const auto six = triangles(a);
    for (std::size_t n = 0; n < six.size(); ++n) {
        if (n > 0)
            l.op(n >= 3 ? Op::Minus : Op::Plus);
        products(l, six[n], n == 0);
    }
    l.op(Op::Equals).number(value);
}

// "det A = a₁₁·M₁₁ − a₂₁·M₂₁ + a₃₁·M₃₁ = 1·(−3) − 4·(−6) + 7·(−3) = 0".
void expansion(Line &l, const IntMatrix &a, int value)
{
    const int order = rowsOf(a);
    detA(l);
    for (int r = 0; r < order; ++r) {
        // Signs alternate from plus at r = 0. The symbols here and the numbers in the loop below
        // must use the same test, or the two halves of the line would disagree.
        if (r > 0)
            l.op(r % 2 == 1 ? Op::Minus : Op::Plus);
        l.element("a", r, 0).op(Op::Times).element("M", r, 0);
    }
    l.op(Op::Equals);
    for (int r = 0; r < order; ++r) {
        if (r > 0)
            l.op(r % 2 == 1 ? Op::Minus : Op::Plus);
        l.number(at(a, r, 0), r == 0 ? Place::Bare : Place::Factor).op(Op::Times);
        l.number(minorOf(a, order, r), Place::Factor);
    }
    l.op(Op::Equals).number(value);
}

// The determinant worked out the way its rule's line speaks of it.
void detWorking(Line &l, const Task &t, Rule rule, int value)
{
    const int order = rowsOf(t.a);
    // Order 3 is worked by triangles unless the slip was in the expansion's signs, when only the
    // expansion shows the pupil where they alternate. Order 4 and above goes to the expansion, as
    // the six products cover order 3 only.
    if (order == 2)
        det2(l, t.a, value);
    else if (order == 3 && rule != Rule::ExpansionSigns)
        det3ByTriangles(l, t.a, value);
    else
        expansion(l, t.a, value);
}

// Gives the sentence without a trailing space; recognise adds the one that parts it from the
// working.
QString said(Rule rule)
{
    switch (rule) {
    case Rule::ElementWise:
        return QStringLiteral("Похоже, вы перемножили соответствующие элементы.");
    case Rule::ReversedProduct: return QStringLiteral("Похоже, вы умножили B на A, а не A на B.");
    case Rule::RowByRow: return QStringLiteral("Похоже, вы умножали строку A на строку B.");
    case Rule::ReversedDifference: return QStringLiteral("Похоже, вы вычли A из B, а не B из A.");
    case Rule::SumForDifference:
        return QStringLiteral("Похоже, вы сложили матрицы, а их нужно вычесть.");
    case Rule::DifferenceForSum:
        return QStringLiteral("Похоже, вы вычли матрицы, а их нужно сложить.");
    case Rule::MinusOfNegative:
        return QStringLiteral(
            "Похоже, минус перед отрицательным числом вы приняли за простой минус.");
    case Rule::SignOfFactorLost: return QStringLiteral("Похоже, вы потеряли знак числа k.");
    case Rule::FactorAdded:
        return QStringLiteral("Похоже, вы прибавили k к элементам, а их нужно умножить на k.");
    case Rule::DiagonalsAdded:
        return QStringLiteral("Похоже, вы сложили произведения диагоналей, а их нужно вычесть.");
    case Rule::DiagonalsReversed:
        return QStringLiteral(
            "Похоже, вы вычли из произведения побочной диагонали произведение главной, "
            "а нужно наоборот.");
    // Two rules share one sentence: they are the same slip, tried at different points of the lists
    // for order 2 and for order 3 and above.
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
void working(Line &l, const Task &t, Rule rule, int i, int j, const IntMatrix &right)
{
    // right must be the correct answer, not the pupil's, and hold the cell (i, j). For a
    // determinant that cell is (0, 0) and only its value is used.
    const int value = at(right, i, j);
    switch (t.kind) {
    case Kind::Product: productCell(l, t, i, j, value); return;
    case Kind::Sum: zippedCell(l, t, i, j, Op::Plus, value); return;
    case Kind::Difference:
        // This rule departs from the right answer only where b is negative, so the first wrong
        // cell has a negative b and the lead-in fits it: for b = −1, subtracting −1 means adding
        // 1.
        if (rule == Rule::MinusOfNegative) {
            l.word("Вычесть ").number(at(t.b, i, j)).word(" — значит прибавить ");
            // Widened before abs because the lowest 32-bit int has no positive counterpart in int.
            l.number(QString::number(std::abs(static_cast<long long>(at(t.b, i, j))))).word(": ");
        }
        zippedCell(l, t, i, j, Op::Minus, value);
        return;
    case Kind::Scalar: scaledCell(l, t, i, j, value); return;
    case Kind::Determinant: detWorking(l, t, rule, value); return;
    }
}

}  // namespace

std::vector<Rule> rulesFor(Kind kind, int order)
{
    switch (kind) {
    case Kind::Product: return {Rule::ElementWise, Rule::ReversedProduct, Rule::RowByRow};
    case Kind::Difference:
        // With no positive element in B, the last two rules give the same matrix: A = (4, 5) and B
        // = (−1, −2) give (3, 3) either way. The earlier one, the sum, is then named.
        return {Rule::ReversedDifference, Rule::SumForDifference, Rule::MinusOfNegative};
    case Kind::Sum: return {Rule::DifferenceForSum};
    case Kind::Scalar: return {Rule::SignOfFactorLost, Rule::FactorAdded};
    case Kind::Determinant:
        // Only determinants look at the order. Orders below 2, the default 0 among them, have no
        // rules, so no slip is named for them.
        if (order == 2)
            return {Rule::DiagonalsAdded, Rule::DiagonalsReversed, Rule::MainDiagonalOnly2};
        // The list is shared by all orders from 3 up; for order 4 and above mistaken turns the
        // triangles rule down itself.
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
    // Sizes are taken from A and trusted: B must match A for a sum or difference and have A's
    // column count as its rows for a product, and A must be square for a determinant.
    switch (t.kind) {
    case Kind::Scalar: return made(m, n, [&](int i, int j) { return mul(t.k, at(t.a, i, j)); });
    case Kind::Sum:
        return made(m, n, [&](int i, int j) { return add(at(t.a, i, j), at(t.b, i, j)); });
    case Kind::Difference:
        return made(m, n, [&](int i, int j) { return sub(at(t.a, i, j), at(t.b, i, j)); });
    case Kind::Product: return times(t.a, t.b);
    case Kind::Determinant: return one(det32::Determinant(t.a, m));
    }
    return {};
}

// Each case gives a matrix in the shape of the correct answer or nullopt. Conditions that keep
// indices in range come before the first read.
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
        // B·A must exist and also have the m×p shape of A·B, which leaves only square matrices of
        // one order. For A 2×3 and B 3×2 the product B·A exists but is 3×3, so it could not be the
        // answer given.
        if (p != m || bRows != m || n != p)
            return std::nullopt;
        return times(t.b, t.a);
    case Rule::RowByRow:
        // Rows of A and B must be equally long, and j, which runs over p columns of the answer,
        // here picks a row of B. For A = (1, 2) and B with rows (5, 6) and (7, 8) this gives (17,
        // 23) instead of (19, 22).
        if (n != p || p > bRows)
            return std::nullopt;
        return made(m, p, [&](int i, int j) {
            return dot(
                n, [&](int s) { return a(i, s); }, [&](int s) { return b(j, s); });
        });
    case Rule::ReversedDifference:
        // The rules for sums and differences have no nullopt path: they read B at every place of
        // A, so B must be of A's size.
        return made(m, n, [&](int i, int j) { return sub(b(i, j), a(i, j)); });
    case Rule::SumForDifference:
        return made(m, n, [&](int i, int j) { return add(a(i, j), b(i, j)); });
    case Rule::DifferenceForSum:
        return made(m, n, [&](int i, int j) { return sub(a(i, j), b(i, j)); });
    case Rule::MinusOfNegative:
        // a − (−x) written a − x: the number's own minus kept, the subtraction's lost.
        return made(m, n, [&](int i, int j) {
            // For a = 4 and b = −1 this gives 3 where 5 is right; where b is not negative the cell
            // comes out right.
            return b(i, j) < 0 ? add(a(i, j), b(i, j)) : sub(a(i, j), b(i, j));
        });
    case Rule::SignOfFactorLost:
        // For k ≥ 0 this is the correct answer, which recognise passes over.
        return made(m, n, [&](int i, int j) { return mul(t.k < 0 ? sub(0, t.k) : t.k, a(i, j)); });
    case Rule::FactorAdded: return made(m, n, [&](int i, int j) { return add(t.k, a(i, j)); });
    case Rule::DiagonalsAdded:
        if (m != 2 || n != 2)
            return std::nullopt;
        // For rows (1, 2) and (3, 4), whose determinant is −2, the three rules of order 2 give 4 +
        // 6 = 10, then 6 − 4 = 2, then 4.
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
        // For rows (1, 2, 3), (4, 5, 6), (7, 8, 9) the minors are −3, −6, −3, so the sum is −3 −
        // 24 − 21 = −48, while alternating signs give 0.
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
        // A zero determinant stays zero here, so it never counts as this slip.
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
    // Must come before the cell loop, which reads answer at every place of right.
    if (rowsOf(answer) != rows || colsOf(answer) != cols)
        return std::nullopt;
    int wrong = 0;
    Cell first{-1, -1};
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            if (at(answer, i, j) != at(right, i, j) && wrong++ == 0)
                first = {i, j};
    // A 1×1 answer is exempt: its only cell is wrong whenever the answer is, and every determinant
    // slip would be lost.
    if (rows * cols > 1 && wrong == 1)
        return std::nullopt;
    for (Rule rule : rulesFor(t.kind, rowsOf(t.a))) {
        const std::optional<IntMatrix> value = mistaken(rule, t);
        // The empty case is tested first because the other two read the matrix. The whole answer
        // must match, so one cell the rule does not explain rules it out.
        if (!value || *value == right || *value != answer)
            continue;
        // Taken over both matrices, so the index style suits every index in the working; an absent
        // B counts as 0.
        const int largest = std::max({rowsOf(t.a), colsOf(t.a), rowsOf(t.b), colsOf(t.b)});
        Line l(written::IndexStyle::forLargest(largest));
        l.word(said(rule) + QStringLiteral(" "));
        // first is a real cell by now: the shapes agree and the answers differ, so the loop above
        // has set it.
        working(l, t, rule, first.row, first.col, right);
        return Slip{rule, written::plain(l), written::spoken(l)};
    }
    // Wrong, but not in a way the rules know: no guess is offered.
    return std::nullopt;
}

}  // namespace mistakes
