// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QBasicTimer>
#include <QPointer>
#include <QTableView>
#include <functional>
#include <memory>
#include <optional>

#include "core/cell.h"
#include "core/keysets.h"
#include "widgets/celldelegate.h"
#include "widgets/explainable.h"

class StringGridModel;
class QAction;
class QMenu;
class TextWidths;

// A grid of text cells in the manner of a classic string grid: a body of
// cells below one fixed header row and right of one fixed header column,
// which stay in view while the body scrolls. Body cells are addressed as a
// matrix's elements, row first and counted from 0; the headers belong to the
// grid, which numbers them. Body cells are edited in place; typed characters
// pass through the grid's key filter both before an editor opens and inside
// the open editor.
class StringGrid : public QTableView, private CellDelegate::Host {
    Q_OBJECT
public:
    explicit StringGrid(QWidget *parent = nullptr);
    ~StringGrid() override;

    // The size of the body (a new grid's is 4 x 4, its headers empty).
    int bodyRows() const;
    int bodyCols() const;
    // Sizes the body to rows x cols cells and numbers the headers: the fixed
    // column 1..rows downwards, the fixed row 1..cols across, the corner
    // empty. Body cells keep their texts.
    void setBodySize(int rows, int cols);

    // The text of a body cell; empty outside the body. For the cell whose
    // in-place editor is open this is the text the editor shows, so typed
    // text counts without Enter.
    QString text(Cell at) const;
    // Outside the body nothing is written.
    void setText(Cell at, const QString &text);
    // The body's texts. The open editor's text is committed first (the
    // editor stays open), so typed text counts without Enter.
    TextMatrix readMatrix();
    // Sizes the body to the matrix, numbering the headers as setBodySize
    // does, and writes every cell's text as one block: views and screen
    // readers are told of it once, and an open editor shows its cell's new text.
    void showMatrix(const TextMatrix &texts);
    // The text of the fixed column beside body row `index` (Qt::Vertical) or
    // of the fixed row above body column `index` (Qt::Horizontal), counted
    // from 0; empty past the body.
    QString headerText(Qt::Orientation o, int index) const;

    void setKeyFilter(keys::KeyFilter filter);
    keys::KeyFilter keyFilter() const override;

    // A read-only grid cannot be edited or typed into but can still be scrolled
    // and its cells selected, so a large result stays viewable.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    // Only the first `count` body columns take typing, all of them when
    // count < 0; the others show what the program put there.
    void setEditableColumns(int count);

    // A bar two pixels wide before body column `col` parts a matrix from
    // what stands right of it; none when col is not inside the body's
    // columns (-1 takes it away).
    void setDivider(int col);
    int divider() const { return divider_; }
    // The bar in the viewport's coordinates; empty when there is none.
    QRect dividerBand() const;

    // Writes the open editor's text into its cell (the editor stays open).
    void commitOpenEditor();
    // Closes the open editor, if any, without writing its text into the cell.
    void discardOpenEditor();

    // Sets every column (the fixed one included) to the width of its longest
    // text, at least the default 64 px, so that no value is cut. Call it after
    // filling a grid whose values are only to be read, such as a result; an
    // input grid keeps its widths and elides instead. Widths stay as set
    // until the next call.
    // Only the texts that can be the widest of their column are shaped
    // (TextWidths); the widths are those of shaping every one.
    void fitColumnsToContents();
    // Whether the text of a body cell is shown whole at the column's width
    // (else it ends in an ellipsis and its tooltip gives the whole value).
    bool cellTextFits(Cell at) const override;

    // The selected body cells (the current cell when none is selected) as
    // lines of tab-separated texts, the way spreadsheets exchange a block.
    QString selectedText() const;
    // Fills the block of body cells from the current one with text in that
    // form, clipped to the grid, which never grows. Each cell takes its text
    // as the key filter would have typed it (keys::pasted); a cell whose text
    // the filter refuses keeps its own, and a note beside the grid names the
    // refused cells and how many rows and columns did not fit.
    // Text without tabs or line breaks replaces the current cell's text.
    void pasteBlock(const QString &text);

    // Items the grid's owner adds to an input cell's context menu, after the
    // grid's own; the owner keeps the actions.
    void addCellMenuAction(QAction *action);

    // "Как получено?" for the body cells. The explainer is asked about one
    // cell at a time, never the whole grid: for the tooltip of the hovered
    // cell, the accessible description of the cell a screen reader reads
    // (its short form) and the "Решение" window (the long form), which the
    // cell's context menu opens in `window` (the right button, the Menu key
    // or Shift+F10 on the current cell). Cells without text have none. An
    // empty explainer takes the explanations away and closes the window if it
    // shows this grid; a new one refreshes the window.
    // `task` goes with the explanations and away with them.
    void setExplainer(explain::CellExplainer explainer, SolutionView *window,
                      explain::Task task = {});
    bool hasExplainer() const;
    const explain::Task &task() const { return task_; }
    // The explanation of a body cell; an empty Text when it has none.
    explain::Text explanation(Cell at, explain::Form form) const override;
    // Whether the grid or its open cell editor has the keyboard focus; such a
    // grid is drawn with a frame round its cells.
    bool holdsFocus() const override;
    // Empties the selected body cells (the current one when none is selected).
    void clearSelectedCells();
    // Opens the "Решение" window on the current cell.
    void showSolution();

    // Marks body cells as wrong (a pupil's answer after checking): a marked
    // cell is drawn on pink and its accessible text ends in ", неверно". The
    // function is asked per cell as it is drawn or read; an empty one takes
    // the marks away.
    void setMarks(std::function<bool(Cell at)> isWrong);
    bool isMarked(Cell at) const;
    // Highlights body cells that a result points at (the minimum and the
    // maximum): drawn on light blue, their accessible text ending in ", " and
    // the word given for the cell ("" leaves a cell plain). An empty function
    // takes the highlights away.
    void setHighlights(std::function<QString(Cell at)> wordOf);
    QString highlightOf(Cell at) const;

    // Does nothing: typed characters edit cells, they do not search for one.
    void keyboardSearch(const QString &search) override;

    // What the focus coming or going changes, in the viewport: the focus
    // frame round the cells, the current cell and the selection (drawn only
    // while the grid has the keyboard).
    QRegion focusMarks() const;
    // The body cells' area in the viewport's coordinates, shown or not.
    QRect usedArea() const;
    // The focus frame: the visible edges of the cells' area, two pixels wide.
    QRegion focusFrame() const;

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    // Ctrl+Tab: commits and closes the open editor and moves the focus to
    // the next (or previous) control at once.
    void leaveByTab(bool forward) override;
    // Tab and Shift+Tab, as in a spreadsheet: commits and closes the open
    // editor and makes the next (previous) body cell current, row by row;
    // past the last (before the first) body cell the focus leaves the grid.
    void tabThroughCells(bool forward) override;
    // Commits and closes the open editor, then makes the body cell that lies
    // dRow rows and dCol columns away current, when there is one.
    void moveFromEditor(int dRow, int dCol) override;
    void pasteBlockFromEditor(const QString &text) override;
    const QRegion &paintedRegion() const override { return painting_; }

    // The grid's accessible description names its current cell, "строка 2,
    // столбец 1: 5": a screen reader says it when the focus comes back to the
    // grid (from "Решение", an error box, another control), where it hears
    // the grid and not a cell.
    void describeCurrentCell();
    // A screen reader keeps what it has read of a cell until it is told of a
    // change: the cells whose texts, marks or explanations changed say so.
    void announceCells(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                       const QList<int> &roles);
    CellDelegate *delegate() const;
    // Commits and closes the open editor; the cell it edited, or nothing when
    // no editor was open.
    std::optional<QModelIndex> commitAndCloseEditor();
    // The width a column needs to show text whole in the grid's font.
    int widthFor(const QString &text) const;
    // The context menu of the current cell, at `at` (global); one opened
    // from the keyboard opens with its item active (explain::popupMenu).
    void openCellMenu(const QPoint &at, bool byKeyboard);

    StringGridModel *model_;
    keys::KeyFilter filter_ = keys::KeyFilter::None;
    bool readOnly_ = false;
    // A click on the selected current cell opens its editor once the
    // double-click interval has passed (unless a key or a double click came).
    QBasicTimer clickEdit_;
    bool pressOnCurrent_ = false;
    SolutionViewPointer solution_;
    explain::Task task_;
    QPointer<QMenu> menu_;
    QList<QPointer<QAction>> ownerActions_;
    // The advances fitting columns measures with, for the font they were
    // measured in; made at the first fitting.
    std::unique_ptr<TextWidths> widths_;
    QMetaObject::Connection focusWatch_;
    QRegion painting_;  // the region of the paint event under way
    int divider_ = -1;
};
