// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/stepkit.h"

#include <QApplication>
#include <QLineEdit>
#include <algorithm>

#include "calculator/calcscreens.h"
#include "core/decimal.h"
#include "core/matrixops.h"
#include "core/messages.h"
#include "core/numconv.h"
#include "widgets/errorbox.h"
#include "widgets/stringgrid.h"

namespace steps {

const QString kEmptyField = msg::emptyField();
const QString kBadData = QStringLiteral("Введите корректные данные");
const QString kBadNumber = QStringLiteral("Ошибка ввода данных");

// Only a zero-length text counts as empty here; a field holding blanks passes and is left to the
// later conversion.
bool reportEmpty(CalcScreens *form, std::initializer_list<const char *> fields)
{
    for (const char *name : fields) {
        QLineEdit *e = form->edit(name);
        if (e->text().isEmpty()) {
            ui::showErrorBox(form->window(), kEmptyField);
            e->setFocus();
            return true;
        }
    }
    return false;
}

void numberGrid(StringGrid *grid, int rows, int cols)
{
    // The headers come first, so that body cell (1, 1) exists when it is made current below.
    grid->numberHeaders(rows, cols);
    // A new matrix is typed from its first element, whatever cell the grid's
    // last use left current.
    grid->setCurrentIndex(grid->model()->index(0, 0));
}

namespace {

// Shared loop of both readGrid overloads: convert turns a cell's text into a value and store puts
// it at a zero-based position. Nothing here sizes the matrix, so it must already hold rows x cols
// elements.
template <class Store, class Convert>
bool readAny(CalcScreens *form, StringGrid *grid, int rows, int cols, Store store, Convert convert)
{
    // Text still being typed in an open cell editor has to reach its cell before the loop reads
    // it.
    grid->commitOpenEditor();
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j) {
            // cell() takes the column first and counts the header as 0, so i = 2, j = 3 reads
            // cell(3, 2) and stores at (1, 2).
            const QString text = grid->cell(j, i);
            if (text.isEmpty()) {
                ui::showErrorBox(form->window(), kEmptyField);
                grid->setFocus();
                return false;
            }
            store(i - 1, j - 1, convert(text));
        }
    return true;
}

}  // namespace

bool readGrid(CalcScreens *form, StringGrid *grid, calc::Matrix &mat, int rows, int cols)
{
    return readAny(
        form, grid, rows, cols,
        [&mat](int i, int j, num::Decimal &&value) { mat(i, j) = std::move(value); },
        num::Decimal::parse);
}

bool readGrid(CalcScreens *form, StringGrid *grid, IntMatrix &mat, int rows, int cols)
{
    return readAny(
        form, grid, rows, cols,
        [&mat](int i, int j, int value) { mat[size_t(i)][size_t(j)] = value; }, num::parseInt);
}

void writeGrid(StringGrid *grid, const calc::Matrix &mat, int rows, int cols)
{
    // One DisplayPowers object is passed to the conversion of every cell in this call.
    num::DisplayPowers powers;
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j)
            grid->setCell(j, i, mat(i - 1, j - 1).toDisplay(powers));
    // Column widths depend on the texts, so this must follow the loop.
    grid->fitColumnsToContents();
}

BusyCursor::BusyCursor(bool show) : shown_(show)
{
    // Qt stacks override cursors, so each one set needs exactly one restore; shown_ lets the
    // destructor match it.
    if (shown_)
        QApplication::setOverrideCursor(Qt::BusyCursor);
}

BusyCursor::~BusyCursor()
{
    if (shown_)
        QApplication::restoreOverrideCursor();
}

// One matrix that may take long is enough to show the cursor; an empty list shows none.
BusyCursor::BusyCursor(std::initializer_list<const calc::Matrix *> inputs)
    : BusyCursor(std::any_of(inputs.begin(), inputs.end(),
                             [](const calc::Matrix *m) { return calc::mayTakeLong(*m); }))
{
}

}  // namespace steps
