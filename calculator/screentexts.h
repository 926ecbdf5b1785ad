// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace calc {

// The texts of the steps' buttons, fields and captions, shared by the screens
// that show them.
namespace texts {
inline constexpr const char *kCreate = "Создать матрицу";
inline constexpr const char *kCreateBoth = "Создать матрицы";
inline constexpr const char *kResult = "Результат";
inline constexpr const char *kCols = "Введите количество столбцов";
inline constexpr const char *kRows = "Введите количество строк";
inline constexpr const char *kSource = "Исходная матрица:";
inline constexpr const char *kColsAB = "Введите количество столбцов матриц А и В";  // Cyrillic А, В
inline constexpr const char *kRowsAB = "Введите количество строк матриц А и В";
inline constexpr const char *kSourceA = "Исходная матрица А:";
inline constexpr const char *kSourceB = "Исходная матрица В:";
inline constexpr const char *kResultCaption = "Полученный результат:";
}  // namespace texts

}  // namespace calc
