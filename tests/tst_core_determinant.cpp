// SPDX-License-Identifier: GPL-3.0-or-later
// The 32-bit determinant: worked examples, wrap-around, the minor's indexing.
#include <QTest>
#include <climits>
#include <cstdint>

#include "core/determinant.h"

// Checks the fixed-width determinant against values known in advance: a table of matrices run
// through one comparison, then a permuted diagonal whose value follows from its entries and its
// inversions. The remaining slots pass an order smaller than the matrix, and strike lines out with
// the minor routine. Expected values are reduced modulo 2^32 wherever the exact one does not fit
// an int.
Q_DECLARE_METATYPE(IntMatrix)

class TestDeterminant : public QObject {
    Q_OBJECT
private slots:
    void examples_data()
    {
        QTest::addColumn<IntMatrix>("a");
        QTest::addColumn<int>("det");
        QTest::newRow("order 1") << IntMatrix{{-7}} << -7;
        QTest::newRow("order 2") << IntMatrix{{1, 2}, {3, 4}} << -2;
        QTest::newRow("order 3") << IntMatrix{{2, -3, 1}, {2, 0, -1}, {1, 4, 5}} << 49;
        QTest::newRow("order 4 a")
            << IntMatrix{{1, 0, 2, -1}, {3, 0, 0, 5}, {2, 1, 4, -3}, {1, 0, 5, 0}} << 30;
        QTest::newRow("order 4 b")
            << IntMatrix{{1, 2, 3, 4}, {5, 6, 7, 8}, {2, 6, 4, 8}, {3, 1, 1, 2}} << 72;
        IntMatrix diag(5, std::vector<int>(5));
        // The diagonal is 2, 3, 4, 5, 6, whose product is 720.
        for (int i = 0; i < 5; ++i)
            diag[size_t(i)][size_t(i)] = i + 2;
        QTest::newRow("order 5 diagonal") << diag << 720;
        QTest::newRow("equal rows")
            << IntMatrix{{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 3, 4}, {9, 1, 2, 3}} << 0;
        QTest::newRow("zero column") << IntMatrix{{0, 2, 3}, {0, 6, 7}, {0, 2, 9}} << 0;
        // 100000 * 100000 = 10^10, reduced modulo 2^32 into the signed range.
        QTest::newRow("wraps") << IntMatrix{{100000, 0}, {0, 100000}} << 1410065408;
        // The exact value is −65536·65536 = −2^32, a multiple of 2^32, so it wraps to 0.
        QTest::newRow("wraps negative") << IntMatrix{{0, 65536}, {65536, 0}} << 0;
        // INT_MIN·(−1) is 2^31, one above INT_MAX, and wraps back to INT_MIN.
        QTest::newRow("int min") << IntMatrix{{INT_MIN, 0}, {0, -1}} << INT_MIN;
    }
    void examples()
    {
        QFETCH(IntMatrix, a);
        QFETCH(int, det);
        QCOMPARE(det32::Determinant(a, int(a.size())), det);
    }

    // The expansion above order 3 agrees with the exact value modulo 2^32.
    void agreesWithExactValueModulo2To32()
    {
        // A permuted diagonal: det = sign(permutation) * product of the entries.
        const int order = 7;
        const int perm[order] = {3, 0, 6, 1, 5, 2, 4};
        IntMatrix a(order, std::vector<int>(order));
        std::uint64_t exact = 1;  // modulo 2^64, enough for modulo 2^32
        for (int i = 0; i < order; ++i) {
            a[size_t(i)][size_t(perm[i])] = 1000 + i;
            exact *= std::uint64_t(1000 + i);
        }
        // Each pair out of order flips the sign: 3, 6 and 5 stand before 3, 4 and 2 smaller
        // numbers, 9 in all, so the product is negated.
        int inversions = 0;
        for (int i = 0; i < order; ++i)
            for (int j = i + 1; j < order; ++j)
                inversions += perm[i] > perm[j];
        if (inversions % 2)
            exact = 0 - exact;
        QCOMPARE(det32::Determinant(a, order), int(std::uint32_t(exact)));
    }

    void readsOnlyTheTopLeftBlock()
    {
        const IntMatrix a{{1, 2, 99}, {3, 4, 99}, {99, 99, 99}};
        QCOMPARE(det32::Determinant(a, 2), -2);
        QCOMPARE(det32::Determinant(a, 0), 0);
    }

    void minorStrikesRowAndColumn()
    {
        const IntMatrix a{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
        IntMatrix m;
        // Row and column count from 1 here. The same m is passed again and must come back at the
        // new size, 1 x 1 in the last call.
        det32::Minor(a, m, 3, 2, 1);
        QCOMPARE(m, (IntMatrix{{2, 3}, {8, 9}}));
        det32::Minor(a, m, 3, 3, 3);
        QCOMPARE(m, (IntMatrix{{1, 2}, {4, 5}}));
        det32::Minor(a, m, 2, 1, 2);  // of the top-left 2 x 2 block
        QCOMPARE(m, (IntMatrix{{4}}));
    }
};

QTEST_APPLESS_MAIN(TestDeterminant)
#include "tst_core_determinant.moc"
