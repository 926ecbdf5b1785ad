// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <optional>
#include <vector>

#include "core/fraction.h"
#include "core/rowops.h"
#include "core/written.h"

// What the pupil's row operations lead to: the rank of a matrix in
// row-echelon form, the verdict on a system (A | b) and its solution with the
// check by substitution, the inverse matrix read off (A | E) with the check
// A·A⁻¹ = E. Everything exact; every equation written is true.
namespace systems {

// What stands right of the matrix.
enum class Right {
    None,      // "только матрица"
    Column,    // "столбец свободных членов (A | b)": the last column
    Identity,  // "единичная матрица (A | E)": the right half
};

// The number of columns of the left part of m.
int leftColumns(const rowops::Matrix &m, Right right);

// The rank of the first leftCols columns of m (all of them when -1), which
// must be in row-echelon form: its non-zero rows.
int echelonRank(const rowops::Matrix &m, int leftCols = -1);

// "2 ненулевые строки", "1 ненулевая строка", "5 ненулевых строк".
QString nonZeroRows(int count);

// "Ранг матрицы равен 2: в ступенчатом виде 2 ненулевые строки".
written::Line rankLine(int rank);

// The general solution of a system whose left part is in reduced row-echelon
// form and which is consistent: x_j = constant[j] + Σ_k coefficient[j][k]·t_k,
// where t_k is the k-th free unknown's parameter.
struct Solution {
    std::vector<int> freeColumns;  // the free unknowns, counted from 0, in order
    std::vector<num::Fraction> constant;
    std::vector<std::vector<num::Fraction>> coefficient;  // unknowns x parameters

    // The values with every parameter 0.
    const std::vector<num::Fraction> &particular() const { return constant; }
};

// The solution of (A | b) whose left part is reduced and consistent; none
// when the left part is not reduced or the system has no solution.
std::optional<Solution> solution(const rowops::Matrix &m);

// The parameter of the free unknown number k (from 0) of count: t when there
// is one, t₁, t₂, … when there are several.
void writeParameter(written::Line &line, int k, int count);

// "x₁ = 3 − 2t, x₂ = t, x₃ = 1, где t — любое число".
written::Line solutionLine(const Solution &s, num::Style style);

// The check by substitution of values into every equation of the system
// (A | b): its first line says what is put in, `when` in brackets after the
// values when it is not empty ("при t = 0"); then one line an equation:
// "Уравнение 1: 1·3 + 2·0 + (−1)·1 = 2, верно".
std::vector<written::Line> substitutionCheck(const rowops::Matrix &system,
                                             const std::vector<num::Fraction> &values,
                                             const written::Line &when, num::Style style);

// Equation `row` of the system (A | b) in the unknowns: "2x₁ − x₂ + (1/2)x₃ = 5".
written::Line equationLine(const rowops::Matrix &system, int row, num::Style style);

// The product a·b, row by column; the columns of a must be the rows of b.
rowops::Matrix product(const rowops::Matrix &a, const rowops::Matrix &b);

// The check A·A⁻¹ = E cell by cell: a line a cell, "(A·A⁻¹)₁₂ = 2·(−1) + 1·2
// = 0", then whether the product is E.
std::vector<written::Line> inverseCheck(const rowops::Matrix &a, const rowops::Matrix &inverse,
                                        num::Style style);

// "det A = 0: матрица вырожденная, обратной матрицы нет".
written::Line singular();

// The label "Вывод" after a step: `start` is the matrix the pupil began with,
// `now` the current one, both with the right part beside the left one.
struct Verdict {
    written::Text text;                     // empty while there is nothing to conclude
    std::optional<rowops::Matrix> inverse;  // (A | E) once the left part is E
    std::optional<Solution> solution;       // (A | b) once reduced and consistent
};
Verdict verdict(const rowops::Matrix &start, const rowops::Matrix &now, Right right,
                num::Style style);

}  // namespace systems
