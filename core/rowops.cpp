// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rowops.h"

#include "core/errors.h"

namespace rowops {

namespace {

using num::Fraction;

// Carries out elementary row operations, keeps their history, checks a row typed by the user and
// proposes operations that make an element 0 or 1. refusal() is the common gate: applied() and
// checkRow() throw when it objects, while Session::take() hands its sentence back to the caller. A
// session keeps steps and determinant factors side by side, and done_ says how many of them are in
// force. The hints only describe an operation; applying it is up to the caller.
QString n(int index) { return QString::number(index + 1); }

bool inside(const Matrix &m, int row) { return row >= 0 && row < m.rows(); }

}  // namespace

// An empty string means that the operation is allowed. Indices are checked before anything else,
// and Scale skips the check of op.other, which it does not use.
QString refusal(const Matrix &m, const Operation &op)
{
    if (!inside(m, op.row) || (op.kind != Kind::Scale && !inside(m, op.other)))
        return QStringLiteral("В матрице %1 строк: такой строки нет").arg(m.rows());
    switch (op.kind) {
    case Kind::Swap:
        if (op.row == op.other)
            return QStringLiteral("Строку нельзя поменять местами с ней самой: выберите "
                                  "другую строку");
        break;
    case Kind::Scale:
        if (op.factor.isZero())
            return QStringLiteral("На 0 умножать строку нельзя: строка стала бы нулевой, и "
                                  "прежнюю матрицу уже не вернуть — такое преобразование не "
                                  "равносильное");
        break;
    case Kind::AddMultiple:
        if (op.row == op.other)
            return QStringLiteral("Строку нельзя прибавить к ней самой: выберите другую "
                                  "строку (R + k·R — это умножение строки на 1 + k)");
        break;
    }
    return {};
}

// Reads from m and writes to a copy, so a swap needs no temporary and every element is computed
// from the old values. The caller's matrix stays unchanged, and a refused operation throws before
// any work.
Matrix applied(const Matrix &m, const Operation &op)
{
    if (!refusal(m, op).isEmpty())
        throw RangeError();
    Matrix out = m;
    for (int c = 0; c < m.cols(); ++c) {
        switch (op.kind) {
        case Kind::Swap:
            out(op.row, c) = m(op.other, c);
            out(op.other, c) = m(op.row, c);
            break;
        case Kind::Scale: out(op.row, c) *= op.factor; break;
        case Kind::AddMultiple:
            // A zero in the added row leaves the copied element as it is. Row (1, 2) plus -2 times
            // row (0, 3) gives (1, -4), with only the second element computed.
            if (!m(op.other, c).isZero())
                out(op.row, c) += op.factor * m(op.other, c);
            break;
        }
    }
    return out;
}

// What the operation multiplies the determinant by: a swap flips its sign, scaling by k multiplies
// it by k, and adding a multiple of another row leaves it alone.
num::Fraction determinantMultiplier(const Operation &op)
{
    switch (op.kind) {
    case Kind::Swap: return -1;
    case Kind::Scale: return op.factor;
    case Kind::AddMultiple: break;
    }
    return 1;
}

QString Session::apply(const Operation &op, bool byHand) { return take(op, byHand, false); }

QString Session::applyByProgram(const Operation &op) { return take(op, false, true); }

// Returns the reason and leaves the history alone when the operation is refused, or an empty
// string once the step is recorded. The two flags are only stored with the step; they do not
// affect the result.
QString Session::take(const Operation &op, bool byHand, bool byProgram)
{
    const Matrix &now = current();
    if (QString why = refusal(now, op); !why.isEmpty())
        return why;
    // The new matrix and factor are worked out before the history is touched, so an exception from
    // either keeps the undone steps available for redo().
    Step step{op, applied(now, op), byHand, byProgram};
    const Fraction f = factor() * determinantMultiplier(op);
    // A new operation discards the undone steps. With five steps and two undone, done_ is 3: both
    // lists are cut to 3 and the new step becomes the fourth. They must be cut and extended
    // together, as done_ serves for both.
    steps_.resize(done_);
    factors_.resize(done_);
    steps_.push_back(std::move(step));
    factors_.push_back(f);
    ++done_;
    return {};
}

// Only the count moves; the step stays stored so that redo() can bring it back. With nothing done
// the call has no effect.
void Session::undo()
{
    if (done_ > 0)
        --done_;
}

void Session::redo()
{
    if (done_ < steps_.size())
        ++done_;
}

// Compares the typed entries with row op.row of the result, one column at a time; an empty list
// means that all are right. After a swap the other row is not checked. An operation that refusal()
// rejects throws.
std::vector<WrongColumn> checkRow(const Matrix &m, const Operation &op,
                                  std::span<const QString> typed, num::Style style)
{
    if (!refusal(m, op).isEmpty())
        throw RangeError();
    const Matrix right = applied(m, op);
    std::vector<WrongColumn> wrong;
    for (int c = 0; c < m.cols(); ++c) {
        const QString head = QStringLiteral("Столбец %1").arg(c + 1);
        // A column with no typed entry is parsed as an empty string instead of being read past the
        // end of the span; entries beyond the last column are ignored.
        const num::Reading got =
            num::parseFraction(std::size_t(c) < typed.size() ? typed[std::size_t(c)] : QString());
        if (!got.value) {
            wrong.push_back({c, head + QStringLiteral(": ") + got.refusal});
            continue;
        }
        const Fraction &want = right(op.row, c);
        if (*got.value == want)
            continue;
        // The explanation is built from the elements before the operation. For 1 in the row, 3 in
        // the other row and a factor of -2, it shows the sum that leads to -5.
        QString how;
        switch (op.kind) {
        case Kind::Swap:
            how = QStringLiteral("в строке %1 стоит %2").arg(n(op.other), want.text(style));
            break;
        case Kind::Scale:
            how = op.factor.factorText(style) + QStringLiteral("·") +
                  m(op.row, c).factorText(style) + QStringLiteral(" = ") + want.text(style);
            break;
        case Kind::AddMultiple:
            how = m(op.row, c).text(style) + QStringLiteral(" + ") + op.factor.factorText(style) +
                  QStringLiteral("·") + m(op.other, c).factorText(style) + QStringLiteral(" = ") +
                  want.text(style);
            break;
        }
        wrong.push_back({c, head + QStringLiteral(" неверно: ") + how +
                                QStringLiteral(", а у вас ") + got.value->text(style)});
    }
    return wrong;
}

// Looks for a row whose multiple cancels the element. When there is nothing to do or no such row
// exists, the operation is empty and the text says why.
Hint makeZero(const Matrix &m, Cell at, num::Style style)
{
    const Fraction &a = m(at.row, at.col);
    if (a.isZero())
        return {std::nullopt, QStringLiteral("Элемент уже равен 0")};
    // A row with zeros left of the column keeps the zeros already made there.
    int best = -1;
    // The first row with zeros left of the column wins; failing that, the first row with a
    // non-zero element in it. To clear the 4 in (5, 4) below (1, 2) and (0, 3), the first row is
    // noted as a fallback and the second is chosen. In column 0 nothing lies to the left, so the
    // first usable row is taken.
    for (int p = 0; p < m.rows(); ++p) {
        if (p == at.row || m(p, at.col).isZero())
            continue;
        bool leadingZeros = true;
        for (int c = 0; c < at.col && leadingZeros; ++c)
            leadingZeros = m(p, c).isZero();
        if (leadingZeros) {
            best = p;
            break;
        }
        if (best < 0)
            best = p;
    }
    if (best < 0)
        return {std::nullopt,
                QStringLiteral("В столбце %1 нет другой строки с ненулевым элементом: "
                               "прибавлением строки этот элемент не обнулить")
                    .arg(at.col + 1)};
    const Fraction &b = m(best, at.col);
    // Solves a + k·b = 0; b is non-zero by the choice of row. For a = 4 and b = 3, k is -4/3.
    const Fraction k = -a / b;
    return {Operation{Kind::AddMultiple, at.row, best, k},
            QStringLiteral("К строке %1 прибавим строку %2, умноженную на k = −%3/%4 = %5")
                .arg(n(at.row), n(best), a.factorText(style), b.factorText(style), k.text(style))};
}

// Proposes scaling the row by 1/a, so 2/3 calls for 3/2. Zero is turned away first, which keeps it
// out of the division.
Hint makeOne(const Matrix &m, Cell at, num::Style style)
{
    const Fraction &a = m(at.row, at.col);
    if (a.isZero())
        return {std::nullopt,
                QStringLiteral("Элемент равен 0: умножением строки его не сделать равным 1. "
                               "Поменяйте строки местами или прибавьте другую строку")};
    if (a.isOne())
        return {std::nullopt, QStringLiteral("Элемент уже равен 1")};
    const Fraction k = Fraction(1) / a;
    // Scale has no second row, so op.other just repeats the row itself.
    return {Operation{Kind::Scale, at.row, at.row, k},
            QStringLiteral("Умножим строку %1 на k = 1/%2 = %3")
                .arg(n(at.row), a.factorText(style), k.text(style))};
}

}  // namespace rowops
