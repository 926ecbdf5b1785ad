// SPDX-License-Identifier: GPL-3.0-or-later
// "Умножение матрицы на число": k·A.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "calculator/onematrixscreen.h"
#include "calculator/screentexts.h"
#include "calculator/steps.h"
#include "core/matrixops.h"
#include "core/worksheet.h"
#include "widgets/a11yevents.h"
#include "widgets/explainable.h"
#include "widgets/stringgrid.h"

namespace calc {

namespace {

// Runs the k·A exercise in two steps, each started by a button. create() hands the size and factor
// edits to the shared create step together with the workspace ws_; compute() then reads the typed
// matrix, multiplies it in ws_.a and fills the result grid, with an explanation for its cells. The
// layout table ties controls to the pointers in ui_ through their roles, so both steps reach them
// by field and not by name. compute() relies on rows, columns and factor already being in ws_.
struct ScalarControls : InputControls {
    QLineEdit *factor = nullptr;
    QLabel *resultCaption = nullptr;
    StringGrid *result = nullptr;
};

// Naming itself as the template argument lets the base's table rows hold pointers to this class's
// own private steps, as in .clicked = &ScalarScreen::create.
class ScalarScreen final : public OneMatrixScreen<ScalarScreen, ScalarControls> {
public:
    explicit ScalarScreen(StepContext &context);

private:
    void create();  // reads k too
    void compute();

    static const Row kLayout[];
    static const char *const kTabOrder[];
};

using K = layout::Kind;
using F = keys::KeyFilter;
using namespace texts;

// clang-format off
const ScalarScreen::Row ScalarScreen::kLayout[] = {
    {.kind = K::Title, .name = "Label21", .x = 200, .y = -3, .w = 572, .h = 41, .text = "Умножение матрицы на число"},
    {.kind = K::Prompt, .name = "Label20", .x = 8, .y = 65, .text = kCols},
    {.kind = K::Edit, .name = "Edit1", .x = 391, .y = 68, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2, .role = role<&ScalarControls::cols>},
    {.kind = K::Prompt, .name = "Label22", .x = 8, .y = 107, .text = kRows},
    {.kind = K::Edit, .name = "Edit2", .x = 391, .y = 104, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2, .role = role<&ScalarControls::rows>},
    {.kind = K::Prompt, .name = "Label23", .x = 8, .y = 145, .text = "Введите любое целое число"},
    // Any whole number, as the prompt says: a negative k too (its conversion reads the sign).
    {.kind = K::Edit, .name = "Edit3", .x = 391, .y = 145, .w = 90, .h = 28, .filter = F::SignedWhole, .role = role<&ScalarControls::factor>},
    {.kind = K::Button, .name = "BitBtn25", .x = 630, .y = 80, .w = 250, .h = 35, .text = kCreate, .role = role<&ScalarControls::create>, .clicked = &ScalarScreen::create},
    {.kind = K::Button, .name = "BitBtn26", .x = 631, .y = 130, .w = 250, .h = 35, .text = kResult, .hidden = true, .role = role<&ScalarControls::compute>, .clicked = &ScalarScreen::compute},
    {.kind = K::Caption, .name = "Label24", .x = 11, .y = 222, .text = kSource, .hidden = true, .role = role<&ScalarControls::inputCaption>},
    {.kind = K::Grid, .name = "StringGrid1", .x = 13, .y = 254, .w = 425, .h = 295, .filter = F::SignedDecimal, .hidden = true, .role = role<&ScalarControls::input>},
    {.kind = K::Caption, .name = "Label25", .x = 546, .y = 222, .text = kResultCaption, .hidden = true, .role = role<&ScalarControls::resultCaption>},
    {.kind = K::ResultGrid, .name = "StringGrid2", .x = 545, .y = 254, .w = 417, .h = 295, .hidden = true, .role = role<&ScalarControls::result>},
};
// clang-format on

const char *const ScalarScreen::kTabOrder[] = {"BitBtn22",    "Edit1",       "Edit2",    "Edit3",
                                               "StringGrid1", "StringGrid2", "BitBtn24", "BitBtn23",
                                               "BitBtn25",    "BitBtn26"};

ScalarScreen::ScalarScreen(StepContext &context) : OneMatrixScreen(context, kLayout, kTabOrder) {}

void ScalarScreen::create()
{
    // The result grid is not passed, since compute() numbers and shows it. Designated initialisers
    // must follow the order in which the fields are declared, so cols stays before rows.
    steps::runCreateStep(window(), ws_,
                         {.cols = ui_.cols,
                          .rows = ui_.rows,
                          .factor = ui_.factor,
                          .create = ui_.create,
                          .compute = ui_.compute,
                          .grids = {ui_.input},
                          .shown = {ui_.inputCaption}});
}

void ScalarScreen::compute()
{
    // A failed read leaves before the result controls are touched and before the button is
    // disabled.
    if (!steps::readGrid(window(), ui_.input, ws_.a, ws_.rows, ws_.cols, parsedA_))
        return;
    ui_.resultCaption->show();
    ui_.result->show();
    steps::numberGrid(ui_.result, ws_.rows, ws_.cols);
    const steps::BusyCursor busy{&ws_.a};
    // The elements as typed, for "Как получено?": the workspace keeps k·A.
    const auto typed = std::make_shared<const Matrix>(ws_.a);
    // From here ws_.a holds k·A, so the copy in typed has to be made first: with k = 3 an element
    // 2 becomes 6, while the explanation still needs the 2.
    ws_.a = scaled(ws_.a, ws_.factor);
    steps::writeGrid(ui_.result, ws_.a);
    explain::Task task =
        steps::typedTask(QStringLiteral("Умножение матрицы на число"), {ui_.input});
    // Puts "k = ..." ahead of the matrix in the statement, with the text of the edit and not the
    // converted ws_.factor.
    written::Line k;
    k.letter("k").op(written::Op::Equals).number(ui_.factor->text());
    task.statement.items.insert(task.statement.items.begin(), {k, {}, written::Brackets::Round});
    // The callback is used after compute() has returned, so it captures no locals by reference: k
    // is held by value and the typed matrix through a shared pointer, so copying the callback does
    // not copy the matrix.
    ui_.result->setExplainer(
        [typed, k = num::Decimal(ws_.factor)](explain::Cell at, explain::Form f) {
            return explain::scaled(k, *typed, at.row, at.col, f);
        },
        windows().solution, std::move(task));
    // Button and input grid are locked together, so the typed matrix cannot drift away from the
    // result shown beside it.
    ui_.compute->setEnabled(false);
    ui_.input->setReadOnly(true);
    a11y::presentResult(ui_.result);
}

}  // namespace

std::unique_ptr<CalculatorScreen> makeScalarScreen(StepContext &context)
{
    return std::make_unique<ScalarScreen>(context);
}

}  // namespace calc
