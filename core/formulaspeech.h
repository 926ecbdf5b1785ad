// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Reads a formula picture's LaTeX source out as Russian words, for screen
// readers: "a_{ij}" is "a i j", "\sum_{k=1}^{n}" is "сумма по k от 1 до n",
// a matrix is read row by row. It knows the commands the formula sources use
// (matrices, aligned lines, indices, sums, dots, operators); the preamble,
// comments and unknown commands are left out.
namespace formula {

QString speak(const QString &latex);

// The same for a formula written as plain text on a caption ("det A = ").
QString speakPlain(const QString &text);

}  // namespace formula
