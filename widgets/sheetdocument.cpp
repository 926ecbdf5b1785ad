// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/sheetdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <utility>

#include "widgets/look.h"
#include "widgets/printout.h"

namespace sheetdoc {

namespace {

// A working's text as the document holds it, and where each lowered and
// raised run lies in it.
struct Runs {
    QString text;
    struct Run {
        qsizetype from, length;
        QTextCharFormat::VerticalAlignment align;
    };
    std::vector<Run> raised;
    // Where each number of the lines stands, sign and brackets with it.
    struct Span {
        qsizetype from, to;
    };
    std::vector<Span> numbers;
};

// One line from its runs: an index lowered, a power raised, the rest as the
// plain printer writes it.
void addLine(const written::Line &line, Runs &out)
{
    using Kind = written::Run::Kind;
    for (const written::Run &run : line.runs()) {
        const qsizetype start = out.text.size();
        switch (run.kind) {
        case Kind::Index:
            out.text += run.text;
            if (run.commas)
                out.text += QLatin1Char(',');
            out.text += run.second;
            break;
        case Kind::Power: out.text += run.text; break;
        default: written::appendPlain(out.text, run); break;  // plain as it is
        }
        if (run.kind == Kind::Number)
            out.numbers.push_back({start, out.text.size()});
        if (run.kind == Kind::Index || run.kind == Kind::Power)
            out.raised.push_back({start, out.text.size() - start,
                                  run.kind == Kind::Power ? QTextCharFormat::AlignSuperScript
                                                          : QTextCharFormat::AlignSubScript});
    }
}

// The working's lines, a matrix a line per row after its lead, its blanks
// non-breaking, as the rich printer writes them.
void addWorking(const written::Working &working, Runs &out)
{
    const QChar nbsp(0x00A0);
    bool first = out.text.isEmpty() || out.text.endsWith(QLatin1Char('\n'));
    for (const written::Item &item : working.items) {
        if (!std::exchange(first, false))
            out.text += QLatin1Char('\n');
        const qsizetype start = out.text.size();
        addLine(item.line, out);
        if (!item.isMatrix())
            continue;
        const qsizetype lead = out.text.size() - start;
        const QStringList rows = written::matrixRows(item);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (i > 0)
                out.text += QLatin1Char('\n') + QString(lead, nbsp);
            out.text += QString(rows[i]).replace(QLatin1Char(' '), nbsp);
        }
    }
}

// Lowers and raises the runs' characters in the document written from them.
void format(QTextDocument &document, const Runs &runs)
{
    QTextCursor c(&document);
    c.beginEditBlock();
    for (const Runs::Run &run : runs.raised) {
        c.setPosition(int(run.from));
        c.setPosition(int(run.from + run.length), QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setVerticalAlignment(run.align);
        c.mergeCharFormat(f);
    }
    c.endEditBlock();
}

// On paper a line never ends inside a number. A number a line break falls
// into starts the next line; one longer than a line is broken between its
// groups of three digits, counted from its end, the line ending in "→".
// The document is laid out in pages already, as it is to be drawn.
class NumberBreaks {
public:
    explicit NumberBreaks(QTextDocument &document) : document_(document) {}

    void apply(const std::vector<Runs::Span> &spans)
    {
        qsizetype shift = 0;  // what was inserted before the span at hand
        for (const Runs::Span &written : spans) {
            Runs::Span span{written.from + shift, written.to + shift};
            if (!cutInside(span))
                continue;
            const int before = document_.characterCount();
            keepWhole(span);
            shift += document_.characterCount() - before;
            ends_.clear();  // its block is laid out anew
        }
    }

private:
    // Whether a line of the span's block ends inside the span; the line
    // ends of a block are looked up once for all its numbers.
    bool cutInside(const Runs::Span &span)
    {
        if (ends_.empty() || span.from < blockStart_ || span.from >= blockEnd_) {
            const QTextBlock block = document_.findBlock(int(span.from));
            document_.documentLayout()->blockBoundingRect(block);
            blockStart_ = block.position();
            blockEnd_ = blockStart_ + block.length();
            ends_.clear();
            const QTextLayout *layout = block.layout();
            for (int l = 0; l < layout->lineCount(); ++l)
                ends_.push_back(blockStart_ + layout->lineAt(l).textStart() +
                                layout->lineAt(l).textLength());
            ends_.push_back(blockEnd_);  // never empty once looked up
        }
        const auto end = std::upper_bound(ends_.begin(), ends_.end(), span.from);
        return end != ends_.end() && *end < span.to;
    }

    static bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

    QString text(qsizetype from, qsizetype to) const
    {
        QTextCursor c(&document_);
        c.setPosition(int(from));
        c.setPosition(int(to), QTextCursor::KeepAnchor);
        return c.selectedText();
    }

    void insert(qsizetype at, const QString &what)
    {
        QTextCursor c(&document_);
        c.setPosition(int(at));
        c.insertText(what);
    }

    // Breaks the lines the span's number lies on until none ends inside it;
    // `span` follows what is inserted into it.
    void keepWhole(Runs::Span &span)
    {
        // Each pass takes a line off the number, or stops.
        for (int pass = 0; pass < 10'000; ++pass) {
            const QTextBlock block = document_.findBlock(int(span.from));
            // Laid out as far as the block, as printing lays it out.
            document_.documentLayout()->blockBoundingRect(block);
            const QTextLayout *layout = block.layout();
            const qsizetype start = block.position();
            const QString blockText = block.text();
            QTextLine cut;
            for (int l = 0; l < layout->lineCount(); ++l) {
                const QTextLine line = layout->lineAt(l);
                const qsizetype end = start + line.textStart() + line.textLength();
                // A line that ends in its separator was broken here.
                if (end > span.from && end < span.to &&
                    blockText.at(end - 1 - start) != QChar::LineSeparator) {
                    cut = line;
                    break;
                }
            }
            if (!cut.isValid())
                return;
            const qsizetype lineStart = start + cut.textStart();
            const qsizetype lineEnd = lineStart + cut.textLength();
            if (lineStart < span.from) {
                // On a line of its own it may fit.
                insert(span.from, QString(QChar::LineSeparator));
                span.from += 1;
                span.to += 1;
                continue;
            }
            // Longer than a line: the last group end that leaves room for the mark.
            const QString digits = text(span.from, span.to);
            const qreal room = cut.width() - markWidth(block, lineEnd);
            qsizetype at = -1;
            for (qsizetype p = lineEnd; p > lineStart; --p) {
                const qsizetype k = p - span.from;  // the digit after the break
                if (k <= 0 || k >= digits.size() || !isDigit(digits[k - 1]) || !isDigit(digits[k]))
                    continue;
                qsizetype after = 0;  // digits of this run from the break on
                while (k + after < digits.size() && isDigit(digits[k + after]))
                    ++after;
                if (after % 3 != 0)
                    continue;
                if (cut.cursorToX(int(p - start)) - cut.x() <= room) {
                    at = p;
                    break;
                }
            }
            if (at < 0)
                return;  // no group ends on this line: left as laid out
            insert(at, QString(QChar(0x2192)) + QChar::LineSeparator);
            span.to += 2;
        }
    }

    qreal markWidth(const QTextBlock &block, qsizetype at) const
    {
        QTextCursor c(block);
        c.setPosition(int(at));
        return QFontMetricsF(c.charFormat().font()).horizontalAdvance(QChar(0x2192));
    }

    QTextDocument &document_;
    qsizetype blockStart_ = 0;
    qsizetype blockEnd_ = 0;
    std::vector<qsizetype> ends_;
};

}  // namespace

void show(QTextEdit &edit, const worksheet::Sheet &sheet)
{
    Runs runs;
    addWorking(sheet, runs);
    // A new document, written while no view lays it out: the plain text in
    // one go, then the few lowered and raised runs. The edit then lays out
    // only what it shows, its cursor at the start; a change made to the
    // document it shows would be laid out up to the change at once.
    auto *document = new QTextDocument(&edit);
    document->setDefaultFont(edit.font());
    document->setPlainText(runs.text);
    format(*document, runs);
    // The edit deletes the document it was made with; the later ones are ours.
    QTextDocument *old = edit.document();
    const bool ours = old->parent() == &edit;
    edit.setDocument(document);
    if (ours)
        delete old;
}

void writePrintable(QTextDocument &document, const QString &title, const QString &subtitle,
                    const worksheet::Sheet &statement, const worksheet::Sheet &working)
{
    // Sizes in points: a page is laid out at the printer's resolution, where
    // the screen's pixel sizes would come out a few millimetres high.
    const auto face = [](qreal points) {
        QFont f = look::monoBold(16);
        f.setPointSizeF(points);
        return f;
    };
    document.setDefaultFont(face(11));
    document.setMetaInformation(QTextDocument::DocumentTitle, title);
    worksheet::Sheet body;
    if (!subtitle.isEmpty())
        body.add(subtitle);
    if (!statement.items.empty()) {
        body.add(QString());
        body.append(statement);
    }
    body.add(QString());
    body.append(working);
    Runs runs;
    runs.text = title + QLatin1Char('\n');
    addWorking(body, runs);
    document.setPlainText(runs.text);
    format(document, runs);
    QTextCursor heading(&document);
    heading.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat large;
    large.setFont(face(16));
    heading.mergeCharFormat(large);
    // Its lines are broken where they stand on the page: the text is set in
    // its sizes for paper first.
    printout::layOutInPages(document);
    printout::numberPages(document);
    printout::fitForPaper(document);
    NumberBreaks(document).apply(runs.numbers);
}

void insertLines(QTextCursor &cursor, const std::vector<written::Line> &lines)
{
    Runs runs;
    for (const written::Line &line : lines) {
        if (!runs.text.isEmpty())
            runs.text += QChar::LineSeparator;
        addLine(line, runs);
    }
    // The plain stretches in the cursor's format, the raised ones in it with
    // their alignment: a piece of text at a time, not a format per character.
    const QTextCharFormat plain = cursor.charFormat();
    qsizetype at = 0;
    for (const Runs::Run &run : runs.raised) {
        if (run.from > at)
            cursor.insertText(runs.text.mid(at, run.from - at), plain);
        QTextCharFormat f = plain;
        f.setVerticalAlignment(run.align);
        cursor.insertText(runs.text.mid(run.from, run.length), f);
        at = run.from + run.length;
    }
    if (at < runs.text.size())
        cursor.insertText(runs.text.mid(at), plain);
    cursor.setCharFormat(plain);
}

}  // namespace sheetdoc
