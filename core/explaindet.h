// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/explain.h"
#include "core/flint.h"

// The expansion along the first column has one writer, explain's: "Как
// получено?" gives each minor by its value, "Решение" (core/detsteps.h) at
// orders 4 and 5 works each one out in lines of its own. For core's own
// sources: it speaks FLINT.
namespace explain {

// Writes the working of the minor Mᵢ₁ (row i from 0) as lines and gives its value.
using MinorWorking = std::function<exact::Integer(int row, std::vector<written::Line> &lines)>;

// determinant(a, order, Form::Long, value), each minor's line replaced by its
// working, the words on the minors saying that each is expanded in turn.
Text determinant(const IntRows &a, int order, const std::string &value, const MinorWorking &work);

}  // namespace explain
