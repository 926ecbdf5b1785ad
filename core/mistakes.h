// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "core/intmatrix.h"

// The slips pupils make in the exercises, told from the wrong answer alone: a
// pupil who cannot see their own slip blames the program. Each rule is the
// answer a known misunderstanding gives; an answer equal to it is named with
// one line that says the slip and works one wrong cell out as it should be.
namespace mistakes {

enum class Kind { Scalar, Sum, Difference, Product, Determinant };

// In the order they are tried for their kind: the first that fits is named.
enum class Rule {
    // A·B
    ElementWise,      // a[i][j]·b[i][j]
    ReversedProduct,  // B·A
    RowByRow,         // a row of A times a row of B: A·Bᵀ
    // A − B
    ReversedDifference,  // B − A
    SumForDifference,    // A + B
    // A + B
    DifferenceForSum,  // A − B
    // A − B again, after the two above
    MinusOfNegative,  // a − (−x) taken as a − x
    // k·A
    SignOfFactorLost,  // |k|·A
    FactorAdded,       // k + a[i][j]
    // det A of order 2
    DiagonalsAdded,     // a₁₁·a₂₂ + a₂₁·a₁₂
    DiagonalsReversed,  // a₂₁·a₁₂ − a₁₁·a₂₂
    MainDiagonalOnly2,  // a₁₁·a₂₂
    // det A of order 3 and above
    TrianglesAllPlus,  // the six products of the rule of triangles all added (order 3)
    ExpansionSigns,    // the expansion along the first column with every sign "+"
    MainDiagonalOnly,  // the product of the main diagonal
    SignReversed,      // −det A
};

// A task as the pupil sees it: A (square for the determinant), B for the sum,
// difference and product, k for k·A.
struct Task {
    Kind kind = Kind::Scalar;
    IntMatrix a, b;
    int k = 0;
};

// The rules of a kind of task (of a determinant of the given order), in the
// order they are tried.
std::vector<Rule> rulesFor(Kind kind, int order = 0);

// The answer the rule gives for the task; none when it does not fit the task
// (B·A of matrices that do not chain, triangles of an order other than 3). A
// determinant's answer is a 1×1 matrix. 32-bit arithmetic, as the answers'.
std::optional<IntMatrix> mistaken(Rule rule, const Task &task);

// The correct answer (a determinant as a 1×1 matrix).
IntMatrix correct(const Task &task);

struct Slip {
    Rule rule;
    QString line;    // "Похоже, вы …" and the working of one wrong cell, as shown
    QString spoken;  // the same in the words a voice reads (written::spoken)
};

// The slip the answer shows: the first rule of the task's kind whose answer
// is this one. None for an answer that is right, one that no rule gives, a
// rule's answer that is the right one too, and an answer of several cells
// wrong in one cell only (its mark says enough). The answer has the correct
// answer's shape.
std::optional<Slip> recognise(const Task &task, const IntMatrix &answer);

}  // namespace mistakes
