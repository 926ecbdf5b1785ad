// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include "core/cell.h"
#include "core/intmatrix.h"
#include "core/written.h"

// A worked solution as a pupil reads it: lines of words and formulas, and
// matrices written out (core/written.h), printed as plain text, as rich text
// for the "Решение" window and as LaTeX for a teacher's worksheet. Lines are
// written in the notation of core/explain.h; a fraction is written 2/3, −1/6.
namespace worksheet {

using Brackets = written::Brackets;
using Item = written::Item;
using Sheet = written::Working;

// The numbers of the top-left rows x cols block of a as decimal texts.
TextMatrix textsOf(const IntMatrix &a, int rows, int cols);
// The same of the whole of a (its first row's length being the columns').
TextMatrix textsOf(const IntMatrix &a);

}  // namespace worksheet
