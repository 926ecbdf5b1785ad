// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The storm's reference arithmetic: exact decimals and exact determinants,
// computed apart from the program's arithmetic and conversions. The storm's
// numbers stay within 15 significant digits, so a shown result must equal
// the exact one letter for letter.
#include <QList>
#include <QString>
#include <QtGlobal>
#include <algorithm>

namespace storm {

// Exact decimals, value = units / 10^scale, for results computed apart from
// the program's arithmetic and conversions.
struct Decimal {
    qint64 units = 0;
    int scale = 0;

    Decimal operator*(const Decimal &o) const { return {units * o.units, scale + o.scale}; }
    Decimal operator+(const Decimal &o) const
    {
        const int s = std::max(scale, o.scale);
        return {units * pow10(s - scale) + o.units * pow10(s - o.scale), s};
    }
    Decimal operator-() const { return {-units, scale}; }
    bool operator<(const Decimal &o) const { return (*this + -o).units < 0; }
    static qint64 pow10(int e)
    {
        qint64 p = 1;
        while (e-- > 0)
            p *= 10;
        return p;
    }

    // As the program writes a value of at most 15 digits in fixed form.
    QString text() const
    {
        if (units == 0)
            return QStringLiteral("0");
        QString digits =
            QString::number(units < 0 ? -units : units).rightJustified(scale + 1, u'0');
        QString whole = digits.left(digits.size() - scale);
        QString fraction = digits.right(scale);
        while (fraction.endsWith(u'0'))
            fraction.chop(1);
        return (units < 0 ? "-" : "") + whole + (fraction.isEmpty() ? "" : "," + fraction);
    }
};

// Exact determinant of a small whole-number matrix, by expansion in 64 bits.
inline qint64 exactDet(const QList<QList<qint64>> &a)
{
    const qsizetype n = a.size();
    if (n == 1)
        return a[0][0];
    qint64 sum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        QList<QList<qint64>> minor;
        for (qsizetype r = 0; r < n; ++r)
            if (r != i)
                minor << a[r].mid(1);
        sum += (i % 2 ? -1 : 1) * a[i][0] * exactDet(minor);
    }
    return sum;
}

}  // namespace storm
