// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises' random generator, their task making, correct answers and the
// reading of the pupil's answer.
#include <QTest>
#include <limits>
#include <set>

#include "core/errors.h"
#include "core/random.h"
#include "core/tasks.h"

Q_DECLARE_METATYPE(IntMatrix)
Q_DECLARE_METATYPE(std::vector<std::uint64_t>)

namespace {

// The generator the tests draw from, as an exercise window would.
rnd::Generator gen;

std::uint64_t fixedCounter() { return 0x123456789abcULL; }
std::uint64_t otherCounter() { return 0x123456789abdULL; }

std::vector<int> draws(int count, int range)
{
    std::vector<int> v;
    for (int i = 0; i < count; ++i)
        v.push_back(gen.random(range));
    return v;
}

// A 2×2 answer as typed, its cells row by row.
TextMatrix twoByTwo(const QStringList &cells)
{
    TextMatrix typed(2, 2);
    for (int i = 0; i < 4; ++i)
        typed[{i / 2, i % 2}] = cells[i];
    return typed;
}

// Every entry of x within lo..hi; records the values seen.
bool within(const IntMatrix &x, int lo, int hi, std::set<int> &seen)
{
    for (const auto &row : x)
        for (int v : row) {
            if (v < lo || v > hi)
                return false;
            seen.insert(v);
        }
    return true;
}

bool shaped(const IntMatrix &x, int rows, int cols)
{
    if (int(x.size()) != rows)
        return false;
    for (const auto &row : x)
        if (int(row.size()) != cols)
            return false;
    return true;
}

}  // namespace

class TestTasks : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { gen.setCounter(nullptr); }

    void startAndReseed()
    {
        gen.restart();
        const auto first = draws(50, 1000);
        gen.restart();
        QCOMPARE(draws(50, 1000), first);

        gen.setCounter(fixedCounter);
        gen.randomize();
        const auto seeded = draws(50, 1000);
        QVERIFY(seeded != first);
        gen.randomize();
        QCOMPARE(draws(50, 1000), seeded);
        gen.setCounter(otherCounter);
        gen.randomize();
        QVERIFY(draws(50, 1000) != seeded);

        // The running clock gives a new sequence at each reseed.
        gen.setCounter(nullptr);
        gen.randomize();
        const auto a = draws(50, 1000);
        gen.randomize();
        QVERIFY(draws(50, 1000) != a);
    }

    void smallRanges()
    {
        gen.restart();
        QCOMPARE(gen.random(0), 0);
        QCOMPARE(gen.random(-5), 0);
        for (int v : draws(100, 1))
            QCOMPARE(v, 0);
        // Each of 0, 1, 2 about a third of the time, nothing else.
        int counts[3] = {};
        for (int v : draws(30000, 3)) {
            QVERIFY(v >= 0 && v < 3);
            ++counts[v];
        }
        for (int c : counts)
            QVERIFY2(c > 9500 && c < 10500, qPrintable(QString::number(c)));
    }

    // With a range of 1.5·2^30, reducing a 32-bit draw modulo the range would
    // put 3/4 of the draws below 2^30 instead of 2/3.
    void noModuloBias()
    {
        gen.restart();
        const int range = 3 << 29;
        int low = 0;
        const int count = 20000;
        for (int v : draws(count, range)) {
            QVERIFY(v >= 0 && v < range);
            low += v < (1 << 30);
        }
        const double share = double(low) / count;
        QVERIFY2(share > 0.65 && share < 0.685, qPrintable(QString::number(share)));
    }

    // The rejection mapping against scripted raw draws, worked by hand. The
    // limit is 2^32 − 2^32 mod range: a draw at it is thrown back and the
    // next taken; one below it is kept. Range 1 keeps any draw; below 1 no
    // draw is taken at all.
    void uniformBelowAtItsLimit_data()
    {
        QTest::addColumn<int>("range");
        QTest::addColumn<std::vector<std::uint64_t>>("script");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("used");
        // 2^32 = 4294967296 ≡ 1 (mod 3): limit 4294967295.
        QTest::newRow("3, at the limit")
            << 3 << std::vector<std::uint64_t>{4294967295, 7} << 1 << 2;
        // 4294967294 ≡ 1 − 2 ≡ 2 (mod 3).
        QTest::newRow("3, one below") << 3 << std::vector<std::uint64_t>{4294967294, 7} << 2 << 1;
        // 3·2^29 = 1610612736: 2^32 mod it is 2^30, the limit 3221225472.
        QTest::newRow("3·2^29, at the limit")
            << (3 << 29) << std::vector<std::uint64_t>{3221225472, 3221225472, 5} << 5 << 3;
        QTest::newRow("3·2^29, one below")
            << (3 << 29) << std::vector<std::uint64_t>{3221225471} << 1610612735 << 1;
        // 2^31 − 1: 2^32 mod it is 2, the limit 4294967294; one below it,
        // 4294967293 − 2147483647 = 2147483646.
        QTest::newRow("2^31 − 1, at the limit")
            << 2147483647 << std::vector<std::uint64_t>{4294967294, 4294967295, 0} << 0 << 3;
        QTest::newRow("2^31 − 1, one below")
            << 2147483647 << std::vector<std::uint64_t>{4294967293} << 2147483646 << 1;
        // A power of two divides 2^32: nothing is thrown back.
        QTest::newRow("4, the top draw") << 4 << std::vector<std::uint64_t>{4294967295} << 3 << 1;
        QTest::newRow("1, the top draw") << 1 << std::vector<std::uint64_t>{4294967295} << 0 << 1;
        QTest::newRow("1, draw 0") << 1 << std::vector<std::uint64_t>{0} << 0 << 1;
        QTest::newRow("0") << 0 << std::vector<std::uint64_t>{5} << 0 << 0;
        QTest::newRow("−1") << -1 << std::vector<std::uint64_t>{5} << 0 << 0;
        QTest::newRow("most negative")
            << std::numeric_limits<int>::min() << std::vector<std::uint64_t>{5} << 0 << 0;
    }
    void uniformBelowAtItsLimit()
    {
        QFETCH(int, range);
        QFETCH(std::vector<std::uint64_t>, script);
        QFETCH(int, expected);
        QFETCH(int, used);
        std::size_t next = 0;
        const int got = rnd::uniformBelow(range, [&] {
            // Past the script's end the test has failed; a value that is
            // always thrown back would loop, so end the loop with 0.
            return next < script.size() ? script[next++] : (++next, std::uint64_t(0));
        });
        QCOMPARE(got, expected);
        QCOMPARE(int(next), used);
    }

    // Over many tasks every size occurs, and every value stays in its range.
    void taskRanges()
    {
        gen.restart();
        std::set<int> sizes, ks, entries;
        for (int t = 0; t < 300; ++t) {
            const auto s = tasks::makeScalar(gen);
            QVERIFY(shaped(s.a, s.m, s.n));
            sizes.insert(s.m);
            sizes.insert(s.n);
            QVERIFY(s.k >= 0 && s.k <= 14);
            ks.insert(s.k);
            QVERIFY(within(s.a, 0, 50, entries));

            const auto p = tasks::makePair(gen);
            QVERIFY(shaped(p.a, p.m, p.n) && shaped(p.b, p.m, p.n));
            QVERIFY(within(p.a, 0, 50, entries) && within(p.b, 0, 50, entries));
            sizes.insert(p.m);
            sizes.insert(p.n);

            const auto q = tasks::makeProduct(gen);
            QVERIFY(shaped(q.a, q.m, q.n) && shaped(q.b, q.n, q.p));
            QVERIFY(within(q.a, 0, 50, entries) && within(q.b, 0, 50, entries));
            sizes.insert(q.p);

            const auto d = tasks::makeSquare(gen);
            QVERIFY(shaped(d.a, d.n, d.n));
            QVERIFY(within(d.a, 0, 50, entries));
            sizes.insert(d.n);
        }
        QCOMPARE(sizes, (std::set<int>{2, 3, 4}));
        QCOMPARE(int(ks.size()), 15);
        QCOMPARE(int(entries.size()), 51);
    }

    // The first task of each kind after start-up. This pins the program's
    // fixed sequence: a change of the generator, its seed or a draw order
    // changes the first tasks every pupil gets. The literals agree with one
    // another as the draw orders say (3, 15 and 51 are all multiples of 3,
    // so one draw gives the same remainder modulo 3 in each range): the
    // first draw is every task's first size, 4; the square's entries are the
    // draws from the second on (3 29 33 19 0 16 10 40 39 50 44 30 9 25 41 3);
    // the second draw, 3 ≡ 0, is the others' second size 2; the third, 29 ≡
    // 2, is the scalar's k (8 ≡ 2) and the product's p (4 = 2 + 2); A of the
    // scalar and of the product are the entries from 33 on; the pair
    // interleaves A and B from 29 on; the product's B follows its A.
    void firstTasksAfterStart()
    {
        gen.restart();
        const auto s = tasks::makeScalar(gen);
        QCOMPARE(s.m, 4);
        QCOMPARE(s.n, 2);
        QCOMPARE(s.k, 8);
        QCOMPARE(s.a, (IntMatrix{{33, 19}, {0, 16}, {10, 40}, {39, 50}}));

        gen.restart();
        const auto p = tasks::makePair(gen);
        QCOMPARE(p.m, 4);
        QCOMPARE(p.n, 2);
        QCOMPARE(p.a, (IntMatrix{{29, 19}, {16, 40}, {50, 30}, {25, 3}}));
        QCOMPARE(p.b, (IntMatrix{{33, 0}, {10, 39}, {44, 9}, {41, 6}}));

        gen.restart();
        const auto q = tasks::makeProduct(gen);
        QCOMPARE(q.m, 4);
        QCOMPARE(q.n, 2);
        QCOMPARE(q.p, 4);
        QCOMPARE(q.a, (IntMatrix{{33, 19}, {0, 16}, {10, 40}, {39, 50}}));
        QCOMPARE(q.b, (IntMatrix{{44, 30, 9, 25}, {41, 3, 6, 50}}));

        gen.restart();
        const auto d = tasks::makeSquare(gen);
        QCOMPARE(d.n, 4);
        QCOMPARE(d.a,
                 (IntMatrix{{3, 29, 33, 19}, {0, 16, 10, 40}, {39, 50, 44, 30}, {9, 25, 41, 3}}));
    }

    void answers()
    {
        tasks::ScalarTask s{2, 3, 0, {{1, 2, 3}, {50, 0, 7}}};
        QCOMPARE(tasks::scaled(s), (IntMatrix{{0, 0, 0}, {0, 0, 0}}));
        s.k = 1;
        QCOMPARE(tasks::scaled(s), s.a);
        s.k = 14;
        QCOMPARE(tasks::scaled(s), (IntMatrix{{14, 28, 42}, {700, 0, 98}}));

        const tasks::PairTask p{2, 2, {{0, 50}, {7, 13}}, {{0, 50}, {50, 0}}};
        QCOMPARE(tasks::sum(p), (IntMatrix{{0, 100}, {57, 13}}));
        QCOMPARE(tasks::difference(p), (IntMatrix{{0, 0}, {-43, 13}}));
        const tasks::PairTask extremes{1, 2, {{50, 0}}, {{0, 50}}};
        QCOMPARE(tasks::difference(extremes), (IntMatrix{{50, -50}}));

        // 2×4 times 4×3: each entry sums four products.
        const tasks::ProductTask q{
            2, 4, 3, {{1, 2, 3, 4}, {0, 1, 0, 2}}, {{1, 0, 2}, {0, 1, 3}, {5, 0, 1}, {2, 2, 0}}};
        QCOMPARE(tasks::product(q), (IntMatrix{{24, 10, 11}, {4, 5, 3}}));
        const tasks::ProductTask largest{1, 4, 1, {{50, 50, 50, 50}}, {{50}, {50}, {50}, {50}}};
        QCOMPARE(tasks::product(largest), (IntMatrix{{10000}}));
    }

    void determinant_data()
    {
        QTest::addColumn<IntMatrix>("a");
        QTest::addColumn<int>("det");
        QTest::newRow("order 2") << IntMatrix{{3, 5}, {2, 7}} << 11;
        QTest::newRow("zero row") << IntMatrix{{1, 2, 3}, {0, 0, 0}, {4, 5, 6}} << 0;
        QTest::newRow("equal rows") << IntMatrix{{1, 2, 3}, {4, 5, 6}, {1, 2, 3}} << 0;
        QTest::newRow("negative") << IntMatrix{{1, 2, 0}, {3, 4, 0}, {0, 0, 6}} << -12;
        QTest::newRow("diagonal 2")
            << IntMatrix{{2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 2}} << 16;
        QTest::newRow("order 4")
            << IntMatrix{{3, 0, 2, 1}, {1, 4, 0, 5}, {2, 1, 4, 3}, {1, 0, 5, 2}} << -4;
        QTest::newRow("diagonal 50")
            << IntMatrix{{50, 0, 0, 0}, {0, 50, 0, 0}, {0, 0, 50, 0}, {0, 0, 0, 50}} << 6250000;
    }
    void determinant()
    {
        QFETCH(IntMatrix, a);
        QFETCH(int, det);
        const tasks::SquareTask t{int(a.size()), a};
        QCOMPARE(tasks::determinant(t), det);
        QCOMPARE(t.a, a);
    }

    void readAnswer_data()
    {
        QTest::addColumn<QStringList>("cells");  // 2×2, row by row
        QTest::addColumn<int>("emptyRow");       // from 0; -1: none
        QTest::addColumn<int>("emptyCol");
        QTest::addColumn<IntMatrix>("answer");  // what was read
        QTest::newRow("full") << QStringList{"1", "007", "-7", "-0"} << -1 << -1
                              << IntMatrix{{1, 7}, {-7, 0}};
        QTest::newRow("first cell empty")
            << QStringList{"", "2", "3", "4"} << 0 << 0 << IntMatrix{{0, 0}, {0, 0}};
        QTest::newRow("row 2 empty")
            << QStringList{"5", "6", "7", ""} << 1 << 1 << IntMatrix{{5, 6}, {7, 0}};
    }
    void readAnswer()
    {
        QFETCH(QStringList, cells);
        QFETCH(int, emptyRow);
        QFETCH(int, emptyCol);
        QFETCH(IntMatrix, answer);
        IntMatrix read;
        const auto empty = tasks::readAnswer(twoByTwo(cells), read);
        QCOMPARE(empty.has_value(), emptyRow >= 0);
        if (empty)
            QCOMPARE(*empty, (Cell{emptyRow, emptyCol}));
        QCOMPARE(read, answer);
    }

    void unreadable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("lone minus") << "-";
        QTest::newRow("pasted word") << "abc";
        QTest::newRow("beyond 32 bits") << "2147483648";
        QTest::newRow("comma") << "1,5";
    }
    void unreadable()
    {
        QFETCH(QString, text);
        IntMatrix read;
        try {
            tasks::readAnswer(twoByTwo({"1", text, "1", "1"}), read);
            QFAIL("no conversion error");
        } catch (const ConvertError &e) {
            QCOMPARE(QString::fromStdString(e.what()),
                     "'" + text + "' is not a valid integer value");
        }
        // The reading stopped at that cell: the one before it read, none after.
        QCOMPARE(read, (IntMatrix{{1, 0}, {0, 0}}));
    }

    void countWrong()
    {
        const IntMatrix right{{1, 2}, {3, 4}};
        QCOMPARE(tasks::countWrong(right, right), 0);
        QCOMPARE(tasks::countWrong(IntMatrix{{1, 2}, {3, 5}}, right), 1);
        QCOMPARE(tasks::countWrong(IntMatrix{{0, 0}, {0, 0}}, right), 4);
    }
};

QTEST_APPLESS_MAIN(TestTasks)
#include "tst_core_tasks.moc"
