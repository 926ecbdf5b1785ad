// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rowtrail.h"

#include <QStringList>
#include <algorithm>

#include "core/rowform.h"
#include "core/written.h"

namespace rowtrail {

namespace {

using num::Fraction;
using rowops::Kind;
using rowops::Operation;

QString n(int index) { return QString::number(index + 1); }

// Index 0 is the starting matrix and index i the one after step i, kept at position i − 1 of
// steps(). The index must lie in 0..steps().size(), since a span does not check its subscript. The
// result refers into the session and must not outlive a change to it.
const rowops::Matrix &matrixAt(const rowops::Session &s, int index)
{
    return index == 0 ? s.start() : s.steps()[std::size_t(index - 1)].after;
}

}  // namespace

// A swap and an addition are finished inside the switch and return there; a scaling writes just
// its factor, breaks, and gets its "R₂ → R₂" from the lines after the switch. A new case that
// breaks would end with that tail as well.
written::Line notationLine(const Operation &op, num::Style style)
{
    written::Line out;
    auto row = [&out](int index) { out.letter("R").index(n(index), QString()); };
    auto factor = [&out, style](const Fraction &k) {
        // An integer factor is written with Style::Fraction whatever style was asked for, so the
        // style matters here for non-integers alone.
        out.number(k.text(k.isInteger() ? num::Style::Fraction : style), written::Place::Factor);
        out.op(written::Op::Times);
    };
    switch (op.kind) {
    case Kind::Swap:
        row(op.row);
        out.word(" ↔ ");
        row(op.other);
        return out;
    case Kind::Scale: factor(op.factor); break;
    case Kind::AddMultiple:
        row(op.row);
        out.op(written::Op::Plus);
        factor(op.factor);
        row(op.other);
        out.word(" → ");
        row(op.row);
        return out;
    }
    row(op.row);
    out.word(" → ");
    row(op.row);
    return out;
}

QString notation(const Operation &op, num::Style style)
{
    return written::plain(notationLine(op, style));
}

written::Line sentenceLine(const rowops::Step &step, bool square, num::Style style)
{
    const Operation &op = step.op;
    written::Line out;
    const QString k = op.factor.text(style);
    switch (op.kind) {
    case Kind::Swap:
        // The smaller number comes first: row = 2 and other = 0 read "строки 1 и 3", while
        // notationLine() keeps the order of the operation, "R₃ ↔ R₁".
        out.word(QStringLiteral("Поменяли местами строки %1 и %2")
                     .arg(n(std::min(op.row, op.other)), n(std::max(op.row, op.other))));
        if (square)
            out.word(": знак определителя сменился");
        break;
    case Kind::Scale:
        out.word(QStringLiteral("Умножили строку %1 на ").arg(n(op.row))).number(k);
        // Multiplying by 1 leaves the determinant as it was, so this case gets the wording of an
        // addition instead of "умножился на 1".
        if (square && op.factor.isOne())
            out.word(": определитель не изменился");
        else if (square)
            out.word(": определитель умножился на ").number(k);
        break;
    case Kind::AddMultiple:
        out.word(QStringLiteral("К строке %1 прибавили строку %2, умноженную на ")
                     .arg(n(op.row), n(op.other)))
            .number(k);
        if (square)
            out.word(": определитель не изменился");
        break;
    }
    if (step.byHand)
        out.word(" (посчитано самостоятельно)");
    if (step.byProgram)
        out.word(" (шаг программы)");
    return out;
}

QString sentence(const rowops::Step &step, bool square, num::Style style)
{
    return written::plain(sentenceLine(step, square, style));
}

written::Line determinantLine(const rowops::Session &session, num::Style style)
{
    return determinantLine(session.current(), session.factor(), style);
}

// Since det m = factor · det A, the value of det A is the product of m's diagonal divided by
// factor. The factor must not be 0 for that division.
written::Line determinantLine(const rowops::Matrix &m, const num::Fraction &factor,
                              num::Style style)
{
    written::Line out;
    if (!m.isSquare())
        return out.word("Определитель есть только у квадратной матрицы");
    const Fraction f = factor;
    out.letter("det").word(" (текущей)").op(written::Op::Equals);
    if (f == Fraction(-1))
        out.op(written::Op::Sign);
    else if (!f.isOne())
        out.number(f.text(style)).word(" · ");
    out.letter("det").word(" ").letter("A");
    // The product of the diagonal is sure to equal the determinant when the matrix is triangular;
    // for another the line ends with the relation between the two determinants.
    if (!rowform::isTriangular(m))
        return out;
    Fraction product(1);
    written::Line terms;
    for (int i = 0; i < m.rows(); ++i) {
        product *= m(i, i);
        if (i > 0)
            terms.op(written::Op::Times);
        terms.number(m(i, i).text(style), i == 0 ? written::Place::Bare : written::Place::Factor);
    }
    out.word("; ").letter("det").word(" ").letter("A").op(written::Op::Equals);
    const bool several = m.rows() > 1;
    if (f.isOne()) {
        out.append(terms);
    } else if (f == Fraction(-1)) {
        // Brackets keep the minus apart from a first term that may be negative itself: diagonal
        // −2, 3 gives −(−2·3) = 6.
        out.op(written::Op::Sign).op(written::Op::Open).append(terms).op(written::Op::Close);
    } else {
        // Diagonal 2, −1, 6 with factor −1/12: the product is −12, and −12 : (−1/12) = 144. A
        // single diagonal element needs no brackets before the division.
        if (several)
            out.op(written::Op::Open);
        out.append(terms);
        if (several)
            out.op(written::Op::Close);
        out.word(" : ").number(f.text(style), written::Place::Factor);
    }
    // A 1 x 1 matrix with factor 1 already shows its value as the single term, so a second "="
    // would repeat it.
    if (several || !f.isOne())
        out.op(written::Op::Equals).number((product / f).text(style));
    return out;
}

QString determinant(const rowops::Session &session, num::Style style)
{
    return written::plain(determinantLine(session, style));
}

TextMatrix texts(const rowops::Matrix &m, num::Style style)
{
    TextMatrix out(m.rows(), m.cols());
    for (int i = 0; i < m.rows(); ++i)
        for (int j = 0; j < m.cols(); ++j)
            out[{i, j}] = m(i, j).text(style);
    return out;
}

worksheet::Sheet line(const rowops::Session &session, int index, num::Style style)
{
    worksheet::Sheet out;
    const rowops::Matrix &m = matrixAt(session, index);
    // The starting matrix has no step behind it; without this return index − 1 would become a huge
    // size_t below.
    if (index == 0) {
        out.add(QStringLiteral("Исходная матрица:"));
        out.addMatrix(QStringLiteral("A"), texts(m, style));
        return out;
    }
    const rowops::Step &step = session.steps()[std::size_t(index - 1)];
    out.add(out.line()
                .word(QStringLiteral("%1. ").arg(index))
                .append(sentenceLine(step, m.isSquare(), style)));
    out.addMatrix(notationLine(step.op, style).word(":  "), texts(m, style),
                  worksheet::Brackets::Round);
    return out;
}

worksheet::Sheet sheet(const rowops::Session &session, num::Style style)
{
    worksheet::Sheet out;
    // The bound is inclusive: n steps done give n + 1 lines, counting the starting matrix. Undone
    // steps are not in steps() and stay out of the solution; current() below is the matrix of the
    // last line.
    for (int i = 0; i <= int(session.steps().size()); ++i)
        out.append(line(session, i, style));
    out.add(QStringLiteral("Вид матрицы: ") + rowform::judge(session.current(), style).text);
    out.add(out.line().word("Определитель: ").append(determinantLine(session, style)));
    return out;
}

QString spoken(const rowops::Session &session, int index, num::Style style)
{
    const rowops::Matrix &m = matrixAt(session, index);
    written::Line out;
    if (index == 0)
        out.word("Исходная матрица ").letter("A");
    else
        out.word(QStringLiteral("Шаг %1. ").arg(index))
            .append(sentenceLine(session.steps()[std::size_t(index - 1)], m.isSquare(), style));
    out.word(". ");
    for (int i = 0; i < m.rows(); ++i) {
        // For the rows 1, 2 and 3, 4 the loops give "строка 1: 1, 2; строка 2: 3, 4".
        out.word(QString::fromUtf8(i > 0 ? "; строка %1: " : "строка %1: ").arg(i + 1));
        for (int j = 0; j < m.cols(); ++j) {
            if (j > 0)
                out.word(", ");
            out.number(m(i, j).text(style));
        }
    }
    return written::spoken(out);
}

}  // namespace rowtrail
