// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pastefilter.h"

#include <QStringList>
#include <algorithm>

namespace keys {

namespace {

// The Russian word for n things: 1 строка, 2 строки, 5 строк.
QString counted(int n, const char *one, const char *few, const char *many)
{
    // The last two digits are tested before the last one, because 11 to 14 take the third form
    // whatever they end in: 21 gives "строка", 22 "строки", but 112 has tens = 12 and gives
    // "строк".
    const int tens = n % 100, units = n % 10;
    const char *word = (tens >= 11 && tens <= 14)   ? many
                       : units == 1                 ? one
                       : (units >= 2 && units <= 4) ? few
                                                    : many;
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(word);
}

// Cells count from zero and the note from one, so Cell{0, 2} reads "строка 1, столбец 3".
QString place(Cell at)
{
    return QStringLiteral("строка %1, столбец %2").arg(at.row + 1).arg(at.col + 1);
}

// So many refused cells are named; the rest are counted.
constexpr std::size_t kNamedCells = 4;

}  // namespace

std::optional<QString> pasted(KeyFilter f, const QString &text)
{
    QString typed;
    for (QChar ch : text.trimmed()) {
        // What entered returns is kept, not ch itself, since the filter may turn one character
        // into another.
        const char16_t c = entered(f, ch.unicode());
        // Backspace and Ctrl+V pass the filters as keys; in a text they are no
        // characters of a number.
        if (c == 0 || c == kBackspace || c == kPaste)
            return std::nullopt;
        typed += QChar(c);
    }
    // A blank text ends up here as an empty string, not as a refusal, so a blank cell of a block
    // is planned as a write of empty text.
    return typed;
}

PastePlan planPaste(KeyFilter f, const QString &block, Cell from, int rows, int cols)
{
    PastePlan plan;
    // Stays at the starting cell when nothing of the block lands in the grid.
    plan.last = from;
    QString text = block;
    // The pair goes first: replacing the lone "\r" before it would turn each "\r\n" into two
    // breaks and add empty rows.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Spreadsheets end a copied block with a line break; it opens no empty row.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    int widest = 0;
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const QStringList cells = lines[l].split(QLatin1Char('\t'));
        // Measured before the row check, so that lines below the grid still count towards
        // colsLeftOver; hence also continue there and not break.
        widest = std::max(widest, int(cells.size()));
        const int row = from.row + int(l);
        if (row >= rows)
            continue;
        for (qsizetype k = 0; k < cells.size() && from.col + k < cols; ++k) {
            const Cell at{row, from.col + int(k)};
            if (const std::optional<QString> typed = pasted(f, cells[k]))
                plan.writes.emplace_back(at, *typed);
            else
                plan.refused.push_back(at);
            // Refused cells move the corner too, and the maximum is needed because lines may
            // differ in length.
            plan.last.row = std::max(plan.last.row, at.row);
            plan.last.col = std::max(plan.last.col, at.col);
        }
    }
    // Four lines from row 3 of a 5-row grid leave 3 + 4 - 5 = 2 over; a block that fits gives zero
    // or less, held at 0.
    plan.rowsLeftOver = std::max(0, from.row + int(lines.size()) - rows);
    plan.colsLeftOver = std::max(0, from.col + widest - cols);
    return plan;
}

QString pasteNote(KeyFilter f, const PastePlan &plan)
{
    QStringList lines;
    if (!plan.refused.empty()) {
        QStringList places;
        for (std::size_t n = 0; n < plan.refused.size() && n < kNamedCells; ++n)
            places << place(plan.refused[n]);
        QString line = (plan.refused.size() == 1 ? QStringLiteral("Не вставлено в клетку: ")
                                                 : QStringLiteral("Не вставлено в клетки: ")) +
                       places.join(QStringLiteral("; "));
        // Six refused cells give four places and " и ещё 2".
        if (plan.refused.size() > kNamedCells)
            line += QStringLiteral(" и ещё ") + QString::number(plan.refused.size() - kNamedCells);
        lines << line + QStringLiteral(". ") + QString::fromUtf8(refusalHint(f));
    }
    QStringList over;
    if (plan.rowsLeftOver > 0)
        over << counted(plan.rowsLeftOver, "строка", "строки", "строк");
    if (plan.colsLeftOver > 0)
        over << counted(plan.colsLeftOver, "столбец", "столбца", "столбцов");
    if (!over.isEmpty())
        lines << QStringLiteral("В таблицу не поместилось: ") + over.join(QStringLiteral(" и "));
    return lines.join(QLatin1Char('\n'));
}

QString lengthNote(int maxLength)
{
    // The largest number of that many digits is a row of nines; a limit of zero or less still
    // shows one.
    return QStringLiteral("Можно ввести число не больше ") +
           QString(std::max(1, maxLength), QLatin1Char('9'));
}

}  // namespace keys
