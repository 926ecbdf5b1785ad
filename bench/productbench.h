// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What both benches measure alike: the minimum and median of repeated runs,
// the two-decimal elements a pupil types, and the exact product of two 99 x 99
// matrices of them beside a double and a 64-bit integer product.
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "core/decimal.h"

namespace bench {

struct Spread {
    double min = 0;
    double median = 0;
};

inline Spread spread(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2]};
}

// -99999,99 to 99999,99, always with two decimals, as typed.
inline QString twoDecimalText(std::mt19937_64 &rng)
{
    const long long hundredths = (long long)(rng() % 19999999) - 9999999;
    const long long whole = hundredths / 100;
    const int cents = int(std::llabs(hundredths % 100));
    return QStringLiteral("%1%2,%3")
        .arg(hundredths < 0 && whole == 0 ? QStringLiteral("-") : QString())
        .arg(whole)
        .arg(cents, 2, 10, QChar(u'0'));
}

// The plain product loop the exact product is set against.
template <class T>
void plainProduct(const std::vector<T> &a, const std::vector<T> &b, std::vector<T> &c, int n)
{
    std::fill(c.begin(), c.end(), T(0));
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < n; ++k) {
            const T factor = a[std::size_t(i * n + k)];
            for (int j = 0; j < n; ++j)
                c[std::size_t(i * n + j)] += factor * b[std::size_t(k * n + j)];
        }
}

struct ProductTimes {
    Spread exact;      // num::DecimalMatrix's product, elements already read
    Spread dbl;        // the same elements as doubles
    Spread integer;    // the same elements times 100 as 64-bit integers
    bool same = true;  // the exact product is the integer one times 10^-4
};

// The three interleaved, so that a busy moment of the shared machine
// touches all of them alike.
inline ProductTimes productAgainstMachine(int runs)
{
    constexpr int n = 99;
    std::mt19937_64 rng(1999);
    num::DecimalMatrix a(n, n), b(n, n);
    std::vector<double> da, db, dc(std::size_t(n * n));
    std::vector<std::int64_t> ia, ib, ic(std::size_t(n * n));
    for (int i = 0; i < n * n; ++i) {
        a(i / n, i % n) = num::Decimal::parse(twoDecimalText(rng));
        b(i / n, i % n) = num::Decimal::parse(twoDecimalText(rng));
        da.push_back(a(i / n, i % n).toDouble());
        db.push_back(b(i / n, i % n).toDouble());
        ia.push_back(std::llround(da.back() * 100));
        ib.push_back(std::llround(db.back() * 100));
    }
    std::vector<double> exact, dbl, integer;
    num::DecimalMatrix c;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        c = a * b;
        exact.push_back(double(t.nsecsElapsed()) / 1e6);
        t.start();
        plainProduct(da, db, dc, n);
        dbl.push_back(double(t.nsecsElapsed()) / 1e6);
        t.start();
        plainProduct(ia, ib, ic, n);
        integer.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    ProductTimes out{spread(exact), spread(dbl), spread(integer), true};
    const num::Decimal unit = num::Decimal::parse(QStringLiteral("1E-4"));
    for (int i = 0; i < n * n; ++i)
        out.same =
            out.same && c(i / n, i % n) == num::Decimal::fromInt64(ic[std::size_t(i)]) * unit;
    return out;
}

}  // namespace bench
