// SPDX-License-Identifier: GPL-3.0-or-later
// The notation as data: lines built run by run, printed plain and rich, with
// one index style per working.
#include <QTest>

#include "core/written.h"

using written::IndexStyle;
using written::Line;
using written::Op;
using written::Place;

// Checks how a written::Line prints as plain text and as rich text, and when its indices are
// separated by commas. Each _data slot fills a table, and Qt Test runs the slot of the same name
// once per row. The rows build their lines by chained calls and pair them with literal expected
// texts. The metatype declaration lets a Line be a column type in such a table.
Q_DECLARE_METATYPE(written::Line)

namespace {

QString u(const char *utf8) { return QString::fromUtf8(utf8); }

}  // namespace

class TestWritten : public QObject {
    Q_OBJECT

private slots:
    void style_data()
    {
        QTest::addColumn<int>("largest");
        QTest::addColumn<bool>("commas");
        // The border lies between 9 and 10: once an index can have two digits, a run such as 111
        // could mean 1,11 or 11,1.
        QTest::newRow("9") << 9 << false;
        QTest::newRow("10") << 10 << true;
        QTest::newRow("99") << 99 << true;
        QTest::newRow("1") << 1 << false;
    }
    void style()
    {
        QFETCH(int, largest);
        QFETCH(bool, commas);
        QCOMPARE(IndexStyle::forLargest(largest).commas, commas);
    }

    // Each kind of run in both printers, against hand-written texts.
    void printers_data()
    {
        QTest::addColumn<Line>("line");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("rich");
        {
            Line b;
            // Integer indices count from zero and print from one, so (0, 1) gives ₁₂.
            b.element("c", 0, 1).op(Op::Equals).letter("k").op(Op::Times).element("a", 0, 1);
            // Place::Factor brackets a negative number only: 5 stays bare and -2 becomes (−2),
            // while the closing -10, given no place, has no brackets.
            b.op(Op::Equals).number(5, Place::Factor).op(Op::Times).number("-2", Place::Factor);
            b.op(Op::Equals).number(-10);
            QTest::newRow("scaled") << b << u("c₁₂ = k·a₁₂ = 5·(−2) = −10")
                                    << u("c<sub>12</sub> = k·a<sub>12</sub> = 5·(−2) = −10");
        }
        {
            Line b(IndexStyle::forLargest(10));
            b.element("a", 0, 9).op(Op::Plus).ellipsis().op(Op::Minus).element("a", 9, 0);
            QTest::newRow("commas")
                << b << u("a₁,₁₀ + … − a₁₀,₁") << u("a<sub>1,10</sub> + … − a<sub>10,1</sub>");
        }
        {
            Line b;
            // Op::Sign prints a minus without the spaces Op::Minus has; only the rich text escapes
            // the word.
            b.letter("a").power("T").index(1, 0).op(Op::Equals).word("<&>").op(Op::Sign);
            // The explicit brackets add to those Place::Factor gives the negative fraction, hence
            // the double pair.
            b.op(Op::Open).number("-1/6", Place::Factor).op(Op::Close).number("2/3");
            QTest::newRow("power, fraction, escaping")
                << b << u("aᵀ₂₁ = <&>−((−1/6))2/3")
                << u("a<sup>T</sup><sub>21</sub> = &lt;&amp;&gt;−((−1/6))2/3");
        }
        {
            Line b;
            // Text indices print as given, with no shift by one.
            b.word("где ").letter("M").index("i", "j").word(", ").number(2).power("32");
            b.letter("M′").index("k", "1");
            QTest::newRow("letters in indices")
                << b << u("где Mᵢⱼ, 2³²M′ₖ₁")
                << u("где M<sub>ij</sub>, 2<sup>32</sup>M′<sub>k1</sub>");
        }
    }
    void printers()
    {
        QFETCH(Line, line);
        QFETCH(QString, plain);
        QFETCH(QString, rich);
        QCOMPARE(written::plain(line), plain);
        QCOMPARE(written::rich(line), rich);
    }

    // A line appended to another takes the other's index style: one style per working.
    void appendTakesTheStyle()
    {
        Line name;
        name.letter("M").index(0, 0);
        Line b(IndexStyle::forLargest(11));
        b.append(name).op(Op::Equals).number(1);
        QCOMPARE(written::plain(b), u("M₁,₁ = 1"));
        // The second line still prints M₁₁, so append left name's own style alone.
        written::Text t{{b, name}};
        QCOMPARE(t.plain(), u("M₁,₁ = 1\nM₁₁"));
        QCOMPARE(t.rich(), u("M<sub>1,1</sub> = 1<br>M<sub>11</sub>"));
    }
};

QTEST_GUILESS_MAIN(TestWritten)
#include "tst_core_written.moc"
