// SPDX-License-Identifier: GPL-3.0-or-later
// The determinant's explanations: the expansion along the first column, in
// exact whole numbers for the calculator and in 32-bit ones for the exercises.
#include <flint/flint.h>

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "core/determinant.h"
#include "core/errors.h"
#include "core/explaindet.h"
#include "core/explainwriter.h"
#include "core/flint.h"

namespace explain {

namespace {

using namespace writer;

Num shown(int v) { return QString::number(v); }
using Big = exact::Integer;

Num shown(const Big &x) { return QString::fromStdString(exact::digits(&x.v)); }

using FlintMatrix = exact::Matrix;

// The top-left order x order block of a, checked.
void checkBlock(const IntRows &a, int order)
{
    if (rowsOf(a) < order)
        throw RangeError();
    for (int i = 0; i < order; ++i)
        if (int(a[std::size_t(i)].size()) < order)
            throw RangeError();
}

// Exact whole numbers (FLINT), as the calculator's determinant field.
class ExactOps {
public:
    using N = Big;

    // known: the determinant's digits when the caller has them already.
    ExactOps(const IntRows &a, int order, const std::string &known = {})
        : a_(a), order_(order), known_(known)
    {
    }

    N entry(int r, int c) const { return Big(a_[std::size_t(r)][std::size_t(c)]); }
    static N mul(const N &x, const N &y)
    {
        N out;
        fmpz_mul(&out.v, &x.v, &y.v);
        return out;
    }
    static N sub(const N &x, const N &y)
    {
        N out;
        fmpz_sub(&out.v, &x.v, &y.v);
        return out;
    }
    static bool isZero(const N &x) { return fmpz_is_zero(&x.v); }

    N whole() const
    {
        N det;
        if (!known_.empty() && fmpz_set_str(&det.v, known_.c_str(), 10) == 0)
            return det;
        return exact::determinant(
            order_, [this](slong i, slong j) { return a_[std::size_t(i)][std::size_t(j)]; });
    }

    // M_{i1} (i from 0): the determinant left when row i and the first column are struck out.
    N minor(int i) const
    {
        return exact::determinant(order_ - 1, [this, i](slong r, slong c) {
            return a_[std::size_t(r < i ? r : r + 1)][std::size_t(c + 1)];
        });
    }

    // M_{i1} for the rows asked (the others left 0). Their signed values, the
    // cofactors C_{i1}, make the vector c with Aᵀc = det·e₁ (the expansion
    // along the first column gives det, along any other column 0). From order
    // 8 on, one exact solve (or, when det = 0, the null space of Aᵀ and one
    // minor) gives them all, where a determinant per minor would take up to
    // order times as long.
    std::vector<N> minors(const std::vector<int> &rows, const N &det) const
    {
        std::vector<N> out(static_cast<std::size_t>(order_));
        if (order_ < 8) {
            for (int i : rows)
                out[std::size_t(i)] = minor(i);
            return out;
        }
        FlintMatrix at(order_, order_);
        for (int i = 0; i < order_; ++i)
            for (int j = 0; j < order_; ++j)
                fmpz_set_si(fmpz_mat_entry(at.m, j, i), a_[std::size_t(i)][std::size_t(j)]);
        if (!isZero(det)) {
            FlintMatrix e1(order_, 1);
            fmpz_one(fmpz_mat_entry(e1.m, 0, 0));
            FlintMatrix x(order_, 1);
            N den;
            fmpz_mat_solve(x.m, &den.v, at.m, e1.m);  // at·x = den·e₁
            for (int i = 0; i < order_; ++i) {
                fmpz *value = &out[std::size_t(i)].v;
                fmpz_mul(value, fmpz_mat_entry(x.m, i, 0), &det.v);
                fmpz_divexact(value, value, &den.v);
            }
        } else {
            // Aᵀc = 0. A null space of more than one dimension means rank
            // below order − 1: every minor is 0. Of one, c = λv, and one
            // minor where v is not 0 gives λ.
            FlintMatrix basis(order_, order_);
            if (fmpz_mat_nullspace(basis.m, at.m) != 1)
                return out;
            int k = 0;
            while (fmpz_is_zero(fmpz_mat_entry(basis.m, k, 0)))
                ++k;
            N ck = minor(k);
            if (k % 2 == 1)
                fmpz_neg(&ck.v, &ck.v);
            const fmpz *vk = fmpz_mat_entry(basis.m, k, 0);
            for (int i = 0; i < order_; ++i) {
                fmpz *value = &out[std::size_t(i)].v;
                fmpz_mul(value, &ck.v, fmpz_mat_entry(basis.m, i, 0));
                fmpz_divexact(value, value, vk);
            }
        }
        for (int i = 1; i < order_; i += 2)
            fmpz_neg(&out[std::size_t(i)].v, &out[std::size_t(i)].v);
        return out;
    }

private:
    const IntRows &a_;
    int order_;
    std::string known_;
};

// The exercises' 32-bit arithmetic, wrapping as the answers' does.
class WrapOps {
public:
    using N = int;

    WrapOps(const IntRows &a, int order) : a_(a), order_(order) {}

    N entry(int r, int c) const { return a_[std::size_t(r)][std::size_t(c)]; }
    static N mul(N x, N y) { return det32::mul(x, y); }
    static N sub(N x, N y) { return det32::sub(x, y); }

    N whole() const { return det32::Determinant(a_, order_); }
    N minor(int i) const
    {
        IntMatrix m;
        det32::Minor(a_, m, order_, i + 1, 1);
        return det32::Determinant(m, order_ - 1);
    }
    std::vector<N> minors(const std::vector<int> &rows, const N &) const
    {
        std::vector<N> out(static_cast<std::size_t>(order_));
        for (int i : rows)
            out[std::size_t(i)] = minor(i);
        return out;
    }

private:
    const IntRows &a_;
    int order_;
};

// `work`, when given, writes each minor's working in the long form in place
// of its value alone (ExactOps only).
template <class Ops>
Text determinantText(const Ops &ops, int order, Form form, const MinorWorking *work = nullptr)
{
    using N = typename Ops::N;
    if (order < 1)
        return {};
    Builder b(styleFor(order - 1));
    const auto el = [&b](int r, int c) { b.line().element("a", r, c); };
    const auto factor = [&ops, &b](int r, int c) {
        b.line().number(shown(ops.entry(r, c)), kFactor);
    };
    const N det = ops.whole();

    b.line().letter("det").word(" ").letter("A").op(Op::Equals);
    if (order == 1) {
        el(0, 0);
        b.line().op(Op::Equals).number(shown(det));
        return b.take();
    }
    // m₁₁·m₂₂ − m₂₁·m₁₂ of the 2 x 2 block on rows r1 < r2 and columns c1 < c2,
    // in letters, in numbers, and (long form) the two products; returns its value.
    const auto order2 = [&](int r1, int r2, int c1, int c2) {
        el(r1, c1);
        b.line().op(Op::Times);
        el(r2, c2);
        b.line().op(Op::Minus);
        el(r2, c1);
        b.line().op(Op::Times);
        el(r1, c2);
        b.line().op(Op::Equals);
        factor(r1, c1);
        b.line().op(Op::Times);
        factor(r2, c2);
        b.line().op(Op::Minus);
        factor(r2, c1);
        b.line().op(Op::Times);
        factor(r1, c2);
        const N p = Ops::mul(ops.entry(r1, c1), ops.entry(r2, c2));
        const N q = Ops::mul(ops.entry(r2, c1), ops.entry(r1, c2));
        if (form == Form::Long)
            b.line().op(Op::Equals).number(shown(p)).op(Op::Minus).number(shown(q), kFactor);
        return Ops::sub(p, q);
    };
    if (order == 2) {
        order2(0, 1, 0, 1);
        b.line().op(Op::Equals).number(shown(det));
        return b.take();
    }

    const auto minorName = [&b](int i) { b.line().letter("M").index(i, 0); };
    writeSum(b, order, form, alternatingOp, [&](int i, bool) {
        el(i, 0);
        b.line().op(Op::Times);
        minorName(i);
    });

    // The minors the text shows: all, or the three a shortened sum shows.
    std::vector<N> minors(static_cast<std::size_t>(order));
    std::vector<int> shownRows;
    if (shortened(order, form))
        shownRows = {0, 1, order - 1};
    else
        for (int i = 0; i < order; ++i)
            shownRows.push_back(i);

    if (form == Form::Long) {
        b.newline()
            .word("где ")
            .letter("M")
            .index(QStringLiteral("i"), QStringLiteral("1"))
            .word(" \u2014 определитель порядка " + QString::number(order - 1) + ", полученный из ")
            .letter("A")
            .word(" вычёркиванием ")
            .letter("i")
            .word(work && order > 3
                      ? "\u2011й строки и первого столбца; каждый разложен по своему первому "
                        "столбцу:"
                      : "\u2011й строки и первого столбца:");
        if (order > 3 && !work)
            minors = ops.minors(shownRows, det);
        for (int i = 0; i < order; ++i) {
            if (work && order > 3) {
                if constexpr (std::is_same_v<N, Big>)
                    b.insert([&](std::vector<Line> &lines) {
                        minors[std::size_t(i)] = (*work)(i, lines);
                    });
                continue;
            }
            b.newline();
            minorName(i);
            b.line().op(Op::Equals);
            if (order == 3) {
                const int r1 = i == 0 ? 1 : 0;
                const int r2 = i == 2 ? 1 : 2;
                minors[std::size_t(i)] = order2(r1, r2, 1, 2);
                b.line().op(Op::Equals);
            }
            b.line().number(shown(minors[std::size_t(i)]));
        }
        b.newline().letter("det").word(" ").letter("A");
    } else if (order == 3) {
        for (int i = 0; i < 3; ++i) {
            const int r1 = i == 0 ? 1 : 0;
            const int r2 = i == 2 ? 1 : 2;
            minors[std::size_t(i)] = Ops::sub(Ops::mul(ops.entry(r1, 1), ops.entry(r2, 2)),
                                              Ops::mul(ops.entry(r2, 1), ops.entry(r1, 2)));
        }
    } else if (order <= kShortMinorsOrder) {
        minors = ops.minors(shownRows, det);
    }
    // A tooltip of a large order gives the expansion in letters and the value:
    // its minors would take longer than the determinant itself and run to
    // hundreds of digits each; "Решение" shows them.
    if (form == Form::Long || order <= kShortMinorsOrder) {
        b.line().op(Op::Equals);
        writeSum(b, order, form, alternatingOp, [&](int i, bool) {
            factor(i, 0);
            b.line().op(Op::Times).number(shown(minors[std::size_t(i)]), kFactor);
        });
    }
    if (form == Form::Long) {
        b.line().op(Op::Equals);
        writeSum(b, order, form, alternatingOp, [&](int i, bool head) {
            b.line().number(shown(Ops::mul(ops.entry(i, 0), minors[std::size_t(i)])),
                            head ? kBare : kFactor);
        });
    }
    b.line().op(Op::Equals).number(shown(det));
    return b.take();
}

}  // namespace

Text determinant(const IntRows &a, int order, Form form, const std::string &value)
{
    checkBlock(a, order);
    return determinantText(ExactOps(a, order, value), order, form);
}

Text determinant(const IntRows &a, int order, const std::string &value, const MinorWorking &work)
{
    checkBlock(a, order);
    return determinantText(ExactOps(a, order, value), order, Form::Long, &work);
}

namespace task {

Text determinant(const IntRows &a, int order, Form form)
{
    checkBlock(a, order);
    return determinantText(WrapOps(a, order), order, form);
}

}  // namespace task

}  // namespace explain
