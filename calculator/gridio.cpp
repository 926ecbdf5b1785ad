// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/gridio.h"

#include "core/decimal.h"
#include "core/messages.h"
#include "core/numconv.h"
#include "widgets/errorbox.h"
#include "widgets/stringgrid.h"

namespace calc::steps {

const QString kEmptyField = msg::emptyField();

void numberGrid(StringGrid *grid, int rows, int cols)
{
    grid->setBodySize(rows, cols);
    // A new matrix is typed from its first element, whatever cell the grid's
    // last use left current.
    grid->setCurrentIndex(grid->model()->index(0, 0));
}

namespace {

template <class Store, class Convert>
bool readAny(QWidget *window, StringGrid *grid, int rows, int cols, Store store, Convert convert)
{
    grid->commitOpenEditor();
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            const QString text = grid->text({i, j});
            if (text.isEmpty()) {
                ui::showErrorBox(window, kEmptyField);
                grid->setFocus();
                return false;
            }
            store(i, j, convert(text));
        }
    return true;
}

}  // namespace

bool readGrid(QWidget *window, StringGrid *grid, Matrix &mat, int rows, int cols)
{
    return readAny(
        window, grid, rows, cols,
        [&mat](int i, int j, num::Decimal &&value) { mat(i, j) = std::move(value); },
        num::Decimal::parse);
}

bool readGrid(QWidget *window, StringGrid *grid, IntMatrix &mat, int rows, int cols)
{
    return readAny(
        window, grid, rows, cols,
        [&mat](int i, int j, int value) { mat[size_t(i)][size_t(j)] = value; }, num::parseInt);
}

void writeGrid(StringGrid *grid, const Matrix &mat)
{
    num::DisplayPowers powers;
    TextMatrix texts(mat.rows(), mat.cols());
    for (int i = 0; i < mat.rows(); ++i)
        for (int j = 0; j < mat.cols(); ++j)
            texts[{i, j}] = mat(i, j).toDisplay(powers);
    grid->showMatrix(texts);
    grid->fitColumnsToContents();
}

}  // namespace calc::steps
