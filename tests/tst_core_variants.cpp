// SPDX-License-Identifier: GPL-3.0-or-later
// Sets of variants for a class: the same number gives the same set anywhere,
// the tasks keep the exercises' sizes and ranges, every answer is right, the
// variants of a set are equal work with nothing trivial in them, no task
// repeats; the sheet's pieces word each task and answer as they should.
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <set>

#include "core/errors.h"
#include "core/variants.h"
#include "core/variantsheet.h"

using variants::Kind;
using variants::Numbers;
using variants::Options;
using variants::Task;

Q_DECLARE_METATYPE(Options)

namespace {

Options allKinds(int perKind, int variantCount, int setNumber, Numbers numbers)
{
    Options o;
    o.counts.fill(perKind);
    o.variants = variantCount;
    o.setNumber = setNumber;
    o.numbers = numbers;
    return o;
}

int rows(const IntMatrix &x) { return int(x.size()); }
int cols(const IntMatrix &x) { return x.empty() ? 0 : int(x[0].size()); }

bool shaped(const IntMatrix &x, int r, int c)
{
    return rows(x) == r &&
           std::all_of(x.begin(), x.end(), [c](const auto &row) { return int(row.size()) == c; });
}

// The determinant by the permutation (Leibniz) formula, in 64 bits: another
// way than the program's expansion along the first column.
long long leibniz(const IntMatrix &a)
{
    const int n = rows(a);
    std::vector<int> p(static_cast<std::size_t>(n));
    std::iota(p.begin(), p.end(), 0);
    long long det = 0;
    do {
        int inversions = 0;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                inversions += p[std::size_t(i)] > p[std::size_t(j)];
        long long term = inversions % 2 ? -1 : 1;
        for (int i = 0; i < n; ++i)
            term *= a[std::size_t(i)][std::size_t(p[std::size_t(i)])];
        det += term;
    } while (std::next_permutation(p.begin(), p.end()));
    return det;
}

// Everything the sheet's pieces say of a set, tasks then answers.
QString sheetText(const std::vector<variants::Variant> &set)
{
    QStringList out;
    auto add = [&out](const variants::Piece &p) {
        out << p.heading << p.lead << p.alone.plain();
        for (const variants::Column &c : p.columns) {
            out << c.caption;
            for (const QStringList &row : c.cells)
                out << row.join(' ');
            for (const auto &w : c.workings)
                out << w.plain();
        }
    };
    for (bool answers : {false, true})
        for (const auto &v : set) {
            int number = 0;
            for (const Task &t : v.tasks)
                add(answers ? variants::answerPiece(t, ++number)
                            : variants::taskPiece(t, ++number));
        }
    return out.join('\n');
}

// The answer worked out again by hand-written loops.
IntMatrix expectedAnswer(const Task &t)
{
    const std::size_t m = t.a.size();
    IntMatrix c;
    switch (t.kind) {
    case Kind::Scalar:
    case Kind::Sum:
    case Kind::Difference:
        c = t.a;
        for (std::size_t i = 0; i < m; ++i)
            for (std::size_t j = 0; j < c[i].size(); ++j)
                c[i][j] = t.kind == Kind::Scalar ? t.k * t.a[i][j]
                          : t.kind == Kind::Sum  ? t.a[i][j] + t.b[i][j]
                                                 : t.a[i][j] - t.b[i][j];
        break;
    case Kind::Product: {
        const std::size_t n = t.b.size(), p = t.b[0].size();
        c.assign(m, std::vector<int>(p));
        for (std::size_t i = 0; i < m; ++i)
            for (std::size_t j = 0; j < p; ++j)
                for (std::size_t s = 0; s < n; ++s)
                    c[i][j] += t.a[i][s] * t.b[s][j];
        break;
    }
    case Kind::Determinant: c = {{int(leibniz(t.a))}}; break;
    }
    return c;
}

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

std::set<int> span(int lo, int hi)
{
    std::set<int> s;
    for (int v = lo; v <= hi; ++v)
        s.insert(v);
    return s;
}

// A task written out in full, so that equal texts mean equal tasks.
QString writtenOut(const Task &t)
{
    QString s = QString::number(int(t.kind)) + '|' + QString::number(t.k);
    for (const IntMatrix *x : {&t.a, &t.b}) {
        s += '|';
        for (const auto &row : *x) {
            for (int v : row)
                s += QString::number(v) + ' ';
            s += '/';
        }
    }
    return s;
}

// A set's tasks as one list, to compare two sets.
std::vector<Task> flat(const std::vector<variants::Variant> &set)
{
    std::vector<Task> out;
    for (const auto &v : set)
        out.insert(out.end(), v.tasks.begin(), v.tasks.end());
    return out;
}

bool sameTasks(const std::vector<Task> &x, const std::vector<Task> &y)
{
    return x.size() == y.size() &&
           std::equal(x.begin(), x.end(), y.begin(), [](const Task &s, const Task &t) {
               return s.sameAs(t) && s.answer == t.answer;
           });
}

}  // namespace

class TestVariants : public QObject {
    Q_OBJECT
private slots:
    // The engine is SplitMix64 as published: its reference outputs for seeds 0
    // and 1234567.
    void streamIsSplitMix64()
    {
        variants::Stream zero(0);
        QCOMPARE(zero.next(), 0xe220a8397b1dcdafULL);
        QCOMPARE(zero.next(), 0x6e789e6aa1b965f4ULL);
        QCOMPARE(zero.next(), 0x06c45d188009454fULL);
        QCOMPARE(zero.next(), 0xf88bb8a8724c81ecULL);
        variants::Stream s(1234567);
        for (std::uint64_t expected :
             {6457827717110365317ULL, 3203168211198807973ULL, 9817491932198370423ULL,
              4593380528125082431ULL, 16408922859458223821ULL})
            QCOMPARE(s.next(), expected);
    }

    // From a draw to a number, worked by hand from seed 0's outputs: the top 32
    // bits of the first are 3793791033.
    void drawsMapToNumbersByHand()
    {
        // 3793791033 mod 51 = 24.
        QCOMPARE(variants::Stream(0).below(51), 24);
        // −9 + 3793791033 mod 19 = −9 + 5.
        QCOMPARE(variants::Stream(0).between(-9, 9), -4);
        // range 1431655766 has two whole multiples in 2^32: 3793791033 is at
        // or above 2863311532 and is thrown back; the second draw's top half,
        // 1853398634, gives 1853398634 − 1431655766 = 421742868.
        QCOMPARE(variants::Stream(0).below(1431655766), 421742868);
        QCOMPARE(variants::Stream(0).below(1), 0);
        QCOMPARE(variants::Stream(0).below(0), 0);
    }

    // Same number and options, same set and same sheet; another number, or
    // the other numbers choice, another set.
    void sameNumberSameSet_data()
    {
        QTest::addColumn<Options>("options");
        QTest::newRow("every kind, as the exercises")
            << allKinds(1, 40, 4711, Numbers::AsExercises);
        QTest::newRow("every kind five times, simpler")
            << allKinds(5, 12, 999999, Numbers::Simpler);
        Options det;
        det.counts[std::size_t(Kind::Determinant)] = 2;
        det.variants = 3;
        det.setNumber = 1;
        QTest::newRow("determinants only") << det;
    }
    void sameNumberSameSet()
    {
        QFETCH(Options, options);
        const auto first = variants::makeSet(options);
        const auto again = variants::makeSet(options);
        QVERIFY(sameTasks(flat(first), flat(again)));
        QCOMPARE(sheetText(again), sheetText(first));

        Options other = options;
        other.setNumber = options.setNumber == variants::kMaxSetNumber ? 1 : options.setNumber + 1;
        const auto otherSet = variants::makeSet(other);
        QVERIFY(!sameTasks(flat(first), flat(otherSet)));
        QVERIFY(sheetText(otherSet) != sheetText(first));
        // Not one task of the set comes back under the next number.
        for (const Task &t : flat(first))
            for (const Task &u : flat(otherSet))
                QVERIFY(!t.sameAs(u));

        Options otherNumbers = options;
        otherNumbers.numbers =
            options.numbers == Numbers::Simpler ? Numbers::AsExercises : Numbers::Simpler;
        QVERIFY(!sameTasks(flat(first), flat(variants::makeSet(otherNumbers))));
    }

    // Every variant holds the kinds asked, in menu order, as many times as
    // asked; sizes 2..4 and the numbers in their range, every value of the
    // range coming up over many sets; every answer as worked out again here.
    void tasksAndAnswers_data()
    {
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::addColumn<int>("kLo");
        QTest::addColumn<int>("kHi");
        QTest::newRow("as the exercises") << int(Numbers::AsExercises) << 0 << 50 << 0 << 14;
        QTest::newRow("simpler") << int(Numbers::Simpler) << -9 << 9 << -9 << 9;
    }
    void tasksAndAnswers()
    {
        QFETCH(int, numbers);
        QFETCH(int, lo);
        QFETCH(int, hi);
        QFETCH(int, kLo);
        QFETCH(int, kHi);
        Options o = allKinds(1, 40, 1, Numbers(numbers));
        o.counts = {2, 1, 3, 1, 2};
        std::set<int> entries, ks, sizes;
        int checked = 0;
        for (int setNumber = 1; setNumber <= 20; ++setNumber) {
            o.setNumber = setNumber * 4999;
            const auto set = variants::makeSet(o);
            QCOMPARE(int(set.size()), 40);
            for (const auto &variant : set) {
                std::vector<Kind> kinds;
                for (const Task &t : variant.tasks)
                    kinds.push_back(t.kind);
                const std::vector<Kind> expectedKinds = {
                    Kind::Scalar,     Kind::Scalar,      Kind::Sum,
                    Kind::Product,    Kind::Product,     Kind::Product,
                    Kind::Difference, Kind::Determinant, Kind::Determinant};
                QVERIFY(kinds == expectedKinds);
                for (const Task &t : variant.tasks) {
                    const int m = rows(t.a), n = cols(t.a);
                    sizes.insert(m);
                    sizes.insert(n);
                    QVERIFY(m >= 2 && m <= 4 && n >= 2 && n <= 4);
                    QVERIFY(shaped(t.a, m, n));
                    QVERIFY(within(t.a, lo, hi, entries));
                    switch (t.kind) {
                    case Kind::Scalar:
                        QVERIFY(t.k >= kLo && t.k <= kHi);
                        QVERIFY(t.k < -1 || t.k > 1);
                        ks.insert(t.k);
                        QVERIFY(t.b.empty());
                        break;
                    case Kind::Sum:
                    case Kind::Difference:
                        QVERIFY(shaped(t.b, m, n));
                        QVERIFY(within(t.b, lo, hi, entries));
                        break;
                    case Kind::Product:
                        QCOMPARE(rows(t.b), n);
                        QVERIFY(cols(t.b) >= 2 && cols(t.b) <= 4);
                        QVERIFY(shaped(t.b, n, cols(t.b)));
                        QVERIFY(within(t.b, lo, hi, entries));
                        break;
                    case Kind::Determinant:
                        QCOMPARE(m, n);
                        QVERIFY(t.b.empty());
                        break;
                    }
                    QCOMPARE(t.answer, expectedAnswer(t));
                    ++checked;
                }
            }
        }
        QCOMPARE(checked, 20 * 40 * 9);
        QCOMPARE(sizes, span(2, 4));
        QCOMPARE(entries, span(lo, hi));
        // Every k of the range but the trivial ones.
        std::set<int> fairKs = span(kLo, kHi);
        for (int trivial : {-1, 0, 1})
            fairKs.erase(trivial);
        QCOMPARE(ks, fairKs);
    }

    // The largest sets, over many numbers: no task twice in a set (so no two
    // variants alike), and no determinant 0, where unchecked draws would give
    // one in about 2 % of the simpler determinants.
    void noRepeatsNoZeroDeterminant_data()
    {
        QTest::addColumn<int>("numbers");
        QTest::newRow("as the exercises") << int(Numbers::AsExercises);
        QTest::newRow("simpler") << int(Numbers::Simpler);
    }
    void noRepeatsNoZeroDeterminant()
    {
        QFETCH(int, numbers);
        const Options base =
            allKinds(variants::kMaxPerKind, variants::kMaxVariants, 1, Numbers(numbers));
        int determinants = 0;
        for (int setNumber = 1; setNumber <= 20; ++setNumber) {
            Options o = base;
            o.setNumber = setNumber;
            const auto set = variants::makeSet(o);
            const std::vector<Task> all = flat(set);
            QCOMPARE(int(all.size()), 40 * 5 * 5);
            std::set<QString> distinct;
            for (const Task &t : all)
                distinct.insert(writtenOut(t));
            QCOMPARE(distinct.size(), all.size());
            for (const Task &t : all)
                if (t.kind == Kind::Determinant) {
                    QVERIFY(leibniz(t.a) != 0);
                    ++determinants;
                }
        }
        QCOMPARE(determinants, 20 * 40 * 5);
    }

    // Over many sets of every make-up, drawn from a seeded generator of the
    // test's own: within a set the i-th task of a kind has the same sizes in
    // every variant, k is never −1, 0 or 1, no matrix is all zeros, and a
    // determinant has no row or column of zeros and is not 0 (by the
    // permutation formula, not the program's expansion).
    void fairSets()
    {
        std::mt19937 pick(20240917);
        auto upTo = [&](int lo, int hi) {
            return std::uniform_int_distribution<int>(lo, hi)(pick);
        };
        std::map<Kind, std::set<std::vector<int>>> shapesSeen;
        for (int round = 0; round < 300; ++round) {
            Options o;
            for (int &c : o.counts)
                c = upTo(0, variants::kMaxPerKind);
            if (std::all_of(o.counts.begin(), o.counts.end(), [](int c) { return c == 0; }))
                o.counts[std::size_t(upTo(0, variants::kKinds - 1))] = upTo(1, 5);
            o.variants = upTo(2, variants::kMaxVariants);
            o.setNumber = upTo(variants::kMinSetNumber, variants::kMaxSetNumber);
            o.numbers = upTo(0, 1) ? Numbers::Simpler : Numbers::AsExercises;
            const auto set = variants::makeSet(o);
            const QByteArray where = QByteArray::number(o.setNumber);
            // The sizes of each task of a variant, in order: the first
            // variant's, which every other must have.
            auto sizesOf = [](const variants::Variant &v) {
                std::vector<std::vector<int>> out;
                for (const Task &t : v.tasks)
                    out.push_back({int(t.kind), rows(t.a), cols(t.a), rows(t.b), cols(t.b)});
                return out;
            };
            const auto first = sizesOf(set[0]);
            for (const auto &variant : set) {
                QVERIFY2(sizesOf(variant) == first, where.constData());
                for (const Task &t : variant.tasks) {
                    shapesSeen[t.kind].insert({rows(t.a), cols(t.a), cols(t.b)});
                    if (t.kind == Kind::Scalar)
                        QVERIFY2(t.k != -1 && t.k != 0 && t.k != 1, where.constData());
                    for (const IntMatrix *x : {&t.a, &t.b})
                        if (!x->empty())
                            QVERIFY2(std::any_of(x->begin(), x->end(),
                                                 [](const auto &row) {
                                                     return std::any_of(
                                                         row.begin(), row.end(),
                                                         [](int v) { return v != 0; });
                                                 }),
                                     where.constData());
                    if (t.kind != Kind::Determinant)
                        continue;
                    const int n = rows(t.a);
                    for (int i = 0; i < n; ++i) {
                        bool rowZero = true, colZero = true;
                        for (int j = 0; j < n; ++j) {
                            rowZero = rowZero && t.a[std::size_t(i)][std::size_t(j)] == 0;
                            colZero = colZero && t.a[std::size_t(j)][std::size_t(i)] == 0;
                        }
                        QVERIFY2(!rowZero && !colZero, where.constData());
                    }
                    QVERIFY2(leibniz(t.a) != 0, where.constData());
                }
            }
        }
        // The sizes still vary from set to set: every shape of each kind
        // comes up (9 of k·A, A + B and A − B, 27 of A·B, 3 of det A).
        QCOMPARE(int(shapesSeen[Kind::Scalar].size()), 9);
        QCOMPARE(int(shapesSeen[Kind::Sum].size()), 9);
        QCOMPARE(int(shapesSeen[Kind::Difference].size()), 9);
        QCOMPARE(int(shapesSeen[Kind::Product].size()), 27);
        QCOMPARE(int(shapesSeen[Kind::Determinant].size()), 3);
    }

    // Where few tasks exist the rules give way one by one: a task may repeat,
    // but stays non-trivial while any such task exists. With entries 0..1
    // and k = 2 an m×n scalar task is one of the 2^(mn) − 1 matrices that are
    // not all zeros, so 40 variants hold 15 of them once when the set's shape
    // is 2×2, and 40 distinct ones otherwise (2^6 − 1 = 63 at the least). Of
    // the 0/1 matrices, 6 of order 2 are not singular (a = d = 1 with bc = 0,
    // or b = c = 1 with ad = 0), 174 of order 3 and 22 560 of order 4. With
    // entries 0 every rule fails, and the set is still made.
    void fewTasksToDrawFrom()
    {
        Options scalar;
        scalar.counts[std::size_t(Kind::Scalar)] = 1;
        scalar.variants = 40;
        for (int setNumber = 1; setNumber <= 10; ++setNumber) {
            scalar.setNumber = setNumber;
            std::set<QString> distinct;
            const auto s = variants::makeSet(scalar, {0, 1, 2, 2});
            const int cells = rows(s[0].tasks[0].a) * cols(s[0].tasks[0].a);
            for (const auto &variant : s) {
                const Task &t = variant.tasks[0];
                QCOMPARE(t.k, 2);
                QCOMPARE(rows(t.a) * cols(t.a), cells);
                std::set<int> seen;
                QVERIFY(within(t.a, 0, 1, seen));
                QVERIFY(seen.count(1));
                distinct.insert(writtenOut(t));
            }
            QCOMPARE(int(distinct.size()), cells == 4 ? 15 : 40);
        }

        Options det;
        det.counts[std::size_t(Kind::Determinant)] = variants::kMaxPerKind;
        det.variants = variants::kMaxVariants;
        det.numbers = Numbers::Simpler;
        const std::map<int, int> nonSingular = {{2, 6}, {3, 174}, {4, 22560}};
        for (int setNumber = 1; setNumber <= 10; ++setNumber) {
            det.setNumber = setNumber;
            const auto set = variants::makeSet(det, {0, 1, 0, 0});
            std::map<int, int> ofOrder;                 // tasks of each order
            std::map<int, std::set<QString>> distinct;  // different ones
            for (const Task &t : flat(set)) {
                QVERIFY(leibniz(t.a) != 0);
                ++ofOrder[rows(t.a)];
                distinct[rows(t.a)].insert(writtenOut(t));
            }
            for (const auto &[order, count] : ofOrder)
                QCOMPARE(int(distinct[order].size()), std::min(count, nonSingular.at(order)));
        }

        const std::vector<Task> zeros = flat(variants::makeSet(det, {0, 0, 0, 0}));
        QCOMPARE(zeros.size(), std::size_t(200));
        for (const Task &t : zeros)
            QCOMPARE(t.answer, IntMatrix{{0}});
    }

    // Fewer variants are the first ones of more; a kind added or left out
    // leaves the other kinds' tasks as they were.
    void variantsStayWhenTheSetGrows()
    {
        Options small = allKinds(2, 25, 31337, Numbers::Simpler);
        Options large = small;
        large.variants = 40;
        const auto a = variants::makeSet(small);
        const auto b = variants::makeSet(large);
        for (std::size_t v = 0; v < a.size(); ++v)
            QVERIFY(sameTasks(a[v].tasks, b[v].tasks));

        Options sumOnly;
        sumOnly.counts[std::size_t(Kind::Sum)] = 2;
        sumOnly.variants = 25;
        sumOnly.setNumber = 31337;
        sumOnly.numbers = Numbers::Simpler;
        const auto s = variants::makeSet(sumOnly);
        for (std::size_t v = 0; v < s.size(); ++v) {
            std::vector<Task> sums;
            for (const Task &t : a[v].tasks)
                if (t.kind == Kind::Sum)
                    sums.push_back(t);
            QVERIFY(sameTasks(s[v].tasks, sums));
        }
    }

    void optionsOutOfRange_data()
    {
        QTest::addColumn<Options>("options");
        const Options ok = allKinds(1, 1, 1, Numbers::AsExercises);
        Options o = ok;
        o.counts.fill(0);
        QTest::newRow("no kind") << o;
        o = ok;
        o.counts[2] = 6;
        QTest::newRow("six of a kind") << o;
        o = ok;
        o.counts[4] = -1;
        QTest::newRow("a count below 0") << o;
        o = ok;
        o.variants = 0;
        QTest::newRow("no variant") << o;
        o = ok;
        o.variants = 41;
        QTest::newRow("41 variants") << o;
        o = ok;
        o.setNumber = 0;
        QTest::newRow("set number 0") << o;
        o = ok;
        o.setNumber = 1000000;
        QTest::newRow("set number 1000000") << o;
    }
    void optionsOutOfRange()
    {
        QFETCH(Options, options);
        QVERIFY_THROWS_EXCEPTION(RangeError, variants::makeSet(options));
    }

    // The headings a variant's tasks and answers carry: numbered from 1 in
    // the variant, with the kind's title as its exercise window has it.
    void pieceHeadings()
    {
        const Options o = allKinds(2, 1, 12, Numbers::Simpler);
        const auto set = variants::makeSet(o);
        QStringList headings, answers;
        int number = 0;
        for (const Task &t : set[0].tasks) {
            ++number;
            headings << variants::taskPiece(t, number).heading;
            answers << variants::answerPiece(t, number).heading;
        }
        const QStringList expected = {QStringLiteral("1. Умножение матрицы на число"),
                                      QStringLiteral("2. Умножение матрицы на число"),
                                      QStringLiteral("3. Сложение двух матриц"),
                                      QStringLiteral("4. Сложение двух матриц"),
                                      QStringLiteral("5. Умножение двух матриц"),
                                      QStringLiteral("6. Умножение двух матриц"),
                                      QStringLiteral("7. Вычитание двух матриц"),
                                      QStringLiteral("8. Вычитание двух матриц"),
                                      QStringLiteral("9. Определитель матрицы"),
                                      QStringLiteral("10. Определитель матрицы")};
        QCOMPARE(headings, expected);
        QCOMPARE(answers, expected);
        QCOMPARE(variants::setLine(12), QStringLiteral("Набор № 12"));
        QCOMPARE(variants::variantTitle(3), QStringLiteral("Вариант 3"));
        QCOMPARE(variants::keyTitle(), QStringLiteral("Ответы"));
    }

    // The pupil's blank grid has the answer's rows and columns, not the
    // other way round: hand-made tasks whose answers are 2×3 (k·A of a 2×3),
    // 3×2 (a sum of 3×2), 2×4 (2×3 times 3×4) and 4×2 (a difference of
    // 4×2), and the determinant's line instead of a grid.
    void answerGridsHaveTheAnswersShape()
    {
        auto filled = [](int r, int c) {
            IntMatrix x(std::size_t(r), std::vector<int>(std::size_t(c), 0));
            int v = 1;
            for (auto &row : x)
                for (int &e : row)
                    e = v++;
            return x;
        };
        Task scalar{Kind::Scalar, 2, filled(2, 3), {}, {}};
        Task sum{Kind::Sum, 0, filled(3, 2), filled(3, 2), {}};
        Task product{Kind::Product, 0, filled(2, 3), filled(3, 4), {}};
        Task difference{Kind::Difference, 0, filled(4, 2), filled(4, 2), {}};
        Task det{Kind::Determinant, 0, {{2, 1}, {1, 3}}, {}, {{5}}};
        for (Task *t : {&scalar, &sum, &product, &difference})
            t->answer = expectedAnswer(*t);
        const std::vector<variants::Variant> set = {{{scalar, sum, product, difference, det}}};
        // The grid under each "Ваш ответ:", as rows of cells; the last column
        // of every task.
        QList<QPair<int, int>> grids;
        int dets = 0;
        int number = 0;
        for (const Task &t : set[0].tasks) {
            const variants::Piece p = variants::taskPiece(t, ++number);
            QVERIFY(!p.columns.empty());
            const variants::Column &answer = p.columns.back();
            QCOMPARE(answer.caption, QStringLiteral("Ваш ответ:"));
            if (answer.body == variants::Column::Body::DeterminantLine) {
                ++dets;
                continue;
            }
            QCOMPARE(answer.body, variants::Column::Body::Blank);
            int cells = -1;
            for (const QStringList &row : answer.cells) {
                QVERIFY(cells < 0 || int(row.size()) == cells);
                cells = int(row.size());
                for (const QString &cell : row)
                    QVERIFY(cell.isEmpty());
            }
            grids.append({int(answer.cells.size()), cells});
        }
        const QList<QPair<int, int>> expected = {{2, 3}, {3, 2}, {2, 4}, {4, 2}};
        QCOMPARE(grids, expected);
        QCOMPARE(dets, 1);
    }

    // A hand-worked key: the determinant's working ends in the value
    // computed here, and the matrices' numbers stand in the grids with the
    // typographic minus.
    void sheetAnswers()
    {
        Options o;
        o.counts[std::size_t(Kind::Determinant)] = 1;
        o.counts[std::size_t(Kind::Difference)] = 1;
        o.variants = 3;
        o.setNumber = 2024;
        o.numbers = Numbers::Simpler;
        const auto set = variants::makeSet(o);
        auto shown = [](long long v) {
            return v < 0 ? QChar(0x2212) + QString::number(-v) : QString::number(v);
        };
        bool negative = false;
        for (const auto &variant : set) {
            const Task &d = variant.tasks[0];
            const Task &det = variant.tasks[1];
            QCOMPARE(det.kind, Kind::Determinant);
            const variants::Piece detAnswer = variants::answerPiece(det, 2);
            QVERIFY(detAnswer.columns.empty());
            QVERIFY2(
                detAnswer.alone.plain().endsWith(QStringLiteral(" = ") + shown(leibniz(det.a))),
                qPrintable(detAnswer.alone.plain()));
            const variants::Piece answer = variants::answerPiece(d, 1);
            QCOMPARE(answer.columns.size(), std::size_t(2));
            const auto &grid = answer.columns[0].cells;
            QCOMPARE(grid.size(), d.a.size());
            for (std::size_t i = 0; i < d.a.size(); ++i)
                for (std::size_t j = 0; j < d.a[i].size(); ++j) {
                    const long long c = d.a[i][j] - d.b[i][j];
                    negative = negative || c < 0;
                    QCOMPARE(grid[i][qsizetype(j)], shown(c));
                }
            // A working a line per cell.
            QCOMPARE(answer.columns[1].workings.size(), d.a.size() * d.a[0].size());
        }
        QVERIFY(negative);
        QVERIFY(!sheetText(set).contains(QRegularExpression(QStringLiteral("(^|[ (])-\\d"))));
    }
    // The sheet names its matrices by the Latin letters of the workings: a
    // Cyrillic А, В or С as a matrix's name (after "матрица", before ":" or
    // "=", after "det") is a slip, however alike the letters look.
    void matrixLettersLatin()
    {
        const Options o = allKinds(2, 3, 77, Numbers::AsExercises);
        const QString text = sheetText(variants::makeSet(o));
        static const QRegularExpression cyrillicName(QStringLiteral(
            "матриц\\p{L}*\\s+[АВС](?!\\p{L})|(?<!\\p{L})[АВС]\\s*[:=]|det\\s+[АВС](?!\\p{L})"));
        const QRegularExpressionMatch m = cyrillicName.match(text);
        QVERIFY2(!m.hasMatch(),
                 qPrintable(text.mid(std::max<qsizetype>(0, m.capturedStart() - 40), 80)));
        // Both matrices of a two-matrix task are named, in one alphabet.
        QCOMPARE(text.count(QStringLiteral("Исходная матрица A:")), 3 * 2 * 3);
        QCOMPARE(text.count(QStringLiteral("Исходная матрица B:")), 3 * 2 * 3);
    }
};

QTEST_APPLESS_MAIN(TestVariants)
#include "tst_core_variants.moc"
