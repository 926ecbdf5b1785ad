// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/printout.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <cmath>
#include <vector>

#include "widgets/busycursor.h"
#include "widgets/errorbox.h"
#include "widgets/focusreturn.h"
#include "widgets/workprogress.h"

namespace printout {

namespace {

// On paper nothing is set smaller than this, indices included.
constexpr qreal kLeastPoints = 9;
// An index set at full size stands this far (in % of its height) below or
// above the line, about where Qt's smaller subscripts and superscripts stand.
constexpr qreal kSubOffset = -20;
constexpr qreal kSupOffset = 35;
// How far past what it was asked for the layout of a document in pages can
// have gone, in characters, with room to spare: a step of 1 000 characters
// and on to the next of its marks, which stand 2 000 pixels apart.
constexpr int kLaidOutAhead = 20000;

// The size in points a fragment's text is drawn at, as Qt's text layout
// works it out: its own size, else the document's scaled by the HTML size
// step (small, medium, large …), and two thirds of the whole points for an
// index.
qreal drawnPoints(const QTextCharFormat &f, const QFont &base)
{
    qreal points = base.pointSizeF() > 0 ? base.pointSizeF() : base.pixelSize() * 0.75;
    if (f.hasProperty(QTextFormat::FontPointSize))
        points = f.fontPointSize();
    else if (f.hasProperty(QTextFormat::FontPixelSize))
        points = f.intProperty(QTextFormat::FontPixelSize) * 0.75;
    else if (f.hasProperty(QTextFormat::FontSizeAdjustment)) {
        static constexpr qreal kSteps[7] = {0.7, 0.8, 1.0, 1.2, 1.5, 2, 2.4};
        points *= kSteps[std::clamp(f.intProperty(QTextFormat::FontSizeAdjustment) + 2, 0, 6)];
    }
    const auto align = f.verticalAlignment();
    if (align == QTextCharFormat::AlignSubScript || align == QTextCharFormat::AlignSuperScript)
        return qreal(int(std::lround(points)) * 2 / 3);
    return points;
}

// Text below kLeastPoints is set at it; an index that would be drawn smaller
// is drawn at the line's size or at least kLeastPoints, lowered or raised.
void raiseSmallText(QTextDocument &document)
{
    struct Change {
        int from, length;
        QTextCharFormat format;
    };
    std::vector<Change> changes;
    const QFont base = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat f = fragment.charFormat();
            if (drawnPoints(f, base) >= kLeastPoints)
                continue;
            const auto align = f.verticalAlignment();
            if (align == QTextCharFormat::AlignSubScript ||
                align == QTextCharFormat::AlignSuperScript) {
                f.setVerticalAlignment(QTextCharFormat::AlignNormal);
                f.setBaselineOffset(align == QTextCharFormat::AlignSubScript ? kSubOffset
                                                                             : kSupOffset);
            }
            f.setFontPointSize(std::max(kLeastPoints, drawnPoints(f, base)));
            // A size step would override the size given.
            f.clearProperty(QTextFormat::FontSizeAdjustment);
            changes.push_back({fragment.position(), fragment.length(), f});
        }
    if (changes.empty())
        return;
    QTextCursor c(&document);
    c.beginEditBlock();
    for (const Change &change : changes) {
        c.setPosition(change.from);
        c.setPosition(change.from + change.length, QTextCursor::KeepAnchor);
        c.setCharFormat(change.format);
    }
    c.endEditBlock();
}

// Where the first line of a block stands, in the document's coordinates: a
// line that did not fit on a page is moved within its block to the next.
qreal firstLineTop(const QTextDocument &document, const QTextBlock &block)
{
    const QRectF box = document.documentLayout()->blockBoundingRect(block);
    const QTextLayout *layout = block.layout();
    if (layout->lineCount() == 0)
        return box.top();
    return box.top() - layout->boundingRect().top() + layout->lineAt(0).y();
}

// The same of the first line of text of a frame (a table).
qreal firstLineTop(const QTextDocument &document, const QTextFrame *frame)
{
    QTextBlock block = document.findBlock(frame->firstPosition());
    for (; block.isValid() && block.position() <= frame->lastPosition(); block = block.next())
        if (!block.text().isEmpty())
            return firstLineTop(document, block);
    return document.documentLayout()->frameBoundingRect(const_cast<QTextFrame *>(frame)).top();
}

// Moves each heading, or run of headings ("Вариант 2", "1. Сложение двух
// матриц"), that ends a page while what it heads starts the next page to
// the start of that page; how many it moved.
int moveHeadings(QTextDocument &document, const Steps &step)
{
    const qreal page = document.pageSize().height();
    // Laid out anew from the start, as far as it is looked at (a page size
    // set starts such a layout).
    document.setPageSize(document.pageSize());
    // The page a line starting at y is on: one starting at or below the
    // bottom margin has been moved to the next page.
    const qreal bottom = document.rootFrame()->frameFormat().bottomMargin();
    auto pageOf = [page, bottom](qreal y) { return int(std::floor((y + bottom + 0.5) / page)); };
    int moved = 0;
    QTextBlock heading;  // the first of a run of headings, while in one
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (step && block.isValid() && block.blockNumber() % 64 == 0 &&
            !step(block.position(), document.characterCount()))
            return moved;
        if (block.isValid() && block.text().isEmpty())
            continue;
        if (block.isValid() && block.blockFormat().headingLevel() > 0) {
            if (!heading.isValid())
                heading = block;
            continue;
        }
        if (!heading.isValid())
            continue;
        const qreal text = block.isValid() ? firstLineTop(document, block)
                                           : firstLineTop(document, it.currentFrame());
        if (pageOf(text) > pageOf(firstLineTop(document, heading)) &&
            heading.blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_Auto) {
            QTextBlockFormat f;
            f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            // What was laid out past the heading is laid out again, not only
            // moved down: the page breaks in its tables change too. Only as
            // far as the layout can have gone (it goes as far as it is asked,
            // a page or two ahead); beyond, it lays out anew when it gets
            // there. Marking the whole rest made each move cost the whole
            // document. One edit, so that the layout goes on once, not twice
            // and further ahead each time.
            const int from = heading.position();
            QTextCursor edit(heading);
            edit.beginEditBlock();
            edit.mergeBlockFormat(f);
            document.markContentsDirty(from,
                                       std::min(document.characterCount() - from, kLaidOutAhead));
            edit.endEditBlock();
            ++moved;
        }
        heading = QTextBlock();
    }
    return moved;
}

// No heading the last line of a page. A pass lays the document out anew
// and moves the headings one by one, laying out again the few pages that
// follow each; a second pass, over the whole document laid out anew as
// printing lays it out, makes sure (and moves any heading the first left).
void keepHeadingsWithTheirText(QTextDocument &document, const Steps &step)
{
    const qreal page = document.pageSize().height();
    if (!(page > 0) || page >= QWIDGETSIZE_MAX)
        return;
    if (moveHeadings(document, step) == 0)
        return;
    // Each pass only adds page breaks, so the passes end; a bound all the same.
    for (int pass = 0; pass < 20 && moveHeadings(document, {}) > 0; ++pass) {
    }
}

// The dynamic property of a document whose pages are to be numbered.
constexpr const char *kNumbered = "zelgarinNumberedPages";

}  // namespace

void layOutInPages(QTextDocument &document)
{
    qreal dpi = 96;
    if (const QScreen *screen = QGuiApplication::primaryScreen();
        screen && !QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        dpi = qRound(screen->logicalDotsPerInchX());
    document.setPageSize(QPageSize(QPageSize::A4).size(QPageSize::Point) * (dpi / 72));
    QTextFrameFormat page = document.rootFrame()->frameFormat();
    page.setMargin(2 / 2.54 * dpi);
    document.rootFrame()->setFrameFormat(page);
}

void numberPages(QTextDocument &document) { document.setProperty(kNumbered, true); }

void fitForPaper(QTextDocument &document, const Steps &step)
{
    // Nothing here is ever undone; the undo stack would only hold up the edits.
    document.setUndoRedoEnabled(false);
    raiseSmallText(document);
    keepHeadingsWithTheirText(document, step);
}

namespace {

bool isPaged(const QTextDocument &document)
{
    const QSizeF page = document.pageSize();
    return page.isValid() && page.height() > 0 && page.height() < QWIDGETSIZE_MAX;
}

// A document laid out in pages, drawn page by page as QTextDocument::print
// draws it (each page scaled to the device's), with a step before each; false
// when a step said stop.
bool drawPages(QTextDocument &document, QPagedPaintDevice &device, const Steps &step)
{
    QPainter painter(&device);
    if (!painter.isActive())
        return true;
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    const QSizeF page = document.pageSize();
    const int pages = document.pageCount();
    const bool numbered = document.property(kNumbered).toBool();
    const qreal unitsPerInch =
        page.width() / QPageSize(QPageSize::A4).size(QPageSize::Inch).width();
    painter.scale(device.width() / page.width(), device.height() / page.height());
    for (int i = 0; i < pages; ++i) {
        if (step && !step(i, pages))
            return false;
        if (i > 0)
            device.newPage();
        painter.save();
        painter.translate(0, -i * page.height());
        const QRectF view(0, i * page.height(), page.width(), page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        painter.setClipRect(view);
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        layout->draw(&painter, context);
        painter.restore();
        if (numbered) {
            // Where Qt puts the number of a page it lays out: right-aligned at
            // the right margin, just under the bottom one; in the document's
            // pixels, as its text is laid out (a size in points would be
            // taken at the device's resolution and then scaled again).
            QFont face = document.defaultFont();
            if (face.pointSizeF() > 0)
                face.setPixelSize(qRound(face.pointSizeF() * unitsPerInch / 72));
            painter.setFont(face);
            const QFontMetricsF metrics(face);
            const QString number = QString::number(i + 1);
            const QTextFrameFormat frame = document.rootFrame()->frameFormat();
            painter.setPen(Qt::black);
            painter.drawText(
                QPointF(page.width() - frame.rightMargin() - metrics.horizontalAdvance(number),
                        page.height() - frame.bottomMargin() + metrics.ascent() +
                            metrics.height() / 4),
                number);
        }
    }
    return true;
}

}  // namespace

bool print(QWidget *parent, QTextDocument &document, const QString &jobName)
{
    const ui::FocusReturn back;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(jobName);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    fitForPaper(document);
    // A document in numbered pages is drawn as laid out, with its numbers.
    if (isPaged(document) && document.property(kNumbered).toBool())
        drawPages(document, printer, {});
    else
        document.print(&printer);
    return true;
}

bool writePdf(QTextDocument &document, const QString &path, QString *error)
{
    return writePdf(document, path, error, {}) == Outcome::Written;
}

Outcome writePdf(QTextDocument &document, const QString &path, QString *error,
                 const Progress &progress)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir() || !folder.isWritable()) {
        if (error)
            *error = QStringLiteral("Нельзя записать файл в папку «%1».")
                         .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
        return Outcome::Failed;
    }
    bool whole = true;
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        writer.setCreator(QApplication::applicationName());
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        // The first half of the work is laying the pages out, the second drawing them.
        const auto half = [&progress](int part) -> Steps {
            if (!progress)
                return {};
            return [&progress, part](qint64 done, qint64 total) {
                return progress(double(part) / 2 + (total > 0 ? double(done) / total / 2 : 0));
            };
        };
        fitForPaper(document, half(0));
        if (progress && !progress(0.5))
            whole = false;
        else if (isPaged(document))
            whole = drawPages(document, writer, half(1));
        else
            document.print(&writer);
    }
    if (!whole) {
        QFile::remove(path);
        return Outcome::Cancelled;
    }
    // QPdfWriter reports no failure of its own: the file tells.
    if (QFileInfo(path).size() > 0)
        return Outcome::Written;
    QFile::remove(path);
    if (error)
        *error =
            QStringLiteral("Не удалось записать файл «%1».").arg(QDir::toNativeSeparators(path));
    return Outcome::Failed;
}

QString defaultPdfPath(const QString &fileName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(fileName);
}

QString saveAsPdf(QWidget *parent, QTextDocument &document, const QString &fileName)
{
    const ui::FocusReturn back;
    QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить в PDF"),
                                                defaultPdfPath(fileName),
                                                QStringLiteral("Документ PDF (*.pdf)"));
    if (path.isEmpty())
        return {};
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    QString error;
    Outcome outcome = Outcome::Failed;
    {
        const ui::BusyCursor busy;
        // Shown once the work has taken a moment, and then to its end: a set
        // of variants can be hundreds of pages.
        ui::WorkProgress progress(parent, QStringLiteral("Сохранить в PDF"),
                                  QStringLiteral("Сохраняется PDF…"));
        outcome = writePdf(document, path, &error,
                           [&progress](double done) { return progress.step(done); });
    }
    if (outcome == Outcome::Failed) {
        ui::showErrorBox(parent, error);
        return {};
    }
    return outcome == Outcome::Written ? path : QString();
}

}  // namespace printout
