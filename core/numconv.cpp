// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numconv.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "core/errors.h"

namespace num {

namespace {

// Only ASCII digits count: QChar::isDigit() would also let full-width and
// other script digits through.
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int digitValue(QChar c) { return c.unicode() - u'0'; }

// Significant digits of the largest double as floatText writes it (E308).
constexpr std::string_view kLargestWritten = "179769313486232";

[[noreturn]] void failInteger(const QString &text)
{
    throw ConvertError(("'" + text + "' is not a valid integer value").toStdString());
}

[[noreturn]] void failFloat(const QString &text)
{
    throw ConvertError(("'" + text + "' is not a valid floating point value").toStdString());
}

}  // namespace

int parseInt(const QString &text)
{
    const qsizetype size = text.size();
    qsizetype i = 0;
    bool negative = false;
    if (i < size && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == size)
        failInteger(text);

    // The magnitude is built unsigned against the limit of its sign, so the
    // one value without a positive counterpart, -2147483648, fits as well.
    const std::uint32_t limit = negative ? 2147483648u : 2147483647u;
    std::uint32_t magnitude = 0;
    for (; i < size; ++i) {
        if (!isAsciiDigit(text[i]))
            failInteger(text);
        const auto digit = std::uint32_t(digitValue(text[i]));
        if (magnitude > (limit - digit) / 10)
            failInteger(text);
        magnitude = magnitude * 10 + digit;
    }
    return negative ? int(-std::int64_t(magnitude)) : int(magnitude);
}

double parseFloat(const QString &text)
{
    const qsizetype size = text.size();
    qsizetype i = 0;

    // The text is checked here and rewritten in the form from_chars reads:
    // point separator, no '+', a digit on both sides of the point.
    std::string ascii;
    ascii.reserve(std::size_t(size) + 2);

    bool negative = false;
    if (i < size && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        if (negative)
            ascii += '-';
        ++i;
    }

    // Decimal exponent of the leading non-zero digit before any exponent part
    // is applied; it tells overflow from underflow when from_chars refuses.
    std::int64_t leadExponent = 0;
    bool seenNonZero = false;
    // The digits from the leading non-zero one on, for the overflow check.
    std::string significant;

    const qsizetype intStart = i;
    for (; i < size && isAsciiDigit(text[i]); ++i) {
        if (seenNonZero)
            ++leadExponent;
        else if (text[i] != u'0')
            seenNonZero = true;
        if (seenNonZero)
            significant += char(text[i].unicode());
        ascii += char(text[i].unicode());
    }
    const qsizetype intDigits = i - intStart;
    if (intDigits == 0)
        ascii += '0';

    qsizetype fracDigits = 0;
    if (i < size && text[i] == u',') {
        ++i;
        const qsizetype fracStart = i;
        for (; i < size && isAsciiDigit(text[i]); ++i) {
            if (!seenNonZero) {
                --leadExponent;
                seenNonZero = text[i] != u'0';
            }
            if (seenNonZero)
                significant += char(text[i].unicode());
            if (i == fracStart)
                ascii += '.';
            ascii += char(text[i].unicode());
        }
        fracDigits = i - fracStart;
    }
    if (intDigits + fracDigits == 0)
        failFloat(text);

    std::int64_t exponent = 0;
    if (i < size && (text[i] == u'E' || text[i] == u'e')) {
        ascii += 'e';
        ++i;
        bool negativeExponent = false;
        if (i < size && (text[i] == u'-' || text[i] == u'+')) {
            negativeExponent = text[i] == u'-';
            if (negativeExponent)
                ascii += '-';
            ++i;
        }
        const qsizetype expStart = i;
        for (; i < size && isAsciiDigit(text[i]); ++i) {
            // Far past any double's range; saturating keeps the sum below from overflowing.
            if (exponent < 100000)
                exponent = exponent * 10 + digitValue(text[i]);
            ascii += char(text[i].unicode());
        }
        if (i == expStart)
            failFloat(text);
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != size)
        failFloat(text);

    double value = 0;
    const char *const first = ascii.data();
    const char *const last = first + ascii.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec == std::errc() && end == last && std::isfinite(value))
        return value;
    // Too small for a denormal: the value is zero, as the hardware would
    // flush it. Too large stays an error.
    if (ec == std::errc::result_out_of_range && seenNonZero && leadExponent + exponent < 0)
        return negative ? -0.0 : 0.0;
    // The largest double is written rounded to 15 digits, 1,79769313486232E308,
    // which lies above it. Up to that text a value is the largest double, so a
    // written result reads back; anything larger is a real overflow.
    if (ec == std::errc::result_out_of_range && leadExponent + exponent == 308) {
        while (!significant.empty() && significant.back() == '0')
            significant.pop_back();
        if (significant <= kLargestWritten)
            return negative ? -std::numeric_limits<double>::max()
                            : std::numeric_limits<double>::max();
    }
    failFloat(text);
}

QString intText(int value)
{
    char buffer[16];  // "-2147483648" is the longest
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    Q_ASSERT(ec == std::errc());
    return QString::fromLatin1(buffer, end - buffer);
}

QString floatText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");  // also for -0.0

    // "-d.ddddddddddddddde-ddd" at most. The exponent is taken after rounding,
    // so 999999999999999.9 becomes 1E15 rather than a 16-digit integer part.
    char buffer[32];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    Q_ASSERT(ec == std::errc());

    const char *p = buffer;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    std::string digits;
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    ++p;  // 'e'
    const bool negativeExponent = *p == '-';
    ++p;  // sign
    int exponent = 0;
    for (; p != end; ++p)
        exponent = exponent * 10 + (*p - '0');
    if (negativeExponent)
        exponent = -exponent;

    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out;
    if (negative)
        out += '-';
    if (exponent >= 15 || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += ',';
            out.append(digits, 1);
        }
        out += 'E';
        out += std::to_string(exponent);
    } else if (exponent >= 0) {
        const std::size_t intLength = std::size_t(exponent) + 1;
        if (digits.size() <= intLength) {
            out += digits;
            out.append(intLength - digits.size(), '0');
        } else {
            out.append(digits, 0, intLength);
            out += ',';
            out.append(digits, intLength);
        }
    } else {
        out += "0,";
        out.append(std::size_t(-exponent - 1), '0');
        out += digits;
    }
    return QString::fromLatin1(out);
}

}  // namespace num
