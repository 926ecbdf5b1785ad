// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFontMetricsF>
#include <QtTest>

#include <algorithm>
#include <random>
#include <vector>

#include "widgets/look.h"
#include "widgets/textwidths.h"

namespace {

// A number as the program writes one: sign, up to 15 digits, a comma, an
// exponent; now and then a long one.
QString numberText(std::mt19937_64 &rng)
{
    QString s = rng() % 3 == 0 ? QStringLiteral("-") : QString();
    const int digits = rng() % 20 == 0 ? 40 + int(rng() % 60) : 1 + int(rng() % 15);
    for (int i = 0; i < digits; ++i)
        s += QChar(u'0' + int(rng() % 10));
    if (digits > 1 && rng() % 2)
        s.insert(s.size() - 1 - int(rng() % unsigned(digits - 1)), u',');
    if (rng() % 5 == 0)
        s += QStringLiteral("E") + (rng() % 2 ? QStringLiteral("-") : QString()) +
             QString::number(rng() % 400);
    return s;
}

}  // namespace

class TestTextWidths : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { look::loadFonts(); }

    // The widest of each column of texts is what shaping every text finds,
    // to the last fraction of a pixel, in the program's faces and in one
    // from the system.
    void widestAsShapingEvery_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::newRow("sans 11") << look::font(look::Face::Sans, 11);
        QTest::newRow("sans 16") << look::font(look::Face::Sans, 16);
        QTest::newRow("sans 60") << look::font(look::Face::Sans, 60);
        QTest::newRow("narrow 13") << look::font(look::Face::Narrow, 13);
        QTest::newRow("mono bold 24, whole-pixel spacing") << look::monoBold(24);
        QTest::newRow("mono italic 15") << look::font(look::Face::Mono, 15, false, true);
        QFont system(QStringLiteral("DejaVu Serif"));
        system.setPixelSize(14);
        QTest::newRow("system serif 14") << system;
    }
    void widestAsShapingEvery()
    {
        QFETCH(QFont, font);
        const TextWidths widths(font);
        const QFontMetricsF metrics(font);
        std::mt19937_64 rng(2027);
        for (int column = 0; column < 60; ++column) {
            std::vector<QString> texts;
            const int count = 1 + int(rng() % 99);
            for (int i = 0; i < count; ++i)
                texts.push_back(numberText(rng));
            // Now and then texts the table does not know, and empty ones.
            if (column % 5 == 1)
                texts.push_back(QStringLiteral("пусто"));
            if (column % 5 == 2)
                texts.push_back(QStringLiteral("≈ -1,5 · 10⁻³"));
            if (column % 5 == 3)
                texts.push_back(QString());
            // Instead, any characters of numbers in any order, all of one
            // length: a comma and a minus are about as wide, so such texts
            // tie with one another.
            if (column % 5 == 0) {
                texts.clear();
                const int length = 2 + int(rng() % 6);
                for (int i = 0; i < 40; ++i) {
                    QString any;
                    for (int n = 0; n < length; ++n)
                        any += QStringLiteral("0123456789,-+E,-,-")[int(rng() % 18)];
                    texts.push_back(any);
                }
            }
            // Numbers of one length and layout, all the widest.
            if (column % 5 == 4)
                for (int i = 0; i < 30; ++i)
                    texts.push_back(QStringLiteral("-%1,%2")
                                        .arg(1000000 + int(rng() % 8999999))
                                        .arg(10 + int(rng() % 89)));
            std::vector<const QString *> pointers;
            qreal shaped = 0;
            for (const QString &t : texts) {
                pointers.push_back(&t);
                shaped = std::max(shaped, t.isEmpty() ? 0.0 : metrics.horizontalAdvance(t));
            }
            const qreal found = widths.widest(pointers);
            QVERIFY2(found == shaped, qPrintable(QStringLiteral("column %1: %2 px, shaped %3 px")
                                                     .arg(column)
                                                     .arg(found, 0, 'f', 6)
                                                     .arg(shaped, 0, 'f', 6)));
        }
        // Two texts about as wide that differ in one character, either first.
        for (const auto &[x, y] : {std::pair{"1,2", "1-2"}, {"1-2", "1,2"}, {"-1E5", ",1E5"}}) {
            const QString a = QString::fromLatin1(x), b = QString::fromLatin1(y);
            const QString *pair[] = {&a, &b};
            QVERIFY(widths.widest(pair) ==
                    std::max(metrics.horizontalAdvance(a), metrics.horizontalAdvance(b)));
        }
        QVERIFY(widths.widest({}) == 0.0);
    }
};

QTEST_MAIN(TestTextWidths)
#include "tst_textwidths.moc"
