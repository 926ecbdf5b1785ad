// SPDX-License-Identifier: GPL-3.0-or-later
// "Как получено?": the working of one result cell. Worked examples written out
// by hand, index and shortening rules, and, for random matrices, the last
// number of every explanation against the value the operation itself computes.
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "core/decimal.h"
#include "core/errors.h"
#include "core/exactdet.h"
#include "core/explain.h"
#include "core/tasks.h"

using explain::Form;
using explain::IntRows;
using num::Decimal;
using num::DecimalMatrix;

// Checks the explanation texts in two ways: fixed cases compare a whole text with one written out
// in full, and random cases compare only its closing number with a result computed separately. The
// fixed calculator cases travel as strings: matrixOf() turns them into matrices, calculatorText()
// picks the explain function by name, and taskText() repeats the case through the whole-number
// functions when the operands allow it. The random cases get their reference values from the
// matrix operators, the tasks functions or calc::exactDeterminant, then cut the end off the text
// with lastNumber() and bring the reference to the same spelling with minusSigned(). The random
// generators start from fixed seeds, so a failing round can be run again.
Q_DECLARE_METATYPE(explain::Text)
Q_DECLARE_METATYPE(IntRows)

namespace {

// The expected texts hold Cyrillic, subscript digits, U+2212 and the middle dot, so they must be
// decoded as UTF-8 before they are compared with a QString.
QString u(const char *utf8) { return QString::fromUtf8(utf8); }

// "1 -2; 3 4,5": rows parted by ';', elements by spaces, in the calculator's number form.
DecimalMatrix matrixOf(const QString &text)
{
    // Empty parts are kept here, so the list has at least one entry and rows[0] exists even for an
    // empty text.
    const QStringList rows = text.split(QLatin1Char(';'));
    // Skipping empty parts drops the blank after a semicolon: in "1 -2; 3 4" the second row is " 3
    // 4" and still gives two cells. The first row alone sets the width of the matrix.
    const QStringList first = rows[0].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    DecimalMatrix m(int(rows.size()), int(first.size()));
    for (int i = 0; i < m.rows(); ++i) {
        const QStringList cells = rows[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The loop runs to the width of the first row, so every later row must have at least as
        // many cells; a shorter one would be indexed past its end.
        for (int j = 0; j < m.cols(); ++j)
            m(i, j) = Decimal::parse(cells[j]);
    }
    return m;
}

// The same text as whole numbers, when every element is one.
bool intRowsOf(const QString &text, IntRows &out)
{
    // The result replaces whatever out held. After a false return it keeps the rows read so far,
    // so callers may use it only when the function returned true.
    out.clear();
    for (const QString &row : text.split(QLatin1Char(';'))) {
        out.emplace_back();
        for (const QString &cell : row.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool ok = false;
            // toInt refuses a decimal comma, an exponent and values that don't fit an int. "0,1",
            // "1E-300" and "999999999999999" therefore all make the text count as not whole.
            out.back().push_back(cell.toInt(&ok));
            if (!ok)
                return false;
        }
    }
    return true;
}

// What follows the last " = " or " ≈ ": the value as its cell shows it, which
// an explanation ends with.
QString lastNumber(const QString &plain)
{
    // The later of the two signs wins. "… = 0,999999999999999999 ≈ 1" gives "1", and "… =
    // 1000000000000000 = 1E15" gives "1E15". Both separators are three UTF-16 units long, so the
    // same offset skips either of them.
    const qsizetype at = std::max(plain.lastIndexOf(QStringLiteral(" = ")),
                                  plain.lastIndexOf(QString::fromUtf8(" ≈ ")));
    // Without a separator the result is an empty string, which matches no number, so a text that
    // lacks its value fails the comparison.
    return at < 0 ? QString() : plain.mid(at + 3);
}

// A number as the explanations write it: the grid's text with U+2212 for its sign.
QString minusSigned(QString shown)
{
    // Only a leading sign is changed. The minus in an exponent stays the ASCII hyphen, as in the
    // expected "2E-300" and "1E-5".
    if (shown.startsWith(QLatin1Char('-')))
        shown[0] = QChar(0x2212);
    return shown;
}
// Uses the display form rather than the exact digits, because an explanation closes with the
// number as the cell shows it, after any rounding.
QString minusSigned(const Decimal &d) { return minusSigned(d.toDisplay()); }
// Takes the decimal string that calc::exactDeterminant returns, whose sign is an ASCII hyphen.
QString minusSigned(const std::string &digits)
{
    return minusSigned(QString::fromStdString(digits));
}

// Each branch reads only the arguments its operation needs: k is parsed for "scaled" alone, x and
// y matter only to the swaps, and min and max ignore row and col. Data rows can therefore leave
// the rest empty or zero. A misspelt name ends the run through qFatal instead of passing
// unnoticed, which is also why no return follows it.
explain::Text calculatorText(const QString &op, const QString &k, const DecimalMatrix &a,
                             const DecimalMatrix &b, int x, int y, int row, int col, Form form)
{
    if (op == "scaled")
        return explain::scaled(Decimal::parse(k), a, row, col, form);
    if (op == "sum")
        return explain::sum(a, b, row, col, form);
    if (op == "difference")
        return explain::difference(a, b, row, col, form);
    if (op == "product")
        return explain::product(a, b, row, col, form);
    if (op == "transposed")
        return explain::transposed(a, row, col, form);
    if (op == "min")
        return explain::extreme(a, explain::Extreme::Min, form);
    if (op == "max")
        return explain::extreme(a, explain::Extreme::Max, form);
    if (op == "swapRows")
        return explain::swapped(a, explain::Swap::Rows, x, y, row, col, form);
    if (op == "swapColumns")
        return explain::swapped(a, explain::Swap::Columns, x, y, row, col, form);
    qFatal("unknown operation");
}

// The exercises' version of the same case, when it has one (whole numbers only).
bool taskText(const QString &op, const QString &k, const QString &a, const QString &b, int row,
              int col, Form form, explain::Text &out)
{
    // Returns false when the case has no whole-number counterpart: k or an element is not an int,
    // or the operation is not one of the four below. An empty b is let through, since "scaled" has
    // no second matrix.
    IntRows ia, ib;
    bool okK = true;
    // An empty k becomes 0 with okK still true, because the operations other than "scaled" leave
    // it blank and must not be turned away for that.
    const int kk = k.isEmpty() ? 0 : k.toInt(&okK);
    if (!okK || !intRowsOf(a, ia) || (!b.isEmpty() && !intRowsOf(b, ib)))
        return false;
    if (op == "scaled")
        out = explain::task::scaled(kk, ia, row, col, form);
    else if (op == "sum")
        out = explain::task::sum(ia, ib, row, col, form);
    else if (op == "difference")
        out = explain::task::difference(ia, ib, row, col, form);
    else if (op == "product")
        out = explain::task::product(ia, ib, row, col, form);
    else
        return false;
    return true;
}

// A random calculator number: whole, with decimals, or far from 1.
Decimal randomDecimal(std::mt19937 &g)
{
    // Builds the number as a mantissa with a decimal exponent. About one in ten is a small whole
    // number, one in ten has an exponent from -30 to 30, and the rest stay between -4 and 2: 12345
    // with -4 is 1.2345, with 2 it is 1234500.
    std::uniform_int_distribution<int> mantissa(-99999, 99999);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<int> small(-3, 3);
    // Drawn before the kind is known, so the small whole numbers use up a mantissa as well. Moving
    // it into the branches would change every number that follows for the same seed.
    const int m = mantissa(g);
    switch (kind(g)) {
    case 0: return Decimal(small(g));  // zeros, ties and signs
    case 1:
        // The wide exponents make exact results much longer than the 15 digits a cell shows.
        // 99999E30 plus 12345E-30 spans more than sixty places, so the rounded endings get tested
        // too.
        return Decimal::parse(
            QStringLiteral("%1E%2").arg(m).arg(std::uniform_int_distribution<int>(-30, 30)(g)));
    default:
        return Decimal::parse(
            QStringLiteral("%1E%2").arg(m).arg(std::uniform_int_distribution<int>(-4, 2)(g)));
    }
}

// Filled row by row, which fixes the cell each drawn number lands in for a given seed.
DecimalMatrix randomMatrix(std::mt19937 &g, int rows, int cols)
{
    DecimalMatrix m(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            m(i, j) = randomDecimal(g);
    return m;
}

// Both bounds are included and lo must not exceed hi. The full int range is allowed, as the
// distribution handles it without overflow.
IntRows randomInts(std::mt19937 &g, int rows, int cols, int lo, int hi)
{
    std::uniform_int_distribution<int> d(lo, hi);
    IntRows m(static_cast<std::size_t>(rows), std::vector<int>(static_cast<std::size_t>(cols)));
    for (auto &r : m)
        for (int &x : r)
            x = d(g);
    return m;
}

// The order-1 minor of a left when row `row` (from 0) and the first column go.
IntRows firstColumnMinor(const IntRows &a, int order, int row)
{
    // Copies elements 1 to order - 1 of each remaining row, so the result is square with side
    // order - 1. For {{1, 2}, {3, 4}} and row 0 it is {{4}}. Every row must hold at least order
    // elements.
    IntRows m;
    for (int i = 0; i < order; ++i)
        if (i != row)
            m.emplace_back(a[std::size_t(i)].begin() + 1, a[std::size_t(i)].begin() + order);
    return m;
}

// "M₁₁" for i from 0, as written in the test's own terms; "M₁,₁" … "M₁₀,₁" in
// a determinant of order 10 or more, whose indices all take the comma.
QString minorName(int i, int order)
{
    // Each subscript digit is a single UTF-16 unit, so the value of a decimal digit serves
    // directly as its position in this string. For i = 9 the number is "10" and the index becomes
    // "₁₀".
    static const char16_t digits[] = u"₀₁₂₃₄₅₆₇₈₉";
    QString index;
    for (QChar c : QString::number(i + 1))
        index += QChar(digits[c.digitValue()]);
    // The comma depends on the order, not on this row's own number: at order 10 the first minor is
    // "M₁,₁", at order 9 it is "M₁₁".
    return QStringLiteral("M") + index + (order >= 10 ? QStringLiteral(",₁") : QStringLiteral("₁"));
}

}  // namespace

// Qt Test runs every private slot as a test, and a slot named with _data fills the table for the
// slot of the same name, which is then called once per row. A failed QCOMPARE or QVERIFY leaves
// the slot at once, so in the random tests the first wrong cell ends all remaining rounds.
class TestExplain : public QObject {
    Q_OBJECT
private slots:
    // One small case per operation and form, its text worked out by hand.
    void calculatorCells_data()
    {
        // The values of each row below are streamed in the order of these columns and must have
        // exactly these types. QFETCH finds them by column name, so a renamed column must be
        // renamed in calculatorCells() too.
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // Numbers of the two exchanged rows or columns, counted from 0. Rows of other operations
        // leave both at 0.
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        // The place of the explained cell in the result, from 0, while the texts count from 1: row
        // 0, column 1 is written c₁₂.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("longForm");
        QTest::addColumn<QString>("expected");

        // A negative factor stands in parentheses, the result after the equals sign does not.
        QTest::newRow("k·A negative element")
            << "scaled"
            << "5"
            << "1 -2; 3 4"
            << "" << 0 << 0 << 0 << 1 << false << u("c₁₂ = k·a₁₂ = 5·(−2) = −10");
        // The scalar gets parentheses as well, although it comes first. When the cell shows the
        // value exactly, the long form adds nothing to this line.
        QTest::newRow("k·A negative k, decimals")
            << "scaled"
            << "-3"
            << "1,5"
            << "" << 0 << 0 << 0 << 0 << true << u("c₁₁ = k·a₁₁ = (−3)·1,5 = −4,5");
        QTest::newRow("sum") << "sum"
                             << ""
                             << "1 2; 3 4"
                             << "5 6; 7 8" << 0 << 0 << 0 << 1 << false
                             << u("c₁₂ = a₁₂ + b₁₂ = 2 + 6 = 8");
        // In a sum the first term keeps a bare sign and only the later ones are wrapped. That
        // differs from a product, where a negative first factor is wrapped too.
        QTest::newRow("sum of negatives")
            << "sum"
            << ""
            << "-2,5"
            << "-0,5" << 0 << 0 << 0 << 0 << false << u("c₁₁ = a₁₁ + b₁₁ = −2,5 + (−0,5) = −3");
        // In binary floating point 1000.1 - 1000 gives about 0.10000000000002, so this text can
        // only come out of decimal arithmetic.
        QTest::newRow("sum exact, no binary noise")
            << "sum"
            << ""
            << "1000,1"
            << "-1000" << 0 << 0 << 0 << 0 << true << u("c₁₁ = a₁₁ + b₁₁ = 1000,1 + (−1000) = 0,1");
        QTest::newRow("difference")
            << "difference"
            << ""
            << "1 2"
            << "5 6" << 0 << 0 << 0 << 1 << false << u("c₁₂ = a₁₂ − b₁₂ = 2 − 6 = −4");
        QTest::newRow("difference of a negative")
            << "difference"
            << ""
            << "2"
            << "-6" << 0 << 0 << 0 << 0 << true << u("c₁₁ = a₁₁ − b₁₁ = 2 − (−6) = 8");
        // Four stages follow one another: the symbols, the values, the finished products 15 + 28,
        // and the total 43.
        QTest::newRow("product") << "product"
                                 << ""
                                 << "1 2; 3 4"
                                 << "5 6; 7 8" << 0 << 0 << 1 << 0 << false
                                 << u("c₂₁ = a₂₁·b₁₁ + a₂₂·b₂₁ = 3·5 + 4·7 = 15 + 28 = 43");
        QTest::newRow("product, negative factors")
            << "product"
            << ""
            << "-3 4"
            << "5; -7" << 0 << 0 << 0 << 0 << true
            << u("c₁₁ = a₁₁·b₁₁ + a₁₂·b₂₁ = (−3)·5 + 4·(−7) = −15 + (−28) = −43");
        // With a single term the stage of finished products would only repeat the result, so the
        // text goes straight from 3·5 to 15.
        QTest::newRow("product of one term")
            << "product"
            << ""
            << "3"
            << "5 1" << 0 << 0 << 0 << 0 << false << u("c₁₁ = a₁₁·b₁₁ = 3·5 = 15");
        QTest::newRow("product of decimals")
            << "product"
            << ""
            << "0,1 0,2"
            << "0,3; 0,4" << 0 << 0 << 0 << 0 << false
            << u("c₁₁ = a₁₁·b₁₁ + a₁₂·b₂₁ = 0,1·0,3 + 0,2·0,4 = 0,03 + 0,08 = 0,11");
        // Row and column belong to the transposed matrix: its cell in row 2, column 1 is read from
        // row 1, column 2 of A, which holds 7.
        QTest::newRow("transposed") << "transposed"
                                    << ""
                                    << "1 7; 3 4"
                                    << "" << 0 << 0 << 1 << 0 << false << u("aᵀ₂₁ = a₁₂ = 7");
        QTest::newRow("transposed, long")
            << "transposed"
            << ""
            << "1 7 2; 3 4 5"
            << "" << 0 << 0 << 2 << 1 << true << u("Строки Aᵀ — это столбцы A: aᵀ₃₂ = a₂₃ = 5");
        // -5 stands at a₁₂ and again at a₂₃. The short form names the first one and says nothing
        // about the second.
        QTest::newRow("min, first of two")
            << "min"
            << ""
            << "4 -5 2; 1 0 -5"
            << "" << 0 << 0 << 0 << 0 << false << u("min = a₁₂ = −5");
        // The remark about the repeated value comes before the line with the place, so the text
        // still ends with the number, which lastNumber() relies on.
        QTest::newRow("min, first of two, long")
            << "min"
            << ""
            << "4 -5 2; 1 0 -5"
            << "" << 0 << 0 << 0 << 0 << true
            << u("Это значение встречается в матрице не один раз; назван первый такой элемент, "
                 "если читать "
                 "матрицу по строкам, каждую слева направо.\n"
                 "Наименьший элемент стоит в строке 1, столбце 2: min = a₁₂ = −5");
        // The 9 stands at a₁₃ and a₂₁. Reading down the columns would meet a₂₁ first, so this row
        // tells the two reading orders apart.
        QTest::newRow("max, first of two") << "max"
                                           << ""
                                           << "4 -5 9; 9 0 1"
                                           << "" << 0 << 0 << 0 << 0 << false << u("max = a₁₃ = 9");
        QTest::newRow("max alone, long")
            << "max"
            << ""
            << "1 2; 3 0"
            << "" << 0 << 0 << 0 << 0 << true
            << u("Наибольший элемент стоит в строке 2, столбце 1: max = a₂₁ = 3");
        // The swap's matrix is the one after the exchange: rows 1 and 3 of "1 7; 3 4; 5 6".
        QTest::newRow("rows swapped, moved")
            << "swapRows"
            << ""
            << "5 6; 3 4; 1 7"
            << "" << 0 << 2 << 0 << 1 << false << u("из строки 3, столбца 2: a₃₂ = 6");
        // The cell in row 3, column 1 holds 1 after the exchange. The text names where it stood
        // before, a₁₁, not where it is now.
        QTest::newRow("rows swapped, moved, long")
            << "swapRows"
            << ""
            << "5 6; 3 4; 1 7"
            << "" << 0 << 2 << 2 << 0 << true
            << u("Строки 1 и 3 переставлены местами; этот элемент — из строки 1, столбца 1: a₁₁ = "
                 "1");
        // The numbers appear in the order they were given, 3 and then 1, without sorting. Row 2
        // took no part in the exchange, so its element keeps its own index.
        QTest::newRow("rows swapped, in place, long")
            << "swapRows"
            << ""
            << "5 6; 3 4; 1 7"
            << "" << 2 << 0 << 1 << 0 << true
            << u("Строки 3 и 1 переставлены местами; эта строка не менялась, элемент на своём "
                 "месте: a₂₁ = 3");
        // Before the exchange the matrix was "1 2; 3 4", so the 3 now in row 2, column 2 came from
        // column 1 of the same row.
        QTest::newRow("columns swapped, moved")
            << "swapColumns"
            << ""
            << "2 1; 4 3"
            << "" << 0 << 1 << 1 << 1 << false << u("из строки 2, столбца 1: a₂₁ = 3");
        QTest::newRow("columns swapped, long")
            << "swapColumns"
            << ""
            << "2 1 9; 4 3 8"
            << "" << 0 << 1 << 1 << 2 << true
            << u("Столбцы 1 и 2 переставлены местами; этот столбец не менялся, элемент на своём "
                 "месте: a₂₃ = 8");
        // Operands exactly as typed, the exact result, and what the cell shows
        // when its 15 digits round it: never a false equation.
        QTest::newRow("product rounded by the cell")
            << "product"
            << ""
            << "0,333333333333333333"
            << "3" << 0 << 0 << 0 << 0 << false
            << u("c₁₁ = a₁₁·b₁₁ = 0,333333333333333333·3 = 0,999999999999999999 ≈ 1");
        // The long form moves the rounding to a line of its own and leaves the exact equation
        // above it complete, where the short form appends "≈ 1" to the equation.
        QTest::newRow("product rounded by the cell, long")
            << "product"
            << ""
            << "0,333333333333333333"
            << "3" << 0 << 0 << 0 << 0 << true
            << u("c₁₁ = a₁₁·b₁₁ = 0,333333333333333333·3 = 0,999999999999999999\n"
                 "В ячейке число округлено до 15 значащих цифр: c₁₁ ≈ 1");
        // The exact sum has 17 significant digits. Cut to 15 it loses the final 0,1, and what is
        // left is shown as 1E15, so the sign before it has to be "≈".
        QTest::newRow("sum past 15 digits")
            << "sum"
            << ""
            << "1000000000000000"
            << "0,1" << 0 << 0 << 0 << 0 << false
            << u("c₁₁ = a₁₁ + b₁₁ = 1000000000000000 + 0,1 = 1000000000000000,1 ≈ 1E15");
        // The sixteenth digit is a 6, so the last digit shown goes up to 7. The sign stays in
        // front in both the exact and the rounded number.
        QTest::newRow("k·A rounded, negative")
            << "scaled"
            << "-2"
            << "0,333333333333333333"
            << "" << 0 << 0 << 0 << 0 << true
            << u("c₁₁ = k·a₁₁ = (−2)·0,333333333333333333 = −0,666666666666666666\n"
                 "В ячейке число округлено до 15 значащих цифр: c₁₁ ≈ −0,666666666666667");
        // Exact, only written otherwise in the cell: "=", not "≈".
        QTest::newRow("sum reaching 1E15")
            << "sum"
            << ""
            << "999999999999999"
            << "1" << 0 << 0 << 0 << 0 << true
            << u("c₁₁ = a₁₁ + b₁₁ = 999999999999999 + 1 = 1000000000000000 = 1E15");
        // Nothing is lost here, only the notation changes, so the short form joins both spellings
        // with "=".
        QTest::newRow("transposed small number")
            << "transposed"
            << ""
            << "0,00001"
            << "" << 0 << 0 << 0 << 0 << false << u("aᵀ₁₁ = a₁₁ = 0,00001 = 1E-5");
        QTest::newRow("transposed, rounded, long")
            << "transposed"
            << ""
            << "0,333333333333333333"
            << "" << 0 << 0 << 0 << 0 << true
            << u("Строки Aᵀ — это столбцы A: aᵀ₁₁ = a₁₁ = 0,333333333333333333\n"
                 "В ячейке число округлено до 15 значащих цифр: aᵀ₁₁ ≈ 0,333333333333333");
        // The minimum is shown in a field, not in a cell, and the rounding line says so and names
        // min instead of an indexed element. The fifteenth digit, 5, is followed by a 6 and
        // becomes 6.
        QTest::newRow("min in its field, rounded, long")
            << "min"
            << ""
            << "2 -0,1234567890123456789"
            << "" << 0 << 0 << 0 << 0 << true
            << u("Наименьший элемент стоит в строке 1, столбце 2: min = a₁₂ = "
                 "−0,1234567890123456789\n"
                 "В поле число округлено до 15 значащих цифр: min ≈ −0,123456789012346");
        QTest::newRow("swap, rounded") << "swapRows"
                                       << ""
                                       << "1,0000000000000001; 5"
                                       << "" << 0 << 1 << 0 << 0 << false
                                       << u("из строки 2, столбца 1: a₂₁ = 1,0000000000000001 ≈ 1");
        // Pasted exponents: hundreds of place zeros stay in the exact scientific form.
        QTest::newRow("k·A of a pasted exponent")
            << "scaled"
            << "2"
            << "1E-300"
            << "" << 0 << 0 << 0 << 0 << false << u("c₁₁ = k·a₁₁ = 2·1E-300 = 2E-300");
        // With x equal to y there is no exchange to describe, so the text says that the numbers
        // coincide instead of naming a source row.
        QTest::newRow("same number twice, long")
            << "swapRows"
            << ""
            << "1 2; 3 4"
            << "" << 1 << 1 << 1 << 1 << true
            << u("Номера совпадают, матрица осталась прежней; на своём месте: a₂₂ = 4");
    }
    // Each row is checked through the Decimal functions and then, where possible, through the
    // whole-number ones. Both must give the same expected string, so changing the wording of one
    // set means changing the other.
    void calculatorCells()
    {
        QFETCH(QString, op);
        QFETCH(QString, k);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(bool, longForm);
        QFETCH(QString, expected);
        const Form form = longForm ? Form::Long : Form::Short;
        const DecimalMatrix ma = matrixOf(a);
        // An operation without a second operand gets a default matrix, because matrixOf() would
        // turn the empty text into one row without cells.
        const DecimalMatrix mb = b.isEmpty() ? DecimalMatrix() : matrixOf(b);
        QCOMPARE(calculatorText(op, k, ma, mb, x, y, row, col, form).plain(), expected);
        // The exercises write their whole-number tasks in the same words.
        explain::Text t;
        // Skips rows with decimals, with numbers too large for an int, and the transposed, min,
        // max and swap cases.
        if (taskText(op, k, a, b, row, col, form, t))
            QCOMPARE(t.plain(), expected);
    }

    // The rich form: the same words with indices as <sub> (the fonts have no
    // subscript digits) and the transposition's T as <sup>.
    void richText_data()
    {
        // The table carries finished Text objects, so the explanations are already built in this
        // function and richText() only renders them. This is what the metatype declaration of
        // explain::Text is needed for.
        QTest::addColumn<explain::Text>("text");
        QTest::addColumn<QString>("expected");
        const DecimalMatrix a = matrixOf("1 -2; 3 4");
        QTest::newRow("k·A") << explain::scaled(5, a, 0, 1, Form::Short)
                             << u("c<sub>12</sub> = k·a<sub>12</sub> = 5·(−2) = −10");
        QTest::newRow("transposed") << explain::transposed(a, 1, 0, Form::Long)
                                    << u("Строки A<sup>T</sup> — это столбцы A: "
                                         "a<sup>T</sup><sub>21</sub> = a<sub>12</sub> = −2");
        QTest::newRow("det, lines") << explain::determinant({{1, 2}, {3, 4}}, 2, Form::Long)
                                    << u("det A = a<sub>11</sub>·a<sub>22</sub> − "
                                         "a<sub>21</sub>·a<sub>12</sub> = 1·4 − 3·2 = 4 − 6 = −2");
        // Covers what only the multi-line text has: each line break of the plain form turns into
        // <br>, and the letter index in Mᵢ₁ goes into the same <sub> as its digit.
        QTest::newRow("det order 3, lines")
            << explain::determinant({{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}, 3, Form::Long)
            << u("det A = a<sub>11</sub>·M<sub>11</sub> − a<sub>21</sub>·M<sub>21</sub> + "
                 "a<sub>31</sub>·M<sub>31</sub><br>"
                 "где M<sub>i1</sub> — определитель порядка 2, полученный из A вычёркиванием i‑й "
                 "строки и первого столбца:<br>"
                 "M<sub>11</sub> = a<sub>22</sub>·a<sub>33</sub> − a<sub>32</sub>·a<sub>23</sub> = "
                 "5·10 − 8·6 = 50 − 48 = 2<br>"
                 "M<sub>21</sub> = a<sub>12</sub>·a<sub>33</sub> − a<sub>32</sub>·a<sub>13</sub> = "
                 "2·10 − 8·3 = 20 − 24 = −4<br>"
                 "M<sub>31</sub> = a<sub>12</sub>·a<sub>23</sub> − a<sub>22</sub>·a<sub>13</sub> = "
                 "2·6 − 5·3 = 12 − 15 = −3<br>"
                 "det A = 1·2 − 4·(−4) + 7·(−3) = 2 − (−16) + (−21) = −3");
        // Only the tenth element is set, so the 7 also proves that the right cell was read. The
        // index 1,10 takes the comma although only its second part has two digits.
        DecimalMatrix wide(1, 10);
        wide(0, 9) = 7;
        QTest::newRow("two-digit index")
            << explain::transposed(wide, 9, 0, Form::Short)
            << u("a<sup>T</sup><sub>10,1</sub> = a<sub>1,10</sub> = 7");
    }
    void richText()
    {
        QFETCH(explain::Text, text);
        QFETCH(QString, expected);
        QCOMPARE(text.rich(), expected);
    }

    // The determinant by the first column at orders 1 to 5, worked by hand.
    void determinantWorked_data()
    {
        QTest::addColumn<IntRows>("a");
        QTest::addColumn<bool>("longForm");
        QTest::addColumn<QString>("expected");
        // An order 1 determinant is its only element, so no minor and no product appears.
        QTest::newRow("order 1") << IntRows{{5}} << false << u("det A = a₁₁ = 5");
        QTest::newRow("order 1 negative, long") << IntRows{{-5}} << true << u("det A = a₁₁ = −5");
        // Expanding by the first column puts a₂₁ first in the second product, so the values read
        // 3·2 and not 2·3.
        QTest::newRow("order 2") << IntRows{{1, 2}, {3, 4}} << false
                                 << u("det A = a₁₁·a₂₂ − a₂₁·a₁₂ = 1·4 − 3·2 = −2");
        // The long form adds the finished products, 4 − 6, before the result. At this order that
        // is the only difference between the forms.
        QTest::newRow("order 2, long") << IntRows{{1, 2}, {3, 4}} << true
                                       << u("det A = a₁₁·a₂₂ − a₂₁·a₁₂ = 1·4 − 3·2 = 4 − 6 = −2");
        QTest::newRow("order 2 negatives, long")
            << IntRows{{-1, 2}, {3, -4}} << true
            << u("det A = a₁₁·a₂₂ − a₂₁·a₁₂ = (−1)·(−4) − 3·2 = 4 − 6 = −2");
        // From order 3 on the minors appear as symbols, then as values. With M₁₁ = 2, M₂₁ = −4 and
        // M₃₁ = −3 the sum is 2 + 16 − 21 = −3.
        QTest::newRow("order 3")
            << IntRows{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}} << false
            << u("det A = a₁₁·M₁₁ − a₂₁·M₂₁ + a₃₁·M₃₁ = 1·2 − 4·(−4) + 7·(−3) = −3");
        // At order 3 each minor is worked out in full, with the indices its elements have in A and
        // not renumbered ones: M₁₁ starts with a₂₂. The last line repeats the expansion with the
        // values filled in.
        QTest::newRow("order 3, long")
            << IntRows{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}} << true
            << u("det A = a₁₁·M₁₁ − a₂₁·M₂₁ + a₃₁·M₃₁\n"
                 "где Mᵢ₁ — определитель порядка 2, полученный из A вычёркиванием i‑й строки и "
                 "первого столбца:\n"
                 "M₁₁ = a₂₂·a₃₃ − a₃₂·a₂₃ = 5·10 − 8·6 = 50 − 48 = 2\n"
                 "M₂₁ = a₁₂·a₃₃ − a₃₂·a₁₃ = 2·10 − 8·3 = 20 − 24 = −4\n"
                 "M₃₁ = a₁₂·a₂₃ − a₂₂·a₁₃ = 2·6 − 5·3 = 12 − 15 = −3\n"
                 "det A = 1·2 − 4·(−4) + 7·(−3) = 2 − (−16) + (−21) = −3");
        // M₁₁ = 1·(0 − 2) − 2·(0 − 4) + 1·(0 − 6) = 0, M₂₁ = −20, M₃₁ = −10, M₄₁ = 10.
        const IntRows four{{2, 1, 0, 3}, {0, 1, 2, 1}, {1, 0, 3, 2}, {3, 2, 1, 0}};
        // Terms with a zero factor stay in the sum, so every row of the first column can be found
        // in it: 0 − 0 − 10 − 30 = −40.
        QTest::newRow("order 4") << four << false
                                 << u("det A = a₁₁·M₁₁ − a₂₁·M₂₁ + a₃₁·M₃₁ − a₄₁·M₄₁ = 2·0 − "
                                      "0·(−20) + 1·(−10) − 3·10 = −40");
        // At order 4 the long form gives each minor as a bare value without its own working. M₂₁
        // is listed although a₂₁ is 0.
        QTest::newRow("order 4, long")
            << four << true
            << u("det A = a₁₁·M₁₁ − a₂₁·M₂₁ + a₃₁·M₃₁ − a₄₁·M₄₁\n"
                 "где Mᵢ₁ — определитель порядка 3, полученный из A вычёркиванием i‑й строки и "
                 "первого столбца:\n"
                 "M₁₁ = 0\nM₂₁ = −20\nM₃₁ = −10\nM₄₁ = 10\n"
                 "det A = 2·0 − 0·(−20) + 1·(−10) − 3·10 = 0 − 0 + (−10) − 30 = −40");
        // The first row is 1 0 0 0 0, so every minor but M₁₁ = 2·3·4·5 has a zero row.
        const IntRows five{
            {1, 0, 0, 0, 0}, {1, 2, 0, 0, 0}, {1, 0, 3, 0, 0}, {1, 0, 0, 4, 0}, {1, 0, 0, 0, 5}};
        // The fifth term keeps the plus that belongs to its odd row number, even though the terms
        // before it are replaced by dots.
        QTest::newRow("order 5, shortened")
            << five << false
            << u("det A = a₁₁·M₁₁ − a₂₁·M₂₁ + … + a₅₁·M₅₁ = 1·120 − 1·0 + … + 1·0 = 120");
        // The long form never drops terms, so all five products and all five finished values are
        // written.
        QTest::newRow("order 5, long")
            << five << true
            << u("det A = a₁₁·M₁₁ − a₂₁·M₂₁ + a₃₁·M₃₁ − a₄₁·M₄₁ + a₅₁·M₅₁\n"
                 "где Mᵢ₁ — определитель порядка 4, полученный из A вычёркиванием i‑й строки и "
                 "первого столбца:\n"
                 "M₁₁ = 120\nM₂₁ = 0\nM₃₁ = 0\nM₄₁ = 0\nM₅₁ = 0\n"
                 "det A = 1·120 − 1·0 + 1·0 − 1·0 + 1·0 = 120 − 0 + 0 − 0 + 0 = 120");
    }
    void determinantWorked()
    {
        QFETCH(IntRows, a);
        QFETCH(bool, longForm);
        QFETCH(QString, expected);
        const Form form = longForm ? Form::Long : Form::Short;
        const int order = int(a.size());
        QCOMPARE(explain::determinant(a, order, form).plain(), expected);
        // The whole-number function for the exercises must give the same text as the general one.
        QCOMPARE(explain::task::determinant(a, order, form).plain(), expected);
        // Only the top-left block counts: a bigger array changes nothing.
        IntRows bigger = a;
        // Adds a column of 99 and then a row of -99, so {{5}} becomes {{5, 99}, {-99, -99}}. If
        // the size of the array were used in place of the order argument, the text would change.
        for (auto &r : bigger)
            r.push_back(99);
        bigger.emplace_back(std::size_t(order + 1), -99);
        QCOMPARE(explain::determinant(bigger, order, form).plain(), expected);
    }

    // Two-digit indices are parted by a comma; one-digit ones are not.
    void twoDigitIndices_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("expected");
        // The highest pair without a comma; the next rows go past 9 in one index at a time and
        // then in both.
        QTest::newRow("9, 9") << 8 << 8 << u("c₉₉ = a₉₉ + b₉₉ = 1 + 2 = 3");
        QTest::newRow("1, 10") << 0 << 9 << u("c₁,₁₀ = a₁,₁₀ + b₁,₁₀ = 1 + 2 = 3");
        QTest::newRow("10, 1") << 9 << 0 << u("c₁₀,₁ = a₁₀,₁ + b₁₀,₁ = 1 + 2 = 3");
        QTest::newRow("10, 12") << 9 << 11 << u("c₁₀,₁₂ = a₁₀,₁₂ + b₁₀,₁₂ = 1 + 2 = 3");
        QTest::newRow("99, 99") << 98 << 98 << u("c₉₉,₉₉ = a₉₉,₉₉ + b₉₉,₉₉ = 1 + 2 = 3");
    }
    void twoDigitIndices()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, expected);
        // New matrices are filled with zeros, and one cell in each is set below. An explanation
        // that read any other cell would add zeros and not arrive at 3.
        DecimalMatrix a(99, 99), b(99, 99);
        a(row, col) = 1;
        b(row, col) = 2;
        QCOMPARE(explain::sum(a, b, row, col, Form::Short).plain(), expected);
    }

    // One index style in one explanation: once an index has two digits, every
    // index takes the comma (a₁₁·M₁₁ beside a₁₁,₁·M₁₁,₁ read as row 11 twice).
    void twoDigitMinors()
    {
        // Identity of order 10 with a first column of ones: det 1, M₁₀,₁ struck out of the last row.
        IntRows a(10, std::vector<int>(10, 0));
        // The first row is 1 followed by zeros. Every minor that keeps it loses the 1 with the
        // first column and is left with a zero row, so only M₁,₁ = 1 is not 0 and the determinant
        // is 1.
        for (int i = 0; i < 10; ++i) {
            a[std::size_t(i)][std::size_t(i)] = 1;
            a[std::size_t(i)][0] = 1;
        }
        const QString shortText = explain::determinant(a, 10, Form::Short).plain();
        // The tenth term is subtracted because its row number is even. The indices of the first
        // row take the comma as well, since the last term needs it.
        QCOMPARE(shortText,
                 u("det A = a₁,₁·M₁,₁ − a₂,₁·M₂,₁ + … − a₁₀,₁·M₁₀,₁ = 1·1 − 1·0 + … − 1·0 = 1"));
        const QString longText = explain::determinant(a, 10, Form::Long).plain();
        QVERIFY2(longText.contains(u("\nгде Mᵢ,₁ — определитель порядка 9, полученный из A "
                                     "вычёркиванием i‑й строки и первого столбца:\nM₁,₁ = 1\n")),
                 qPrintable(longText));
        // The last two minors, on either side of the step from one digit to two, must have the
        // comma alike.
        QVERIFY2(longText.contains(u("\nM₉,₁ = 0\nM₁₀,₁ = 0\n")), qPrintable(longText));
        QVERIFY2(longText.endsWith(u("\ndet A = 1·1 − 1·0 + 1·0 − 1·0 + 1·0 − 1·0 + 1·0 − 1·0 + "
                                     "1·0 − 1·0 = 1 − 0 + 0 − 0 + 0 − 0 + 0 − 0 + 0 − 0 = 1")),
                 qPrintable(longText));
        QVERIFY(explain::determinant(a, 10, Form::Short)
                    .rich()
                    .startsWith(u("det A = a<sub>1,1</sub>·M<sub>1,1</sub> − a<sub>2,1</sub>")));

        // Above order 10 the short form leaves the minors' values to the long
        // one: 2 on the diagonal's head, 1 below it, det = 2.
        IntRows big(11, std::vector<int>(11, 0));
        for (int i = 0; i < 11; ++i)
            big[std::size_t(i)][std::size_t(i)] = 1;
        // Striking the first row and column leaves the identity of order 10, so M₁,₁ = 1 and the
        // determinant is 2·1.
        big[0][0] = 2;
        // No line of values stands between the symbols and the result. The last sign is a plus, as
        // row 11 is odd.
        QCOMPARE(explain::determinant(big, 11, Form::Short).plain(),
                 u("det A = a₁,₁·M₁,₁ − a₂,₁·M₂,₁ + … + a₁₁,₁·M₁₁,₁ = 2"));
        QVERIFY(explain::determinant(big, 11, Form::Long).plain().contains(u("\nM₁,₁ = 1\n")));
        // Order 9 writes no index of two digits: none takes the comma.
        IntRows nine(9, std::vector<int>(9, 0));
        for (int i = 0; i < 9; ++i)
            nine[std::size_t(i)][std::size_t(i)] = 1;
        QCOMPARE(explain::determinant(nine, 9, Form::Short).plain(),
                 u("det A = a₁₁·M₁₁ − a₂₁·M₂₁ + … + a₉₁·M₉₁ = 1·1 − 0·0 + … + 0·0 = 1"));
    }

    // A product over ten terms: c, a and b alike take the comma, row 1 and
    // column 1 included.
    void productIndicesOfOneStyle()
    {
        // The cell's own indices are 1 and 1, so the comma in c₁,₁ comes only from the ten terms
        // of the sum. Against a column of ones the total is 1 + 2 + … + 10 = 55.
        const DecimalMatrix a = matrixOf("1 2 3 4 5 6 7 8 9 10");
        DecimalMatrix b(10, 1);
        for (int i = 0; i < 10; ++i)
            b(i, 0) = 1;
        QCOMPARE(explain::product(a, b, 0, 0, Form::Short).plain(),
                 u("c₁,₁ = a₁,₁·b₁,₁ + a₁,₂·b₂,₁ + … + a₁,₁₀·b₁₀,₁ = 1·1 + 2·1 + … + 10·1 = "
                   "1 + 2 + … + 10 = 55"));
        // Nine terms keep every index at one digit. The second matrix is left at its initial
        // zeros, which also shows that zero products are written out like others.
        const DecimalMatrix nine = matrixOf("1 2 3 4 5 6 7 8 9");
        QCOMPARE(explain::product(nine, DecimalMatrix(9, 1), 0, 0, Form::Short).plain(),
                 u("c₁₁ = a₁₁·b₁₁ + a₁₂·b₂₁ + … + a₁₉·b₉₁ = 1·0 + 2·0 + … + 9·0 = 0 + 0 + … + 0 = "
                   "0"));
    }

    // A sum of more than kShortTerms terms keeps its first two and its last in the short form.
    void longSumShortened_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<bool>("longForm");
        QTest::addColumn<QString>("expected");
        // Four terms are the longest sum the short form still writes in full.
        QTest::newRow("4 terms stay")
            << "1 2 3 4" << false
            << u("c₁₁ = a₁₁·b₁₁ + a₁₂·b₂₁ + a₁₃·b₃₁ + a₁₄·b₄₁ = 1·2 + 2·2 + 3·2 + 4·2 = "
                 "2 + 4 + 6 + 8 = 20");
        // Symbols, values and finished products are all cut at the same places, while the total
        // counts the hidden terms too: 2 + 4 + 6 + 8 − 10 = 10, though the visible ones alone
        // would give −4.
        QTest::newRow("5 terms shortened")
            << "1 2 3 4 -5" << false
            << u("c₁₁ = a₁₁·b₁₁ + a₁₂·b₂₁ + … + a₁₅·b₅₁ = 1·2 + 2·2 + … + (−5)·2 = "
                 "2 + 4 + … + (−10) = 10");
        QTest::newRow("5 terms in full")
            << "1 2 3 4 -5" << true
            << u("c₁₁ = a₁₁·b₁₁ + a₁₂·b₂₁ + a₁₃·b₃₁ + a₁₄·b₄₁ + a₁₅·b₅₁ = "
                 "1·2 + 2·2 + 3·2 + 4·2 + (−5)·2 = 2 + 4 + 6 + 8 + (−10) = 10");
    }
    void longSumShortened()
    {
        QFETCH(QString, a);
        QFETCH(bool, longForm);
        QFETCH(QString, expected);
        const DecimalMatrix ma = matrixOf(a);
        // A column of twos with as many rows as a has columns, so each product is twice the
        // element of a.
        DecimalMatrix mb(ma.cols(), 1);
        for (int i = 0; i < mb.rows(); ++i)
            mb(i, 0) = 2;
        const Form form = longForm ? Form::Long : Form::Short;
        QCOMPARE(explain::product(ma, mb, 0, 0, form).plain(), expected);
        // The same column of twos as whole numbers: one row per term, each holding a single 2.
        IntRows ia, ib(std::size_t(mb.rows()), std::vector<int>{2});
        QVERIFY(intRowsOf(a, ia));
        QCOMPARE(explain::task::product(ia, ib, 0, 0, form).plain(), expected);
    }

    // Each call breaks one rule of its function, and the places just past the end are checked
    // against the shape of the result, not of the operand.
    void wrongPlacesThrow()
    {
        const DecimalMatrix a(2, 3), b(3, 2), c(2, 2);
        // Row 2 is the first one outside a matrix of two rows.
        QVERIFY_THROWS_EXCEPTION(RangeError, explain::scaled(1, a, 2, 0, Form::Short));
        QVERIFY_THROWS_EXCEPTION(RangeError, explain::sum(a, b, 0, 0, Form::Short));
        // The three columns of a don't match the two rows of c, so no product exists even for the
        // cell 0, 0.
        QVERIFY_THROWS_EXCEPTION(RangeError, explain::product(a, c, 0, 0, Form::Short));
        // The product of a and b is 2 by 2, so column 2 is outside it although a has such a
        // column.
        QVERIFY_THROWS_EXCEPTION(RangeError, explain::product(a, b, 0, 2, Form::Short));
        // The transposed a has three rows and two columns, so column 2 is outside the result while
        // it is a valid column of a.
        QVERIFY_THROWS_EXCEPTION(RangeError, explain::transposed(a, 0, 2, Form::Short));
        QVERIFY_THROWS_EXCEPTION(
            RangeError, explain::extreme(DecimalMatrix(0, 0), explain::Extreme::Min, Form::Short));
        // The explained cell is valid here; it is the row number 2 of the exchange itself that
        // lies outside.
        QVERIFY_THROWS_EXCEPTION(RangeError,
                                 explain::swapped(a, explain::Swap::Rows, 0, 2, 0, 0, Form::Short));
        // The second row is shorter than the order, and this has to be noticed before its missing
        // element is read.
        QVERIFY_THROWS_EXCEPTION(RangeError, explain::determinant({{1, 2}, {3}}, 2, Form::Short));
        QVERIFY_THROWS_EXCEPTION(RangeError, explain::task::sum({{1}}, {{1}}, 0, 1, Form::Short));
        // Order 0 is not an error: the text is simply empty.
        QVERIFY(explain::determinant({}, 0, Form::Long).plain().isEmpty());
    }

    // For random matrices, every cell's explanation (both forms) ends with the
    // value the operation itself gives that cell.
    void randomCellsEndWithTheResult()
    {
        std::mt19937 g(20261222);
        std::uniform_int_distribution<int> size(1, 6);
        for (int round = 0; round < 40; ++round) {
            // The shapes are tied together: a and b are both m by n, for the sum and the
            // difference, and bp is n by p, so that a * bp exists and is m by p.
            const int m = size(g), n = size(g), p = size(g);
            const DecimalMatrix a = randomMatrix(g, m, n), b = randomMatrix(g, m, n);
            const DecimalMatrix bp = randomMatrix(g, n, p);
            const int k = std::uniform_int_distribution<int>(-50, 50)(g);
            // The reference results come from the matrix operators, once per round, and the same
            // cells are then compared with both forms of the text.
            const DecimalMatrix scaled = a * k, sum = a + b, diff = a - b, prod = a * bp,
                                tr = a.transposed();
            for (Form form : {Form::Short, Form::Long}) {
                for (int i = 0; i < m; ++i)
                    for (int j = 0; j < n; ++j) {
                        QCOMPARE(lastNumber(explain::scaled(k, a, i, j, form).plain()),
                                 minusSigned(scaled(i, j)));
                        QCOMPARE(lastNumber(explain::sum(a, b, i, j, form).plain()),
                                 minusSigned(sum(i, j)));
                        QCOMPARE(lastNumber(explain::difference(a, b, i, j, form).plain()),
                                 minusSigned(diff(i, j)));
                        // i and j run over a, so the transposed cell is asked for with the two
                        // swapped. The loop thus covers every cell of the n by m result.
                        QCOMPARE(lastNumber(explain::transposed(a, j, i, form).plain()),
                                 minusSigned(tr(j, i)));
                    }
                // A loop of its own, because the product has p columns and not n.
                for (int i = 0; i < m; ++i)
                    for (int j = 0; j < p; ++j)
                        QCOMPARE(lastNumber(explain::product(a, bp, i, j, form).plain()),
                                 minusSigned(prod(i, j)));
            }
        }
    }

    // Small ranges make ties: the element named is the first of its value, read row by row.
    void randomExtremes()
    {
        std::mt19937 g(7);
        // Only seven different values for up to 25 cells, so the smallest and the largest often
        // occur more than once.
        std::uniform_int_distribution<int> size(1, 5), value(-3, 3);
        for (int round = 0; round < 200; ++round) {
            DecimalMatrix a(size(g), size(g));
            for (int i = 0; i < a.rows(); ++i)
                for (int j = 0; j < a.cols(); ++j)
                    a(i, j) = value(g);
            for (auto which : {explain::Extreme::Min, explain::Extreme::Max}) {
                const Decimal &best = which == explain::Extreme::Min ? a.min() : a.max();
                const explain::Cell at = explain::extremeCell(a, which);
                QCOMPARE(a(at.row, at.col), best);
                // t numbers the cells row by row and stops just before the one found. With four
                // columns and the find in row 1, column 2 it runs from 0 to 5, and 5 is row 1,
                // column 1. None of these may equal the extreme, which proves that the named cell
                // is the first.
                for (int t = 0; t < at.row * a.cols() + at.col; ++t)
                    QVERIFY(a(t / a.cols(), t % a.cols()) != best);
                for (Form form : {Form::Short, Form::Long})
                    QCOMPARE(lastNumber(explain::extreme(a, which, form).plain()),
                             minusSigned(best));
            }
        }
    }

    // Exchanges rows or columns in a copy and checks the source named for each cell against the
    // untouched original. x and y are drawn independently, so the exchange of a line with itself
    // occurs as well.
    void randomSwaps()
    {
        std::mt19937 g(11);
        std::uniform_int_distribution<int> size(1, 6);
        for (int round = 0; round < 30; ++round) {
            const DecimalMatrix before = randomMatrix(g, size(g), size(g));
            for (auto kind : {explain::Swap::Rows, explain::Swap::Columns}) {
                const bool rows = kind == explain::Swap::Rows;
                const int limit = rows ? before.rows() : before.cols();
                const int x = std::uniform_int_distribution<int>(0, limit - 1)(g);
                const int y = std::uniform_int_distribution<int>(0, limit - 1)(g);
                DecimalMatrix after = before;
                rows ? after.swapRows(x, y) : after.swapColumns(x, y);
                for (int i = 0; i < after.rows(); ++i)
                    for (int j = 0; j < after.cols(); ++j) {
                        // The source is a place in the matrix before the exchange, so its value
                        // there must equal the value now at i, j.
                        const explain::Cell from = explain::swapSource(kind, x, y, i, j);
                        QCOMPARE(before(from.row, from.col), after(i, j));
                        const int line = rows ? i : j;
                        // Equal values would hide a wrong source in the comparison above, so cells
                        // outside the two lines must name exactly their own place. The parentheses
                        // keep the comma inside the braces from splitting the macro's arguments.
                        if (line != x && line != y)
                            QCOMPARE(from, (explain::Cell{i, j}));
                        // The explanation is given the matrix after the exchange, together with x
                        // and y, and has to find the source place from these.
                        for (Form form : {Form::Short, Form::Long})
                            QCOMPARE(
                                lastNumber(explain::swapped(after, kind, x, y, i, j, form).plain()),
                                minusSigned(after(i, j)));
                    }
            }
        }
    }

    // Random determinants up to order 12 (and the exercises' tasks) end with the
    // value the determinant field shows; the long form's minors are checked one
    // by one, singular matrices included, since from order 8 they are found all
    // at once rather than each by itself.
    void randomDeterminants_data()
    {
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::addColumn<int>(
            "singular");  // 0 none, 1 a repeated row, 2 two repeated rows, 3 a repeated column
        QTest::newRow("small entries") << -9 << 9 << 0;
        QTest::newRow("full 32-bit range")
            << std::numeric_limits<int>::min() << std::numeric_limits<int>::max() << 0;
        // A minor that strikes neither of the two equal rows is 0, but those of the first and the
        // last row may differ from 0, although the determinant itself is 0.
        QTest::newRow("rank one short: a repeated row") << -9 << 9 << 1;
        // Striking one row can break only one of the two equal pairs, so the other makes every
        // minor 0. Two pairs need order 4 or more.
        QTest::newRow("rank two short: minors all 0") << -9 << 9 << 2;
        // The equal columns are the second and the last. Removing the first column keeps both, so
        // every minor is 0.
        QTest::newRow("repeated column: the first column's minors all 0") << -9 << 9 << 3;
    }
    void randomDeterminants()
    {
        QFETCH(int, lo);
        QFETCH(int, hi);
        QFETCH(int, singular);
        // Mixing the kind of singularity into the seed gives the rows that share lo = -9 different
        // matrices.
        std::mt19937 g(std::uint32_t(lo) ^ std::uint32_t(singular));
        for (int order = 1; order <= 12; ++order) {
            IntRows a = randomInts(g, order, order, lo, hi);
            // At order 1 the last row is the first one, so there is nothing to repeat.
            if ((singular == 1 || singular == 2) && order >= 2)
                a[std::size_t(order - 1)] = a[0];
            // Below order 4 the row order - 2 would be row 1 itself or the first row. At order 4
            // the rows 2 and 3 become copies of 1 and 0.
            if (singular == 2 && order >= 4)
                a[std::size_t(order - 2)] = a[1];
            // At order 2 the last column is column 1 itself, so the copy makes a pair only from
            // order 3 on.
            if (singular == 3 && order >= 3)
                for (auto &r : a)
                    r[std::size_t(order - 1)] = r[1];
            const QString det = minusSigned(calc::exactDeterminant(a, order));
            // Kept with the ASCII sign, as the digits argument is passed on raw, while det above
            // is converted for the comparison with the text.
            const std::string digits = calc::exactDeterminant(a, order);
            for (Form form : {Form::Short, Form::Long}) {
                QCOMPARE(lastNumber(explain::determinant(a, order, form).plain()), det);
                // Given the field's digits, it writes the same without computing them again.
                QCOMPARE(explain::determinant(a, order, form, digits).plain(),
                         explain::determinant(a, order, form).plain());
            }
            const QString longText = explain::determinant(a, order, Form::Long).plain();
            // Only from order 4 does the long form give the minors as plain lines of name and
            // value; order 3 works each of them out, and lower orders have none.
            if (order >= 4)
                for (int i = 0; i < order; ++i) {
                    // The line is searched with its breaks on both sides, otherwise "M₁₁ = 2"
                    // would also be found inside "M₁₁ = 20".
                    const QString line =
                        QLatin1Char('\n') + minorName(i, order) + QStringLiteral(" = ") +
                        minusSigned(
                            calc::exactDeterminant(firstColumnMinor(a, order, i), order - 1)) +
                        QLatin1Char('\n');
                    QVERIFY2(longText.contains(line),
                             qPrintable(QStringLiteral("order %1: %2").arg(order).arg(line)));
                }
        }
    }

    // Compares the whole-number explanations with the results of the tasks functions. With entries
    // and k up to 50 and sizes up to 4, a product cell is at most 4·50·50 = 10000 and a
    // determinant stays below 150 million in size, so no result is rounded and the plain number
    // can serve as the expected text.
    void randomTasks()
    {
        std::mt19937 g(5);
        std::uniform_int_distribution<int> size(2, 4), k(0, 50);
        for (int round = 0; round < 50; ++round) {
            const int m = size(g), n = size(g), p = size(g);
            const tasks::ScalarTask st{m, n, k(g), randomInts(g, m, n, 0, 50)};
            const tasks::PairTask pt{m, n, randomInts(g, m, n, 0, 50), randomInts(g, m, n, 0, 50)};
            const tasks::ProductTask prt{m, n, p, randomInts(g, m, n, 0, 50),
                                         randomInts(g, n, p, 0, 50)};
            const tasks::SquareTask sq{n, randomInts(g, n, n, 0, 50)};
            const auto scaled = tasks::scaled(st), sum = tasks::sum(pt),
                       diff = tasks::difference(pt);
            const auto prod = tasks::product(prt);
            for (Form form : {Form::Short, Form::Long}) {
                for (int i = 0; i < m; ++i)
                    for (int j = 0; j < n; ++j) {
                        // Reads the result matrix at the current i and j, which are captured by
                        // reference, and gives the cell the typographic minus that a negative
                        // difference needs.
                        const auto at = [&](const IntMatrix &c) {
                            return minusSigned(QString::number(c[i][j]));
                        };
                        QCOMPARE(lastNumber(explain::task::scaled(st.k, st.a, i, j, form).plain()),
                                 at(scaled));
                        QCOMPARE(lastNumber(explain::task::sum(pt.a, pt.b, i, j, form).plain()),
                                 at(sum));
                        QCOMPARE(
                            lastNumber(explain::task::difference(pt.a, pt.b, i, j, form).plain()),
                            at(diff));
                    }
                for (int i = 0; i < m; ++i)
                    for (int j = 0; j < p; ++j)
                        QCOMPARE(
                            lastNumber(explain::task::product(prt.a, prt.b, i, j, form).plain()),
                            minusSigned(QString::number(prod[i][j])));
                // Stands outside the cell loops because a determinant is one number for the whole
                // matrix.
                QCOMPARE(lastNumber(explain::task::determinant(sq.a, n, form).plain()),
                         minusSigned(QString::number(tasks::determinant(sq))));
            }
        }
    }
};

// Provides a main() without an application object, which is enough because the tests only build
// and compare values. The moc file is included below it since the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_APPLESS_MAIN(TestExplain)
#include "tst_core_explain.moc"
