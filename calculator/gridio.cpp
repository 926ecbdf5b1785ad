// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/gridio.h"

#include <QLineEdit>

#include "core/decimal.h"
#include "core/errors.h"
#include "core/messages.h"
#include "core/numconv.h"
#include "widgets/errorbox.h"
#include "widgets/errorfocus.h"
#include "widgets/stringgrid.h"

namespace calc::steps {

// Initialised by a function call at program start, so static initialisers in other source files
// must not rely on it.
const QString kEmptyField = msg::emptyField();

void numberGrid(StringGrid *grid, int rows, int cols)
{
    // Sized first, so that index (0, 0) below refers to the new body and not to the previous one.
    grid->setBodySize(rows, cols);
    // A new matrix is typed from its first element, whatever cell the grid's
    // last use left current.
    grid->setCurrentIndex(grid->model()->index(0, 0));
}

namespace {

// The loop shared by both readGrid overloads; store alone knows the target type.
template <class Value, class Store>
bool readAny(QWidget *window, StringGrid *grid, int rows, int cols, Store store,
             ParseCache<Value> &parsed)
{
    const TextMatrix texts = grid->readMatrix();  // with the open editor's text
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            // The bounds are tested before the text is indexed, so a grid smaller than rows x cols
            // is reported like an empty cell.
            if (i >= texts.rows || j >= texts.cols || texts[{i, j}].isEmpty()) {
                ui::showErrorBox(window, kEmptyField);
                ui::focusCell(grid, {i, j});
                return false;
            }
            // Cache slots run row by row over the grid's own width, not over cols: with 4 grid
            // columns, cell (1, 2) has slot 1 * 4 + 2 = 6.
            const std::size_t slot = std::size_t(i) * std::size_t(texts.cols) + std::size_t(j);
            try {
                // The value is worked out before store is called, so a text that fails to convert
                // leaves its element as it was.
                store(i, j, parsed.value(slot, texts[{i, j}]));
            } catch (const ConvertError &e) {
                // Reported as the default handler would; then the user is in that cell.
                ui::reportUncaught(e);
                ui::focusCell(grid, {i, j});
                return false;
            }
        }
    return true;
}

}  // namespace

std::optional<int> readField(QLineEdit *field)
{
    try {
        return num::parseInt(field->text());
    } catch (const ConvertError &e) {
        ui::reportUncaught(e);
        ui::focusField(field);
        return std::nullopt;
    }
}

bool readGrid(QWidget *window, StringGrid *grid, Matrix &mat, int rows, int cols,
              ParseCache<num::Decimal> &parsed)
{
    // The matrix must already have room for rows x cols, as nothing here sizes it.
    return readAny(
        window, grid, rows, cols,
        [&mat](int i, int j, const num::Decimal &value) { mat(i, j) = value; }, parsed);
}

bool readGrid(QWidget *window, StringGrid *grid, IntMatrix &mat, int rows, int cols,
              ParseCache<int> &parsed)
{
    return readAny(
        window, grid, rows, cols,
        [&mat](int i, int j, int value) { mat[size_t(i)][size_t(j)] = value; }, parsed);
}

void writeGrid(StringGrid *grid, const Matrix &mat)
{
    // One powers object serves the whole matrix and is handed to each toDisplay call.
    num::DisplayPowers powers;
    TextMatrix texts(mat.rows(), mat.cols());
    for (int i = 0; i < mat.rows(); ++i)
        for (int j = 0; j < mat.cols(); ++j)
            texts[{i, j}] = mat(i, j).toDisplay(powers);
    // The texts go in before the columns are fitted, because the widths depend on them.
    grid->showMatrix(texts);
    grid->fitColumnsToContents();
}

}  // namespace calc::steps
