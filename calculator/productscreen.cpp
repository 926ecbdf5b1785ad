// SPDX-License-Identifier: GPL-3.0-or-later
// "Умножение двух матриц": A·B, shown in the product window.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "calculator/screentexts.h"
#include "calculator/steps.h"
#include "calculator/twomatrixscreen.h"
#include "core/explain.h"
#include "core/matrixops.h"
#include "core/numconv.h"
#include "widgets/errorbox.h"
#include "widgets/stringgrid.h"

namespace calc {

namespace {

using K = layout::Kind;
using F = keys::KeyFilter;
using layout::role;
using C = TwoMatrixControls;
using S = TwoMatrixScreen;
using namespace texts;

// clang-format off
const TwoMatrixScreen::Row kLayout[] = {
    {.kind = K::Title, .name = "Label62", .x = 253, .y = 0, .w = 462, .h = 41, .text = "Умножение двух матриц"},
    {.kind = K::Prompt, .name = "Label60", .x = 8, .y = 56, .text = "Введите количество строк первой матрицы"},
    {.kind = K::Edit, .name = "Edit13", .x = 620, .y = 56, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2, .role = role<&C::rows>},
    {.kind = K::Prompt, .name = "Label59", .x = 8, .y = 94, .text = "Введите количество столбцов первой матрицы"},
    {.kind = K::Edit, .name = "Edit12", .x = 620, .y = 94, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2, .role = role<&C::cols>},
    {.kind = K::Note, .name = "Label63", .x = 8, .y = 132, .text = "Количество строк второй матрицы должно совпадать с количеством"},
    {.kind = K::Note, .name = "Label64", .x = 296, .y = 160, .text = "столбцов первой матрицы"},
    {.kind = K::Prompt, .name = "Label65", .x = 8, .y = 196, .text = "Введите количество столбцов второй матрицы"},
    {.kind = K::Edit, .name = "Edit14", .x = 620, .y = 196, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2, .role = role<&C::colsB>},
    {.kind = K::Button, .name = "BitBtn45", .x = 716, .y = 52, .w = 250, .h = 35, .text = kCreateBoth, .role = role<&C::create>, .clicked = &S::create},
    {.kind = K::Button, .name = "BitBtn46", .x = 716, .y = 92, .w = 250, .h = 35, .text = kResult, .hidden = true, .role = role<&C::compute>, .clicked = &S::compute},
    {.kind = K::Caption, .name = "Label58", .x = 11, .y = 240, .text = kSourceA, .hidden = true, .role = role<&C::captionA>},
    {.kind = K::Grid, .name = "StringGrid8", .x = 13, .y = 272, .w = 425, .h = 282, .filter = F::SignedDecimal, .hidden = true, .role = role<&C::a>},
    {.kind = K::Caption, .name = "Label61", .x = 538, .y = 240, .text = kSourceB, .hidden = true, .role = role<&C::captionB>},
    {.kind = K::Grid, .name = "StringGrid9", .x = 538, .y = 272, .w = 425, .h = 282, .filter = F::SignedDecimal, .hidden = true, .role = role<&C::b>},
};
// clang-format on

// A is rows x cols, B cols x colsB: three dimensions, checked together.
void createProduct(QWidget *window, Workspace &ws, const TwoMatrixControls &ui)
{
    // All three fields are checked before the first is stored, so an empty one leaves the
    // workspace dimensions as they were.
    if (steps::reportEmpty(window, {ui.cols, ui.rows, ui.colsB}))
        return;
    // Each stored as it is read, as the other create steps do.
    for (auto [field, slot] : {std::pair{ui.cols, &ws.cols}, std::pair{ui.rows, &ws.rows},
                               std::pair{ui.colsB, &ws.colsB}}) {
        // The order of the list matters on failure: if the rows field does not convert, ws.cols
        // already has its new value while ws.rows and ws.colsB keep their old ones.
        const std::optional<int> value = steps::readField(field);
        if (!value)
            return;
        *slot = *value;
    }

    // A zero in one dimension is enough to refuse the whole set, and then no matrix is resized and
    // no grid is shown.
    if (ws.rows != 0 && ws.cols != 0 && ws.colsB != 0) {
        sizeMatrix(ws.a, ws.rows, ws.cols);
        // B takes its row count from A's columns, which is what makes the product defined. For a 2
        // x 3 matrix A and 4 columns in B, B is 3 x 4 and C is 2 x 4.
        sizeMatrix(ws.b, ws.cols, ws.colsB);
        sizeMatrix(ws.c, ws.rows, ws.colsB);
        // The matrices now have these sizes and the result step reads them from the workspace, so
        // the fields are locked to keep what they show in line with it.
        for (QLineEdit *e : {ui.cols, ui.rows, ui.colsB})
            e->setEnabled(false);
        ui.a->show();
        steps::numberGrid(ui.a, ws.rows, ws.cols);
        ui.b->show();
        // Must use the same extent as sizeMatrix(ws.b) above and shapeOfB below.
        steps::numberGrid(ui.b, ws.cols, ws.colsB);
        ui.compute->show();
        ui.captionA->show();
        ui.captionB->show();
        ui.create->setEnabled(false);
        // Done last, once the grid is visible and has its cells.
        steps::focusFirstCell(ui.a);
        return;
    }

    ui::showErrorBox(window, steps::kBadData);
    // Just the zero fields are emptied; usable numbers stay, so the user retypes no more than
    // needed.
    if (ws.cols == 0)
        ui.cols->clear();
    if (ws.rows == 0)
        ui.rows->clear();
    if (ws.colsB == 0)
        ui.colsB->clear();
    // The first zero field in the order columns of A, rows of A, columns of B
    // takes the focus, except that all three zero sends it to the rows field:
    // with nothing usable typed, the pupil starts again from the top prompt.
    QLineEdit *focus = ui.colsB;
    // The test for three zeros must come first, since the cols branch would catch that case too.
    // With rows 0, columns 0 and 4 columns in B, the focus goes to the columns field; with 0, 0
    // and 0 it goes to the rows field.
    if (ws.cols == 0 && ws.rows == 0 && ws.colsB == 0)
        focus = ui.rows;
    else if (ws.cols == 0)
        focus = ui.cols;
    else if (ws.rows == 0)
        focus = ui.rows;
    focus->setFocus();
}

// Gives B's extent as rows, then columns. It has to agree with createProduct, which sizes ws.b and
// its grid in the same way.
std::pair<int, int> shapeOfB(const Workspace &ws) { return {ws.cols, ws.colsB}; }

// Unlike a same-shape operation, the product needs its own create and shapeB functions, as B's
// extent differs from A's.
const TwoMatrixScreen::Kind kProduct{
    .layout = kLayout,
    .tabOrder = {},  // creation order
    .create = createProduct,
    .shapeB = shapeOfB,
    .window = &ResultWindows::product,
    .operation = product,
    .explain = explain::product,
    .inputsStayEditable = false,
};

}  // namespace

std::unique_ptr<CalculatorScreen> makeProductScreen(StepContext &context)
{
    // kProduct has static storage and so outlives the screen, which the caller owns.
    return std::make_unique<TwoMatrixScreen>(context, kProduct);
}

}  // namespace calc
