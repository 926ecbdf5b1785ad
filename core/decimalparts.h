// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the files of the exact decimals share: a Decimal's mantissa as FLINT
// sees it, the bounds on exponents and alignments, powers of ten and the
// normal form. For core/decimal*.cpp only; nothing else sees FLINT's side.
#include <flint/flint.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <type_traits>

#include "core/errors.h"
#include "core/flint.h"

namespace num {

// Defined beside Decimal in core/decimal.h.
struct DecimalAccess;

// The header holds the fmpz as a plain word so that it needs no FLINT header;
// an fmpz is exactly such a word (a small value, or a tagged pointer).
static_assert(std::is_same_v<fmpz, std::intptr_t>);

namespace detail {

using A = DecimalAccess;

// Exponents stay well inside 64 bits, so a leading-digit exponent
// (exponent + digits - 1) never overflows either.
inline constexpr __int128 kMaxExponent = __int128(1) << 62;
// Aligning two exponents this far apart would need that many digits; a
// calculator's numbers never get there, a runaway loop would take the memory.
inline constexpr std::uint64_t kMaxAlignment = 10'000'000;

inline constexpr std::uint64_t kPow10[] = {1ull,
                                           10ull,
                                           100ull,
                                           1000ull,
                                           10000ull,
                                           100000ull,
                                           1000000ull,
                                           10000000ull,
                                           100000000ull,
                                           1000000000ull,
                                           10000000000ull,
                                           100000000000ull,
                                           1000000000000ull,
                                           10000000000000ull,
                                           100000000000000ull,
                                           1000000000000000ull,
                                           10000000000000000ull,
                                           100000000000000000ull,
                                           1000000000000000000ull,
                                           10000000000000000000ull};
inline constexpr int kPow10Count = int(sizeof kPow10 / sizeof kPow10[0]);

inline constexpr int kShownDigits = 15;

[[noreturn]] inline void overflow() { throw AppError("Floating point overflow"); }

inline std::int64_t checkedExponent(__int128 value)
{
    if (value > kMaxExponent || value < -kMaxExponent)
        overflow();
    return std::int64_t(value);
}

using Fmpz = exact::Integer;
using FmpzMat = exact::Matrix;

inline void setPow10(fmpz *out, std::uint64_t count)
{
    fmpz_set_ui(out, 10);
    fmpz_pow_ui(out, out, ulong(count));
}

// out = in * 10^count; out and in may be the same.
inline void scaleByPow10(fmpz *out, const fmpz *in, std::uint64_t count)
{
    if (count < std::uint64_t(kPow10Count)) {
        fmpz_mul_ui(out, in, kPow10[count]);
        return;
    }
    if (count > kMaxAlignment)
        overflow();
    Fmpz power;
    setPow10(&power.v, count);
    fmpz_mul(out, in, &power.v);
}

// Strips the mantissa's trailing zeros into the exponent; 0 gets exponent 0.
inline void normalise(fmpz *m, std::int64_t &e)
{
    if (fmpz_is_zero(m)) {
        e = 0;
        return;
    }
    std::int64_t removed = 0;
    if (!COEFF_IS_MPZ(*m)) {
        slong v = *m;
        while (v % 10 == 0) {
            v /= 10;
            ++removed;
        }
        fmpz_set_si(m, v);
    } else if (fmpz_fdiv_ui(m, 10) == 0) {
        const fmpz ten = 10;  // a small fmpz is its own value
        removed = fmpz_remove(m, m, &ten);
    }
    if (removed != 0)
        e = checkedExponent(__int128(e) + removed);
}

// Powers of ten shared by the cells of one product or one display of a
// matrix, so that each is raised once.
class Pow10Cache {
public:
    Pow10Cache() = default;
    Pow10Cache(const Pow10Cache &) = delete;
    Pow10Cache &operator=(const Pow10Cache &) = delete;
    ~Pow10Cache()
    {
        for (auto &[count, p] : powers_)
            fmpz_clear(&p);
    }

    // out = in * 10^count
    void scale(fmpz *out, const fmpz *in, std::uint64_t count)
    {
        if (count < std::uint64_t(kPow10Count) || count > kMaxAlignment) {
            scaleByPow10(out, in, count);
            return;
        }
        fmpz_mul(out, in, power(count));
    }

    // 10^count, count <= kMaxAlignment.
    const fmpz *power(std::uint64_t count)
    {
        auto [it, added] = powers_.try_emplace(count, 0);
        if (added)
            setPow10(&it->second, count);
        return &it->second;
    }

private:
    std::map<std::uint64_t, fmpz> powers_;
};

inline int digitCountSmall(std::uint64_t v)
{
    int n = 1;
    while (n < kPow10Count && v >= kPow10[n])
        ++n;
    return n;
}

// Number of decimal digits of |m|, m not zero; the power compared with
// from `powers` if given.
inline std::int64_t digitCount(const fmpz *m, Pow10Cache *powers = nullptr)
{
    if (!COEFF_IS_MPZ(*m))
        return digitCountSmall(std::uint64_t(std::abs(*m)));
    // sizeinbase is exact or one too large.
    const auto n = std::int64_t(fmpz_sizeinbase(m, 10));
    if (powers && std::uint64_t(n - 1) <= kMaxAlignment)
        return fmpz_cmpabs(m, powers->power(std::uint64_t(n - 1))) < 0 ? n - 1 : n;
    Fmpz power;
    setPow10(&power.v, ulong(n - 1));
    return fmpz_cmpabs(m, &power.v) < 0 ? n - 1 : n;
}

inline std::string absDigits(const fmpz *m)
{
    if (!COEFF_IS_MPZ(*m))
        return std::to_string(std::uint64_t(std::abs(*m)));
    Fmpz magnitude;
    fmpz_abs(&magnitude.v, m);
    return exact::digits(&magnitude.v);
}

}  // namespace detail

}  // namespace num
