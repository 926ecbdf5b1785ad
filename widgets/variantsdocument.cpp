// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/variantsdocument.h"

#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLength>
#include <QTextTable>
#include <array>

#include "core/variantsheet.h"
#include "widgets/sheetdocument.h"

namespace variantsdoc {

namespace {

using variants::Column;
using variants::Kind;
using variants::Task;

// Heading levels: a variant and "Ответы" are <h2>, a variant in the key and
// a task <h3>, an answer <h4>; sizes and margins as a browser sets them.
constexpr int kVariantLevel = 2;
constexpr int kTaskLevel = 3;
constexpr int kAnswerLevel = 4;
constexpr qreal kParagraphMargin = 12;
// Cell widths in pixels: a number of three digits and its sign; in the
// pupil's grid room for five digits and the sign.
constexpr qreal kNumberWidth = 34;
constexpr qreal kBlankWidth = 52;
constexpr qreal kGap = 28;
constexpr qreal kCellPadding = 4;
const QString kAnswerLine = QStringLiteral("________________");

QTextCharFormat plain() { return {}; }

QTextCharFormat bold()
{
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    return f;
}

QTextCharFormat small()
{
    QTextCharFormat f;
    f.setProperty(QTextFormat::FontSizeAdjustment, -1);
    return f;
}

QTextCharFormat headingText(int level)
{
    QTextCharFormat f = bold();
    f.setProperty(QTextFormat::FontSizeAdjustment, 4 - level);
    return f;
}

QTextBlockFormat headingBlock(int level, bool newPage)
{
    static constexpr std::array<qreal, 3> kTop = {16, 14, 12};
    QTextBlockFormat f;
    f.setHeadingLevel(level);
    f.setTopMargin(kTop[std::size_t(level - kVariantLevel)]);
    f.setBottomMargin(kParagraphMargin);
    if (newPage)
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return f;
}

QTextBlockFormat paragraph()
{
    QTextBlockFormat f;
    f.setTopMargin(kParagraphMargin);
    f.setBottomMargin(kParagraphMargin);
    return f;
}

QTextBlockFormat numberCell()
{
    QTextBlockFormat f;
    f.setAlignment(Qt::AlignRight);
    f.setNonBreakableLines(true);
    return f;
}

QTextTableFormat ruled(int cols, qreal width)
{
    QTextTableFormat f;
    f.setBorder(1);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    f.setBorderBrush(Qt::black);
    f.setBorderCollapse(true);
    f.setCellSpacing(0);
    f.setCellPadding(kCellPadding);
    f.setColumnWidthConstraints(
        QList<QTextLength>(cols, QTextLength(QTextLength::FixedLength, width)));
    return f;
}

// Parts of a task side by side, a gap between, so that a variant fits on a page.
QTextTableFormat sideBySide(int parts)
{
    QTextTableFormat f;
    f.setBorder(0);
    f.setCellSpacing(0);
    f.setCellPadding(0);
    QList<QTextLength> widths;
    for (int i = 0; i < parts; ++i) {
        if (i > 0)
            widths << QTextLength(QTextLength::FixedLength, kGap);
        widths << QTextLength();
    }
    f.setColumnWidthConstraints(widths);
    return f;
}

// Each writer starts in the empty block the cursor is in and leaves the
// cursor at the end of the last block it wrote; after a table that is the
// empty block that follows every table.

void heading(QTextCursor &c, const QString &text, int level, bool newPage = false)
{
    c.setBlockFormat(headingBlock(level, newPage));
    c.setBlockCharFormat(headingText(level));
    c.insertText(text, headingText(level));
}

void line(QTextCursor &c, const QString &text, const QTextCharFormat &format)
{
    c.insertBlock(paragraph(), format);
    c.insertText(text, format);
}

void lines(QTextCursor &c, const std::vector<explain::Text> &texts)
{
    std::vector<written::Line> all;
    for (const explain::Text &t : texts)
        all.insert(all.end(), t.lines.begin(), t.lines.end());
    sheetdoc::insertLines(c, all);
}

void grid(QTextCursor &c, const std::vector<QStringList> &cells, qreal width)
{
    const int cols = cells.empty() ? 0 : int(cells[0].size());
    c.insertTable(int(cells.size()), cols, ruled(cols, width));
    for (const QStringList &row : cells)
        for (const QString &text : row) {
            c.setBlockFormat(numberCell());
            // An empty cell holds a blank, so that it is a line high.
            c.insertText(text.isEmpty() ? QString(QChar(0x00A0)) : text, plain());
            c.movePosition(QTextCursor::NextCell);
        }
}

// A column in its cell, from the cell's first block.
void column(QTextCursor &c, const Column &col)
{
    if (!col.caption.isEmpty()) {
        c.setBlockFormat(paragraph());
        c.setBlockCharFormat(bold());
        c.insertText(col.caption, bold());
    }
    switch (col.body) {
    case Column::Body::Numbers: grid(c, col.cells, kNumberWidth); break;
    case Column::Body::Blank: grid(c, col.cells, kBlankWidth); break;
    case Column::Body::DeterminantLine:
        c.insertBlock(paragraph(), bold());
        c.insertText(QStringLiteral("det A = "), bold());
        c.insertText(kAnswerLine, plain());
        break;
    case Column::Body::Workings:
        c.setBlockFormat(paragraph());
        c.setBlockCharFormat(small());
        c.setCharFormat(small());
        lines(c, col.workings);
        break;
    }
}

void piece(QTextCursor &c, const variants::Piece &p, int level)
{
    heading(c, p.heading, level);
    if (!p.lead.isEmpty())
        line(c, p.lead, bold());
    if (!p.alone.empty()) {
        c.insertBlock(paragraph(), plain());
        c.setCharFormat(plain());
        sheetdoc::insertLines(c, p.alone.lines);
    }
    if (p.columns.empty())
        return;
    QTextTable *table =
        c.insertTable(1, int(2 * p.columns.size() - 1), sideBySide(int(p.columns.size())));
    for (std::size_t i = 0; i < p.columns.size(); ++i) {
        QTextCursor cell = table->cellAt(0, int(2 * i)).firstCursorPosition();
        column(cell, p.columns[i]);
    }
    c = table->lastCursorPosition();
    c.movePosition(QTextCursor::NextBlock);
    c.setBlockFormat(QTextBlockFormat());
    c.setBlockCharFormat(plain());
}

void variantHead(QTextCursor &c, int v, int setNumber)
{
    // The first variant starts the first page; a break before it would
    // leave that page empty.
    heading(c, variants::variantTitle(v + 1), kVariantLevel, v > 0);
    line(c, variants::setLine(setNumber), small());
}

void keyHead(QTextCursor &c, int setNumber)
{
    heading(c, variants::keyTitle(), kVariantLevel, true);
    line(c, variants::setLine(setNumber), small());
}

void keyVariantHead(QTextCursor &c, int v)
{
    heading(c, variants::variantTitle(v + 1), kTaskLevel);
}

QTextCursor markAt(QTextDocument &document, int position)
{
    QTextCursor mark(&document);
    mark.setPosition(position);
    return mark;
}

// Writes a part before the one that starts at `before`, or at the end when
// it is null, and marks where it starts: the mark is set once the part is
// written, as text put in at a cursor's place moves the cursor on.
template <class Write>
QTextCursor insert(QTextDocument &document, const QTextCursor *before, Write write)
{
    QTextCursor c(&document);
    int at = 0;
    if (before) {
        at = before->position();
        c.setPosition(at);
        c.insertBlock();
        c.setPosition(at);
    } else {
        c.movePosition(QTextCursor::End);
        c.insertBlock();
        at = c.position();
    }
    write(c);
    return markAt(document, at);
}

// Takes away the parts from `from` up to the one at `to`, or to the end.
void remove(QTextDocument &document, int from, const QTextCursor *to)
{
    QTextCursor c(&document);
    if (to) {
        c.setPosition(from);
        c.setPosition(to->position(), QTextCursor::KeepAnchor);
    } else {
        // With the block break before them, so that no empty block is left.
        c.setPosition(from - 1);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    }
    c.removeSelectedText();
}

variants::Piece pieceOf(const Task &t, int number, bool answer)
{
    return answer ? variants::answerPiece(t, number) : variants::taskPiece(t, number);
}

void writeAll(QTextDocument &document, const std::vector<variants::Variant> &set,
              const variants::Options &options, std::vector<Shown::Variant> *shown,
              QTextCursor *keyMark)
{
    document.setMetaInformation(QTextDocument::DocumentTitle,
                                variants::sheetTitle(options.setNumber));
    QTextCursor c(&document);
    bool first = true;
    // Where the next part starts: a new block after the last, but the first.
    auto next = [&] {
        if (!std::exchange(first, false))
            c.insertBlock();
        return c.position();
    };
    if (shown)
        shown->assign(set.size(), {});
    auto parts = [&](std::size_t v, bool answers) {
        std::vector<Shown::Piece> pieces;
        int number = 0;
        for (const Task &t : set[v].tasks) {
            const int at = next();
            piece(c, pieceOf(t, ++number, answers), answers ? kAnswerLevel : kTaskLevel);
            if (shown)
                pieces.push_back({t, number, markAt(document, at)});
        }
        if (shown)
            ((*shown)[v].*(answers ? &Shown::Variant::answers : &Shown::Variant::tasks)) =
                std::move(pieces);
    };
    for (std::size_t v = 0; v < set.size(); ++v) {
        const int at = next();
        variantHead(c, int(v), options.setNumber);
        if (shown)
            (*shown)[v].head = markAt(document, at);
        parts(v, false);
    }
    const int key = next();
    keyHead(c, options.setNumber);
    if (keyMark)
        *keyMark = markAt(document, key);
    for (std::size_t v = 0; v < set.size(); ++v) {
        const int at = next();
        keyVariantHead(c, int(v));
        if (shown)
            (*shown)[v].keyHead = markAt(document, at);
        parts(v, true);
    }
}

// Brings the pieces of one variant's tasks (or answers) to `tasks`, kind by
// kind: a kind's tasks come from a stream of their own, so the ones that
// stay are the first ones; those after are taken away or added. `next` is
// what follows the pieces (null: the end).
void syncPieces(QTextDocument &document, std::vector<Shown::Piece> &old,
                const std::vector<Task> &tasks, const QTextCursor *next, bool answers, int &written)
{
    const int level = answers ? kAnswerLevel : kTaskLevel;
    std::vector<Shown::Piece> out;
    out.reserve(tasks.size());
    std::size_t i = 0, j = 0;
    for (Kind kind : variants::kAllKinds) {
        const std::size_t i0 = i, j0 = j;
        while (i < old.size() && old[i].task.kind == kind)
            ++i;
        while (j < tasks.size() && tasks[j].kind == kind)
            ++j;
        std::size_t same = 0;
        while (i0 + same < i && j0 + same < j && old[i0 + same].task.sameAs(tasks[j0 + same]))
            ++same;
        for (std::size_t q = 0; q < same; ++q) {
            Shown::Piece &p = old[i0 + q];
            const int number = int(j0 + q + 1);
            if (p.number != number) {
                const int at = p.at.position();
                const QTextBlock block = document.findBlock(at);
                QTextCursor c(&document);
                c.setPosition(block.position());
                c.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
                c.insertText(variants::taskHeading(kind, number), headingText(level));
                p.at.setPosition(at);
                p.number = number;
            }
            out.push_back(p);
        }
        const QTextCursor *after = i < old.size() ? &old[i].at : next;
        if (i0 + same < i)
            remove(document, old[i0 + same].at.position(), after);
        for (std::size_t q = j0 + same; q < j; ++q) {
            const int number = int(q + 1);
            QTextCursor at = insert(document, after, [&](QTextCursor &c) {
                piece(c, pieceOf(tasks[q], number, answers), level);
            });
            out.push_back({tasks[q], number, at});
            ++written;
        }
    }
    old = std::move(out);
}

}  // namespace

void write(QTextDocument &document, const std::vector<variants::Variant> &set,
           const variants::Options &options)
{
    writeAll(document, set, options, nullptr, nullptr);
}

void Shown::show(QTextEdit &view, const std::vector<variants::Variant> &set,
                 const variants::Options &options)
{
    QTextDocument *shown = view.document();
    if (document_ == shown && !variants_.empty() && options.setNumber == options_.setNumber &&
        options.numbers == options_.numbers && update(*shown, set, options)) {
        options_ = options;
        return;
    }
    // Written apart from the view, the sheet is laid out when shown, as far
    // as it is looked at, not again at every part a cursor adds.
    auto *document = new QTextDocument(&view);
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(shown->defaultFont());
    variants_.clear();
    writeAll(*document, set, options, &variants_, &keyHead_);
    written_ = 0;
    for (const auto &v : set)
        written_ += 2 * int(v.tasks.size());
    document_ = document;
    options_ = options;
    // The view deletes the document it made itself; the earlier sheets are ours.
    const bool ours = shown->parent() == &view;
    view.setDocument(document);
    if (ours)
        delete shown;
}

void Shown::showNote(QTextEdit &view, const QString &text)
{
    auto *document = new QTextDocument(&view);
    QTextDocument *shown = view.document();
    document->setDefaultFont(shown->defaultFont());
    QTextCursor(document).insertText(text);
    variants_.clear();
    keyHead_ = QTextCursor();
    document_ = document;
    written_ = 0;
    const bool ours = shown->parent() == &view;
    view.setDocument(document);
    if (ours)
        delete shown;
}

bool Shown::update(QTextDocument &document, const std::vector<variants::Variant> &set,
                   const variants::Options &options)
{
    // Laid out while it changes, the sheet would be laid out again from each
    // change to its end; with no page it is not laid out at all, and once
    // the page is back the view lays out what it shows.
    const QSizeF page = document.pageSize();
    document.setPageSize(QSizeF(0, 0));
    // No edit block around the changes: inside one a table's cells are not
    // known until it ends, and a cursor could not step from cell to cell.
    written_ = 0;
    const std::size_t had = variants_.size(), has = set.size();
    for (std::size_t v = 0; v < std::min(had, has); ++v) {
        const bool last = v + 1 == had;
        syncPieces(document, variants_[v].tasks, set[v].tasks,
                   last ? &keyHead_ : &variants_[v + 1].head, false, written_);
        syncPieces(document, variants_[v].answers, set[v].tasks,
                   last ? nullptr : &variants_[v + 1].keyHead, true, written_);
    }
    if (has < had) {
        remove(document, variants_[has].head.position(), &keyHead_);
        remove(document, variants_[has].keyHead.position(), nullptr);
        variants_.resize(has);
    }
    for (std::size_t v = had; v < has; ++v) {
        Variant shown;
        shown.head = insert(document, &keyHead_,
                            [&](QTextCursor &c) { variantHead(c, int(v), options.setNumber); });
        shown.keyHead =
            insert(document, nullptr, [&](QTextCursor &c) { keyVariantHead(c, int(v)); });
        variants_.push_back(std::move(shown));
        syncPieces(document, variants_.back().tasks, set[v].tasks, &keyHead_, false, written_);
        syncPieces(document, variants_.back().answers, set[v].tasks, nullptr, true, written_);
    }
    document.setPageSize(page);
    return true;
}

}  // namespace variantsdoc
