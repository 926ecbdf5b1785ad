// SPDX-License-Identifier: GPL-3.0-or-later
// The exact decimal numbers on 99 x 99 matrices: product, sum, difference and
// multiple, reading the cells' texts and writing them for display, for typical
// elements and for hostile ones; the product of two-decimal elements beside a
// double and a 64-bit integer product. Medians of repeated runs; release build.
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/decimal.h"

using num::Decimal;
using num::DecimalMatrix;

namespace {

constexpr int kOrder = 99;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double timeMs(int runs, const std::function<void()> &f)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return median(ms);
}

// Up to 15 significant digits, exponent within +-20, a sign now and then.
QString typicalText(std::mt19937_64 &rng)
{
    const int digits = 1 + int(rng() % 15);
    QString s = rng() % 3 == 0 ? QStringLiteral("-") : QString();
    s += QChar(u'1' + int(rng() % 9));
    for (int i = 1; i < digits; ++i)
        s += QChar(u'0' + int(rng() % 10));
    return s + u'E' + QString::number(int(rng() % 41) - 20 - (digits - 1));
}

DecimalMatrix fromTexts(const QStringList &texts)
{
    DecimalMatrix m(kOrder, kOrder);
    for (int i = 0; i < kOrder; ++i)
        for (int j = 0; j < kOrder; ++j)
            m(i, j) = Decimal::parse(texts[i * kOrder + j]);
    return m;
}

QStringList typicalTexts(std::mt19937_64 &rng)
{
    QStringList texts;
    for (int i = 0; i < kOrder * kOrder; ++i)
        texts << typicalText(rng);
    return texts;
}

// What a grid of two-decimal numbers holds, as the calculator bench fills it.
QStringList twoDecimalTexts()
{
    QStringList texts;
    for (int i = 1; i <= kOrder; ++i)
        for (int j = 1; j <= kOrder; ++j)
            texts << QStringLiteral("-%1,25").arg(i * j);
    return texts;
}

std::size_t displayAll(const DecimalMatrix &m)
{
    std::size_t length = 0;
    num::DisplayPowers powers;  // as the calculator writes a grid
    for (int i = 0; i < m.rows(); ++i)
        for (int j = 0; j < m.cols(); ++j)
            length += std::size_t(m(i, j).toDisplay(powers).size());
    return length;
}

// The product one element at a time, with Decimal's + and *: the reference
// the matrix product is set against.
DecimalMatrix elementwiseProduct(const DecimalMatrix &a, const DecimalMatrix &b)
{
    DecimalMatrix c(a.rows(), b.cols());
    for (int i = 0; i < a.rows(); ++i)
        for (int j = 0; j < b.cols(); ++j) {
            Decimal s;
            for (int k = 0; k < a.cols(); ++k)
                s += a(i, k) * b(k, j);
            c(i, j) = std::move(s);
        }
    return c;
}

std::string fmt(const char *format, double value);

// Typical two-decimal elements as a pupil types them: -99999,99 to 99999,99.
QString twoDecimalText(std::mt19937_64 &rng)
{
    const long long hundredths = (long long)(rng() % 19999999) - 9999999;
    const long long whole = hundredths / 100;
    const int cents = int(std::llabs(hundredths % 100));
    return QStringLiteral("%1%2,%3")
        .arg(hundredths < 0 && whole == 0 ? QStringLiteral("-") : QString())
        .arg(whole)
        .arg(cents, 2, 10, QChar(u'0'));
}

// The plain product loops the exact product is set against, on the same
// elements: doubles, and the elements times 100 as 64-bit integers.
template <class T>
void plainProduct(const std::vector<T> &a, const std::vector<T> &b, std::vector<T> &c)
{
    std::fill(c.begin(), c.end(), T(0));
    for (int i = 0; i < kOrder; ++i)
        for (int k = 0; k < kOrder; ++k) {
            const T factor = a[std::size_t(i * kOrder + k)];
            for (int j = 0; j < kOrder; ++j)
                c[std::size_t(i * kOrder + j)] += factor * b[std::size_t(k * kOrder + j)];
        }
}

struct Spread {
    double min;
    double median;
};

Spread spread(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2]};
}

// The product's arithmetic alone (elements already read, nothing displayed)
// beside a double and a 64-bit integer product of the same elements, the
// three interleaved so that a busy moment of the machine touches all alike.
void productAgainstMachine()
{
    std::mt19937_64 rng(1999);
    QStringList textsA, textsB;
    for (int i = 0; i < kOrder * kOrder; ++i) {
        textsA << twoDecimalText(rng);
        textsB << twoDecimalText(rng);
    }
    const DecimalMatrix a = fromTexts(textsA), b = fromTexts(textsB);
    std::vector<double> da, db, dc(std::size_t(kOrder * kOrder));
    std::vector<std::int64_t> ia, ib, ic(std::size_t(kOrder * kOrder));
    for (int i = 0; i < kOrder * kOrder; ++i) {
        da.push_back(a(i / kOrder, i % kOrder).toDouble());
        db.push_back(b(i / kOrder, i % kOrder).toDouble());
        ia.push_back(std::llround(a(i / kOrder, i % kOrder).toDouble() * 100));
        ib.push_back(std::llround(b(i / kOrder, i % kOrder).toDouble() * 100));
    }
    std::vector<double> exact, dbl, integer;
    DecimalMatrix c;
    for (int run = 0; run < 41; ++run) {
        QElapsedTimer t;
        t.start();
        c = a * b;
        exact.push_back(double(t.nsecsElapsed()) / 1e6);
        t.start();
        plainProduct(da, db, dc);
        dbl.push_back(double(t.nsecsElapsed()) / 1e6);
        t.start();
        plainProduct(ia, ib, ic);
        integer.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // The integer product is the exact one times 10^4.
    bool same = true;
    for (int i = 0; i < kOrder * kOrder; ++i)
        same = same && c(i / kOrder, i % kOrder) == Decimal::fromInt64(ic[std::size_t(i)]) *
                                                        Decimal::parse(QStringLiteral("1E-4"));
    const Spread e = spread(exact), d = spread(dbl), n = spread(integer);
    // Minimum and median of the interleaved runs.
    const auto line = [](const char *what, Spread v, const std::string &note) {
        std::printf("| %-58s | %7.3f ms min, %7.3f ms median | %s\n", what, v.min, v.median,
                    note.c_str());
    };
    line("two decimals: product's arithmetic alone, exact", e,
         same ? "" : "(DIFFERENT RESULT)");
    line("two decimals: the same elements, double product", d, "");
    line("two decimals: the same elements x 100, int64 product", n,
         fmt("exact / int64: %.2f (min), ", e.min / n.min) +
             fmt("%.2f (median); goal <= 2", e.median / n.median));
}

void row(const char *what, double ms, const std::string &note = {})
{
    std::printf("| %-58s | %10.2f ms | %s\n", what, ms, note.c_str());
}

std::string fmt(const char *format, double value)
{
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

int main()
{
    std::mt19937_64 rng(2026);
    const QStringList textsA = typicalTexts(rng);
    const QStringList textsB = typicalTexts(rng);

    DecimalMatrix a, b;
    row("typical: read 9801 texts", timeMs(7, [&] { a = fromTexts(textsA); }));
    b = fromTexts(textsB);
    DecimalMatrix c;
    const double product = timeMs(7, [&] { c = a * b; });
    DecimalMatrix reference;
    const double elementwise = timeMs(3, [&] { reference = elementwiseProduct(a, b); });
    row("typical: product 99x99 by 99x99", product,
        fmt("element by element with + and *: %.1f ms", elementwise) +
            (reference == c ? "" : "  (DIFFERENT RESULT)"));
    volatile std::size_t sink = 0;
    const double display = timeMs(7, [&] { sink = displayAll(c); });
    row("typical: display 9801 product cells", display, fmt("%.0f characters", double(sink)));
    row("typical: sum", timeMs(7, [&] { c = a + b; }));
    row("typical: display 9801 sum cells", timeMs(7, [&] { sink = displayAll(c); }));
    row("typical: difference", timeMs(7, [&] { c = a - b; }));
    row("typical: multiple by -2147483648", timeMs(7, [&] { c = a * (-2147483647 - 1); }));
    row("typical: transpose (moves)", timeMs(7, [&] { c = DecimalMatrix(a).transposed(); }));

    const QStringList two = twoDecimalTexts();
    row("two decimals: read 9801 texts", timeMs(7, [&] { a = fromTexts(two); }));
    row("two decimals: product", timeMs(7, [&] { c = a * a; }));
    row("two decimals: display 9801 product cells", timeMs(7, [&] { sink = displayAll(c); }));

    productAgainstMachine();

    // A 10 000-digit number in every cell of row 1 of the left matrix.
    {
        a = fromTexts(textsA);
        b = fromTexts(textsB);
        for (int j = 0; j < kOrder; ++j) {
            // 10 000 significant digits, magnitude within the range typed texts have.
            QString digits = QStringLiteral("1,");
            for (int d = 1; d < 10000; ++d)
                digits += QChar(u'0' + int(rng() % 10));
            a(0, j) = Decimal::parse(digits + u'7');
        }
        row("hostile: one row of 10000-digit numbers, product", timeMs(3, [&] { c = a * b; }));
        row("hostile: display of that product", timeMs(3, [&] { sink = displayAll(c); }));
        // The same row in b: one inner index touches every cell of the product.
        b = a;
        a = fromTexts(textsA);
        row("hostile: 10000-digit row 1 of the right matrix, product",
            timeMs(3, [&] { c = a * b; }));
        row("hostile: display of that product", timeMs(3, [&] { sink = displayAll(c); }));
        a = b;
        row("hostile: 10000-digit row 1 of both matrices, product", timeMs(3, [&] { c = a * b; }));
        row("hostile: display of that product", timeMs(3, [&] { sink = displayAll(c); }));
    }
    // 1E-300 beside 1E300: every row and column spans 600 orders of magnitude.
    {
        for (int i = 0; i < kOrder; ++i)
            for (int j = 0; j < kOrder; ++j) {
                a(i, j) = Decimal::parse(
                    QStringLiteral("%1E%2").arg(1 + int(rng() % 9)).arg((i + j) % 2 ? 300 : -300));
                b(i, j) = Decimal::parse(typicalText(rng));
            }
        row("hostile: 1E-300 beside 1E300 (left), typical (right), product",
            timeMs(3, [&] { c = a * b; }));
        row("hostile: display of that product", timeMs(3, [&] { sink = displayAll(c); }));
        b = a;
        row("hostile: 1E-300 beside 1E300 in both, product", timeMs(3, [&] { c = a * b; }));
        row("hostile: display of that product", timeMs(3, [&] { sink = displayAll(c); }));
        row("hostile: sum of those", timeMs(3, [&] { c = a + b.transposed(); }));
    }
    return 0;
}
