// SPDX-License-Identifier: GPL-3.0-or-later
// "Перестановка строк (столбцов) местами".
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "calculator/onematrixscreen.h"
#include "calculator/screentexts.h"
#include "calculator/steps.h"
#include "core/matrixops.h"
#include "core/numconv.h"
#include "widgets/a11yevents.h"
#include "widgets/errorbox.h"
#include "widgets/errorfocus.h"
#include "widgets/explainable.h"
#include "widgets/stringgrid.h"

namespace calc {

namespace {

// Adds the line choice, the two number fields and the result to the common input controls. The
// pointers start null, and the role entries of kLayout name the control that belongs to each.
struct SwapControls : InputControls {
    QLabel *choiceCaption = nullptr;
    QRadioButton *swapRows = nullptr;
    QRadioButton *swapColumns = nullptr;
    QLabel *numbersCaption = nullptr;
    QLineEdit *first = nullptr;
    QLineEdit *second = nullptr;
    QLabel *resultCaption = nullptr;
    StringGrid *result = nullptr;
};

// Swaps two rows or two columns in place: ws_.a holds the typed matrix before the swap and the
// result after it, while the input grid keeps what was typed. create() must succeed first, since
// it sizes ws_.a and reveals the controls that compute() reads.
class SwapScreen final : public OneMatrixScreen<SwapScreen, SwapControls> {
public:
    explicit SwapScreen(StepContext &context);

private:
    void built() override;
    void create();  // shows the choice of lines too
    void compute();

    static const Row kLayout[];
};

using K = layout::Kind;
using F = keys::KeyFilter;
using namespace texts;

// clang-format off
const SwapScreen::Row SwapScreen::kLayout[] = {
    {.kind = K::Title, .name = "Label68", .x = 74, .y = 0, .w = 821, .h = 41, .text = "Перестановка строк (столбцов) местами"},
    {.kind = K::Prompt, .name = "Label84", .x = 8, .y = 60, .text = kCols},
    {.kind = K::Edit, .name = "Edit19", .x = 391, .y = 60, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2, .role = role<&SwapControls::cols>},
    {.kind = K::Prompt, .name = "Label83", .x = 8, .y = 98, .text = kRows},
    {.kind = K::Edit, .name = "Edit20", .x = 391, .y = 98, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2, .role = role<&SwapControls::rows>},
    {.kind = K::Button, .name = "BitBtn19", .x = 634, .y = 56, .w = 250, .h = 35, .text = kCreate, .handCursor = true, .role = role<&SwapControls::create>, .clicked = &SwapScreen::create},
    {.kind = K::Button, .name = "BitBtn20", .x = 634, .y = 98, .w = 250, .h = 35, .text = kResult, .hidden = true, .handCursor = true, .role = role<&SwapControls::compute>, .clicked = &SwapScreen::compute},
    {.kind = K::Prompt, .name = "Label86", .x = 8, .y = 138, .text = "Переставить:", .hidden = true, .role = role<&SwapControls::choiceCaption>},
    {.kind = K::Radio, .name = "RadioButton9", .x = 200, .y = 136, .text = "Строки", .hidden = true, .role = role<&SwapControls::swapRows>},
    {.kind = K::Radio, .name = "RadioButton10", .x = 360, .y = 136, .text = "Столбцы", .hidden = true, .role = role<&SwapControls::swapColumns>},
    {.kind = K::Prompt, .name = "Label19", .x = 8, .y = 176, .text = "Номера:", .hidden = true, .role = role<&SwapControls::numbersCaption>},
    {.kind = K::Edit, .name = "Edit21", .x = 200, .y = 176, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2, .hidden = true, .role = role<&SwapControls::first>},
    {.kind = K::Edit, .name = "Edit22", .x = 300, .y = 176, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2, .hidden = true, .role = role<&SwapControls::second>},
    {.kind = K::Caption, .name = "Label85", .x = 11, .y = 214, .text = kSource, .hidden = true, .role = role<&SwapControls::inputCaption>},
    {.kind = K::Grid, .name = "StringGrid13", .x = 13, .y = 248, .w = 425, .h = 282, .filter = F::SignedDecimal, .hidden = true, .role = role<&SwapControls::input>},
    {.kind = K::Caption, .name = "Label87", .x = 538, .y = 214, .text = "Преобразованная матрица:", .hidden = true, .role = role<&SwapControls::resultCaption>},
    {.kind = K::ResultGrid, .name = "StringGrid14", .x = 538, .y = 248, .w = 425, .h = 282, .hidden = true, .role = role<&SwapControls::result>},
};
// clang-format on

SwapScreen::SwapScreen(StepContext &context) : OneMatrixScreen(context, kLayout) {}

void SwapScreen::built()
{
    OneMatrixScreen::built();
    // Gives the pair of radio buttons a definite start. With neither checked, compute() would take
    // the choice as columns, since it tests only the rows button.
    ui_.swapRows->setChecked(true);
}

void SwapScreen::create()
{
    // The result grid is numbered here but stays hidden. A swap keeps the matrix shape, so
    // compute() can fill the grid without numbering it again.
    steps::runCreateStep(window(), ws_,
                         {.cols = ui_.cols,
                          .rows = ui_.rows,
                          .create = ui_.create,
                          .compute = ui_.compute,
                          .grids = {ui_.input},
                          .hiddenGrids = {ui_.result},
                          .shown = {ui_.inputCaption, ui_.choiceCaption, ui_.numbersCaption,
                                    ui_.first, ui_.second, ui_.swapRows, ui_.swapColumns}});
}

void SwapScreen::compute()
{
    // The matrix is read before the line numbers, so an empty cell is reported ahead of an empty
    // number field.
    if (!steps::readGrid(window(), ui_.input, ws_.a, ws_.rows, ws_.cols, parsedA_))
        return;
    if (steps::reportEmpty(window(), {ui_.first, ui_.second}))
        return;
    const std::optional<int> first = steps::readField(ui_.first);
    if (!first)
        return;
    const std::optional<int> second = steps::readField(ui_.second);
    if (!second)
        return;
    const int x = *first;
    const int y = *second;
    const bool rows = ui_.swapRows->isChecked();
    // The limit follows the chosen direction: a matrix of 2 rows and 5 columns gives 2 for rows
    // and 5 for columns. The verdict also says which fields to clear and which one to focus.
    const SwapVerdict v = checkSwap(rows, x, y, rows ? ws_.rows : ws_.cols);
    if (!v.valid) {
        // A rejected pair returns before ws_.a is changed or the numbers are stored, and the
        // button stays enabled for another try.
        ui::showErrorBox(window(), steps::kBadNumber);
        if (v.clearSecond)
            ui_.second->clear();
        if (v.clearFirst)
            ui_.first->clear();
        ui::focusField(v.focusFirst ? ui_.first : ui_.second);
        return;
    }
    const steps::BusyCursor busy{&ws_.a};
    // Stored only once accepted, in the one-based form the pupil typed.
    ws_.swapFirst = x;
    ws_.swapSecond = y;
    if (rows)
        swapRows(ws_.a, x, y);
    else
        swapColumns(ws_.a, x, y);

    // The list type is spelled out because the braces mix line edits and radio buttons, from which
    // no common element type could be deduced.
    for (QWidget *w :
         std::initializer_list<QWidget *>{ui_.first, ui_.second, ui_.swapRows, ui_.swapColumns})
        w->setEnabled(false);
    ui_.resultCaption->show();
    ui_.result->show();
    steps::writeGrid(ui_.result, ws_.a);
    ui_.result->setExplainer(
        [swapped = std::make_shared<const Matrix>(ws_.a),
         how = rows ? explain::Swap::Rows : explain::Swap::Columns, x,
         y](explain::Cell at, explain::Form f) {
            return explain::swapped(*swapped, how, x - 1, y - 1, at.row, at.col, f);
        },
        windows().solution,
        steps::typedTask(QStringLiteral("Перестановка строк (столбцов) местами"), {ui_.input}));
    // Together with the read-only input and the disabled choice above, this keeps the typed data
    // in step with the result on show.
    ui_.compute->setEnabled(false);
    ui_.input->setReadOnly(true);
    // Comes last, when the result grid is visible, filled and able to explain its cells.
    a11y::presentResult(ui_.result);
}

}  // namespace

// SwapScreen has internal linkage, so other code obtains one here and sees it only as a
// CalculatorScreen that it owns.
std::unique_ptr<CalculatorScreen> makeSwapScreen(StepContext &context)
{
    return std::make_unique<SwapScreen>(context);
}

}  // namespace calc
