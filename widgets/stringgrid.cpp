// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/stringgrid.h"

#include <QAbstractTableModel>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QLineEdit>
#include <QPointer>
#include <QStyleHints>
#include <QStyledItemDelegate>
#include <QTimerEvent>
#include <QToolTip>
#include <cmath>
#include <limits>
#include <vector>

#include "widgets/errorbox.h"
#include "widgets/keyfilter.h"
#include "widgets/look.h"
#include "widgets/solutionwindow.h"

namespace {

// The background of a cell marked wrong.
const QColor kWrongColour(255, 192, 192);
const QColor kHighlightColour(200, 225, 255);

}  // namespace

// Cells of the whole grid, headers included, stored column-major as the grid
// addresses them. The view shows row 0 and column 0 in its header sections so
// that they stay in place while the body scrolls.
class StringGridModel : public QAbstractTableModel {
public:
    explicit StringGridModel(QObject *parent) : QAbstractTableModel(parent) { cells_.resize(25); }

    int cols() const { return cols_; }
    int rows() const { return rows_; }

    void resizeGrid(int cols, int rows)
    {
        if (cols == cols_ && rows == rows_)
            return;
        beginResetModel();
        std::vector<QString> next(static_cast<size_t>(cols) * rows);
        for (int c = 0; c < std::min(cols, cols_); ++c)
            for (int r = 0; r < std::min(rows, rows_); ++r)
                next[slot(c, r, rows)] = std::move(cells_[slot(c, r, rows_)]);
        cells_ = std::move(next);
        cols_ = cols;
        rows_ = rows;
        endResetModel();
    }

    const QString &at(int col, int row) const { return cells_[slot(col, row, rows_)]; }

    void set(int col, int row, const QString &text)
    {
        QString &cell = cells_[slot(col, row, rows_)];
        if (cell == text)
            return;
        cell = text;
        if (col == 0)
            emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
        else if (row == 0)
            emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
        else {
            const QModelIndex i = createIndex(row - 1, col - 1);
            emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
        }
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : rows_ - 1;
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : cols_ - 1;
    }

    QVariant data(const QModelIndex &i, int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return at(i.column() + 1, i.row() + 1);
        // Screen readers read a cell by this text; an empty one would be silence.
        if (role == Qt::AccessibleTextRole) {
            const QString &text = at(i.column() + 1, i.row() + 1);
            QString said = text.isEmpty() ? QStringLiteral("пусто") : text;
            if (marked(i))
                said += QStringLiteral(", неверно");
            if (const QString word = highlightOf(i); !word.isEmpty())
                said += QStringLiteral(", ") + word;
            return said;
        }
        // Read after the cell's text: how it was obtained, made only now.
        if (role == Qt::AccessibleDescriptionRole) {
            // Asked by Qt while it draws or answers a screen reader, where no
            // exception may pass and no box may open.
            try {
                return explanation(i, explain::Form::Short).plain;
            } catch (const std::exception &) {
                return QString();
            }
        }
        if (role == Qt::BackgroundRole && marked(i))
            return kWrongColour;
        if (role == Qt::BackgroundRole && !highlightOf(i).isEmpty())
            return kHighlightColour;
        return {};
    }

    QString highlightOf(const QModelIndex &i) const
    {
        return highlights && i.isValid() ? highlights(explain::Cell{i.row(), i.column()})
                                         : QString();
    }

    bool marked(const QModelIndex &i) const
    {
        return marks && i.isValid() && marks(explain::Cell{i.row(), i.column()});
    }

    explain::Text explanation(const QModelIndex &i, explain::Form form) const
    {
        if (!explainer || !i.isValid() || at(i.column() + 1, i.row() + 1).isEmpty())
            return {};
        return explainer(explain::Cell{i.row(), i.column()}, form);
    }

    // Everything drawn or read from the cells changes with these.
    void refreshAll()
    {
        if (rows_ > 1 && cols_ > 1)
            emit dataChanged(index(0, 0), index(rows_ - 2, cols_ - 2));
    }

    bool setData(const QModelIndex &i, const QVariant &value, int role) override
    {
        if (role != Qt::EditRole)
            return false;
        set(i.column() + 1, i.row() + 1, value.toString());
        return true;
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (role == Qt::DisplayRole)
            return o == Qt::Horizontal ? at(section + 1, 0) : at(0, section + 1);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex &i) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(i);
        return editable ? f | Qt::ItemIsEditable : f;
    }

    bool editable = true;
    explain::CellExplainer explainer;
    std::function<bool(explain::Cell)> marks;
    std::function<QString(explain::Cell)> highlights;

private:
    static size_t slot(int col, int row, int rows) { return static_cast<size_t>(col) * rows + row; }

    int cols_ = 5;
    int rows_ = 5;
    std::vector<QString> cells_;
};

// Owns the cell editor; as the editor's event filter it is where the grid's key
// filter applies to keys typed into an open cell.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(StringGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        Q_UNUSED(option);
        auto *line = new QLineEdit(parent);
        line->setFrame(false);
        // A screen reader announces the editor, not the cell: say where it is.
        const QString where =
            QStringLiteral("строка %1, столбец %2").arg(index.row() + 1).arg(index.column() + 1);
        const QString grid = grid_->accessibleName();
        line->setAccessibleName(grid.isEmpty() ? where : grid + QStringLiteral(", ") + where);
        editor_ = line;
        editing_ = index;
        return line;
    }

    void destroyEditor(QWidget *editor, const QModelIndex &index) const override
    {
        if (editor == editor_)
            editor_ = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    // The open editor of the body cell at (row, col) of the model, if any.
    QLineEdit *openEditor(const QModelIndex &index) const
    {
        return editor_ && editing_ == index ? editor_.data() : nullptr;
    }
    QLineEdit *openEditor() const { return editor_ ? editor_.data() : nullptr; }
    QModelIndex editedIndex() const { return editing_; }

    // A cell cut to the column's width shows its whole value as a tooltip; a
    // cell with an explanation shows how it was obtained.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        if (event->type() == QEvent::ToolTip && index.isValid()) {
            const int col = index.column() + 1, row = index.row() + 1;
            QString tip;
            ui::guarded([&] {
                tip = explain::tooltip(index.data(Qt::DisplayRole).toString(),
                                       grid_->cellTextFits(col, row),
                                       grid_->explanation(col, row, explain::Form::Short));
            });
            if (!tip.isEmpty()) {
                QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

protected:
    bool eventFilter(QObject *editor, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (keys::rejects(grid_->keyFilter(), *key))
                return true;
            // Tab moves on to the next cell as from the grid itself, Ctrl+Tab
            // leaves the grid; the cell keeps what was typed either way.
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                const bool forward =
                    key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
                if (key->modifiers() & Qt::ControlModifier)
                    grid_->leaveByTab(forward);
                else
                    grid_->tabThroughCells(forward);
                return true;
            }
            if (moveKey(static_cast<QLineEdit *>(editor), *key))
                return true;
        }
        if (event->type() == QEvent::InputMethod)
            keys::trimCommit(grid_->keyFilter(), *static_cast<QInputMethodEvent *>(event));
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    // Spreadsheet keys: Up and Down always leave the cell; Left and Right
    // leave it only from the matching end of its text, else they move the caret.
    bool moveKey(QLineEdit *line, const QKeyEvent &key) const
    {
        const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
        if (mods != Qt::NoModifier)
            return false;
        const bool plain = !line->hasSelectedText();
        switch (key.key()) {
        case Qt::Key_Up: grid_->moveFromEditor(0, -1); return true;
        case Qt::Key_Down: grid_->moveFromEditor(0, 1); return true;
        case Qt::Key_Left:
            if (!plain || line->cursorPosition() > 0)
                return false;
            grid_->moveFromEditor(-1, 0);
            return true;
        case Qt::Key_Right:
            if (!plain || line->cursorPosition() < line->text().size())
                return false;
            grid_->moveFromEditor(1, 0);
            return true;
        default: return false;
        }
    }

    StringGrid *grid_;
    mutable QPointer<QLineEdit> editor_;
    mutable QPersistentModelIndex editing_;
};

namespace {

constexpr int kDefaultColWidth = 64;
constexpr int kDefaultRowHeight = 24;
const QColor kHeaderColour = look::kSkyBlue;
const QColor kLineColour(160, 160, 160);

// The fixed row and column: flat sky-blue cells with lines like the body's.
// Painted here rather than through a style sheet, which costs start-up time
// for every grid of the program.
class GridHeader : public QHeaderView {
public:
    GridHeader(Qt::Orientation o, QWidget *parent) : QHeaderView(o, parent) {}

protected:
    void paintSection(QPainter *painter, const QRect &rect, int section) const override
    {
        painter->save();
        painter->fillRect(rect, kHeaderColour);
        painter->setPen(kLineColour);
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->setPen(Qt::black);
        painter->setFont(parentWidget()->font());
        const QString text = model()->headerData(section, orientation()).toString();
        painter->drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->restore();
    }
};

}  // namespace

StringGrid::StringGrid(QWidget *parent) : QTableView(parent), model_(new StringGridModel(this))
{
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    setVerticalHeader(new GridHeader(Qt::Vertical, this));
    setModel(model_);
    setItemDelegate(new CellDelegate(this));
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
    pal.setColor(QPalette::Button, kHeaderColour);
    setPalette(pal);
    // The corner cell is the style's header button; paint it flat like the rest.
    if (auto *corner = findChild<QAbstractButton *>())
        corner->installEventFilter(this);
}

bool StringGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && qobject_cast<QAbstractButton *>(watched)) {
        auto *corner = static_cast<QWidget *>(watched);
        QPainter painter(corner);
        const QRect r = corner->rect();
        painter.fillRect(r, kHeaderColour);
        painter.setPen(kLineColour);
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void StringGrid::leaveByTab(bool forward)
{
    if (QLineEdit *editor = delegate()->openEditor()) {
        commitOpenEditor();
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    focusNextPrevChild(forward);
}

void StringGrid::tabThroughCells(bool forward)
{
    QModelIndex from = currentIndex();
    if (QLineEdit *editor = delegate()->openEditor()) {
        from = delegate()->editedIndex();
        commitOpenEditor();
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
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

void StringGrid::focusInEvent(QFocusEvent *event)
{
    // Coming back with Shift+Tab into a grid with no current cell starts at
    // its last cell, so that Shift+Tab walks the cells backwards.
    if (event->reason() == Qt::BacktabFocusReason && !currentIndex().isValid() &&
        model_->rowCount() > 0 && model_->columnCount() > 0)
        setCurrentIndex(model_->index(model_->rowCount() - 1, model_->columnCount() - 1));
    QTableView::focusInEvent(event);
}

void StringGrid::numberHeaders(int rows, int cols)
{
    setColCount(cols + 1);
    setRowCount(rows + 1);
    model_->set(0, 0, QString());
    for (int i = 1; i <= rows; ++i)
        model_->set(0, i, QString::number(i));
    for (int j = 1; j <= cols; ++j)
        model_->set(j, 0, QString::number(j));
}

int StringGrid::widthFor(const QString &text) const
{
    // As the style lays out an item's text: a margin on either side, and the
    // grid line at the cell's right edge.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const qreal advance = QFontMetricsF(font()).horizontalAdvance(text);
    return int(std::ceil(advance)) + 2 * margin + (showGrid() ? 1 : 0);
}

bool StringGrid::cellTextFits(int col, int row) const
{
    if (col < 1 || row < 1 || col >= colCount() || row >= rowCount())
        return true;
    return widthFor(model_->at(col, row)) <= columnWidth(col - 1);
}

void StringGrid::fitColumnsToContents()
{
    // widthFor()'s arithmetic with the metrics taken once: a 99 x 99 result
    // measures 9 801 texts.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int extra = 2 * margin + (showGrid() ? 1 : 0);
    const QFontMetricsF metrics(font());
    for (int c = 0; c < colCount(); ++c) {
        qreal widest = 0;
        for (int r = 0; r < rowCount(); ++r)
            if (const QString &text = model_->at(c, r); !text.isEmpty())
                widest = std::max(widest, metrics.horizontalAdvance(text));
        const int width = std::max(kDefaultColWidth, int(std::ceil(widest)) + extra);
        if (c == 0)
            verticalHeader()->setFixedWidth(width);
        else
            horizontalHeader()->resizeSection(c - 1, width);
    }
}

void StringGrid::discardOpenEditor()
{
    if (QLineEdit *editor = delegate()->openEditor())
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

StringGrid::~StringGrid() = default;

CellDelegate *StringGrid::delegate() const { return static_cast<CellDelegate *>(itemDelegate()); }

int StringGrid::colCount() const { return model_->cols(); }
int StringGrid::rowCount() const { return model_->rows(); }

void StringGrid::setColCount(int count) { model_->resizeGrid(std::max(1, count), model_->rows()); }
void StringGrid::setRowCount(int count) { model_->resizeGrid(model_->cols(), std::max(1, count)); }

QString StringGrid::cell(int col, int row) const
{
    if (col < 0 || row < 0 || col >= colCount() || row >= rowCount())
        return {};
    if (col > 0 && row > 0)
        if (QLineEdit *editor = delegate()->openEditor(model_->index(row - 1, col - 1)))
            return editor->text();
    return model_->at(col, row);
}

void StringGrid::setCell(int col, int row, const QString &text)
{
    if (col < 0 || row < 0 || col >= colCount() || row >= rowCount())
        return;
    model_->set(col, row, text);
}

void StringGrid::setKeyFilter(keys::KeyFilter filter) { filter_ = filter; }
keys::KeyFilter StringGrid::keyFilter() const { return filter_; }

void StringGrid::setReadOnly(bool readOnly)
{
    if (readOnly_ == readOnly)
        return;
    readOnly_ = readOnly;
    if (readOnly)
        if (QLineEdit *editor = delegate()->openEditor()) {
            commitOpenEditor();
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    model_->editable = !readOnly;
}

bool StringGrid::isReadOnly() const { return readOnly_; }

void StringGrid::commitOpenEditor()
{
    if (QLineEdit *editor = delegate()->openEditor()) {
        const QModelIndex i = delegate()->editedIndex();
        if (i.isValid())
            model_->set(i.column() + 1, i.row() + 1, editor->text());
    }
}

void StringGrid::moveFromEditor(int dCol, int dRow)
{
    QLineEdit *editor = delegate()->openEditor();
    if (!editor)
        return;
    const QModelIndex from = delegate()->editedIndex();
    commitOpenEditor();
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    const QModelIndex to = model_->index(from.row() + dRow, from.column() + dCol);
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
            cells << cell(c + 1, r + 1);
        lines << cells.join('\t');
    }
    return lines.join('\n');
}

void StringGrid::pasteBlock(const QString &text)
{
    const QModelIndex at = currentIndex();
    if (readOnly_ || !at.isValid())
        return;
    QString block = text;
    block.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    // Spreadsheets end a copied block with a line break; it opens no empty row.
    if (block.endsWith('\n'))
        block.chop(1);
    const QStringList lines = block.split('\n');
    int bottom = at.row(), right = at.column();
    for (int l = 0; l < lines.size() && at.row() + l < model_->rowCount(); ++l) {
        const QStringList cells = lines[l].split('\t');
        for (int k = 0; k < cells.size() && at.column() + k < model_->columnCount(); ++k) {
            model_->set(at.column() + k + 1, at.row() + l + 1, cells[k]);
            bottom = std::max(bottom, at.row() + l);
            right = std::max(right, at.column() + k);
        }
    }
    selectionModel()->select(QItemSelection(at, model_->index(bottom, right)),
                             QItemSelectionModel::ClearAndSelect);
}

void StringGrid::setExplainer(explain::CellExplainer explainer, SolutionWindow *window)
{
    const bool had = bool(model_->explainer);
    model_->explainer = std::move(explainer);
    if (window)
        solution_ = window;
    if (solution_ && solution_->source() == this)
        solution_->refresh();  // closes it when the explanations are gone
    if (had || model_->explainer)
        model_->refreshAll();
}

bool StringGrid::hasExplainer() const { return bool(model_->explainer); }

explain::Text StringGrid::explanation(int col, int row, explain::Form form) const
{
    if (col < 1 || row < 1 || col >= colCount() || row >= rowCount())
        return {};
    return model_->explanation(model_->index(row - 1, col - 1), form);
}

void StringGrid::showSolution()
{
    if (solution_ && hasExplainer() && currentIndex().isValid())
        solution_->showCell(this);
}

void StringGrid::setMarks(std::function<bool(explain::Cell)> isWrong)
{
    const bool had = bool(model_->marks);
    model_->marks = std::move(isWrong);
    if (had || model_->marks)
        model_->refreshAll();
}

void StringGrid::setHighlights(std::function<QString(explain::Cell)> wordOf)
{
    const bool had = bool(model_->highlights);
    model_->highlights = std::move(wordOf);
    if (had || model_->highlights)
        model_->refreshAll();
}

QString StringGrid::highlightOf(int col, int row) const
{
    if (col < 1 || row < 1 || col >= colCount() || row >= rowCount())
        return {};
    return model_->highlightOf(model_->index(row - 1, col - 1));
}

bool StringGrid::isMarked(int col, int row) const
{
    if (col < 1 || row < 1 || col >= colCount() || row >= rowCount())
        return false;
    return model_->marked(model_->index(row - 1, col - 1));
}

void StringGrid::openCellMenu(const QPoint &at)
{
    // The Menu key may come as a key and as a context-menu event both.
    if (menu_ && menu_->isVisible())
        return;
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *how = menu->addAction(explain::menuItemText());
    how->setObjectName(QStringLiteral("howObtained"));
    const QModelIndex current = currentIndex();
    how->setEnabled(solution_ && current.isValid() &&
                    !model_->at(current.column() + 1, current.row() + 1).isEmpty());
    // Queued: the menu hands the activation back to this window as it closes,
    // and the "Решение" window is to be the active one after.
    connect(
        how, &QAction::triggered, this, [this] { ui::guarded([this] { showSolution(); }); },
        Qt::QueuedConnection);
    menu_ = menu;
    menu->popup(at);
}

void StringGrid::contextMenuEvent(QContextMenuEvent *event)
{
    if (!hasExplainer()) {
        QTableView::contextMenuEvent(event);
        return;
    }
    if (event->reason() == QContextMenuEvent::Mouse) {
        // The right button's press made the cell under it current.
        const QModelIndex at = indexAt(viewport()->mapFromGlobal(event->globalPos()));
        if (at.isValid() && at != currentIndex())
            setCurrentIndex(at);
        openCellMenu(event->globalPos());
    } else {
        const QRect cell = visualRect(currentIndex());
        openCellMenu(viewport()->mapToGlobal(cell.isValid() ? cell.bottomLeft() : QPoint()));
    }
    event->accept();
}

void StringGrid::keyPressEvent(QKeyEvent *event)
{
    clickEdit_.stop();  // the key edits or moves; the click's edit is off
    if (hasExplainer() && explain::isMenuKey(event->key(), event->modifiers())) {
        const QRect cell = visualRect(currentIndex());
        openCellMenu(viewport()->mapToGlobal(cell.isValid() ? cell.bottomLeft() : QPoint()));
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
    // A refused character must not even open the cell editor.
    if (!readOnly_ && keys::rejects(filter_, *event)) {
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
