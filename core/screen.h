// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's eighteen screens. Each is the panel named "Panel<number>",
// number being the enumerator's value.
enum class Screen {
    Title = 1,
    MatrixTheory,
    ScalarTheory,
    TransposeTheory,
    SumTheory,
    ProductTheory,
    DeterminantTheory,
    KindsTheory,
    Scalar,
    MinMax,
    Transpose,
    Sum,
    Product,
    Difference,
    Determinant,
    Swap,
    Chooser,
    DifferenceTheory,
};

inline constexpr int kScreenCount = 18;

// 1..18, as in the panel's name.
constexpr int screenNumber(Screen s) { return static_cast<int>(s); }

inline constexpr Screen kAllScreens[kScreenCount] = {
    Screen::Title,     Screen::MatrixTheory,     Screen::ScalarTheory,      Screen::TransposeTheory,
    Screen::SumTheory, Screen::ProductTheory,    Screen::DeterminantTheory, Screen::KindsTheory,
    Screen::Scalar,    Screen::MinMax,           Screen::Transpose,         Screen::Sum,
    Screen::Product,   Screen::Difference,       Screen::Determinant,       Screen::Swap,
    Screen::Chooser,   Screen::DifferenceTheory,
};
