// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "core/detmethods.h"
#include "core/intmatrix.h"
#include "core/worksheet.h"

// A determinant worked out step by step by the method the pupil picks, with
// the pupil's numbers, in the words of core/explain.h. Every working's last
// formula ends in "= <det A>", the exact value calc::exactDeterminant gives,
// written there once; when that value does not fit a 32-bit integer, a line
// after it says what 32-bit arithmetic (det32) gives instead.
namespace detsteps {

// The working of det of the top-left order x order block of a. `line` is
// the row or column of Method::Line. `value`, when given, is the
// determinant's digits as calc::exactDeterminant wrote them. A method that
// does not apply says why and still ends in the value. Order below 1: an
// empty sheet. A block that a does not hold throws RangeError.
worksheet::Sheet solve(Method method, const IntMatrix &a, int order, Line line = {},
                       const std::string &value = {});

}  // namespace detsteps
