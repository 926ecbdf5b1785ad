// SPDX-License-Identifier: GPL-3.0-or-later
// "Транспонирование матрицы".
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "calculator/onematrixscreen.h"
#include "calculator/screentexts.h"
#include "calculator/steps.h"
#include "core/matrixops.h"
#include "widgets/a11yevents.h"
#include "widgets/explainable.h"
#include "widgets/stringgrid.h"

namespace calc {

namespace {

// Adds the result's caption and grid to the common input controls; both are hidden in kLayout
// until compute() shows them.
struct TransposeControls : InputControls {
    QLabel *resultCaption = nullptr;
    StringGrid *result = nullptr;
};

// Keeps the source in ws_.a and puts the transpose in ws_.b, so the two shapes never share a
// matrix. The create button uses the inherited step, and compute() relies on the dimensions it
// stored.
class TransposeScreen final : public OneMatrixScreen<TransposeScreen, TransposeControls> {
public:
    explicit TransposeScreen(StepContext &context);

private:
    void compute();
    // The transpose holds cols rows of rows columns.
    std::pair<int, int> clearedExtent(const StringGrid *grid) const override
    {
        // For 2 rows and 3 columns this gives {3, 2} for the result grid and {2, 3} for any other
        // grid.
        return grid == ui_.result ? std::pair{ws_.cols, ws_.rows} : std::pair{ws_.rows, ws_.cols};
    }

    static const Row kLayout[];
    static const char *const kTabOrder[];
};

using K = layout::Kind;
using F = keys::KeyFilter;
using namespace texts;

// clang-format off
const TransposeScreen::Row TransposeScreen::kLayout[] = {
    {.kind = K::Title, .name = "Label40", .x = 231, .y = 1, .w = 528, .h = 41, .text = "Транспонирование матрицы"},
    {.kind = K::Prompt, .name = "Label47", .x = 8, .y = 84, .text = kCols},
    {.kind = K::Edit, .name = "Edit8", .x = 391, .y = 84, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2, .role = role<&TransposeControls::cols>},
    {.kind = K::Prompt, .name = "Label48", .x = 8, .y = 122, .text = kRows},
    {.kind = K::Edit, .name = "Edit9", .x = 391, .y = 121, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2, .role = role<&TransposeControls::rows>},
    {.kind = K::Button, .name = "BitBtn35", .x = 634, .y = 80, .w = 250, .h = 35, .text = kCreate, .role = role<&TransposeControls::create>, .clicked = &TransposeScreen::create},
    {.kind = K::Button, .name = "BitBtn32", .x = 634, .y = 120, .w = 250, .h = 35, .text = kResult, .hidden = true, .role = role<&TransposeControls::compute>, .clicked = &TransposeScreen::compute},
    {.kind = K::Caption, .name = "Label39", .x = 11, .y = 198, .text = kSource, .hidden = true, .role = role<&TransposeControls::inputCaption>},
    {.kind = K::Grid, .name = "StringGrid4", .x = 13, .y = 238, .w = 425, .h = 282, .filter = F::SignedDecimal, .hidden = true, .role = role<&TransposeControls::input>},
    {.kind = K::Caption, .name = "Label45", .x = 555, .y = 198, .text = "Транспонированная матрица:", .hidden = true, .role = role<&TransposeControls::resultCaption>},
    {.kind = K::ResultGrid, .name = "StringGrid5", .x = 554, .y = 238, .w = 415, .h = 282, .hidden = true, .role = role<&TransposeControls::result>},
};
// clang-format on

const char *const TransposeScreen::kTabOrder[] = {"StringGrid4", "Edit8",    "Edit9",
                                                  "StringGrid5", "BitBtn33", "BitBtn34",
                                                  "BitBtn32",    "BitBtn35", "BitBtn41"};

// Unlike a screen that passes only its layout, this one also hands the base a fixed tab order.
TransposeScreen::TransposeScreen(StepContext &context)
    : OneMatrixScreen(context, kLayout, kTabOrder)
{
}

void TransposeScreen::compute()
{
    // An empty cell ends the step here, before the result grid is shown or the button disabled.
    if (!steps::readGrid(window(), ui_.input, ws_.a, ws_.rows, ws_.cols, parsedA_))
        return;
    ui_.result->show();
    // The dimensions are exchanged on purpose: a source of 2 rows and 3 columns needs 3 numbered
    // rows and 2 numbered columns. Numbering must precede writeGrid, which fills the body cells.
    steps::numberGrid(ui_.result, ws_.cols, ws_.rows);
    ui_.resultCaption->show();
    // Built once ws_.a is filled, as the estimate depends on its contents, and kept until the
    // function ends.
    const steps::BusyCursor busy{&ws_.a};
    ws_.b = transposed(ws_.a);
    steps::writeGrid(ui_.result, ws_.b);
    // The callback receives positions in the result but works from the source, so it keeps a copy
    // of ws_.a as read for this run. Later changes to the workspace do not reach it.
    ui_.result->setExplainer(
        [typed = std::make_shared<const Matrix>(ws_.a)](explain::Cell at, explain::Form f) {
            return explain::transposed(*typed, at.row, at.col, f);
        },
        windows().solution,
        steps::typedTask(QStringLiteral("Транспонирование матрицы"), {ui_.input}));
    // The button and the input are locked only after success, so the grid shown as the source
    // still matches the transpose beside it.
    ui_.compute->setEnabled(false);
    ui_.input->setReadOnly(true);
    // Called after the grid has been shown and filled, so that what is presented is the finished
    // result.
    a11y::presentResult(ui_.result);
}

}  // namespace

// The class is local to this source, so callers create the screen here and own it through the base
// type.
std::unique_ptr<CalculatorScreen> makeTransposeScreen(StepContext &context)
{
    return std::make_unique<TransposeScreen>(context);
}

}  // namespace calc
