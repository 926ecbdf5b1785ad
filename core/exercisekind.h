// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>

// The five kinds of "Проверь себя" task, in the order of its menu: the
// exercise windows, their menu items and the variants for a class all name a
// kind by this one enum.
enum class ExerciseKind { Scalar, Sum, Product, Difference, Determinant };

inline constexpr int kExerciseKinds = 5;
inline constexpr std::array<ExerciseKind, kExerciseKinds> kAllExerciseKinds = {
    ExerciseKind::Scalar, ExerciseKind::Sum, ExerciseKind::Product, ExerciseKind::Difference,
    ExerciseKind::Determinant};
