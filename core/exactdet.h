// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "core/workspace.h"

namespace calc {

// The exact determinant of the top-left order x order block of a, in decimal
// ("-" in front of a negative value, no grouping); "0" for order <= 0. Any
// order the screen admits (up to 99, about 1 000 digits) takes milliseconds.
std::string exactDeterminant(const IntMatrix &a, int order);

}  // namespace calc
