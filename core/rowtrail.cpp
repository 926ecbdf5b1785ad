// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rowtrail.h"

#include <QStringList>
#include <algorithm>

#include "core/formulaspeech.h"
#include "core/rowform.h"

namespace rowtrail {

namespace {

using num::Fraction;
using rowops::Kind;
using rowops::Operation;

QString n(int index) { return QString::number(index + 1); }

QString subscript(int index)
{
    QString out;
    for (QChar c : n(index))
        out += QChar(char16_t(0x2080 + c.digitValue()));
    return out;
}

QString r(int index) { return QStringLiteral("R") + subscript(index); }
QString rl(int index) { return QStringLiteral("R_{") + n(index) + QLatin1Char('}'); }

// k as a factor in LaTeX: in brackets when negative or not whole.
QString factorLatex(const Fraction &k, num::Style style)
{
    const QString t = k.latex(k.isInteger() ? num::Style::Fraction : style);
    return k.sign() < 0 || !k.isInteger() ? QStringLiteral("\\left(") + t + QStringLiteral("\\right)")
                                          : t;
}

QString matrixLatex(const rowops::Matrix &m, num::Style style)
{
    QStringList rows;
    for (int i = 0; i < m.rows(); ++i) {
        QStringList cells;
        for (int j = 0; j < m.cols(); ++j)
            cells << m(i, j).latex(style);
        rows << cells.join(QStringLiteral(" & "));
    }
    return QStringLiteral("\\begin{pmatrix} ") + rows.join(QStringLiteral(" \\\\ ")) +
           QStringLiteral(" \\end{pmatrix}");
}

const rowops::Matrix &matrixAt(const rowops::Session &s, int index)
{
    return index == 0 ? s.start() : s.steps()[std::size_t(index - 1)].after;
}

}  // namespace

QString notation(const Operation &op, num::Style style)
{
    switch (op.kind) {
    case Kind::Swap: return r(op.row) + QStringLiteral(" ↔ ") + r(op.other);
    case Kind::Scale:
        return op.factor.factorText(style) + QStringLiteral("·") + r(op.row) +
               QStringLiteral(" → ") + r(op.row);
    case Kind::AddMultiple: break;
    }
    return r(op.row) + QStringLiteral(" + ") + op.factor.factorText(style) + QStringLiteral("·") +
           r(op.other) + QStringLiteral(" → ") + r(op.row);
}

QString notationLatex(const Operation &op, num::Style style)
{
    switch (op.kind) {
    case Kind::Swap: return rl(op.row) + QStringLiteral(" \\leftrightarrow ") + rl(op.other);
    case Kind::Scale:
        return factorLatex(op.factor, style) + QStringLiteral("\\cdot ") + rl(op.row) +
               QStringLiteral(" \\to ") + rl(op.row);
    case Kind::AddMultiple: break;
    }
    return rl(op.row) + QStringLiteral(" + ") + factorLatex(op.factor, style) +
           QStringLiteral("\\cdot ") + rl(op.other) + QStringLiteral(" \\to ") + rl(op.row);
}

QString sentence(const rowops::Step &step, bool square, num::Style style)
{
    const Operation &op = step.op;
    QString out, effect;
    switch (op.kind) {
    case Kind::Swap:
        out = QStringLiteral("Поменяли местами строки %1 и %2")
                  .arg(n(std::min(op.row, op.other)), n(std::max(op.row, op.other)));
        effect = QStringLiteral("знак определителя сменился");
        break;
    case Kind::Scale:
        out = QStringLiteral("Умножили строку %1 на %2").arg(n(op.row), op.factor.text(style));
        effect = op.factor.isOne()
                     ? QStringLiteral("определитель не изменился")
                     : QStringLiteral("определитель умножился на ") + op.factor.text(style);
        break;
    case Kind::AddMultiple:
        out = QStringLiteral("К строке %1 прибавили строку %2, умноженную на %3")
                  .arg(n(op.row), n(op.other), op.factor.text(style));
        effect = QStringLiteral("определитель не изменился");
        break;
    }
    if (square)
        out += QStringLiteral(": ") + effect;
    if (step.byHand)
        out += QStringLiteral(" (посчитано самостоятельно)");
    return out;
}

QString determinant(const rowops::Session &session, num::Style style)
{
    const rowops::Matrix &m = session.current();
    if (!m.isSquare())
        return QStringLiteral("Определитель есть только у квадратной матрицы");
    const Fraction f = session.factor();
    QString out = QStringLiteral("det (текущей) = ");
    if (f.isOne())
        out += QStringLiteral("det A");
    else if (f == Fraction(-1))
        out += QStringLiteral("−det A");
    else
        out += f.text(style) + QStringLiteral(" · det A");
    if (!rowform::isTriangular(m))
        return out;
    Fraction product(1);
    QStringList diagonal;
    for (int i = 0; i < m.rows(); ++i) {
        product *= m(i, i);
        diagonal << (i == 0 ? m(i, i).text(style) : m(i, i).factorText(style));
    }
    const QString terms = diagonal.join(QStringLiteral("·"));
    const Fraction value = product / f;
    out += QStringLiteral("; det A = ");
    if (f.isOne())
        out += terms;
    else if (f == Fraction(-1))
        out += QStringLiteral("−(") + terms + QLatin1Char(')');
    else
        out += (m.rows() > 1 ? QLatin1Char('(') + terms + QLatin1Char(')') : terms) +
               QStringLiteral(" : ") + f.factorText(style);
    if (m.rows() > 1 || !f.isOne())
        out += QStringLiteral(" = ") + value.text(style);
    return out;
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
    if (index == 0) {
        out.add(QStringLiteral("Исходная матрица:"));
        out.addMatrix(QStringLiteral("A"), texts(m, style));
        return out;
    }
    const rowops::Step &step = session.steps()[std::size_t(index - 1)];
    out.add(QStringLiteral("%1. ").arg(index) + sentence(step, m.isSquare(), style));
    out.addMatrix(explain::Text{notation(step.op, style) + QStringLiteral(":  "),
                                (notation(step.op, style) + QStringLiteral(":  ")).toHtmlEscaped()},
                  texts(m, style), worksheet::Brackets::Round);
    return out;
}

worksheet::Sheet sheet(const rowops::Session &session, num::Style style)
{
    worksheet::Sheet out;
    for (int i = 0; i <= int(session.steps().size()); ++i)
        out.append(line(session, i, style));
    out.add(QStringLiteral("Вид матрицы: ") + rowform::judge(session.current(), style).text);
    out.add(QStringLiteral("Определитель: ") + determinant(session, style));
    return out;
}

QString latex(const rowops::Session &session, num::Style style)
{
    QStringList rows;
    rows << QStringLiteral("A &= ") + matrixLatex(session.start(), style);
    for (const rowops::Step &step : session.steps())
        rows << QStringLiteral("&\\xrightarrow{") + notationLatex(step.op, style) +
                    QStringLiteral("} ") + matrixLatex(step.after, style);
    return QStringLiteral("\\begin{align*}\n") + rows.join(QStringLiteral(" \\\\\n")) +
           QStringLiteral("\n\\end{align*}");
}

QString spoken(const rowops::Session &session, int index, num::Style style)
{
    const rowops::Matrix &m = matrixAt(session, index);
    QString out = index == 0 ? QStringLiteral("Исходная матрица A")
                             : QStringLiteral("Шаг %1. ").arg(index) +
                                   sentence(session.steps()[std::size_t(index - 1)], m.isSquare(),
                                            style);
    QStringList rows;
    for (int i = 0; i < m.rows(); ++i) {
        QStringList cells;
        for (int j = 0; j < m.cols(); ++j)
            cells << m(i, j).text(style);
        rows << QStringLiteral("строка %1: ").arg(i + 1) + cells.join(QStringLiteral(", "));
    }
    return formula::speakWorking(out + QStringLiteral(". ") + rows.join(QStringLiteral("; ")));
}

}  // namespace rowtrail
