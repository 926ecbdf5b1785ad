// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <utility>

#include "core/explainform.h"
#include "core/written.h"

// The writer the explanations share: their lines built one style of index
// each, and their sums, whole or shortened. For core/explain*.cpp alone.
namespace explain::writer {

using written::Line;
using written::Op;

inline constexpr auto kBare = written::Place::Bare;
inline constexpr auto kFactor = written::Place::Factor;

// A number as it is written: its text, a leading '-' for its sign.
using Num = QString;

// Whether the indices of one explanation take the comma: all of them do once
// any has two digits (`largest` is the largest index it writes, from 0).
inline written::IndexStyle styleFor(int largest)
{
    return written::IndexStyle::forLargest(largest + 1);
}

// The lines of one explanation, every index of it in one style.
class Builder {
public:
    explicit Builder(written::IndexStyle style) : style_(style), line_(style) {}

    Line &line() { return line_; }
    Line &newline()
    {
        if (!std::exchange(inserted_, false))
            text_.lines.push_back(std::exchange(line_, Line(style_)));
        return line_;
    }
    Text take()
    {
        newline();
        return std::move(text_);
    }
    // Lines written elsewhere, after the current one; the next newline()
    // starts the line after them.
    template <class Write>
    void insert(Write write)
    {
        newline();
        write(text_.lines);
        inserted_ = true;
    }

private:
    written::IndexStyle style_;
    Line line_;
    Text text_;
    bool inserted_ = false;
};

inline bool shortened(int count, Form form) { return form == Form::Short && count > kShortTerms; }

// Writes a sum of count terms, term i by put(i, i is the head), each but the
// head after op(i); shortened to the first two, "…" and the last in the short form.
template <class OpOf, class Put>
void writeSum(Builder &b, int count, Form form, OpOf op, Put put)
{
    const bool cut = shortened(count, form);
    for (int i = 0; i < count; ++i) {
        if (cut && i == 2) {
            b.line().op(Op::Plus).ellipsis();
            i = count - 1;
        }
        if (i > 0)
            b.line().op(op(i));
        put(i, i == 0);
    }
}

inline Op plusOp(int) { return Op::Plus; }
// The expansion's signs (−1)^(i+1), i from 1; here i from 0.
inline Op alternatingOp(int i) { return i % 2 == 0 ? Op::Plus : Op::Minus; }

inline int rowsOf(const IntRows &a) { return int(a.size()); }
inline int colsOf(const IntRows &a) { return a.empty() ? 0 : int(a.front().size()); }

}  // namespace explain::writer
