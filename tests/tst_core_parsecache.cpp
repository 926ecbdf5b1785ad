// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <optional>
#include <string>

#include "core/decimal.h"
#include "core/errors.h"
#include "core/numconv.h"
#include "core/parsecache.h"

using num::Decimal;

namespace {

// The message of the ConvertError that f throws; nothing if it returns.
template <class F>
std::optional<std::string> errorOf(F &&f)
{
    try {
        f();
    } catch (const ConvertError &e) {
        return e.message();
    }
    return std::nullopt;
}

}  // namespace

class TestParseCache : public QObject {
    Q_OBJECT

private slots:
    // Readings of a few cells whose texts change between them: each value
    // is what parsing its text gives, and only a text not read before in its
    // cell is parsed.
    void valuesFollowTheTexts()
    {
        int parsed = 0;
        ParseCache<Decimal> cache([&parsed](const QString &text) {
            ++parsed;
            return Decimal::parse(text);
        });
        const QStringList first{"1,5", "-2", "1E300", "0"};
        for (int i = 0; i < first.size(); ++i)
            QCOMPARE(cache.value(std::size_t(i), first[i]), Decimal::parse(first[i]));
        QCOMPARE(parsed, 4);
        // The same texts again, one of them typed anew (equal, not shared).
        for (int i = 0; i < first.size(); ++i)
            QCOMPARE(cache.value(std::size_t(i), i == 2 ? QStringLiteral("1E300") : first[i]),
                     Decimal::parse(first[i]));
        QCOMPARE(parsed, 4);
        // Two texts changed, one of them to another's text.
        QCOMPARE(cache.value(1, QStringLiteral("-2,0001")), Decimal::parse("-2,0001"));
        QCOMPARE(cache.value(3, QStringLiteral("1,5")), Decimal::parse("1,5"));
        QCOMPARE(cache.value(0, QStringLiteral("1,5")), Decimal::parse("1,5"));
        QCOMPARE(parsed, 6);
        // A cell beyond those read so far.
        QCOMPARE(cache.value(40, QStringLiteral("7")), Decimal(7));
        QCOMPARE(parsed, 7);
    }

    // A text that does not parse throws what parsing throws, each time it is
    // read, and leaves nothing of the cell's former value behind.
    void errorsAsParsing()
    {
        ParseCache<int> cache(num::parseInt);
        QCOMPARE(cache.value(0, QStringLiteral("12")), 12);
        const QString bad = QStringLiteral("12,5");
        const auto expected = errorOf([&] { num::parseInt(bad); });
        QVERIFY(expected);
        QCOMPARE(errorOf([&] { cache.value(0, bad); }), expected);
        QCOMPARE(errorOf([&] { cache.value(0, bad); }), expected);
        QCOMPARE(errorOf([&] { cache.value(0, QStringLiteral("")); }),
                 errorOf([] { num::parseInt(QString()); }));
        QCOMPARE(cache.value(0, QStringLiteral("12")), 12);
        QCOMPARE(cache.value(0, QStringLiteral("-2147483648")), -2147483647 - 1);
        QCOMPARE(errorOf([&] { cache.value(0, QStringLiteral("2147483648")); }),
                 errorOf([] { num::parseInt(QStringLiteral("2147483648")); }));
    }

    // Texts parsed as they are typed are not parsed again at the reading;
    // empty, unreadable and long ones are left to it, which reports them or
    // parses them as before.
    void preparedAheadOfTheReading()
    {
        int parsed = 0;
        ParseCache<Decimal> cache([&parsed](const QString &text) {
            ++parsed;
            return Decimal::parse(text);
        });
        const QString longText = QStringLiteral("1,") + QString(100, u'7');
        cache.prepare(0, QStringLiteral("-12,25"));
        cache.prepare(1, QString());
        cache.prepare(2, QStringLiteral("1,2,3"));
        cache.prepare(3, longText);
        QCOMPARE(parsed, 2);  // the first and the unreadable one
        QCOMPARE(cache.value(0, QStringLiteral("-12,25")), Decimal::parse("-12,25"));
        QCOMPARE(parsed, 2);
        QCOMPARE(errorOf([&] { cache.value(2, QStringLiteral("1,2,3")); }),
                 errorOf([] { Decimal::parse(QStringLiteral("1,2,3")); }));
        QCOMPARE(cache.value(3, longText), Decimal::parse(longText));
        QCOMPARE(parsed, 4);
        // A cell typed anew after its reading.
        cache.prepare(0, QStringLiteral("7"));
        QCOMPARE(cache.value(0, QStringLiteral("7")), Decimal(7));
        QCOMPARE(parsed, 5);
    }
};

QTEST_APPLESS_MAIN(TestParseCache)
#include "tst_core_parsecache.moc"
