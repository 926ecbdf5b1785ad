// SPDX-License-Identifier: GPL-3.0-or-later
// "Нахождение минимального и максимального элементов матрицы".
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

// The result controls that this screen adds to the shared input ones. They are null until build()
// has run, and the role entries of kLayout name the member that each control belongs to.
struct MinMaxControls : InputControls {
    QLabel *resultCaption = nullptr;
    QLabel *minCaption = nullptr;
    QLineEdit *min = nullptr;
    QLabel *maxCaption = nullptr;
    QLineEdit *max = nullptr;
};

// The base class casts itself to MinMaxScreen when it builds the controls, so the rows of kLayout
// can name the inherited create() as well as the private compute() as click handlers.
class MinMaxScreen final : public OneMatrixScreen<MinMaxScreen, MinMaxControls> {
public:
    explicit MinMaxScreen(StepContext &context);

private:
    void compute();

    // The base keeps a span over this table and not a copy, so the table must live as long as the
    // screen; the same holds for kTabOrder.
    static const Row kLayout[];
    static const char *const kTabOrder[];
};

using K = layout::Kind;
using F = keys::KeyFilter;
using namespace texts;

// clang-format off
const MinMaxScreen::Row MinMaxScreen::kLayout[] = {
    {.kind = K::Title, .name = "Label27", .x = 57, .y = -5, .w = 858, .h = 41, .text = "Нахождение минимального и максимального"},
    {.kind = K::Title, .name = "Label26", .x = 304, .y = 37, .w = 374, .h = 41, .text = "элементов матрицы"},
    {.kind = K::Prompt, .name = "Label28", .x = 8, .y = 114, .text = kCols},
    {.kind = K::Edit, .name = "Edit4", .x = 391, .y = 115, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2, .role = role<&MinMaxControls::cols>},
    {.kind = K::Prompt, .name = "Label29", .x = 8, .y = 156, .text = kRows},
    {.kind = K::Edit, .name = "Edit5", .x = 391, .y = 156, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2, .role = role<&MinMaxControls::rows>},
    {.kind = K::Button, .name = "BitBtn30", .x = 634, .y = 106, .w = 250, .h = 35, .text = kCreate, .role = role<&MinMaxControls::create>, .clicked = &MinMaxScreen::create},
    {.kind = K::Button, .name = "BitBtn29", .x = 634, .y = 148, .w = 250, .h = 35, .text = kResult, .hidden = true, .role = role<&MinMaxControls::compute>, .clicked = &MinMaxScreen::compute},
    {.kind = K::Caption, .name = "Label30", .x = 11, .y = 229, .text = kSource, .hidden = true, .role = role<&MinMaxControls::inputCaption>},
    {.kind = K::Grid, .name = "StringGrid3", .x = 13, .y = 264, .w = 425, .h = 282, .filter = F::SignedDecimal, .hidden = true, .role = role<&MinMaxControls::input>},
    {.kind = K::Caption, .name = "Label35", .x = 517, .y = 229, .text = kResultCaption, .hidden = true, .role = role<&MinMaxControls::resultCaption>},
    {.kind = K::NavyCaption, .name = "Label36", .x = 517, .y = 285, .text = "Минимальное значение:", .hidden = true, .role = role<&MinMaxControls::minCaption>},
    {.kind = K::OutputEdit, .name = "Edit6", .x = 824, .y = 285, .w = 137, .h = 28, .hidden = true, .role = role<&MinMaxControls::min>},
    {.kind = K::NavyCaption, .name = "Label38", .x = 517, .y = 329, .text = "Максимальное значение:", .hidden = true, .role = role<&MinMaxControls::maxCaption>},
    {.kind = K::OutputEdit, .name = "Edit7", .x = 824, .y = 329, .w = 137, .h = 28, .hidden = true, .role = role<&MinMaxControls::max>},
};
// clang-format on

const char *const MinMaxScreen::kTabOrder[] = {"StringGrid3", "Edit4",    "Edit5",
                                               "BitBtn30",    "Edit6",    "Edit7",
                                               "BitBtn27",    "BitBtn28", "BitBtn29"};

MinMaxScreen::MinMaxScreen(StepContext &context) : OneMatrixScreen(context, kLayout, kTabOrder) {}

// Reads the grid, shows the two extremes, then attaches the explanations and the cell marks. Both
// of these work from one snapshot of the matrix.
void MinMaxScreen::compute()
{
    // A cell that cannot be read ends the step before anything is shown or disabled, so the user
    // can correct it and press the button again. The elements before it are already stored in
    // ws_.a by then.
    if (!steps::readGrid(window(), ui_.input, ws_.a, ws_.rows, ws_.cols, parsedA_))
        return;
    for (QLabel *caption : {ui_.resultCaption, ui_.minCaption, ui_.maxCaption})
        caption->show();
    // Lives until compute() returns, so it covers the explanations and marks too.
    const steps::BusyCursor busy{&ws_.a};
    // Both values come back unrounded; rounding happens in toDisplay() below, for the text alone.
    const auto [min, max] = minMax(ws_.a);
    ui_.min->show();
    ui_.max->show();
    ui_.min->setText(min.toDisplay());
    ui_.max->setText(max.toDisplay());
    // The explanations run later, on request, when ws_.a may hold other numbers. They share this
    // copy, so they keep matching the result on show.
    const auto typed = std::make_shared<const Matrix>(ws_.a);
    for (auto [field, which] :
         {std::pair{ui_.min, explain::Extreme::Min}, std::pair{ui_.max, explain::Extreme::Max}})
        explain::explainField(
            field, [typed, which](explain::Form f) { return explain::extreme(*typed, which, f); },
            windows().solution,
            steps::typedTask(
                QStringLiteral("Нахождение минимального и максимального элементов матрицы"),
                {ui_.input}));
    // The input cells that hold the minimum and the maximum are marked while
    // the result shows.
    const explain::Cell at[] = {explain::extremeCell(*typed, explain::Extreme::Min),
                                explain::extremeCell(*typed, explain::Extreme::Max)};
    // The lambda outlives this call, so it captures the two cells by value. The case of both is
    // tested first: in a 1 x 1 matrix the single cell is minimum and maximum at once, and testing
    // isMin first would name it the minimum alone. Other cells get an empty string.
    ui_.input->setHighlights([at](explain::Cell c) {
        const bool isMin = c == at[0];
        const bool isMax = c == at[1];
        return isMin && isMax ? QStringLiteral("наименьший и наибольший")
               : isMin        ? QStringLiteral("наименьший")
               : isMax        ? QStringLiteral("наибольший")
                              : QString();
    });
    // With the button off, numbers typed into the grid from now on cannot be computed until
    // something enables it again.
    ui_.compute->setEnabled(false);
    // Deliberately left editable, as the sum's inputs; what is typed now
    // changes no result (tst_calculator_ops' minMax pins both).
    ui_.input->setReadOnly(false);
    // Comes last, when the fields are visible and hold their texts.
    a11y::presentResult(ui_.min);
}

}  // namespace

std::unique_ptr<CalculatorScreen> makeMinMaxScreen(StepContext &context)
{
    // The context is passed on by reference, and the caller owns the screen.
    return std::make_unique<MinMaxScreen>(context);
}

}  // namespace calc
