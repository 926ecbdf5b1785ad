// SPDX-License-Identifier: GPL-3.0-or-later
// The plain and the rich printers of core/written.h.
#include <QStringList>

#include "core/written.h"

namespace written {

namespace {

const QChar kMinus(0x2212);

QChar subscriptOf(QChar c)
{
    if (c.isDigit())
        return QChar(char16_t(0x2080 + c.digitValue()));
    switch (c.unicode()) {
    case 'i': return QChar(0x1D62);
    case 'j': return QChar(0x2C7C);
    case 'k': return QChar(0x2096);
    default: return c;
    }
}

QChar superscriptOf(QChar c)
{
    static const char16_t digits[] = {0x2070, 0x00B9, 0x00B2, 0x00B3, 0x2074,
                                      0x2075, 0x2076, 0x2077, 0x2078, 0x2079};
    if (c.isDigit())
        return QChar(digits[c.digitValue()]);
    switch (c.unicode()) {
    case '+': return QChar(0x207A);
    case '-': return QChar(0x207B);
    case 'i': return QChar(0x2071);
    case 'j': return QChar(0x02B2);
    case 'T': return QChar(0x1D40);
    default: return c;
    }
}

QString indexText(const Run &run)
{
    return run.commas ? run.text + QLatin1Char(',') + run.second : run.text + run.second;
}

QString numberText(const Run &run)
{
    QString out = run.negative ? QString(kMinus) + run.text : run.text;
    if (!run.second.isEmpty())
        out += QLatin1Char('/') + run.second;
    return run.bracketed ? QLatin1Char('(') + out + QLatin1Char(')') : out;
}

QString opText(Op op)
{
    switch (op) {
    case Op::Plus: return QStringLiteral(" + ");
    case Op::Minus: return QStringLiteral(" \u2212 ");
    case Op::Times: return QStringLiteral("\u00B7");
    case Op::Equals: return QStringLiteral(" = ");
    case Op::About: return QStringLiteral(" \u2248 ");
    case Op::Sign: return QString(kMinus);
    case Op::Open: return QStringLiteral("(");
    case Op::Close: return QStringLiteral(")");
    }
    return {};
}

}  // namespace

QString plain(const Line &line)
{
    QString out;
    for (const Run &run : line.runs()) {
        switch (run.kind) {
        case Run::Kind::Word:
        case Run::Kind::Letter: out += run.text; break;
        case Run::Kind::Index:
            for (QChar c : indexText(run))
                out += subscriptOf(c);
            break;
        case Run::Kind::Power:
            for (QChar c : run.text)
                out += superscriptOf(c);
            break;
        case Run::Kind::Number: out += numberText(run); break;
        case Run::Kind::Operator: out += opText(run.op); break;
        case Run::Kind::Ellipsis: out += QChar(0x2026); break;
        }
    }
    return out;
}

QString rich(const Line &line)
{
    QString out;
    for (const Run &run : line.runs()) {
        switch (run.kind) {
        case Run::Kind::Index:
            out +=
                QStringLiteral("<sub>") + indexText(run).toHtmlEscaped() + QStringLiteral("</sub>");
            break;
        case Run::Kind::Power:
            out += QStringLiteral("<sup>") + run.text.toHtmlEscaped() + QStringLiteral("</sup>");
            break;
        case Run::Kind::Word:
        case Run::Kind::Letter: out += run.text.toHtmlEscaped(); break;
        case Run::Kind::Number: out += numberText(run).toHtmlEscaped(); break;
        case Run::Kind::Operator: out += opText(run.op).toHtmlEscaped(); break;
        case Run::Kind::Ellipsis: out += QChar(0x2026); break;
        }
    }
    return out;
}

QString plain(const Text &text)
{
    QStringList lines;
    for (const Line &line : text.lines)
        lines << plain(line);
    return lines.join(QLatin1Char('\n'));
}

QString rich(const Text &text)
{
    QStringList lines;
    for (const Line &line : text.lines)
        lines << rich(line);
    return lines.join(QStringLiteral("<br>"));
}

}  // namespace written
