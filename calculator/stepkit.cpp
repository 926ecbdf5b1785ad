#include "calculator/stepkit.h"

#include <QLineEdit>

#include "calculator/calcscreens.h"
#include "core/messages.h"
#include "core/numconv.h"
#include "widgets/errorbox.h"
#include "widgets/stringgrid.h"

namespace steps {

const QString kEmptyField = msg::emptyField();
const QString kBadData = QStringLiteral("Введите корректные данные");
const QString kBadNumber = QStringLiteral("Ошибка ввода данных");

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
    grid->numberHeaders(rows, cols);
    // A new matrix is typed from its first element, whatever cell the grid's
    // last use left current.
    grid->setCurrentIndex(grid->model()->index(0, 0));
}

namespace {

template <class M, class Convert>
bool readAny(CalcScreens *form, StringGrid *grid, M &mat, int rows, int cols, Convert convert)
{
    grid->commitOpenEditor();
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j) {
            const QString text = grid->cell(j, i);
            if (text.isEmpty()) {
                ui::showErrorBox(form->window(), kEmptyField);
                grid->setFocus();
                return false;
            }
            mat[size_t(i - 1)][size_t(j - 1)] = convert(text);
        }
    return true;
}

}  // namespace

bool readGrid(CalcScreens *form, StringGrid *grid, calc::Matrix &mat, int rows, int cols)
{
    return readAny(form, grid, mat, rows, cols, num::StrToFloat);
}

bool readGrid(CalcScreens *form, StringGrid *grid, IntMatrix &mat, int rows, int cols)
{
    return readAny(form, grid, mat, rows, cols, num::StrToInt);
}

void writeGrid(StringGrid *grid, const calc::Matrix &mat, int rows, int cols)
{
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j)
            grid->setCell(j, i, num::FloatToStr(mat[size_t(i - 1)][size_t(j - 1)]));
    grid->fitColumnsToContents();
}

}  // namespace steps
