// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <vector>

#include "core/worksheet.h"
#include "core/written.h"

class QTextCursor;
class QTextDocument;
class QTextEdit;

// A worked solution (core/worksheet.h) in a QTextDocument: on screen in the
// "Решение" window, on paper and in a PDF.
namespace sheetdoc {

// Replaces the text of `edit` with the sheet's lines, a paragraph each, the
// cursor at the start. The lines' runs go in as plain text, their indices
// and powers lowered and raised by character formats: for a long working
// that is many times faster than writing it as HTML.
void show(QTextEdit &edit, const worksheet::Sheet &sheet);

// A document to print or save: the operation's name as a heading, the line
// under it when given (the method), the numbers as typed, then the working,
// all in the theory pages' face. Its title is the operation's name. It is
// laid out in numbered A4 pages (printout::layOutInPages), and no line ends
// inside a number: a number a line would part starts the next line, and one
// longer than a line is broken between groups of three digits counted from
// its end, each broken line ending in "→".
void writePrintable(QTextDocument &document, const QString &title, const QString &subtitle,
                    const worksheet::Sheet &statement, const worksheet::Sheet &working);

// The lines at the cursor, in its character format, parted by line breaks
// within its block; each line's indices lowered and powers raised, as show()
// sets them. For a working that is one paragraph of a larger document (a
// key's answer).
void insertLines(QTextCursor &cursor, const std::vector<written::Line> &lines);

}  // namespace sheetdoc
