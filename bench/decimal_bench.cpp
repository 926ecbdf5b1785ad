// SPDX-License-Identifier: GPL-3.0-or-later
// The exact decimal numbers on 99 x 99 matrices: product, sum, difference and
// multiple, reading the cells' texts and writing them for display, for typical
// elements and for hostile ones; the product of two-decimal elements beside a
// double and a 64-bit integer product. Medians of repeated runs; release build.
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/productbench.h"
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

// The product's arithmetic alone (elements already read, nothing displayed)
// beside a double and a 64-bit integer product of the same elements.
void productAgainstMachine()
{
    const bench::ProductTimes p = bench::productAgainstMachine(41);
    const auto line = [](const char *what, bench::Spread v, const std::string &note) {
        std::printf("| %-58s | %7.3f ms min, %7.3f ms median | %s\n", what, v.min, v.median,
                    note.c_str());
    };
    line("two decimals: product's arithmetic alone, exact", p.exact,
         p.same ? "41 runs, interleaved" : "(DIFFERENT RESULT)");
    line("two decimals: the same elements, double product", p.dbl, "");
    line("two decimals: the same elements x 100, int64 product", p.integer,
         fmt("exact / int64: %.2f (min), ", p.exact.min / p.integer.min) +
             fmt("%.2f (median); goal <= 2", p.exact.median / p.integer.median));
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
