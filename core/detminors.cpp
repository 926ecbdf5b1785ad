// SPDX-License-Identifier: GPL-3.0-or-later
// The minors of the expansions: their values along a line, and the working
// of a small one in lines.
#include <flint/flint.h>

#include <utility>

#include "core/detwork.h"

namespace detsteps::work {

namespace w = written;
using written::Op;

namespace {

// m₁₁·m₂₂ − m₂₁·m₁₂ of [[p, q], [r, s]] in numbers.
void order2Numbers(w::Line &b, int p, int q, int r, int s)
{
    b.number(p, kFactor).op(Op::Times).number(s, kFactor).op(Op::Minus);
    b.number(r, kFactor).op(Op::Times).number(q, kFactor);
}

Big order2Value(int p, int q, int r, int s)
{
    Big out(p);
    fmpz_mul_si(&out.v, &out.v, s);
    Big rq(r);
    fmpz_mul_si(&rq.v, &rq.v, q);
    fmpz_sub(&out.v, &out.v, &rq.v);
    return out;
}

}  // namespace

// The minors M_ij along a row or a column, unsigned. From order 8 on, one
// exact solve gives every cofactor of the line (A·adj A = adj A·A = det·I),
// where a determinant per minor would take up to order times as long; when
// det = 0 the cofactors are a multiple of the null space's vector, found
// from one minor.
std::vector<Big> lineMinors(const Block &a, Line line, const Big &det)
{
    const int n = a.order();
    std::vector<Big> out(static_cast<std::size_t>(n));
    const auto place = [&](int p) {
        return line.column ? std::pair{p, line.index} : std::pair{line.index, p};
    };
    if (n < 8) {
        for (int p = 0; p < n; ++p) {
            const auto [i, j] = place(p);
            out[std::size_t(p)] = a.minor(allBut(n, i), allBut(n, j));
        }
        return out;
    }
    // Row i: A·x = det·e_i gives x_j = C_ij. Column j: Aᵀ·x = det·e_j gives x_i = C_ij.
    exact::Matrix m(n, n);
    a.fill(m, line.column);
    if (!fmpz_is_zero(&det.v)) {
        exact::Matrix e(n, 1);
        fmpz_one(fmpz_mat_entry(e.m, line.index, 0));
        exact::Matrix x(n, 1);
        Big den;
        fmpz_mat_solve(x.m, &den.v, m.m, e.m);
        for (int p = 0; p < n; ++p) {
            fmpz *v = &out[std::size_t(p)].v;
            fmpz_mul(v, fmpz_mat_entry(x.m, p, 0), &det.v);
            fmpz_divexact(v, v, &den.v);
        }
    } else {
        exact::Matrix basis(n, n);
        if (fmpz_mat_nullspace(basis.m, m.m) != 1)
            return out;  // rank below n − 1: every minor is 0
        int k = 0;
        while (fmpz_is_zero(fmpz_mat_entry(basis.m, k, 0)))
            ++k;
        const auto [ki, kj] = place(k);
        Big ck = a.minor(allBut(n, ki), allBut(n, kj));
        if ((ki + kj) % 2 == 1)
            fmpz_neg(&ck.v, &ck.v);
        for (int p = 0; p < n; ++p) {
            fmpz *v = &out[std::size_t(p)].v;
            fmpz_mul(v, &ck.v, fmpz_mat_entry(basis.m, p, 0));
            fmpz_divexact(v, v, fmpz_mat_entry(basis.m, k, 0));
        }
    }
    for (int p = 0; p < n; ++p) {
        const auto [i, j] = place(p);
        if ((i + j) % 2 == 1)
            fmpz_neg(&out[std::size_t(p)].v, &out[std::size_t(p)].v);
    }
    return out;
}

// The minor of A on `rows` and `cols` (from 0, ascending), named `name`: its
// working added to the sheet, its value returned. A minor of order 1 or 2 is
// written in A's letters, one of order 3 by its first column in one line, one
// of order 4 by its first column with a line for each of its order-3 minors
// (named M′ₖ₁); a larger one is given by its value, `known`.
Big workMinor(Sheet &sheet, const Block &a, const std::vector<int> &rows,
              const std::vector<int> &cols, const w::Line &name, const Big *known)
{
    const int m = int(rows.size());
    const auto e = [&](int r, int c) { return a(rows[std::size_t(r)], cols[std::size_t(c)]); };
    w::Line out = sheet.line();
    out.append(name).op(Op::Equals);
    if (m == 1) {
        out.element("a", rows[0], cols[0]).op(Op::Equals).number(e(0, 0));
        sheet.add(std::move(out));
        return Big(e(0, 0));
    }
    if (m == 2) {
        const int p = e(0, 0), q = e(0, 1), r = e(1, 0), s = e(1, 1);
        out.element("a", rows[0], cols[0]).op(Op::Times);
        out.element("a", rows[1], cols[1]).op(Op::Minus);
        out.element("a", rows[1], cols[0]).op(Op::Times);
        out.element("a", rows[0], cols[1]).op(Op::Equals);
        order2Numbers(out, p, q, r, s);
        const Big ps = mul(p, Big(s));
        const Big rq = mul(r, Big(q));
        const Big v = order2Value(p, q, r, s);
        out.op(Op::Equals).number(ps).op(Op::Minus).number(rq, kFactor);
        out.op(Op::Equals).number(v);
        sheet.add(std::move(out));
        return v;
    }
    if (m == 3) {
        Big total;
        std::vector<Big> sub(3);
        for (int i = 0; i < 3; ++i) {
            const int r1 = i == 0 ? 1 : 0;
            const int r2 = i == 2 ? 1 : 2;
            sub[std::size_t(i)] = order2Value(e(r1, 1), e(r1, 2), e(r2, 1), e(r2, 2));
            if (i > 0)
                out.op(alternating(i));
            out.number(e(i, 0), kFactor).op(Op::Times).op(Op::Open);
            order2Numbers(out, e(r1, 1), e(r1, 2), e(r2, 1), e(r2, 2));
            out.op(Op::Close);
            const Big t = mul(e(i, 0), sub[std::size_t(i)]);
            if (i % 2 == 0)
                fmpz_add(&total.v, &total.v, &t.v);
            else
                fmpz_sub(&total.v, &total.v, &t.v);
        }
        out.op(Op::Equals);
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                out.op(alternating(i));
            out.number(e(i, 0), kFactor).op(Op::Times).number(sub[std::size_t(i)], kFactor);
        }
        out.op(Op::Equals).number(total);
        sheet.add(std::move(out));
        return total;
    }
    if (m == 4) {
        for (int k = 0; k < 4; ++k) {
            if (k > 0)
                out.op(alternating(k));
            out.number(e(k, 0), kFactor).op(Op::Times).letter("M\u2032").index(k, 0);
        }
        out.word(", где ").letter("M\u2032").index(QStringLiteral("k"), QStringLiteral("1"));
        out.word(" \u2014 определитель порядка 3, полученный из ").append(name);
        out.word(" вычёркиванием k-й строки и первого столбца:");
        sheet.add(std::move(out));
        std::vector<Big> sub(4);
        const std::vector<int> subCols(cols.begin() + 1, cols.end());
        for (int k = 0; k < 4; ++k) {
            std::vector<int> subRows;
            for (int r = 0; r < 4; ++r)
                if (r != k)
                    subRows.push_back(rows[std::size_t(r)]);
            w::Line n = sheet.line();
            n.letter("M\u2032").index(k, 0);
            sub[std::size_t(k)] = workMinor(sheet, a, subRows, subCols, n, nullptr);
        }
        w::Line total = sheet.line();
        total.append(name).op(Op::Equals);
        Big value;
        for (int k = 0; k < 4; ++k) {
            if (k > 0)
                total.op(alternating(k));
            total.number(e(k, 0), kFactor).op(Op::Times).number(sub[std::size_t(k)], kFactor);
            const Big t = mul(e(k, 0), sub[std::size_t(k)]);
            if (k % 2 == 0)
                fmpz_add(&value.v, &value.v, &t.v);
            else
                fmpz_sub(&value.v, &value.v, &t.v);
        }
        total.op(Op::Equals).number(value);
        sheet.add(std::move(total));
        return value;
    }
    out.number(*known);
    sheet.add(std::move(out));
    return *known;
}

w::Line valueLine(const Sheet &sheet, const Big &det)
{
    w::Line b = sheet.line();
    detA(b).op(Op::Equals).number(det);
    return b;
}

}  // namespace detsteps::work
