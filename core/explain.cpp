// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/explain.h"

#include <algorithm>
#include <utility>
#include <cstddef>
#include <string>
#include <vector>

#include "core/determinant.h"
#include "core/errors.h"
#include "core/explainwriter.h"

namespace explain {

using num::Decimal;
using num::DecimalMatrix;

namespace {

using namespace writer;

// More zeros than this that only place the digits (0,000…01, 1000…0) and a
// number is written in the exact scientific form instead: only pasted
// exponents and what is computed from them get there.
constexpr std::int64_t kMaxPlaceZeros = 30;

// Every digit of d, as the pupil typed such a number: 1000000000000000,
// 0,333333333333333333, 0,00001; trailing zeros of a fraction dropped.
QString exactText(const Decimal &d)
{
    if (d.isZero())
        return QStringLiteral("0");
    std::string digits = d.mantissaDigits();
    const bool negative = digits.front() == '-';
    if (negative)
        digits.erase(0, 1);
    const std::int64_t point = std::int64_t(digits.size()) + d.exponent();  // digits before ','
    std::string out;
    if (d.exponent() >= 0) {
        if (d.exponent() > kMaxPlaceZeros)
            return d.toExactString();
        out = digits + std::string(std::size_t(d.exponent()), '0');
    } else if (point > 0) {
        out = digits.substr(0, std::size_t(point)) + ',' + digits.substr(std::size_t(point));
    } else {
        if (-point > kMaxPlaceZeros)
            return d.toExactString();
        out = "0," + std::string(std::size_t(-point), '0') + digits;
    }
    return QString::fromLatin1(negative ? '-' + out : out);
}

// Operands and results are written exactly as stored, every digit.
Num shown(const Decimal &d) { return exactText(d); }
Num shown(int v) { return QString::number(v); }

// A result as its cell (or field) shows it beside its exact value: the
// exercises' whole numbers are shown whole; a Decimal is shown with 15
// significant digits, which may round it or write it in the scientific form.
struct Shown {
    Num exact;
    QString cell;  // empty when the cell shows the exact text
    bool rounded = false;
};

Shown outcome(const Decimal &d)
{
    Shown r{shown(d), {}, false};
    const QString cell = d.toDisplay();
    if (cell != r.exact) {
        r.cell = cell;
        r.rounded = cell != d.toExactString();
    }
    return r;
}
Shown outcome(int v) { return {shown(v), {}, false}; }

// Where the result is shown, for the long form's note on rounding.
enum class Place { Cell, Field };

// The end of every explanation: "= <exact result>", then, when the cell
// shows it otherwise, "= 1E15" or "≈ 1" (the short form), or a line that says
// the cell shows it rounded to 15 significant digits, naming it by `name`.
template <class Name>
void finish(Builder &b, const Shown &r, Form form, Place place, Name name)
{
    b.line().op(Op::Equals).number(r.exact);
    if (r.cell.isEmpty())
        return;
    if (!r.rounded) {
        b.line().op(Op::Equals).number(r.cell);
    } else if (form == Form::Short) {
        b.line().op(Op::About).number(r.cell);
    } else {
        b.newline()
            .word(place == Place::Cell ? "В ячейке" : "В поле")
            .word(" число округлено до 15 значащих цифр: ");
        name(b.line());
        b.line().op(Op::About).number(r.cell);
    }
}

void checkCell(int row, int col, int rows, int cols)
{
    if (row < 0 || row >= rows || col < 0 || col >= cols)
        throw RangeError();
}

// The element of rows checked against its own row too, as rows may differ in length.
int entry(const IntRows &a, int row, int col)
{
    if (row < 0 || row >= rowsOf(a) || col < 0 || col >= int(a[std::size_t(row)].size()))
        throw RangeError();
    return a[std::size_t(row)][std::size_t(col)];
}

// "c₁₂ = k·a₁₂ = 5·(−2) = −10", "c₁₂ = a₁₂ + b₁₂ = 2 + 6 = 8" and the like:
// the same words for the calculator's and the exercises' numbers.
Text scaledText(const Num &k, const Num &x, const Shown &c, int row, int col, Form form)
{
    Builder b(styleFor(std::max(row, col)));
    b.line().element("c", row, col).op(Op::Equals).letter("k").op(Op::Times);
    b.line()
        .element("a", row, col)
        .op(Op::Equals)
        .number(k, kFactor)
        .op(Op::Times)
        .number(x, kFactor);
    finish(b, c, form, Place::Cell, [&](Line &n) { n.element("c", row, col); });
    return b.take();
}

Text pairText(Op op, const Num &x, const Num &y, const Shown &c, int row, int col, Form form)
{
    Builder b(styleFor(std::max(row, col)));
    b.line().element("c", row, col).op(Op::Equals);
    b.line().element("a", row, col).op(op);
    b.line().element("b", row, col).op(Op::Equals).number(x).op(op).number(y, kFactor);
    finish(b, c, form, Place::Cell, [&](Line &n) { n.element("c", row, col); });
    return b.take();
}

// factorA(s), factorB(s) and term(s) are the numbers of the s-th product.
template <class FA, class FB, class T>
Text productText(int inner, int row, int col, Form form, FA factorA, FB factorB, T term,
                 const Shown &c)
{
    // The inner index runs to inner − 1, and a shortened sum shows its last term.
    Builder b(styleFor(std::max({row, col, inner - 1})));
    b.line().element("c", row, col).op(Op::Equals);
    if (inner > 0) {
        // Three sums: a·b with their indices, the factors, the terms; then the result.
        b.line().reserve(std::size_t(shortened(inner, form) ? 3 : inner) * 12 + 16);
        writeSum(b, inner, form, plusOp, [&](int s, bool) {
            b.line().element("a", row, s).op(Op::Times).element("b", s, col);
        });
        b.line().op(Op::Equals);
        writeSum(b, inner, form, plusOp, [&](int s, bool) {
            b.line().number(factorA(s), kFactor).op(Op::Times).number(factorB(s), kFactor);
        });
        if (inner > 1) {
            b.line().op(Op::Equals);
            writeSum(b, inner, form, plusOp,
                     [&](int s, bool head) { b.line().number(term(s), head ? kBare : kFactor); });
        }
        finish(b, c, form, Place::Cell, [&](Line &n) { n.element("c", row, col); });
        return b.take();
    }
    b.line().number(c.exact);
    return b.take();
}

}  // namespace

// ---- The calculator ----

Text scaled(const Decimal &k, const DecimalMatrix &a, int row, int col, Form form)
{
    const Decimal &x = a.at(row, col);
    return scaledText(shown(k), shown(x), outcome(k * x), row, col, form);
}

Text sum(const DecimalMatrix &a, const DecimalMatrix &b, int row, int col, Form form)
{
    if (a.rows() != b.rows() || a.cols() != b.cols())
        throw RangeError();
    const Decimal &x = a.at(row, col);
    const Decimal &y = b.at(row, col);
    return pairText(Op::Plus, shown(x), shown(y), outcome(x + y), row, col, form);
}

Text difference(const DecimalMatrix &a, const DecimalMatrix &b, int row, int col, Form form)
{
    if (a.rows() != b.rows() || a.cols() != b.cols())
        throw RangeError();
    const Decimal &x = a.at(row, col);
    const Decimal &y = b.at(row, col);
    return pairText(Op::Minus, shown(x), shown(y), outcome(x - y), row, col, form);
}

Text product(const DecimalMatrix &a, const DecimalMatrix &b, int row, int col, Form form)
{
    if (a.cols() != b.rows())
        throw RangeError();
    checkCell(row, col, a.rows(), b.cols());
    const int inner = a.cols();
    std::vector<Decimal> terms(static_cast<std::size_t>(inner));
    Decimal c;
    for (int s = 0; s < inner; ++s) {
        terms[std::size_t(s)] = a(row, s) * b(s, col);
        c += terms[std::size_t(s)];
    }
    return productText(
        inner, row, col, form, [&](int s) { return shown(a(row, s)); },
        [&](int s) { return shown(b(s, col)); },
        [&](int s) { return shown(terms[std::size_t(s)]); }, outcome(c));
}

Text transposed(const DecimalMatrix &a, int row, int col, Form form)
{
    const Decimal &x = a.at(col, row);
    Builder b(styleFor(std::max(row, col)));
    const auto name = [&](Line &n) { n.letter("a").power(QStringLiteral("T")).index(row, col); };
    if (form == Form::Long)
        b.line()
            .word("Строки ")
            .letter("A")
            .power(QStringLiteral("T"))
            .word(" \u2014 это столбцы ")
            .letter("A")
            .word(": ");
    name(b.line());
    b.line().op(Op::Equals).element("a", col, row);
    finish(b, outcome(x), form, Place::Cell, name);
    return b.take();
}

Cell extremeCell(const DecimalMatrix &a, Extreme which)
{
    if (a.rows() == 0 || a.cols() == 0)
        throw RangeError();
    Cell best;
    for (int i = 0; i < a.rows(); ++i)
        for (int j = 0; j < a.cols(); ++j) {
            const Decimal &x = a(i, j);
            const Decimal &y = a(best.row, best.col);
            if (which == Extreme::Min ? x < y : x > y)
                best = {i, j};
        }
    return best;
}

Text extreme(const DecimalMatrix &a, Extreme which, Form form)
{
    const Cell at = extremeCell(a, which);
    const Decimal &x = a(at.row, at.col);
    const bool isMin = which == Extreme::Min;
    Builder b(styleFor(std::max(at.row, at.col)));
    if (form == Form::Long) {
        bool repeated = false;
        for (int i = 0; i < a.rows() && !repeated; ++i)
            for (int j = 0; j < a.cols() && !repeated; ++j)
                repeated = Cell{i, j} != at && a(i, j) == x;
        if (repeated)
            b.line().word("Это значение встречается в матрице не один раз; назван первый такой "
                          "элемент, если читать матрицу по строкам, каждую слева направо.");
        if (repeated)
            b.newline();
        b.line()
            .word(isMin ? "Наименьший" : "Наибольший")
            .word(" элемент стоит в строке " + QString::number(at.row + 1) + ", столбце " +
                  QString::number(at.col + 1) + ": ");
    }
    const auto name = [&](Line &n) { n.letter(isMin ? "min" : "max"); };
    name(b.line());
    b.line().op(Op::Equals).element("a", at.row, at.col);
    finish(b, outcome(x), form, Place::Field, name);
    return b.take();
}

Cell swapSource(Swap kind, int x, int y, int row, int col)
{
    int &moved = kind == Swap::Rows ? row : col;
    if (moved == x)
        moved = y;
    else if (moved == y)
        moved = x;
    return {row, col};
}

Text swapped(const DecimalMatrix &result, Swap kind, int x, int y, int row, int col, Form form)
{
    const bool rows = kind == Swap::Rows;
    const int limit = rows ? result.rows() : result.cols();
    if (x < 0 || x >= limit || y < 0 || y >= limit)
        throw RangeError();
    const Decimal &value = result.at(row, col);
    const Cell from = swapSource(kind, x, y, row, col);
    const bool moved = from != Cell{row, col};
    Builder b(styleFor(std::max(from.row, from.col)));
    Line &l = b.line();
    if (form == Form::Long) {
        if (x == y)
            l.word("Номера совпадают, матрица осталась прежней; ");
        else
            l.word((rows ? "Строки " : "Столбцы ") + QString::number(x + 1) + " и " +
                   QString::number(y + 1) + " переставлены местами; ")
                .word(moved ? "этот элемент \u2014 "
                            : (rows ? "эта строка не менялась, элемент "
                                    : "этот столбец не менялся, элемент "));
    }
    if (moved)
        l.word("из строки " + QString::number(from.row + 1) + ", столбца " +
               QString::number(from.col + 1) + ": ");
    else
        l.word("на своём месте: ");
    l.element("a", from.row, from.col);
    finish(b, outcome(value), form, Place::Cell,
           [&](Line &n) { n.element("a", from.row, from.col); });
    return b.take();
}

// ---- The exercises ----

namespace task {

Text scaled(int k, const IntRows &a, int row, int col, Form form)
{
    const int x = entry(a, row, col);
    return scaledText(shown(k), shown(x), outcome(det32::mul(k, x)), row, col, form);
}

Text sum(const IntRows &a, const IntRows &b, int row, int col, Form form)
{
    const int x = entry(a, row, col);
    const int y = entry(b, row, col);
    return pairText(Op::Plus, shown(x), shown(y), outcome(det32::add(x, y)), row, col, form);
}

Text difference(const IntRows &a, const IntRows &b, int row, int col, Form form)
{
    const int x = entry(a, row, col);
    const int y = entry(b, row, col);
    return pairText(Op::Minus, shown(x), shown(y), outcome(det32::sub(x, y)), row, col, form);
}

Text product(const IntRows &a, const IntRows &b, int row, int col, Form form)
{
    const int inner = row >= 0 && row < rowsOf(a) ? int(a[std::size_t(row)].size()) : 0;
    checkCell(row, col, rowsOf(a), colsOf(b));
    std::vector<int> terms(static_cast<std::size_t>(inner));
    int c = 0;
    for (int s = 0; s < inner; ++s) {
        terms[std::size_t(s)] = det32::mul(entry(a, row, s), entry(b, s, col));
        c = det32::add(c, terms[std::size_t(s)]);
    }
    return productText(
        inner, row, col, form, [&](int s) { return shown(entry(a, row, s)); },
        [&](int s) { return shown(entry(b, s, col)); },
        [&](int s) { return shown(terms[std::size_t(s)]); }, outcome(c));
}

}  // namespace task

}  // namespace explain
