// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/explain.h"

#include <flint/flint.h>

#include <algorithm>
#include <type_traits>
#include <utility>
#include <cstddef>
#include <string>
#include <vector>

#include "core/determinant.h"
#include "core/errors.h"
#include "core/explaindet.h"
#include "core/flint.h"

namespace explain {

using num::Decimal;
using num::DecimalMatrix;

namespace {

using written::Line;
using written::Op;

constexpr auto kBare = written::Place::Bare;
constexpr auto kFactor = written::Place::Factor;

// A number as it is written: its text, a leading '-' for its sign.
using Num = QString;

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

// Whether the indices of one explanation take the comma: all of them do once
// any has two digits (`largest` is the largest index it writes, from 0).
written::IndexStyle styleFor(int largest) { return written::IndexStyle::forLargest(largest + 1); }

// The lines of one explanation, every index of it in one style.
class Builder {
public:
    explicit Builder(written::IndexStyle style) : style_(style), line_(style) {}

    Line &line() { return line_; }
    Line &newline()
    {
        if (!std::exchange(inserted_, false))
            text_.lines.push_back(std::exchange(line_, Line(style_)));
        return line_;
    }
    Text take()
    {
        newline();
        return std::move(text_);
    }
    // Lines written elsewhere, after the current one; the next newline()
    // starts the line after them.
    template <class Write>
    void insert(Write write)
    {
        newline();
        write(text_.lines);
        inserted_ = true;
    }

private:
    written::IndexStyle style_;
    Line line_;
    Text text_;
    bool inserted_ = false;
};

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

bool shortened(int count, Form form) { return form == Form::Short && count > kShortTerms; }

// Writes a sum of count terms, term i by put(i, i is the head), each but the
// head after op(i); shortened to the first two, "…" and the last in the short form.
template <class OpOf, class Put>
void writeSum(Builder &b, int count, Form form, OpOf op, Put put)
{
    const bool cut = shortened(count, form);
    for (int i = 0; i < count; ++i) {
        if (cut && i == 2) {
            b.line().op(Op::Plus).ellipsis();
            i = count - 1;
        }
        if (i > 0)
            b.line().op(op(i));
        put(i, i == 0);
    }
}

Op plusOp(int) { return Op::Plus; }
// The expansion's signs (−1)^(i+1), i from 1; here i from 0.
Op alternatingOp(int i) { return i % 2 == 0 ? Op::Plus : Op::Minus; }

void checkCell(int row, int col, int rows, int cols)
{
    if (row < 0 || row >= rows || col < 0 || col >= cols)
        throw RangeError();
}

int rowsOf(const IntRows &a) { return int(a.size()); }
int colsOf(const IntRows &a) { return a.empty() ? 0 : int(a.front().size()); }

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

// ---- Determinants ----

using Big = exact::Integer;

Num shown(const Big &x) { return QString::fromStdString(exact::digits(&x.v)); }

using FlintMatrix = exact::Matrix;

// The top-left order x order block of a, checked.
void checkBlock(const IntRows &a, int order)
{
    if (rowsOf(a) < order)
        throw RangeError();
    for (int i = 0; i < order; ++i)
        if (int(a[std::size_t(i)].size()) < order)
            throw RangeError();
}

// Exact whole numbers (FLINT), as the calculator's determinant field.
class ExactOps {
public:
    using N = Big;

    // known: the determinant's digits when the caller has them already.
    ExactOps(const IntRows &a, int order, const std::string &known = {})
        : a_(a), order_(order), known_(known)
    {
    }

    N entry(int r, int c) const { return Big(a_[std::size_t(r)][std::size_t(c)]); }
    static N mul(const N &x, const N &y)
    {
        N out;
        fmpz_mul(&out.v, &x.v, &y.v);
        return out;
    }
    static N sub(const N &x, const N &y)
    {
        N out;
        fmpz_sub(&out.v, &x.v, &y.v);
        return out;
    }
    static bool isZero(const N &x) { return fmpz_is_zero(&x.v); }

    N whole() const
    {
        N det;
        if (!known_.empty() && fmpz_set_str(&det.v, known_.c_str(), 10) == 0)
            return det;
        return exact::determinant(
            order_, [this](slong i, slong j) { return a_[std::size_t(i)][std::size_t(j)]; });
    }

    // M_{i1} (i from 0): the determinant left when row i and the first column are struck out.
    N minor(int i) const
    {
        return exact::determinant(order_ - 1, [this, i](slong r, slong c) {
            return a_[std::size_t(r < i ? r : r + 1)][std::size_t(c + 1)];
        });
    }

    // M_{i1} for the rows asked (the others left 0). Their signed values, the
    // cofactors C_{i1}, make the vector c with Aᵀc = det·e₁ (the expansion
    // along the first column gives det, along any other column 0). From order
    // 8 on, one exact solve (or, when det = 0, the null space of Aᵀ and one
    // minor) gives them all, where a determinant per minor would take up to
    // order times as long.
    std::vector<N> minors(const std::vector<int> &rows, const N &det) const
    {
        std::vector<N> out(static_cast<std::size_t>(order_));
        if (order_ < 8) {
            for (int i : rows)
                out[std::size_t(i)] = minor(i);
            return out;
        }
        FlintMatrix at(order_, order_);
        for (int i = 0; i < order_; ++i)
            for (int j = 0; j < order_; ++j)
                fmpz_set_si(fmpz_mat_entry(at.m, j, i), a_[std::size_t(i)][std::size_t(j)]);
        if (!isZero(det)) {
            FlintMatrix e1(order_, 1);
            fmpz_one(fmpz_mat_entry(e1.m, 0, 0));
            FlintMatrix x(order_, 1);
            N den;
            fmpz_mat_solve(x.m, &den.v, at.m, e1.m);  // at·x = den·e₁
            for (int i = 0; i < order_; ++i) {
                fmpz *value = &out[std::size_t(i)].v;
                fmpz_mul(value, fmpz_mat_entry(x.m, i, 0), &det.v);
                fmpz_divexact(value, value, &den.v);
            }
        } else {
            // Aᵀc = 0. A null space of more than one dimension means rank
            // below order − 1: every minor is 0. Of one, c = λv, and one
            // minor where v is not 0 gives λ.
            FlintMatrix basis(order_, order_);
            if (fmpz_mat_nullspace(basis.m, at.m) != 1)
                return out;
            int k = 0;
            while (fmpz_is_zero(fmpz_mat_entry(basis.m, k, 0)))
                ++k;
            N ck = minor(k);
            if (k % 2 == 1)
                fmpz_neg(&ck.v, &ck.v);
            const fmpz *vk = fmpz_mat_entry(basis.m, k, 0);
            for (int i = 0; i < order_; ++i) {
                fmpz *value = &out[std::size_t(i)].v;
                fmpz_mul(value, &ck.v, fmpz_mat_entry(basis.m, i, 0));
                fmpz_divexact(value, value, vk);
            }
        }
        for (int i = 1; i < order_; i += 2)
            fmpz_neg(&out[std::size_t(i)].v, &out[std::size_t(i)].v);
        return out;
    }

private:
    const IntRows &a_;
    int order_;
    std::string known_;
};

// The exercises' 32-bit arithmetic, wrapping as the answers' does.
class WrapOps {
public:
    using N = int;

    WrapOps(const IntRows &a, int order) : a_(a), order_(order) {}

    N entry(int r, int c) const { return a_[std::size_t(r)][std::size_t(c)]; }
    static N mul(N x, N y) { return det32::mul(x, y); }
    static N sub(N x, N y) { return det32::sub(x, y); }

    N whole() const { return det32::Determinant(a_, order_); }
    N minor(int i) const
    {
        IntMatrix m;
        det32::Minor(a_, m, order_, i + 1, 1);
        return det32::Determinant(m, order_ - 1);
    }
    std::vector<N> minors(const std::vector<int> &rows, const N &) const
    {
        std::vector<N> out(static_cast<std::size_t>(order_));
        for (int i : rows)
            out[std::size_t(i)] = minor(i);
        return out;
    }

private:
    const IntRows &a_;
    int order_;
};

// `work`, when given, writes each minor's working in the long form in place
// of its value alone (ExactOps only).
template <class Ops>
Text determinantText(const Ops &ops, int order, Form form, const MinorWorking *work = nullptr)
{
    using N = typename Ops::N;
    if (order < 1)
        return {};
    Builder b(styleFor(order - 1));
    const auto el = [&b](int r, int c) { b.line().element("a", r, c); };
    const auto factor = [&ops, &b](int r, int c) {
        b.line().number(shown(ops.entry(r, c)), kFactor);
    };
    const N det = ops.whole();

    b.line().letter("det").word(" ").letter("A").op(Op::Equals);
    if (order == 1) {
        el(0, 0);
        b.line().op(Op::Equals).number(shown(det));
        return b.take();
    }
    // m₁₁·m₂₂ − m₂₁·m₁₂ of the 2 x 2 block on rows r1 < r2 and columns c1 < c2,
    // in letters, in numbers, and (long form) the two products; returns its value.
    const auto order2 = [&](int r1, int r2, int c1, int c2) {
        el(r1, c1);
        b.line().op(Op::Times);
        el(r2, c2);
        b.line().op(Op::Minus);
        el(r2, c1);
        b.line().op(Op::Times);
        el(r1, c2);
        b.line().op(Op::Equals);
        factor(r1, c1);
        b.line().op(Op::Times);
        factor(r2, c2);
        b.line().op(Op::Minus);
        factor(r2, c1);
        b.line().op(Op::Times);
        factor(r1, c2);
        const N p = Ops::mul(ops.entry(r1, c1), ops.entry(r2, c2));
        const N q = Ops::mul(ops.entry(r2, c1), ops.entry(r1, c2));
        if (form == Form::Long)
            b.line().op(Op::Equals).number(shown(p)).op(Op::Minus).number(shown(q), kFactor);
        return Ops::sub(p, q);
    };
    if (order == 2) {
        order2(0, 1, 0, 1);
        b.line().op(Op::Equals).number(shown(det));
        return b.take();
    }

    const auto minorName = [&b](int i) { b.line().letter("M").index(i, 0); };
    writeSum(b, order, form, alternatingOp, [&](int i, bool) {
        el(i, 0);
        b.line().op(Op::Times);
        minorName(i);
    });

    // The minors the text shows: all, or the three a shortened sum shows.
    std::vector<N> minors(static_cast<std::size_t>(order));
    std::vector<int> shownRows;
    if (shortened(order, form))
        shownRows = {0, 1, order - 1};
    else
        for (int i = 0; i < order; ++i)
            shownRows.push_back(i);

    if (form == Form::Long) {
        b.newline()
            .word("где ")
            .letter("M")
            .index(QStringLiteral("i"), QStringLiteral("1"))
            .word(" \u2014 определитель порядка " + QString::number(order - 1) + ", полученный из ")
            .letter("A")
            .word(" вычёркиванием ")
            .letter("i")
            .word(work && order > 3
                      ? "\u2011й строки и первого столбца; каждый разложен по своему первому "
                        "столбцу:"
                      : "\u2011й строки и первого столбца:");
        if (order > 3 && !work)
            minors = ops.minors(shownRows, det);
        for (int i = 0; i < order; ++i) {
            if (work && order > 3) {
                if constexpr (std::is_same_v<N, Big>)
                    b.insert([&](std::vector<Line> &lines) {
                        minors[std::size_t(i)] = (*work)(i, lines);
                    });
                continue;
            }
            b.newline();
            minorName(i);
            b.line().op(Op::Equals);
            if (order == 3) {
                const int r1 = i == 0 ? 1 : 0;
                const int r2 = i == 2 ? 1 : 2;
                minors[std::size_t(i)] = order2(r1, r2, 1, 2);
                b.line().op(Op::Equals);
            }
            b.line().number(shown(minors[std::size_t(i)]));
        }
        b.newline().letter("det").word(" ").letter("A");
    } else if (order == 3) {
        for (int i = 0; i < 3; ++i) {
            const int r1 = i == 0 ? 1 : 0;
            const int r2 = i == 2 ? 1 : 2;
            minors[std::size_t(i)] = Ops::sub(Ops::mul(ops.entry(r1, 1), ops.entry(r2, 2)),
                                              Ops::mul(ops.entry(r2, 1), ops.entry(r1, 2)));
        }
    } else if (order <= kShortMinorsOrder) {
        minors = ops.minors(shownRows, det);
    }
    // A tooltip of a large order gives the expansion in letters and the value:
    // its minors would take longer than the determinant itself and run to
    // hundreds of digits each; "Решение" shows them.
    if (form == Form::Long || order <= kShortMinorsOrder) {
        b.line().op(Op::Equals);
        writeSum(b, order, form, alternatingOp, [&](int i, bool) {
            factor(i, 0);
            b.line().op(Op::Times).number(shown(minors[std::size_t(i)]), kFactor);
        });
    }
    if (form == Form::Long) {
        b.line().op(Op::Equals);
        writeSum(b, order, form, alternatingOp, [&](int i, bool head) {
            b.line().number(shown(Ops::mul(ops.entry(i, 0), minors[std::size_t(i)])),
                            head ? kBare : kFactor);
        });
    }
    b.line().op(Op::Equals).number(shown(det));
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

Text determinant(const IntRows &a, int order, Form form, const std::string &value)
{
    checkBlock(a, order);
    return determinantText(ExactOps(a, order, value), order, form);
}

Text determinant(const IntRows &a, int order, const std::string &value, const MinorWorking &work)
{
    checkBlock(a, order);
    return determinantText(ExactOps(a, order, value), order, Form::Long, &work);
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

Text determinant(const IntRows &a, int order, Form form)
{
    checkBlock(a, order);
    return determinantText(WrapOps(a, order), order, form);
}

}  // namespace task

}  // namespace explain
