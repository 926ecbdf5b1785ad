// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>

#include "core/screen.h"
#include "widgets/layout.h"

namespace calc {

// The main window's calculator screens.
inline constexpr Screen kScreens[] = {Screen::Scalar,      Screen::MinMax,  Screen::Transpose,
                                      Screen::Sum,         Screen::Product, Screen::Difference,
                                      Screen::Determinant, Screen::Swap};

// The controls of a calculator screen, bottom buttons excepted.
std::span<const layout::Ctl> screenLayout(Screen screen);

// The screen's tab order where it has a fixed one (empty otherwise).
std::span<const char *const> screenTabOrder(Screen screen);

}  // namespace calc
