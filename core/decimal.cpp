// SPDX-License-Identifier: GPL-3.0-or-later
// The value: construction, arithmetic, comparison and conversion of one
// Decimal. Texts are in decimaltext.cpp, matrices in decimalmatrix.cpp and
// decimalproduct.cpp.
#include "core/decimal.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

#include "core/decimalparts.h"

namespace num {

using namespace detail;

// Holds a value as a FLINT integer times a power of ten, with trailing zeros moved into the
// exponent: 1200 is 12 * 10^2. Arithmetic that can create such zeros ends in normalise, and
// equality relies on that single form. Addition, subtraction and ordering align by scaling up the
// operand with the larger exponent, so no digit is lost. A long mantissa lives in memory of its
// own, which is why copying and destruction go through FLINT.
Decimal::Decimal(int value) : mantissa_(value)
{
    // Any int is a small fmpz.
    normalise(A::m(*this), exponent_);
}

Decimal Decimal::fromInt64(std::int64_t value)
{
    Decimal d;
    // A 64-bit value can be too wide for an fmpz's in-place form, so FLINT must store it rather
    // than the word being set directly.
    fmpz_set_si(A::m(d), slong(value));
    normalise(A::m(d), d.exponent_);
    return d;
}

Decimal::Decimal(const Decimal &other) : exponent_(other.exponent_)
{
    // Copying the word alone would leave two values owning the same big integer, and both
    // destructors would release it.
    fmpz_init_set(A::m(*this), A::m(other));
}

Decimal &Decimal::operator=(const Decimal &other)
{
    fmpz_set(A::m(*this), A::m(other));
    exponent_ = other.exponent_;
    return *this;
}

Decimal::~Decimal() { fmpz_clear(A::m(*this)); }

int Decimal::sign() const noexcept { return fmpz_sgn(A::m(*this)); }

namespace {

void addOrSubtract(Decimal &a, const Decimal &b, bool subtract)
{
    // Zero has exponent 0, so aligning with it could scale a long way for nothing, or even throw.
    if (b.isZero())
        return;
    fmpz *am = A::m(a);
    const fmpz *bm = A::m(b);
    std::int64_t &ae = A::e(a);
    const std::int64_t be = b.exponent();
    const auto apply = [subtract](fmpz *out, const fmpz *x, const fmpz *y) {
        if (subtract)
            fmpz_sub(out, x, y);
        else
            fmpz_add(out, x, y);
    };
    if (a.isZero()) {
        fmpz_set(am, bm);
        if (subtract)
            fmpz_neg(am, am);
        ae = be;
        return;  // already normalised
    }
    if (ae == be) {
        apply(am, am, bm);
    } else if (ae > be) {
        // a gets b's exponent; b stays as it is (it may be a itself only when
        // the exponents are equal).
        scaleByPow10(am, am, std::uint64_t(__int128(ae) - be));
        apply(am, am, bm);
        ae = be;
    } else {
        // b must not change, so it is scaled in a copy: for 12,5 + 3, that is 125 * 10^-1 + 3 *
        // 10^0, the 3 becomes 30 and the sum 155 * 10^-1.
        Fmpz scaled;
        scaleByPow10(&scaled.v, bm, std::uint64_t(__int128(be) - ae));
        apply(am, am, &scaled.v);
    }
    // 0,5 + 0,5 gives 10 * 10^-1 and is stored as 1 * 10^0; a difference that cancels out gets
    // exponent 0.
    normalise(am, ae);
}

}  // namespace

Decimal &Decimal::operator+=(const Decimal &other)
{
    addOrSubtract(*this, other, false);
    return *this;
}

Decimal &Decimal::operator-=(const Decimal &other)
{
    addOrSubtract(*this, other, true);
    return *this;
}

Decimal &Decimal::operator*=(const Decimal &other)
{
    if (isZero() || other.isZero()) {
        fmpz_zero(A::m(*this));
        exponent_ = 0;
        return *this;
    }
    // Checked before the mantissas are multiplied, so an overflow here leaves the value as it was.
    exponent_ = checkedExponent(__int128(exponent_) + other.exponent_);
    fmpz_mul(A::m(*this), A::m(*this), A::m(other));
    normalise(A::m(*this), exponent_);  // 5 * 2 = 10
    return *this;
}

Decimal &Decimal::operator*=(int factor)
{
    // A factor of 0 needs no case of its own, as normalise resets the exponent.
    fmpz_mul_si(A::m(*this), A::m(*this), factor);
    normalise(A::m(*this), exponent_);
    return *this;
}

Decimal Decimal::operator-() const &
{
    Decimal d(*this);
    fmpz_neg(A::m(d), A::m(d));
    return d;
}

Decimal Decimal::operator-() &&
{
    Decimal d(std::move(*this));
    fmpz_neg(A::m(d), A::m(d));
    return d;
}

bool operator==(const Decimal &a, const Decimal &b) noexcept
{
    return a.exponent_ == b.exponent_ && fmpz_equal(A::m(a), A::m(b));
}

std::strong_ordering operator<=>(const Decimal &a, const Decimal &b)
{
    const int sa = a.sign();
    const int sb = b.sign();
    if (sa != sb || sa == 0)
        return sa <=> sb;
    // Same sign: compare magnitudes, first by the leading digit's exponent
    // (sizeinbase may say one digit too many), then aligned.
    const fmpz *am = A::m(a);
    const fmpz *bm = A::m(b);
    const __int128 leadA = __int128(a.exponent_) + fmpz_sizeinbase(am, 10);
    const __int128 leadB = __int128(b.exponent_) + fmpz_sizeinbase(bm, 10);
    int magnitude = 0;
    // Each estimate may be one too high, so only a gap of two or more decides. 1E9 against 5 gives
    // 10 against 1 and needs no scaling; without this shortcut, far-apart exponents would exceed
    // the alignment limit.
    if (leadA > leadB + 1) {
        magnitude = 1;
    } else if (leadB > leadA + 1) {
        magnitude = -1;
    } else if (a.exponent_ == b.exponent_) {
        magnitude = fmpz_cmpabs(am, bm);
    } else if (a.exponent_ > b.exponent_) {
        Fmpz scaled;
        scaleByPow10(&scaled.v, am, std::uint64_t(__int128(a.exponent_) - b.exponent_));
        magnitude = fmpz_cmpabs(&scaled.v, bm);
    } else {
        Fmpz scaled;
        scaleByPow10(&scaled.v, bm, std::uint64_t(__int128(b.exponent_) - a.exponent_));
        magnitude = fmpz_cmpabs(am, &scaled.v);
    }
    // Of two negative values, the one with the larger magnitude is the smaller.
    if (sa < 0)
        magnitude = -magnitude;
    return magnitude <=> 0;
}

double Decimal::toDouble() const
{
    if (isZero())
        return 0;
    const fmpz *m = A::m(*this);
    // The power of ten of the first digit: 12,5 is 125 * 10^-1, so -1 + 2 = 1.
    const std::int64_t lead = exponent_ + (num::digitCount(m) - 1);
    const bool negative = sign() < 0;
    // Doubles end near 1E308 and 1E-324, so 400 either way is certainly outside and no text need
    // be built.
    if (lead > 400)
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    if (lead < -400)
        return negative ? -0.0 : 0.0;
    const std::string text = mantissaDigits() + 'e' + std::to_string(exponent_);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves value alone when out of range, so the leading exponent tells overflow from
    // underflow.
    if (ec == std::errc::result_out_of_range)
        return lead > 0 ? (negative ? -std::numeric_limits<double>::infinity()
                                    : std::numeric_limits<double>::infinity())
                        : (negative ? -0.0 : 0.0);
    return value;
}

std::int64_t Decimal::digitCount() const noexcept
{
    return std::int64_t(fmpz_sizeinbase(A::m(*this), 10));
}

std::string Decimal::mantissaDigits() const
{
    const fmpz *m = A::m(*this);
    return sign() < 0 ? '-' + absDigits(m) : absDigits(m);
}

}  // namespace num
