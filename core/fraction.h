// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

// Exact fractions for the pupil's own row operations: every value is kept in
// lowest terms with a positive denominator, and is shown either as that
// fraction or as a decimal with its period, never as a rounded binary number.
namespace num {

// How a value is shown: "−3/4" or "−0,75", "1/3" or "0,(3)".
enum class Style { Fraction, Decimal };

// A rational number (FLINT's fmpq, kept opaque so that users of this header
// need no FLINT headers). A value: copies are independent.
class Fraction {
public:
    Fraction() noexcept = default;  // 0
    Fraction(long value);           // implicit: 2 * x reads naturally
    // num / den; den must not be 0 (RangeError).
    static Fraction ratio(long num, long den);
    // A fraction written with decimal digits and an optional leading '-':
    // "-123456", "7"; the denominator must not be 0 (RangeError). Texts with
    // other characters throw RangeError too; parse() is for what pupils type.
    static Fraction fromDigits(const std::string &num, const std::string &den = "1");

    Fraction(const Fraction &other);
    Fraction(Fraction &&other) noexcept : q_(other.q_) { other.q_ = {}; }
    Fraction &operator=(const Fraction &other);
    Fraction &operator=(Fraction &&other) noexcept
    {
        std::swap(q_, other.q_);
        return *this;
    }
    ~Fraction();

    bool isZero() const noexcept { return q_.num == 0; }
    int sign() const noexcept;
    bool isInteger() const noexcept;
    bool isOne() const noexcept;

    Fraction operator-() const;
    Fraction &operator+=(const Fraction &o);
    Fraction &operator-=(const Fraction &o);
    Fraction &operator*=(const Fraction &o);
    Fraction &operator/=(const Fraction &o);  // o must not be 0 (RangeError)
    friend Fraction operator+(Fraction a, const Fraction &b) { return a += b; }
    friend Fraction operator-(Fraction a, const Fraction &b) { return a -= b; }
    friend Fraction operator*(Fraction a, const Fraction &b) { return a *= b; }
    friend Fraction operator/(Fraction a, const Fraction &b) { return a /= b; }
    friend bool operator==(const Fraction &a, const Fraction &b) noexcept;

    // "−3/4", "5", "0" (Style::Fraction); "−0,75", "0,(3)", "1,2(45)"
    // (Style::Decimal). A decimal whose digits after the comma, the period
    // included, would be more than kMaxDecimals long is rounded to ten places
    // and marked "≈", the only rounding there is.
    QString text(Style style = Style::Fraction) const;
    // The same as a factor or after an operator, as core/written.h writes
    // numbers: in brackets when negative or a fraction ("(−2)", "(1/2)", "3",
    // "0,5").
    QString factorText(Style style = Style::Fraction) const;
    // LaTeX math: "-\frac{3}{4}", "0{,}(3)".
    QString latex(Style style = Style::Fraction) const;

    std::string numeratorDigits() const;
    std::string denominatorDigits() const;

    static constexpr int kMaxDecimals = 24;

private:
    friend struct FractionAccess;
    // The storage of an fmpq: numerator and denominator, each an fmpz (a
    // small integer in place or a tagged pointer); 0/1 is FLINT's own zero.
    struct Storage {
        std::intptr_t num = 0;
        std::intptr_t den = 1;
    };
    Storage q_;
};

// What a pupil typed in a cell or the factor field, read: the value, or why
// it is no number (a sentence to show beside the field). Accepted: whole
// numbers, decimals with a comma or a full stop ("0,25", "0.25"), fractions
// of whole numbers ("1/3", "-2/4", "2/-4") and periodic decimals ("0,(3)",
// "1,2(45)"); '−' (U+2212) counts as '-', spaces round the text are dropped.
struct Reading {
    std::optional<Fraction> value;
    QString refusal;  // empty when value is set
};
Reading parseFraction(const QString &text);

}  // namespace num
