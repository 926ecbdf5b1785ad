// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include "core/cell.h"
#include "core/keysets.h"
#include "widgets/explainable.h"

class QLineEdit;

// Owns the cell editor; as the editor's event filter it is where the grid's key
// filter applies to keys typed into an open cell.
class CellDelegate : public QStyledItemDelegate {
public:
    // What the delegate asks of the grid whose cells it edits.
    class Host {
    public:
        virtual keys::KeyFilter keyFilter() const = 0;
        // Ctrl+Tab, Tab and the arrow keys out of an open editor.
        virtual void leaveByTab(bool forward) = 0;
        virtual void tabThroughCells(bool forward) = 0;
        virtual void moveFromEditor(int dRow, int dCol) = 0;
        // For the tooltip of a body cell.
        virtual bool cellTextFits(Cell at) const = 0;
        virtual explain::Text explanation(Cell at, explain::Form form) const = 0;
        // Whether the grid or its open editor has the keyboard.
        virtual bool holdsFocus() const = 0;
        // A block (text with tabs or line breaks) pasted into the open
        // editor: the editor closes and the block fills the grid from its cell.
        virtual void pasteBlockFromEditor(const QString &text) = 0;
        // The part of the viewport being painted now; empty when unknown.
        virtual const QRegion &paintedRegion() const = 0;

    protected:
        ~Host() = default;
    };

    // `grid` is the view, named in the editor's accessible name, and `host`.
    CellDelegate(QWidget *grid, Host *host);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

    // The open editor of the body cell at (row, col) of the model, if any.
    QLineEdit *openEditor(const QModelIndex &index) const;
    QLineEdit *openEditor() const;
    QModelIndex editedIndex() const { return editing_; }

    // A cell cut to the column's width shows its whole value as a tooltip; a
    // cell with an explanation shows how it was obtained.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // A marked cell keeps its fill when selected, the selection drawn as a
    // frame round it; the selection of a grid without the keyboard is not
    // drawn, so that only the grid being typed into shows a current cell.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *editor, QEvent *event) override;
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    // Spreadsheet keys: Up and Down always leave the cell; Left and Right
    // leave it only from the matching end of its text, else they move the caret.
    bool moveKey(QLineEdit *line, const QKeyEvent &key) const;
    // Pastes the clipboard: into the editor when it holds one value, into
    // the grid as a block when it holds tabs or line breaks.
    void paste(QLineEdit *line) const;
    // Inserts a single value as the grid's filter would have typed it; one
    // the filter refuses leaves the cell's text, the note beside the grid
    // saying so.
    void insertTyped(QLineEdit *line, const QString &text) const;
    // The editor's own context menu, its "Вставить" pasting as paste() does.
    void openEditorMenu(QLineEdit *line, const QPoint &globalPos) const;

    QWidget *grid_;
    Host *host_;
    mutable QPointer<QLineEdit> editor_;
    mutable QPersistentModelIndex editing_;
    // Set while a cell is painted whose text the painted region does not reach.
    mutable bool withoutText_ = false;
};
