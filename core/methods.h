// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <optional>
#include <vector>

#include "core/detsteps.h"
#include "core/fraction.h"
#include "core/rowops.h"
#include "core/systems.h"
#include "core/worksheet.h"
#include "core/written.h"

// The school methods for a square system (A | b) and for the inverse matrix,
// worked with the pupil's numbers in exact fractions: Cramer's formulas, the
// matrix method X = A⁻¹·b, the inverse by algebraic complements, and Gauss's
// method as the program's own reduction. Each working is data, typed runs and
// matrices in exact fractions; sheet() writes it as a written::Working for
// core/written's printers (plain, rich, LaTeX, spoken).
namespace methods {

enum class Method {
    Cramer,  // "Метод Крамера"
    Matrix,  // "Матричный метод"
    Complements,  // "Обратная матрица через алгебраические дополнения"
    Gauss,  // "Метод Гаусса"
};

QString methodName(Method method);

// One item of a working: a line, or a matrix with what is written before it.
struct Block {
    written::Line line;
    rowops::Matrix matrix;  // 0 x 0 for a line
    worksheet::Brackets brackets = worksheet::Brackets::Round;
    // The matrix is a determinant that a chooser's method may work out
    // beneath it; its value is the line after it.
    bool determinant = false;

    bool isMatrix() const { return matrix.rows() > 0; }
};

struct Working {
    std::vector<Block> blocks;
    // What the method found: the unknowns, or the inverse matrix.
    std::optional<std::vector<num::Fraction>> solution;
    std::optional<rowops::Matrix> inverse;

    void add(written::Line line) { blocks.push_back({std::move(line), {}, {}, false}); }
    void addMatrix(written::Line lead, rowops::Matrix m,
                   worksheet::Brackets brackets = worksheet::Brackets::Round,
                   bool determinant = false)
    {
        blocks.push_back({std::move(lead), std::move(m), brackets, determinant});
    }
};

// The working as a sheet for "Решение" and its printers. With a method for
// determinants, each determinant of whole numbers is worked out beneath its
// matrix by that method (the determinants' working names its matrix A); one
// with fractions is given by its value.
worksheet::Sheet sheet(const Working &working, num::Style style,
                       std::optional<detsteps::Method> determinants = std::nullopt);
// Its plain text, lines parted by '\n'.
QString plain(const Working &working, num::Style style);

// The methods the chooser offers: for a square system (A | b) all four (the
// inverse being A's), for (A | E) the inverse by complements and Gauss's
// method; none for another shape.
std::vector<Method> methodsFor(const rowops::Matrix &m, systems::Right right);

// The working of `method` on m, as methodsFor offers it (else RangeError).
Working work(Method method, const rowops::Matrix &m, systems::Right right, num::Style style);

// det of a square matrix, exact (row reduction in fractions).
num::Fraction determinant(const rowops::Matrix &a);

// The system (A | b) with A square (n x n+1); other shapes throw RangeError.
// Δ, every Δᵢ (column i replaced by the free terms), xᵢ = Δᵢ/Δ reduced; for
// Δ = 0 why the formulas do not apply, and a pointer to Gauss's method.
Working cramer(const rowops::Matrix &system, num::Style style);
// X = A⁻¹·b, A⁻¹ by algebraic complements.
Working matrixMethod(const rowops::Matrix &system, num::Style style);
// The inverse of the square matrix a in five numbered steps: det A; the
// algebraic complements Aᵢⱼ = (−1)ⁱ⁺ʲ·Mᵢⱼ; transposed; divided by det A; the
// check A·A⁻¹ = E.
Working inverseByComplements(const rowops::Matrix &a, num::Style style);
// The program's own reduction of (A | b) or (A | E) with each step and
// matrix, then the verdict: the solution or the inverse.
Working gauss(const rowops::Matrix &m, systems::Right right, num::Style style);

}  // namespace methods
