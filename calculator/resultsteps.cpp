// SPDX-License-Identifier: GPL-3.0-or-later
// The result steps of the calculator screens.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "calculator/calcscreens.h"
#include "calculator/resultwindow.h"
#include "calculator/stepkit.h"
#include "core/exactdet.h"
#include "core/matrixops.h"
#include "core/numconv.h"
#include "core/workspace.h"
#include "widgets/a11yevents.h"
#include "widgets/errorbox.h"
#include "widgets/explainable.h"
#include "widgets/solutionwindow.h"
#include "widgets/stringgrid.h"

using namespace steps;

void CalcScreens::computeScalar()
{
    // On a bad cell the step ends here with the button still enabled, so it can be repeated after
    // a correction.
    if (!readGrid(this, grid("StringGrid1"), ws_.a, ws_.rows, ws_.cols))
        return;
    label("Label25")->show();
    StringGrid *result = grid("StringGrid2");
    result->show();
    numberGrid(result, ws_.rows, ws_.cols);
    const BusyCursor busy{&ws_.a};
    // The elements as typed, for "Как получено?": the workspace keeps k·A.
    const auto typed = std::make_shared<const calc::Matrix>(ws_.a);
    // This overwrites the matrix just read, so the copy above must be taken first. Running the
    // step again would not apply the factor twice, because it starts by reading the input grid
    // anew.
    ws_.a = calc::scaled(ws_.a, ws_.factor);
    writeGrid(result, ws_.a, ws_.rows, ws_.cols);
    // The factor is captured as a value along with the typed matrix, so a later change in the
    // workspace does not alter the explanation of this result.
    result->setExplainer(
        [typed, k = num::Decimal(ws_.factor)](explain::Cell at, explain::Form f) {
            return explain::scaled(k, *typed, at.row, at.col, f);
        },
        windows_.solution);
    button("BitBtn26")->setEnabled(false);
    grid("StringGrid1")->setReadOnly(true);
    a11y::presentResult(result);
}

void CalcScreens::computeMinMax()
{
    StringGrid *in = grid("StringGrid3");
    if (!readGrid(this, in, ws_.a, ws_.rows, ws_.cols))
        return;
    for (const char *name : {"Label35", "Label36", "Label38"})
        label(name)->show();
    const BusyCursor busy{&ws_.a};
    // The values stay unrounded here; toDisplay() below rounds the shown text alone.
    const auto [min, max] = calc::minMax(ws_.a, ws_.rows, ws_.cols);
    QLineEdit *lo = edit("Edit6");
    QLineEdit *hi = edit("Edit7");
    lo->show();
    hi->show();
    lo->setText(min.toDisplay());
    hi->setText(max.toDisplay());
    // One copy serves both fields and the search for the marked cells, so they stay consistent
    // when ws_.a is filled again.
    const auto typed = std::make_shared<const calc::Matrix>(ws_.a);
    for (auto [field, which] :
         {std::pair{lo, explain::Extreme::Min}, std::pair{hi, explain::Extreme::Max}})
        explain::explainField(
            field, [typed, which](explain::Form f) { return explain::extreme(*typed, which, f); },
            windows_.solution);
    // The input cells that hold the minimum and the maximum are marked while
    // the result shows.
    const explain::Cell at[] = {explain::extremeCell(*typed, explain::Extreme::Min),
                                explain::extremeCell(*typed, explain::Extreme::Max)};
    // The cells are captured by value because the lambda outlives this step. A cell that is both
    // extremes, as in a 1 x 1 matrix, has to be tested first or it would be named as the minimum
    // alone.
    in->setHighlights([at](explain::Cell c) {
        const bool isMin = c.row == at[0].row && c.col == at[0].col;
        const bool isMax = c.row == at[1].row && c.col == at[1].col;
        return isMin && isMax ? QStringLiteral("наименьший и наибольший")
               : isMin        ? QStringLiteral("наименьший")
               : isMax        ? QStringLiteral("наибольший")
                              : QString();
    });
    button("BitBtn29")->setEnabled(false);
    in->setReadOnly(false);  // deliberately, as the sum's (see computeSum)
    a11y::presentResult(lo, hi);
}

void CalcScreens::computeTranspose()
{
    StringGrid *in = grid("StringGrid4");
    if (!readGrid(this, in, ws_.a, ws_.rows, ws_.cols))
        return;
    StringGrid *result = grid("StringGrid5");
    result->show();
    numberGrid(result, ws_.cols, ws_.rows);  // the transpose: cols rows of rows columns
    label("Label45")->show();
    const BusyCursor busy{&ws_.a};
    // The result goes to ws_.b, so ws_.a still holds the typed matrix when the explainer copies it
    // below. A 2 x 3 input gives a result grid of 3 rows and 2 columns.
    ws_.b = calc::transposed(ws_.a, ws_.rows, ws_.cols);
    writeGrid(result, ws_.b, ws_.cols, ws_.rows);
    result->setExplainer(
        [typed = std::make_shared<const calc::Matrix>(ws_.a)](explain::Cell at, explain::Form f) {
            return explain::transposed(*typed, at.row, at.col, f);
        },
        windows_.solution);
    button("BitBtn32")->setEnabled(false);
    in->setReadOnly(true);
    a11y::presentResult(result);
}

namespace {

// A result step whose result goes to a result window: A is rows x cols of the
// workspace, B bRows x bCols.
struct WindowStep {
    const char *gridA;
    const char *gridB;
    const char *resultButton;
    // The struct is filled by position, and adjacent numbers swapped by mistake would still
    // compile. Keep the order rows, columns here and in cRows, cCols.
    int bRows, bCols;
    ResultWindow *window;
    // A plain function pointer: the lambdas given for it capture nothing and take all they need
    // from the workspace.
    calc::Matrix (*compute)(const calc::Workspace &);
    // How a cell of the result is obtained from A and B.
    explain::Text (*explain)(const calc::Matrix &a, const calc::Matrix &b, int row, int col,
                             explain::Form form);
    int cRows, cCols;
    bool inputsStayEditable;
};

// The common path of sum, product and difference: read A and B, compute C into the workspace, hand
// it to the result window, then set whether the inputs can still be edited.
void runWindowStep(CalcScreens *form, calc::Workspace &ws, SolutionWindow *solution,
                   const WindowStep &s)
{
    StringGrid *ga = form->grid(s.gridA);
    StringGrid *gb = form->grid(s.gridB);
    // B is not read when A fails, so the user gets one error at a time and the focus stays on the
    // cell at fault.
    if (!readGrid(form, ga, ws.a, ws.rows, ws.cols) || !readGrid(form, gb, ws.b, s.bRows, s.bCols))
        return;
    // Done after both matrices have been read; disabling the button earlier would leave no way to
    // retry after a bad cell.
    form->button(s.resultButton)->setEnabled(false);
    const BusyCursor busy{&ws.a, &ws.b};
    ws.c = s.compute(ws);
    // The explanation may be asked for after this function has returned. It therefore owns copies
    // of A and B, and copies the function pointer rather than referring to s, which is a temporary
    // of the caller.
    s.window->present(
        ws.c, s.cRows, s.cCols,
        [a = std::make_shared<const calc::Matrix>(ws.a),
         b = std::make_shared<const calc::Matrix>(ws.b), how = s.explain](
            explain::Cell at, explain::Form f) { return how(*a, *b, at.row, at.col, f); },
        solution);
    ga->setReadOnly(!s.inputsStayEditable);
    gb->setReadOnly(!s.inputsStayEditable);
}

}  // namespace

// Deliberately unlike the product and the difference, the sum (and the
// minimum and maximum) leave their inputs editable after a result: it is how
// these screens have always behaved for pupils, and the tests pin it.
void CalcScreens::computeSum()
{
    runWindowStep(this, ws_, windows_.solution,
                  {"StringGrid6", "StringGrid7", "BitBtn39", ws_.rows, ws_.cols, windows_.sum,
                   [](const calc::Workspace &w) { return calc::sum(w.a, w.b, w.rows, w.cols); },
                   explain::sum, ws_.rows, ws_.cols, true});
}

void CalcScreens::computeProduct()
{
    // B is cols x colsB and C is rows x colsB: for A of 2 x 3 and colsB = 4, B is read as 3 x 4
    // and C is shown as 2 x 4.
    runWindowStep(
        this, ws_, windows_.solution,
        {"StringGrid8", "StringGrid9", "BitBtn46", ws_.cols, ws_.colsB, windows_.product,
         [](const calc::Workspace &w) { return calc::product(w.a, w.b, w.rows, w.cols, w.colsB); },
         explain::product, ws_.rows, ws_.colsB, false});
}

void CalcScreens::computeDifference()
{
    runWindowStep(
        this, ws_, windows_.solution,
        {"StringGrid10", "StringGrid11", "BitBtn55", ws_.rows, ws_.cols, windows_.difference,
         [](const calc::Workspace &w) { return calc::difference(w.a, w.b, w.rows, w.cols); },
         explain::difference, ws_.rows, ws_.cols, false});
}

// The order of the square matrix is kept in ws_.cols, which serves as both row and column count;
// ws_.rows plays no part here.
void CalcScreens::computeDeterminant()
{
    StringGrid *in = grid("StringGrid12");
    // Cells are whole numbers in the 32-bit range; the determinant itself is
    // exact at every order, however many digits it has.
    if (!readGrid(this, in, ws_.d, ws_.cols, ws_.cols))
        return;
    for (const char *name : {"Label81", "Label82"})
        label(name)->show();
    QLineEdit *out = edit("Edit18");
    out->show();
    // Kept as text from here on, since the digits may not fit a built-in number type.
    const QString det = QString::fromStdString(calc::exactDeterminant(ws_.d, ws_.cols));
    out->setText(det);
    out->setCursorPosition(0);  // a long value shows its sign and leading digits
    out->setToolTip(det);       // and all of them on hovering
    explain::explainField(      // tooltip: the value with how it was obtained
        out,
        [d = ws_.d, order = ws_.cols, value = det.toStdString()](explain::Form f) {
            return explain::determinant(d, order, f, value);
        },
        windows_.solution);
    button("BitBtn64")->setEnabled(false);
    in->setReadOnly(true);
    a11y::presentResult(out);
}

// Checks the grid, then the two numbers, and changes the matrix after all of them have passed.
// Each refusal leaves the button enabled.
void CalcScreens::computeSwap()
{
    StringGrid *in = grid("StringGrid13");
    if (!readGrid(this, in, ws_.a, ws_.rows, ws_.cols))
        return;
    if (reportEmpty(this, {"Edit21", "Edit22"}))
        return;
    QLineEdit *first = edit("Edit21");
    QLineEdit *second = edit("Edit22");
    const int x = num::parseInt(first->text());
    const int y = num::parseInt(second->text());
    const bool rows = radio("RadioButton9")->isChecked();
    // The limit depends on what is swapped: in a 2 x 5 matrix the numbers are checked against 2
    // for rows and against 5 for columns.
    const calc::SwapVerdict v = calc::checkSwap(rows, x, y, rows ? ws_.rows : ws_.cols);
    // The verdict says which fields to empty and which one takes the focus. Nothing has been
    // swapped yet, so the next attempt starts from the typed matrix.
    if (!v.valid) {
        ui::showErrorBox(window(), kBadNumber);
        if (v.clearSecond)
            second->clear();
        if (v.clearFirst)
            first->clear();
        (v.focusFirst ? first : second)->setFocus();
        return;
    }
    const BusyCursor busy{&ws_.a};
    // Stored after the check, so a refused pair does not replace the last accepted one.
    ws_.swapFirst = x;
    ws_.swapSecond = y;
    // The last argument is the length of the lines being swapped: a row has ws_.cols elements, a
    // column ws_.rows.
    if (rows)
        calc::swapRows(ws_.a, x, y, ws_.cols);
    else
        calc::swapColumns(ws_.a, x, y, ws_.rows);

    // The numbers and the choice are locked so that they keep describing the result on show.
    for (QWidget *w :
         {widget("Edit21"), widget("Edit22"), widget("RadioButton9"), widget("RadioButton10")})
        w->setEnabled(false);
    label("Label87")->show();
    StringGrid *result = grid("StringGrid14");
    result->show();
    writeGrid(result, ws_.a, ws_.rows, ws_.cols);
    // The copy is taken after the swap, so the explainer receives the result matrix and not the
    // typed one.
    result->setExplainer(
        [swapped = std::make_shared<const calc::Matrix>(ws_.a),
         how = rows ? explain::Swap::Rows : explain::Swap::Columns, x,
         y](explain::Cell at, explain::Form f) {
            // The user counts from 1 and the explanation from 0: swapping 1 and 3 passes 0 and 2.
            return explain::swapped(*swapped, how, x - 1, y - 1, at.row, at.col, f);
        },
        windows_.solution);
    button("BitBtn20")->setEnabled(false);
    in->setReadOnly(true);
    a11y::presentResult(result);
}
