// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/errorfocus.h"

#include <QLineEdit>

#include "widgets/stringgrid.h"

namespace ui {

void focusCell(StringGrid *grid, Cell at)
{
    // What was typed into an open editor stays the cell's text.
    grid->commitOpenEditor();
    grid->discardOpenEditor();
    const QModelIndex cell = grid->model()->index(at.row, at.col);
    if (cell.isValid()) {
        grid->setCurrentIndex(cell);
        grid->selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect);
    }
    grid->setFocus(Qt::OtherFocusReason);
}

void focusField(QLineEdit *field)
{
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

}  // namespace ui
