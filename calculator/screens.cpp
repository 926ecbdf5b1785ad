#include "calculator/screens.h"

namespace calc {

namespace {

using layout::Ctl;
using K = layout::Kind;
using F = keys::KeyFilter;

constexpr const char *kCreate = "Создать матрицу";
constexpr const char *kCreateBoth = "Создать матрицы";
constexpr const char *kResult = "Результат";
constexpr const char *kCols = "Введите количество столбцов";
constexpr const char *kRows = "Введите количество строк";
constexpr const char *kSource = "Исходная матрица:";
constexpr const char *kColsAB = "Введите количество столбцов матриц А и В";  // Cyrillic А, В
constexpr const char *kRowsAB = "Введите количество строк матриц А и В";
constexpr const char *kSourceA = "Исходная матрица А:";
constexpr const char *kSourceB = "Исходная матрица В:";

const Ctl kScalar[] = {
    {K::Title, "Label21", 200, -3, 572, 41, "Умножение матрицы на число"},
    {K::Prompt, "Label20", 8, 65, 0, 0, kCols},
    {K::Edit, "Edit1", 391, 68, 90, 28, "", F::Digit, 2},
    {K::Prompt, "Label22", 8, 107, 0, 0, kRows},
    {K::Edit, "Edit2", 391, 104, 90, 28, "", F::Digit, 2},
    {K::Prompt, "Label23", 8, 145, 0, 0, "Введите любое целое число"},
    {K::Edit, "Edit3", 391, 145, 90, 28, "", F::Digit, 0},
    {K::Button, "BitBtn25", 630, 80, 250, 35, kCreate},
    {K::Button, "BitBtn26", 631, 130, 250, 35, kResult, F::None, 0, true},
    {K::Caption, "Label24", 11, 222, 0, 0, kSource, F::None, 0, true},
    {K::Grid, "StringGrid1", 13, 254, 425, 295, "", F::SignedDecimal, 0, true},
    {K::Caption, "Label25", 546, 222, 0, 0, "Полученный результат:", F::None, 0, true},
    {K::ResultGrid, "StringGrid2", 545, 254, 417, 295, "", F::None, 0, true},
};

const Ctl kMinMax[] = {
    {K::Title, "Label27", 57, -5, 858, 41, "Нахождение минимального и максимального"},
    {K::Title, "Label26", 304, 37, 374, 41, "элементов матрицы"},
    {K::Prompt, "Label28", 8, 114, 0, 0, kCols},
    {K::Edit, "Edit4", 391, 115, 90, 28, "", F::Digit, 2},
    {K::Prompt, "Label29", 8, 156, 0, 0, kRows},
    {K::Edit, "Edit5", 391, 156, 90, 28, "", F::Digit, 2},
    {K::Button, "BitBtn30", 634, 106, 250, 35, kCreate},
    {K::Button, "BitBtn29", 634, 148, 250, 35, kResult, F::None, 0, true},
    {K::Caption, "Label30", 11, 229, 0, 0, kSource, F::None, 0, true},
    {K::Grid, "StringGrid3", 13, 264, 425, 282, "", F::SignedDecimal, 0, true},
    {K::Caption, "Label35", 517, 229, 0, 0, "Полученный результат:", F::None, 0, true},
    {K::NavyCaption, "Label36", 517, 285, 0, 0, "Минимальное значение:", F::None, 0, true},
    {K::OutputEdit, "Edit6", 824, 285, 137, 28, "", F::None, 0, true},
    {K::NavyCaption, "Label38", 517, 329, 0, 0, "Максимальное значение:", F::None, 0, true},
    {K::OutputEdit, "Edit7", 824, 329, 137, 28, "", F::None, 0, true},
};

const Ctl kTranspose[] = {
    {K::Title, "Label40", 231, 1, 528, 41, "Транспонирование матрицы"},
    {K::Prompt, "Label47", 8, 84, 0, 0, kCols},
    {K::Edit, "Edit8", 391, 84, 90, 28, "", F::Digit, 2},
    {K::Prompt, "Label48", 8, 122, 0, 0, kRows},
    {K::Edit, "Edit9", 391, 121, 90, 28, "", F::Digit, 2},
    {K::Button, "BitBtn35", 634, 80, 250, 35, kCreate},
    {K::Button, "BitBtn32", 634, 120, 250, 35, kResult, F::None, 0, true},
    {K::Caption, "Label39", 11, 198, 0, 0, kSource, F::None, 0, true},
    {K::Grid, "StringGrid4", 13, 238, 425, 282, "", F::SignedDecimal, 0, true},
    {K::Caption, "Label45", 555, 198, 0, 0, "Транспонированная матрица:", F::None, 0, true},
    {K::ResultGrid, "StringGrid5", 554, 238, 415, 282, "", F::None, 0, true},
};

const Ctl kSum[] = {
    {K::Title, "Label56", 280, 0, 440, 41, "Сложение двух матриц"},
    {K::Prompt, "Label50", 8, 84, 0, 0, kColsAB},
    {K::Edit, "Edit10", 579, 84, 90, 28, "", F::Digit, 2},
    {K::Prompt, "Label52", 8, 122, 0, 0, kRowsAB},
    {K::Edit, "Edit11", 579, 121, 90, 28, "", F::Digit, 2},
    {K::Button, "BitBtn40", 705, 80, 250, 35, kCreateBoth},
    {K::Button, "BitBtn39", 705, 120, 250, 35, kResult, F::None, 0, true},
    {K::Caption, "Label49", 11, 198, 0, 0, kSourceA, F::None, 0, true},
    {K::Grid, "StringGrid6", 13, 238, 425, 282, "", F::Digit, 0, true},
    {K::Caption, "Label57", 555, 198, 0, 0, kSourceB, F::None, 0, true},
    {K::Grid, "StringGrid7", 538, 238, 425, 282, "", F::SignedDecimal, 0, true},
};

const Ctl kProduct[] = {
    {K::Title, "Label62", 253, 0, 462, 41, "Умножение двух матриц"},
    {K::Prompt, "Label60", 8, 56, 0, 0, "Введите количество строк первой матрицы"},
    {K::Edit, "Edit13", 620, 56, 90, 28, "", F::Digit, 2},
    {K::Prompt, "Label59", 8, 94, 0, 0, "Введите количество столбцов первой матрицы"},
    {K::Edit, "Edit12", 620, 94, 90, 28, "", F::Digit, 2},
    {K::Note, "Label63", 8, 132, 0, 0, "Количество строк второй матрицы должно совпадать с количеством"},
    {K::Note, "Label64", 296, 160, 0, 0, "столбцов первой матрицы"},
    {K::Prompt, "Label65", 8, 196, 0, 0, "Введите количество столбцов второй матрицы"},
    {K::Edit, "Edit14", 620, 196, 90, 28, "", F::Digit, 2},
    {K::Button, "BitBtn45", 716, 52, 250, 35, kCreateBoth},
    {K::Button, "BitBtn46", 716, 92, 250, 35, kResult, F::None, 0, true},
    {K::Caption, "Label58", 11, 240, 0, 0, kSourceA, F::None, 0, true},
    {K::Grid, "StringGrid8", 13, 272, 425, 282, "", F::SignedDecimal, 0, true},
    {K::Caption, "Label61", 538, 240, 0, 0, kSourceB, F::None, 0, true},
    {K::Grid, "StringGrid9", 538, 272, 425, 282, "", F::SignedDecimal, 0, true},
};

const Ctl kDifference[] = {
    {K::Title, "Label66", 280, 0, 440, 41, "Разность двух матриц"},
    {K::Prompt, "Label70", 8, 84, 0, 0, kColsAB},
    {K::Edit, "Edit15", 579, 84, 90, 28, "", F::Digit, 2},
    {K::Prompt, "Label69", 8, 122, 0, 0, kRowsAB},
    {K::Edit, "Edit16", 579, 121, 90, 28, "", F::Digit, 2},
    {K::Button, "BitBtn53", 705, 80, 250, 35, kCreateBoth},
    {K::Button, "BitBtn55", 705, 120, 250, 35, kResult, F::None, 0, true},
    {K::Caption, "Label71", 11, 198, 0, 0, kSourceA, F::None, 0, true},
    {K::Grid, "StringGrid10", 13, 238, 425, 282, "", F::SignedDecimal, 0, true},
    {K::Caption, "Label72", 538, 198, 0, 0, kSourceB, F::None, 0, true},
    {K::Grid, "StringGrid11", 538, 238, 425, 282, "", F::SignedDecimal, 0, true},
};

const Ctl kDeterminant[] = {
    {K::Title, "Label67", 264, 0, 440, 41, "Определитель матрицы"},
    {K::Prompt, "Label79", 268, 44, 0, 0, "(только для квадратных матриц)"},
    {K::Prompt, "Label77", 2, 100, 0, 0, "Введите количество столбцов и строк матрицы"},
    {K::Edit, "Edit17", 624, 100, 90, 28, "", F::Digit, 2},
    {K::Button, "BitBtn63", 717, 96, 250, 35, kCreate},
    {K::Button, "BitBtn64", 717, 138, 250, 35, kResult, F::None, 0, true},
    {K::Caption, "Label80", 11, 198, 0, 0, "Исходная матрица A:", F::None, 0, true},  // Latin A
    {K::Grid, "StringGrid12", 13, 238, 425, 282, "", F::SignedDecimal, 0, true},
    {K::Caption, "Label81", 517, 238, 0, 0, "Определитель матрицы:", F::None, 0, true},
    {K::Caption, "Label82", 517, 284, 0, 0, "det A = ", F::None, 0, true},
    {K::OutputEdit, "Edit18", 637, 284, 250, 28, "", F::None, 0, true},
};

const Ctl kSwap[] = {
    {K::Title, "Label68", 74, 0, 821, 41, "Перестановка строк (столбцов) местами"},
    {K::Prompt, "Label84", 8, 60, 0, 0, kCols},
    {K::Edit, "Edit19", 391, 60, 90, 28, "", F::Digit, 2},
    {K::Prompt, "Label83", 8, 98, 0, 0, kRows},
    {K::Edit, "Edit20", 391, 98, 90, 28, "", F::Digit, 2},
    {K::Button, "BitBtn19", 634, 56, 250, 35, kCreate},
    {K::Button, "BitBtn20", 634, 98, 250, 35, kResult, F::None, 0, true},
    {K::Prompt, "Label86", 8, 138, 0, 0, "Переставить:", F::None, 0, true},
    {K::Radio, "RadioButton9", 200, 136, 0, 0, "Строки", F::None, 0, true},
    {K::Radio, "RadioButton10", 360, 136, 0, 0, "Столбцы", F::None, 0, true},
    {K::Prompt, "Label19", 8, 176, 0, 0, "Номера:", F::None, 0, true},
    {K::Edit, "Edit21", 200, 176, 90, 28, "", F::Digit, 2, true},
    {K::Edit, "Edit22", 300, 176, 90, 28, "", F::Digit, 2, true},
    {K::Caption, "Label85", 11, 214, 0, 0, kSource, F::None, 0, true},
    {K::Grid, "StringGrid13", 13, 248, 425, 282, "", F::Digit, 0, true},
    {K::Caption, "Label87", 538, 214, 0, 0, "Преобразованная матрица:", F::None, 0, true},
    {K::ResultGrid, "StringGrid14", 538, 248, 425, 282, "", F::None, 0, true},
};

const char *const kScalarTabs[] = {"BitBtn22", "Edit1", "Edit2", "Edit3", "StringGrid1",
                                   "StringGrid2", "BitBtn24", "BitBtn23", "BitBtn25", "BitBtn26"};
const char *const kMinMaxTabs[] = {"StringGrid3", "Edit4", "Edit5", "BitBtn30", "Edit6",
                                   "Edit7", "BitBtn27", "BitBtn28", "BitBtn29"};
const char *const kTransposeTabs[] = {"StringGrid4", "Edit8", "Edit9", "StringGrid5", "BitBtn33",
                                      "BitBtn34", "BitBtn32", "BitBtn35", "BitBtn41"};
const char *const kSumTabs[] = {"StringGrid6", "Edit10", "Edit11", "StringGrid7", "BitBtn36",
                                "BitBtn37", "BitBtn38", "BitBtn39", "BitBtn40"};

}  // namespace

std::span<const layout::Ctl> screenLayout(int panel)
{
    switch (panel) {
    case 9: return kScalar;
    case 10: return kMinMax;
    case 11: return kTranspose;
    case 12: return kSum;
    case 13: return kProduct;
    case 14: return kDifference;
    case 15: return kDeterminant;
    case 16: return kSwap;
    default: return {};
    }
}

std::span<const char *const> screenTabOrder(int panel)
{
    switch (panel) {
    case 9: return kScalarTabs;
    case 10: return kMinMaxTabs;
    case 11: return kTransposeTabs;
    case 12: return kSumTabs;
    default: return {};
    }
}

}  // namespace calc
