// SPDX-License-Identifier: GPL-3.0-or-later
// The plain and the rich printers of core/written.h.
#include <QStringList>
#include <algorithm>

#include "core/written.h"

namespace written {

namespace {

// Turns runs, lines, texts and workings into Unicode plain text or HTML. Both printers share the
// helpers that spell numbers, indices and operators, and part only at raised and lowered runs:
// plain() swaps characters for subscript and superscript ones, rich() wraps ordinary ones in tags.
// Lines are built run by run, and texts and workings join those lines. A matrix in a working is
// first laid out by matrixRows() as padded rows, which both printers then place after the item's
// line.
const QChar kMinus(0x2212);

// Replaces one character by one character, so the length of an index never changes. A character
// without a mapping here, such as the comma in "1,10", passes through as it is.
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
    // Superscript 1, 2 and 3 sit in Latin-1, apart from the other digits, so a fixed offset as in
    // subscriptOf() would not work; the digit's value picks the entry.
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
    // Row 1 and column 10 with commas give "1,10"; 1 and 2 without them give "12".
    return run.commas ? run.text + QLatin1Char(',') + run.second : run.text + run.second;
}

QString numberText(const Run &run)
{
    // The sign comes from the flag, goes before the whole fraction, and the brackets go on last:
    // negative, "2", "3" and bracketed give "(−2/3)".
    QString out = run.negative ? QString(kMinus) + run.text : run.text;
    if (!run.second.isEmpty())
        out += QLatin1Char('/') + run.second;
    return run.bracketed ? QLatin1Char('(') + out + QLatin1Char(')') : out;
}

QString opText(Op op)
{
    // Operators between two terms carry their own blanks, while Sign has none, so that a leading
    // minus stays tight against what follows it.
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

// The run's characters before any raising or lowering; a power comes back as ordinary text, and
// plain(run) maps it afterwards.
QString unraised(const Run &run)
{
    switch (run.kind) {
    case Run::Kind::Word:
    case Run::Kind::Letter:
    case Run::Kind::Power: return run.text;
    case Run::Kind::Index: return indexText(run);
    case Run::Kind::Number: return numberText(run);
    case Run::Kind::Operator: return opText(run.op);
    case Run::Kind::Ellipsis: return QString(QChar(0x2026));
    }
    return {};
}

QString plain(const Run &run)
{
    QString out = unraised(run);
    if (run.kind == Run::Kind::Index)
        for (QChar &c : out)
            c = subscriptOf(c);
    else if (run.kind == Run::Kind::Power)
        for (QChar &c : out)
            c = superscriptOf(c);
    return out;
}

QString plain(const Line &line)
{
    QString out;
    for (const Run &run : line.runs())
        out += plain(run);
    return out;
}

QString rich(const Line &line)
{
    QString out;
    for (const Run &run : line.runs()) {
        switch (run.kind) {
        case Run::Kind::Index:
            // Escaping comes before the tags are added; the other way round the tags themselves
            // would be shown as text.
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

namespace {

// Changes only a leading hyphen, so the minus in an exponent such as "1E-5" stays. The swap is one
// for one and keeps the size, and the by-value parameter leaves the matrix's own text alone.
QString withMinus(QString number)
{
    if (number.startsWith(QLatin1Char('-')))
        number[0] = kMinus;
    return number;
}

}  // namespace

// Measures every column first, then pads each entry on the left to its column's width. Rows (1,
// -2) and (10, 3) have widths 2 and 2 and become "(  1  −2 )" and "( 10   3 )". spokenStops()
// counts on the two-character opening and the two-blank gap, so a change to either must be made
// there too.
QStringList matrixRows(const Item &item)
{
    const TextMatrix &m = item.matrix;
    std::vector<qsizetype> width(std::size_t(m.cols), 0);
    for (int i = 0; i < m.rows; ++i)
        for (int j = 0; j < m.cols; ++j)
            width[std::size_t(j)] =
                std::max(width[std::size_t(j)], withMinus(m[Cell{i, j}]).size());
    const bool bars = item.brackets == Brackets::Bars;
    QStringList rows;
    for (int i = 0; i < m.rows; ++i) {
        QString row = bars ? QStringLiteral("\u2502 ") : QStringLiteral("( ");
        for (int j = 0; j < m.cols; ++j) {
            if (j > 0)
                row += QStringLiteral("  ");
            row += withMinus(m[Cell{i, j}]).rightJustified(width[std::size_t(j)], QLatin1Char(' '));
        }
        row += bars ? QStringLiteral(" \u2502") : QStringLiteral(" )");
        rows << row;
    }
    return rows;
}

QString plain(const Working &working)
{
    QStringList out;
    for (const Item &item : working.items) {
        const QString line = plain(item.line);
        if (!item.isMatrix()) {
            out << line;
            continue;
        }
        const QStringList rows = matrixRows(item);
        // Later rows start with as many blanks as the lead has characters, which keeps the
        // brackets under one another.
        const QString blank(line.size(), QLatin1Char(' '));
        for (qsizetype i = 0; i < rows.size(); ++i)
            out << (i == 0 ? line : blank) + rows[i];
    }
    return out.join(QLatin1Char('\n'));
}

QString rich(const Working &working)
{
    const QChar nbsp(0x00A0);
    QStringList out;
    for (const Item &item : working.items) {
        if (!item.isMatrix()) {
            out << rich(item.line);
            continue;
        }
        const QStringList rows = matrixRows(item);
        // The lead is measured on the plain text, because the rich one also holds tags and
        // entities that take no room on screen.
        const qsizetype lead = plain(item.line).size();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QString row = rows[i].toHtmlEscaped();
            // HTML folds runs of ordinary blanks into one, which would undo the padding. As the
            // padding counts characters, columns line up exactly only in a fixed-pitch font.
            row.replace(QLatin1Char(' '), nbsp);
            out << (i == 0 ? rich(item.line) : QString(lead, nbsp)) + row;
        }
    }
    return out.join(QStringLiteral("<br>"));
}

}  // namespace written
