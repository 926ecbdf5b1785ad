// SPDX-License-Identifier: GPL-3.0-or-later
// "Определитель матрицы": det A, exact at every order.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "calculator/onematrixscreen.h"
#include "calculator/screentexts.h"
#include "calculator/steps.h"
#include "core/exactdet.h"
#include "core/numconv.h"
#include "widgets/a11yevents.h"
#include "widgets/errorbox.h"
#include "widgets/explainable.h"
#include "widgets/stringgrid.h"

namespace calc {

namespace {

struct DeterminantControls : InputControls {
    QLineEdit *order = nullptr;
    QLabel *resultCaption = nullptr;
    QLabel *detCaption = nullptr;
    QLineEdit *result = nullptr;
};

class DeterminantScreen final : public OneMatrixScreen<DeterminantScreen, DeterminantControls> {
public:
    explicit DeterminantScreen(StepContext &context);

private:
    // Its cells are whole numbers.
    void built() override { parseAsTyped(ui_.input, parsedInts_); }
    void create();  // one order, the matrix order x order
    void compute();
    // The matrix is cols x cols.
    std::pair<int, int> clearedExtent(const StringGrid *) const override
    {
        return {ws_.cols, ws_.cols};
    }

    static const Row kLayout[];
};

using K = layout::Kind;
using F = keys::KeyFilter;
using namespace texts;

// clang-format off
const DeterminantScreen::Row DeterminantScreen::kLayout[] = {
    {.kind = K::Title, .name = "Label67", .x = 264, .y = 0, .w = 440, .h = 41, .text = "Определитель матрицы"},
    {.kind = K::Prompt, .name = "Label79", .x = 268, .y = 44, .text = "(только для квадратных матриц)"},
    {.kind = K::Prompt, .name = "Label77", .x = 2, .y = 100, .text = "Введите количество столбцов и строк матрицы"},
    {.kind = K::Edit, .name = "Edit17", .x = 624, .y = 100, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2, .role = role<&DeterminantControls::order>},
    {.kind = K::Button, .name = "BitBtn63", .x = 717, .y = 96, .w = 250, .h = 35, .text = kCreate, .role = role<&DeterminantControls::create>, .clicked = &DeterminantScreen::create},
    {.kind = K::Button, .name = "BitBtn64", .x = 717, .y = 138, .w = 250, .h = 35, .text = kResult, .hidden = true, .role = role<&DeterminantControls::compute>, .clicked = &DeterminantScreen::compute},
    {.kind = K::Caption, .name = "Label80", .x = 11, .y = 198, .text = "Исходная матрица A:", .hidden = true, .role = role<&DeterminantControls::inputCaption>},  // Latin A
    {.kind = K::Grid, .name = "StringGrid12", .x = 13, .y = 238, .w = 425, .h = 282, .filter = F::SignedDecimal, .hidden = true, .role = role<&DeterminantControls::input>},
    {.kind = K::Caption, .name = "Label81", .x = 517, .y = 238, .text = "Определитель матрицы:", .hidden = true, .role = role<&DeterminantControls::resultCaption>},
    {.kind = K::Caption, .name = "Label82", .x = 517, .y = 284, .text = "det A = ", .hidden = true, .role = role<&DeterminantControls::detCaption>},
    {.kind = K::OutputEdit, .name = "Edit18", .x = 637, .y = 284, .w = 250, .h = 28, .hidden = true, .role = role<&DeterminantControls::result>},
};
// clang-format on

DeterminantScreen::DeterminantScreen(StepContext &context) : OneMatrixScreen(context, kLayout) {}

void DeterminantScreen::create()
{
    if (steps::reportEmpty(window(), {ui_.order}))
        return;
    const std::optional<int> order = steps::readField(ui_.order);
    if (!order)
        return;
    ws_.cols = *order;
    if (ws_.cols == 0) {
        ui::showErrorBox(window(), steps::kBadData);
        ui_.order->clear();
        ui_.order->setFocus();
        return;
    }
    sizeMatrix(ws_.d, ws_.cols, ws_.cols);
    ui_.order->setEnabled(false);
    ui_.input->show();
    steps::numberGrid(ui_.input, ws_.cols, ws_.cols);
    ui_.compute->show();
    ui_.inputCaption->show();
    ui_.create->setEnabled(false);
    steps::focusFirstCell(ui_.input);
}

void DeterminantScreen::compute()
{
    // Cells are whole numbers in the 32-bit range; the determinant itself is
    // exact at every order, however many digits it has.
    if (!steps::readGrid(window(), ui_.input, ws_.d, ws_.cols, ws_.cols, parsedInts_))
        return;
    ui_.resultCaption->show();
    ui_.detCaption->show();
    ui_.result->show();
    const QString det = QString::fromStdString(exactDeterminant(ws_.d, ws_.cols));
    ui_.result->setText(det);
    ui_.result->setCursorPosition(0);  // a long value shows its sign and leading digits
    ui_.result->setToolTip(det);       // and all of them on hovering
    // "Решение" works it out by the method the pupil picks.
    explain::Task task = steps::typedTask(QStringLiteral("Определитель матрицы"), {ui_.input});
    task.determinant = explain::Determinant{ws_.d, ws_.cols, det.toStdString()};
    explain::explainField(  // tooltip: the value with how it was obtained
        ui_.result,
        [d = ws_.d, order = ws_.cols, value = det.toStdString()](explain::Form f) {
            return explain::determinant(d, order, f, value);
        },
        windows().solution, std::move(task));
    ui_.input->setReadOnly(true);
    a11y::presentResult(ui_.result);
    // Disabled once the focus has left it: a focused button that is disabled
    // hands the focus to the next control, the 99 x 99 grid, which repaints
    // every cell it shows only to hand the focus on to the result.
    ui_.compute->setEnabled(false);
}

}  // namespace

std::unique_ptr<CalculatorScreen> makeDeterminantScreen(StepContext &context)
{
    return std::make_unique<DeterminantScreen>(context);
}

}  // namespace calc
