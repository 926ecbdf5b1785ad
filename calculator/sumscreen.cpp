// SPDX-License-Identifier: GPL-3.0-or-later
// "Сложение двух матриц": A + B, shown in the sum window.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "calculator/screentexts.h"
#include "calculator/steps.h"
#include "calculator/twomatrixscreen.h"
#include "core/explain.h"
#include "core/matrixops.h"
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
    {.kind = K::Title, .name = "Label56", .x = 280, .y = 0, .w = 440, .h = 41, .text = "Сложение двух матриц"},
    {.kind = K::Prompt, .name = "Label50", .x = 8, .y = 84, .text = kColsAB},
    {.kind = K::Edit, .name = "Edit10", .x = 579, .y = 84, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2, .role = role<&C::cols>},
    {.kind = K::Prompt, .name = "Label52", .x = 8, .y = 122, .text = kRowsAB},
    {.kind = K::Edit, .name = "Edit11", .x = 579, .y = 121, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2, .role = role<&C::rows>},
    {.kind = K::Button, .name = "BitBtn40", .x = 705, .y = 80, .w = 250, .h = 35, .text = kCreateBoth, .role = role<&C::create>, .clicked = &S::create},
    {.kind = K::Button, .name = "BitBtn39", .x = 705, .y = 120, .w = 250, .h = 35, .text = kResult, .hidden = true, .role = role<&C::compute>, .clicked = &S::compute},
    {.kind = K::Caption, .name = "Label49", .x = 11, .y = 198, .text = kSourceA, .hidden = true, .role = role<&C::captionA>},
    {.kind = K::Grid, .name = "StringGrid6", .x = 13, .y = 238, .w = 425, .h = 282, .filter = F::SignedDecimal, .hidden = true, .role = role<&C::a>},
    {.kind = K::Caption, .name = "Label57", .x = 555, .y = 198, .text = kSourceB, .hidden = true, .role = role<&C::captionB>},
    {.kind = K::Grid, .name = "StringGrid7", .x = 538, .y = 238, .w = 425, .h = 282, .filter = F::SignedDecimal, .hidden = true, .role = role<&C::b>},
};
// clang-format on

const char *const kTabOrder[] = {"StringGrid6", "Edit10",   "Edit11",   "StringGrid7", "BitBtn36",
                                 "BitBtn37",    "BitBtn38", "BitBtn39", "BitBtn40"};

// Fills in the variable parts of TwoMatrixScreen. Pressing create calls createSameShape, which
// sizes A and B alike; pressing compute asks shapeB how much of the second grid to read, so 2 rows
// and 3 columns give a 2 x 3 B. Both hooks must agree on that shape. The window entry is a pointer
// to member, resolved against the screen's window set when the screen is built and again at each
// compute. The operation runs once per compute, while explain is kept in a callback and takes a
// cell position along with copies of A and B.
const TwoMatrixScreen::Kind kSum{
    .layout = kLayout,
    .tabOrder = kTabOrder,
    .create = steps::createSameShape,
    .shapeB = steps::sameShape,
    .window = &ResultWindows::sum,
    .operation = sum,
    .explain = explain::sum,
    // Unlike the product's and the difference's, the sum's inputs stay
    // editable after a result (tst_calculator_windows' results pins it).
    .inputsStayEditable = true,
};

}  // namespace

// The only access from outside to this screen's description, which has internal linkage. kSum has
// static storage duration, so it remains valid for as long as the returned screen exists; the
// caller owns that screen.
std::unique_ptr<CalculatorScreen> makeSumScreen(StepContext &context)
{
    return std::make_unique<TwoMatrixScreen>(context, kSum);
}

}  // namespace calc
