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

// Cells are reached through their table, not by moving a cursor from cell
// to cell: inside an edit block the document knows of a new table's place
// among the frames only once the block ends.
void grid(QTextCursor &c, const std::vector<QStringList> &cells, qreal width)
{
    const int cols = cells.empty() ? 0 : int(cells[0].size());
    QTextTable *table = c.insertTable(int(cells.size()), cols, ruled(cols, width));
    for (std::size_t i = 0; i < cells.size(); ++i)
        for (int j = 0; j < cols; ++j) {
            QTextCursor cell = table->cellAt(int(i), j).firstCursorPosition();
            cell.setBlockFormat(numberCell());
            // An empty cell holds a blank, so that it is a line high.
            const QString &text = cells[i][j];
            cell.insertText(text.isEmpty() ? QString(QChar(0x00A0)) : text, plain());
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

// Writes a part before the one that starts at `*before`, or at the end when
// it is null; where it starts, and how many characters it added.
template <class Write>
std::pair<int, int> insert(QTextDocument &document, const int *before, Write write)
{
    const int had = document.characterCount();
    QTextCursor c(&document);
    int at = 0;
    if (before) {
        at = *before;
        c.setPosition(at);
        c.insertBlock();
        c.setPosition(at);
    } else {
        c.movePosition(QTextCursor::End);
        c.insertBlock();
        at = c.position();
    }
    write(c);
    return {at, document.characterCount() - had};
}

// Takes away the parts from `from` up to the one at `*to`, or to the end;
// how many characters went.
int remove(QTextDocument &document, int from, const int *to)
{
    const int had = document.characterCount();
    QTextCursor c(&document);
    if (to) {
        c.setPosition(from);
        c.setPosition(*to, QTextCursor::KeepAnchor);
    } else {
        // With the block break before them, so that no empty block is left.
        c.setPosition(from - 1);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    }
    c.removeSelectedText();
    return had - document.characterCount();
}

variants::Piece pieceOf(const Task &t, int number, bool answer)
{
    return answer ? variants::answerPiece(t, number) : variants::taskPiece(t, number);
}

void writeAll(QTextDocument &document, const std::vector<variants::Variant> &set,
              const variants::Options &options, std::vector<Shown::Variant> *shown, int *keyMark)
{
    document.setMetaInformation(QTextDocument::DocumentTitle,
                                variants::sheetTitle(options.setNumber));
    QTextCursor c(&document);
    // One edit block: the document takes stock of its frames (every table)
    // once, at its end, not after each table over the whole document.
    c.beginEditBlock();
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
        int number = 0;
        for (const Task &t : set[v].tasks) {
            const int at = next();
            piece(c, pieceOf(t, ++number, answers), answers ? kAnswerLevel : kTaskLevel);
            if (shown)
                ((*shown)[v].*(answers ? &Shown::Variant::answers : &Shown::Variant::tasks))
                    .push_back({t, number, at});
        }
    };
    for (std::size_t v = 0; v < set.size(); ++v) {
        const int at = next();
        variantHead(c, int(v), options.setNumber);
        if (shown)
            (*shown)[v].head = at;
        parts(v, false);
    }
    const int key = next();
    keyHead(c, options.setNumber);
    if (keyMark)
        *keyMark = key;
    for (std::size_t v = 0; v < set.size(); ++v) {
        const int at = next();
        keyVariantHead(c, int(v));
        if (shown)
            (*shown)[v].keyHead = at;
        parts(v, true);
    }
    c.endEditBlock();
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
        options.numbers == options_.numbers) {
        update(*shown, set, options);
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
    document_ = document;
    written_ = 0;
    const bool ours = shown->parent() == &view;
    view.setDocument(document);
    if (ours)
        delete shown;
}

void Shown::moved(int from, int delta, bool after, std::vector<Piece> *pending)
{
    auto move = [from, delta, after](int &at) {
        if (at > from || (!after && at == from))
            at += delta;
    };
    for (Variant &v : variants_) {
        move(v.head);
        move(v.keyHead);
        for (Piece &p : v.tasks)
            move(p.at);
        for (Piece &p : v.answers)
            move(p.at);
    }
    move(keyHead_);
    if (pending)
        for (Piece &p : *pending)
            move(p.at);
}

// A variant's tasks (or answers) brought to `tasks`, kind by kind: a kind's
// tasks come from a stream of their own, so the ones that stay are the first
// ones; those after are taken away or added. `next` is where what follows
// the pieces starts (null: the end).
void Shown::syncPieces(QTextDocument &document, std::size_t v, bool answers,
                       const std::vector<Task> &tasks, const int *next)
{
    const int level = answers ? kAnswerLevel : kTaskLevel;
    std::vector<Piece> &old = answers ? variants_[v].answers : variants_[v].tasks;
    std::vector<Piece> out;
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
            Piece p = old[i0 + q];
            const int number = int(j0 + q + 1);
            if (p.number != number) {
                // The heading's length before it changes: a block follows the
                // text it holds.
                const int length = document.findBlock(p.at).length() - 1;
                QTextCursor c(&document);
                c.setPosition(p.at);
                c.setPosition(p.at + length, QTextCursor::KeepAnchor);
                const QString text = variants::taskHeading(kind, number);
                c.insertText(text, headingText(level));
                const int delta = int(text.size()) - length;
                p.number = number;
                out.push_back(p);
                moved(p.at, delta, true, &out);
            } else {
                out.push_back(p);
            }
        }
        const int *after = i < old.size() ? &old[i].at : next;
        if (i0 + same < i) {
            const int from = old[i0 + same].at;
            const int gone = remove(document, from, after);
            if (after)
                moved(from, -gone, false, &out);
        }
        for (std::size_t q = j0 + same; q < j; ++q) {
            const int number = int(q + 1);
            const auto [at, added] = insert(document, after, [&](QTextCursor &c) {
                piece(c, pieceOf(tasks[q], number, answers), level);
            });
            moved(at, added, false, &out);
            out.push_back({tasks[q], number, at});
            ++written_;
        }
    }
    old = std::move(out);
}

void Shown::update(QTextDocument &document, const std::vector<variants::Variant> &set,
                   const variants::Options &options)
{
    // Laid out while it changes, the sheet would be laid out again from each
    // change to its end; with no page it is not laid out at all, and once
    // the page is back the view lays out what it shows. One edit block, so
    // that the document takes stock of its tables once.
    const QSizeF page = document.pageSize();
    document.setPageSize(QSizeF(0, 0));
    QTextCursor edit(&document);
    edit.beginEditBlock();
    written_ = 0;
    const std::size_t had = variants_.size(), has = set.size();
    for (std::size_t v = 0; v < std::min(had, has); ++v) {
        const bool last = v + 1 == had;
        syncPieces(document, v, false, set[v].tasks, last ? &keyHead_ : &variants_[v + 1].head);
        syncPieces(document, v, true, set[v].tasks, last ? nullptr : &variants_[v + 1].keyHead);
    }
    if (has < had) {
        const int from = variants_[has].head;
        moved(from, -remove(document, from, &keyHead_), false, nullptr);
        remove(document, variants_[has].keyHead, nullptr);
        variants_.resize(has);
    }
    for (std::size_t v = had; v < has; ++v) {
        variants_.emplace_back();
        const auto [head, added] = insert(document, &keyHead_, [&](QTextCursor &c) {
            variantHead(c, int(v), options.setNumber);
        });
        moved(head, added, false, nullptr);
        variants_.back().head = head;
        variants_.back().keyHead =
            insert(document, nullptr, [&](QTextCursor &c) { keyVariantHead(c, int(v)); }).first;
        syncPieces(document, v, false, set[v].tasks, &keyHead_);
        syncPieces(document, v, true, set[v].tasks, nullptr);
    }
    edit.endEditBlock();
    document.setPageSize(page);
}

}  // namespace variantsdoc
