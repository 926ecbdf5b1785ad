// SPDX-License-Identifier: GPL-3.0-or-later
// The storm's reference arithmetic, on cases worked by hand: if it were wrong,
// the storm's data checks would compare the program with a wrong answer.
#include <QTest>

#include "storm_reference.h"

using storm::Decimal;
using Rows = QList<QList<qint64>>;
// This makes the nested list a type that a test data column can carry: determinant_data() stores a
// matrix under it and determinant() fetches it back.
Q_DECLARE_METATYPE(Rows)

class TestStormReference : public QObject {
    Q_OBJECT
private slots:
    // a op b, each given as units and scale (value = units / 10^scale), and
    // the result as the program writes it.
    void decimals_data()
    {
        // Column types are checked against the values streamed into each row and against QFETCH,
        // hence the qint64(...) casts below: a bare 1 is an int and would not match.
        QTest::addColumn<qint64>("aUnits");
        QTest::addColumn<int>("aScale");
        QTest::addColumn<char>("op");
        QTest::addColumn<qint64>("bUnits");
        QTest::addColumn<int>("bScale");
        QTest::addColumn<QString>("result");
        QTest::newRow("0,1 + 0,2") << qint64(1) << 1 << '+' << qint64(2) << 1 << "0,3";
        // Different scales: 952 becomes 95200 hundredths, and 95200 − 99957 = −4757, written
        // "-47,57".
        QTest::newRow("952 + -999,57")
            << qint64(952) << 0 << '+' << qint64(-99957) << 2 << "-47,57";
        // 5 + 95 = 100 hundredths, expected as "1": the text drops trailing zeros and then the
        // comma.
        QTest::newRow("0,05 + 0,95") << qint64(5) << 2 << '+' << qint64(95) << 2 << "1";
        QTest::newRow("-1,5 + 1,5") << qint64(-15) << 1 << '+' << qint64(15) << 1 << "0";
        // Units multiply and scales add: 15 · 2 = 30 at scale 3 is 0,030, written "0,03".
        QTest::newRow("1,5 · 0,02") << qint64(15) << 1 << '*' << qint64(2) << 2 << "0,03";
        QTest::newRow("-0,5 · 4") << qint64(-5) << 1 << '*' << qint64(4) << 0 << "-2";
        QTest::newRow("-0,25 · -0,4") << qint64(-25) << 2 << '*' << qint64(-4) << 1 << "0,1";
        QTest::newRow("999 · 999") << qint64(999) << 0 << '*' << qint64(999) << 0 << "998001";
        // A zero keeps no sign of its scale: 0 units at scale 2 still read "0", not "0,00".
        QTest::newRow("0,00 · 7") << qint64(0) << 2 << '*' << qint64(7) << 0 << "0";
    }
    void decimals()
    {
        QFETCH(qint64, aUnits);
        QFETCH(int, aScale);
        QFETCH(char, op);
        QFETCH(qint64, bUnits);
        QFETCH(int, bScale);
        QFETCH(QString, result);
        const Decimal a{aUnits, aScale}, b{bUnits, bScale};
        QCOMPARE((op == '+' ? a + b : a * b).text(), result);
    }

    void order()
    {
        // The order is by value, not by units: −47 is −4700 hundredths and so below −4699, though
        // as bare units −47 is the greater.
        QVERIFY(Decimal({-1, 0}) < Decimal({5, 1}));
        QVERIFY(Decimal({-47, 0}) < Decimal({-4699, 2}));
        QVERIFY(!(Decimal({30, 2}) < Decimal({3, 1})));  // 0,30 and 0,3 are one value
        QVERIFY(!(Decimal({3, 1}) < Decimal({30, 2})));
        QCOMPARE((-Decimal({4757, 2})).text(), QStringLiteral("-47,57"));
    }

    void determinant_data()
    {
        QTest::addColumn<Rows>("a");
        QTest::addColumn<qint64>("det");
        QTest::newRow("order 1") << Rows{{-7}} << qint64(-7);
        QTest::newRow("order 2") << Rows{{3, 5}, {2, 7}} << qint64(11);  // 21 − 10
        // 2·(3·4 − 2·1) − (−1)·(1·4 − 2·0) + 0 = 20 + 4
        QTest::newRow("order 3") << Rows{{2, -1, 0}, {1, 3, 2}, {0, 1, 4}} << qint64(24);
        // The identity with its first two rows exchanged: one exchange turns the sign, 1 to −1.
        // The zero in the top left corner also rules out dividing by the first pivot unchecked.
        QTest::newRow("rows swapped") << Rows{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}} << qint64(-1);
        QTest::newRow("equal rows") << Rows{{1, 2, 3}, {4, 5, 6}, {1, 2, 3}} << qint64(0);
        // Triangular: 99 · (−98) · 97 · (−96) = 9702 · 9312
        QTest::newRow("order 4 triangular")
            << Rows{{99, 5, -7, 3}, {0, -98, 11, 2}, {0, 0, 97, -4}, {0, 0, 0, -96}}
            << qint64(90345024);
    }
    void determinant()
    {
        QFETCH(Rows, a);
        QFETCH(qint64, det);
        QCOMPARE(storm::exactDet(a), det);
    }
};

// No application object is created, as the cases need only arithmetic and strings.
QTEST_APPLESS_MAIN(TestStormReference)
#include "tst_storm_reference.moc"
