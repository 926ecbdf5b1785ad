// The calculator's matrix arithmetic on its own: worked examples, shapes,
// the order of the product's sums, and the swap screen's verdict on its numbers.
#include <QTest>

#include "core/matrixops.h"

using calc::Matrix;
Q_DECLARE_METATYPE(Matrix)

namespace {

int rowsOf(const Matrix &a) { return int(a.size()); }
int colsOf(const Matrix &a) { return a.empty() ? 0 : int(a[0].size()); }

}  // namespace

class TestMatrixOps : public QObject {
    Q_OBJECT
private slots:
    void sumAndDifference()
    {
        const Matrix a{{1, 2}, {3, 4}};
        const Matrix b{{0.5, -2}, {10, 0}};
        QCOMPARE(calc::sum(a, b, 2, 2), (Matrix{{1.5, 0}, {13, 4}}));
        QCOMPARE(calc::difference(Matrix{{5, 7, 9}, {1, 2, 3}}, Matrix{{1, 2, 3}, {4, 5, 6}}, 2, 3),
                 (Matrix{{4, 5, 6}, {-3, -3, -3}}));
        // Only the rows x cols block is used, whatever the arrays hold beyond.
        QCOMPARE(calc::sum(Matrix{{1, 2}, {3, 4}}, Matrix{{1, 1}, {1, 1}}, 1, 1), (Matrix{{2}}));
    }

    void product_data()
    {
        QTest::addColumn<Matrix>("a");
        QTest::addColumn<Matrix>("b");
        QTest::addColumn<Matrix>("c");
        QTest::newRow("2x3 by 3x2") << Matrix{{1, 2, 3}, {4, 5, 6}} << Matrix{{7, 8}, {9, 10}, {11, 12}}
                                    << Matrix{{58, 64}, {139, 154}};
        QTest::newRow("row by column") << Matrix{{1, 2, 3}} << Matrix{{4}, {5}, {6}} << Matrix{{32}};
        QTest::newRow("column by row") << Matrix{{1}, {2}} << Matrix{{3, 4, 5}}
                                       << Matrix{{3, 4, 5}, {6, 8, 10}};
        QTest::newRow("halves") << Matrix{{0.5, 0}, {0, 0.5}} << Matrix{{0.5, 0}, {0, 0.5}}
                                << Matrix{{0.25, 0}, {0, 0.25}};
        // Summed in ascending order: (1e16 + 1) + (-1e16) loses the 1 ...
        QTest::newRow("ascending order") << Matrix{{1, 1e16, -1e16}} << Matrix{{1}, {1}, {1}}
                                         << Matrix{{0}};
        // ... while here the 1 comes last and survives.
        QTest::newRow("ascending order 2") << Matrix{{1e16, -1e16, 1}} << Matrix{{1}, {1}, {1}}
                                           << Matrix{{1}};
    }
    void product()
    {
        QFETCH(Matrix, a);
        QFETCH(Matrix, b);
        QFETCH(Matrix, c);
        QCOMPARE(calc::product(a, b, rowsOf(a), colsOf(a), colsOf(b)), c);
    }

    void transposeShapes()
    {
        QCOMPARE(calc::transposed(Matrix{{1, 2}, {3, 4}, {5, 6}}, 3, 2), (Matrix{{1, 3, 5}, {2, 4, 6}}));
        QCOMPARE(calc::transposed(Matrix{{1, 2, 3, 4}}, 1, 4), (Matrix{{1}, {2}, {3}, {4}}));
        QCOMPARE(calc::transposed(Matrix{{1, 2}, {3, 4}}, 2, 2), (Matrix{{1, 3}, {2, 4}}));
    }

    void minMax_data()
    {
        QTest::addColumn<Matrix>("a");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::newRow("single") << Matrix{{-7}} << -7.0 << -7.0;
        QTest::newRow("equal") << Matrix{{2.5, 2.5}, {2.5, 2.5}} << 2.5 << 2.5;
        QTest::newRow("one row") << Matrix{{3, -1.5, 0}} << -1.5 << 3.0;
        QTest::newRow("extremes last") << Matrix{{0, 1}, {2, -3}} << -3.0 << 2.0;
        QTest::newRow("extremes first") << Matrix{{9, 1}, {2, -3}, {-9, 8}} << -9.0 << 9.0;
    }
    void minMax()
    {
        QFETCH(Matrix, a);
        QFETCH(double, min);
        QFETCH(double, max);
        const auto [lo, hi] = calc::minMax(a, rowsOf(a), colsOf(a));
        QCOMPARE(lo, min);
        QCOMPARE(hi, max);
    }

    // Strict comparisons keep the first of equal values: of 0 and -0 the
    // minimum is whichever came first.
    void minMaxKeepsTheFirstOfEqualValues()
    {
        const auto [lo, hi] = calc::minMax(Matrix{{0.0, -0.0}}, 1, 2);
        QVERIFY(!std::signbit(lo));
        QVERIFY(!std::signbit(hi));
        const auto [lo2, hi2] = calc::minMax(Matrix{{-0.0, 0.0}}, 1, 2);
        QVERIFY(std::signbit(lo2));
        QVERIFY(std::signbit(hi2));
    }

    void swaps()
    {
        const Matrix start{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
        Matrix a = start;
        calc::swapRows(a, 1, 3, 3);
        QCOMPARE(a, (Matrix{{7, 8, 9}, {4, 5, 6}, {1, 2, 3}}));
        a = start;
        calc::swapColumns(a, 1, 2, 3);
        QCOMPARE(a, (Matrix{{2, 1, 3}, {5, 4, 6}, {8, 7, 9}}));
        a = start;
        calc::swapRows(a, 2, 2, 3);
        QCOMPARE(a, start);
        Matrix wide{{1, 2, 3}, {4, 5, 6}};
        calc::swapColumns(wide, 3, 1, 2);
        QCOMPARE(wide, (Matrix{{3, 2, 1}, {6, 5, 4}}));
    }

    void swapVerdict_data()
    {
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
        if (!valid)
            QCOMPARE(v.focusFirst, focusFirst);
    }
};

QTEST_APPLESS_MAIN(TestMatrixOps)
#include "tst_core_matrixops.moc"
