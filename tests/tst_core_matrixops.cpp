// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's matrix arithmetic on its own: worked examples, shapes,
// the order of the product's sums, and the swap screen's verdict on its numbers.
#include <QTest>

#include "core/matrixops.h"

using calc::Matrix;
// Checks the calculator's matrix functions on small matrices written out as text. M parses both
// the operands and most expected results into exact decimals, so a comparison has no rounding to
// allow for; values outside what M can read are checked through their displayed form or by further
// arithmetic. Tests with a _data twin run once for each row of that table, and registering Matrix
// as a metatype is what lets a matrix be a column there. The last test feeds plain integers to the
// check made before a swap.
Q_DECLARE_METATYPE(Matrix)

namespace {

// "1 2; 3 4": rows split by ';', elements by spaces, typed as in a grid.
Matrix M(const char *text)
{
    // Splitting at ';' leaves a space in front of the later rows; skipping empty parts below keeps
    // " 3 4" at two cells instead of three.
    const QStringList lines = QString::fromLatin1(text).split(u';');
    const int rows = int(lines.size());
    // The first row alone fixes the width. A shorter later row would make the loop read past the
    // end of its cells, and extra cells in a longer one would be dropped unnoticed.
    const int cols = int(lines[0].split(u' ', Qt::SkipEmptyParts).size());
    Matrix m(rows, cols);
    for (int i = 0; i < rows; ++i) {
        const QStringList cells = lines[i].split(u' ', Qt::SkipEmptyParts);
        for (int j = 0; j < cols; ++j)
            m(i, j) = num::Decimal::parse(cells[j]);
    }
    return m;
}

}  // namespace

class TestMatrixOps : public QObject {
    Q_OBJECT
private slots:
    void sumAndDifference()
    {
        QCOMPARE(calc::sum(M("1 2; 3 4"), M("0,5 -2; 10 0")), M("1,5 0; 13 4"));
        QCOMPARE(calc::difference(M("5 7 9; 1 2 3"), M("1 2 3; 4 5 6")), M("4 5 6; -3 -3 -3"));
        // The cancellations doubles get wrong (0,100000000000023 and the like).
        QCOMPARE(calc::difference(M("1000,1 100,3"), M("1000 100")), M("0,1 0,3"));
        // 952 − 999,57 = −47,57. The two cells are checked one by one because M could not build an
        // expected matrix holding 2E308.
        const Matrix s = calc::sum(M("952 1E308"), M("-999,57 1E308"));
        QCOMPARE(s(0, 0), num::Decimal::parse(QStringLiteral("-47,57")));
        // Beyond what can be typed, so compared as shown.
        QCOMPARE(s(0, 1).toDisplay(), QStringLiteral("2E308"));
    }

    void product_data()
    {
        QTest::addColumn<Matrix>("a");
        QTest::addColumn<Matrix>("b");
        QTest::addColumn<Matrix>("c");
        QTest::newRow("2x3 by 3x2")
            << M("1 2 3; 4 5 6") << M("7 8; 9 10; 11 12") << M("58 64; 139 154");
        QTest::newRow("row by column") << M("1 2 3") << M("4; 5; 6") << M("32");
        // The inner dimension is 1, so each cell is a single product, such as 2·5 = 10, and the
        // result is larger than either operand.
        QTest::newRow("column by row") << M("1; 2") << M("3 4 5") << M("3 4 5; 6 8 10");
        QTest::newRow("halves") << M("0,5 0; 0 0,5") << M("0,5 0; 0 0,5") << M("0,25 0; 0 0,25");
        // Exact whatever the order: with doubles, (1E16 + 1) - 1E16 lost the 1.
        QTest::newRow("no absorption") << M("1 1E16 -1E16") << M("1; 1; 1") << M("1");
        // The same three terms with the 1 added last, an order in which doubles do give 1.
        // Together with the row above it shows that the order makes no difference.
        QTest::newRow("no absorption 2") << M("1E16 -1E16 1") << M("1; 1; 1") << M("1");
        // 0,1·0,1 + 0,2·0,2 = 0,01 + 0,04 = 0,05, with no binary rounding left in the last digits.
        QTest::newRow("tenths") << M("0,1 0,2") << M("0,1; 0,2") << M("0,05");
    }
    void product()
    {
        QFETCH(Matrix, a);
        QFETCH(Matrix, b);
        QFETCH(Matrix, c);
        QCOMPARE(calc::product(a, b), c);
    }

    // 1E200 · 1E200 + 1E200 · (-1E-200) = 1E400 - 1: too large to type, shown
    // rounded, held to the unit.
    void productBeyondTheDoubleRange()
    {
        const Matrix c = calc::product(M("1E200 1E200"), M("1E200; -1E-200"));
        QCOMPARE(c(0, 0).toDisplay(), QStringLiteral("1E400"));
        const num::Decimal e200 = num::Decimal::parse(QStringLiteral("1E200"));
        // The display cannot tell 1E400 − 1 from 1E400, so the exact value is tested by adding the
        // 1 back and comparing with the square of 1E200.
        QCOMPARE(c(0, 0) + 1, e200 * e200);
    }

    void transposeShapes()
    {
        // Shapes that are not square show that the result's dimensions are exchanged along with
        // its elements.
        QCOMPARE(calc::transposed(M("1 2; 3 4; 5 6")), M("1 3 5; 2 4 6"));
        QCOMPARE(calc::transposed(M("1 2 3 4")), M("1; 2; 3; 4"));
        QCOMPARE(calc::transposed(M("1 2; 3 4")), M("1 3; 2 4"));
    }

    void scaled()
    {
        const Matrix c = calc::scaled(M("0,1 -1,5; 1E308 0"), 3);
        QCOMPARE(c(0, 0), num::Decimal::parse(QStringLiteral("0,3")));
        QCOMPARE(c(0, 1), num::Decimal::parse(QStringLiteral("-4,5")));
        QCOMPARE(c(1, 0).toDisplay(), QStringLiteral("3E308"));
        QVERIFY(c(1, 1).isZero());
        // The lowest int is written as a subtraction because 2147483648 does not fit an int. Its
        // negation does not fit either, so scaling must not negate the factor as an int; the
        // result, 2,5 times it, is also past 32 bits.
        QCOMPARE(calc::scaled(M("2,5"), -2147483647 - 1), M("-5368709120"));
    }

    void minMax_data()
    {
        QTest::addColumn<Matrix>("a");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::newRow("single") << M("-7") << "-7"
                                << "-7";
        QTest::newRow("equal") << M("2,5 2,5; 2,5 2,5") << "2,5"
                               << "2,5";
        QTest::newRow("one row") << M("3 -1,5 0") << "-1,5"
                                 << "3";
        // Both extremes lie in the last row, so a scan that stopped early would miss them; the
        // next row of the table puts the maximum in the very first cell instead.
        QTest::newRow("extremes last") << M("0 1; 2 -3") << "-3"
                                       << "2";
        QTest::newRow("extremes first") << M("9 1; 2 -3; -9 8") << "-9"
                                        << "9";
        // Equal as doubles, not as typed.
        QTest::newRow("17th digit")
            << M("0,1 0,10000000000000001 0,09999999999999999") << "0,09999999999999999"
            << "0,10000000000000001";
        // As doubles, 1E-400 would become 0 and the negative number would overflow to minus
        // infinity.
        QTest::newRow("beyond doubles")
            << M("1E-400 1,7976931348623E308 -1,79769313486232E308") << "-1,79769313486232E308"
            << "1,7976931348623E308";
    }
    void minMax()
    {
        QFETCH(Matrix, a);
        QFETCH(QString, min);
        QFETCH(QString, max);
        const auto [lo, hi] = calc::minMax(a);
        // Compared as exact strings, so a result that went through a double would show in its
        // digits.
        QCOMPARE(lo.toExactString(), min);
        QCOMPARE(hi.toExactString(), max);
    }

    void swaps()
    {
        // The last element has 19 significant digits, more than a double holds, so a swap that
        // converted its elements would change it. Swaps work in place, hence the reset to start
        // before each one.
        const Matrix start = M("1 2 3; 4 5 6; 7 8 9,000000000000000001");
        Matrix a = start;
        // Rows and columns are numbered from 1 here, unlike the indices of m(i, j).
        calc::swapRows(a, 1, 3);
        QCOMPARE(a, M("7 8 9,000000000000000001; 4 5 6; 1 2 3"));
        a = start;
        calc::swapColumns(a, 1, 2);
        QCOMPARE(a, M("2 1 3; 5 4 6; 8 7 9,000000000000000001"));
        a = start;
        calc::swapRows(a, 2, 2);
        QCOMPARE(a, start);
        // Two rows and three columns: column 3 is valid although there is no row 3. The larger
        // number is also given first.
        Matrix wide = M("1 2 3; 4 5 6");
        calc::swapColumns(wide, 3, 1);
        QCOMPARE(wide, M("3 2 1; 6 5 4"));
    }

    // Long inputs (many digits, or powers of ten far apart) get the busy
    // cursor; typed numbers of 15 digits do not.
    void mayTakeLong()
    {
        // The exponents here are 40 apart and still count as quick; in the next check they are 600
        // apart.
        QVERIFY(!calc::mayTakeLong(M("1,23456789012345E20 -9,87654321098765E-20; 0 1")));
        QVERIFY(calc::mayTakeLong(M("1E-300 1E300")));
        QString digits = QStringLiteral("1,");
        digits += QString(500, u'7');
        // One element of 501 digits is enough, wherever it stands; the other cells are left as
        // constructed.
        Matrix m(2, 2);
        m(1, 0) = num::Decimal::parse(digits);
        QVERIFY(calc::mayTakeLong(m));
        QVERIFY(!calc::mayTakeLong(Matrix(3, 3)));
    }

    void swapVerdict_data()
    {
        // x and y are the two numbers entered and limit is the largest allowed. For rows, a number
        // out of range is dealt with before a zero in the other field: 4 and 0 with limit 3 clear
        // only the first, 0 and 5 with limit 2 only the second, while two zeros clear both. For
        // columns nothing is cleared and only the focus moves.
        QTest::addColumn<bool>("rows");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("clearFirst");
        QTest::addColumn<bool>("clearSecond");
        QTest::addColumn<bool>("focusFirst");
        QTest::newRow("rows ok") << true << 1 << 3 << 3 << true << false << false << false;
        QTest::newRow("rows equal") << true << 2 << 2 << 3 << true << false << false << false;
        QTest::newRow("rows x big") << true << 4 << 1 << 3 << false << true << false << true;
        QTest::newRow("rows x big, y 0") << true << 4 << 0 << 3 << false << true << false << true;
        QTest::newRow("rows x negative") << true << -1 << 9 << 3 << false << true << false << true;
        QTest::newRow("rows y big") << true << 1 << 3 << 2 << false << false << true << false;
        QTest::newRow("rows y big, x 0") << true << 0 << 5 << 2 << false << false << true << false;
        QTest::newRow("rows y 0") << true << 2 << 0 << 3 << false << false << true << false;
        QTest::newRow("rows x 0") << true << 0 << 2 << 3 << false << true << false << true;
        QTest::newRow("rows both 0") << true << 0 << 0 << 3 << false << true << true << true;
        QTest::newRow("cols ok") << false << 1 << 3 << 3 << true << false << false << false;
        QTest::newRow("cols x big") << false << 5 << 1 << 3 << false << false << false << true;
        QTest::newRow("cols x 0") << false << 0 << 1 << 3 << false << false << false << true;
        QTest::newRow("cols y big") << false << 1 << 5 << 3 << false << false << false << false;
        QTest::newRow("cols both 0") << false << 0 << 0 << 3 << false << false << false << true;
    }
    void swapVerdict()
    {
        QFETCH(bool, rows);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, limit);
        QFETCH(bool, valid);
        QFETCH(bool, clearFirst);
        QFETCH(bool, clearSecond);
        QFETCH(bool, focusFirst);
        const calc::SwapVerdict v = calc::checkSwap(rows, x, y, limit);
        QCOMPARE(v.valid, valid);
        QCOMPARE(v.clearFirst, clearFirst);
        QCOMPARE(v.clearSecond, clearSecond);
        // After a valid swap the focus flag has no meaning, so the value in those rows of the
        // table is only a filler.
        if (!valid)
            QCOMPARE(v.focusFirst, focusFirst);
    }
};

QTEST_APPLESS_MAIN(TestMatrixOps)
#include "tst_core_matrixops.moc"
