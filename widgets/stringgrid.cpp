// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/stringgrid.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStyleHints>
#include <QTimerEvent>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "core/pastefilter.h"
#include "widgets/errorbox.h"
#include "widgets/gridheader.h"
#include "widgets/keyfilter.h"
#include "widgets/keyhint.h"
#include "widgets/look.h"
#include "widgets/stringgridmodel.h"
#include "widgets/textwidths.h"

namespace {

constexpr int kDefaultColWidth = 64;
constexpr int kDefaultRowHeight = 24;

}  // namespace

StringGrid::StringGrid(QWidget *parent) : QTableView(parent), model_(new StringGridModel(this))
{
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    setVerticalHeader(new GridHeader(Qt::Vertical, this));
    setModel(model_);
    setItemDelegate(new CellDelegate(this, this));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // A click on the selected cell edits it too, through clickEdit_.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setWordWrap(false);
    // A value wider than its column ends in an ellipsis (its tooltip and its
    // accessible text carry it whole) rather than being cut unmarked.
    setTextElideMode(Qt::ElideRight);
    // Scrolling moves by whole cells, so that no header number is shown cut.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    for (QHeaderView *h : {horizontalHeader(), verticalHeader()}) {
        h->setSectionResizeMode(QHeaderView::Fixed);
        h->setHighlightSections(false);
        h->setSectionsClickable(false);
    }
    horizontalHeader()->setDefaultSectionSize(kDefaultColWidth);
    horizontalHeader()->setFixedHeight(kDefaultRowHeight);
    verticalHeader()->setDefaultSectionSize(kDefaultRowHeight);
    verticalHeader()->setFixedWidth(kDefaultColWidth);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Button, GridHeader::colour());
    setPalette(pal);
    // The corner cell is the style's header button; paint it flat like the rest.
    if (auto *corner = findChild<QAbstractButton *>())
        corner->installEventFilter(this);
    // The focus frame and the current cell follow the keyboard in and out,
    // the open editor's included, which the grid's own focus events miss.
    focusWatch_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
            const auto inside = [this](const QWidget *w) {
                return w && (w == this || isAncestorOf(w));
            };
            if (inside(old) != inside(now))
                viewport()->update(focusMarks());
        });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &StringGrid::describeCurrentCell);
    connect(model_, &QAbstractItemModel::modelReset, this, &StringGrid::describeCurrentCell);
    connect(model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight,
                   const QList<int> &roles) {
                const QModelIndex at = currentIndex();
                if (at.isValid() && at.row() >= topLeft.row() && at.row() <= bottomRight.row() &&
                    at.column() >= topLeft.column() && at.column() <= bottomRight.column())
                    describeCurrentCell();
                announceCells(topLeft, bottomRight, roles);
            });
}

bool StringGrid::holdsFocus() const
{
    const QWidget *f = QApplication::focusWidget();
    return f && (f == this || isAncestorOf(f));
}

namespace {
constexpr int kFrame = 2;  // the focus frame's width
}  // namespace

QRect StringGrid::usedArea() const
{
    const int rows = model_->rowCount(), cols = model_->columnCount();
    if (rows == 0 || cols == 0)
        return {};
    const int left = columnViewportPosition(0), top = rowViewportPosition(0);
    const int right = columnViewportPosition(cols - 1) + columnWidth(cols - 1);
    const int bottom = rowViewportPosition(rows - 1) + rowHeight(rows - 1);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRegion StringGrid::focusFrame() const
{
    // The edges of the cells' area that show: where the cells run on past
    // the viewport, that side has none, and no band crosses a cut cell's text.
    const QRect r = usedArea();
    if (r.isEmpty())
        return {};
    QRegion frame;
    for (const QRect &band : {QRect(r.left(), r.top(), r.width(), kFrame),
                              QRect(r.left(), r.bottom() + 1 - kFrame, r.width(), kFrame),
                              QRect(r.left(), r.top(), kFrame, r.height()),
                              QRect(r.right() + 1 - kFrame, r.top(), kFrame, r.height())})
        frame += band & viewport()->rect();
    return frame;
}

QRegion StringGrid::focusMarks() const
{
    QRegion marks = focusFrame();
    if (const QModelIndex current = currentIndex(); current.isValid())
        marks += visualRect(current);
    // A selection shows only in the grid being typed into (a pasted block
    // stayed dark blue after the focus had gone).
    if (selectionModel()->hasSelection())
        marks += visualRegionForSelection(selectionModel()->selection()) & viewport()->rect();
    return marks;
}

void StringGrid::paintEvent(QPaintEvent *event)
{
    painting_ = event->region();
    QTableView::paintEvent(event);
    painting_ = QRegion();
    QPainter painter(viewport());
    if (const QRect bar = dividerBand(); !bar.isEmpty())
        painter.fillRect(bar, palette().color(QPalette::WindowText));
    if (!holdsFocus())
        return;
    for (const QRect &band : focusFrame())
        painter.fillRect(band, look::kSelection);
}

void StringGrid::announceCells(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                               const QList<int> &roles)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface *table = grid ? grid->tableInterface() : nullptr;
    if (!table)
        return;
    const bool all = roles.isEmpty();
    for (int r = topLeft.row(); r <= bottomRight.row(); ++r)
        for (int c = topLeft.column(); c <= bottomRight.column(); ++c) {
            QAccessibleInterface *cell = table->cellAt(r, c);
            if (!cell)
                continue;
            QAccessibleEvent name(cell, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&name);
            if (all) {  // a mark, a highlight or an explanation came or went
                QAccessibleEvent description(cell, QAccessible::DescriptionChanged);
                QAccessible::updateAccessibility(&description);
            }
        }
}

void StringGrid::describeCurrentCell()
{
    const QModelIndex at = currentIndex();
    setAccessibleDescription(at.isValid()
                                 ? QStringLiteral("строка %1, столбец %2: %3")
                                       .arg(at.row() + 1)
                                       .arg(at.column() + 1)
                                       .arg(model_->data(at, Qt::AccessibleTextRole).toString())
                                 : QString());
}

bool StringGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && qobject_cast<QAbstractButton *>(watched)) {
        auto *corner = static_cast<QWidget *>(watched);
        QPainter painter(corner);
        GridHeader::paintCell(painter, corner->rect());
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

std::optional<QModelIndex> StringGrid::commitAndCloseEditor()
{
    QLineEdit *editor = delegate()->openEditor();
    if (!editor)
        return std::nullopt;
    const QModelIndex edited = delegate()->editedIndex();
    commitOpenEditor();
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return edited;
}

void StringGrid::leaveByTab(bool forward)
{
    commitAndCloseEditor();
    focusNextPrevChild(forward);
}

void StringGrid::tabThroughCells(bool forward)
{
    const QModelIndex from = commitAndCloseEditor().value_or(currentIndex());
    const int rows = model_->rowCount(), cols = model_->columnCount();
    int row = -1, col = -1;
    if (rows > 0 && cols > 0) {
        if (!from.isValid()) {
            row = forward ? 0 : rows - 1;
            col = forward ? 0 : cols - 1;
        } else if (forward) {
            const bool wrap = from.column() + 1 >= cols;
            row = from.row() + (wrap ? 1 : 0);
            col = wrap ? 0 : from.column() + 1;
        } else {
            const bool wrap = from.column() == 0;
            row = from.row() - (wrap ? 1 : 0);
            col = wrap ? cols - 1 : from.column() - 1;
        }
    }
    const QModelIndex to = model_->index(row, col);
    if (to.isValid())
        setCurrentIndex(to);
    else
        focusNextPrevChild(forward);
}

bool StringGrid::event(QEvent *event)
{
    // Tab is taken before QWidget moves the focus with it; Ctrl+Tab reaches
    // keyPressEvent.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            clickEdit_.stop();
            tabThroughCells(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QTableView::event(event);
}

bool StringGrid::viewportEvent(QEvent *event)
{
    // A closed cell editor, hidden, asks its parent (the viewport) to lay
    // out again; the scroll area then lays out its scroll bars anew and
    // repaints them, a third of the press on a button beside the grid. No
    // layout lives in the viewport: the view places its editors itself.
    if (event->type() == QEvent::LayoutRequest)
        return true;
    return QTableView::viewportEvent(event);
}

void StringGrid::focusInEvent(QFocusEvent *event)
{
    // Coming back with Shift+Tab into a grid with no current cell starts at
    // its last cell, so that Shift+Tab walks the cells backwards.
    if (event->reason() == Qt::BacktabFocusReason && !currentIndex().isValid() &&
        model_->rowCount() > 0 && model_->columnCount() > 0)
        setCurrentIndex(model_->index(model_->rowCount() - 1, model_->columnCount() - 1));
    QTableView::focusInEvent(event);
}

void StringGrid::focusOutEvent(QFocusEvent *)
{
    // Qt's item view repaints the whole grid, its headers and scroll bars,
    // when the focus leaves it; all the focus changes is the current cell's
    // mark (and whatever a style draws on the frame round the cells). On a
    // 99 x 99 input the whole repaint was most of what a click on the step
    // button took besides the step.
    update(QRegion(frameRect()) - QRegion(contentsRect()));
    viewport()->update(focusMarks());
}

void StringGrid::setBodySize(int rows, int cols)
{
    rows = std::max(0, rows);
    cols = std::max(0, cols);
    model_->resize(rows, cols);
    for (int i = 0; i < rows; ++i)
        model_->setHeader(Qt::Vertical, i, QString::number(i + 1));
    for (int j = 0; j < cols; ++j)
        model_->setHeader(Qt::Horizontal, j, QString::number(j + 1));
}

int StringGrid::bodyRows() const { return model_->bodyRows(); }
int StringGrid::bodyCols() const { return model_->bodyCols(); }

QString StringGrid::text(Cell at) const
{
    if (const QModelIndex i = model_->index(at.row, at.col); i.isValid())
        if (QLineEdit *editor = delegate()->openEditor(i))
            return editor->text();
    return model_->text(at);
}

void StringGrid::setText(Cell at, const QString &text) { model_->setText(at, text); }

TextMatrix StringGrid::readMatrix()
{
    commitOpenEditor();
    return model_->texts();
}

void StringGrid::showMatrix(const TextMatrix &texts)
{
    setBodySize(texts.rows, texts.cols);
    // One change for the block, not one a cell: a view and a screen reader
    // each take it once (9 801 of them on a 99 x 99 result).
    model_->setTexts(texts);
}

QString StringGrid::headerText(Qt::Orientation o, int index) const
{
    return model_->header(o, index);
}

int StringGrid::widthFor(const QString &text) const
{
    // As the style lays out an item's text: a margin on either side, and the
    // grid line at the cell's right edge.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const qreal advance = QFontMetricsF(font()).horizontalAdvance(text);
    return int(std::ceil(advance)) + 2 * margin + (showGrid() ? 1 : 0);
}

bool StringGrid::cellTextFits(Cell at) const
{
    if (!model_->index(at.row, at.col).isValid())
        return true;
    return widthFor(model_->text(at)) <= columnWidth(at.col);
}

void StringGrid::fitColumnsToContents()
{
    // widthFor()'s arithmetic, with the widest text of each column found by
    // the table of advances: a 99 x 99 result has 9 801 texts to measure.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int extra = 2 * margin + (showGrid() ? 1 : 0);
    if (!widths_ || widths_->font() != font())
        widths_ = std::make_unique<TextWidths>(font());
    auto widthOf = [extra](qreal widest) {
        return std::max(kDefaultColWidth, int(std::ceil(widest)) + extra);
    };
    std::vector<QString> rowHeaders;
    std::vector<const QString *> texts;
    for (int r = 0; r < bodyRows(); ++r)
        rowHeaders.push_back(model_->header(Qt::Vertical, r));
    for (const QString &h : rowHeaders)
        texts.push_back(&h);
    verticalHeader()->setFixedWidth(widthOf(widths_->widest(texts)));
    const TextMatrix &body = model_->texts();
    for (int c = 0; c < bodyCols(); ++c) {
        const QString header = model_->header(Qt::Horizontal, c);
        texts.assign(1, &header);
        for (int r = 0; r < bodyRows(); ++r)
            texts.push_back(&body[{r, c}]);
        horizontalHeader()->resizeSection(c, widthOf(widths_->widest(texts)));
    }
}

void StringGrid::discardOpenEditor()
{
    if (QLineEdit *editor = delegate()->openEditor())
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

StringGrid::~StringGrid()
{
    // The focus leaves the grid's children while QWidget's destructor runs,
    // when this grid is no longer one.
    disconnect(focusWatch_);
}

CellDelegate *StringGrid::delegate() const { return static_cast<CellDelegate *>(itemDelegate()); }

void StringGrid::setKeyFilter(keys::KeyFilter filter) { filter_ = filter; }
keys::KeyFilter StringGrid::keyFilter() const { return filter_; }

void StringGrid::setReadOnly(bool readOnly)
{
    if (readOnly_ == readOnly)
        return;
    readOnly_ = readOnly;
    if (readOnly)
        commitAndCloseEditor();
    model_->setEditable(!readOnly);
}

bool StringGrid::isReadOnly() const { return readOnly_; }

void StringGrid::setEditableColumns(int count)
{
    // An editor open in a column that no longer takes typing goes unread.
    if (const QModelIndex at = currentIndex();
        count >= 0 && at.isValid() && at.column() >= count && delegate()->openEditor())
        discardOpenEditor();
    model_->setEditableColumns(count);
}

void StringGrid::setDivider(int col)
{
    if (divider_ == col)
        return;
    viewport()->update(dividerBand());
    divider_ = col;
    viewport()->update(dividerBand());
}

QRect StringGrid::dividerBand() const
{
    const QRect used = usedArea();
    if (used.isEmpty() || divider_ <= 0 || divider_ >= model_->columnCount())
        return {};
    // Over the line between the two columns, one pixel either side of it.
    const int x = columnViewportPosition(divider_) - 1;
    return QRect(x, used.top(), kFrame, used.height());
}

void StringGrid::commitOpenEditor()
{
    if (QLineEdit *editor = delegate()->openEditor()) {
        const QModelIndex i = delegate()->editedIndex();
        if (i.isValid())
            model_->setText({i.row(), i.column()}, editor->text());
    }
}

void StringGrid::moveFromEditor(int dRow, int dCol)
{
    const std::optional<QModelIndex> from = commitAndCloseEditor();
    if (!from)
        return;
    const QModelIndex to = model_->index(from->row() + dRow, from->column() + dCol);
    if (to.isValid())
        setCurrentIndex(to);
}

QString StringGrid::selectedText() const
{
    const QModelIndexList picked = selectionModel()->selectedIndexes();
    int top = currentIndex().row(), bottom = top;
    int left = currentIndex().column(), right = left;
    if (!picked.isEmpty()) {
        top = left = std::numeric_limits<int>::max();
        bottom = right = -1;
        for (const QModelIndex &i : picked) {
            top = std::min(top, i.row());
            bottom = std::max(bottom, i.row());
            left = std::min(left, i.column());
            right = std::max(right, i.column());
        }
    }
    if (top < 0 || left < 0)
        return {};
    QStringList lines;
    for (int r = top; r <= bottom; ++r) {
        QStringList cells;
        for (int c = left; c <= right; ++c)
            cells << text({r, c});
        lines << cells.join('\t');
    }
    return lines.join('\n');
}

void StringGrid::pasteBlock(const QString &text)
{
    const QModelIndex at = currentIndex();
    if (readOnly_ || !at.isValid())
        return;
    // Each cell takes its text as the keys would have typed it; the note
    // beside the grid names what was refused or did not fit.
    const keys::PastePlan plan = keys::planPaste(filter_, text, {at.row(), at.column()},
                                                 model_->rowCount(), model_->columnCount());
    for (const auto &[cell, typed] : plan.writes)
        model_->setText(cell, typed);
    selectionModel()->select(QItemSelection(at, model_->index(plan.last.row, plan.last.col)),
                             QItemSelectionModel::ClearAndSelect);
    if (const QString note = keys::pasteNote(filter_, plan); !note.isEmpty())
        KeyHint::showBeside(this, note);
}

void StringGrid::addCellMenuAction(QAction *action) { ownerActions_.append(action); }

void StringGrid::setExplainer(explain::CellExplainer explainer, SolutionView *window,
                              explain::Task task)
{
    model_->setExplainer(std::move(explainer));
    task_ = std::move(task);
    if (window)
        solution_ = window;
    if (solution_ && solution_->source() == this)
        solution_->refresh();  // closes it when the explanations are gone
}

bool StringGrid::hasExplainer() const { return model_->hasExplainer(); }

explain::Text StringGrid::explanation(Cell at, explain::Form form) const
{
    return model_->explanation(at, form);
}

void StringGrid::showSolution()
{
    if (solution_ && hasExplainer() && currentIndex().isValid())
        solution_->showCell(this);
}

void StringGrid::setMarks(std::function<bool(Cell)> isWrong)
{
    model_->setMarks(std::move(isWrong));
}

void StringGrid::setHighlights(std::function<QString(Cell)> wordOf)
{
    model_->setHighlights(std::move(wordOf));
}

QString StringGrid::highlightOf(Cell at) const { return model_->highlightOf(at); }

bool StringGrid::isMarked(Cell at) const { return model_->isMarked(at); }

void StringGrid::pasteBlockFromEditor(const QString &text)
{
    discardOpenEditor();
    setFocus(Qt::OtherFocusReason);
    pasteBlock(text);
}

void StringGrid::clearSelectedCells()
{
    if (readOnly_)
        return;
    QModelIndexList cells = selectionModel()->selectedIndexes();
    if (cells.isEmpty() && currentIndex().isValid())
        cells << currentIndex();
    for (const QModelIndex &i : cells)
        model_->setText({i.row(), i.column()}, QString());
}

void StringGrid::openCellMenu(const QPoint &at, bool byKeyboard)
{
    // The Menu key may come as a key and as a context-menu event both.
    if (menu_ && menu_->isVisible())
        return;
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!readOnly_) {
        // An input cell's menu, as a spreadsheet has it.
        QAction *paste = menu->addAction(QStringLiteral("Вставить"));
        paste->setObjectName(QStringLiteral("pasteCells"));
        paste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
        connect(paste, &QAction::triggered, this, [this] {
            ui::guarded([this] { pasteBlock(QGuiApplication::clipboard()->text()); });
        });
        QAction *clear = menu->addAction(QStringLiteral("Очистить"));
        clear->setObjectName(QStringLiteral("clearCells"));
        connect(clear, &QAction::triggered, this,
                [this] { ui::guarded([this] { clearSelectedCells(); }); });
        bool separated = false;
        for (const QPointer<QAction> &action : std::as_const(ownerActions_)) {
            if (!action)
                continue;
            if (!std::exchange(separated, true))
                menu->addSeparator();
            menu->addAction(action);
        }
        if (!hasExplainer()) {
            menu_ = menu;
            explain::popupMenu(menu, at, byKeyboard);
            return;
        }
        menu->addSeparator();
    }
    QAction *how = menu->addAction(explain::menuItemText());
    how->setObjectName(QStringLiteral("howObtained"));
    const QModelIndex current = currentIndex();
    how->setEnabled(solution_ && current.isValid() &&
                    !model_->text({current.row(), current.column()}).isEmpty());
    // Queued: the menu hands the activation back to this window as it closes,
    // and the "Решение" window is to be the active one after.
    connect(
        how, &QAction::triggered, this, [this] { ui::guarded([this] { showSolution(); }); },
        Qt::QueuedConnection);
    menu_ = menu;
    explain::popupMenu(menu, at, byKeyboard);
}

void StringGrid::contextMenuEvent(QContextMenuEvent *event)
{
    if (!hasExplainer() && readOnly_) {
        QTableView::contextMenuEvent(event);
        return;
    }
    if (event->reason() == QContextMenuEvent::Mouse) {
        // The right button's press made the cell under it current.
        const QModelIndex at = indexAt(viewport()->mapFromGlobal(event->globalPos()));
        if (at.isValid() && at != currentIndex())
            setCurrentIndex(at);
        openCellMenu(event->globalPos(), false);
    } else {
        const QRect cell = visualRect(currentIndex());
        openCellMenu(viewport()->mapToGlobal(cell.isValid() ? cell.bottomLeft() : QPoint()), true);
    }
    event->accept();
}

void StringGrid::keyPressEvent(QKeyEvent *event)
{
    clickEdit_.stop();  // the key edits or moves; the click's edit is off
    if ((hasExplainer() || !readOnly_) && explain::isMenuKey(event->key(), event->modifiers())) {
        const QRect cell = visualRect(currentIndex());
        openCellMenu(viewport()->mapToGlobal(cell.isValid() ? cell.bottomLeft() : QPoint()), true);
        event->accept();
        return;
    }
    // Ctrl+Tab leaves the grid at once, from any cell.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        (event->modifiers() & Qt::ControlModifier)) {
        leaveByTab(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        event->accept();
        return;
    }
    // With no cell editor open the clipboard keys work on whole cells; an open
    // editor keeps them to itself (and its filter keeps copy dead).
    // The typed character counts as well as the key: on a Cyrillic layout
    // Ctrl+V carries the Cyrillic letter of that key.
    const char16_t typed = keys::typedChar(*event);
    if (typed == 1 || event->matches(QKeySequence::SelectAll)) {
        selectAll();
        event->accept();
        return;
    }
    if (typed == 3 || event->matches(QKeySequence::Copy)) {
        if (currentIndex().isValid() || selectionModel()->hasSelection())
            QGuiApplication::clipboard()->setText(selectedText());
        event->accept();
        return;
    }
    if (typed == 22 || event->matches(QKeySequence::Paste)) {
        if (!readOnly_)
            pasteBlock(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    // A refused character must not even open the cell editor (a note beside
    // the cell says what it takes); a full stop where decimals go opens it
    // with the comma.
    if (!readOnly_ &&
        keys::intercept(filter_, *event, this, viewport(), visualRect(currentIndex()))) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void StringGrid::inputMethodEvent(QInputMethodEvent *event)
{
    if (readOnly_) {
        event->ignore();
        return;
    }
    keys::trimCommit(filter_, *event);
    const QModelIndex current = currentIndex();
    const bool carriesText = !event->commitString().isEmpty() || !event->preeditString().isEmpty();
    if (!carriesText || !current.isValid() || indexWidget(current)) {
        QTableView::inputMethodEvent(event);
        return;
    }
    // Committed text opens the editor like a typed key. Qt opens it but keeps
    // the text from it, so the editor is opened here and handed the event.
    edit(current, QAbstractItemView::EditKeyPressed, nullptr);
    if (QWidget *editor = indexWidget(current)) {
        QCoreApplication::sendEvent(editor, event);
        event->accept();
    } else {
        event->ignore();
    }
}

// Qt's own delayed edit of a click on the selected cell swallows every key
// typed while it waits and then opens an empty editor; it may also open in a
// grid hidden or left meanwhile. This one gives way to a key or a double click
// and opens only in a visible grid that still has the focus.
void StringGrid::mousePressEvent(QMouseEvent *event)
{
    clickEdit_.stop();
    const QModelIndex at = indexAt(event->position().toPoint());
    pressOnCurrent_ = event->button() == Qt::LeftButton && at.isValid() && at == currentIndex() &&
                      selectionModel()->isSelected(at);
    QTableView::mousePressEvent(event);
}

void StringGrid::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (pressOnCurrent_ && !readOnly_ && at == currentIndex() && !delegate()->openEditor())
        clickEdit_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
    pressOnCurrent_ = false;
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    clickEdit_.stop();
    QTableView::mouseDoubleClickEvent(event);
}

void StringGrid::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != clickEdit_.timerId()) {
        QTableView::timerEvent(event);
        return;
    }
    clickEdit_.stop();
    const QModelIndex current = currentIndex();
    if (current.isValid() && !readOnly_ && isVisible() && hasFocus() && !delegate()->openEditor())
        edit(current);
}

void StringGrid::keyboardSearch(const QString &search)
{
    // Typing into a grid never moves its current cell to a matching text.
    Q_UNUSED(search);
}
