// SPDX-License-Identifier: GPL-3.0-or-later
// The create steps of the calculator screens.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>

#include "core/numconv.h"
#include "widgets/stringgrid.h"
#include "core/workspace.h"
#include "widgets/errorbox.h"
#include "calculator/calcscreens.h"
#include "calculator/stepkit.h"

using namespace steps;

namespace {

// What one screen's common create step works on.
struct CreateStep {
    // The initializers below are positional: columns come before rows, and swapping the two names
    // would still compile but transpose the matrix.
    const char *colsField;
    const char *rowsField;
    const char *numberField;  // the scalar screen's whole number, else nullptr
    const char *createButton;
    const char *resultButton;
    std::initializer_list<const char *> grids;        // shown and numbered
    std::initializer_list<const char *> hiddenGrids;  // numbered, left hidden
    // Captions and any extra fields that make sense only once the matrix exists.
    std::initializer_list<const char *> shown;        // shown after the result button
    // True where a second matrix of the same rows x cols is read, as for the sum and the
    // difference.
    bool sizeB;
};

// Checks the fields, sizes the matrices, then reveals the next step's controls; on a zero
// dimension it reports and leaves the create button usable. The lists inside `s` point to arrays
// that last only for the calling expression, so `s` must not be kept after the call.
void runCreateStep(CalcScreens *form, calc::Workspace &ws, const CreateStep &s)
{
    // Two separate lists, so that a nullptr numberField is never among the names to look up.
    if (s.numberField ? reportEmpty(form, {s.colsField, s.rowsField, s.numberField})
                      : reportEmpty(form, {s.colsField, s.rowsField}))
        return;
    QLineEdit *cols = form->edit(s.colsField);
    QLineEdit *rows = form->edit(s.rowsField);
    // Stored before the zero check, so a refused entry also leaves its numbers in the workspace.
    ws.cols = num::parseInt(cols->text());
    ws.rows = num::parseInt(rows->text());

    if (ws.rows != 0 && ws.cols != 0) {
        // Only the dimensions are refused when zero; a factor of 0 passes.
        if (s.numberField)
            ws.factor = num::parseInt(form->edit(s.numberField)->text());
        calc::sizeMatrix(ws.a, ws.rows, ws.cols);
        if (s.sizeB)
            calc::sizeMatrix(ws.b, ws.rows, ws.cols);
        // Locked so that the typed dimensions stay the ones the matrices were sized to.
        cols->setEnabled(false);
        rows->setEnabled(false);
        if (s.numberField)
            form->edit(s.numberField)->setEnabled(false);
        for (const char *g : s.grids) {
            StringGrid *grid = form->grid(g);
            grid->show();
            numberGrid(grid, ws.rows, ws.cols);
        }
        // Numbered now though still hidden, so the headings are in place when the grid is shown.
        for (const char *g : s.hiddenGrids)
            numberGrid(form->grid(g), ws.rows, ws.cols);
        form->button(s.resultButton)->show();
        for (const char *name : s.shown)
            form->widget(name)->show();
    }

    if (ws.cols == 0 || ws.rows == 0) {
        ui::showErrorBox(form->window(), kBadData);
        // Only a zero field is emptied; a usable one keeps its text. The columns field takes the
        // focus whenever it is zero: 0 columns by 5 rows goes to columns, 4 by 0 to rows, and 0 by
        // 0 to columns.
        if (ws.cols == 0)
            cols->clear();
        if (ws.rows == 0)
            rows->clear();
        (ws.cols == 0 ? cols : rows)->setFocus();
        return;
    }
    // Reached only after success, since the zero branch has returned.
    form->button(s.createButton)->setEnabled(false);
}

}  // namespace

// The one screen that passes a number field, so Edit3 is read into ws.factor and locked along with
// the dimensions.
void CalcScreens::createScalar()
{
    runCreateStep(this, ws_,
                  {"Edit1",
                   "Edit2",
                   "Edit3",
                   "BitBtn25",
                   "BitBtn26",
                   {"StringGrid1"},
                   {},
                   {"Label24"},
                   false});
}

void CalcScreens::createMinMax()
{
    runCreateStep(this, ws_,
                  {"Edit4",
                   "Edit5",
                   nullptr,
                   "BitBtn30",
                   "BitBtn29",
                   {"StringGrid3"},
                   {},
                   {"Label30"},
                   false});
}

void CalcScreens::createTranspose()
{
    runCreateStep(this, ws_,
                  {"Edit8",
                   "Edit9",
                   nullptr,
                   "BitBtn35",
                   "BitBtn32",
                   {"StringGrid4"},
                   {},
                   {"Label39"},
                   false});
}

// Both grids take the same rows x cols, which addition needs, so one pair of fields serves both
// and sizeB is set.
void CalcScreens::createSum()
{
    runCreateStep(this, ws_,
                  {"Edit10",
                   "Edit11",
                   nullptr,
                   "BitBtn40",
                   "BitBtn39",
                   {"StringGrid6", "StringGrid7"},
                   {},
                   {"Label49", "Label57"},
                   true});
}

// As for the sum, one pair of dimensions sizes both operands.
void CalcScreens::createDifference()
{
    runCreateStep(this, ws_,
                  {"Edit15",
                   "Edit16",
                   nullptr,
                   "BitBtn53",
                   "BitBtn55",
                   {"StringGrid10", "StringGrid11"},
                   {},
                   {"Label71", "Label72"},
                   true});
}

// StringGrid14 gets its numbering but stays hidden, while the fields and radio buttons that choose
// what to swap appear with the input grid.
void CalcScreens::createSwap()
{
    runCreateStep(
        this, ws_,
        {"Edit19",
         "Edit20",
         nullptr,
         "BitBtn19",
         "BitBtn20",
         {"StringGrid13"},
         {"StringGrid14"},
         {"Label85", "Label86", "Label19", "Edit21", "Edit22", "RadioButton9", "RadioButton10"},
         false});
}

// Has a step of its own because it takes three dimensions rather than two. The rows of B are never
// asked for: they are the columns of A, so the product is defined by construction.
void CalcScreens::createProduct()
{
    calc::Workspace &ws = ws_;
    if (reportEmpty(this, {"Edit12", "Edit13", "Edit14"}))
        return;
    QLineEdit *colsA = edit("Edit12");
    QLineEdit *rowsA = edit("Edit13");
    QLineEdit *colsB = edit("Edit14");
    ws.cols = num::parseInt(colsA->text());
    ws.rows = num::parseInt(rowsA->text());
    ws.colsB = num::parseInt(colsB->text());

    if (ws.rows != 0 && ws.cols != 0 && ws.colsB != 0) {
        // With 3 columns and 2 rows for A and 4 columns for B, A becomes 2 x 3, B 3 x 4 and the
        // result C 2 x 4.
        calc::sizeMatrix(ws.a, ws.rows, ws.cols);
        calc::sizeMatrix(ws.b, ws.cols, ws.colsB);
        calc::sizeMatrix(ws.c, ws.rows, ws.colsB);
        for (QLineEdit *e : {colsA, rowsA, colsB})
            e->setEnabled(false);
        StringGrid *ga = grid("StringGrid8");
        ga->show();
        numberGrid(ga, ws.rows, ws.cols);
        StringGrid *gb = grid("StringGrid9");
        gb->show();
        // Here ws.cols counts rows, as B has as many rows as A has columns.
        numberGrid(gb, ws.cols, ws.colsB);
        button("BitBtn46")->show();
        label("Label58")->show();
        label("Label61")->show();
        button("BitBtn45")->setEnabled(false);
        // Everything below handles a zero in at least one field.
        return;
    }

    ui::showErrorBox(window(), kBadData);
    // Independent tests, so each zero field is emptied and the others keep their text.
    if (ws.cols == 0)
        colsA->clear();
    if (ws.rows == 0)
        rowsA->clear();
    if (ws.colsB == 0)
        colsB->clear();
    // The first zero field in the order columns of A, rows of A, columns of B
    // takes the focus, except that all three zero sends it to the rows field:
    // with nothing usable typed, the pupil starts again from the top prompt.
    QLineEdit *focus = colsB;
    if (ws.cols == 0 && ws.rows == 0 && ws.colsB == 0)
        focus = rowsA;
    else if (ws.cols == 0)
        focus = colsA;
    else if (ws.rows == 0)
        focus = rowsA;
    focus->setFocus();
}

// Takes a single order for a square matrix. Only ws.cols is set and ws.rows is left as it was, so
// code that handles this matrix must use cols for both extents.
void CalcScreens::createDeterminant()
{
    calc::Workspace &ws = ws_;
    if (reportEmpty(this, {"Edit17"}))
        return;
    QLineEdit *order = edit("Edit17");
    ws.cols = num::parseInt(order->text());
    // Refused before anything is sized or locked, so the pupil can type another order at once.
    if (ws.cols == 0) {
        ui::showErrorBox(window(), kBadData);
        order->clear();
        order->setFocus();
        return;
    }
    // The determinant has its own matrix ws.d, apart from the a and b of the other steps.
    calc::sizeMatrix(ws.d, ws.cols, ws.cols);
    order->setEnabled(false);
    StringGrid *g = grid("StringGrid12");
    g->show();
    numberGrid(g, ws.cols, ws.cols);
    button("BitBtn64")->show();
    label("Label80")->show();
    // Disabled last, once the grid and the result button are on show.
    button("BitBtn63")->setEnabled(false);
}
