// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/steps.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <memory>

#include "calculator/resultwindow.h"
#include "core/matrixops.h"
#include "core/messages.h"
#include "core/numconv.h"
#include "widgets/errorbox.h"
#include "widgets/errorfocus.h"
#include "widgets/stringgrid.h"

namespace calc::steps {

const QString kBadData = QStringLiteral("Введите корректные данные");
const QString kBadNumber = QStringLiteral("Ошибка ввода данных");

bool reportEmpty(QWidget *window, std::initializer_list<QLineEdit *> fields)
{
    for (QLineEdit *e : fields) {
        if (e->text().isEmpty()) {
            ui::showErrorBox(window, kEmptyField);
            ui::focusField(e);
            return true;
        }
    }
    return false;
}

void runCreateStep(QWidget *window, Workspace &ws, const CreateStep &s)
{
    // A screen without a factor field leaves s.factor null, and reportEmpty dereferences each
    // pointer it gets, so the null must not enter the list.
    if (s.factor ? reportEmpty(window, {s.cols, s.rows, s.factor})
                 : reportEmpty(window, {s.cols, s.rows}))
        return;
    // Each field is stored as it is read: what a step did before a number
    // that cannot be read stays done, as the screens have always behaved
    // (the tests pin it).
    const std::optional<int> colsRead = readField(s.cols);
    if (!colsRead)
        return;
    ws.cols = *colsRead;
    const std::optional<int> rowsRead = readField(s.rows);
    if (!rowsRead)
        return;
    ws.rows = *rowsRead;
    // The factor is read only when both dimensions are nonzero. With 0 columns and 3 rows, both
    // numbers are already in the workspace, the factor keeps its former value, and only the
    // columns field is cleared and focused.
    const int cols = ws.cols;
    const int rows = ws.rows;
    const bool usable = rows != 0 && cols != 0;
    if (usable && s.factor) {
        const std::optional<int> factor = readField(s.factor);
        if (!factor)
            return;
        ws.factor = *factor;
    }

    if (!usable) {
        ui::showErrorBox(window, kBadData);
        if (cols == 0)
            s.cols->clear();
        if (rows == 0)
            s.rows->clear();
        // When both dimensions are zero, both fields are cleared and the columns field gets the
        // focus.
        ui::focusField(cols == 0 ? s.cols : s.rows);
        return;
    }
    // From here on the step succeeds. The returns above leave matrices, grids and buttons
    // untouched, so the pupil can correct a field and press again.
    sizeMatrix(ws.a, rows, cols);
    if (s.sizeB)
        sizeMatrix(ws.b, rows, cols);
    for (QLineEdit *field : {s.cols, s.rows, s.factor})
        if (field)
            field->setEnabled(false);
    for (StringGrid *grid : s.grids) {
        grid->show();
        numberGrid(grid, rows, cols);
    }
    for (StringGrid *grid : s.hiddenGrids)
        numberGrid(grid, rows, cols);
    s.compute->show();
    for (QWidget *w : s.shown)
        w->show();
    s.create->setEnabled(false);
    // Only the first visible grid gets the focus, and an empty list must not be dereferenced.
    if (s.grids.size() > 0)
        focusFirstCell(*s.grids.begin());
}

void focusFirstCell(StringGrid *grid)
{
    grid->setCurrentIndex(grid->model()->index(0, 0));
    grid->setFocus(Qt::OtherFocusReason);
}

void runWindowStep(QWidget *window, Workspace &ws, SolutionView *solution, const WindowStep &s)
{
    // B is not read when A fails, so one press reports at most one problem. The button is disabled
    // only afterwards and stays usable for another try.
    if (!readGrid(window, s.gridA, ws.a, ws.rows, ws.cols, *s.parsedA) ||
        !readGrid(window, s.gridB, ws.b, s.bRows, s.bCols, *s.parsedB))
        return;
    s.compute->setEnabled(false);
    // Built after reading, because the estimate looks at the matrices just filled. It lasts until
    // the function returns, so it covers both the operation and the presentation.
    const BusyCursor busy{&ws.a, &ws.b};
    ws.c = s.operation(ws.a, ws.b);
    // The explanation callback owns copies of A and B, so it still describes this result after the
    // workspace matrices change.
    s.window->present(
        ws.c, ws.c.rows(), ws.c.cols(),
        [a = std::make_shared<const Matrix>(ws.a), b = std::make_shared<const Matrix>(ws.b),
         how = s.explain](explain::Cell at, explain::Form f) {
            return how(*a, *b, at.row, at.col, f);
        },
        solution, typedTask({}, {s.gridA, s.gridB}));
    s.gridA->setReadOnly(!s.inputsStayEditable);
    s.gridB->setReadOnly(!s.inputsStayEditable);
}

explain::Task typedTask(const QString &title, std::initializer_list<StringGrid *> grids)
{
    explain::Task task{.title = title, .statement = {}, .determinant = {}};
    // The letter advances by one code unit per grid: two grids are named A, then B.
    QChar name(u'A');
    for (StringGrid *grid : grids) {
        task.statement.addMatrix(QString(name), grid->readMatrix());
        name = QChar(name.unicode() + 1);
    }
    return task;
}

BusyCursor::BusyCursor(std::initializer_list<const Matrix *> inputs)
    : ui::BusyCursor(std::any_of(inputs.begin(), inputs.end(),
                                 [](const Matrix *m) { return mayTakeLong(*m); }))
{
}

}  // namespace calc::steps
