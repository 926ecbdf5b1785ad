// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Matrices into and out of the calculator's grids: what the screens and the
// result windows both do with a grid.
#include <QString>

#include "core/intmatrix.h"
#include "core/workspace.h"

class QWidget;
class StringGrid;

namespace calc::steps {

extern const QString kEmptyField;  // an empty field or cell

// Gives `grid` rows x cols body cells with numbered headers and makes row 1,
// column 1 current.
void numberGrid(StringGrid *grid, int rows, int cols);

// Reads rows x cols body cells of `grid` into `mat`, row by row, each as the
// exact value of its text (num::Decimal::parse). An empty cell is reported
// with the focus in the grid; false then, with the cells before it stored.
bool readGrid(QWidget *window, StringGrid *grid, Matrix &mat, int rows, int cols);
// The same with whole numbers.
bool readGrid(QWidget *window, StringGrid *grid, IntMatrix &mat, int rows, int cols);

// Writes `mat` into the body of the result grid `grid` in the result format
// (num::Decimal::toDisplay, the one rounding), each column as wide as its
// longest value.
void writeGrid(StringGrid *grid, const Matrix &mat);

}  // namespace calc::steps
