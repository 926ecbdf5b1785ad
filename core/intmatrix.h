// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

// A matrix of whole numbers, rows of columns: the determinant screen's matrix,
// the exercises' tasks and answers.
using IntMatrix = std::vector<std::vector<int>>;
