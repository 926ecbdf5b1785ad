// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/determinant.h"

#include <cstddef>
#include <cstdint>

namespace det32 {

// Unsigned arithmetic is defined modulo 2^32; converting back to int is
// modular too (C++20).
int add(int x, int y) { return int(std::uint32_t(x) + std::uint32_t(y)); }
int sub(int x, int y) { return int(std::uint32_t(x) - std::uint32_t(y)); }
// Going through unsigned keeps an overflowing product defined: 65536 * 65536 is 2^32 and wraps to
// 0, where a signed product would be undefined.
int mul(int x, int y) { return int(std::uint32_t(x) * std::uint32_t(y)); }

void Minor(const IntMatrix &a, IntMatrix &minor, int order, int row, int column)
{
    const int size = order > 1 ? order - 1 : 0;
    // assign resizes and zeroes the target, so one buffer can serve many calls. It also means
    // minor must not be the same object as a, whose values are read only after this.
    minor.assign(std::size_t(size), std::vector<int>(std::size_t(size)));
    for (int i = 1; i <= size; ++i) {
        // Indices before the struck row map to themselves and later ones skip it: with row = 2, i
        // = 1 reads row 1 and i = 2 reads row 3. Columns work the same way.
        const int src = i < row ? i : i + 1;
        for (int j = 1; j <= size; ++j) {
            const int srcCol = j < column ? j : j + 1;
            minor[std::size_t(i - 1)][std::size_t(j - 1)] =
                a[std::size_t(src - 1)][std::size_t(srcCol - 1)];
        }
    }
}

int Determinant(const IntMatrix &a, int order)
{
    if (order <= 0)
        return 0;
    auto e = [&a](int r, int c) { return a[std::size_t(r)][std::size_t(c)]; };
    if (order == 1)
        return e(0, 0);
    if (order == 2)
        return sub(mul(e(0, 0), e(1, 1)), mul(e(1, 0), e(0, 1)));
    if (order == 3) {
        int s = mul(mul(e(0, 0), e(1, 1)), e(2, 2));
        s = add(s, mul(mul(e(0, 1), e(1, 2)), e(2, 0)));
        s = add(s, mul(mul(e(0, 2), e(1, 0)), e(2, 1)));
        s = sub(s, mul(mul(e(0, 2), e(1, 1)), e(2, 0)));
        s = sub(s, mul(mul(e(0, 1), e(1, 0)), e(2, 2)));
        s = sub(s, mul(mul(e(0, 0), e(1, 2)), e(2, 1)));
        return s;
    }
    int sum = 0;
    int sign = 1;
    // The buffer is refilled on each pass, while the recursive call only reads it and builds its
    // own smaller minors in its own local.
    IntMatrix minor;
    for (int i = 1; i <= order; ++i) {
        Minor(a, minor, order, i, 1);
        // The column is fixed at 1, so the cofactor sign depends on the row alone: + for row 1, -
        // for row 2, and so on.
        sum = add(sum, mul(mul(e(i - 1, 0), sign), Determinant(minor, order - 1)));
        sign = -sign;
    }
    return sum;
}

}  // namespace det32
