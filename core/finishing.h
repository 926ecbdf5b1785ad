// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "core/fraction.h"
#include "core/rowops.h"
#include "core/systems.h"
#include "core/written.h"

// "Довести до конца": the program finishes the reduction from where the pupil
// stopped. The forward pass goes column by column: the pivot is the element
// in its place when it is not 0, else the first non-zero one below it, whose
// row is swapped up (as "Решение" reduces a determinant), and every non-zero
// element below the pivot is cleared by adding the pivot's row. The back pass
// goes from the last pivot up: the pivot made 1, the elements above it
// cleared. The steps are the pupil's own three operations, so that the trail
// takes them like any other and "Отменить шаг" takes them back.
namespace finishing {

struct Move {
    rowops::Operation op;
    // Why the program takes this step: "Прямой ход: обнуляем a₂₁ под опорным
    // элементом строки 1"; the trail's sentence says the rest.
    written::Line reason;
};

// The steps that bring the left part of m (as `right` parts it) to reduced
// row-echelon form, in order, each to be applied to the matrix the previous
// one left. It stops early where going on proves nothing more: for (A | b)
// after the forward pass when the system has no solution, for (A | E) once a
// row of the left part is zero. None when there is nothing left to do.
std::vector<Move> moves(const rowops::Matrix &m, systems::Right right);

// "Довести до конца": the program's steps done on s, each marked as the
// program's (rowops::Step::byProgram); how many.
std::size_t finish(rowops::Session &s, systems::Right right);

}  // namespace finishing
