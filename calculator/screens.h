#pragma once
#include <span>

#include "widgets/layout.h"

namespace calc {

// The main window's calculator screens.
inline constexpr int kScreens[] = {9, 10, 11, 12, 13, 14, 15, 16};

// The controls of calculator screen `panel` (9..16), bottom buttons excepted.
std::span<const layout::Ctl> screenLayout(int panel);

// The screen's tab order where it has a fixed one (empty otherwise).
std::span<const char *const> screenTabOrder(int panel);

}  // namespace calc
