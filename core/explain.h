// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <string>
#include <vector>

#include "core/cell.h"
#include "core/explainform.h"
#include "core/decimal.h"
#include "core/intmatrix.h"
#include "core/written.h"

// "Как получено?": how one result was obtained, written with the pupil's own
// numbers, e.g. "c₁₂ = k·a₁₂ = 5·(−2) = −10". Each explanation is built on
// demand for one cell; nothing is prepared for a whole matrix.
//
// The way the texts are written:
// - An element is its matrix's letter with the row and column as subscripts:
//   a₁₂. One explanation writes its indices in one style: once any of them
//   has two digits, every index is parted by a comma (a₁,₁·M₁,₁ − … −
//   a₁₀,₁·M₁₀,₁), else none is. The result of k·A, A + B, A − B and A·B is c;
//   a transposed element is aᵀ₂₁.
// - Numbers are written exactly as they are stored, every digit, the way the
//   pupil typed them (0,333333333333333333, 1000000000000000; decimal comma,
//   a fraction's trailing zeros dropped); a number that would need more than
//   30 zeros only to place its digits, which only pasted exponents reach, is
//   written in the exact scientific form (1E-300). A negative number takes
//   the minus sign U+2212 "−", the same sign as the operator between terms;
//   the grids keep the ASCII '-'.
// - A negative number is put in brackets where it is a factor or follows an
//   operator: 5·(−2), 2 − (−6), 15 + (−28). It stands bare at the head of a
//   sum and as the result after the last "=".
// - Multiplication is "·" (U+00B7).
// - The result is "= <the exact result>", from the same exact arithmetic as
//   the cell (Decimal, FLINT, or the exercises' 32-bit integers). Where the
//   cell shows it otherwise (Decimal::toDisplay(): 15 significant digits) the
//   explanation ends in what the cell shows: "= 1E15" when that is the same
//   number, "≈ 1" when the cell rounds it, which the long form says on a line
//   of its own: "В ячейке число округлено до 15 значащих цифр: c₁₁ ≈ 1".
//   Either way the last thing of every explanation is the cell's own text.
// - Words are never broken across lines: "i‑й" is written with the
//   non-breaking hyphen U+2011.
namespace explain {

// k·A, A + B and A − B are one line in either form, but for the long form's
// line on a rounded cell; the other operations say
// more in the long form, as each describes.
//
// Every row and col below counts from 0 (the texts count from 1) and is the
// place of the result's cell. An index outside the matrices, or matrices that
// do not fit the operation, throw RangeError.

// c = k·A:  "c₁₂ = k·a₁₂ = 5·(−2) = −10".
Text scaled(const num::Decimal &k, const num::DecimalMatrix &a, int row, int col, Form form);
// c = A + B and c = A − B:  "c₁₂ = a₁₂ + b₁₂ = 2 + 6 = 8", "c₁₂ = a₁₂ − b₁₂ = 2 − 6 = −4".
Text sum(const num::DecimalMatrix &a, const num::DecimalMatrix &b, int row, int col, Form form);
Text difference(const num::DecimalMatrix &a, const num::DecimalMatrix &b, int row, int col,
                Form form);
// c = A·B:  "c₂₁ = a₂₁·b₁₁ + a₂₂·b₂₁ = 3·5 + 4·7 = 15 + 28 = 43"; in the short
// form a sum of more than kShortTerms terms is shortened in each of its three
// writings ("… + a₂,₉₉·b₉₉,₁ = … + 2·1 = … + 2 = 43").
Text product(const num::DecimalMatrix &a, const num::DecimalMatrix &b, int row, int col, Form form);
// Aᵀ (a is the matrix before transposition, row and col the place in Aᵀ):
// "aᵀ₂₁ = a₁₂ = 7".
Text transposed(const num::DecimalMatrix &a, int row, int col, Form form);

// The smallest and the largest element: the first one found when the matrix is
// read row by row, each row left to right, with strict comparisons, which is
// the element DecimalMatrix::min() and max() return. a must not be empty.
enum class Extreme { Min, Max };
Cell extremeCell(const num::DecimalMatrix &a, Extreme which);
// Short: "min = a₂₃ = −5". Long: "Наименьший элемент стоит в строке 2, столбце 3:
// min = a₂₃ = −5", with a line before it when an equal value comes later.
Text extreme(const num::DecimalMatrix &a, Extreme which, Form form);

// Rows (or columns) x and y, from 0, exchanged. The cell at (row, col) of the
// result came from the returned place of the matrix before the exchange.
enum class Swap { Rows, Columns };
Cell swapSource(Swap kind, int x, int y, int row, int col);
// result is the matrix after the exchange (the screen exchanges in place).
// Short: "из строки 3, столбца 2: a₃₂ = 7" or "на своём месте: a₂₂ = 7";
// the long form says first which rows (columns) were exchanged.
Text swapped(const num::DecimalMatrix &result, Swap kind, int x, int y, int row, int col,
             Form form);

// det of the top-left order x order block of a, exactly (FLINT), by the
// expansion along the first column as the theory page writes it:
// order 1  "det A = a₁₁ = 5";
// order 2  "det A = a₁₁·a₂₂ − a₂₁·a₁₂ = 1·4 − 3·2 = −2" (the long form adds "= 4 − 6");
// order 3  "det A = a₁₁·M₁₁ − a₂₁·M₂₁ + a₃₁·M₃₁ = 1·(−3) − 4·(−6) + 7·(−3) = 0";
//          the long form works each minor out as an order-2 determinant, a line each;
// order 4+ the same expansion with each minor's exact value, the long form a
//          line per minor; the short form shortens a sum of more than kShortTerms
//          terms and computes only the minors it shows.
// Whole numbers are written with every digit, as the determinant field shows
// them. An order below 1 gives an empty Text. `value`, when given, is the
// determinant's decimal digits as calc::exactDeterminant wrote them, so that
// the explanation does not compute it a second time.
Text determinant(const IntRows &a, int order, Form form, const std::string &value = {});

// The exercises' tasks: whole numbers in 32-bit arithmetic, as the answers are
// computed (tasks::scaled, sum, difference, product, determinant), in the same
// words as above. The product's inner size is the length of a's rows.
namespace task {
Text scaled(int k, const IntRows &a, int row, int col, Form form);
Text sum(const IntRows &a, const IntRows &b, int row, int col, Form form);
Text difference(const IntRows &a, const IntRows &b, int row, int col, Form form);
Text product(const IntRows &a, const IntRows &b, int row, int col, Form form);
Text determinant(const IntRows &a, int order, Form form);
}  // namespace task

}  // namespace explain
