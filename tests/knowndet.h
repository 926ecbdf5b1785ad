// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Matrices whose determinant is known without computing one, for checking the
// determinant at orders the cofactor expansion cannot reach.
#include <QRandomGenerator>
#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>
#include <vector>
#include "core/intmatrix.h"

namespace knowndet {

using ::IntMatrix;

// A non-negative whole number in base 10^9, least significant limb first:
// just enough arithmetic to form a product of many 32-bit factors.
struct Big {
    std::vector<std::uint64_t> limbs{1};
    void times(std::uint64_t f)
    {
        std::uint64_t carry = 0;
        for (auto &l : limbs) {
            const unsigned __int128 v = (unsigned __int128)l * f + carry;
            l = std::uint64_t(v % 1000000000u);
            carry = std::uint64_t(v / 1000000000u);
        }
        while (carry) {
            limbs.push_back(carry % 1000000000u);
            carry /= 1000000000u;
        }
    }
    std::string decimal() const
    {
        std::string s = std::to_string(limbs.back());
        for (size_t i = limbs.size() - 1; i-- > 0;) {
            const std::string part = std::to_string(limbs[i]);
            s += std::string(9 - part.size(), '0') + part;
        }
        return s;
    }
};

// A matrix whose determinant is known without computing one: an upper
// triangular matrix with the given diagonal and arbitrary entries above it,
// its rows then put in a random order. Returns the matrix and its determinant.
inline std::pair<IntMatrix, std::string> scrambledTriangular(const std::vector<int> &diagonal,
                                                             QRandomGenerator &rng)
{
    const size_t n = diagonal.size();
    IntMatrix u(n, std::vector<int>(n));
    Big product;
    bool negative = false;
    for (size_t i = 0; i < n; ++i) {
        u[i][i] = diagonal[i];
        for (size_t j = i + 1; j < n; ++j)
            u[i][j] = int(rng.generate());
        if (diagonal[i] == 0)
            product.limbs = {0};
        else
            product.times(std::uint64_t(std::abs(std::int64_t(diagonal[i]))));
        negative ^= diagonal[i] < 0;
    }
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t(0));
    std::shuffle(order.begin(), order.end(), rng);
    // The permutation's sign from its cycles: each cycle of length L adds L-1 swaps.
    std::vector<bool> seen(n);
    for (size_t i = 0; i < n; ++i) {
        size_t len = 0;
        for (size_t j = i; !seen[j]; j = order[j], ++len)
            seen[j] = true;
        if (len > 0 && (len - 1) % 2 == 1)
            negative = !negative;
    }
    IntMatrix a(n);
    for (size_t i = 0; i < n; ++i)
        a[i] = u[order[i]];
    std::string value = product.decimal();
    if (negative && value != "0")
        value = "-" + value;
    return {a, value};
}

}  // namespace knowndet
