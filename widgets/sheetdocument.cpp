// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/sheetdocument.h"

#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <utility>

#include "widgets/look.h"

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
