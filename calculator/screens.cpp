// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/screens.h"

#include "calculator/calcscreens.h"

namespace calc {

namespace {

using layout::Ctl;
using layout::on;
using K = layout::Kind;
using F = keys::KeyFilter;

// Describes eight calculator screens as constant tables, one row per control, and hands a table
// out as a span for a given Screen value. A row carries the kind, name and position of a control
// and, where they apply, its text, key filter, length limit and click handler. Each table follows
// the same two steps: its create button is visible from the start, while the result button, the
// captions and the grids begin hidden. Separate lists give the Tab order for some screens and
// refer to controls by the same name strings, so a renamed control must be changed in both places.
constexpr const char *kCreate = "Создать матрицу";
// Plural form for the three tables with two source grids: sum, product and difference.
constexpr const char *kCreateBoth = "Создать матрицы";
// Shared by all eight tables, each time on the button that starts hidden, so it cannot be pressed
// before something shows it.
constexpr const char *kResult = "Результат";
// Used by the scalar, min/max, transpose and swap tables. In these the columns prompt stands above
// the rows prompt, and each edit belongs to the prompt at about the same height. Exchanging the
// two texts alone would make pupils type the sizes into the wrong edits.
constexpr const char *kCols = "Введите количество столбцов";
// Second of the pair in those four tables. The product table asks in the opposite order, rows
// first (Edit13 at y = 56) and then columns (Edit12 at y = 94), so the numbers in its edit names
// do not follow the screen from top to bottom.
constexpr const char *kRows = "Введите количество строк";
// For screens with a single unnamed matrix. The determinant screen writes its own caption, because
// its matrix is called A there to match "det A = ".
constexpr const char *kSource = "Исходная матрица:";
// One answer covers both matrices, since a sum or a difference exists only for equal sizes. The
// product table cannot use this text: its matrices may differ in size.
constexpr const char *kColsAB = "Введите количество столбцов матриц А и В";  // Cyrillic А, В
// Pairs with kColsAB in the sum and difference tables. Columns 3 and rows 2 typed there stand for
// two 2 x 3 matrices, so two edits are enough for both.
constexpr const char *kRowsAB = "Введите количество строк матриц А и В";
// Caption over the left grid of the sum, product and difference tables. The determinant caption
// looks the same but has a Latin A, so the two strings compare unequal and a text search for one
// misses the other.
constexpr const char *kSourceA = "Исходная матрица А:";
// Caption over the right grid. That grid starts at x = 538 in all three tables; the left one
// covers 13 to 438, which leaves a gap of 100 between them.
constexpr const char *kSourceB = "Исходная матрица В:";

// clang-format off
const Ctl kScalar[] = {
    {.kind = K::Title, .name = "Label21", .x = 200, .y = -3, .w = 572, .h = 41, .text = "Умножение матрицы на число"},
    {.kind = K::Prompt, .name = "Label20", .x = 8, .y = 65, .text = kCols},
    {.kind = K::Edit, .name = "Edit1", .x = 391, .y = 68, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2},
    {.kind = K::Prompt, .name = "Label22", .x = 8, .y = 107, .text = kRows},
    {.kind = K::Edit, .name = "Edit2", .x = 391, .y = 104, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2},
    {.kind = K::Prompt, .name = "Label23", .x = 8, .y = 145, .text = "Введите любое целое число"},
    {.kind = K::Edit, .name = "Edit3", .x = 391, .y = 145, .w = 90, .h = 28, .filter = F::Digit},
    {.kind = K::Button, .name = "BitBtn25", .x = 630, .y = 80, .w = 250, .h = 35, .text = kCreate, .clicked = on<&CalcScreens::createScalar>},
    {.kind = K::Button, .name = "BitBtn26", .x = 631, .y = 130, .w = 250, .h = 35, .text = kResult, .hidden = true, .clicked = on<&CalcScreens::computeScalar>},
    {.kind = K::Caption, .name = "Label24", .x = 11, .y = 222, .text = kSource, .hidden = true},
    {.kind = K::Grid, .name = "StringGrid1", .x = 13, .y = 254, .w = 425, .h = 295, .filter = F::SignedDecimal, .hidden = true},
    {.kind = K::Caption, .name = "Label25", .x = 546, .y = 222, .text = "Полученный результат:", .hidden = true},
    {.kind = K::ResultGrid, .name = "StringGrid2", .x = 545, .y = 254, .w = 417, .h = 295, .hidden = true},
};
// clang-format on

// clang-format off
const Ctl kMinMax[] = {
    {.kind = K::Title, .name = "Label27", .x = 57, .y = -5, .w = 858, .h = 41, .text = "Нахождение минимального и максимального"},
    {.kind = K::Title, .name = "Label26", .x = 304, .y = 37, .w = 374, .h = 41, .text = "элементов матрицы"},
    {.kind = K::Prompt, .name = "Label28", .x = 8, .y = 114, .text = kCols},
    {.kind = K::Edit, .name = "Edit4", .x = 391, .y = 115, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2},
    {.kind = K::Prompt, .name = "Label29", .x = 8, .y = 156, .text = kRows},
    {.kind = K::Edit, .name = "Edit5", .x = 391, .y = 156, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2},
    {.kind = K::Button, .name = "BitBtn30", .x = 634, .y = 106, .w = 250, .h = 35, .text = kCreate, .clicked = on<&CalcScreens::createMinMax>},
    {.kind = K::Button, .name = "BitBtn29", .x = 634, .y = 148, .w = 250, .h = 35, .text = kResult, .hidden = true, .clicked = on<&CalcScreens::computeMinMax>},
    {.kind = K::Caption, .name = "Label30", .x = 11, .y = 229, .text = kSource, .hidden = true},
    {.kind = K::Grid, .name = "StringGrid3", .x = 13, .y = 264, .w = 425, .h = 282, .filter = F::SignedDecimal, .hidden = true},
    {.kind = K::Caption, .name = "Label35", .x = 517, .y = 229, .text = "Полученный результат:", .hidden = true},
    {.kind = K::NavyCaption, .name = "Label36", .x = 517, .y = 285, .text = "Минимальное значение:", .hidden = true},
    {.kind = K::OutputEdit, .name = "Edit6", .x = 824, .y = 285, .w = 137, .h = 28, .hidden = true},
    {.kind = K::NavyCaption, .name = "Label38", .x = 517, .y = 329, .text = "Максимальное значение:", .hidden = true},
    {.kind = K::OutputEdit, .name = "Edit7", .x = 824, .y = 329, .w = 137, .h = 28, .hidden = true},
};
// clang-format on

// clang-format off
const Ctl kTranspose[] = {
    {.kind = K::Title, .name = "Label40", .x = 231, .y = 1, .w = 528, .h = 41, .text = "Транспонирование матрицы"},
    {.kind = K::Prompt, .name = "Label47", .x = 8, .y = 84, .text = kCols},
    {.kind = K::Edit, .name = "Edit8", .x = 391, .y = 84, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2},
    {.kind = K::Prompt, .name = "Label48", .x = 8, .y = 122, .text = kRows},
    {.kind = K::Edit, .name = "Edit9", .x = 391, .y = 121, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2},
    {.kind = K::Button, .name = "BitBtn35", .x = 634, .y = 80, .w = 250, .h = 35, .text = kCreate, .clicked = on<&CalcScreens::createTranspose>},
    {.kind = K::Button, .name = "BitBtn32", .x = 634, .y = 120, .w = 250, .h = 35, .text = kResult, .hidden = true, .clicked = on<&CalcScreens::computeTranspose>},
    {.kind = K::Caption, .name = "Label39", .x = 11, .y = 198, .text = kSource, .hidden = true},
    {.kind = K::Grid, .name = "StringGrid4", .x = 13, .y = 238, .w = 425, .h = 282, .filter = F::SignedDecimal, .hidden = true},
    {.kind = K::Caption, .name = "Label45", .x = 555, .y = 198, .text = "Транспонированная матрица:", .hidden = true},
    {.kind = K::ResultGrid, .name = "StringGrid5", .x = 554, .y = 238, .w = 415, .h = 282, .hidden = true},
};
// clang-format on

// clang-format off
const Ctl kSum[] = {
    {.kind = K::Title, .name = "Label56", .x = 280, .y = 0, .w = 440, .h = 41, .text = "Сложение двух матриц"},
    {.kind = K::Prompt, .name = "Label50", .x = 8, .y = 84, .text = kColsAB},
    {.kind = K::Edit, .name = "Edit10", .x = 579, .y = 84, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2},
    {.kind = K::Prompt, .name = "Label52", .x = 8, .y = 122, .text = kRowsAB},
    {.kind = K::Edit, .name = "Edit11", .x = 579, .y = 121, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2},
    {.kind = K::Button, .name = "BitBtn40", .x = 705, .y = 80, .w = 250, .h = 35, .text = kCreateBoth, .clicked = on<&CalcScreens::createSum>},
    {.kind = K::Button, .name = "BitBtn39", .x = 705, .y = 120, .w = 250, .h = 35, .text = kResult, .hidden = true, .clicked = on<&CalcScreens::computeSum>},
    {.kind = K::Caption, .name = "Label49", .x = 11, .y = 198, .text = kSourceA, .hidden = true},
    {.kind = K::Grid, .name = "StringGrid6", .x = 13, .y = 238, .w = 425, .h = 282, .filter = F::SignedDecimal, .hidden = true},
    {.kind = K::Caption, .name = "Label57", .x = 555, .y = 198, .text = kSourceB, .hidden = true},
    {.kind = K::Grid, .name = "StringGrid7", .x = 538, .y = 238, .w = 425, .h = 282, .filter = F::SignedDecimal, .hidden = true},
};
// clang-format on

// clang-format off
const Ctl kProduct[] = {
    {.kind = K::Title, .name = "Label62", .x = 253, .y = 0, .w = 462, .h = 41, .text = "Умножение двух матриц"},
    {.kind = K::Prompt, .name = "Label60", .x = 8, .y = 56, .text = "Введите количество строк первой матрицы"},
    {.kind = K::Edit, .name = "Edit13", .x = 620, .y = 56, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2},
    {.kind = K::Prompt, .name = "Label59", .x = 8, .y = 94, .text = "Введите количество столбцов первой матрицы"},
    {.kind = K::Edit, .name = "Edit12", .x = 620, .y = 94, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2},
    {.kind = K::Note, .name = "Label63", .x = 8, .y = 132, .text = "Количество строк второй матрицы должно совпадать с количеством"},
    {.kind = K::Note, .name = "Label64", .x = 296, .y = 160, .text = "столбцов первой матрицы"},
    {.kind = K::Prompt, .name = "Label65", .x = 8, .y = 196, .text = "Введите количество столбцов второй матрицы"},
    {.kind = K::Edit, .name = "Edit14", .x = 620, .y = 196, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2},
    {.kind = K::Button, .name = "BitBtn45", .x = 716, .y = 52, .w = 250, .h = 35, .text = kCreateBoth, .clicked = on<&CalcScreens::createProduct>},
    {.kind = K::Button, .name = "BitBtn46", .x = 716, .y = 92, .w = 250, .h = 35, .text = kResult, .hidden = true, .clicked = on<&CalcScreens::computeProduct>},
    {.kind = K::Caption, .name = "Label58", .x = 11, .y = 240, .text = kSourceA, .hidden = true},
    {.kind = K::Grid, .name = "StringGrid8", .x = 13, .y = 272, .w = 425, .h = 282, .filter = F::SignedDecimal, .hidden = true},
    {.kind = K::Caption, .name = "Label61", .x = 538, .y = 240, .text = kSourceB, .hidden = true},
    {.kind = K::Grid, .name = "StringGrid9", .x = 538, .y = 272, .w = 425, .h = 282, .filter = F::SignedDecimal, .hidden = true},
};
// clang-format on

// clang-format off
const Ctl kDifference[] = {
    {.kind = K::Title, .name = "Label66", .x = 280, .y = 0, .w = 440, .h = 41, .text = "Разность двух матриц"},
    {.kind = K::Prompt, .name = "Label70", .x = 8, .y = 84, .text = kColsAB},
    {.kind = K::Edit, .name = "Edit15", .x = 579, .y = 84, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2},
    {.kind = K::Prompt, .name = "Label69", .x = 8, .y = 122, .text = kRowsAB},
    {.kind = K::Edit, .name = "Edit16", .x = 579, .y = 121, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2},
    {.kind = K::Button, .name = "BitBtn53", .x = 705, .y = 80, .w = 250, .h = 35, .text = kCreateBoth, .clicked = on<&CalcScreens::createDifference>},
    {.kind = K::Button, .name = "BitBtn55", .x = 705, .y = 120, .w = 250, .h = 35, .text = kResult, .hidden = true, .clicked = on<&CalcScreens::computeDifference>},
    {.kind = K::Caption, .name = "Label71", .x = 11, .y = 198, .text = kSourceA, .hidden = true},
    {.kind = K::Grid, .name = "StringGrid10", .x = 13, .y = 238, .w = 425, .h = 282, .filter = F::SignedDecimal, .hidden = true},
    {.kind = K::Caption, .name = "Label72", .x = 538, .y = 198, .text = kSourceB, .hidden = true},
    {.kind = K::Grid, .name = "StringGrid11", .x = 538, .y = 238, .w = 425, .h = 282, .filter = F::SignedDecimal, .hidden = true},
};
// clang-format on

// clang-format off
const Ctl kDeterminant[] = {
    {.kind = K::Title, .name = "Label67", .x = 264, .y = 0, .w = 440, .h = 41, .text = "Определитель матрицы"},
    {.kind = K::Prompt, .name = "Label79", .x = 268, .y = 44, .text = "(только для квадратных матриц)"},
    {.kind = K::Prompt, .name = "Label77", .x = 2, .y = 100, .text = "Введите количество столбцов и строк матрицы"},
    {.kind = K::Edit, .name = "Edit17", .x = 624, .y = 100, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2},
    {.kind = K::Button, .name = "BitBtn63", .x = 717, .y = 96, .w = 250, .h = 35, .text = kCreate, .clicked = on<&CalcScreens::createDeterminant>},
    {.kind = K::Button, .name = "BitBtn64", .x = 717, .y = 138, .w = 250, .h = 35, .text = kResult, .hidden = true, .clicked = on<&CalcScreens::computeDeterminant>},
    {.kind = K::Caption, .name = "Label80", .x = 11, .y = 198, .text = "Исходная матрица A:", .hidden = true},  // Latin A
    {.kind = K::Grid, .name = "StringGrid12", .x = 13, .y = 238, .w = 425, .h = 282, .filter = F::SignedDecimal, .hidden = true},
    {.kind = K::Caption, .name = "Label81", .x = 517, .y = 238, .text = "Определитель матрицы:", .hidden = true},
    {.kind = K::Caption, .name = "Label82", .x = 517, .y = 284, .text = "det A = ", .hidden = true},
    {.kind = K::OutputEdit, .name = "Edit18", .x = 637, .y = 284, .w = 250, .h = 28, .hidden = true},
};
// clang-format on

// clang-format off
const Ctl kSwap[] = {
    {.kind = K::Title, .name = "Label68", .x = 74, .y = 0, .w = 821, .h = 41, .text = "Перестановка строк (столбцов) местами"},
    {.kind = K::Prompt, .name = "Label84", .x = 8, .y = 60, .text = kCols},
    {.kind = K::Edit, .name = "Edit19", .x = 391, .y = 60, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2},
    {.kind = K::Prompt, .name = "Label83", .x = 8, .y = 98, .text = kRows},
    {.kind = K::Edit, .name = "Edit20", .x = 391, .y = 98, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2},
    {.kind = K::Button, .name = "BitBtn19", .x = 634, .y = 56, .w = 250, .h = 35, .text = kCreate, .clicked = on<&CalcScreens::createSwap>},
    {.kind = K::Button, .name = "BitBtn20", .x = 634, .y = 98, .w = 250, .h = 35, .text = kResult, .hidden = true, .clicked = on<&CalcScreens::computeSwap>},
    {.kind = K::Prompt, .name = "Label86", .x = 8, .y = 138, .text = "Переставить:", .hidden = true},
    {.kind = K::Radio, .name = "RadioButton9", .x = 200, .y = 136, .text = "Строки", .hidden = true},
    {.kind = K::Radio, .name = "RadioButton10", .x = 360, .y = 136, .text = "Столбцы", .hidden = true},
    {.kind = K::Prompt, .name = "Label19", .x = 8, .y = 176, .text = "Номера:", .hidden = true},
    {.kind = K::Edit, .name = "Edit21", .x = 200, .y = 176, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2, .hidden = true},
    {.kind = K::Edit, .name = "Edit22", .x = 300, .y = 176, .w = 90, .h = 28, .filter = F::Digit, .maxLength = 2, .hidden = true},
    {.kind = K::Caption, .name = "Label85", .x = 11, .y = 214, .text = kSource, .hidden = true},
    {.kind = K::Grid, .name = "StringGrid13", .x = 13, .y = 248, .w = 425, .h = 282, .filter = F::SignedDecimal, .hidden = true},
    {.kind = K::Caption, .name = "Label87", .x = 538, .y = 214, .text = "Преобразованная матрица:", .hidden = true},
    {.kind = K::ResultGrid, .name = "StringGrid14", .x = 538, .y = 248, .w = 425, .h = 282, .hidden = true},
};
// clang-format on

const char *const kScalarTabs[] = {"BitBtn22",    "Edit1",    "Edit2",    "Edit3",    "StringGrid1",
                                   "StringGrid2", "BitBtn24", "BitBtn23", "BitBtn25", "BitBtn26"};
// The source grid comes first, ahead of the size edits, although it starts hidden. The result
// button BitBtn29 is last, after the two output edits, whereas the create button BitBtn30 directly
// follows the size edits. BitBtn27 and BitBtn28 have no row in kMinMax, so a lookup by name must
// not count on that table alone.
const char *const kMinMaxTabs[] = {"StringGrid3", "Edit4",    "Edit5",    "BitBtn30", "Edit6",
                                   "Edit7",       "BitBtn27", "BitBtn28", "BitBtn29"};
// Here the result button BitBtn32 comes before the create button BitBtn35, the reverse of the
// min/max list, so the order cannot be derived from a common pattern. BitBtn33, BitBtn34 and
// BitBtn41 are not rows of kTranspose.
const char *const kTransposeTabs[] = {"StringGrid4", "Edit8",    "Edit9",
                                      "StringGrid5", "BitBtn33", "BitBtn34",
                                      "BitBtn32",    "BitBtn35", "BitBtn41"};
// Both grids take input on this screen, yet the size edits stand between them: matrix A, columns,
// rows, matrix B. The result button BitBtn39 again precedes the create button BitBtn40, and
// BitBtn36 to BitBtn38 are not rows of kSum.
const char *const kSumTabs[] = {"StringGrid6", "Edit10",   "Edit11",   "StringGrid7", "BitBtn36",
                                "BitBtn37",    "BitBtn38", "BitBtn39", "BitBtn40"};

}  // namespace

// Returns a view and copies nothing. The tables have static storage, so the span stays valid for
// the whole run and the caller must not free it. Its length comes from the array type: kScalar
// gives 13 rows, and a row added to the table is counted without any change here.
std::span<const layout::Ctl> screenLayout(Screen screen)
{
    switch (screen) {
    // The two size edits accept digits and at most two characters, so 99 is the largest size that
    // can be typed. The edit for k has no length limit.
    case Screen::Scalar: return kScalar;
    // The heading is split over two Title rows, at y = -5 and y = 37. The answer is two single
    // values, so this table has two output edits where others have a result grid.
    case Screen::MinMax: return kMinMax;
    // The result has its own grid beside the source, because its shape can differ: a 2 x 3 source
    // gives a 3 x 2 result.
    case Screen::Transpose: return kTranspose;
    // The two source grids take up both halves, so the table has no control for the result; a
    // ResultWindow serves for the sum, as it does for the product and the difference.
    case Screen::Sum: return kSum;
    // Three edits describe two matrices, because the rows of the second must equal the columns of
    // the first. Answers 2, 3 and 4 mean 2 x 3 times 3 x 4, with a 2 x 4 product; the two Note
    // rows tell the pupil this rule.
    case Screen::Product: return kProduct;
    // Laid out almost like the sum, but it needs its own table because the control names and both
    // click handlers differ.
    case Screen::Difference: return kDifference;
    // A single edit gives both dimensions, so a matrix that is not square cannot be asked for: 3
    // means 3 x 3. The answer is one number, shown in an output edit to the right of the "det A =
    // " caption.
    case Screen::Determinant: return kDeterminant;
    // Besides the sizes, this screen needs a choice of rows or columns and two numbers. Those six
    // controls start hidden like the grid, so at first the pupil sees only the size questions and
    // the create button.
    case Screen::Swap: return kSwap;
    // A value without a table gives an empty span, so a loop over the rows places nothing. Because
    // of this default, a compiler that checks switches over enums will usually not warn when a new
    // Screen value has no case here.
    default: return {};
    }
}

// Gives control names in the order Tab should visit them, as a view of static data like
// screenLayout(). The names are plain strings, so the compiler cannot notice one that matches no
// control.
std::span<const char *const> screenTabOrder(Screen screen)
{
    switch (screen) {
    case Screen::Scalar: return kScalarTabs;
    case Screen::MinMax: return kMinMaxTabs;
    case Screen::Transpose: return kTransposeTabs;
    case Screen::Sum: return kSumTabs;
    // Product, difference, determinant and swap end here although they do have layouts. An empty
    // span therefore means that no order is listed, not that the screen is unknown, and callers
    // must not use it to test whether a screen exists.
    default: return {};
    }
}

}  // namespace calc
