// SPDX-License-Identifier: GPL-3.0-or-later
// "Разность двух матриц": A − B, shown in the difference window.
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
    {.kind = K::Title, .name = "Label66", .x = 280, .y = 0, .w = 440, .h = 41, .text = "Разность двух матриц"},
    {.kind = K::Prompt, .name = "Label70", .x = 8, .y = 84, .text = kColsAB},
    {.kind = K::Edit, .name = "Edit15", .x = 579, .y = 84, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2, .role = role<&C::cols>},
    {.kind = K::Prompt, .name = "Label69", .x = 8, .y = 122, .text = kRowsAB},
    {.kind = K::Edit, .name = "Edit16", .x = 579, .y = 121, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2, .role = role<&C::rows>},
    {.kind = K::Button, .name = "BitBtn53", .x = 705, .y = 80, .w = 250, .h = 35, .text = kCreateBoth, .handCursor = true, .role = role<&C::create>, .clicked = &S::create},
    {.kind = K::Button, .name = "BitBtn55", .x = 705, .y = 120, .w = 250, .h = 35, .text = kResult, .hidden = true, .handCursor = true, .role = role<&C::compute>, .clicked = &S::compute},
    {.kind = K::Caption, .name = "Label71", .x = 11, .y = 198, .text = kSourceA, .hidden = true, .role = role<&C::captionA>},
    {.kind = K::Grid, .name = "StringGrid10", .x = 13, .y = 238, .w = 425, .h = 282, .filter = F::SignedDecimal, .hidden = true, .role = role<&C::a>},
    {.kind = K::Caption, .name = "Label72", .x = 538, .y = 198, .text = kSourceB, .hidden = true, .role = role<&C::captionB>},
    {.kind = K::Grid, .name = "StringGrid11", .x = 538, .y = 238, .w = 425, .h = 282, .filter = F::SignedDecimal, .hidden = true, .role = role<&C::b>},
};
// clang-format on

const TwoMatrixScreen::Kind kDifference{
    .layout = kLayout,
    .tabOrder = {},  // creation order
    .create = steps::createSameShape,
    .shapeB = steps::sameShape,
    .window = &ResultWindows::difference,
    .operation = difference,
    .explain = explain::difference,
    .inputsStayEditable = false,
};

}  // namespace

// The tables above define this screen: kLayout ties the input controls to members of C and the two
// buttons to S::create and S::compute, and kDifference supplies the functions for this one
// operation. A and B share a shape, so the layout asks for a single pair of dimensions, and create
// and shapeB are both the same-shape steps. With 3 columns and 2 rows typed, A, B and the result
// are 2 x 3 each. Operation and explain sit side by side in kDifference and must change together,
// or the window would explain a different result from the one it shows.
std::unique_ptr<CalculatorScreen> makeDifferenceScreen(StepContext &context)
{
    // kDifference has static storage, so it outlives the screen whether the screen keeps a
    // reference to it or a copy; a Kind built on the stack here would give no such guarantee.
    // Ownership of the new screen passes to the caller.
    return std::make_unique<TwoMatrixScreen>(context, kDifference);
}

}  // namespace calc
