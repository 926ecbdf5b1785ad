// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <utility>
#include <vector>

#include "core/cell.h"
#include "core/explain.h"
#include "core/intmatrix.h"

// A worked solution as a pupil reads it: lines of words and formulas, and
// matrices written out, in three renderings of the same words and numbers:
// plain text (one line per line of the working and per matrix row), rich text
// for the "Решение" window and LaTeX for a teacher's worksheet. Lines are
// written as core/explain.h writes its explanations (subscripts, the minus
// sign U+2212, negative factors in brackets); a fraction is written 2/3, −1/6.
namespace worksheet {

enum class Brackets {
    Round,  // a matrix
    Bars,   // its determinant
};

struct Item {
    explain::Text line;  // a line, or what is written before a matrix ("det A = −")
    TextMatrix matrix;   // empty for a line; the numbers as written
    Brackets brackets = Brackets::Round;

    bool isMatrix() const { return matrix.rows > 0; }
};

struct Sheet {
    std::vector<Item> items;

    void add(explain::Text line) { items.push_back({std::move(line), {}, Brackets::Round}); }
    // A line without indices: its rich text is the plain one, escaped.
    void add(const QString &plain);
    void addMatrix(explain::Text lead, TextMatrix matrix, Brackets brackets)
    {
        items.push_back({std::move(lead), std::move(matrix), brackets});
    }
    // A matrix by its name: "A = (…)".
    void addMatrix(const QString &name, TextMatrix matrix);
    void append(const Sheet &other);
    // The lines a text made of lines gives ('\n' in plain, <br> in html).
    void addLines(const explain::Text &lines);
};

// Plain text: lines parted by '\n'; each matrix row is a line, the columns
// right-aligned, the lead on the first row and blanks under it, so that the
// rows line up in a monospaced face. Rich text: the same lines parted by
// <br>, the matrix rows in non-breaking spaces.
explain::Text render(const Sheet &sheet);

// The sheet as one displayed aligned block: a row per line, each matrix a
// pmatrix or vmatrix after its lead, ready for a LaTeX document with amsmath
// (its words in \text{}).
QString latex(const Sheet &sheet);

// One plain line as a row of an aligned block: words in \text{}, formulas in
// math; a formula line is aligned at its first "=", any other line starts at
// the alignment point. "c₁₂ = k·a₁₂ = 5·(−2,5)" gives
// "c_{12} &= k\cdot a_{12} = 5\cdot(-2{,}5)".
QString latexLine(const QString &plain);

// A number as written ("−1/6", "2,5", "-3", "1E-5") in LaTeX math:
// "-\frac{1}{6}", "2{,}5", "-3", "1\cdot 10^{-5}".
QString latexNumber(const QString &text);

// The numbers of the top-left rows x cols block of a as decimal texts.
TextMatrix textsOf(const IntMatrix &a, int rows, int cols);
// The same of the whole of a (its first row's length being the columns').
TextMatrix textsOf(const IntMatrix &a);

// A number as the explanations write it: a leading '-' becomes U+2212.
QString written(QString number);
// The same, in brackets when negative, as a factor or after an operator.
QString factor(const QString &number);

// Builds one line's plain and rich text side by side.
class LineBuilder {
public:
    LineBuilder &operator<<(const QString &s);
    LineBuilder &operator<<(const char *utf8) { return *this << QString::fromUtf8(utf8); }
    // A subscript: digits, ',', i, j, k ("12", "i1", "1,10").
    LineBuilder &sub(const QString &index);
    // A superscript: digits, '+', i, j ("2+1").
    LineBuilder &sup(const QString &power);
    // The element of a matrix named by letter, row and col from 0: a₁₂, a₁,₁₀.
    LineBuilder &element(const QString &letter, int row, int col);
    // Text already in both renderings.
    LineBuilder &append(const explain::Text &text);
    // The line so far; the builder starts again empty.
    explain::Text take() { return {std::exchange(plain_, {}), std::exchange(html_, {})}; }

private:
    QString plain_;
    QString html_;
};

// "12", or "1,10" when either index has two digits; from 0 in, from 1 out.
QString indexText(int row, int col);

}  // namespace worksheet
