// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fraction.h"

#include <algorithm>
#include <cstddef>

#include "core/errors.h"
#include "core/flint.h"

namespace num {

// Exact fractions on top of FLINT: the storage q_ is viewed as an fmpq through FractionAccess,
// which holds only while the sizes asserted here agree. Typed text goes through parseFraction() to
// readFraction() or readDecimal(), which give a value or a refusal in words. On the way out text()
// writes a fraction, an exact decimal with its period, or a rounded one, and factorText() and
// latex() build on it. Values are kept in lowest terms, which comparison, the integer test and the
// period search rely on.
static_assert(sizeof(fmpq) == 2 * sizeof(std::intptr_t) && sizeof(fmpz) == sizeof(std::intptr_t));

struct FractionAccess {
    static fmpq *q(Fraction &f) { return reinterpret_cast<fmpq *>(&f.q_); }
    static const fmpq *q(const Fraction &f) { return reinterpret_cast<const fmpq *>(&f.q_); }
};

namespace {

using A = FractionAccess;
const QChar kMinus(0x2212);

QString digitText(const fmpz *x) { return QString::fromStdString(exact::digits(x)); }

// Whether text is a whole number as typed: an optional '-' and digits.
bool isWhole(const QString &text)
{
    // Both an empty text and a lone '-' end here, with no digit to read.
    qsizetype i = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (i == text.size())
        return false;
    // isDigit() also accepts the digits of other scripts, which toLatin1() in setDigits() could
    // not carry over, hence the ASCII limit.
    for (; i < text.size(); ++i)
        if (!text[i].isDigit() || text[i].unicode() > 127)
            return false;
    return true;
}

// Empty text counts as 0, which readDecimal() needs for the missing decimals of 0,(3). The result
// of the conversion is not checked, so callers pass only what has already been found to be digits
// with an optional '-'.
void setDigits(fmpz *out, const QString &text)
{
    if (text.isEmpty()) {
        fmpz_zero(out);
        return;
    }
    const QByteArray latin = text.toLatin1();
    fmpz_set_str(out, latin.constData(), 10);
}

// n = 0 gives 1, so a number without decimals is scaled by 1.
void powerOfTen(fmpz *out, qsizetype n)
{
    fmpz_set_ui(out, 10);
    fmpz_pow_ui(out, out, ulong(n));
}

Reading refuse(const char *why) { return {std::nullopt, QString::fromUtf8(why)}; }

const char *const kNoNumber =
    "Это не число: можно вводить целые числа (5), десятичные дроби (0,25), обыкновенные дроби "
    "(1/3) и периодические дроби (0,(3))";

Reading readFraction(const QString &t, qsizetype slash)
{
    if (t.indexOf(QLatin1Char('/'), slash + 1) >= 0)
        return refuse("В записи дроби может быть только одна черта «/»");
    const QString top = t.left(slash).trimmed();
    const QString bottom = t.mid(slash + 1).trimmed();
    if (top.isEmpty())
        return refuse("Перед чертой дроби «/» нет числителя");
    if (bottom.isEmpty())
        return refuse("После черты дроби «/» нет знаменателя");
    if (!isWhole(top) || !isWhole(bottom))
        return refuse("Числитель и знаменатель дроби — целые числа, например 3/4 или -2/5");
    Fraction f;
    exact::Integer n, d;
    setDigits(&n.v, top);
    setDigits(&d.v, bottom);
    if (fmpz_is_zero(&d.v))
        return refuse("Знаменатель не может быть равен 0");
    // This reduces the fraction and moves the sign to the numerator: 6/-4 is stored as −3/2.
    fmpq_set_fmpz_frac(A::q(f), &n.v, &d.v);
    return {f, {}};
}

Reading readDecimal(const QString &t)
{
    qsizetype i = 0;
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (negative)
        i = 1;
    QString whole, decimals, period;
    // The three flags only ever go from false to true, and together they say which part a digit
    // belongs to: whole, then decimals, then period.
    bool separator = false, open = false, closed = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (closed)
            return refuse("После периода в скобках ничего не пишут: 1,2(45)");
        if (c.isDigit() && c.unicode() <= 127) {
            (open ? period : separator ? decimals : whole) += c;
        } else if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (open)
                return refuse("В скобках пишут только цифры периода: 0,(3)");
            if (separator)
                return refuse("В числе может быть только одна запятая");
            separator = true;
        } else if (c == QLatin1Char('(')) {
            if (!separator)
                return refuse("Период пишут в скобках после запятой: 0,(3)");
            if (open)
                return refuse("В числе может быть только один период в скобках");
            open = true;
        } else if (c == QLatin1Char(')')) {
            if (!open)
                return refuse("Закрывающей скобке нет открывающей: 0,(3)");
            if (period.isEmpty())
                return refuse("В скобках пишут период — одну или несколько цифр: 0,(3)");
            closed = true;
        } else if (c == QLatin1Char('-')) {
            // The leading '-' was skipped before the loop, so one met here stands inside the
            // number.
            return refuse("Знак «-» ставят только перед числом");
        } else {
            return refuse(kNoNumber);
        }
    }
    if (open && !closed)
        return refuse("Период не закрыт скобкой: 0,(3)");
    if (whole.isEmpty())
        return refuse(separator ? "Перед запятой нет цифр: 0,25" : kNoNumber);
    // An empty decimals part is allowed when a period follows: 0,(3) passes and "0," does not.
    if (separator && decimals.isEmpty() && period.isEmpty())
        return refuse("После запятой нет цифр: 0,25");

    // whole,decimals(period) = (whole·10^m + decimals + period / (10^p − 1)) / 10^m
    exact::Integer num, den, scale, part;
    // For 1,2(45), m = 1 and p = 2: 1·10 + 2 = 12, then 12·99 + 45 = 1233 over 10·99 = 990, which
    // reduces to 137/110.
    setDigits(&num.v, whole);
    powerOfTen(&scale.v, decimals.size());
    fmpz_mul(&num.v, &num.v, &scale.v);
    setDigits(&part.v, decimals);
    fmpz_add(&num.v, &num.v, &part.v);
    fmpz_set(&den.v, &scale.v);
    if (!period.isEmpty()) {
        exact::Integer nines;
        powerOfTen(&nines.v, period.size());
        fmpz_sub_ui(&nines.v, &nines.v, 1);
        fmpz_mul(&num.v, &num.v, &nines.v);
        setDigits(&part.v, period);
        fmpz_add(&num.v, &num.v, &part.v);
        fmpz_mul(&den.v, &den.v, &nines.v);
    }
    // The sign comes last because the parts were added as magnitudes; a minus kept with the whole
    // part would be lost in -0,5, whose whole part is 0.
    if (negative)
        fmpz_neg(&num.v, &num.v);
    Fraction f;
    fmpq_set_fmpz_frac(A::q(f), &num.v, &den.v);
    return {f, {}};
}

// The decimal digits of |q| after the comma, with the period in brackets, or
// nothing when they would be longer than Fraction::kMaxDecimals.
std::optional<QString> periodicDecimals(const fmpq *q, QString &whole)
{
    exact::Integer a, d, r, digit, rest;
    fmpz_abs(&a.v, fmpq_numref(q));
    fmpz_set(&d.v, fmpq_denref(q));
    // Both numbers are non-negative, so the quotient is the whole part and r/d, below 1, is what
    // the digits must express.
    fmpz_fdiv_qr(&digit.v, &r.v, &a.v, &d.v);
    whole = digitText(&digit.v);
    // The digits before the period: as many as the larger power of 2 or 5
    // in the denominator; the period is what remains of it.
    slong twos = 0, fives = 0;
    fmpz_set(&rest.v, &d.v);
    // The denominator is positive, so both loops end. For 1/12 they take out two 2s and leave 3:
    // two digits come before the period, and the result is 08(3).
    while (fmpz_is_even(&rest.v)) {
        fmpz_fdiv_q_2exp(&rest.v, &rest.v, 1);
        ++twos;
    }
    while (fmpz_divisible_si(&rest.v, 5)) {
        fmpz_divexact_si(&rest.v, &rest.v, 5);
        ++fives;
    }
    const slong before = std::max(twos, fives);
    if (before > Fraction::kMaxDecimals)
        return std::nullopt;
    QString out;
    auto next = [&] {
        // One step of long division: r < d, so the quotient is a single digit from 0 to 9. For
        // 1/12 the remainders run 1, 10, 4, 4 and the digits 0, 8, 3.
        fmpz_mul_ui(&r.v, &r.v, 10);
        fmpz_fdiv_qr(&digit.v, &r.v, &r.v, &d.v);
        out += QChar(char16_t(u'0' + fmpz_get_ui(&digit.v)));
    };
    for (slong i = 0; i < before; ++i)
        next();
    // No other prime factor is left, so the decimal ends here; for an integer the text is empty,
    // which text() takes as a sign to write no comma.
    if (fmpz_is_one(&rest.v))
        return out;
    exact::Integer start;
    // What remains of the denominator has no factor in common with 10, so from here the remainders
    // go round a closed cycle, and the period ends when this one comes back.
    fmpz_set(&start.v, &r.v);
    out += QLatin1Char('(');
    // The remainder equals start before the first digit, so the comparison has to follow the step.
    do {
        // The period can be as long as the remaining denominator less one, 96 digits for 1/97, so
        // the length is checked before each new digit.
        if (out.size() > Fraction::kMaxDecimals)
            return std::nullopt;
        next();
    } while (!fmpz_equal(&r.v, &start.v));
    out += QLatin1Char(')');
    return out;
}

// |q| rounded to ten places, a tie away from zero, trailing zeros dropped.
QString roundedDecimal(const fmpq *q)
{
    exact::Integer scale, n, d;
    powerOfTen(&scale.v, 10);
    fmpz_abs(&n.v, fmpq_numref(q));
    fmpz_mul(&n.v, &n.v, &scale.v);
    // Rounding by whole numbers: floor((2·n·10^10 + d) / 2d) is floor(n·10^10/d + 1/2). For 2/3
    // this is floor((4·10^10 + 3)/6) = 6666666667, hence 0,6666666667.
    fmpz_mul_ui(&n.v, &n.v, 2);
    fmpz_add(&n.v, &n.v, fmpq_denref(q));
    fmpz_mul_ui(&d.v, fmpq_denref(q), 2);
    fmpz_fdiv_q(&n.v, &n.v, &d.v);
    exact::Integer whole, frac;
    fmpz_fdiv_qr(&whole.v, &frac.v, &n.v, &scale.v);
    // The zeros in front must be restored: 0,05 leaves 500000000, nine digits, which unpadded
    // would read as 0,5.
    QString decimals = digitText(&frac.v).rightJustified(10, QLatin1Char('0'));
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    QString out = digitText(&whole.v);
    if (!decimals.isEmpty())
        out += QLatin1Char(',') + decimals;
    return out;
}

}  // namespace

Fraction::Fraction(long value) { fmpq_set_si(A::q(*this), value, 1); }

Fraction Fraction::ratio(long num, long den)
{
    if (den == 0)
        throw RangeError();
    Fraction f;
    // Going through whole numbers of FLINT lets den be negative: ratio(1, -2) becomes −1/2.
    exact::Integer n(num), d(den);
    fmpq_set_fmpz_frac(A::q(f), &n.v, &d.v);
    return f;
}

// Takes ASCII digits with an optional '-', the form numeratorDigits() and denominatorDigits()
// give, so a value written by them reads back equal. Anything else, or a zero denominator, throws
// RangeError.
Fraction Fraction::fromDigits(const std::string &num, const std::string &den)
{
    const QString n = QString::fromStdString(num), d = QString::fromStdString(den);
    if (!isWhole(n) || !isWhole(d))
        throw RangeError();
    exact::Integer a, b;
    setDigits(&a.v, n);
    setDigits(&b.v, d);
    if (fmpz_is_zero(&b.v))
        throw RangeError();
    Fraction f;
    fmpq_set_fmpz_frac(A::q(f), &a.v, &b.v);
    return f;
}

Fraction::Fraction(const Fraction &other)
{
    // fmpq_set() writes into an existing number, so the storage must be initialised first.
    fmpq_init(A::q(*this));
    fmpq_set(A::q(*this), A::q(other));
}

Fraction &Fraction::operator=(const Fraction &other)
{
    fmpq_set(A::q(*this), A::q(other));
    return *this;
}

Fraction::~Fraction() { fmpq_clear(A::q(*this)); }

int Fraction::sign() const noexcept { return fmpq_sgn(A::q(*this)); }
// Enough because of lowest terms: 4/2 is held as 2/1.
bool Fraction::isInteger() const noexcept { return fmpz_is_one(fmpq_denref(A::q(*this))); }
bool Fraction::isOne() const noexcept { return fmpq_is_one(A::q(*this)); }

Fraction Fraction::operator-() const
{
    Fraction out;
    fmpq_neg(A::q(out), A::q(*this));
    return out;
}

Fraction &Fraction::operator+=(const Fraction &o)
{
    fmpq_add(A::q(*this), A::q(*this), A::q(o));
    return *this;
}

Fraction &Fraction::operator-=(const Fraction &o)
{
    fmpq_sub(A::q(*this), A::q(*this), A::q(o));
    return *this;
}

Fraction &Fraction::operator*=(const Fraction &o)
{
    fmpq_mul(A::q(*this), A::q(*this), A::q(o));
    return *this;
}

Fraction &Fraction::operator/=(const Fraction &o)
{
    // Checked before FLINT is called, so a throw leaves this value unchanged.
    if (o.isZero())
        throw RangeError();
    fmpq_div(A::q(*this), A::q(*this), A::q(o));
    return *this;
}

// Equal values have the same numerator and denominator in lowest terms, so no cross-multiplication
// is needed.
bool operator==(const Fraction &a, const Fraction &b) noexcept
{
    return fmpq_equal(A::q(a), A::q(b));
}

QString Fraction::text(Style style) const
{
    const fmpq *q = A::q(*this);
    QString out;
    if (style == Style::Fraction) {
        exact::Integer n;
        // Digits are taken from the absolute value because FLINT would write an ASCII '-', while
        // the text carries the typographic minus.
        fmpz_abs(&n.v, fmpq_numref(q));
        out = digitText(&n.v);
        if (!isInteger())
            out += QLatin1Char('/') + digitText(fmpq_denref(q));
        return sign() < 0 ? kMinus + out : out;
    }
    QString whole;
    if (const std::optional<QString> decimals = periodicDecimals(q, whole)) {
        out = decimals->isEmpty() ? whole : whole + QLatin1Char(',') + *decimals;
        return sign() < 0 ? kMinus + out : out;
    }
    out = roundedDecimal(q);
    // A negative value that rounds to 0 is written without its minus, as ≈0.
    const bool zero = out == QLatin1String("0");
    return QChar(0x2248) + (sign() < 0 && !zero ? kMinus + out : out);
}

QString Fraction::factorText(Style style) const
{
    // An integer has no decimals to look for, so it takes the fraction form in either style.
    // Brackets go round a negative number and round a written fraction: (−2), (1/3), but 0,5 stays
    // bare.
    const QString t = text(isInteger() ? Style::Fraction : style);
    return sign() < 0 || (style == Style::Fraction && !isInteger())
               ? QLatin1Char('(') + t + QLatin1Char(')')
               : t;
}

QString Fraction::latex(Style style) const
{
    const fmpq *q = A::q(*this);
    if (style == Style::Fraction && !isInteger()) {
        exact::Integer n;
        fmpz_abs(&n.v, fmpq_numref(q));
        // The minus stands in front of the whole fraction, not in its numerator.
        return QLatin1String(sign() < 0 ? "-" : "") + QStringLiteral("\\frac{") + digitText(&n.v) +
               QStringLiteral("}{") + digitText(fmpq_denref(q)) + QLatin1Char('}');
    }
    QString t = text(style);
    t.replace(kMinus, QLatin1Char('-'));
    // TeX puts a space after a bare comma in a formula; the braces make it an ordinary sign, so
    // 0{,}25 is set as one number.
    t.replace(QLatin1Char(','), QStringLiteral("{,}"));
    t.replace(QChar(0x2248), QStringLiteral("\\approx "));
    return t;
}

std::string Fraction::numeratorDigits() const { return exact::digits(fmpq_numref(A::q(*this))); }
std::string Fraction::denominatorDigits() const { return exact::digits(fmpq_denref(A::q(*this))); }

Reading parseFraction(const QString &text)
{
    QString t = text.trimmed();
    // The typographic minus that text() prints is accepted as well, so a copied −1/2 can be read
    // back.
    t.replace(kMinus, QLatin1Char('-'));
    if (t.isEmpty())
        return refuse("Пусто: введите число");
    // The limit comes before any conversion and so also bounds the powers of ten readDecimal()
    // builds.
    constexpr qsizetype kLongest = 200;
    if (t.size() > kLongest)
        return refuse("Слишком длинная запись: не больше 200 знаков");
    const qsizetype slash = t.indexOf(QLatin1Char('/'));
    return slash >= 0 ? readFraction(t, slash) : readDecimal(t);
}

}  // namespace num
