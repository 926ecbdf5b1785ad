// SPDX-License-Identifier: GPL-3.0-or-later
// The expansions: along the first column (explain's writer, each minor
// worked at orders 4 and 5) and along the row or column the pupil picks.
#include <utility>

#include "core/detwork.h"
#include "core/explain.h"
#include "core/explaindet.h"

namespace detsteps::work {

namespace w = written;
using written::Op;

namespace {

QString alongLine(Line line)
{
    return (line.column ? QStringLiteral("по столбцу ") : QStringLiteral("по строке ")) +
           QString::number(line.index + 1);
}

}  // namespace

// Collects the expansion in a separate sheet and appends it at the end. Orders up to 3, and orders
// whose minors exceed kWorkedMinorOrder, take explain's long form; the orders between take the
// overload with a callback that works each minor out. The det passed in must be the determinant of
// a, since it is handed on as the known result.
void firstColumn(Sheet &sheet, const Block &a, const Big &det)
{
    const int n = a.order();
    // The value is known: explain need not compute it again.
    const std::string value = exact::digits(&det.v);
    Sheet lines;
    lines.style = sheet.style;
    if (n <= 3 || n > kWorkedMinorOrder + 1) {
        lines.addLines(explain::determinant(a.rows(), n, explain::Form::Long, value));
        if (n > kWorkedMinorOrder + 1) {
            // After the line that says what the minors are.
            Sheet note;
            note.add(limitNote(Method::FirstColumn, n));
            // The fixed position needs at least two items from explain::determinant, with the
            // sentence about the minors second; a change to that opening has to move this index.
            // The note is not empty here, because limitNote tests the same bound on n.
            lines.items.insert(lines.items.begin() + 2, note.items.front());
        }
    } else {
        // explain's expansion, each minor worked out by its own first column.
        const std::vector<int> cols = allBut(n, 0);
        // The callback appends the working of the minor for zero-based row i to out and returns
        // its value. The struck column is always 0, so cols is computed once outside.
        lines.addLines(
            explain::determinant(a.rows(), n, value, [&](int i, std::vector<w::Line> &out) {
                Sheet minor;
                minor.style = sheet.style;
                w::Line name = sheet.line();
                minorName(name, i, 0);
                const Big v = workMinor(minor, a, allBut(n, i), cols, name, nullptr);
                for (const w::Item &item : minor.items)
                    out.push_back(item.line);
                return v;
            }));
    }
    sheet.append(lines);
}

// Writes the reason for the line, the formula with named minors, then a working for each non-zero
// entry, and last the sum of the terms. Here line.index is zero-based, while the text shows it
// from 1.
void byLine(Sheet &sheet, const Block &a, Line line, const Big &det)
{
    const int n = a.order();
    const Proposal proposal = propose(a.rows(), n);
    // Equality is with the single proposed line, not with its number of zeros. If row 1 and column
    // 1 tie, the row is proposed, and picking the column leads to the other wording.
    if (line == proposal.line) {
        QString head = QStringLiteral("Разложение ") + alongLine(line) + QStringLiteral(": ") +
                       proposal.reason;
        if (proposal.zeros == 1)
            head += QStringLiteral(", а слагаемое с нулём равно 0, и его минор не нужен.");
        else if (proposal.zeros > 1)
            head += QStringLiteral(", а слагаемые с нулями равны 0, и их миноры не нужны.");
        else
            head += QLatin1Char('.');
        sheet.add(head);
    } else {
        // The Russian verb agrees in gender with the proposed line, not the picked one: masculine
        // for a column, feminine for a row. The name is lowered because it stands inside the
        // sentence.
        sheet.add(QStringLiteral("Разложение ") + alongLine(line) +
                  (proposal.line.column ? QStringLiteral(" (предлагался ")
                                        : QStringLiteral(" (предлагалась ")) +
                  lineName(proposal.line).toLower() + QStringLiteral(": ") + proposal.reason +
                  QStringLiteral(")."));
    }
    // Turns a position p along the line into a zero-based (row, column) pair, so the loops below
    // serve rows and columns alike.
    const auto place = [&](int p) {
        return line.column ? std::pair{p, line.index} : std::pair{line.index, p};
    };
    // (−1)ⁱ⁺ʲ·aᵢⱼ·Mᵢⱼ
    const auto termName = [&](w::Line &b, int i, int j) {
        b.number(-1, kFactor).power(QStringLiteral("%1+%2").arg(i + 1).arg(j + 1));
        b.op(Op::Times).element("a", i, j).op(Op::Times);
        minorName(b, i, j);
    };
    w::Line b = sheet.line();
    detA(b).op(Op::Equals);
    for (int p = 0; p < n; ++p) {
        const auto [i, j] = place(p);
        if (p > 0)
            b.op(Op::Plus);
        termName(b, i, j);
    }
    // The exchange hands the finished line to the sheet and leaves b as a fresh one, ready for the
    // next text.
    sheet.add(std::exchange(b, sheet.line()));
    b.word("где ").letter("M").index(QStringLiteral("i"), QStringLiteral("j"));
    b.word(" \u2014 минор: определитель порядка " + QString::number(n - 1) + ", полученный из ");
    b.letter("A").word(" вычёркиванием ").letter("i").word("\u2011й строки и ").letter("j");
    b.word("\u2011го столбца:");
    sheet.add(std::exchange(b, sheet.line()));
    std::vector<Big> known;
    if (n - 1 > kWorkedMinorOrder) {
        sheet.add(limitNote(Method::Line, n));
        // Filled only when the minors are too large to work out; otherwise it stays empty and
        // workMinor gets a null pointer. It is indexed by position p, so the values must follow
        // the order of the line.
        known = lineMinors(a, line, det);
    }
    // Entries equal to zero skip the working but still appear in the final sum, so their slots
    // depend on a default Big being zero.
    std::vector<Big> terms(static_cast<std::size_t>(n));
    for (int p = 0; p < n; ++p) {
        const auto [i, j] = place(p);
        w::Line minor = sheet.line();
        minorName(minor, i, j);
        if (a(i, j) == 0) {
            b.element("a", i, j).op(Op::Equals).number(0).word(": слагаемое ");
            termName(b, i, j);
            b.word(" равно 0, минор ").append(minor).word(" не нужен");
            sheet.add(std::exchange(b, sheet.line()));
            continue;
        }
        const Big m = workMinor(sheet, a, allBut(n, i), allBut(n, j), minor,
                                known.empty() ? nullptr : &known[std::size_t(p)]);
        // The parity of the zero-based i + j equals that of the one-based sum in the formula, as
        // the two differ by 2.
        const bool odd = (i + j) % 2 == 1;
        // The sign is applied to the finished product: for i = 0, j = 1, entry 3 and minor -2, t
        // goes from -6 to 6, matching the printed (-1)·3·(-2).
        Big t = mul(a(i, j), m);
        if (odd)
            fmpz_neg(&t.v, &t.v);
        termName(b, i, j);
        b.op(Op::Equals).number(odd ? -1 : 1, kFactor).op(Op::Times);
        b.number(a(i, j), kFactor).op(Op::Times).number(m, kFactor).op(Op::Equals).number(t);
        sheet.add(std::exchange(b, sheet.line()));
        terms[std::size_t(p)] = t;
    }
    detA(b).op(Op::Equals);
    for (int p = 0; p < n; ++p) {
        if (p > 0)
            b.op(Op::Plus);
        b.number(terms[std::size_t(p)], p == 0 ? kBare : kFactor);
    }
    // The total is the det passed in, not a sum of the terms above, so the caller must supply the
    // determinant of this same block.
    b.op(Op::Equals).number(det);
    sheet.add(std::move(b));
}

}  // namespace detsteps::work
