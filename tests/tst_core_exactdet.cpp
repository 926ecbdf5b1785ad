// SPDX-License-Identifier: GPL-3.0-or-later
// The exact determinant: the worked examples, the 32-bit expansion as a second
// opinion (they agree modulo 2^32 whatever the size of the value), and large
// orders against values built independently from triangular matrices.
#include <QTest>
#include <climits>
#include <cstdint>
#include <numeric>
#include <string>

#include "core/determinant.h"
#include "core/exactdet.h"
#include "knowndet.h"

Q_DECLARE_METATYPE(IntMatrix)

namespace {

// A decimal value reduced modulo 2^32 into the signed range, as the 32-bit
// expansion reports it.
int wrapped(const std::string &decimal)
{
    const bool negative = !decimal.empty() && decimal[0] == '-';
    std::uint32_t v = 0;
    for (size_t i = negative ? 1 : 0; i < decimal.size(); ++i)
        v = v * 10u + std::uint32_t(decimal[i] - '0');
    return int(negative ? 0u - v : v);
}

}  // namespace

class TestExactDeterminant : public QObject {
    Q_OBJECT
private slots:
    void examples_data()
    {
        QTest::addColumn<IntMatrix>("a");
        QTest::addColumn<QString>("det");
        QTest::newRow("order 1") << IntMatrix{{-7}} << "-7";
        QTest::newRow("order 2") << IntMatrix{{1, 2}, {3, 4}} << "-2";
        QTest::newRow("order 3") << IntMatrix{{2, -3, 1}, {2, 0, -1}, {1, 4, 5}} << "49";
        QTest::newRow("order 4 a")
            << IntMatrix{{1, 0, 2, -1}, {3, 0, 0, 5}, {2, 1, 4, -3}, {1, 0, 5, 0}} << "30";
        QTest::newRow("order 4 b")
            << IntMatrix{{1, 2, 3, 4}, {5, 6, 7, 8}, {2, 6, 4, 8}, {3, 1, 1, 2}} << "72";
        IntMatrix diag(5, std::vector<int>(5));
        for (int i = 0; i < 5; ++i)
            diag[size_t(i)][size_t(i)] = i + 2;
        QTest::newRow("order 5 diagonal") << diag << "720";
        QTest::newRow("equal rows")
            << IntMatrix{{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 3, 4}, {9, 1, 2, 3}} << "0";
        QTest::newRow("zero column") << IntMatrix{{0, 2, 3}, {0, 6, 7}, {0, 2, 9}} << "0";
        // Beyond the 32-bit range the value is exact, not wrapped.
        QTest::newRow("beyond 32 bits") << IntMatrix{{100000, 0}, {0, 100000}} << "10000000000";
        QTest::newRow("int min squared")
            << IntMatrix{{INT_MIN, 0}, {0, INT_MIN}} << "4611686018427387904";
        QTest::newRow("int min times -1") << IntMatrix{{INT_MIN, 0}, {0, -1}} << "2147483648";
    }
    void examples()
    {
        QFETCH(IntMatrix, a);
        QFETCH(QString, det);
        const std::string exact = calc::exactDeterminant(a, int(a.size()));
        QCOMPARE(QString::fromStdString(exact), det);
        QCOMPARE(wrapped(exact), det32::Determinant(a, int(a.size())));
    }

    // Only the top-left block counts; an empty order is 0.
    void blockAndEmptyOrder()
    {
        const IntMatrix a{{1, 2, 9}, {3, 4, 9}, {9, 9, 9}};
        QCOMPARE(calc::exactDeterminant(a, 2), std::string("-2"));
        QCOMPARE(calc::exactDeterminant(a, 1), std::string("1"));
        QCOMPARE(calc::exactDeterminant(a, 0), std::string("0"));
    }

    // Random matrices of full-range entries at the orders the expansion still
    // manages: the exact value reduced modulo 2^32 is what the expansion gives.
    void agreesWithTheExpansionModulo32Bits_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("range");  // entries in -range..range, 0 for full range
        for (int order = 1; order <= 8; ++order) {
            QTest::addRow("order %d small", order) << order << 9;
            QTest::addRow("order %d full", order) << order << 0;
        }
    }
    void agreesWithTheExpansionModulo32Bits()
    {
        QFETCH(int, order);
        QFETCH(int, range);
        QRandomGenerator rng(static_cast<quint32>(order * 1000 + range));
        for (int round = 0; round < 5; ++round) {
            IntMatrix a(static_cast<size_t>(order), std::vector<int>(static_cast<size_t>(order)));
            for (auto &row : a)
                for (int &e : row)
                    e = range ? rng.bounded(-range, range + 1) : int(rng.generate());
            const std::string exact = calc::exactDeterminant(a, order);
            QCOMPARE(wrapped(exact), det32::Determinant(a, order));
        }
    }

    void largeOrders_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("digits");  // at least this many
        // 20 factors of about 2^31: some 186 digits, far beyond 64 bits.
        QTest::newRow("order 20") << 20 << 180;
        QTest::newRow("order 99") << 99 << 900;
    }
    void largeOrders()
    {
        QFETCH(int, order);
        QFETCH(int, digits);
        QRandomGenerator rng(static_cast<quint32>(order));
        std::vector<int> diagonal(static_cast<size_t>(order));
        for (size_t i = 0; i < diagonal.size(); ++i)
            diagonal[i] = i % 3 == 0 ? INT_MIN : i % 3 == 1 ? INT_MAX : -INT_MAX;
        const auto [a, expected] = knowndet::scrambledTriangular(diagonal, rng);
        const std::string exact = calc::exactDeterminant(a, order);
        QCOMPARE(QString::fromStdString(exact), QString::fromStdString(expected));
        QVERIFY(exact.size() >= size_t(digits));
        // A permuted diagonal of small entries at order 20, which the 32-bit
        // expansion cannot reach in useful time: 20! exactly.
        if (order == 20) {
            std::vector<int> small(20);
            std::iota(small.begin(), small.end(), 1);
            const auto [b, factorial] = knowndet::scrambledTriangular(small, rng);
            const std::string value = calc::exactDeterminant(b, 20);
            QCOMPARE(value.front() == '-' ? value.substr(1) : value,
                     std::string("2432902008176640000"));
            QCOMPARE(value, factorial);
        }
    }
};

QTEST_APPLESS_MAIN(TestExactDeterminant)
#include "tst_core_exactdet.moc"
