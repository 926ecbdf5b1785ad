// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "core/cell.h"
#include "core/fraction.h"

// The pupil's elementary row operations on an exact matrix: the operation
// chosen, checked and done, the determinant's factor the steps have brought,
// the steps kept with the matrix after each so that any of them can be
// undone and redone. Rows are counted from 0 here; the texts count from 1.
namespace rowops {

// The largest matrix the pupil transforms by hand: 10 x 10.
inline constexpr int kMaxSize = 10;

// A rows x cols matrix of fractions, row by row.
class Matrix {
public:
    Matrix() = default;
    Matrix(int rows, int cols)
        : rows_(rows), cols_(cols), cells_(std::size_t(rows) * std::size_t(cols))
    {
    }
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool isSquare() const { return rows_ == cols_; }
    num::Fraction &operator()(int row, int col) { return cells_[index(row, col)]; }
    const num::Fraction &operator()(int row, int col) const { return cells_[index(row, col)]; }
    friend bool operator==(const Matrix &, const Matrix &) = default;

private:
    std::size_t index(int row, int col) const
    {
        return std::size_t(row) * std::size_t(cols_) + std::size_t(col);
    }
    int rows_ = 0;
    int cols_ = 0;
    std::vector<num::Fraction> cells_;
};

enum class Kind {
    Swap,         // rows `row` and `other` change places
    Scale,        // row `row` is multiplied by `factor`
    AddMultiple,  // row `other` times `factor` is added to row `row`
};

struct Operation {
    Kind kind = Kind::AddMultiple;
    int row = 0;    // the row that changes
    int other = 0;  // the second row of a swap, the row added
    num::Fraction factor{1};
    friend bool operator==(const Operation &, const Operation &) = default;
};

// Why `op` may not be done on `m`, a sentence for the pupil; empty when it
// may. Refused: a row outside the matrix, a row swapped with or added to
// itself, a row multiplied by 0.
QString refusal(const Matrix &m, const Operation &op);

// The matrix after `op`, which refusal() must have let through.
Matrix applied(const Matrix &m, const Operation &op);

// What `op` multiplies the determinant by: −1 for a swap, the factor for a
// scaling, 1 for an addition.
num::Fraction determinantMultiplier(const Operation &op);

struct Step {
    Operation op;
    Matrix after;
    bool byHand = false;     // the pupil computed the new row himself
    bool byProgram = false;  // the program took it, finishing the reduction
};

// The steps from a starting matrix. After every step det(current) =
// factor() · det(start). A step done after an undo drops the undone ones.
class Session {
public:
    Session() = default;
    explicit Session(Matrix start) : start_(std::move(start)) {}

    const Matrix &start() const { return start_; }
    const Matrix &current() const { return done_ ? steps_[done_ - 1].after : start_; }
    num::Fraction factor() const { return done_ ? factors_[done_ - 1] : num::Fraction(1); }

    // Does `op`, or says why not (refusal()) and changes nothing.
    QString apply(const Operation &op, bool byHand = false);
    // The same for a step the program takes in the pupil's place: the step
    // keeps that mark through undo and redo.
    QString applyByProgram(const Operation &op);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    void undo();  // nothing when there is nothing to undo
    void redo();  // nothing when there is nothing to redo

    // The steps done, in order (not those undone).
    std::span<const Step> steps() const { return std::span(steps_).first(done_); }

private:
    QString take(const Operation &op, bool byHand, bool byProgram);

    Matrix start_;
    std::vector<Step> steps_;
    std::vector<num::Fraction> factors_;  // factor() after each step
    std::size_t done_ = 0;
};

// "Посчитать самому": the row the pupil typed as the new row `op.row`
// checked against the right one, column by column: a sentence for every
// wrong column with the right arithmetic ("Столбец 3 неверно: 0 + (−2)·(−1)
// = 2, а у вас −2"), or one that says why a text is no number. Empty when
// the whole row is right; equal values are equal whatever their writing.
struct WrongColumn {
    int col = 0;
    QString text;
};
std::vector<WrongColumn> checkRow(const Matrix &m, const Operation &op,
                                  std::span<const QString> typed, num::Style style);

// Help for the next step on one element: the operation that makes it 0 (or
// 1), and where its factor comes from ("k = −(−2)/2 = 1"); or, with no
// operation, why there is none.
struct Hint {
    std::optional<Operation> op;
    QString why;
};
Hint makeZero(const Matrix &m, Cell at, num::Style style);
Hint makeOne(const Matrix &m, Cell at, num::Style style);

}  // namespace rowops
