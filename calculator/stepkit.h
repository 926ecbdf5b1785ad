// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces shared by the calculator screens' create and result steps.
#include <QString>
#include <initializer_list>

#include "core/workspace.h"

class CalcScreens;
class StringGrid;

namespace steps {

extern const QString kEmptyField;  // an empty field or cell
extern const QString kBadData;     // a zero dimension
extern const QString kBadNumber;   // a row or column number out of range

// Reports the first empty field of `fields` and focuses it; true if one was empty.
bool reportEmpty(CalcScreens *form, std::initializer_list<const char *> fields);

// Gives `grid` rows x cols body cells, numbering its fixed column 1..rows and
// then its fixed row 1..cols; the corner stays empty. Row 1, column 1 becomes
// the current cell.
void numberGrid(StringGrid *grid, int rows, int cols);

// Reads rows x cols body cells of `grid` into `mat`, row by row, each as the
// exact value of its text (num::Decimal::parse). An empty cell is
// reported with the focus in the grid; false then, with the cells before it stored.
bool readGrid(CalcScreens *form, StringGrid *grid, calc::Matrix &mat, int rows, int cols);
// The same with whole numbers.
bool readGrid(CalcScreens *form, StringGrid *grid, IntMatrix &mat, int rows, int cols);

// Writes rows x cols elements of `mat` into the body of the result grid `grid`
// in the result format (num::Decimal::toDisplay, the one rounding), each column as wide as its longest value.
void writeGrid(StringGrid *grid, const calc::Matrix &mat, int rows, int cols);

// The busy cursor for the length of a scope, when the step's inputs are long
// enough for the pupil to wait (calc::mayTakeLong); typical inputs take far
// less than a frame and show no cursor change.
class BusyCursor {
public:
    explicit BusyCursor(bool show);
    BusyCursor(std::initializer_list<const calc::Matrix *> inputs);
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    bool shown_;
};

}  // namespace steps
