// SPDX-License-Identifier: GPL-3.0-or-later
// A Decimal read from a text and written as one: parse, the layout of
// num::floatText, and the display rounded once to 15 digits.
#include <QString>

#include <memory>
#include <string>
#include <utility>

#include "core/decimal.h"
#include "core/decimalparts.h"
#include "core/numconv.h"

namespace num {

using namespace detail;

namespace {

// A number ready for layout: significant digits (the first not 0) and the
// exponent of the first one.
struct Shown {
    bool negative = false;
    std::string digits;
    std::int64_t lead = 0;
};

// The layout of floatText: trailing zeros dropped; scientific form when the
// leading exponent is >= 15 or < -4.
QString layout(Shown s)
{
    while (s.digits.size() > 1 && s.digits.back() == '0')
        s.digits.pop_back();
    std::string out;
    if (s.negative)
        out += '-';
    if (s.lead >= kShownDigits || s.lead < -4) {
        out += s.digits[0];
        if (s.digits.size() > 1) {
            out += ',';
            out.append(s.digits, 1);
        }
        out += 'E';
        out += std::to_string(s.lead);
    } else if (s.lead >= 0) {
        const std::size_t intLength = std::size_t(s.lead) + 1;
        if (s.digits.size() <= intLength) {
            out += s.digits;
            out.append(intLength - s.digits.size(), '0');
        } else {
            out.append(s.digits, 0, intLength);
            out += ',';
            out.append(s.digits, intLength);
        }
    } else {
        out += "0,";
        out.append(std::size_t(-s.lead - 1), '0');
        out += s.digits;
    }
    return QString::fromLatin1(out);
}

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

Decimal Decimal::parse(const QString &text)
{
    // parseFloat decides what is a number, so both read the same texts and
    // refuse the others with the same message; it also says which tiny
    // magnitudes it flushes to zero.
    if (parseFloat(text) == 0)
        return Decimal();

    // The text is valid and its value not zero: sign, digits, one optional
    // comma, optional exponent.
    const qsizetype size = text.size();
    qsizetype i = 0;
    bool negative = false;
    if (text[i] == u'-' || text[i] == u'+') {
        negative = text[i] == u'-';
        ++i;
    }
    std::string digits;
    digits.reserve(std::size_t(size));
    std::int64_t fracDigits = 0;
    bool inFraction = false;
    for (; i < size && (isAsciiDigit(text[i]) || text[i] == u','); ++i) {
        if (text[i] == u',') {
            inFraction = true;
            continue;
        }
        if (inFraction)
            ++fracDigits;
        if (digits.empty() && text[i] == u'0')
            continue;  // leading zeros
        digits += char(text[i].unicode());
    }
    std::int64_t exponent = 0;
    if (i < size) {  // 'E' or 'e'
        ++i;
        bool negativeExponent = false;
        if (text[i] == u'-' || text[i] == u'+') {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        // A non-zero value in the double's range has an exponent within a few
        // hundred of the number of digits; the cap only keeps this in range.
        for (; i < size; ++i)
            if (exponent < (std::int64_t(1) << 56))
                exponent = exponent * 10 + (text[i].unicode() - u'0');
        if (negativeExponent)
            exponent = -exponent;
    }

    Decimal d;
    fmpz_set_str(A::m(d), digits.c_str(), 10);
    if (negative)
        fmpz_neg(A::m(d), A::m(d));
    d.exponent_ = checkedExponent(__int128(exponent) - fracDigits);
    normalise(A::m(d), d.exponent_);
    return d;
}

struct DisplayPowers::Impl {
    Pow10Cache cache;
};

DisplayPowers::DisplayPowers() : impl_(std::make_unique<Impl>()) {}
DisplayPowers::~DisplayPowers() = default;

QString Decimal::toDisplay() const { return display(nullptr); }

QString Decimal::toDisplay(DisplayPowers &powers) const { return display(&powers.impl_->cache); }

QString Decimal::display(void *cache) const
{
    if (isZero())
        return QStringLiteral("0");
    auto *powers = static_cast<Pow10Cache *>(cache);
    const fmpz *m = A::m(*this);
    Shown s;
    s.negative = sign() < 0;
    const std::int64_t count = num::digitCount(m, powers);
    s.lead = exponent_ + (count - 1);
    if (count <= kShownDigits) {
        s.digits = absDigits(m);
        return layout(std::move(s));
    }
    // Round to 15 digits, a tie away from zero: q = |m| / 10^d, up when the
    // remainder is at least half of 10^d.
    const std::uint64_t dropped = std::uint64_t(count - kShownDigits);
    std::uint64_t q = 0;
    bool up = false;
    if (!COEFF_IS_MPZ(*m)) {
        const std::uint64_t v = std::uint64_t(std::abs(*m));
        const std::uint64_t divisor = kPow10[dropped];
        q = v / divisor;
        up = v % divisor >= divisor / 2;  // divisor is even
    } else {
        Fmpz own, quotient, remainder;
        const fmpz *power = &own.v;
        if (dropped < std::uint64_t(kPow10Count))
            fmpz_set_ui(&own.v, kPow10[dropped]);
        else if (powers && dropped <= kMaxAlignment)
            power = powers->power(dropped);
        else
            setPow10(&own.v, dropped);
        fmpz_abs(&quotient.v, m);
        fmpz_tdiv_qr(&quotient.v, &remainder.v, &quotient.v, power);
        fmpz_mul_2exp(&remainder.v, &remainder.v, 1);
        q = fmpz_get_ui(&quotient.v);
        up = fmpz_cmp(&remainder.v, power) >= 0;
    }
    if (up && ++q == kPow10[kShownDigits]) {
        q = kPow10[kShownDigits - 1];  // 9,999...95 -> 10
        ++s.lead;
    }
    s.digits = std::to_string(q);
    return layout(std::move(s));
}

QString Decimal::toExactString() const
{
    if (isZero())
        return QStringLiteral("0");
    const fmpz *m = A::m(*this);
    Shown s;
    s.negative = sign() < 0;
    s.digits = absDigits(m);
    s.lead = exponent_ + std::int64_t(s.digits.size() - 1);
    return layout(std::move(s));
}

}  // namespace num
