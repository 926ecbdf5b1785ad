// SPDX-License-Identifier: GPL-3.0-or-later
// The slips named after a wrong check: hand-worked tasks and the line each
// answer gives, and for drawn tasks every slip worked out here, apart from the
// program, and recognised as itself.
#include <QTest>
#include <algorithm>
#include <numeric>
#include <set>

#include "core/mistakes.h"
#include "core/random.h"
#include "core/tasks.h"

// Tests the recognition of typical mistakes against a second, deliberately plain implementation
// kept in this file. One test feeds fixed tasks and answers and compares the whole sentence
// produced. The other draws random tasks, flips signs in half of them, and works out the right
// answer and each possible wrong one with rightAnswer and slipped before asking the program the
// same. The order of rules in slipsOf matters throughout, because when two mistakes lead to one
// answer the earlier is the one to be named. The metatype declarations let tasks and their kinds
// be columns of the test tables.
Q_DECLARE_METATYPE(IntMatrix)
Q_DECLARE_METATYPE(mistakes::Kind)

using mistakes::Kind;
using mistakes::Rule;

namespace {

// The cells start at zero, which matmul needs because it adds its products straight into them.
IntMatrix sized(std::size_t rows, std::size_t cols)
{
    return IntMatrix(rows, std::vector<int>(cols));
}

// ---- the slips, worked out independently of the program --------------------

IntMatrix matmul(const IntMatrix &x, const IntMatrix &y)
{
    // One row for each row of x and one column for each column of y. The sum runs over the rows of
    // y, so x must be as wide as y is high, and y must not be empty.
    IntMatrix r = sized(x.size(), y[0].size());
    for (std::size_t i = 0; i < x.size(); ++i)
        for (std::size_t j = 0; j < y[0].size(); ++j)
            for (std::size_t s = 0; s < y.size(); ++s)
                r[i][j] += x[i][s] * y[s][j];
    return r;
}

IntMatrix transposed(const IntMatrix &x)
{
    IntMatrix r = sized(x[0].size(), x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        for (std::size_t j = 0; j < x[0].size(); ++j)
            r[j][i] = x[i][j];
    return r;
}

// The determinant by its definition: a signed product for every permutation.
long long leibniz(const IntMatrix &a)
{
    // perm[i] is the column from which row i gives its element.
    std::vector<std::size_t> perm(a.size());
    // The start must be the ascending order: next_permutation returns false once it wraps round to
    // it, so any other start would leave permutations out.
    std::iota(perm.begin(), perm.end(), 0);
    long long det = 0;
    do {
        // A pair standing in the wrong order is an inversion, and an odd number of them makes the
        // product negative. For (3 5 / 2 7) the order 0, 1 gives +21 and 1, 0, with one inversion,
        // gives −10: together 11.
        int inversions = 0;
        for (std::size_t i = 0; i < perm.size(); ++i)
            for (std::size_t j = i + 1; j < perm.size(); ++j)
                inversions += perm[i] > perm[j];
        // Starting from a long long keeps the whole product in 64 bits although the elements are
        // int.
        long long p = inversions % 2 ? -1 : 1;
        for (std::size_t i = 0; i < perm.size(); ++i)
            p *= a[i][perm[i]];
        det += p;
    } while (std::next_permutation(perm.begin(), perm.end()));
    return det;
}

// The matrix left for the minor of the element in row r, counted from 0, of the first column. For
// order 3 it is 2×2.
IntMatrix withoutRowAndFirstColumn(const IntMatrix &a, std::size_t r)
{
    IntMatrix m;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (i == r)
            continue;
        m.emplace_back(a[i].begin() + 1, a[i].end());
    }
    return m;
}

// Builds a matrix from f(i, j) with indices from 0. Only the dimensions of shape count, since each
// copied value is overwritten.
template <class F>
IntMatrix each(const IntMatrix &shape, F f)
{
    IntMatrix r = shape;
    for (std::size_t i = 0; i < r.size(); ++i)
        for (std::size_t j = 0; j < r[i].size(); ++j)
            r[i][j] = f(i, j);
    return r;
}

// A determinant is held as a 1×1 matrix, so that answers to all kinds of task have one type. The
// value is narrowed to int and has to fit.
IntMatrix one(long long v) { return {{int(v)}}; }

// What a pupil who makes the slip writes; none where it cannot be made.
std::optional<IntMatrix> slipped(Rule rule, const mistakes::Task &t)
{
    // b is empty for tasks with a factor or a determinant, so only the rules for two matrices may
    // look into it.
    const IntMatrix &a = t.a, &b = t.b;
    const bool square = a.size() == a[0].size();
    switch (rule) {
    case Rule::ElementWise:
        // The answer must have the shape of A·B, and each of its cells must exist in both A and B.
        // For 2×3 by 3×2 the answer is 2×2, which lies inside both.
        if (b.empty() || b[0].size() > a[0].size() || a.size() > b.size())
            return std::nullopt;
        return each(sized(a.size(), b[0].size()),
                    [&](auto i, auto j) { return a[i][j] * b[i][j]; });
    case Rule::ReversedProduct:
        // For other shapes B·A either does not exist or differs in size from A·B: 2×3 by 3×2 would
        // give 3×3 where 2×2 is asked for.
        if (!(square && b.size() == a.size() && b[0].size() == a.size()))
            return std::nullopt;
        return matmul(b, a);
    case Rule::RowByRow:
        // A row of A can only be paired with a row of B of the same length, and B needs as many
        // rows as the answer has columns. Where A·B exists, the two conditions together mean that
        // B is square. With (1 2 / 3 4) and (5 6 / 7 8) the first cell becomes 1·5 + 2·6 = 17.
        if (b[0].size() != a[0].size() || b[0].size() > b.size())
            return std::nullopt;
        // Row j of B as the column j: the first p rows of B, transposed.
        return matmul(a, transposed(IntMatrix(b.begin(), b.begin() + long(b[0].size()))));
    case Rule::ReversedDifference:
        return each(a, [&](auto i, auto j) { return b[i][j] - a[i][j]; });
    case Rule::SumForDifference: return each(a, [&](auto i, auto j) { return a[i][j] + b[i][j]; });
    case Rule::DifferenceForSum: return each(a, [&](auto i, auto j) { return a[i][j] - b[i][j]; });
    case Rule::MinusOfNegative:
        // Differs from the right answer only where b is negative: 4 − (−1) becomes 4 − 1 = 3
        // instead of 5.
        return each(a, [&](auto i, auto j) { return a[i][j] - std::abs(b[i][j]); });
    case Rule::SignOfFactorLost:
        // With k not negative this is the right answer itself, which the drawn test then expects
        // to go unnamed.
        return each(a, [&](auto i, auto j) { return std::abs(t.k) * a[i][j]; });
    case Rule::FactorAdded: return each(a, [&](auto i, auto j) { return t.k + a[i][j]; });
    case Rule::DiagonalsAdded:
        // For (3 5 / 2 7) this gives 21 + 10 = 31; the two rules after it give 10 − 21 = −11 and
        // 21.
        return a.size() == 2 ? std::optional(one(a[0][0] * a[1][1] + a[1][0] * a[0][1]))
                             : std::nullopt;
    case Rule::DiagonalsReversed:
        return a.size() == 2 ? std::optional(one(a[1][0] * a[0][1] - a[0][0] * a[1][1]))
                             : std::nullopt;
    case Rule::MainDiagonalOnly2:
        return a.size() == 2 ? std::optional(one(a[0][0] * a[1][1])) : std::nullopt;
    case Rule::TrianglesAllPlus: {
        if (a.size() != 3)
            return std::nullopt;
        long long s = 0;
        // Every product of one element from each row and column, all added.
        std::vector<std::size_t> perm{0, 1, 2};
        // The permutations are the same six as in leibniz, but without the sign: for (1 2 3 / 4 5
        // 6 / 7 8 10) the sum is 50 + 84 + 96 + 105 + 80 + 48 = 463 instead of −3.
        do
            s += a[0][perm[0]] * a[1][perm[1]] * a[2][perm[2]];
        while (std::next_permutation(perm.begin(), perm.end()));
        return one(s);
    }
    case Rule::ExpansionSigns: {
        if (a.size() < 3)
            return std::nullopt;
        long long s = 0;
        // The expansion down the first column with a plus before each term. The minors themselves
        // are right; only the alternation is lost: 1·2 + 4·(−4) + 7·(−3) = −35 for the matrix
        // whose determinant is −3.
        for (std::size_t r = 0; r < a.size(); ++r)
            s += a[r][0] * leibniz(withoutRowAndFirstColumn(a, r));
        return one(s);
    }
    case Rule::MainDiagonalOnly: {
        // Order 2 has a rule of its own, MainDiagonalOnly2, so this one starts at order 3.
        if (a.size() < 3)
            return std::nullopt;
        long long p = 1;
        for (std::size_t r = 0; r < a.size(); ++r)
            p *= a[r][r];
        return one(p);
    }
    // A zero determinant is its own negation, so the result is then the right answer and no
    // mistake.
    case Rule::SignReversed: return a.size() >= 3 ? std::optional(one(-leibniz(a))) : std::nullopt;
    }
    return std::nullopt;
}

IntMatrix rightAnswer(const mistakes::Task &t)
{
    switch (t.kind) {
    case Kind::Scalar: return each(t.a, [&](auto i, auto j) { return t.k * t.a[i][j]; });
    case Kind::Sum: return each(t.a, [&](auto i, auto j) { return t.a[i][j] + t.b[i][j]; });
    case Kind::Difference: return each(t.a, [&](auto i, auto j) { return t.a[i][j] - t.b[i][j]; });
    case Kind::Product: return matmul(t.a, t.b);
    case Kind::Determinant: return one(leibniz(t.a));
    }
    return {};
}

// The slips a task of the kind can show, in the order they are named.
std::vector<Rule> slipsOf(Kind kind, std::size_t order)
{
    // The order of each list is part of what is tested: it is compared as a whole with rulesFor,
    // and the first rule that fits an answer is the one expected to be named.
    switch (kind) {
    case Kind::Product: return {Rule::ElementWise, Rule::ReversedProduct, Rule::RowByRow};
    case Kind::Difference:
        return {Rule::ReversedDifference, Rule::SumForDifference, Rule::MinusOfNegative};
    case Kind::Sum: return {Rule::DifferenceForSum};
    case Kind::Scalar: return {Rule::SignOfFactorLost, Rule::FactorAdded};
    case Kind::Determinant:
        // Order 2 has its own three rules; any other order gets the four below, whose cases in
        // slipped in turn require order 3 or, for one of them, exactly 3.
        if (order == 2)
            return {Rule::DiagonalsAdded, Rule::DiagonalsReversed, Rule::MainDiagonalOnly2};
        return {Rule::TrianglesAllPlus, Rule::ExpansionSigns, Rule::MainDiagonalOnly,
                Rule::SignReversed};
    }
    return {};
}

// Walks the shape of x, so y must be at least as large. Each comparison adds 1 where the cells
// differ.
int cellsDiffering(const IntMatrix &x, const IntMatrix &y)
{
    int n = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        for (std::size_t j = 0; j < x[i].size(); ++j)
            n += x[i][j] != y[i][j];
    return n;
}

mistakes::Task drawn(Kind kind, rnd::Generator &g)
{
    // The fields are filled by position: kind, a, b, k. A matrix the kind does not use stays empty
    // and an unused factor is 0.
    switch (kind) {
    case Kind::Scalar: {
        const tasks::ScalarTask t = tasks::makeScalar(g);
        return {kind, t.a, {}, t.k};
    }
    case Kind::Sum:
    case Kind::Difference: {
        // Sums and differences are drawn by the same function; only the kind stored with the
        // matrices tells them apart.
        const tasks::PairTask t = tasks::makePair(g);
        return {kind, t.a, t.b, 0};
    }
    case Kind::Product: {
        const tasks::ProductTask t = tasks::makeProduct(g);
        return {kind, t.a, t.b, 0};
    }
    case Kind::Determinant: {
        const tasks::SquareTask t = tasks::makeSquare(g);
        return {kind, t.a, {}, 0};
    }
    }
    return {};
}

// The same task with some numbers made negative, so that the slips of signs
// (k's lost, a minus before a negative) can be made too.
mistakes::Task withSigns(mistakes::Task t, rnd::Generator &g)
{
    // The task was passed by value, so the caller's copy keeps its signs. An empty b simply has no
    // rows to visit, and a zero element stays zero.
    for (IntMatrix *x : {&t.a, &t.b})
        for (auto &row : *x)
            for (int &v : row)
                if (g.random(3) == 0)
                    v = -v;
    if (g.random(2) == 0)
        t.k = -t.k;
    return t;
}

}  // namespace

class TestMistakes : public QObject {
    Q_OBJECT
private slots:
    // Worked by hand: each answer and the line it gives, "" for none.
    void lines_data()
    {
        // The values in each row below must follow this order of columns.
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<IntMatrix>("a");
        QTest::addColumn<IntMatrix>("b");
        QTest::addColumn<int>("k");
        QTest::addColumn<IntMatrix>("answer");
        QTest::addColumn<QString>("line");

        // A·B = (19 22 / 43 50).
        const IntMatrix a{{1, 2}, {3, 4}}, b{{5, 6}, {7, 8}};
        // Shared by the three rows below because each of their answers is already wrong in c₁₁.
        // Where c₁₁ is right, as in "two slips, one answer", the expected line explains c₁₂
        // instead.
        const QString c11 =
            "c₁₁ — сумма произведений 1-й строки A на 1-й столбец B: 1·5 + 2·7 = 19";
        QTest::newRow("product element by element")
            << Kind::Product << a << b << 0 << IntMatrix{{5, 12}, {21, 32}}
            << "Похоже, вы перемножили соответствующие элементы. " + c11;
        QTest::newRow("product B·A")
            << Kind::Product << a << b << 0 << IntMatrix{{23, 34}, {31, 46}}
            << "Похоже, вы умножили B на A, а не A на B. " + c11;
        QTest::newRow("product row by row")
            << Kind::Product << a << b << 0 << IntMatrix{{17, 23}, {39, 53}}
            << "Похоже, вы умножали строку A на строку B. " + c11;
        // A 2×3 by 3×2: B·A would be 3×3, rows of B are 2 long: only the
        // element-by-element slip fits, and then only where both have elements.
        QTest::newRow("product 2x3 by 3x2, element by element")
            << Kind::Product << IntMatrix{{1, 2, 3}, {4, 5, 6}} << IntMatrix{{1, 0}, {2, 1}, {0, 3}}
            << 0 << IntMatrix{{1, 0}, {8, 5}}
            << "Похоже, вы перемножили соответствующие элементы. c₁₁ — сумма произведений 1-й "
               "строки A "
               "на 1-й столбец B: 1·1 + 2·2 + 3·0 = 5";
        // B·A = A·Bᵀ = (3 4 / 4 10); A·B = (3 2 / 8 10): B·A is named, as it comes first.
        QTest::newRow("two slips, one answer")
            << Kind::Product << IntMatrix{{1, 0}, {0, 2}} << IntMatrix{{3, 2}, {4, 5}} << 0
            << IntMatrix{{3, 4}, {4, 10}}
            << "Похоже, вы умножили B на A, а не A на B. c₁₂ — сумма произведений 1-й строки A на "
               "2-й "
               "столбец B: 1·2 + 0·5 = 2";
        // Element by element gives (3 0 / 0 5) where A·B = B = (3 0 / 4 5): one cell.
        QTest::newRow("one cell wrong")
            << Kind::Product << IntMatrix{{1, 0}, {0, 1}} << IntMatrix{{3, 0}, {4, 5}} << 0
            << IntMatrix{{3, 0}, {0, 5}} << "";
        // Two cells are wrong, so the number of errors does not rule this out; it stays unnamed
        // because none of the product's rules gives these numbers.
        QTest::newRow("no slip of the list")
            << Kind::Product << a << b << 0 << IntMatrix{{20, 22}, {43, 51}} << "";

        // A − B = (−2 0 / −2 6).
        const IntMatrix da{{5, 1}, {2, 9}}, db{{7, 1}, {4, 3}};
        QTest::newRow("difference B − A")
            << Kind::Difference << da << db << 0 << IntMatrix{{2, 0}, {2, -6}}
            << "Похоже, вы вычли A из B, а не B из A. c₁₁ = a₁₁ − b₁₁ = 5 − 7 = −2";
        QTest::newRow("difference as a sum")
            << Kind::Difference << da << db << 0 << IntMatrix{{12, 2}, {6, 12}}
            << "Похоже, вы сложили матрицы, а их нужно вычесть. c₁₁ = a₁₁ − b₁₁ = 5 − 7 = −2";
        // A = 0: B − A and A + B are both B; B − A comes first.
        QTest::newRow("difference, two slips")
            << Kind::Difference << IntMatrix{{0, 0}, {0, 0}} << IntMatrix{{1, 2}, {3, 4}} << 0
            << IntMatrix{{1, 2}, {3, 4}}
            << "Похоже, вы вычли A из B, а не B из A. c₁₁ = a₁₁ − b₁₁ = 0 − 1 = −1";
        // A − B = (5 1 / 5 5); 4 − 1 and 0 − 5 written for 4 − (−1) and 0 − (−5).
        QTest::newRow("difference, minus of a negative")
            << Kind::Difference << IntMatrix{{4, 3}, {0, 6}} << IntMatrix{{-1, 2}, {-5, 1}} << 0
            << IntMatrix{{3, 1}, {-5, 5}}
            << "Похоже, минус перед отрицательным числом вы приняли за простой минус. Вычесть −1 — "
               "значит прибавить 1: c₁₁ = a₁₁ − b₁₁ = 4 − (−1) = 5";
        // Only b₁₁ is negative now, so the mistake shows in a single cell, 3 instead of 5, and one
        // wrong cell is too little to name it.
        QTest::newRow("difference, minus of a negative in one cell")
            << Kind::Difference << IntMatrix{{4, 3}, {0, 6}} << IntMatrix{{-1, 2}, {5, 1}} << 0
            << IntMatrix{{3, 1}, {-5, 5}} << "";

        // A + B = (11 8 / 7 5).
        QTest::newRow("sum as a difference")
            << Kind::Sum << IntMatrix{{9, 4}, {6, 5}} << IntMatrix{{2, 4}, {1, 0}} << 0
            << IntMatrix{{7, 0}, {5, 5}}
            << "Похоже, вы вычли матрицы, а их нужно сложить. c₁₁ = a₁₁ + b₁₁ = 9 + 2 = 11";

        // k·A with k = −3: (−15 0 / −6 −3).
        const IntMatrix sa{{5, 0}, {2, 1}};
        // The explanation puts a negative factor in brackets, as in (−3)·5, which the positive k
        // of the next row does without.
        QTest::newRow("k's sign lost")
            << Kind::Scalar << sa << IntMatrix{} << -3 << IntMatrix{{15, 0}, {6, 3}}
            << "Похоже, вы потеряли знак числа k. c₁₁ = k·a₁₁ = (−3)·5 = −15";
        QTest::newRow("k added") << Kind::Scalar << sa << IntMatrix{} << 3
                                 << IntMatrix{{8, 3}, {5, 4}}
                                 << "Похоже, вы прибавили k к элементам, а их нужно умножить на k. "
                                    "c₁₁ = k·a₁₁ = 3·5 = 15";
        // 2·2 = 2 + 2: the right answer is k added too.
        QTest::newRow("right, and a slip's answer too")
            << Kind::Scalar << IntMatrix{{2, 2}, {2, 2}} << IntMatrix{} << 2
            << IntMatrix{{4, 4}, {4, 4}} << "";

        // det (3 5 / 2 7) = 21 − 10 = 11.
        const IntMatrix d2{{3, 5}, {2, 7}};
        const QString w2 = "det A = a₁₁·a₂₂ − a₂₁·a₁₂ = 3·7 − 2·5 = 11";
        QTest::newRow("2x2 diagonals added")
            << Kind::Determinant << d2 << IntMatrix{} << 0 << IntMatrix{{31}}
            << "Похоже, вы сложили произведения диагоналей, а их нужно вычесть. " + w2;
        QTest::newRow("2x2 reversed")
            << Kind::Determinant << d2 << IntMatrix{} << 0 << IntMatrix{{-11}}
            << "Похоже, вы вычли из произведения побочной диагонали "
               "произведение главной, а нужно наоборот. " +
                   w2;
        QTest::newRow("2x2 main diagonal")
            << Kind::Determinant << d2 << IntMatrix{} << 0 << IntMatrix{{21}}
            << "Похоже, вы перемножили только элементы главной диагонали. " + w2;
        // det (0 5 / 2 7) = −10: added and reversed both give 10.
        QTest::newRow("2x2 two slips")
            << Kind::Determinant << IntMatrix{{0, 5}, {2, 7}} << IntMatrix{} << 0 << IntMatrix{{10}}
            << "Похоже, вы сложили произведения диагоналей, а их нужно вычесть. det A = a₁₁·a₂₂ − "
               "a₂₁·a₁₂ = 0·7 − 2·5 = −10";

        // 50 + 84 + 96 − 105 − 80 − 48 = −3; all added 463; minors 2, −4, −3.
        const IntMatrix d3{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}};
        // For order 3 the triangles rule serves as the explanation, except after wrong signs in
        // the expansion, where the expansion itself is written out.
        const QString t3 = "det A = 1·5·10 + 2·6·7 + 3·4·8 − 3·5·7 − 2·4·10 − 1·6·8 = −3";
        QTest::newRow("3x3 triangles all added")
            << Kind::Determinant << d3 << IntMatrix{} << 0 << IntMatrix{{463}}
            << "Похоже, вы сложили все шесть произведений правила треугольников, а три последних "
               "берутся со знаком «−». " +
                   t3;
        // The answer is left as the sum of its three terms, 1·2, 4·(−4) and 7·(−3), all added:
        // −35.
        QTest::newRow("3x3 signs of the expansion")
            << Kind::Determinant << d3 << IntMatrix{} << 0 << IntMatrix{{2 - 16 - 21}}
            << "Похоже, в разложении по первому столбцу вы не чередовали знаки (+, −, +, …). det A "
               "= "
               "a₁₁·M₁₁ − a₂₁·M₂₁ + a₃₁·M₃₁ = 1·2 − 4·(−4) + 7·(−3) = −3";
        QTest::newRow("3x3 main diagonal")
            << Kind::Determinant << d3 << IntMatrix{} << 0 << IntMatrix{{50}}
            << "Похоже, вы перемножили только элементы главной диагонали. " + t3;
        QTest::newRow("3x3 sign") << Kind::Determinant << d3 << IntMatrix{} << 0 << IntMatrix{{3}}
                                  << "Похоже, у вас перепутан знак определителя. " + t3;
        // Upper triangular: the main diagonal is the determinant.
        QTest::newRow("3x3 right, the diagonal's too")
            << Kind::Determinant << IntMatrix{{2, 1, 1}, {0, 3, 1}, {0, 0, 4}} << IntMatrix{} << 0
            << IntMatrix{{24}} << "";

        // 2·8 − 0·0 + 0·0 − 1·4 = 12; all added 20; the diagonal 16.
        const IntMatrix d4{{2, 0, 0, 1}, {0, 2, 0, 0}, {0, 0, 2, 0}, {1, 0, 0, 2}};
        // For order 4 the expansion down the first column explains each of the named mistakes, the
        // diagonal and the sign included. Its zero terms are written out too.
        const QString e4 =
            "det A = a₁₁·M₁₁ − a₂₁·M₂₁ + a₃₁·M₃₁ − a₄₁·M₄₁ = 2·8 − 0·0 + 0·0 − 1·4 = 12";
        QTest::newRow("4x4 signs of the expansion")
            << Kind::Determinant << d4 << IntMatrix{} << 0 << IntMatrix{{20}}
            << "Похоже, в разложении по первому столбцу вы не чередовали знаки (+, −, +, …). " + e4;
        QTest::newRow("4x4 main diagonal")
            << Kind::Determinant << d4 << IntMatrix{} << 0 << IntMatrix{{16}}
            << "Похоже, вы перемножили только элементы главной диагонали. " + e4;
        QTest::newRow("4x4 sign") << Kind::Determinant << d4 << IntMatrix{} << 0 << IntMatrix{{-12}}
                                  << "Похоже, у вас перепутан знак определителя. " + e4;
        QTest::newRow("4x4 no slip of the list")
            << Kind::Determinant << d4 << IntMatrix{} << 0 << IntMatrix{{13}} << "";
    }
    void lines()
    {
        QFETCH(Kind, kind);
        QFETCH(IntMatrix, a);
        QFETCH(IntMatrix, b);
        QFETCH(int, k);
        QFETCH(IntMatrix, answer);
        QFETCH(QString, line);
        // Having no slip turns into an empty string, so rows that expect silence and rows that
        // expect a sentence share one comparison.
        const std::optional<mistakes::Slip> slip = mistakes::recognise({kind, a, b, k}, answer);
        QCOMPARE(slip ? slip->line : QString(), line);
    }

    // Drawn as the windows draw them (and with signs, for the slips of
    // signs): every slip a pupil can make of the task, worked out here, is
    // named, as the first slip of its kind's list with that answer, when it
    // differs from the right answer in more than one cell (or is a
    // determinant); otherwise nothing is named.
    void everySlipOfDrawnTasks_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("k·A") << Kind::Scalar;
        QTest::newRow("A + B") << Kind::Sum;
        QTest::newRow("A − B") << Kind::Difference;
        QTest::newRow("A·B") << Kind::Product;
        QTest::newRow("det A") << Kind::Determinant;
    }
    void everySlipOfDrawnTasks()
    {
        QFETCH(Kind, kind);
        rnd::Generator g;
        int named = 0;
        // Which rules apply can depend on the order drawn, so listed gathers those that came up
        // over all the draws, and seen those actually named.
        std::set<Rule> seen, listed;
        for (int n = 0; n < 400; ++n) {
            const mistakes::Task plain = drawn(kind, g);
            // Even draws stay as the generator made them and odd ones get signs, so both sorts of
            // task are covered.
            const mistakes::Task t = n % 2 ? withSigns(plain, g) : plain;
            const IntMatrix right = rightAnswer(t);
            // The right answers must agree first, since the count of wrong cells below is taken
            // against this one.
            QCOMPARE(mistakes::correct(t), right);
            const std::vector<Rule> rules = slipsOf(kind, t.a.size());
            listed.insert(rules.begin(), rules.end());
            QCOMPARE(mistakes::rulesFor(kind, int(t.a.size())), rules);
            for (Rule rule : rules) {
                const std::optional<IntMatrix> answer = slipped(rule, t);
                // Comparing the optionals also checks that both sides agree on when a mistake
                // cannot be made at all.
                QCOMPARE(mistakes::mistaken(rule, t), answer);
                if (!answer)
                    continue;
                std::optional<Rule> expected;
                const int wrong = cellsDiffering(*answer, right);
                // One differing cell is enough only where the answer has a single cell. With no
                // difference the mistake happens to give the right answer, as 2 + 2 does for 2·2,
                // and nothing may be named.
                if (wrong > 1 || (wrong == 1 && right.size() * right[0].size() == 1))
                    for (Rule earlier : rules) {
                        // The search may stop at a rule before the one being tried: with A = 0,
                        // both B − A and A + B are B, so the answer of the second is expected
                        // under the name of the first. At the latest it stops at the rule itself.
                        const auto other = slipped(earlier, t);
                        if (other && *other == *answer) {
                            expected = earlier;
                            break;
                        }
                    }
                const auto slip = mistakes::recognise(t, *answer);
                // QCOMPARE leaves the test on a mismatch, so past this line a slip that exists
                // guarantees that expected holds a value to dereference.
                QCOMPARE(slip.has_value(), expected.has_value());
                if (slip) {
                    QCOMPARE(slip->rule, *expected);
                    seen.insert(slip->rule);
                    // Only the opening is checked for drawn tasks; the full wording is covered by
                    // the fixed table.
                    QVERIFY(slip->line.startsWith(QStringLiteral("Похоже, ")));
                    ++named;
                }
            }
        }
        // Every slip of the kind is met and named in these draws.
        QVERIFY(named > 100);
        // A rule enters seen only after matching one from the lists, so seen is a subset of listed
        // and equal sizes mean equal sets.
        QCOMPARE(seen.size(), listed.size());
    }
};

// No application object is created, so code reached from these tests must not need an event loop.
QTEST_APPLESS_MAIN(TestMistakes)
#include "tst_core_mistakes.moc"
