#pragma once
#include <span>

#include "widgets/layout.h"

namespace calc {

// The controls of calculator screen `panel` (9..16), bottom buttons excepted.
std::span<const layout::Ctl> screenLayout(int panel);

// The screen's tab order where it has a fixed one (empty otherwise).
std::span<const char *const> screenTabOrder(int panel);

}  // namespace calc
