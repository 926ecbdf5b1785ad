// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's row operations in exact fractions: what a cell takes and how a
// value is shown, the operations and their refusals, the determinant's factor
// over seeded random matrices and operations against FLINT's own determinant,
// undo and redo against saved snapshots, the forms with their reasons, the
// row the pupil computed himself, the help for the next step and the trail's
// words.
#include <QRandomGenerator>
#include <QTest>

#include <flint/fmpq.h>
#include <flint/fmpq_mat.h>

#include <string>
#include <vector>

#include "core/fraction.h"
#include "core/rowform.h"
#include "core/rowops.h"
#include "core/rowtrail.h"
#include "typedmatrix.h"

using num::Fraction;
using num::Style;
using rowops::Kind;
using rowops::Matrix;
using rowops::Operation;

// Matrices and operations stand in columns of the data tables and reach the tests through a
// QVariant, which has to know their types.
Q_DECLARE_METATYPE(Matrix)
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(num::Style)

namespace {

// The expected texts hold characters outside Latin-1, such as the minus sign U+2212, Cyrillic
// letters and ₂, so the literals' bytes are decoded as UTF-8.
QString u(const char *utf8) { return QString::fromUtf8(utf8); }

// Rows count from 0 here and from 1 in the sentences shown to the pupil. A swap has no use for a
// factor; 1 fills its place.
Operation swapOp(int a, int b) { return {Kind::Swap, a, b, 1}; }
// Scaling concerns one row, so the second row is set to the same one.
Operation scaleOp(int row, Fraction k) { return {Kind::Scale, row, row, k}; }
// Stands for row + k · other, put back into row; the other row stays as it is. With rows (1, 2)
// and (3, 4), addOp(1, 0, -3) gives the second row (0, −2).
Operation addOp(int row, int other, Fraction k) { return {Kind::AddMultiple, row, other, k}; }

// The determinant by FLINT alone, from the fractions' digits.
Fraction flintDet(const Matrix &a)
{
    // FLINT's matrix is set up and released by hand, so each init here has its clear below. The
    // determinant exists for square matrices alone; the callers ask isSquare() first.
    fmpq_mat_t x;
    fmpq_mat_init(x, a.rows(), a.cols());
    for (int i = 0; i < a.rows(); ++i)
        for (int j = 0; j < a.cols(); ++j) {
            // The value passes as decimal digits, "numerator/denominator", so no arithmetic of
            // Fraction takes part in the check on it.
            const std::string q = a(i, j).numeratorDigits() + "/" + a(i, j).denominatorDigits();
            fmpq_set_str(fmpq_mat_entry(x, i, j), q.c_str(), 10);
        }
    fmpq_t d;
    fmpq_init(d);
    fmpq_mat_det(d, x);
    // Given no buffer, FLINT allocates one for the text. It is copied into a std::string and then
    // handed back through flint_free, the counterpart of FLINT's own allocation.
    char *text = fmpq_get_str(nullptr, 10, d);
    std::string s(text);
    flint_free(text);
    fmpq_clear(d);
    fmpq_mat_clear(x);
    // FLINT writes a whole number without a denominator, so "-12" has no slash and is read as it
    // is, while "-7/6" is split into "-7" and "6".
    const auto slash = s.find('/');
    return slash == std::string::npos
               ? Fraction::fromDigits(s)
               : Fraction::fromDigits(s.substr(0, slash), s.substr(slash + 1));
}

// Gives whole numbers from −9 to 9 about half the time, otherwise such a number over 1 to 9; the
// upper bound of bounded() is left out of the range. Zero can come up, which is what makes some
// random operations refusable.
Fraction randomValue(QRandomGenerator &g)
{
    const long top = long(g.bounded(-9, 10));
    return g.bounded(2) ? Fraction(top) : Fraction::ratio(top, long(g.bounded(1, 10)));
}

}  // namespace

// The tests share no state: those on matrices build their own, and a Session where steps follow
// one another. The fixed tables check single results and wording; the random test checks what must
// hold after any run of steps, with FLINT as the outside witness. The later tests take up what the
// session has recorded: its steps become sentences, notation, LaTeX and the determinant's label.
class TestRowOps : public QObject {
    Q_OBJECT
private slots:
    // A row is either accepted or refused: ok() leaves the reason empty and no() leaves the shown
    // text empty, and cellTexts() tells the two apart by the empty shown text.
    void cellTexts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");    // as a fraction, or empty when refused
        QTest::addColumn<QString>("refusal");  // the start of the reason
        auto ok = [](const char *t, const char *shown) {
            QTest::newRow(t) << u(t) << u(shown) << QString();
        };
        auto no = [](const char *t, const char *why) {
            QTest::newRow(t) << u(t) << QString() << u(why);
        };
        ok("7", "7");
        ok("-12", "−12");
        // Typing may use the hyphen or the true minus sign U+2212; what is shown has the true
        // minus.
        ok("−5", "−5");
        ok(" 3 ", "3");
        ok("0", "0");
        // Zero has no sign once read, so "-0" is shown as plain 0.
        ok("-0", "0");
        ok("0,25", "1/4");
        ok("0.25", "1/4");
        ok("-1,5", "−3/2");
        ok("2,50", "5/2");
        ok("1/3", "1/3");
        ok("2/4", "1/2");
        ok("-2/4", "−1/2");
        // A minus below the line moves to the front; with one above as well, as in "-2/-4", the
        // two cancel.
        ok("2/-4", "−1/2");
        ok("-6/8", "−3/4");
        ok("-2/-4", "1/2");
        ok("6/3", "2");
        ok("0,(3)", "1/3");
        ok("0.(3)", "1/3");
        // One digit before the period and two in it: (1245 − 12) / 990 = 1233/990, which reduces
        // by 9 to 137/110.
        ok("1,2(45)", "137/110");
        // A period of nines is the next whole number: 9/9 = 1.
        ok("0,(9)", "1");
        // (16 − 1) / 90 = 1/6, and the minus is kept although the whole part is 0 and could not
        // carry it as a number.
        ok("-0,1(6)", "−1/6");
        // Both parts are divisible by 3; dividing by it gives 41152/218107.
        ok("123456/654321", "41152/218107");
        no("1/0", "Знаменатель не может быть равен 0");
        no("-3/0", "Знаменатель не может быть равен 0");
        no("", "Пусто");
        no("abc", "Это не число");
        no("1/2/3", "В записи дроби может быть только одна черта");
        no("/3", "Перед чертой дроби");
        no("3/", "После черты дроби");
        // A comma is not allowed inside a fraction: 0,5/2 has a value, 1/4, but the parts on both
        // sides of the line must be whole.
        no("0,5/2", "Числитель и знаменатель дроби — целые числа");
        no("1,2,3", "В числе может быть только одна запятая");
        no(",5", "Перед запятой нет цифр");
        no("5,", "После запятой нет цифр");
        no("0,(3", "Период не закрыт скобкой");
        no("0,()", "В скобках пишут период");
        no("3(3)", "Период пишут в скобках после запятой");
        no("0,(3)4", "После периода в скобках ничего не пишут");
        no("0,3)", "Закрывающей скобке нет открывающей");
        // A minus after a digit gets a reason of its own; a minus alone, in the next row, is just
        // no number.
        no("5-", "Знак «-» ставят только перед числом");
        no("-", "Это не число");
    }
    void cellTexts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);
        const num::Reading r = num::parseFraction(typed);
        if (shown.isEmpty()) {
            // A reading carries a value or a reason, not both. The message looks at the value only
            // if there is one, so a failure shows what was wrongly accepted.
            QVERIFY2(!r.value, qPrintable(r.value ? r.value->text() : QString()));
            // Just the beginning is compared, so the rest of a reason can be reworded without
            // touching the table.
            QVERIFY2(r.refusal.startsWith(refusal), qPrintable(r.refusal));
        } else {
            QVERIFY2(r.value, qPrintable(r.refusal));
            QVERIFY(r.refusal.isEmpty());
            QCOMPARE(r.value->text(Style::Fraction), shown);
        }
    }

    void decimalDisplay_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("decimal");
        QTest::newRow("1/3") << u("1/3") << u("0,(3)");
        QTest::newRow("1/4") << u("1/4") << u("0,25");
        // −7/6 = −1,1666…: the 1 after the comma stands before the period, and the bracket opens
        // at the first 6.
        QTest::newRow("-7/6") << u("-7/6") << u("−1,1(6)");
        QTest::newRow("137/110") << u("137/110") << u("1,2(45)");
        QTest::newRow("1/7") << u("1/7") << u("0,(142857)");
        QTest::newRow("whole") << u("-12") << u("−12");
        // A denominator of 2 to the tenth needs ten digits after the comma and has no period, so
        // the value is shown exactly, without the mark.
        QTest::newRow("1/1024") << u("1/1024") << u("0,0009765625");
        // A period of 96 digits is longer than a cell shows: rounded once, marked.
        QTest::newRow("1/97") << u("1/97") << u("≈0,0103092784");
        // Rounded from −2/97 itself: doubling the rounded 1/97 above would end in 5568, not 5567.
        // The mark ≈ comes before the minus.
        QTest::newRow("-2/97") << u("-2/97") << u("≈−0,0206185567");
    }
    void decimalDisplay()
    {
        QFETCH(QString, typed);
        QFETCH(QString, decimal);
        // The value is taken without a check, so a text that parseFraction() refuses must not be
        // put in this table.
        const Fraction f = *num::parseFraction(typed).value;
        QCOMPARE(f.text(Style::Decimal), decimal);
        // Every exact decimal reads back as the same value.
        if (!decimal.startsWith(QChar(0x2248)))
            QVERIFY(*num::parseFraction(decimal).value == f);
    }

    void operations()
    {
        const Matrix a = m({{"1", "2"}, {"3", "4"}});
        QCOMPARE(rowops::applied(a, swapOp(0, 1)), m({{"3", "4"}, {"1", "2"}}));
        // −1/2 times (3, 4) is (−3/2, −2); the first row is left alone.
        QCOMPARE(rowops::applied(a, scaleOp(1, Fraction::ratio(-1, 2))),
                 m({{"1", "2"}, {"-3/2", "-2"}}));
        QCOMPARE(rowops::applied(a, addOp(1, 0, -3)), m({{"1", "2"}, {"0", "-2"}}));
        QVERIFY(rowops::refusal(a, scaleOp(0, 0)).startsWith(u("На 0 умножать строку нельзя: ")));
        QVERIFY(rowops::refusal(a, addOp(1, 1, 2))
                    .startsWith(u("Строку нельзя прибавить к ней самой")));
        // A swap of a row with itself is refused, not done as a step without effect.
        QVERIFY(!rowops::refusal(a, swapOp(0, 0)).isEmpty());
        // Row 2 lies outside a matrix whose rows are 0 and 1; a row out of range is answered with
        // a reason too.
        QVERIFY(!rowops::refusal(a, addOp(2, 0, 1)).isEmpty());
        // A refused step changes nothing.
        rowops::Session s(a);
        // apply() returns the reason for a refusal, and an empty text means the step was done.
        // After a refusal there must be nothing to undo, and both matrix and factor must stand as
        // before.
        QVERIFY(!s.apply(scaleOp(0, 0)).isEmpty());
        QVERIFY(!s.canUndo());
        QCOMPARE(s.current(), a);
        QVERIFY(s.factor() == Fraction(1));
    }

    // After every step det(current) = factor · det(start), FLINT's determinant
    // of each; undo and redo at random depths give back the saved snapshots.
    void invariantOverRandomSteps()
    {
        // The fixed seed makes the same matrices and steps come up in each run, so the round and
        // step named in a failure lead back to the same case.
        QRandomGenerator g(20261226);
        for (int round = 0; round < 150; ++round) {
            const int rows = int(g.bounded(1, 7));
            // Three times out of four the matrix is square, so that the determinant gets checked
            // often; otherwise the columns are drawn on their own, from 1 to 6, and may still
            // match the rows.
            const int cols = g.bounded(4) ? rows : int(g.bounded(1, 7));
            Matrix a(rows, cols);
            for (int i = 0; i < rows; ++i)
                for (int j = 0; j < cols; ++j)
                    a(i, j) = randomValue(g);
            rowops::Session s(a);
            // A matrix that is not square has no determinant; its start value is a filler that the
            // check below does not read.
            const Fraction start = a.isSquare() ? flintDet(a) : Fraction();
            // Entry i of both lists belongs to the state after i accepted steps, entry 0 to the
            // start with factor 1. The two must stay equally long, as the last entry is taken for
            // the present state.
            std::vector<Matrix> snapshots{a};
            std::vector<Fraction> factors{1};
            for (int step = 0; step < 25; ++step) {
                Operation op;
                // The number becomes a kind directly, so 0, 1 and 2 must each be one of the kinds.
                op.kind = Kind(g.bounded(3));
                op.row = int(g.bounded(rows));
                // The second row may equal the first and the factor may be 0; both are left in on
                // purpose of reaching refusals. With a single row the two are equal each time.
                op.other = int(g.bounded(rows));
                op.factor = randomValue(g);
                const Matrix before = s.current();
                const QString why = s.apply(op);
                if (!why.isEmpty()) {
                    // A refusal needs one of the two grounds the draw can give, and it must leave
                    // the matrix alone. The loop then goes on without adding a snapshot, since no
                    // step was recorded.
                    QVERIFY(op.row == op.other || op.factor.isZero());
                    QCOMPARE(s.current(), before);
                    continue;
                }
                // The other way round: an accepted swap or addition must have had two different
                // rows. For scaling the second row is random and does not matter.
                QVERIFY(op.kind == Kind::Scale || op.row != op.other);
                snapshots.push_back(s.current());
                factors.push_back(s.factor());
                // A swap must turn the factor's sign, a scaling multiply it, and an addition leave
                // it. Both determinants are worked out afresh from their matrices, so a slip in
                // the factor or in the row arithmetic shows at the step that made it.
                if (a.isSquare())
                    QVERIFY2(flintDet(s.current()) == s.factor() * start,
                             qPrintable(QStringLiteral("round %1 step %2").arg(round).arg(step)));
                // Now and then back some steps, forward some, and on.
                if (g.bounded(4) == 0) {
                    // There is one step fewer than there are snapshots, so the draw goes from 0 to
                    // all the steps: with 5 snapshots, 0 to 4.
                    const int back = int(g.bounded(int(snapshots.size())));
                    for (int k = 0; k < back; ++k)
                        s.undo();
                    // The place reached after going back: 5 snapshots and 3 undos give 4 − 3 = 1,
                    // the state after the first step. steps() must then hold one step, as undone
                    // ones do not count.
                    const std::size_t at = snapshots.size() - 1 - std::size_t(back);
                    QCOMPARE(s.current(), snapshots[at]);
                    QVERIFY(s.factor() == factors[at]);
                    QCOMPARE(s.steps().size(), at);
                    // At most as many steps forward as were undone, so the index at + forward
                    // stays within the snapshots.
                    const int forward = int(g.bounded(back + 1));
                    for (int k = 0; k < forward; ++k)
                        s.redo();
                    QCOMPARE(s.current(), snapshots[at + std::size_t(forward)]);
                    QVERIFY(s.factor() == factors[at + std::size_t(forward)]);
                    // What stays undone is gone once another step is done.
                    snapshots.resize(at + std::size_t(forward) + 1);
                    // Cut to the same length as the snapshots, or the factors pushed later would
                    // stand beside the wrong matrices.
                    factors.resize(snapshots.size());
                }
            }
            // The fractions are exact, so the way back must end at the starting matrix itself,
            // with no tolerance for rounding.
            while (s.canUndo())
                s.undo();
            QCOMPARE(s.current(), a);
            s.undo();  // past the start: nothing
            QCOMPARE(s.current(), a);
        }
    }

    void redoIsDroppedByANewStep()
    {
        rowops::Session s(m({{"1", "2"}, {"3", "4"}}));
        QVERIFY(s.apply(addOp(1, 0, -3)).isEmpty());
        QVERIFY(s.apply(swapOp(0, 1)).isEmpty());
        s.undo();
        QVERIFY(s.canRedo());
        // This step takes the place of the undone swap. Row 1 is still (1, 2), so doubling gives
        // (2, 4), and the factor is 2: the addition left it at 1 and the swap's −1 went with the
        // undo.
        QVERIFY(s.apply(scaleOp(0, 2)).isEmpty());
        QVERIFY(!s.canRedo());
        QCOMPARE(s.current(), m({{"2", "4"}, {"0", "-2"}}));
        QVERIFY(s.factor() == Fraction(2));
        s.redo();  // nothing to redo
        // The addition and the scaling remain; a redo with nothing to redo adds no step.
        QCOMPARE(s.steps().size(), std::size_t(2));
    }

    // The verdict names the first thing that stands in the way, while the three flags are checked
    // apart from it: a matrix can be triangular without being in echelon form, and the other way
    // round.
    void forms_data()
    {
        QTest::addColumn<Matrix>("a");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("echelon");
        QTest::addColumn<bool>("reduced");
        QTest::addColumn<bool>("triangular");
        QTest::newRow("zero row in the middle")
            << m({{"1", "2", "3"}, {"0", "0", "0"}, {"0", "0", "5"}})
            << u("треугольный, но не ступенчатый: нулевая строка 2 стоит выше ненулевой строки 3")
            << false << false << true;
        QTest::newRow("zero row in the middle, not square")
            << m({{"1", "2"}, {"0", "0"}, {"0", "5"}})
            << u("не ступенчатый: нулевая строка 2 стоит выше ненулевой строки 3") << false << false
            << false;
        // The first non-zero elements of rows 2 and 3 both stand in column 2; each must lie
        // strictly to the right of the one above.
        QTest::newRow("pivot not to the right")
            << m({{"1", "2", "3"}, {"0", "4", "5"}, {"0", "6", "7"}})
            << u("не ступенчатый: в строке 3 первый ненулевой элемент стоит не правее, чем в "
                 "строке 2")
            << false << false << false;
        QTest::newRow("pivot below the first") << m({{"0", "1"}, {"2", "3"}})
                                               << u("не ступенчатый: в строке 2 первый ненулевой "
                                                    "элемент стоит не правее, чем в строке 1")
                                               << false << false << false;
        QTest::newRow("pivot not 1")
            << m({{"1", "2", "3"}, {"0", "3", "1"}})
            << u("ступенчатый, но не приведённый: опорный элемент строки 2 равен 3, а не 1") << true
            << false << false;
        // A 2 also stands above the pivot of row 3, but the verdict stops at the first pivot with
        // something above it, that of row 2.
        QTest::newRow("non-zero above a pivot")
            << m({{"1", "1/2", "0"}, {"0", "1", "2"}, {"0", "0", "1"}})
            << u("ступенчатый, треугольный, но не приведённый: над опорным элементом строки 2 "
                 "стоит 1/2")
            << true << false << true;
        // Below the diagonal there are zeros, but the matrix is 2 by 3, and only a square one
        // counts as triangular.
        QTest::newRow("reduced") << m({{"1", "0", "2"}, {"0", "1", "-1"}})
                                 << u("приведённый ступенчатый") << true << true << false;
        // A zero row is no obstacle at the bottom, and the 3 is allowed because its column has no
        // pivot.
        QTest::newRow("reduced with a zero row")
            << m({{"1", "3"}, {"0", "0"}}) << u("приведённый ступенчатый, треугольный") << true
            << true << true;
        // The words about the identity matrix take the place of "треугольный", though the flag is
        // still set.
        QTest::newRow("identity") << m({{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}})
                                  << u("приведённый ступенчатый: это единичная матрица E") << true
                                  << true << true;
        // With no pivots there is nothing to break the rules, so a zero matrix counts as reduced.
        QTest::newRow("all zeros")
            << m({{"0", "0"}, {"0", "0"}, {"0", "0"}})
            << u("приведённый ступенчатый: все элементы равны 0") << true << true << false;
        QTest::newRow("1x3") << m({{"0", "2", "1"}})
                             << u("ступенчатый, но не приведённый: опорный элемент строки 1 "
                                  "равен 2, а не 1")
                             << true << false << false;
        QTest::newRow("1x3 reduced")
            << m({{"0", "1", "-4"}}) << u("приведённый ступенчатый") << true << true << false;
        QTest::newRow("3x1") << m({{"0"}, {"3"}, {"0"}})
                             << u("не ступенчатый: нулевая строка 1 стоит выше ненулевой строки 2")
                             << false << false << false;
        QTest::newRow("3x1 two non-zero") << m({{"2"}, {"3"}, {"0"}})
                                          << u("не ступенчатый: в строке 2 первый ненулевой "
                                               "элемент стоит не правее, чем в строке 1")
                                          << false << false << false;
        QTest::newRow("1x1") << m({{"-5"}})
                             << u("ступенчатый, треугольный, но не приведённый: опорный элемент "
                                  "строки 1 равен −5, а не 1")
                             << true << false << true;
        // Zeros above the diagonal are enough for the triangular form, even though the echelon
        // form fails.
        QTest::newRow("lower triangular")
            << m({{"1", "0"}, {"2", "3"}})
            << u("треугольный, но не ступенчатый: в строке 2 первый ненулевой элемент стоит не "
                 "правее, чем в строке 1")
            << false << false << true;
    }
    void forms()
    {
        QFETCH(Matrix, a);
        QFETCH(QString, verdict);
        QFETCH(bool, echelon);
        QFETCH(bool, reduced);
        QFETCH(bool, triangular);
        const rowform::Verdict v = rowform::judge(a, Style::Fraction);
        QCOMPARE(v.text, verdict);
        QCOMPARE(v.echelon, echelon);
        QCOMPARE(v.reduced, reduced);
        QCOMPARE(v.triangular, triangular);
    }

    void formOfTheLeftPart()
    {
        // (A | b): the right part does not count.
        const Matrix ab = m({{"1", "0", "5"}, {"0", "1", "7"}});
        // The last argument is the number of columns to judge: the first 2 form the identity, and
        // the third is passed over.
        QCOMPARE(rowform::judge(ab, Style::Fraction, 2).text,
                 u("приведённый ступенчатый: это единичная матрица E"));
        // The second row counts as a zero row, because its 7 lies in the right part; were that
        // column counted, the 7 would be a pivot other than 1.
        QCOMPARE(rowform::judge(m({{"1", "0", "5"}, {"0", "0", "7"}}), Style::Fraction, 2).text,
                 u("приведённый ступенчатый, треугольный"));
    }

    void checkRow_data()
    {
        QTest::addColumn<Matrix>("a");
        QTest::addColumn<Operation>("op");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("wrong");
        const Matrix a = m({{"1", "2", "-1"}, {"2", "3", "0"}});
        // The row to find is (2 − 2, 3 − 4, 0 + 2) = (0, −1, 2); a correct row yields an empty
        // list.
        QTest::newRow("right") << a << addOp(1, 0, -2) << QStringList{u("0"), u("-1"), u("2")}
                               << QStringList{};
        // The entries are compared as numbers, so an answer that has not been reduced is right as
        // well.
        QTest::newRow("equal values count as equal")
            << a << addOp(1, 0, -2) << QStringList{u("0/5"), u("-2/2"), u("4/2")} << QStringList{};
        // The sentence works the column out with the operation's own numbers, negative ones in
        // brackets, and sets the pupil's value beside the result.
        QTest::newRow("one sign slip")
            << a << addOp(1, 0, -2) << QStringList{u("0"), u("-1"), u("-2")}
            << QStringList{u("Столбец 3 неверно: 0 + (−2)·(−1) = 2, а у вас −2")};
        QTest::newRow("two columns")
            << a << addOp(1, 0, -2) << QStringList{u("4"), u("-1"), u("-2")}
            << QStringList{u("Столбец 1 неверно: 2 + (−2)·1 = 0, а у вас 4"),
                           u("Столбец 3 неверно: 0 + (−2)·(−1) = 2, а у вас −2")};
        QTest::newRow("scale") << a << scaleOp(0, Fraction::ratio(1, 2))
                               << QStringList{u("0,5"), u("2"), u("-1/2")}
                               << QStringList{u("Столбец 2 неверно: (1/2)·2 = 1, а у вас 2")};
        // For a swap the pupil writes the row that comes to the first place named: row 1 becomes
        // (2, 3, 0). There is nothing to calculate, so the sentence says where the right value
        // stands.
        QTest::newRow("swap") << a << swapOp(0, 1) << QStringList{u("2"), u("3"), u("1")}
                              << QStringList{u("Столбец 3 неверно: в строке 2 стоит 0, а у вас 1")};
        // A text that cannot be read is reported with the reading's own reason, without the word
        // "неверно", as there is no value to compare.
        QTest::newRow("no number") << a << addOp(1, 0, 1) << QStringList{u("3"), u("1/0"), u("")}
                                   << QStringList{u("Столбец 2: Знаменатель не может быть равен 0"),
                                                  u("Столбец 3: Пусто: введите число")};
    }
    void checkRow()
    {
        QFETCH(Matrix, a);
        QFETCH(Operation, op);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, wrong);
        const std::vector<QString> texts(typed.begin(), typed.end());
        QStringList got;
        // Only wrong columns are returned, from left to right, so the list is compared whole with
        // the expected sentences.
        for (const rowops::WrongColumn &w : rowops::checkRow(a, op, texts, Style::Fraction)) {
            // Each sentence names its own column.
            QVERIFY(w.text.startsWith(QStringLiteral("Столбец %1").arg(w.col + 1)));
            got << w.text;
        }
        QCOMPARE(got, wrong);
    }

    void hints()
    {
        const Matrix a = m({{"2", "1"}, {"-2", "3"}});
        rowops::Hint h = rowops::makeZero(a, {1, 0}, Style::Fraction);
        QVERIFY(h.op);
        // The row above has 2 in that column and the target is −2, so k = −(−2)/2 = 1 and adding
        // the first row once gives 0.
        QCOMPARE(*h.op, addOp(1, 0, 1));
        QVERIFY2(h.why.endsWith(u("k = −(−2)/2 = 1")), qPrintable(h.why));
        QCOMPARE(rowops::applied(a, *h.op)(1, 0), Fraction(0));
        // Column 2 of row 1: row 2 has zeros nowhere left of it, still usable.
        h = rowops::makeZero(a, {0, 1}, Style::Fraction);
        QVERIFY(h.op);
        QCOMPARE(rowops::applied(a, *h.op)(0, 1), Fraction(0));
        // The quotient and its value look alike here because −1/3 cannot be reduced.
        QVERIFY2(h.why.endsWith(u("k = −1/3 = −1/3")), qPrintable(h.why));
        // A row with zeros to the left is preferred, so as to keep them.
        const Matrix b = m({{"1", "5", "0"}, {"0", "2", "1"}, {"0", "4", "1"}});
        // Both rows above could clear the 4. The first would need k = −4/5 and put −4/5 into
        // column 1, where there is a 0; the second has a 0 there and gives k = −4/2 = −2.
        h = rowops::makeZero(b, {2, 1}, Style::Fraction);
        QCOMPARE(*h.op, addOp(2, 1, -2));
        // No operation is offered for an element that is 0 already; here the column has nothing to
        // work with either, while in the next case it has.
        QVERIFY(!rowops::makeZero(m({{"0", "1"}, {"0", "3"}}), {0, 0}, Style::Fraction).op);
        QVERIFY(!rowops::makeZero(m({{"1", "1"}, {"0", "3"}}), {1, 0}, Style::Fraction).op);

        h = rowops::makeOne(a, {1, 0}, Style::Fraction);
        // The factor is the reciprocal of the element: 1/(−2) = −1/2.
        QCOMPARE(*h.op, scaleOp(1, Fraction::ratio(-1, 2)));
        QVERIFY2(h.why.endsWith(u("k = 1/(−2) = −1/2")), qPrintable(h.why));
        QVERIFY(rowops::applied(a, *h.op)(1, 0).isOne());
        // No factor turns 0 into 1, so there is no operation to offer; the next case has a 1
        // already and needs none.
        QVERIFY(!rowops::makeOne(m({{"0", "1"}}), {0, 0}, Style::Fraction).op);
        QVERIFY(!rowops::makeOne(m({{"1", "1"}}), {0, 0}, Style::Fraction).op);
    }

    void trailWords()
    {
        rowops::Session s(m({{"1", "2", "0"}, {"2", "3", "1"}, {"0", "1", "4"}}));
        QVERIFY(s.apply(addOp(1, 0, -2)).isEmpty());
        QVERIFY(s.apply(swapOp(2, 0)).isEmpty());
        // The second argument marks the step as worked out by the pupil himself; it comes back in
        // the sentence as the words in brackets.
        QVERIFY(s.apply(scaleOp(1, -1), true).isEmpty());
        const auto steps = s.steps();
        QCOMPARE(rowtrail::sentence(steps[0], true, Style::Fraction),
                 u("К строке 2 прибавили строку 1, умноженную на −2: определитель не изменился"));
        // The sentence puts the smaller row number first, although the swap was given as rows 3
        // and 1; the notation further down keeps the order given.
        QCOMPARE(rowtrail::sentence(steps[1], true, Style::Fraction),
                 u("Поменяли местами строки 1 и 3: знак определителя сменился"));
        QCOMPARE(rowtrail::sentence(steps[2], true, Style::Fraction),
                 u("Умножили строку 2 на −1: определитель умножился на −1 (посчитано "
                   "самостоятельно)"));
        // With false the part about the determinant is left out, and the sentence ends at the
        // operation.
        QCOMPARE(rowtrail::sentence(steps[0], false, Style::Fraction),
                 u("К строке 2 прибавили строку 1, умноженную на −2"));
        QCOMPARE(rowtrail::notation(steps[0].op, Style::Fraction), u("R₂ + (−2)·R₁ → R₂"));
        QCOMPARE(rowtrail::notation(steps[1].op, Style::Fraction), u("R₃ ↔ R₁"));
        // Row index 9 is the tenth row, so the subscript has two digits, and the decimal style
        // writes 1/3 with its period.
        QCOMPARE(rowtrail::notation(scaleOp(9, Fraction::ratio(1, 3)), Style::Decimal),
                 u("0,(3)·R₁₀ → R₁₀"));

        // det: swap (−1) and ·(−1): the factor is 1 again.
        QCOMPARE(rowtrail::determinant(s, Style::Fraction), u("det (текущей) = det A"));
        // In LaTeX, by the one printer: each step's notation in math before its matrix.
        const QString latex = written::latex(rowtrail::sheet(s, Style::Fraction));
        QVERIFY2(latex.contains(u("\nA &= \\begin{pmatrix} 1 & 2 & 0 \\\\ 2 & 3 & 1 \\\\ 0 & 1 & 4 "
                                  "\\end{pmatrix}")),
                 qPrintable(latex));
        QVERIFY(latex.contains(u("&R_{2} + (-2)\\cdot R_{1} \\to R_{2}: \\begin{pmatrix} 1 & 2 & 0 "
                                 "\\\\ 0 & -1 & 1 \\\\ 0 & 1 & 4 \\end{pmatrix}")));
        QVERIFY(latex.contains(u("&R_{3} \\leftrightarrow R_{1}: \\begin{pmatrix} 0 & 1 & 4")));
        // Three steps make four matrices: the starting one and the one after each step.
        QCOMPARE(latex.count(u("\\begin{pmatrix}")), 4);
        QVERIFY(
            latex.contains(u("\n2. Поменяли местами строки 1 и 3: знак определителя сменился\n")));
        // The sign is read out as a word, since a minus character may be passed over in speech.
        QVERIFY(rowtrail::spoken(s, 1, Style::Fraction).contains(u("минус 2")));
    }

    void determinantLabel_data()
    {
        QTest::addColumn<Matrix>("a");
        QTest::addColumn<QList<Operation>>("ops");
        QTest::addColumn<QString>("label");
        // A triangular matrix gives its determinant as the product of its diagonal, so the label
        // goes on to the value even before any step; negative factors stand in brackets.
        QTest::newRow("triangular at once")
            << m({{"2", "1", "1"}, {"0", "-1", "3"}, {"0", "0", "6"}}) << QList<Operation>{}
            << u("det (текущей) = det A; det A = 2·(−1)·6 = −12");
        // The factor is 1/12 · (−1). The matrix is now (3, 4), (1/12, 1/6), which is not
        // triangular, so the label ends without a value.
        QTest::newRow("a factor of −1/12")
            << m({{"1", "2"}, {"3", "4"}})
            << QList<Operation>{scaleOp(0, Fraction::ratio(1, 12)), swapOp(0, 1)}
            << u("det (текущей) = −1/12 · det A");
        // (1/3)·R₁, then R₂ − 3·R₁: ((1/3)·2/3 ... worked by hand: start det = 1·4 − 2·3 = −2.
        QTest::newRow("factor and diagonal")
            << m({{"1", "2"}, {"3", "4"}}) << QList<Operation>{scaleOp(0, 3), addOp(1, 0, -1)}
            << u("det (текущей) = 3 · det A; det A = (3·(−2)) : 3 = −2");
        // The swap leaves (5, 1), (0, 2) with the product 10. A factor of −1 is written as a bare
        // minus, not as a division: det A = −10.
        QTest::newRow("a swap to triangular")
            << m({{"0", "2"}, {"5", "1"}}) << QList<Operation>{swapOp(0, 1)}
            << u("det (текущей) = −det A; det A = −(5·2) = −10");
        // Without a determinant the label is a plain sentence in place of the formula.
        QTest::newRow("not square") << m({{"1", "2", "3"}}) << QList<Operation>{}
                                    << u("Определитель есть только у квадратной матрицы");
        // A single diagonal element is its own product, so no multiplication is written out.
        QTest::newRow("1x1") << m({{"7"}}) << QList<Operation>{}
                             << u("det (текущей) = det A; det A = 7");
    }
    void determinantLabel()
    {
        QFETCH(Matrix, a);
        QFETCH(QList<Operation>, ops);
        QFETCH(QString, label);
        rowops::Session s(a);
        // The steps must be accepted one by one; a refused one would leave a label that belongs to
        // a different matrix.
        for (const Operation &op : ops)
            QVERIFY(s.apply(op).isEmpty());
        QCOMPARE(rowtrail::determinant(s, Style::Fraction), label);
    }
};

// Runs the tests under a QCoreApplication, without a window system.
QTEST_GUILESS_MAIN(TestRowOps)
#include "tst_core_rowops.moc"
