// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Formulas in Russian words, for screen readers. A voice reads a Latin letter
// by its English name ("c" as "си") and drops subscript digits and "·", so
// every text meant to be heard names its letters as a Russian teacher does
// ("цэ", "а", "бэ"), reads indices as separate numbers and spells the
// operators out.
namespace formula {

// A formula picture's LaTeX source: "a_{ij}" is "а и жи", "\sum_{k=1}^{n}" is
// "сумма по ка от 1 до эн", a matrix is read row by row. It knows the
// commands the formula sources use (matrices, aligned lines, indices, sums,
// dots, operators); the preamble, comments and unknown commands are left out.
QString speak(const QString &latex);

// The same for a formula written as plain text on a caption ("det A = ").
QString speakPlain(const QString &text);

// A Latin letter's Russian name ("а", "бэ", "цэ", "ка", "эн"); any other
// character as it is.
QString letterName(QChar letter);

// A caption, title or name with its matrix letters read one way everywhere:
// a letter standing alone, Latin or a Cyrillic capital of the same look past
// the first word, becomes its name ("Исходная матрица B:" and "Исходная
// матрица В:" both "Исходная матрица бэ:"); the rest stays as it is.
QString speakLetters(const QString &text);

// The workings of "Как получено?" and "Решение" are told in words by their
// own printer, written::spoken (core/written.h), from what they are made of.

}  // namespace formula
