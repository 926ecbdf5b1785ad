// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Matrices into and out of the calculator's grids: what the screens and the
// result windows both do with a grid.
#include <QString>
#include <optional>

#include "core/intmatrix.h"
#include "core/parsecache.h"
#include "core/workspace.h"

class QLineEdit;
class QWidget;
class StringGrid;

namespace calc::steps {

extern const QString kEmptyField;  // an empty field or cell

// Gives `grid` rows x cols body cells with numbered headers and makes row 1,
// column 1 current.
void numberGrid(StringGrid *grid, int rows, int cols);

// The whole number in a field. A text that is none is reported as the
// default error handler reports it, and the field then has the focus with its
// text selected; none then.
std::optional<int> readField(QLineEdit *field);

// Reads rows x cols body cells of `grid` into `mat`, row by row, each as the
// exact value of its text (num::Decimal::parse). An empty cell, or one that
// is no number (reported as the default error handler reports it), ends the
// reading with the focus on that cell, selected; false then, with the cells
// before it stored.
// Texts whose values `parsed` holds (parsed as they were typed, or at an
// earlier reading) are not parsed again.
bool readGrid(QWidget *window, StringGrid *grid, Matrix &mat, int rows, int cols,
              ParseCache<num::Decimal> &parsed);
// The same with whole numbers.
bool readGrid(QWidget *window, StringGrid *grid, IntMatrix &mat, int rows, int cols,
              ParseCache<int> &parsed);

// Writes `mat` into the body of the result grid `grid` in the result format
// (num::Decimal::toDisplay, the one rounding), each column as wide as its
// longest value.
void writeGrid(StringGrid *grid, const Matrix &mat);

}  // namespace calc::steps
