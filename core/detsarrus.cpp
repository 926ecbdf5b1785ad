// SPDX-License-Identifier: GPL-3.0-or-later
// The rule of triangles: the six products of order 3.
#include "core/detwork.h"

namespace detsteps::work {

namespace w = written;
using written::Op;

// Writes each product first in letters, then in numbers, then its value, keeps the values in
// `products`, and sums them in a second pass for the closing formula. It takes no ready
// determinant: the total is built here from the six products. Places 0 to 2 are read without
// looking at a.order(), so the caller must hand over a block of order 3.
void sarrus(Sheet &sheet, const Block &a)
{
    sheet.add(QStringLiteral(
        "Правило треугольников: шесть произведений по три элемента \u2014 три со знаком «+» "
        "(главная диагональ и два треугольника с основанием, параллельным ей) и три со знаком "
        "«\u2212» (побочная диагональ и два треугольника при ней)."));
    // Each product's places (row, col from 0), the order of the six-term rule.
    static const int kTerms[6][3][2] = {
        {{0, 0}, {1, 1}, {2, 2}}, {{0, 1}, {1, 2}, {2, 0}}, {{0, 2}, {1, 0}, {2, 1}},
        {{0, 2}, {1, 1}, {2, 0}}, {{0, 1}, {1, 0}, {2, 2}}, {{0, 0}, {1, 2}, {2, 1}},
    };
    std::vector<Big> products;
    for (int t = 0; t < 6; ++t) {
        if (t == 0)
            sheet.add(QStringLiteral("Со знаком «+»:"));
        if (t == 3)
            sheet.add(QStringLiteral("Со знаком «\u2212»:"));
        w::Line b = sheet.line();
        w::Line numbers = sheet.line();
        // Starts at 1, the neutral factor. Three 32-bit entries can multiply to about 93 bits,
        // hence a Big.
        Big p(1);
        for (int f = 0; f < 3; ++f) {
            const int r = kTerms[t][f][0];
            const int c = kTerms[t][f][1];
            if (f > 0) {
                b.op(Op::Times);
                numbers.op(Op::Times);
            }
            b.element("a", r, c);
            numbers.number(a(r, c), kFactor);
            fmpz_mul_si(&p.v, &p.v, a(r, c));
        }
        b.op(Op::Equals).append(numbers).op(Op::Equals).number(p);
        sheet.add(std::move(b));
        products.push_back(p);
    }
    w::Line b = sheet.line();
    detA(b).op(Op::Equals);
    Big total;
    // The signs rest on the order of kTerms: terms 0 to 2 are added, 3 to 5 subtracted. For rows 1
    // 2 3, 4 5 6, 7 8 10 this gives 50 + 84 + 96 − 105 − 80 − 48 = −3.
    for (int t = 0; t < 6; ++t) {
        if (t > 0)
            b.op(t < 3 ? Op::Plus : Op::Minus);
        b.number(products[std::size_t(t)], t == 0 ? kBare : kFactor);
        if (t < 3)
            fmpz_add(&total.v, &total.v, &products[std::size_t(t)].v);
        else
            fmpz_sub(&total.v, &total.v, &products[std::size_t(t)].v);
    }
    b.op(Op::Equals).number(total);
    sheet.add(std::move(b));
}

}  // namespace detsteps::work
