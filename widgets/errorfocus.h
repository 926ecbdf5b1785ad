// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/cell.h"

class QLineEdit;
class StringGrid;

// Where the focus goes after an error box: into what the box is about, its
// text selected, so that the pupil types the correction straight over it.
namespace ui {

// The cell becomes the grid's current, selected cell and the grid takes the
// focus (a key typed there replaces the cell's text).
void focusCell(StringGrid *grid, Cell at);
// The field takes the focus with its text selected.
void focusField(QLineEdit *field);

}  // namespace ui
