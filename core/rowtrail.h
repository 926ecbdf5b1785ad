// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include "core/fraction.h"
#include "core/rowops.h"
#include "core/worksheet.h"
#include "core/written.h"

// The pupil's row operations written out: each step in notation and in the
// words "Решение" uses, with its effect on the determinant, the matrices
// between the steps, the determinant's factor, and the whole trail as a
// worked solution to copy, print and save (core/written.h prints it in each
// medium, LaTeX included), and in spoken words.
namespace rowtrail {

// The lines are written as typed runs (core/written.h); the functions that
// give text print them plain.

// "R₂ + (−2)·R₁ → R₂", "R₁ ↔ R₃", "(−1)·R₂ → R₂".
written::Line notationLine(const rowops::Operation &op, num::Style style);
QString notation(const rowops::Operation &op, num::Style style);

// "К строке 2 прибавили строку 1, умноженную на −2: определитель не
// изменился", "Поменяли местами строки 1 и 3: знак определителя сменился",
// "Умножили строку 2 на −1: определитель умножился на −1"; without the
// determinant's part for a matrix that is not square, with "(посчитано
// самостоятельно)" after a row the pupil computed and "(шаг программы)" after
// a step the program took.
written::Line sentenceLine(const rowops::Step &step, bool square, num::Style style);
QString sentence(const rowops::Step &step, bool square, num::Style style);

// The label "Определитель": "det (текущей) = −1/12 · det A", and once the
// current matrix is triangular the value of det A from its diagonal and that
// factor ("det A = 2·(−1)·6 = −12"); "Определитель есть только у квадратной
// матрицы" for another.
written::Line determinantLine(const rowops::Session &session, num::Style style);
// The same for a current matrix m whose determinant is factor · det A.
written::Line determinantLine(const rowops::Matrix &m, const num::Fraction &factor,
                              num::Style style);
QString determinant(const rowops::Session &session, num::Style style);

// A matrix's values as its cells show them.
TextMatrix texts(const rowops::Matrix &m, num::Style style);

// Line `index` of the trail (0 is the starting matrix "A", i the matrix after
// step i): its numbered sentence and the matrix.
worksheet::Sheet line(const rowops::Session &session, int index, num::Style style);
// The whole trail, then the form reached and the determinant.
worksheet::Sheet sheet(const rowops::Session &session, num::Style style);

// Line `index` as it is read aloud: the sentence, then the matrix row by row
// ("строка 1: 1, 2"), the signs and letters in words.
QString spoken(const rowops::Session &session, int index, num::Style style);

}  // namespace rowtrail
