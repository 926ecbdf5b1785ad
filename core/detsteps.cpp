// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/detsteps.h"

#include <utility>

#include "core/detwork.h"

namespace detsteps {

using namespace work;
using written::Op;

namespace {

// After the value, when det32 wraps: the value it shows instead.
void finish(Sheet &sheet, const Big &det)
{
    Big low;
    Big high;
    // Written as a subtraction because 2147483648 does not fit a 32-bit long, so its negation
    // could not be one literal.
    fmpz_set_si(&low.v, -2147483647L - 1);
    fmpz_set_si(&high.v, 2147483647L);
    if (fmpz_cmp(&det.v, &low.v) >= 0 && fmpz_cmp(&det.v, &high.v) <= 0)
        return;
    Big wrapped;
    // The floor remainder lies in 0 to 2³² − 1 even for a negative det; the upper half is then
    // shifted down by 2³². So 3000000000 becomes −1294967296, while −3000000000 gives 1294967296.
    fmpz_fdiv_r_2exp(&wrapped.v, &det.v, 32);
    if (fmpz_cmp_si(&wrapped.v, 2147483647L) > 0)
        fmpz_sub_ui(&wrapped.v, &wrapped.v, 4294967296UL);
    written::Line b = sheet.line();
    b.word("Это число не помещается в 32-разрядное целое (от ").number(-2147483647 - 1);
    b.word(" до ").number(2147483647).word("): 32-разрядная арифметика дала бы ");
    b.number(wrapped).word(", отличающееся от него на кратное ").number(2).power("32");
    // The line before ends in the value: it is not written a second time.
    sheet.add(std::move(b));
}

}  // namespace

// Settles the exact determinant first, then lets one writer fill the sheet, and calls finish last
// so that the overflow note follows the value.
Sheet solve(Method method, const IntMatrix &a, int order, Line line, const std::string &value)
{
    Sheet sheet;
    // Returns before Block is built, so the matrix is not checked for such an order.
    if (order < 1)
        return sheet;
    sheet.style = written::IndexStyle::forLargest(order);
    const Block block(a, order);
    const Big det = block.det(value);
    const QString why = whyNot(method, order);
    if (!why.isEmpty()) {
        sheet.add(why);
        sheet.add(valueLine(sheet, det));
    } else {
        switch (method) {
        case Method::FirstColumn: firstColumn(sheet, block, det); break;
        case Method::Line:
            // Checked only here, since the other methods ignore `line`.
            if (line.index < 0 || line.index >= order)
                throw RangeError();
            byLine(sheet, block, line, det);
            break;
        case Method::Sarrus: sarrus(sheet, block); break;
        case Method::Gauss: gauss(sheet, block); break;
        }
    }
    finish(sheet, det);
    return sheet;
}

}  // namespace detsteps
