// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words every explanation is written in: its forms, its text, the
// places and matrices it speaks of. Apart from core/explain.h so that the
// writers' helpers (core/explainwriter.h) need nothing of the explanations.
#include "core/cell.h"
#include "core/intmatrix.h"
#include "core/written.h"

namespace explain {

using IntRows = IntMatrix;

enum class Form {
    Short,  // one line, for a tooltip or an accessible description
    Long,   // every term, and several lines where the working has steps
};

// A sum of more terms than this is shortened in the short form to its first
// two terms, "…" and its last term; the long form writes every term.
inline constexpr int kShortTerms = 4;

// Above this order the short form of a determinant gives its expansion in
// letters and its value, without the minors' values.
inline constexpr int kShortMinorsOrder = 10;

// One explanation: its lines as data, printed plain (Text::plain(), lines
// parted by '\n'), as rich text for a tooltip (Text::rich()) or spoken
// (written::spoken()). The program's Liberation fonts have no subscript
// digits, so a window in the theory pages' face should show the rich text.
using Text = written::Text;

// A place in a matrix, counted from 0 like DecimalMatrix's indices.
using Cell = ::Cell;

}  // namespace explain
