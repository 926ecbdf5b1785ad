// SPDX-License-Identifier: GPL-3.0-or-later
// What the row operations lead to: the rank and its words against FLINT's
// rank on seeded random matrices, a table of systems with hand-worked
// verdicts and solutions, the program's own finishing of a reduction, seeded
// random systems solved by Gauss, Cramer and the matrix method (the solution
// put back into A by FLINT's product gives b), seeded inverses checked by
// FLINT's product, and singular matrices refused.
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <flint/fmpq.h>
#include <flint/fmpq_mat.h>
#include <flint/fmpz_mat.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/finishing.h"
#include "core/fraction.h"
#include "core/methods.h"
#include "core/rowform.h"
#include "core/rowops.h"
#include "core/rowtrail.h"
#include "core/systems.h"
#include "typedmatrix.h"

using num::Fraction;
using num::Style;
using rowops::Kind;
using rowops::Matrix;
using rowops::Operation;
using systems::Right;

// QTest columns carry their values inside QVariant, so the types the data tables hold are
// registered with Qt's metatype system here. The macro specialises a template of Qt's and so has
// to stand at global scope, ahead of the anonymous namespace.
Q_DECLARE_METATYPE(Matrix)
Q_DECLARE_METATYPE(num::Style)
Q_DECLARE_METATYPE(std::vector<Operation>)

namespace {

// The expected texts hold Cyrillic, subscripts and the true minus sign, so the literals are
// decoded as UTF-8 explicitly before they are compared with the program's QStrings.
QString u(const char *utf8) { return QString::fromUtf8(utf8); }

// FLINT's own matrices, filled from the fractions' digits, so that nothing
// of the code under test does the reference's arithmetic.
struct Flint {
    // An fmpq_mat_t is an array of one struct, so passing x to a FLINT function passes a pointer
    // to it. It is left public because the tests hand it to FLINT directly, both as input and as
    // the place for a result.
    fmpq_mat_t x;
    // FLINT functions write into a matrix that is already initialised at the right size. This
    // constructor makes such a target, as for the product, the reduced forms and the inverse
    // below.
    Flint(int rows, int cols) { fmpq_mat_init(x, rows, cols); }
    // Delegating to the sizing constructor means the object counts as constructed before the
    // entries are filled, so the destructor still clears x if building a string throws.
    explicit Flint(const Matrix &a) : Flint(a.rows(), a.cols())
    {
        for (int i = 0; i < a.rows(); ++i)
            for (int j = 0; j < a.cols(); ++j) {
                // Each entry travels as decimal text in the form numerator, slash, denominator,
                // such as 1/2, which FLINT parses itself in base 10. No machine integer is
                // involved, so large numerators lose nothing on the way.
                const std::string q = a(i, j).numeratorDigits() + "/" + a(i, j).denominatorDigits();
                fmpq_set_str(fmpq_mat_entry(x, i, j), q.c_str(), 10);
            }
    }
    // The destructor is what frees the matrix when a failed QCOMPARE or QVERIFY returns from the
    // middle of a test.
    ~Flint() { fmpq_mat_clear(x); }
    // A memberwise copy would share FLINT's entry storage, and two destructors would then clear
    // the same memory. Hence no copying, and functions take a Flint by reference.
    Flint(const Flint &) = delete;
    Flint &operator=(const Flint &) = delete;
};

// Goes back from FLINT through decimal text. Given a null buffer, fmpq_get_str allocates the
// string itself, and the caller owns it.
Fraction fromFlint(const fmpq *q)
{
    char *text = fmpq_get_str(nullptr, 10, q);
    // The text is copied before flint_free releases it. It has to be flint_free, since the memory
    // comes from FLINT's own allocator.
    std::string s(text);
    flint_free(text);
    // FLINT prints a whole number without a denominator, so "3" takes the one-argument form, while
    // "3/2" is split into "3" and "2".
    const auto slash = s.find('/');
    return slash == std::string::npos
               ? Fraction::fromDigits(s)
               : Fraction::fromDigits(s.substr(0, slash), s.substr(slash + 1));
}

// Converts entry by entry through the overload above, giving a Matrix that can be compared with
// the program's results by plain equality.
Matrix fromFlint(const Flint &f)
{
    Matrix out(int(fmpq_mat_nrows(f.x)), int(fmpq_mat_ncols(f.x)));
    for (int i = 0; i < out.rows(); ++i)
        for (int j = 0; j < out.cols(); ++j)
            out(i, j) = fromFlint(fmpq_mat_entry(f.x, i, j));
    return out;
}

// a·b by FLINT.
Matrix flintProduct(const Matrix &a, const Matrix &b)
{
    // The target c takes its rows from a and its columns from b, as fmpq_mat_mul requires. The
    // caller must see to it that a has as many columns as b has rows.
    Flint fa(a), fb(b), c(a.rows(), b.cols());
    fmpq_mat_mul(c.x, fa.x, fb.x);
    return fromFlint(c);
}

// Stands a list of values up as an n×1 matrix, so that a solution can be multiplied by A in
// flintProduct and the result compared with the column b.
Matrix column(const std::vector<Fraction> &v)
{
    Matrix out(int(v.size()), 1);
    for (std::size_t i = 0; i < v.size(); ++i)
        out(int(i), 0) = v[i];
    return out;
}

Matrix identity(int n)
{
    // Writes the diagonal alone and so relies on a new Matrix being filled with zeros.
    Matrix e(n, n);
    for (int i = 0; i < n; ++i)
        e(i, i) = 1;
    return e;
}

Matrix beside(const Matrix &a, const Matrix &b)
{
    // Builds (a | b): column j of b lands in column a.cols() + j. Both must have the same number
    // of rows, because the row count is taken from a.
    Matrix out(a.rows(), a.cols() + b.cols());
    for (int i = 0; i < a.rows(); ++i) {
        for (int j = 0; j < a.cols(); ++j)
            out(i, j) = a(i, j);
        for (int j = 0; j < b.cols(); ++j)
            out(i, a.cols() + j) = b(i, j);
    }
    return out;
}

// The program's finishing done on a session, as "Довести до конца" does it.
rowops::Session finished(const Matrix &start, Right right)
{
    // The moves are planned in one go from the starting matrix and then replayed in that order,
    // each acting on what the previous ones left. The session returned therefore holds the final
    // matrix and the list of steps that led to it.
    rowops::Session s(start);
    for (const finishing::Move &move : finishing::moves(start, right)) {
        // apply answers with an empty string when the step was taken and with a message when it
        // was refused.
        const QString why = s.apply(move.op);
        // QVERIFY returns without a value on failure, which does not compile in a function that
        // returns a Session, so a refusal ends the whole run through qFatal instead.
        if (!why.isEmpty())
            qFatal("the program's step was refused: %s", qPrintable(why));
    }
    return s;
}

Fraction randomValue(QRandomGenerator &g, bool fractions)
{
    // The upper bound of bounded is exclusive, so this draws from −9 to 9. It is drawn before the
    // test for zero and thus uses up a number either way; reordering the draws would change every
    // seeded matrix below.
    const long top = long(g.bounded(-9, 10));
    // One value in four is forced to 0, on top of the zeros drawn above, which makes about 29 in
    // 100 altogether. That brings up zero pivots, free columns and singular matrices often enough
    // to test them.
    if (g.bounded(4) == 0)
        return 0;
    // The denominator runs from 1 to 6, so it cannot be 0. About a third of the non-forced values
    // become ratios when fractions are asked for; when they are not, the short circuit skips these
    // draws altogether.
    return fractions && g.bounded(3) == 0 ? Fraction::ratio(top, long(g.bounded(1, 7)))
                                          : Fraction(top);
}

// A random matrix; with `lowRank`, some rows are combinations of others.
Matrix randomMatrix(QRandomGenerator &g, int rows, int cols, bool fractions, bool lowRank)
{
    Matrix a(rows, cols);
    for (int i = 0; i < rows; ++i) {
        // The first row has no earlier row to be combined from, and bounded(i) needs i above 0, so
        // row 0 is drawn freely. Later rows become combinations about half the time.
        if (lowRank && i > 0 && g.bounded(2)) {
            // p and q index rows already filled, 0 to i − 1, and may coincide: the row is then (k
            // + l) times row p. Either way it depends on the rows above and adds nothing to the
            // rank.
            const int p = int(g.bounded(i)), q = int(g.bounded(i));
            const Fraction k = randomValue(g, fractions), l = randomValue(g, fractions);
            for (int j = 0; j < cols; ++j)
                a(i, j) = k * a(p, j) + l * a(q, j);
            continue;
        }
        for (int j = 0; j < cols; ++j)
            a(i, j) = randomValue(g, fractions);
    }
    return a;
}

// Turns a verdict into one string per line, so that tests can compare lines by position.
QStringList plainLines(const written::Text &t)
{
    QStringList out;
    for (const written::Line &l : t.lines)
        out << written::plain(l);
    return out;
}

}  // namespace

// QTest runs each private slot as a test of its own, except that a slot named with the suffix
// _data fills the table for the slot without it, which then runs once per row. The slots share no
// members, so they do not depend on the order they run in. A failed check returns from its slot
// alone.
class TestSystems : public QObject {
    Q_OBJECT
private slots:
    void rankWords_data()
    {
        // Russian chooses the form of the noun by the last digit: 1 and 21 take one form, 2, 4 and
        // 23 another, 5 and 10 a third. 11 and 12 are the exceptions that a rule looking at the
        // last digit alone would get wrong.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("words");
        QTest::newRow("1") << 1 << u("1 ненулевая строка");
        QTest::newRow("2") << 2 << u("2 ненулевые строки");
        QTest::newRow("4") << 4 << u("4 ненулевые строки");
        QTest::newRow("5") << 5 << u("5 ненулевых строк");
        QTest::newRow("10") << 10 << u("10 ненулевых строк");
        QTest::newRow("11") << 11 << u("11 ненулевых строк");
        QTest::newRow("12") << 12 << u("12 ненулевых строк");
        QTest::newRow("21") << 21 << u("21 ненулевая строка");
        QTest::newRow("23") << 23 << u("23 ненулевые строки");
    }
    void rankWords()
    {
        QFETCH(int, count);
        QFETCH(QString, words);
        QCOMPARE(systems::nonZeroRows(count), words);
    }

    void rankVerdict()
    {
        // The pivots are 1 in the first column and 5 in the third. The second column has none, so
        // the rank has to come from the non-zero rows and not from the diagonal.
        const Matrix echelon = m({{"1", "2", "3"}, {"0", "0", "5"}, {"0", "0", "0"}});
        // verdict takes the starting matrix first and the current one second. This one is already
        // in echelon form, so it serves as both.
        QCOMPARE(plainLines(systems::verdict(echelon, echelon, Right::None, Style::Fraction).text),
                 QStringList{u("Ранг матрицы равен 2: в ступенчатом виде 2 ненулевые строки")});
        // The 3 under the pivot 1 keeps this from being echelon, and the verdict must then stay
        // silent. The underscore is there because plain "not" is an operator in C++.
        const Matrix not_ = m({{"1", "2"}, {"3", "4"}});
        QVERIFY(systems::verdict(not_, not_, Right::None, Style::Fraction).text.empty());
        // A zero matrix is in echelon form as it stands, and its rank 0 has a wording of its own,
        // without a count of rows.
        const Matrix zero = m({{"0", "0"}, {"0", "0"}});
        QCOMPARE(plainLines(systems::verdict(zero, zero, Right::None, Style::Fraction).text),
                 QStringList{u("Ранг матрицы равен 0: в ступенчатом виде нет ненулевых строк, все "
                               "элементы равны 0")});
    }

    // The program's reduction of random rectangular matrices: FLINT's
    // reduced row-echelon form (which is unique), whose non-zero rows are
    // the rank FLINT finds for the matrix scaled to whole numbers (Debian's
    // FLINT 2.9 has no rank of a rational matrix itself).
    void rankAgainstFlint()
    {
        // The seed is fixed, so a failure comes back with the same matrices on the next run.
        QRandomGenerator g(31031);
        for (int trial = 0; trial < 300; ++trial) {
            // Sizes run from 1 to 7 independently, giving wide, tall and square matrices; odd
            // trials hold fractions.
            const int rows = int(g.bounded(1, 8)), cols = int(g.bounded(1, 8));
            const Matrix a = randomMatrix(g, rows, cols, trial % 2 == 1, g.bounded(2) == 1);
            Flint f(a), rref(rows, cols);
            fmpz_mat_t whole;
            fmpz_mat_init(whole, rows, cols);
            fmpz_t den;
            fmpz_init(den);
            // One common denominator is taken out of the whole matrix: (1/2 1/3) becomes (3 2)
            // with den 6. Multiplying everything by one non-zero number leaves the rank as it was,
            // so the whole-number rank is the one wanted.
            fmpq_mat_get_fmpz_mat_matwise(whole, den, f.x);
            const int want = int(fmpz_mat_rank(whole));
            // These two are raw FLINT objects without a destructor, so they are cleared before the
            // first QCOMPARE, which may leave the function.
            fmpz_clear(den);
            fmpz_mat_clear(whole);
            // fmpq_mat_rref returns the rank as well as writing the form. Comparing it with the
            // whole-number rank checks the reference against itself before the program is held to
            // it.
            QCOMPARE(int(fmpq_mat_rref(rref.x, f.x)), want);
            const rowops::Session s = finished(a, Right::None);
            // r refers to the session's own matrix, so s has to stay alive and unchanged while r
            // is used.
            const Matrix &r = s.current();
            QCOMPARE(r, fromFlint(rref));
            QCOMPARE(systems::echelonRank(r), want);
            const written::Text v = systems::verdict(a, r, Right::None, Style::Fraction).text;
            QCOMPARE(v.lines.size(), std::size_t(1));
            // The start of the line is enough here, as the words for the count of rows have their
            // own test.
            QVERIFY(written::plain(v.lines[0])
                        .startsWith(QStringLiteral("Ранг матрицы равен %1: ").arg(want)));
            // Nothing is left to do once done.
            QVERIFY(finishing::moves(r, Right::None).empty());
        }
    }

    // Hand-worked systems: the verdict once the left part is in echelon form,
    // and once reduced the solution, with the check true in every equation.
    void table_data()
    {
        // The last column of each system holds the free terms, so a matrix with three columns has
        // two unknowns.
        QTest::addColumn<Matrix>("system");
        QTest::addColumn<Style>("style");
        QTest::addColumn<QString>("verdict");
        // The solution, or for a system without one the line that says why.
        QTest::addColumn<QString>("solution");
        const Style f = Style::Fraction;
        // Adding the equations gives 2x₁ = 4, so x₁ = 2 and x₂ = 3 − 2 = 1.
        QTest::newRow("unique 2x2") << m({{"1", "1", "3"}, {"1", "-1", "1"}}) << f
                                    << u("ранг A = 2, ранг (A | b) = 2, число неизвестных 2: "
                                         "система имеет единственное решение")
                                    << u("x₁ = 2, x₂ = 1");
        // R₂ − 2·R₁ leaves (0 0 | 1), which raises the rank of (A | b) above that of A.
        QTest::newRow("none 2x2") << m({{"1", "1", "1"}, {"2", "2", "3"}}) << f
                                  << u("ранг A = 1, ранг (A | b) = 2: система несовместна")
                                  << u("Строка 2 — это уравнение 0 = 1: при любых значениях "
                                       "неизвестных слева 0, и решений нет");
        // R₂ − 2·R₁ is (0 0 1 | 1), so x₃ = 1. The second column has no pivot and x₂ becomes the
        // parameter. A single parameter is written t, without an index.
        QTest::newRow("one parameter") << m({{"1", "2", "0", "3"}, {"2", "4", "1", "7"}}) << f
                                       << u("ранг A = 2, ранг (A | b) = 2, число неизвестных 3: "
                                            "система имеет бесконечно много "
                                            "решений")
                                       << u("x₁ = 3 − 2t, x₂ = t, x₃ = 1, где t — любое число");
        // The third row is the sum of the first two, so it reduces to zeros and must change
        // neither the ranks nor the solution. The check still covers all three equations.
        QTest::newRow("one parameter, a row repeated")
            << m({{"1", "2", "0", "3"}, {"2", "4", "1", "7"}, {"3", "6", "1", "10"}}) << f
            << u("ранг A = 2, ранг (A | b) = 2, число неизвестных 3: система имеет бесконечно "
                 "много "
                 "решений")
            << u("x₁ = 3 − 2t, x₂ = t, x₃ = 1, где t — любое число");
        // The second row is twice the first, leaving one pivot for three unknowns. With two free
        // columns the parameters get indices, numbered in the order of their columns.
        QTest::newRow("two parameters")
            << m({{"1", "1", "-1", "2"}, {"2", "2", "-2", "4"}}) << f
            << u("ранг A = 1, ранг (A | b) = 1, число неизвестных 3: система имеет бесконечно "
                 "много "
                 "решений")
            << u("x₁ = 2 − t₁ + t₂, x₂ = t₁, x₃ = t₂, где t₁, t₂ — любые числа");
        // Dividing by 2 gives x₁ − 2x₂ = 3; moving the free unknown to the right turns −2 into +2.
        QTest::newRow("1x2: one equation, two unknowns")
            << m({{"2", "-4", "6"}}) << f
            << u("ранг A = 1, ранг (A | b) = 1, число неизвестных 2: система имеет бесконечно "
                 "много "
                 "решений")
            << u("x₁ = 3 + 2t, x₂ = t, где t — любое число");
        QTest::newRow("one equation, one unknown, a fraction")
            << m({{"2", "5"}}) << f
            << u("ранг A = 1, ранг (A | b) = 1, число неизвестных 1: система имеет единственное "
                 "решение")
            << u("x₁ = 5/2");
        // The style reaches the solution line: 1/3 is printed with a decimal comma and its period
        // in brackets.
        QTest::newRow("one unknown, as a decimal")
            << m({{"3", "1"}}) << Style::Decimal
            << u("ранг A = 1, ранг (A | b) = 1, число неизвестных 1: система имеет единственное "
                 "решение")
            << u("x₁ = 0,(3)");
        // With no pivot at all, the first row is already the contradiction. The free term is shown
        // as it stands, 0 = 3, and is not scaled to 1.
        QTest::newRow("0·x₁ = 3") << m({{"0", "3"}}) << f
                                  << u("ранг A = 0, ранг (A | b) = 1: система несовместна")
                                  << u("Строка 1 — это уравнение 0 = 3: при любых значениях "
                                       "неизвестных слева 0, и решений нет");
        // More equations than unknowns need not contradict each other: x₁ = 2, x₂ = 1 also
        // satisfies the third, 2·2 + 1 = 5.
        QTest::newRow("3x2 unique") << m({{"1", "1", "3"}, {"1", "-1", "1"}, {"2", "1", "5"}}) << f
                                    << u("ранг A = 2, ранг (A | b) = 2, число неизвестных 2: "
                                         "система имеет единственное решение")
                                    << u("x₁ = 2, x₂ = 1");
        // The first two equations give (2, 1), but the third would need 2 + 2·1 = 5. Elimination
        // leaves (0 −2 | −2) and (0 1 | 2), and adding half the former to the latter gives 0 = 1.
        QTest::newRow("3x2 none") << m({{"1", "1", "3"}, {"1", "-1", "1"}, {"1", "2", "5"}}) << f
                                  << u("ранг A = 2, ранг (A | b) = 3: система несовместна")
                                  << u("Строка 3 — это уравнение 0 = 1: при любых значениях "
                                       "неизвестных слева 0, и решений нет");
        // No column has a pivot, so both unknowns are free and have neither a constant nor another
        // parameter in their expressions.
        QTest::newRow("all zeros") << m({{"0", "0", "0"}, {"0", "0", "0"}}) << f
                                   << u("ранг A = 0, ранг (A | b) = 0, число неизвестных 2: "
                                        "система имеет бесконечно много "
                                        "решений")
                                   << u("x₁ = t₁, x₂ = t₂, где t₁, t₂ — любые числа");
        // The determinant is 1·4 − 2·3 = −2, not 0, so the zero solution is the one solution.
        // Zeros on the right cannot make the system inconsistent.
        QTest::newRow("free terms all zero") << m({{"1", "2", "0"}, {"3", "4", "0"}}) << f
                                             << u("ранг A = 2, ранг (A | b) = 2, число неизвестных "
                                                  "2: система имеет единственное решение")
                                             << u("x₁ = 0, x₂ = 0");
        // Dividing by 2 gives x₁ = 1/2 − (3/2)t. A fractional coefficient is put in brackets so
        // that t is not read as part of the denominator.
        QTest::newRow("fraction coefficients")
            << m({{"2", "3", "1"}}) << f
            << u("ранг A = 1, ранг (A | b) = 1, число неизвестных 2: система имеет бесконечно "
                 "много "
                 "решений")
            << u("x₁ = 1/2 − (3/2)t, x₂ = t, где t — любое число");
        // A zero constant is left out, so the expression opens with the minus sign itself.
        QTest::newRow("no constant, a negative head")
            << m({{"2", "3", "0"}}) << f
            << u("ранг A = 1, ранг (A | b) = 1, число неизвестных 2: система имеет бесконечно "
                 "много "
                 "решений")
            << u("x₁ = −(3/2)t, x₂ = t, где t — любое число");
        // The first pivot stands in the second column, so x₁ is free although no other unknown
        // depends on it. From x₃ = 2 follows x₂ = 4 + 2 = 6.
        QTest::newRow("first unknown free") << m({{"0", "1", "-1", "4"}, {"0", "0", "1", "2"}}) << f
                                            << u("ранг A = 2, ранг (A | b) = 2, число неизвестных "
                                                 "3: система имеет бесконечно много "
                                                 "решений")
                                            << u("x₁ = t, x₂ = 6, x₃ = 2, где t — любое число");
    }
    void table()
    {
        QFETCH(Matrix, system);
        QFETCH(Style, style);
        QFETCH(QString, verdict);
        QFETCH(QString, solution);
        // Each system is reduced to the end by the program's own steps, so a row of the table
        // tests the finishing and the verdict together. The original system is passed to the
        // verdict too, since the check substitutes into its equations.
        const rowops::Session s = finished(system, Right::Column);
        const systems::Verdict v = systems::verdict(system, s.current(), Right::Column, style);
        const QStringList lines = plainLines(v.text);
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines[0], verdict);
        // An inconsistent system gets exactly two lines, the verdict and the reason, and no
        // solution object. It leaves here because everything below concerns the check of a
        // solution.
        if (lines[0].endsWith(u("несовместна"))) {
            QCOMPARE(lines.mid(1), QStringList{solution});
            QVERIFY(!v.solution);
            return;
        }
        QVERIFY(v.solution);
        QCOMPARE(lines[1], solution);
        // The head of the check and one true line per equation.
        QCOMPARE(lines.size(), 3 + system.rows());
        // The lines stand in a fixed order: 0 the verdict, 1 the solution, 2 the head of the
        // check, and from 3 on equation i + 1 at index 3 + i.
        QVERIFY(lines[2].startsWith(u("Проверка: подставим ")));
        for (int i = 0; i < system.rows(); ++i) {
            QVERIFY2(lines[3 + i].startsWith(QStringLiteral("Уравнение %1: ").arg(i + 1)),
                     qPrintable(lines[3 + i]));
            QVERIFY2(lines[3 + i].endsWith(u(", верно")), qPrintable(lines[3 + i]));
        }
    }

    // Before the left part is in echelon form nothing is concluded; in
    // echelon form but not reduced, the verdict and what is still to do.
    void verdictOnTheWay()
    {
        // The 2 beneath the first pivot means that the left part is not in echelon form yet.
        const Matrix start = m({{"1", "2", "0", "3"}, {"2", "4", "1", "7"}});
        QVERIFY(systems::verdict(start, start, Right::Column, Style::Fraction).text.empty());
        // This is the same system after some row operations. The 1 above the second pivot keeps it
        // from being reduced, so the ranks can be read but the solution cannot.
        const Matrix echelon = m({{"1", "2", "1", "4"}, {"0", "0", "1", "1"}});
        const QStringList lines =
            plainLines(systems::verdict(start, echelon, Right::Column, Style::Fraction).text);
        // The second line names the back pass as what remains to be done; no solution or check is
        // written yet.
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].endsWith(u("система имеет бесконечно много решений")));
        QVERIFY(lines[1].contains(u("обратный ход")));
    }

    // The check written out, worked by hand: t = 0 gives (3, 0, 1).
    void substitution()
    {
        const Matrix start = m({{"1", "2", "0", "3"}, {"2", "4", "1", "7"}});
        const rowops::Session s = finished(start, Right::Column);
        const QStringList lines =
            plainLines(systems::verdict(start, s.current(), Right::Column, Style::Fraction).text);
        // The first two lines are skipped. In equation 1 the unknown with coefficient 0 is left
        // out, while x₂, which has coefficient 2 and value 0, is written as 2·0.
        QCOMPARE(lines.mid(2),
                 (QStringList{u("Проверка: подставим x₁ = 3, x₂ = 0, x₃ = 1 (при t = 0) в каждое "
                                "уравнение системы:"),
                              u("Уравнение 1: 1·3 + 2·0 = 3, верно"),
                              u("Уравнение 2: 2·3 + 4·0 + 1·1 = 7, верно")}));
        // Two parameters both set to 0.
        const Matrix two = m({{"1", "1", "-1", "2"}});
        const rowops::Session s2 = finished(two, Right::Column);
        QCOMPARE(
            plainLines(systems::verdict(two, s2.current(), Right::Column, Style::Fraction).text)
                .at(2),
            u("Проверка: подставим x₁ = 2, x₂ = 0, x₃ = 0 (при t₁ = t₂ = 0) в каждое "
              "уравнение системы:"));
        // Wrong values are said to be wrong, with a true equation.
        const std::vector<Fraction> wrong{1, 1};
        const auto check = systems::substitutionCheck(m({{"1", "-1", "2"}}), wrong, written::Line(),
                                                      Style::Fraction);
        QCOMPARE(written::plain(check.at(1)), u("Уравнение 1: 1·1 + (−1)·1 = 0, а не 2: неверно"));
    }

    // The program's steps, worked by hand: the pivot in its place when it is
    // not 0, else the first non-zero element below it.
    void finishingSteps_data()
    {
        // An operation lists its kind, the row it changes, the other row and the factor, with rows
        // counted from 0. A swap carries the factor 1, and a scaling names its own row twice.
        QTest::addColumn<Matrix>("start");
        QTest::addColumn<std::vector<Operation>>("steps");
        // Worked through: the swap gives (1 1; 0 2), halving the second row gives (1 1; 0 1), and
        // subtracting it from the first leaves the identity.
        QTest::newRow("zero pivot: swap, scale, clear above")
            << m({{"0", "2"}, {"1", "1"}})
            << std::vector<Operation>{{Kind::Swap, 0, 1, 1},
                                      {Kind::Scale, 1, 1, Fraction::ratio(1, 2)},
                                      {Kind::AddMultiple, 0, 1, -1}};
        // The forward pass leaves the pivot 2 unscaled: R₂ − (1/2)·R₁ gives (0 1). The back pass
        // then works upwards, clearing the 4 with −4 times the second row before the first is
        // halved.
        QTest::newRow("pivot kept, not the largest")
            << m({{"2", "4"}, {"1", "3"}})
            << std::vector<Operation>{{Kind::AddMultiple, 1, 0, Fraction::ratio(-1, 2)},
                                      {Kind::AddMultiple, 0, 1, -4},
                                      {Kind::Scale, 0, 0, Fraction::ratio(1, 2)}};
        // The first non-zero element of the first column is in the third row, so rows 0 and 2 are
        // swapped, giving (3 4; 0 2; 0 1). The last row is then cleared with −1/2, and the back
        // pass scales and clears from the lower pivot upwards.
        QTest::newRow("the first non-zero below, not the next row")
            << m({{"0", "1"}, {"0", "2"}, {"3", "4"}})
            << std::vector<Operation>{{Kind::Swap, 0, 2, 1},
                                      {Kind::AddMultiple, 2, 1, Fraction::ratio(-1, 2)},
                                      {Kind::Scale, 1, 1, Fraction::ratio(1, 2)},
                                      {Kind::AddMultiple, 0, 1, -4},
                                      {Kind::Scale, 0, 0, Fraction::ratio(1, 3)}};
        // With Right::None the whole matrix counts, the third column included, and there is
        // nothing left to do.
        QTest::newRow("already reduced")
            << m({{"1", "0", "5"}, {"0", "1", "7"}}) << std::vector<Operation>{};
    }
    void finishingSteps()
    {
        // Just the plan is compared, in exact order and without applying it: a different but
        // equally valid route to the same form would fail. Every move must also come with a reason
        // to show the pupil.
        QFETCH(Matrix, start);
        QFETCH(std::vector<Operation>, steps);
        std::vector<Operation> got;
        for (const finishing::Move &move : finishing::moves(start, Right::None)) {
            got.push_back(move.op);
            QVERIFY(!move.reason.empty());
        }
        // The sizes are compared first, so that indexing steps by k below stays in range.
        QCOMPARE(got.size(), steps.size());
        for (std::size_t k = 0; k < got.size(); ++k)
            QVERIFY2(got[k] == steps[k], qPrintable(QString::number(k)));
    }

    // From where the pupil stopped; the program's steps are undone one by
    // one like the pupil's; an inconsistent system stops after the forward
    // pass; the trail marks the program's steps.
    void finishingFromThePupilsState()
    {
        // The pupil's step R₂ − 2·R₁ leaves (0 1 | 1). What remains is R₁ − R₂, giving (2 0 | 4),
        // and halving the first row.
        const Matrix start = m({{"2", "1", "5"}, {"4", "3", "11"}});
        rowops::Session s(start);
        QVERIFY(s.apply({Kind::AddMultiple, 1, 0, -2}).isEmpty());
        const Matrix pupils = s.current();
        const auto moves = finishing::moves(pupils, Right::Column);
        QVERIFY(!moves.empty());
        for (const finishing::Move &move : moves)
            QVERIFY(move.op.kind != Kind::Swap);  // the forward pass was done already
        for (const finishing::Move &move : moves)
            QVERIFY(s.apply(move.op).isEmpty());
        QCOMPARE(s.current(), m({{"1", "0", "2"}, {"0", "1", "1"}}));
        // One undo per move must lead back exactly to the matrix the pupil had reached, with the
        // pupil's own step still in force.
        for (std::size_t k = 0; k < moves.size(); ++k)
            s.undo();
        QCOMPARE(s.current(), pupils);

        // 2x₁ + x₂ = 1, 4x₁ + 2x₂ = 3, 2x₁ + 2x₂ = 2: the forward pass shows
        // 0 = 1; the back pass, which would halve row 1, is not taken.
        const Matrix none = m({{"2", "1", "1"}, {"4", "2", "3"}, {"2", "2", "2"}});
        const auto stop = finishing::moves(none, Right::Column);
        // The two clearing steps leave (0 0 | 1) and (0 1 | 1) below the first row. The swap
        // brings the pivot up and puts the contradiction in the last row.
        const std::vector<Operation> forward{
            {Kind::AddMultiple, 1, 0, -2}, {Kind::AddMultiple, 2, 0, -1}, {Kind::Swap, 1, 2, 1}};
        QCOMPARE(stop.size(), forward.size());
        for (std::size_t k = 0; k < stop.size(); ++k)
            QVERIFY(stop[k].op == forward[k]);

        // The step is built by hand, with the flag for the program's steps set. Its rows are given
        // as 1 and 0, yet the sentence must name the smaller number first, counted from 1.
        const rowops::Step step{{Kind::Swap, 1, 0, 1}, start, false, true};
        QCOMPARE(written::plain(rowtrail::sentenceLine(step, true, Style::Fraction)),
                 u("Поменяли местами строки 1 и 2: знак определителя сменился (шаг программы)"));
    }

    // The marks of the program's steps, kept in the steps, follow undo, redo
    // and a new step; the trail's sentence says whose step it was.
    void marks()
    {
        const Matrix start = m({{"2", "1"}, {"4", "3"}});
        rowops::Session s(start);
        QVERIFY(s.apply({Kind::Swap, 0, 1, 1}).isEmpty());
        // (4 3; 2 1): R₂ + (−1/2)·R₁, (−2)·R₂, R₁ + (−3)·R₂, (1/4)·R₁.
        QCOMPARE(finishing::finish(s, Right::None), std::size_t(4));
        QCOMPARE(s.current(), m({{"1", "0"}, {"0", "1"}}));
        // An index past the end counts as not the program's, so the helper can also be asked about
        // a step that is gone.
        const auto isProgram = [&s](std::size_t k) {
            return k < s.steps().size() && s.steps()[k].byProgram;
        };
        QVERIFY(!isProgram(0));
        for (std::size_t k = 1; k <= 4; ++k)
            QVERIFY(isProgram(k));
        const auto sentence = [&s](std::size_t k) {
            return written::plain(rowtrail::sentenceLine(s.steps()[k], true, Style::Fraction));
        };
        QVERIFY(sentence(1).endsWith(u("(шаг программы)")));
        QVERIFY(!sentence(0).contains(u("программы")));
        // After five steps, two undos leave three, and the redo brings back the one at index 3. It
        // must return with its mark, as the next line checks.
        s.undo();
        s.undo();
        s.redo();
        QVERIFY(isProgram(3));
        s.undo();
        // A pupil's step after an undo replaces the undone program's steps.
        QVERIFY(s.apply({Kind::Scale, 0, 0, 2}).isEmpty());
        // Three steps were in force after the undo, and the pupil's scaling is the fourth. It
        // stands at index 3, where a program's step stood before, and must not inherit the mark;
        // index 4 is gone.
        QCOMPARE(s.steps().size(), std::size_t(4));
        QVERIFY(!isProgram(3));
        QVERIFY(!isProgram(4));
        // Nothing left to do: no step is added.
        rowops::Session done(m({{"1", "0"}, {"0", "1"}}));
        QCOMPARE(finishing::finish(done, Right::None), std::size_t(0));
        QVERIFY(done.steps().empty());
    }

    // Seeded random square systems: Gauss's solution put into A by FLINT's
    // product gives b exactly, Cramer and the matrix method find the same;
    // a singular one has neither Cramer's nor the matrix method's answer,
    // and its general solution, when there is one, solves it for any values
    // of the parameters.
    void randomSquareSystems()
    {
        QRandomGenerator g(2031);
        int singular = 0, unique = 0;
        for (int trial = 0; trial < 120; ++trial) {
            // Orders run from 1 to 5. Every third trial has fractions and every fourth may have
            // dependent rows, so the combinations vary from trial to trial.
            const int n = int(g.bounded(1, 6));
            const bool fractions = trial % 3 == 0;
            const Matrix a = randomMatrix(g, n, n, fractions, trial % 4 == 0);
            Matrix b(n, 1);
            for (int i = 0; i < n; ++i)
                b(i, 0) = randomValue(g, fractions);
            const Matrix system = beside(a, b);
            Flint fa(a);
            fmpq_t det;
            fmpq_init(det);
            fmpq_mat_det(det, fa.x);
            // FLINT's determinant decides which branch must hold, so the program's own view of
            // singularity is not trusted. The number is cleared before the first check that could
            // leave the function.
            const bool invertible = !fmpq_is_zero(det);
            fmpq_clear(det);

            const rowops::Session s = finished(system, Right::Column);
            const systems::Verdict v =
                systems::verdict(system, s.current(), Right::Column, Style::Fraction);
            // The three methods run on singular systems too: they have to answer with an
            // explanation and no solution, not fail.
            const methods::Working cramer = methods::cramer(system, Style::Fraction);
            const methods::Working byMatrix = methods::matrixMethod(system, Style::Fraction);
            const methods::Working gauss = methods::gauss(system, Right::Column, Style::Fraction);
            if (invertible) {
                ++unique;
                QVERIFY(v.solution);
                QVERIFY(v.solution->freeColumns.empty());
                // particular gives the solution with the parameters at 0. With no free columns
                // that is the one solution, against which the other methods are compared.
                const std::vector<Fraction> x = v.solution->particular();
                QCOMPARE(flintProduct(a, column(x)), b);
                // The test before && keeps an absent solution from being dereferenced; a missing
                // one then fails the check.
                QVERIFY(cramer.solution && *cramer.solution == x);
                QVERIFY(byMatrix.solution && *byMatrix.solution == x);
                QVERIFY(gauss.solution && *gauss.solution == x);
                continue;
            }
            ++singular;
            QVERIFY(!cramer.solution);
            QVERIFY(methods::plain(cramer, Style::Fraction)
                        .contains(u("Δ = 0: формулы Крамера неприменимы")));
            QVERIFY(!byMatrix.solution);
            QVERIFY(methods::plain(byMatrix, Style::Fraction)
                        .contains(u("det A = 0: матрица вырожденная, обратной матрицы нет")));
            // Gauss's working gives a solution here just when it is unique, so it is empty for a
            // singular system even when the verdict has a general solution.
            QVERIFY(!gauss.solution);
            // A singular system may also be inconsistent, and then there is nothing to substitute.
            if (!v.solution)
                continue;
            QVERIFY(!v.solution->freeColumns.empty());
            for (int round = 0; round < 3; ++round) {
                std::vector<Fraction> t;
                for (std::size_t k = 0; k < v.solution->freeColumns.size(); ++k)
                    t.push_back(randomValue(g, true));
                // The general solution is put together by hand: unknown j equals constant[j] plus
                // the sum of coefficient[j][k]·t[k] over the parameters. A wrong sign or a swapped
                // index would show in A·x.
                std::vector<Fraction> x = v.solution->constant;
                for (int j = 0; j < n; ++j)
                    for (std::size_t k = 0; k < t.size(); ++k)
                        x[std::size_t(j)] += v.solution->coefficient[std::size_t(j)][k] * t[k];
                QCOMPARE(flintProduct(a, column(x)), b);
            }
        }
        // The counts make sure that the random systems really reached both branches; without them
        // a change in the generator could leave one untested unnoticed.
        QVERIFY(singular > 10);
        QVERIFY(unique > 50);
    }

    // Seeded random rectangular systems: the ranks in the verdict are FLINT's
    // ranks of A and of (A | b), and the general solution, for random values
    // of its parameters, solves the system by FLINT's product.
    void randomRectangularSystems()
    {
        QRandomGenerator g(5031);
        int consistent = 0, inconsistent = 0;
        for (int trial = 0; trial < 200; ++trial) {
            // Here the numbers of equations and unknowns are drawn separately, each from 1 to 5,
            // and two matrices in three may have dependent rows.
            const int rows = int(g.bounded(1, 6)), n = int(g.bounded(1, 6));
            const Matrix a = randomMatrix(g, rows, n, trial % 2 == 0, g.bounded(3) > 0);
            std::vector<Fraction> x0;
            for (int j = 0; j < n; ++j)
                x0.push_back(randomValue(g, true));
            // Half of them with b = A·x₀, so that many are consistent.
            const Matrix b = g.bounded(2) == 1 ? flintProduct(a, column(x0))
                                               : randomMatrix(g, rows, 1, true, false);
            const Matrix system = beside(a, b);
            Flint fa(a), fab(system), ra(rows, n), rab(rows, n + 1);
            // fmpq_mat_rref returns the rank; the reduced forms themselves are not needed, but the
            // function has to have somewhere to write them.
            const int rankA = int(fmpq_mat_rref(ra.x, fa.x));
            const int rankAb = int(fmpq_mat_rref(rab.x, fab.x));
            const rowops::Session s = finished(system, Right::Column);
            const systems::Verdict v =
                systems::verdict(system, s.current(), Right::Column, Style::Fraction);
            const QStringList lines = plainLines(v.text);
            QVERIFY(!lines.isEmpty());
            QVERIFY2(lines[0].startsWith(
                         QStringLiteral("ранг A = %1, ранг (A | b) = %2").arg(rankA).arg(rankAb)),
                     qPrintable(lines[0]));
            // A system is consistent exactly when A and (A | b) have the same rank, so FLINT's two
            // ranks say whether there must be a solution.
            if (rankA < rankAb) {
                ++inconsistent;
                QVERIFY(!v.solution);
                continue;
            }
            ++consistent;
            QVERIFY(v.solution);
            // Each pivot fixes one unknown, so n − rank A of them are left free: five unknowns
            // with rank 3 have two parameters.
            QCOMPARE(int(v.solution->freeColumns.size()), n - rankA);
            for (int round = 0; round < 3; ++round) {
                std::vector<Fraction> x = v.solution->constant;
                for (std::size_t k = 0; k < v.solution->freeColumns.size(); ++k) {
                    // The first round leaves the parameters at 0, relying on Fraction() being
                    // zero, and so tests the constant part alone. The later rounds add the
                    // coefficients.
                    const Fraction t = round == 0 ? Fraction() : randomValue(g, true);
                    for (int j = 0; j < n; ++j)
                        x[std::size_t(j)] += v.solution->coefficient[std::size_t(j)][k] * t;
                }
                QCOMPARE(flintProduct(a, column(x)), b);
            }
        }
        QVERIFY(consistent > 50);
        QVERIFY(inconsistent > 20);
    }

    // Seeded invertible matrices: (A | E) reduced by the program gives A⁻¹
    // with A·A⁻¹ = E by FLINT's product, the same as by complements and as
    // FLINT's inverse; a singular one is refused.
    void randomInverses()
    {
        QRandomGenerator g(4031);
        int done = 0;
        for (int trial = 0; trial < 80; ++trial) {
            const int n = int(g.bounded(1, 7));
            const Matrix a = randomMatrix(g, n, n, trial % 2 == 0, false);
            Flint fa(a);
            Flint inv(n, n);
            // fmpq_mat_inv returns 0 for a singular matrix. Such draws are passed over here, and
            // singularRefused below covers that case.
            if (!fmpq_mat_inv(inv.x, fa.x))
                continue;
            ++done;
            const Matrix start = beside(a, identity(n));
            const rowops::Session s = finished(start, Right::Identity);
            const systems::Verdict v =
                systems::verdict(start, s.current(), Right::Identity, Style::Fraction);
            QVERIFY(v.inverse);
            QCOMPARE(flintProduct(a, *v.inverse), identity(n));
            QCOMPARE(*v.inverse, fromFlint(inv));
            const QStringList lines = plainLines(v.text);
            QCOMPARE(lines.first(), u("A⁻¹ ="));
            QCOMPARE(lines.last(), u("A·A⁻¹ = E: обратная матрица найдена верно"));
            // The text is the name of the inverse, the head of the check, one line for each of the
            // n² entries of the product, and the conclusion: 3 + 4 = 7 lines for order 2.
            QCOMPARE(lines.size(), 3 + n * n);
            // The same inverse is now reached by cofactors and by Gauss's written working, so four
            // results, FLINT's among them, must agree exactly.
            const methods::Working complements = methods::inverseByComplements(a, Style::Fraction);
            QVERIFY(complements.inverse);
            QCOMPARE(*complements.inverse, *v.inverse);
            const methods::Working gauss = methods::gauss(start, Right::Identity, Style::Fraction);
            QVERIFY(gauss.inverse && *gauss.inverse == *v.inverse);
        }
        // Singular draws are skipped without a failure, so this makes sure that enough invertible
        // matrices remained.
        QVERIFY(done > 40);
    }

    void singularRefused()
    {
        // The second row is twice the first. The third row is independent, which shows that one
        // zero row on the left is enough to refuse.
        const Matrix a = m({{"1", "2", "3"}, {"2", "4", "6"}, {"1", "0", "1"}});
        const Matrix start = beside(a, identity(3));
        const rowops::Session s = finished(start, Right::Identity);
        const QStringList lines =
            plainLines(systems::verdict(start, s.current(), Right::Identity, Style::Fraction).text);
        QCOMPARE(lines, QStringList{u("det A = 0: матрица вырожденная, обратной матрицы нет")});
        // The program stops at the first zero row on the left: R₂ − 2·R₁.
        QCOMPARE(s.steps().size(), std::size_t(1));
        // Asked again from the place where it stopped, the program plans nothing more, although
        // the third row has not been cleared.
        QVERIFY(finishing::moves(s.current(), Right::Identity).empty());
        const methods::Working w = methods::inverseByComplements(a, Style::Fraction);
        QVERIFY(!w.inverse);
        QVERIFY(methods::plain(w, Style::Fraction)
                    .contains(u("det A = 0: матрица вырожденная, обратной матрицы нет")));
    }

    // The inverse read off (A | E), worked by hand: A = (2 1; 1 1).
    void inverseVerdictText()
    {
        const Matrix a = m({{"2", "1"}, {"1", "1"}});
        const Matrix start = beside(a, identity(2));
        // The finished matrix is written by hand and not reduced from the start, so this tests the
        // verdict's text alone. With det A = 2·1 − 1·1 = 1, the inverse is (1 −1; −1 2).
        const Matrix done = beside(identity(2), m({{"1", "-1"}, {"-1", "2"}}));
        const systems::Verdict v = systems::verdict(start, done, Right::Identity, Style::Fraction);
        QCOMPARE(plainLines(v.text),
                 (QStringList{u("A⁻¹ ="), u("Проверка A·A⁻¹ = E (строка A на столбец A⁻¹):"),
                              u("(A·A⁻¹)₁₁ = 2·1 + 1·(−1) = 1"), u("(A·A⁻¹)₁₂ = 2·(−1) + 1·2 = 0"),
                              u("(A·A⁻¹)₂₁ = 1·1 + 1·(−1) = 0"), u("(A·A⁻¹)₂₂ = 1·(−1) + 1·2 = 1"),
                              u("A·A⁻¹ = E: обратная матрица найдена верно")}));
        QVERIFY(v.inverse);
        QCOMPARE(*v.inverse, m({{"1", "-1"}, {"-1", "2"}}));
        // Not yet E: nothing concluded.
        QVERIFY(systems::verdict(start, start, Right::Identity, Style::Fraction).text.empty());
    }

    // Cramer's working, worked by hand: x₁ + x₂ = 3, x₁ − x₂ = 1.
    void cramerText()
    {
        const methods::Working w =
            methods::cramer(m({{"1", "1", "3"}, {"1", "-1", "1"}}), Style::Fraction);
        const QStringList lines = methods::plain(w, Style::Fraction).split(QLatin1Char('\n'));
        for (const char *line :
             {"x₁ + x₂ = 3", "x₁ − x₂ = 1", "Δ = 1·(−1) − 1·1 = −2", "Δ₁ = 3·(−1) − 1·1 = −4",
              "Δ₂ = 1·1 − 3·1 = −2", "x₁ = Δ₁/Δ = (−4)/(−2) = 2", "x₂ = Δ₂/Δ = (−2)/(−2) = 1",
              "Ответ: x₁ = 2, x₂ = 1"})
            QVERIFY2(lines.contains(u(line)), line);
        // In LaTeX, Δ is \Delta: the Cyrillic fonts have no Greek.
        const QString latex = written::latex(methods::sheet(w, Style::Fraction));
        QVERIFY2(
            latex.contains(u("\\Delta _{1} &= \\begin{vmatrix} 3 & 1 \\\\ 1 & -1 \\end{vmatrix}")),
            qPrintable(latex));
        QVERIFY(!latex.contains(QChar(0x0394)));
        // The left part has proportional rows, so Δ = 0. The working must show that calculation,
        // say that the formulas do not apply, and close by pointing to Gauss's method.
        const methods::Working zero =
            methods::cramer(m({{"1", "1", "1"}, {"2", "2", "3"}}), Style::Fraction);
        const QStringList z = methods::plain(zero, Style::Fraction).split(QLatin1Char('\n'));
        QVERIFY(z.contains(u("Δ = 1·2 − 1·2 = 0")));
        QVERIFY(z.contains(u("Δ = 0: формулы Крамера неприменимы")));
        QVERIFY(z.last().contains(u("методом Гаусса")));
        // Order 3 by the rule of triangles; by the last row, 1·|2 0; −1 1| = 2.
        const methods::Working three =
            methods::cramer(m({{"2", "0", "1", "3"}, {"-1", "1", "0", "0"}, {"0", "0", "1", "1"}}),
                            Style::Fraction);
        // Three products are added and three subtracted, and those that contain a 0 are written
        // out as well; just the first and the fourth differ: 2 − 0 = 2.
        QVERIFY(methods::plain(three, Style::Fraction)
                    .split(QLatin1Char('\n'))
                    .contains(u("Δ = 2·1·1 + 0·0·0 + 1·(−1)·0 − 1·1·0 − 2·0·0 − 0·(−1)·1 = 2")));
        QVERIFY(three.solution);
        QCOMPARE(*three.solution, (std::vector<Fraction>{1, 1, 1}));
    }

    // With a method for determinants, each determinant of whole numbers is
    // worked out beneath its matrix; one of fractions is given by its value.
    void cramerDeterminantsWorked()
    {
        const methods::Working w =
            methods::cramer(m({{"1", "1", "3"}, {"1", "-1", "1"}}), Style::Fraction);
        const QStringList lines =
            written::plain(methods::sheet(w, Style::Fraction, detsteps::Method::FirstColumn))
                .split(QLatin1Char('\n'));
        // Three determinants are worked out: Δ, Δ₁ and Δ₂.
        QCOMPARE(lines
                     .filter(u("Вычислим этот определитель способом «Разложение по первому "
                               "столбцу»"))
                     .size(),
                 3);
        // Δ₁ = |3 1; 1 −1| = −4, in the determinants' own words.
        QVERIFY(!lines.filter(QRegularExpression(u("^det A = .*= −4$"))).isEmpty());
        // Without a method for determinants the same working must contain none of these
        // calculations.
        QCOMPARE(methods::plain(w, Style::Fraction).count(u("Вычислим")), 0);

        const methods::Working f =
            methods::cramer(m({{"1/2", "1", "3"}, {"1", "-1", "1"}}), Style::Fraction);
        // The single entry 1/2 in A is enough for the sheet to say that the elements are not all
        // whole numbers, whichever method was asked for.
        const QString plain =
            written::plain(methods::sheet(f, Style::Fraction, detsteps::Method::Gauss));
        QVERIFY(plain.contains(u("Элементы этого определителя — не только целые числа")));
    }

    // The inverse by complements, worked by hand for A = (2 1; 1 1).
    void complementsText()
    {
        const methods::Working w =
            methods::inverseByComplements(m({{"2", "1"}, {"1", "1"}}), Style::Fraction);
        const QStringList lines = methods::plain(w, Style::Fraction).split(QLatin1Char('\n'));
        for (const char *line :
             {"det A = 2·1 − 1·1 = 1", "det A не равен 0: обратная матрица существует",
              "M₁₁ = 1, A₁₁ = (−1)¹⁺¹·1 = 1", "M₁₂ = 1, A₁₂ = (−1)¹⁺²·1 = −1",
              "M₂₁ = 1, A₂₁ = (−1)²⁺¹·1 = −1", "M₂₂ = 2, A₂₂ = (−1)²⁺²·2 = 2",
              "(A·A⁻¹)₁₂ = 2·(−1) + 1·2 = 0", "A·A⁻¹ = E: обратная матрица найдена верно"})
            QVERIFY2(lines.contains(u(line)), line);
        // Five numbered steps, in order.
        qsizetype at = -1;
        for (int step = 1; step <= 5; ++step) {
            qsizetype found = -1;
            // The search for each heading starts after the previous one, so headings that are all
            // present but out of order still fail. A missing one leaves found at −1, which is not
            // greater than at.
            for (qsizetype k = at + 1; k < lines.size() && found < 0; ++k)
                if (lines[k].startsWith(QStringLiteral("%1. ").arg(step)))
                    found = k;
            QVERIFY2(found > at, qPrintable(QString::number(step)));
            at = found;
        }
        QVERIFY(w.inverse);
        QCOMPARE(*w.inverse, m({{"1", "-1"}, {"-1", "2"}}));
    }

    void chooser()
    {
        using methods::Method;
        const Matrix system = m({{"2", "1", "3"}, {"1", "1", "2"}});
        // The vectors are compared whole, so the order in which the methods are offered is fixed
        // too. For a system, the complements give the inverse of its left part.
        QCOMPARE(methods::methodsFor(system, Right::Column),
                 (std::vector<Method>{Method::Cramer, Method::Matrix, Method::Complements,
                                      Method::Gauss}));
        const Matrix withE = beside(m({{"2", "1"}, {"1", "1"}}), identity(2));
        QCOMPARE(methods::methodsFor(withE, Right::Identity),
                 (std::vector<Method>{Method::Complements, Method::Gauss}));
        // More unknowns than equations: no square system for Cramer.
        QVERIFY(methods::methodsFor(m({{"1", "2", "3"}}), Right::Column).empty());
        // A method that is not offered for a matrix must be refused with an exception when asked
        // for by name: (A | E) has no single column of free terms for Cramer.
        QVERIFY_THROWS_EXCEPTION(
            RangeError, methods::work(Method::Cramer, withE, Right::Identity, Style::Fraction));
        QCOMPARE(methods::methodName(Method::Complements),
                 u("Обратная матрица через алгебраические дополнения"));
        for (Method method : methods::methodsFor(withE, Right::Identity)) {
            const methods::Working w =
                methods::work(method, withE, Right::Identity, Style::Fraction);
            QVERIFY(w.inverse);
            QCOMPARE(*w.inverse, m({{"1", "-1"}, {"-1", "2"}}));
            // The inverse found stands after its name and a blank, as every matrix does.
            const QString text = methods::plain(w, Style::Fraction);
            // Both methods must write the inverse in this form. The optional group covers the one
            // that first shows the formula through the determinant and the transposed complements.
            QVERIFY2(text.contains(
                         QRegularExpression(u("\\nA⁻¹ = (1/det A·\\(Aᵢⱼ\\)ᵀ = )?\\( *1 +−1 *\\)"))),
                     qPrintable(text));
        }
        for (Method method : methods::methodsFor(system, Right::Column)) {
            const methods::Working w =
                methods::work(method, system, Right::Column, Style::Fraction);
            // The complements answer with the inverse of A and no values for the unknowns, so they
            // are checked apart from the others. The system 2x₁ + x₂ = 3, x₁ + x₂ = 2 has the
            // solution (1, 1).
            if (method == Method::Complements)
                QVERIFY(w.inverse && *w.inverse == m({{"1", "-1"}, {"-1", "2"}}));
            else
                QVERIFY(w.solution && *w.solution == (std::vector<Fraction>{1, 1}));
        }
    }

    void matrixMethodText()
    {
        // The solution is A⁻¹·b with A⁻¹ = (1 −1; −1 2) and b = (3, 2). A negative number at the
        // head of a sum stands without brackets, a later one in them.
        const methods::Working w =
            methods::matrixMethod(m({{"2", "1", "3"}, {"1", "1", "2"}}), Style::Fraction);
        const QStringList lines = methods::plain(w, Style::Fraction).split(QLatin1Char('\n'));
        QVERIFY(lines.contains(u("x₁ = 1·3 + (−1)·2 = 1")));
        QVERIFY(lines.contains(u("x₂ = −1·3 + 2·2 = 1")));
        QCOMPARE(lines.last(), u("Ответ: x₁ = 1, x₂ = 1"));
    }
};

// Makes a main with a QCoreApplication, so the tests run without a display. The moc file is
// included after it because a class with Q_OBJECT defined in a .cpp file needs its generated code
// in the same translation unit.
QTEST_GUILESS_MAIN(TestSystems)
#include "tst_core_systems.moc"
