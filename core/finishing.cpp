// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/finishing.h"

#include <algorithm>

namespace finishing {

namespace {

using num::Fraction;
using rowops::Kind;
using rowops::Matrix;
using rowops::Operation;
using written::Line;

// Works out the steps that finish a row reduction and plays them on a session. A Reducer holds its
// own copy of the matrix: a forward pass records the pivots, a back pass walks them in reverse,
// and each step goes through take(), which applies it to the copy and stores it with its reason.
// Every factor is therefore computed from the matrix the previous steps left, and finish() must
// apply the steps in that same order.
bool zeroLeft(const Matrix &m, int row, int cols)
{
    for (int c = 0; c < cols; ++c)
        if (!m(row, c).isZero())
            return false;
    return true;
}

bool anyZeroLeft(const Matrix &m, int cols)
{
    for (int r = 0; r < m.rows(); ++r)
        if (zeroLeft(m, r, cols))
            return true;
    return false;
}

// A row 0 … 0 | b with b ≠ 0 reads 0 = b. Column cols is read, so m needs a column to the right of
// its left part.
bool inconsistent(const Matrix &m, int cols)
{
    for (int r = 0; r < m.rows(); ++r)
        if (zeroLeft(m, r, cols) && !m(r, cols).isZero())
            return true;
    return false;
}

QString n(int index) { return QString::number(index + 1); }

class Reducer {
public:
    Reducer(const Matrix &m, systems::Right right)
        : m_(m), right_(right), cols_(systems::leftColumns(m, right)),
          indices_(written::IndexStyle::forLargest(std::max(m.rows(), m.cols())))
    {
    }

    std::vector<Move> run()
    {
        if (stopped())
            return {};
        std::vector<std::pair<int, int>> pivots;  // (row, column)
        int row = 0;
        // A column without a pivot leaves row as it is, so the next column looks for its pivot in
        // the same row.
        for (int c = 0; c < cols_ && row < m_.rows(); ++c) {
            int from = row;
            while (from < m_.rows() && m_(from, c).isZero())
                ++from;
            if (from == m_.rows())
                continue;
            if (from != row) {
                Line why;
                why.word(QStringLiteral("Прямой ход: в столбце %1 на месте опорного элемента "
                                        "стоит 0, меняем местами строки %2 и %3")
                             .arg(n(c), n(row), n(from)));
                if (take({Kind::Swap, row, from, 1}, std::move(why)))
                    return std::move(moves_);
            }
            for (int i = row + 1; i < m_.rows(); ++i) {
                if (m_(i, c).isZero())
                    continue;
                Line why(indices_);
                why.word("Прямой ход: обнуляем ").element("a", i, c);
                why.word(QStringLiteral(" под опорным элементом строки %1").arg(n(row)));
                // The pivot is not 0 here, so the division is defined: with pivot 2 and element 3
                // the factor is −3/2, and 3 − 3/2·2 = 0.
                if (take({Kind::AddMultiple, i, row, -(m_(i, c) / m_(row, c))}, std::move(why)))
                    return std::move(moves_);
            }
            pivots.emplace_back(row, c);
            ++row;
        }
        // Only after the forward pass does a contradiction show as a zero row: (1 1 | 1), (1 1 |
        // 2) becomes (1 1 | 1), (0 0 | 1).
        if (right_ == systems::Right::Column && inconsistent(m_, cols_))
            return std::move(moves_);
        // Going from the last pivot up, the row being added already has zeros in the later pivot
        // columns, so the columns cleared before stay cleared.
        for (auto p = pivots.rbegin(); p != pivots.rend(); ++p) {
            const auto [r, c] = *p;
            if (!m_(r, c).isOne()) {
                Line why;
                why.word(QStringLiteral("Обратный ход: делаем опорный элемент строки %1 равным 1")
                             .arg(n(r)));
                // The result of take() can be ignored in this pass: for (A | E) every row has a
                // pivot by now, and no step here makes a row zero.
                take({Kind::Scale, r, r, Fraction(1) / m_(r, c)}, std::move(why));
            }
            for (int i = 0; i < r; ++i) {
                if (m_(i, c).isZero())
                    continue;
                Line why(indices_);
                why.word("Обратный ход: обнуляем ").element("a", i, c);
                why.word(QStringLiteral(" над опорным элементом строки %1").arg(n(r)));
                // The pivot is already 1, so the negated element is itself the factor.
                take({Kind::AddMultiple, i, r, -m_(i, c)}, std::move(why));
            }
        }
        return std::move(moves_);
    }

private:
    // For (A | E), a zero row on the left already says there is no inverse.
    bool stopped() const { return right_ == systems::Right::Identity && anyZeroLeft(m_, cols_); }

    // Takes the step; whether the reduction stops after it.
    bool take(Operation op, Line why)
    {
        m_ = rowops::applied(m_, op);
        moves_.push_back({op, std::move(why)});
        return stopped();
    }

    Matrix m_;
    systems::Right right_;
    int cols_;
    written::IndexStyle indices_;
    std::vector<Move> moves_;
};

}  // namespace

std::vector<Move> moves(const Matrix &m, systems::Right right) { return Reducer(m, right).run(); }

std::size_t finish(rowops::Session &s, systems::Right right)
{
    std::size_t done = 0;
    // The steps are planned once, from the state before the first of them; a non-empty answer from
    // the session ends the run, and that step is not counted.
    for (const Move &move : moves(s.current(), right)) {
        if (!s.applyByProgram(move.op).isEmpty())
            break;  // cannot happen: the moves are valid one after another
        ++done;
    }
    return done;
}

}  // namespace finishing
