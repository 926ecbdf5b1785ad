// SPDX-License-Identifier: GPL-3.0-or-later
// The three character sets of the keystroke filters, checked character by
// character against what each kind of field must accept.
#include <QTest>

#include "core/keysets.h"

using keys::KeyFilter;

// Lets a KeyFilter travel through QVariant as the "filter" column of enteredCharacter_data(). It
// has to come before the column is added or fetched.
Q_DECLARE_METATYPE(KeyFilter)

class TestKeySets : public QObject {
    Q_OBJECT
private slots:
    // Slots ending in _data fill the table for the slot of the same name without the suffix. The
    // two without such a partner run once.
    void sets_data();
    void sets();
    void everyDigitPasses();
    void unfilteredTakesAll();
    void enteredCharacter_data();
    void enteredCharacter();
};

// One row holds a character and the verdict of all three filters. In this table the sets are
// nested: whole numbers add the minus to what digits accept, and decimals add the comma to that.
void TestKeySets::sets_data()
{
    // The character travels as an int and is cast back to char16_t in sets(), so control codes and
    // letters share one column.
    QTest::addColumn<int>("ch");
    QTest::addColumn<bool>("digit");
    QTest::addColumn<bool>("signedDecimal");
    QTest::addColumn<bool>("signedWhole");

    struct Row {
        const char *name;
        // Control keys are given by their codes, the rest as literals; Ctrl+V arrives as the
        // single character 22.
        char16_t ch;
        bool digit, signedDecimal, signedWhole;
    };
    // clang-format off
    const Row rows[] = {
        {"0", u'0', true, true, true},
        {"5", u'5', true, true, true},
        {"9", u'9', true, true, true},
        {"comma", u',', false, true, false},
        {"minus", u'-', false, true, true},
        {"full stop", u'.', false, false, false},
        {"plus", u'+', false, false, false},
        {"space", u' ', false, false, false},
        {"slash (just below '0')", u'/', false, false, false},
        {"colon (just above '9')", u':', false, false, false},
        {"Latin e (exponent)", u'e', false, false, false},
        {"Latin E", u'E', false, false, false},
        {"Latin x", u'x', false, false, false},
        {"Cyrillic zhe", u'ж', false, false, false},
        {"Cyrillic Be", u'Б', false, false, false},
        {"Cyrillic yu", u'ю', false, false, false},
        {"Arabic-Indic five", u'\u0665', false, false, false},
        {"fullwidth five", u'\uff15', false, false, false},
        {"Backspace (8)", 8, true, true, true},
        {"Ctrl+V (22)", 22, true, true, true},
        {"Ctrl+C (3)", 3, false, false, false},
        {"Ctrl+X (24)", 24, false, false, false},
        {"Ctrl+Z (26)", 26, false, false, false},
        {"Enter (13)", 13, false, false, false},
        {"Escape (27)", 27, false, false, false},
        {"Tab (9)", 9, false, false, false},
        {"null (0)", 0, false, false, false},
        {"DEL (127)", 127, false, false, false},
    };
    // clang-format on
    for (const Row &r : rows)
        QTest::newRow(r.name) << int(r.ch) << r.digit << r.signedDecimal << r.signedWhole;
}

// The same character is put to each filter in turn. The first mismatch ends the row, so later
// filters are not reported for it.
void TestKeySets::sets()
{
    QFETCH(int, ch);
    QFETCH(bool, digit);
    QFETCH(bool, signedDecimal);
    QFETCH(bool, signedWhole);
    const auto c = static_cast<char16_t>(ch);
    QCOMPARE(keys::passes(KeyFilter::Digit, c), digit);
    QCOMPARE(keys::passes(KeyFilter::SignedDecimal, c), signedDecimal);
    QCOMPARE(keys::passes(KeyFilter::SignedWhole, c), signedWhole);
}

// Ten digits against three filters make 30 checks. The failure message names the digit but not the
// filter.
void TestKeySets::everyDigitPasses()
{
    // The table above samples the digits; the whole run must pass everywhere.
    for (char16_t c = u'0'; c <= u'9'; ++c)
        for (KeyFilter f : {KeyFilter::Digit, KeyFilter::SignedDecimal, KeyFilter::SignedWhole})
            QVERIFY2(keys::passes(f, c), qPrintable(QString(QChar(c))));
}

void TestKeySets::unfilteredTakesAll()
{
    // Includes characters that the other filters refuse in sets_data(), such as codes 3, 13 and
    // 27, to show that None does not hold back control keys either.
    for (char16_t c : {u'a', u'.', u' ', char16_t(3), char16_t(13), char16_t(27), u'ж'})
        QVERIFY(keys::passes(KeyFilter::None, c));
}

// entered() gives the character that goes into the field, and 0 stands for a refused key. It may
// differ from the typed one: passes() refuses a full stop for SignedDecimal, yet entered() turns
// it into a comma.
void TestKeySets::enteredCharacter_data()
{
    QTest::addColumn<KeyFilter>("filter");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("entered");
    // A full stop can only mean the decimal separator, so where decimals are
    // typed it enters the comma; elsewhere it stays refused.
    QTest::newRow("full stop, decimals") << KeyFilter::SignedDecimal << int(u'.') << int(u',');
    QTest::newRow("full stop, digits") << KeyFilter::Digit << int(u'.') << 0;
    QTest::newRow("full stop, whole") << KeyFilter::SignedWhole << int(u'.') << 0;
    QTest::newRow("comma, decimals") << KeyFilter::SignedDecimal << int(u',') << int(u',');
    // The comma is a separator for decimals alone; a whole-number field refuses it just as it
    // refuses the full stop.
    QTest::newRow("comma, whole") << KeyFilter::SignedWhole << int(u',') << 0;
    QTest::newRow("minus, whole") << KeyFilter::SignedWhole << int(u'-') << int(u'-');
    QTest::newRow("digit, digits") << KeyFilter::Digit << int(u'7') << int(u'7');
    QTest::newRow("letter, decimals") << KeyFilter::SignedDecimal << int(u'e') << 0;
    QTest::newRow("Cyrillic yu, decimals") << KeyFilter::SignedDecimal << int(u'ю') << 0;
    // Paste must come through unchanged as 22, while code 3 in the next row is refused, matching
    // what sets_data() expects of passes().
    QTest::newRow("Ctrl+V, decimals") << KeyFilter::SignedDecimal << 22 << 22;
    QTest::newRow("Ctrl+C, decimals") << KeyFilter::SignedDecimal << 3 << 0;
    // Without a filter the full stop stays a full stop: the swap to a comma belongs to
    // SignedDecimal.
    QTest::newRow("full stop, unfiltered") << KeyFilter::None << int(u'.') << int(u'.');
}

void TestKeySets::enteredCharacter()
{
    QFETCH(KeyFilter, filter);
    QFETCH(int, typed);
    QFETCH(int, entered);
    // Compared as int to match the column type, so a refusal shows up as a plain 0.
    QCOMPARE(int(keys::entered(filter, char16_t(typed))), entered);
}

// No application object is created; the checks are direct calls that need no event loop.
QTEST_APPLESS_MAIN(TestKeySets)
#include "tst_core_keysets.moc"
