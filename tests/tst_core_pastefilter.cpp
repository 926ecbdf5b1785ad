// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting is typing: what each filter makes of a pasted text, what a pasted
// block does to a grid, and the note that says what was refused or did not
// fit. Expected values worked out by hand from the filters' character sets.
#include <QTest>

#include "core/pastefilter.h"

using keys::KeyFilter;

// QTest::addColumn<KeyFilter>() and QFETCH carry the filter through a QVariant, which needs the
// type to be known to the meta-type system.
Q_DECLARE_METATYPE(KeyFilter)

namespace {

// A refused text, in the tables.
const QString kRefused = QStringLiteral("<refused>");

// A refused text and an empty one are two outcomes: nullopt turns into kRefused, while an accepted
// empty text stays "" and compares as such.
QString shown(const std::optional<QString> &typed) { return typed ? *typed : kRefused; }

// Writes positions as "row,col", counted from 0, in the order the vector holds them, so comparing
// with it also checks the order: {0,0} and {0,2} give "0,0 0,2". An empty vector gives "".
QString cells(const std::vector<Cell> &at)
{
    QStringList out;
    for (Cell c : at)
        out << QStringLiteral("%1,%2").arg(c.row).arg(c.col);
    return out.join(QLatin1Char(' '));
}

// Writes the plan's changes as "row,col=text", in the plan's order; a cell to be emptied shows as
// "0,0=" with nothing after the sign. The text is put in last, so a "%1" within it would not be
// taken for a place to fill.
QString writes(const keys::PastePlan &plan)
{
    QStringList out;
    for (const auto &[at, text] : plan.writes)
        out << QStringLiteral("%1,%2=%3").arg(at.row).arg(at.col).arg(text);
    return out.join(QLatin1Char(' '));
}

}  // namespace

// Both paths of a paste are tested: pasted() takes one text for one field, and planPaste() splits
// a block by lines and tabs, then sorts the fields into writes, refusals and counts of what lies
// outside the grid. pasteNote() words that same plan, so the block tests check the plan first and
// its wording after. Positions in a plan count from 0, those in a note from 1.
class TestPasteFilter : public QObject {
    Q_OBJECT
private slots:
    // A refusal takes in the whole text: one character outside the filter's set refuses it all,
    // and the character is not just dropped. Dropping the stop of "1.5" under Digit would leave
    // 15, a different number.
    void pastedText_data()
    {
        QTest::addColumn<KeyFilter>("filter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        const auto d = KeyFilter::Digit, sd = KeyFilter::SignedDecimal, sw = KeyFilter::SignedWhole;
        QTest::newRow("digits: digits") << d << "2897"
                                        << "2897";
        // Blanks and line ends around the text are cut before its characters are looked at, so "
        // 42\r\n" comes out as "42".
        QTest::newRow("digits: a copied cell's blanks") << d << " 42\r\n"
                                                        << "42";
        // Nothing pasted is accepted as an empty text, not refused.
        QTest::newRow("digits: nothing") << d << ""
                                         << "";
        QTest::newRow("digits: a full stop") << d << "1.5" << kRefused;
        QTest::newRow("digits: a comma") << d << "1,5" << kRefused;
        QTest::newRow("digits: a minus") << d << "-7" << kRefused;
        QTest::newRow("digits: letters") << d << "abc" << kRefused;
        QTest::newRow("digits: semicolons") << d << ";;" << kRefused;
        QTest::newRow("digits: a blank inside") << d << "1 000" << kRefused;
        // QChar::isDigit() is true for these two characters, so a filter resting on it would let
        // them through; Digit means 0 to 9.
        QTest::newRow("digits: Arabic-Indic digits") << d << "\u0661\u0662" << kRefused;
        // The control character stands at the end, yet it does not count as a blank to be cut, so
        // it refuses the text.
        QTest::newRow("digits: the paste key's code") << d << "1\x16" << kRefused;
        QTest::newRow("digits: a backspace") << d << "1\b2" << kRefused;
        QTest::newRow("decimal: a full stop is the comma") << sd << "1.5"
                                                           << "1,5";
        QTest::newRow("decimal: a comma") << sd << "-2,25"
                                          << "-2,25";
        // The filter judges characters, not the number they make: minus and comma are in the set,
        // so this passes although it is no number.
        QTest::newRow("decimal: what the keys let through") << sd << "--1,,2"
                                                            << "--1,,2";
        QTest::newRow("decimal: an exponent") << sd << "1E5" << kRefused;
        QTest::newRow("decimal: a plus") << sd << "+3" << kRefused;
        QTest::newRow("decimal: letters") << sd << "abc" << kRefused;
        QTest::newRow("decimal: semicolons") << sd << ";;" << kRefused;
        QTest::newRow("whole: a minus") << sw << "-12"
                                        << "-12";
        // The stop does not turn into a comma here as it does under SignedDecimal, since whole
        // numbers have no comma to turn it into.
        QTest::newRow("whole: a full stop") << sw << "1.5" << kRefused;
        QTest::newRow("whole: a comma") << sw << "1,5" << kRefused;
        // Within a single text a tab at either end is a blank to cut; in a block it separates
        // columns.
        QTest::newRow("whole: tab-padded") << sw << "\t-3\t"
                                           << "-3";
        // Without a filter the text comes back as it was: inner blanks stay and the stop is not
        // made a comma.
        QTest::newRow("unfiltered: anything") << KeyFilter::None << "a b;1.5"
                                              << "a b;1.5";
    }
    void pastedText()
    {
        QFETCH(KeyFilter, filter);
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QCOMPARE(shown(keys::pasted(filter, text)), typed);
    }

    // Blocks pasted into a grid of 3 x 3 body cells (rows and columns from 0).
    void block_data()
    {
        QTest::addColumn<KeyFilter>("filter");
        QTest::addColumn<QString>("block");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("writes");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("note");
        const auto d = KeyFilter::Digit, sd = KeyFilter::SignedDecimal;
        const QString digitsOnly = QStringLiteral("Можно вводить только цифры");
        // The line end after the last line does not open a third line; if it did, a row would be
        // reported as not fitting, since the block already reaches the grid's last row.
        QTest::newRow("all goes in") << d << "1\t2\n3\t4\n"
                                     << 1 << 1 << "1,1=1 1,2=2 2,1=3 2,2=4"
                                     << ""
                                     << "";
        // A refused field does not stop the paste: the other three are written, and the cell at
        // 0,1 is named in the note as row 1, column 2.
        QTest::newRow("one refused cell")
            << d << "1\tx\n2\t3" << 0 << 0 << "0,0=1 1,0=2 1,1=3"
            << "0,1"
            << "Не вставлено в клетку: строка 1, столбец 2. " + digitsOnly;
        QTest::newRow("full stops become commas")
            << sd << "1.5\t-0.25" << 2 << 0 << "2,0=1,5 2,1=-0,25"
            << ""
            << "";
        QTest::newRow("two refused, one kept")
            << d << "1.5\t7\t-2" << 0 << 0 << "0,1=7"
            << "0,0 0,2"
            << "Не вставлено в клетки: строка 1, столбец 1; строка 1, столбец 3. " + digitsOnly;
        // The note names four cells and counts the rest: 6 refused, 4 named, "и ещё 2". The plan's
        // own list still holds all six.
        QTest::newRow("more refused than are named")
            << d << "a\tb\tc\nd\te\tf" << 0 << 0 << ""
            << "0,0 0,1 0,2 1,0 1,1 1,2"
            << "Не вставлено в клетки: строка 1, столбец 1; строка 1, столбец 2; строка 1, "
               "столбец 3; строка 2, столбец 1 и ещё 2. " +
                   digitsOnly;
        QTest::newRow("a column too many") << sd << "1.5\t2\n"
                                           << 2 << 2 << "2,2=1,5"
                                           << ""
                                           << "В таблицу не поместилось: 1 столбец";
        QTest::newRow("rows and columns too many")
            << d << "1\t2\t3\t4\n5\t6\t7\t8\n9\t10\t11\t12\n13\t14\t15\t16" << 1 << 1
            << "1,1=1 1,2=2 2,1=5 2,2=6"
            << ""
            << "В таблицу не поместилось: 2 строки и 2 столбца";
        // Columns left over are counted from the widest line: 6 fields from column 0 in a grid of
        // 3 leave 3, though the first line has one field.
        QTest::newRow("a ragged line too wide")
            << d << "1\n2\t3\t4\t5\t6\t7" << 1 << 0 << "1,0=1 2,0=2 2,1=3 2,2=4"
            << ""
            << "В таблицу не поместилось: 3 столбца";
        // Both parts of the note can appear together, the refusal first and what did not fit on a
        // line of its own.
        QTest::newRow("refused and too many")
            << d << "x\n1\n2\n3" << 1 << 2 << "2,2=1"
            << "1,2"
            << "Не вставлено в клетку: строка 2, столбец 3. " + digitsOnly +
                   "\nВ таблицу не поместилось: 2 строки";
        // An empty field is a write of an empty text, not a cell to pass over, so what stood at
        // 0,0 goes.
        QTest::newRow("an empty field empties its cell") << d << "\t5" << 0 << 0 << "0,0= 0,1=5"
                                                         << ""
                                                         << "";
    }
    void block()
    {
        QFETCH(KeyFilter, filter);
        QFETCH(QString, block);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, writes);
        QFETCH(QString, refused);
        QFETCH(QString, note);
        const keys::PastePlan plan = keys::planPaste(filter, block, {row, col}, 3, 3);
        // The fetched column "writes" hides the function of that name, so the function is reached
        // through the global scope.
        QCOMPARE(::writes(plan), writes);
        QCOMPARE(cells(plan.refused), refused);
        QCOMPARE(keys::pasteNote(filter, plan), note);
    }

    // The counts of what did not fit take the word's Russian form.
    void countedRows_data()
    {
        QTest::addColumn<int>("over");
        QTest::addColumn<QString>("note");
        QTest::newRow("1") << 1 << "В таблицу не поместилось: 1 строка";
        QTest::newRow("3") << 3 << "В таблицу не поместилось: 3 строки";
        QTest::newRow("5") << 5 << "В таблицу не поместилось: 5 строк";
        // The last two digits decide before the last one: 11 and 111 end in 1 yet take "строк",
        // while 21 takes "строка".
        QTest::newRow("11") << 11 << "В таблицу не поместилось: 11 строк";
        QTest::newRow("12") << 12 << "В таблицу не поместилось: 12 строк";
        QTest::newRow("21") << 21 << "В таблицу не поместилось: 21 строка";
        QTest::newRow("22") << 22 << "В таблицу не поместилось: 22 строки";
        QTest::newRow("111") << 111 << "В таблицу не поместилось: 111 строк";
    }
    void countedRows()
    {
        QFETCH(int, over);
        QFETCH(QString, note);
        // The paste starts at 0,0 in a grid of 3 rows, so of 3 + over lines exactly "over" stay
        // outside. The join adds no line end after the last line.
        QStringList lines(3 + over, QStringLiteral("1"));
        const keys::PastePlan plan =
            keys::planPaste(KeyFilter::Digit, lines.join(QLatin1Char('\n')), {0, 0}, 3, 3);
        QCOMPARE(plan.rowsLeftOver, over);
        QCOMPARE(plan.colsLeftOver, 0);
        QCOMPARE(keys::pasteNote(KeyFilter::Digit, plan), note);
    }

    void lengthNote()
    {
        // The length is a count of digits and the note gives the largest number that has that
        // many: 2 gives 99, 4 gives 9999.
        QCOMPARE(keys::lengthNote(2), QStringLiteral("Можно ввести число не больше 99"));
        QCOMPARE(keys::lengthNote(4), QStringLiteral("Можно ввести число не больше 9999"));
    }
};

// No application object is created; the tests call plain functions and need no event loop.
QTEST_APPLESS_MAIN(TestPasteFilter)
#include "tst_core_pastefilter.moc"
