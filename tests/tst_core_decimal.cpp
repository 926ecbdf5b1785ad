// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <gmp.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/decimal.h"
#include "core/errors.h"
#include "core/numconv.h"

using num::Decimal;
using num::DecimalMatrix;

namespace {

// The reference: GMP rationals, apart from FLINT, built from the same
// mantissa and exponent the Decimal is typed from.
struct Q {
    // Owned by this object. It has to be in lowest terms with a positive denominator, since
    // mpq_equal compares numerators and denominators as they stand.
    mpq_t v;
    // mpq_init sets the value to 0/1, so a new Q is a usable zero. The running sums start from it,
    // and unary minus is checked as Q() minus a value.
    Q() { mpq_init(v); }
    // GMP numbers own heap memory, so a member-wise copy would be freed twice. This copy is deep,
    // which also lets Q be kept in vectors.
    Q(const Q &o) { mpq_init(v), mpq_set(v, o.v); }
    // Both sides are already initialised, so mpq_set can reuse the target's memory; assigning an
    // object to itself keeps its value.
    Q &operator=(const Q &o)
    {
        mpq_set(v, o.v);
        return *this;
    }
    ~Q() { mpq_clear(v); }
};

// digits (optionally with '-') * 10^exponent.
Q makeQ(const std::string &digits, long exponent)
{
    // "-125" with exponent -4 becomes -125/10000, which is reduced to -1/80.
    Q q;
    mpz_t p;
    mpz_init(p);
    // mpz_set_str takes a leading minus but no plus, and its result is not looked at, so digits
    // must hold an integer in that form.
    mpz_set_str(mpq_numref(q.v), digits.c_str(), 10);
    // The power is built from the exponent's magnitude; its sign decides below whether the power
    // becomes the denominator or multiplies the numerator.
    mpz_ui_pow_ui(p, 10, (unsigned long)(exponent < 0 ? -exponent : exponent));
    if (exponent < 0)
        mpz_set(mpq_denref(q.v), p);
    else
        mpz_mul(mpq_numref(q.v), mpq_numref(q.v), p);
    mpz_clear(p);
    // Needed after setting the parts by hand: GMP's rational functions expect lowest terms, and
    // mpq_equal would call 5/10 and 1/2 different.
    mpq_canonicalize(q.v);
    return q;
}

// A text in the program's number form ("-12,5E-3"), read exactly.
Q qFromText(const QString &text)
{
    // Collects the digits without the comma and lowers the exponent by one per decimal place.
    // "-12,5E-3" gives the digits "-125" and the exponent -1, then -1 - 3 = -4, so the value is
    // -1/80.
    std::string s = text.toStdString();
    std::string digits;
    long exponent = 0;
    std::size_t i = 0;
    // A minus is the one sign taken here; a plus would end up among the digits, where makeQ()
    // cannot use it.
    if (i < s.size() && s[i] == '-')
        digits += s[i++];
    bool fraction = false;
    for (; i < s.size() && s[i] != 'E'; ++i) {
        if (s[i] == ',') {
            fraction = true;
            continue;
        }
        digits += s[i];
        if (fraction)
            --exponent;
    }
    // The loop stopped at the E if there is one, so the exponent starts one character later.
    // Without an E, i has reached the end and the exponent is left as counted.
    if (i < s.size())
        exponent += std::stol(s.substr(i + 1));
    return makeQ(digits, exponent);
}

// GMP returns lowest terms when its operands are in lowest terms, so this and the two functions
// below need no further reduction.
Q add(const Q &a, const Q &b)
{
    Q r;
    mpq_add(r.v, a.v, b.v);
    return r;
}
Q sub(const Q &a, const Q &b)
{
    Q r;
    mpq_sub(r.v, a.v, b.v);
    return r;
}
Q mul(const Q &a, const Q &b)
{
    Q r;
    mpq_mul(r.v, a.v, b.v);
    return r;
}

// The Decimal's exact value as the reference reads it from its own text.
bool sameValue(const Decimal &d, const Q &q)
{
    // Compares by way of the text, so an error in the arithmetic and one in toExactString() both
    // make it fail. No rounding takes place on this path.
    return mpq_equal(qFromText(d.toExactString()).v, q.v);
}

// Gives the value as numerator/denominator, or as an integer alone when the denominator is 1, for
// failure messages.
QByteArray describe(const Q &q)
{
    char *s = mpq_get_str(nullptr, 10, q.v);
    QByteArray out(s);
    void (*freeFunc)(void *, size_t);
    // GMP allocated the string with its own allocator, so it has to be released with the matching
    // function, which also wants the size: the length plus the terminating zero.
    mp_get_memory_functions(nullptr, nullptr, &freeFunc);
    freeFunc(s, std::strlen(s) + 1);
    return out;
}

// The message of the ConvertError a conversion throws; nothing if it returns.
template <class F>
std::optional<std::string> convertErrorOf(F &&convert)
{
    // Exceptions of other types pass through and fail the test. Two results can be compared
    // directly: they are equal if both conversions succeeded, or if both failed with the same
    // message.
    try {
        convert();
    } catch (const ConvertError &e) {
        return e.message();
    }
    return std::nullopt;
}

// A random operand: its mantissa digits and exponent, and its text.
struct Operand {
    // May begin with a minus and may have leading or trailing zeros, so one value is written in
    // many ways.
    std::string digits;
    long exponent;
    QString text() const
    {
        // The digits "-012" with exponent 5 give "-012E5". The reference is built from the two
        // fields and not from this text, so parsing is tested as well.
        return QString::fromStdString(digits) + 'E' + QString::number(exponent);
    }
};

// About one operand in eight is zero; the others have 1 to maxDigits digits and either sign. The
// callers use fixed seeds, so adding or moving a call to rng() changes the cases that follow it.
Operand randomOperand(std::mt19937_64 &rng, int maxDigits, int maxExponent)
{
    Operand o;
    if (rng() % 8 == 0) {
        o.digits.assign(1, '0');  // not = "0": GCC 12 warns falsely (-Wrestrict) at -O2
    } else {
        if (rng() % 2)
            o.digits += '-';
        const int count = 1 + int(rng() % unsigned(maxDigits));
        for (int i = 0; i < count; ++i)
            o.digits += char('0' + rng() % 10);
    }
    // There are 2 * maxExponent + 1 possible values: with 20, a remainder from 0 to 40 is moved to
    // the range -20 to 20.
    o.exponent = long(rng() % unsigned(2 * maxExponent + 1)) - maxExponent;
    return o;
}

QString zeros(int n) { return QString(n, u'0'); }

}  // namespace

// QTest runs a slot once for each row of the slot with the same name and _data at its end. The
// table tests hold values worked by hand; the random ones compare with Q or with the double
// conversions and start from fixed seeds, so a failure can be repeated.
class TestDecimal : public QObject {
    Q_OBJECT

private slots:
    void arithmetic_data();
    void arithmetic();
    void display_data();
    void display();
    void scalar_data();
    void scalar();
    void ordering_data();
    void ordering();
    void fromIntegers();
    void valueSemantics();
    void acceptsWhatStrToFloatAccepts_data();
    void acceptsWhatStrToFloatAccepts();
    void randomTextsAcceptedAlike();
    void displayMatchesFloatToStrOnDoubles();
    void randomArithmeticAgainstReference();
    void matrixProduct();
    void randomMatricesAgainstReference();
    void productAtMachineBounds_data();
    void productAtMachineBounds();
    void randomProductsAcrossMachineBounds();
    void matrixMovesAndShapes();
};

// Each a double gets wrong at 15 digits (see the double column), right here.
void TestDecimal::arithmetic_data()
{
    // The exact column is compared with toExactString() and the shown column with toDisplay(),
    // which rounds to 15 significant digits.
    QTest::addColumn<QString>("a");
    QTest::addColumn<char>("op");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<QString>("shown");

    QTest::newRow("1000,1-1000") << "1000,1" << '-' << "1000"
                                 << "0,1"
                                 << "0,1";
    QTest::newRow("100,3-100") << "100,3" << '-' << "100"
                               << "0,3"
                               << "0,3";
    QTest::newRow("952+(-999,57)") << "952" << '+' << "-999,57"
                                   << "-47,57"
                                   << "-47,57";
    QTest::newRow("953+(-999,57)") << "953" << '+' << "-999,57"
                                   << "-46,57"
                                   << "-46,57";
    QTest::newRow("951+(-999,57)") << "951" << '+' << "-999,57"
                                   << "-48,57"
                                   << "-48,57";
    QTest::newRow("952+(-999,58)") << "952" << '+' << "-999,58"
                                   << "-47,58"
                                   << "-47,58";
    QTest::newRow("952+(-999,56)") << "952" << '+' << "-999,56"
                                   << "-47,56"
                                   << "-47,56";
    QTest::newRow("1000,01-1000") << "1000,01" << '-' << "1000"
                                  << "0,01"
                                  << "0,01";
    QTest::newRow("0,1+0,2") << "0,1" << '+' << "0,2"
                             << "0,3"
                             << "0,3";
    // A zero must carry no sign, whether it comes from cancelling or, as in the next row, from a
    // negative factor.
    QTest::newRow("x-x is 0, not -0") << "-0,5" << '+' << "0,5"
                                      << "0"
                                      << "0";
    QTest::newRow("negative times 0") << "-1E-10" << '*' << "0"
                                      << "0"
                                      << "0";
    QTest::newRow("1,5*(-2)") << "1,5" << '*' << "-2"
                              << "-3"
                              << "-3";
    QTest::newRow("0,5*0,2") << "0,5" << '*' << "0,2"
                             << "0,1"
                             << "0,1";
    QTest::newRow("1,1*1,1") << "1,1" << '*' << "1,1"
                             << "1,21"
                             << "1,21";
    QTest::newRow("1E308+1E308") << "1E308" << '+' << "1E308"
                                 << "2E308"
                                 << "2E308";
    QTest::newRow("-1E308-1E308") << "-1E308" << '-' << "1E308"
                                  << "-2E308"
                                  << "-2E308";
    QTest::newRow("1E308*1E308") << "1E308" << '*' << "1E308"
                                 << "1E616"
                                 << "1E616";
    // A result may be smaller than parse() would keep: the text 1E-400 is read as 0, but a product
    // of 1E-600 stays.
    QTest::newRow("1E-300*1E-300") << "1E-300" << '*' << "1E-300"
                                   << "1E-600"
                                   << "1E-600";
    // The two ones stand 600 decimal places apart. The exact text therefore has 599 zeros between
    // them, while 15 digits show the first alone.
    QTest::newRow("1E300+1E-300") << "1E300" << '+' << "1E-300"
                                  << "1," + zeros(599) + "1E300"
                                  << "1E300";
    QTest::newRow("1E15-1") << "1E15" << '-' << "1"
                            << "999999999999999"
                            << "999999999999999";
    QTest::newRow("0,0001-0,00001") << "0,0001" << '-' << "0,00001"
                                    << "9E-5"
                                    << "9E-5";
    // 1,000000000000005 has 16 digits and ends in exactly half a unit of the 15th, so it is
    // rounded away from zero.
    QTest::newRow("tie reached by a sum") << "1" << '+' << "0,000000000000005"
                                          << "1,000000000000005"
                                          << "1,00000000000001";
    // Rounding 9,999999999999995 carries through all the nines, and the result has one more
    // integer digit and no decimals.
    QTest::newRow("carry reached by a difference") << "10" << '-' << "0,000000000000005"
                                                   << "9,999999999999995"
                                                   << "10";
}

void TestDecimal::arithmetic()
{
    QFETCH(QString, a);
    QFETCH(char, op);
    QFETCH(QString, b);
    QFETCH(QString, exact);
    QFETCH(QString, shown);
    const Decimal x = Decimal::parse(a);
    const Decimal y = Decimal::parse(b);
    // A character other than '+' or '-' means multiplication, here and in the compound forms
    // below.
    const Decimal r = op == '+' ? x + y : op == '-' ? x - y : x * y;
    QCOMPARE(r.toExactString(), exact);
    QCOMPARE(r.toDisplay(), shown);
    // The compound forms agree, also when both operands are one object.
    Decimal c = x;
    if (op == '+')
        c += y;
    else if (op == '-')
        c -= y;
    else
        c *= y;
    // c started as a copy of x, so this also shows that the compound operator gives the same value
    // as the two-operand form.
    QCOMPARE(c, r);
}

// Here shown comes before exact, the other way round from arithmetic_data(), so rows cannot be
// moved between the two tables unchanged.
void TestDecimal::display_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("exact");

    QTest::newRow("zero") << "0"
                          << "0"
                          << "0";
    QTest::newRow("-0") << "-0"
                        << "0"
                        << "0";
    QTest::newRow("-0,000E5") << "-0,000E5"
                              << "0"
                              << "0";
    QTest::newRow("integer") << "100"
                             << "100"
                             << "100";
    QTest::newRow("trailing zeros") << "12,500"
                                    << "12,5"
                                    << "12,5";
    QTest::newRow("plus sign") << "+1,5E3"
                               << "1500"
                               << "1500";
    QTest::newRow("lower-case e") << "25e-1"
                                  << "2,5"
                                  << "2,5";
    QTest::newRow("no integer part") << ",5"
                                     << "0,5"
                                     << "0,5";
    // The last 1 is the 17th significant digit. It disappears from the display but not from the
    // value.
    QTest::newRow("17 digits") << "0,10000000000000001"
                               << "0,1"
                               << "0,10000000000000001";
    QTest::newRow("40 digits, down") << "1,234567890123454999999999999999999999999"
                                     << "1,23456789012345"
                                     << "1,234567890123454999999999999999999999999";
    QTest::newRow("40 digits, up to 10") << "9,999999999999995000000000000000000000001"
                                         << "10"
                                         << "9,999999999999995000000000000000000000001";
    QTest::newRow("tie away from zero") << "1,000000000000005"
                                        << "1,00000000000001"
                                        << "1,000000000000005";
    QTest::newRow("negative tie") << "-1,000000000000005"
                                  << "-1,00000000000001"
                                  << "-1,000000000000005";
    QTest::newRow("just below the tie") << "1,0000000000000049999"
                                        << "1"
                                        << "1,0000000000000049999";
    QTest::newRow("tie of 2,5") << "2,500000000000005"
                                << "2,50000000000001"
                                << "2,500000000000005";
    // An integer of 16 digits is past the plain form, so the exact text is scientific too:
    // 1000000000000005 is written 1,000000000000005E15 and shown rounded to 15 digits.
    QTest::newRow("16-digit integer tie") << "1000000000000005"
                                          << "1,00000000000001E15"
                                          << "1,000000000000005E15";
    QTest::newRow("above the tie") << "12,3456789012344999"
                                   << "12,3456789012345"
                                   << "12,3456789012344999";
    QTest::newRow("carry into a new digit") << "9,999999999999995"
                                            << "10"
                                            << "9,999999999999995";
    QTest::newRow("negative carry") << "-9,999999999999995"
                                    << "-10"
                                    << "-9,999999999999995";
    QTest::newRow("15 nines") << "999999999999999"
                              << "999999999999999"
                              << "999999999999999";
    QTest::newRow("15 nines and 0,4") << "999999999999999,4"
                                      << "999999999999999"
                                      << "999999999999999,4";
    // The form is chosen after rounding: 999999999999999,5 has 15 integer digits but rounds to
    // 10^15, which is shown as 1E15. The exact text keeps the plain form.
    QTest::newRow("15 nines and 0,5 carry into E15") << "999999999999999,5"
                                                     << "1E15"
                                                     << "999999999999999,5";
    QTest::newRow("1E15") << "1E15"
                          << "1E15"
                          << "1E15";
    QTest::newRow("1E14") << "1E14"
                          << "100000000000000"
                          << "100000000000000";
    QTest::newRow("0,0001") << "0,0001"
                            << "0,0001"
                            << "0,0001";
    QTest::newRow("0,00009") << "0,00009"
                             << "9E-5"
                             << "9E-5";
    QTest::newRow("0,00012345") << "0,00012345"
                                << "0,00012345"
                                << "0,00012345";
    // The same rule at the lower end: the display rounds up to 0,0001 and becomes plain, while the
    // exact value is still below that limit and stays scientific.
    QTest::newRow("rounds up to 0,0001") << "0,000099999999999999995"
                                         << "0,0001"
                                         << "9,9999999999999995E-5";
    QTest::newRow("18 digits") << "123456789012345678"
                               << "1,23456789012346E17"
                               << "1,23456789012345678E17";
    QTest::newRow("40 digits") << "1234567890123456789012345678901234567890"
                               << "1,23456789012346E39"
                               << "1,23456789012345678901234567890123456789E39";
    QTest::newRow("negative scientific") << "-0,00000123"
                                         << "-1,23E-6"
                                         << "-1,23E-6";
    QTest::newRow("largest written double") << "1,79769313486232E308"
                                            << "1,79769313486232E308"
                                            << "1,79769313486232E308";
    QTest::newRow("denormal range") << "1E-320"
                                    << "1E-320"
                                    << "1E-320";
    // The small value is lost when the text is read and not when it is shown, so the exact text is
    // 0 as well.
    QTest::newRow("flushed like parseFloat") << "1E-400"
                                             << "0"
                                             << "0";
    QTest::newRow("exponent and comma") << "0,012E2"
                                        << "1,2"
                                        << "1,2";
    // 7 in the 301st decimal place times 10^310 is 7*10^9. Neither the long fraction nor the large
    // exponent may be judged without the other.
    QTest::newRow("long fraction, big exponent") << "0," + zeros(300) + "7E310"
                                                 << "7000000000"
                                                 << "7000000000";
}

void TestDecimal::display()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, exact);
    const Decimal d = Decimal::parse(text);
    QCOMPARE(d.toDisplay(), shown);
    QCOMPARE(d.toExactString(), exact);
    // The batch form, its powers kept from the first use.
    num::DisplayPowers powers;
    // One powers object serves the next three calls. The square has about twice the exponent, so
    // it asks for other powers, and the last call shows that these did not disturb what was kept
    // for d.
    QCOMPARE(d.toDisplay(powers), shown);
    QCOMPARE((d * d).toDisplay(powers), (d * d).toDisplay());
    QCOMPARE(d.toDisplay(powers), shown);
}

void TestDecimal::scalar_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("exact");

    QTest::newRow("1,5*2") << "1,5" << 2 << "3";
    QTest::newRow("2,5*4") << "2,5" << 4 << "10";
    QTest::newRow("-7*0") << "-7" << 0 << "0";
    // INT_MIN is written as -2147483647 - 1 because 2147483648 does not fit an int. Its magnitude
    // has no positive int counterpart, so code that negates k first would overflow.
    QTest::newRow("0,1*INT_MIN") << "0,1" << int(-2147483647 - 1) << "-214748364,8";
    QTest::newRow("0,3*INT_MAX") << "0,3" << 2147483647 << "644245094,1";
    // The product may leave the range parse() accepts: the text 1E309 is too large to be read, yet
    // the result is held exactly.
    QTest::newRow("1E308*10") << "1E308" << 10 << "1E309";
    QTest::newRow("-1,1*(-3)") << "-1,1" << -3 << "3,3";
}

void TestDecimal::scalar()
{
    QFETCH(QString, a);
    QFETCH(int, k);
    QFETCH(QString, exact);
    const Decimal d = Decimal::parse(a);
    QCOMPARE((d * k).toExactString(), exact);
    // The integer may stand on either side, and the two operators must agree.
    QCOMPARE((k * d).toExactString(), exact);
}

void TestDecimal::ordering_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // The sign of a compared with b: -1, 0 or 1.
    QTest::addColumn<int>("order");

    // Both texts round to the same double, so a comparison by way of doubles would call them
    // equal.
    QTest::newRow("0,1 < 0,10000000000000001") << "0,1"
                                               << "0,10000000000000001" << -1;
    QTest::newRow("equal, written apart") << "1,5"
                                          << "15E-1" << 0;
    // Zero has one value whatever sign it was written with.
    QTest::newRow("0 and -0") << "0"
                              << "-0" << 0;
    QTest::newRow("1E300 > 1E-300") << "1E300"
                                    << "1E-300" << 1;
    QTest::newRow("-1E300 < 1E-300") << "-1E300"
                                     << "1E-300" << -1;
    QTest::newRow("-2 > -10") << "-2"
                              << "-10" << 1;
    // The smaller number starts with the larger digit, so comparing digits from the left without
    // regard to the magnitude would get this wrong, as in the row below.
    QTest::newRow("99 < 100") << "99"
                              << "100" << -1;
    QTest::newRow("9,99 < 10") << "9,99"
                               << "10" << -1;
    QTest::newRow("0 < 1E-320") << "0"
                                << "1E-320" << -1;
    QTest::newRow("-1E-320 < 0") << "-1E-320"
                                 << "0" << -1;
    QTest::newRow("30 digits, last differs") << "123456789012345678901234567890"
                                             << "123456789012345678901234567891" << -1;
    // Between negative numbers the larger magnitude is the smaller value, so the extra digit on
    // the right makes the left one greater.
    QTest::newRow("negatives, 21 digits") << "-1E-5"
                                          << "-1,00000000000000000001E-5" << 1;
    // 201 nines are still below 10: the number of digits says nothing about the order.
    QTest::newRow("long against short") << "9," + QString(200, u'9') << "10" << -1;
}

void TestDecimal::ordering()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    const Decimal x = Decimal::parse(a);
    const Decimal y = Decimal::parse(b);
    // Equality and both directions are checked, with the operands exchanged as well, so operators
    // that contradict one another are found.
    QCOMPARE(x < y, order < 0);
    QCOMPARE(x == y, order == 0);
    QCOMPARE(x > y, order > 0);
    QCOMPARE(y<x, order> 0);
    QCOMPARE(y == x, order == 0);
}

void TestDecimal::fromIntegers()
{
    // A default-constructed Decimal is zero and equal to Decimal(0).
    QCOMPARE(Decimal().toDisplay(), QStringLiteral("0"));
    QCOMPARE(Decimal(0), Decimal());
    QCOMPARE(Decimal(-2147483647 - 1).toExactString(), QStringLiteral("-2147483648"));
    QCOMPARE(Decimal(1200).toExactString(), QStringLiteral("1200"));
    // 1200 and 1,2E3 must be equal however their mantissa and exponent came about.
    QCOMPARE(Decimal(1200), Decimal::parse(QStringLiteral("1,2E3")));
    // The least 64-bit integer has no positive counterpart. With 19 digits it is also past the
    // plain form, so the exact text is scientific.
    QCOMPARE(Decimal::fromInt64(-9223372036854775807 - 1).toExactString(),
             QStringLiteral("-9,223372036854775808E18"));
    QCOMPARE(Decimal::fromInt64(1000000000000000000).toDisplay(), QStringLiteral("1E18"));
    QCOMPARE(Decimal::parse(QStringLiteral("-47,57")).toDouble(), -47.57);
    // 2E308 is a valid Decimal but above the largest double, so the conversion gives infinity.
    QCOMPARE((Decimal::parse(QStringLiteral("1E308")) * 2).toDouble(), qInf());
    QCOMPARE(Decimal::parse(QStringLiteral("1E-300")).toDouble() * 1e300, 1.0);
}

void TestDecimal::valueSemantics()
{
    // Large mantissas live on the heap: copies must be deep, moves must leave
    // a usable zero behind, self-assignment must keep the value.
    const QString big = "1," + zeros(60) + "7E61";
    // The value is 10^61 + 7, an integer of 62 digits, far more than a machine word holds.
    Decimal a = Decimal::parse(big);
    Decimal b = a;
    b += Decimal(1);
    // Had b shared its digits with a, adding 1 to b would have changed a too.
    QCOMPARE(a.toExactString(), big);
    QCOMPARE(b.toExactString(), "1," + zeros(60) + "8E61");
    Decimal c = std::move(b);
    // The moved-from object reads as zero, and the assignment after this shows that it can be used
    // again.
    QVERIFY(b.isZero());
    b = Decimal(3);
    QCOMPARE(b.toDisplay(), QStringLiteral("3"));
    a = a;
    QCOMPARE(a.toExactString(), big);
    // Operand and target are the same object, so the operand must not be overwritten while it is
    // still being read: 2 * (10^61 + 7) = 2*10^61 + 14.
    a += a;
    QCOMPARE(a.toExactString(), "2," + zeros(59) + "14E61");
    a -= a;
    QVERIFY(a.isZero());
    // The argument and the target are one object here, so an operator that reuses its argument's
    // memory is tested as well.
    c = -std::move(c);
    QCOMPARE(c.toExactString(), "-1," + zeros(60) + "8E61");
    QCOMPARE(c.sign(), -1);
    std::vector<Decimal> v(3, Decimal::parse(big));
    // The vector has to grow, here and in the resize, and moves or copies its elements to new
    // memory; the two checks below look at an old element and an added one.
    v.push_back(c);
    v.resize(50, c);
    QCOMPARE(v[2].toExactString(), big);
    QCOMPARE(v[49], c);
}

// The rows carry no expected result, because the test compares two conversions with each other. A
// new text can be added without knowing whether it is accepted.
void TestDecimal::acceptsWhatStrToFloatAccepts_data()
{
    QTest::addColumn<QString>("text");
    // Covers misplaced signs, commas and exponents, spaces, other number notations, both ends of
    // the double range, and digits from outside ASCII, which a general character test could take
    // for digits.
    const char *const texts[] = {
        "",
        " ",
        "-",
        "+",
        ",",
        "-,",
        "E",
        "E5",
        ",E5",
        "1E",
        "1E+",
        "1E-",
        "1,",
        ",5",
        "-,5",
        "+,5E+2",
        "1,,2",
        "1,2,3",
        "--1",
        "+-1",
        "1-",
        "1E5,5",
        "1E5E5",
        " 1",
        "1 ",
        "1 000",
        "1.5",
        "0x10",
        "inf",
        "INF",
        "nan",
        "1e5",
        "1E+05",
        "00012",
        "1,5e-3",
        "1E00000000000000000003",
        "1,7976931348623157E308",
        "1,79769313486231E308",
        "1,79769313486232E308",
        "-1,79769313486232E308",
        "1,797693134862320000000E308",
        "1,797693134862320001E308",
        "1,79769313486233E308",
        "179769313486232E294",
        "17976931348623200000E289",
        "0,179769313486232E309",
        "0,179769313486233E309",
        "1E309",
        "1E99999999999",
        "0E99999999999",
        "0,0E-99999999999",
        "1E-99999999999",
        "-1E-400",
        "2,4703282292062328E-324",
        "2,47E-324",
        "2,5E-324",
        "4,9406564584124654E-324",
        "1E-323",
        "2,2250738585072014E-308",
        "\u0661",
        "\uff11",
        "1\u00a0",
        "1E\u0661",
    };
    // An empty text would leave its row without a name, so it is given one.
    for (const char *t : texts)
        QTest::newRow(t[0] ? t : "(empty)") << QString::fromUtf8(t);
    QTest::newRow("400 digits") << QString(400, u'9');
    // 10^-401 * 10^400 is 0,1, so a long run of zeros and a large exponent must cancel before the
    // range is checked.
    QTest::newRow("400 zeros after the comma") << "0," + zeros(400) + "1E400";
    // The value is 10^-324, less than half the smallest positive double of about 4,94E-324, so as
    // a double it rounds to 0.
    QTest::newRow("400 zeros, just flushed") << "0," + zeros(400) + "1E77";
    // 309 ones are about 1,1E308 and within range, while the 400 nines above are not: the number
    // of digits alone does not decide.
    QTest::newRow("309 digits") << QString(309, u'1');
    QTest::newRow("308 digits and a fraction") << QString(309, u'1') + ",5E-1";
}

void TestDecimal::acceptsWhatStrToFloatAccepts()
{
    QFETCH(QString, text);
    double expected = 0;
    // The assignment is inside the lambda, so expected keeps its 0 when the conversion throws.
    const auto floatError = convertErrorOf([&] { expected = num::parseFloat(text); });
    std::optional<Decimal> d;
    const auto decimalError = convertErrorOf([&] { d = Decimal::parse(text); });
    // Holds when both conversions succeed or when both fail with the same message, so the wording
    // of the error is part of what is compared.
    QCOMPARE(decimalError, floatError);
    // The largest double is left out: 1,79769313486232E308 is slightly above it, so there the
    // exact value and parseFloat's result need not agree.
    if (d && std::abs(expected) != std::numeric_limits<double>::max())
        QCOMPARE(d->toDouble(), expected);
}

// Texts from the characters a number field lets through.
void TestDecimal::randomTextsAcceptedAlike()
{
    // The engine's sequence is fixed by the C++ standard, so the same seed gives the same texts on
    // every platform.
    std::mt19937_64 rng(20261222);
    // The order matters for the selection below: indices 0 to 9 are the digits and 10 to 14 the
    // five other characters.
    const char alphabet[] = "0123456789,-+Ee";
    int accepted = 0;
    for (int n = 0; n < 20000; ++n) {
        QString text;
        // Between 0 and 9 characters, so the empty text occurs as well.
        const int length = int(rng() % 10);
        for (int i = 0; i < length; ++i) {
            // Digits more often, so that numbers are common.
            const auto r = rng() % 25;
            // Of the 25 values of r, 20 lead to a digit and 5 to another character, so about four
            // characters in five are digits.
            text += QChar(r < 10   ? alphabet[r]
                          : r < 20 ? alphabet[rng() % 10]
                                   : alphabet[10 + rng() % 5]);
        }
        double expected = 0;
        const auto floatError = convertErrorOf([&] { expected = num::parseFloat(text); });
        std::optional<Decimal> d;
        const auto decimalError = convertErrorOf([&] { d = Decimal::parse(text); });
        QVERIFY2(decimalError == floatError, qPrintable(text));
        if (d) {
            ++accepted;
            QVERIFY2(d->toDouble() == expected, qPrintable(text));
        }
    }
    // Both outcomes occur often enough to mean something.
    QVERIFY(accepted > 1000);
    QVERIFY(accepted < 19000);
}

// On a double's exact value (all its digits), the display is floatText's,
// which rounds that same value; ties (round-half-even there) are left out.
void TestDecimal::displayMatchesFloatToStrOnDoubles()
{
    std::mt19937_64 rng(42);
    int compared = 0;
    for (int n = 0; n < 5000; ++n) {
        double v;
        const std::uint64_t bits = rng();
        // Copying random bits into a double covers every exponent, denormal numbers included. The
        // bit patterns that are infinite or not a number are skipped next.
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v))
            continue;
        // The upper 53 bits form an integer a double holds exactly; scaling it by 2^-80 to 2^39
        // gives values of ordinary size, which random bits seldom do.
        if (n % 3 == 0)  // also everyday magnitudes
            v = std::ldexp(double(bits >> 11), int(rng() % 120) - 80);
        // Has to hold 1100 decimals, the digit before the point, the point, a sign and the
        // exponent.
        char buffer[1200];
        // A double has fewer than 800 significant digits in decimal, so 1100 decimals write its
        // exact value and the rest are zeros.
        const auto [end, ec] =
            std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 1100);
        QVERIFY(ec == std::errc());
        std::string text(buffer, end);
        const std::size_t e = text.find('e');
        const std::string digits = text.substr(text[0] == '-' ? 1 : 0, e).erase(1, 1);
        if (digits.size() > 15 && digits[15] == '5' && digits.find_first_not_of('0', 16) > e)
            continue;  // a tie
        // Turns the C form into the program's: "1.5e-03" becomes "1,5E-03".
        for (char &c : text)
            c = c == '.' ? ',' : c == 'e' ? 'E' : c;
        const Decimal d = Decimal::parse(QString::fromStdString(text));
        QCOMPARE(d.toDisplay(), num::floatText(v));
        // Reading the exact digits and converting back must return the very same double.
        QCOMPARE(d.toDouble(), v);
        ++compared;
    }
    // Ensures that the skipped values were few enough for the comparison to mean something.
    QVERIFY(compared > 4000);
}

void TestDecimal::randomArithmeticAgainstReference()
{
    std::mt19937_64 rng(7);
    for (int n = 0; n < 3000; ++n) {
        const bool wide = n % 4 == 0;
        // The widest operand has 40 digits and the exponent 260, so it is below 1E300, and the
        // smallest one other than zero is 1E-260. Both are in the range parse() reads without
        // refusing the text or turning it into 0.
        const Operand oa = randomOperand(rng, wide ? 40 : 15, wide ? 260 : 20);
        const Operand ob = randomOperand(rng, wide ? 40 : 15, wide ? 260 : 20);
        const Decimal a = Decimal::parse(oa.text());
        const Decimal b = Decimal::parse(ob.text());
        const Q qa = makeQ(oa.digits, oa.exponent);
        const Q qb = makeQ(ob.digits, ob.exponent);
        // Takes 32 random bits as an int, so negative factors and values near both ends occur.
        const int k = int(std::uint32_t(rng()));
        const Q qk = makeQ(std::to_string(k), 0);
        const QByteArray where = oa.text().toLatin1() + " , " + ob.text().toLatin1();
        // Checks the parsing first, so that a wrong operand is not reported as wrong arithmetic.
        QVERIFY2(sameValue(a, qa), where);
        QVERIFY2(sameValue(a + b, add(qa, qb)), where + " +");
        QVERIFY2(sameValue(a - b, sub(qa, qb)), where + " -");
        QVERIFY2(sameValue(a * b, mul(qa, qb)), where + " *");
        QVERIFY2(sameValue(a * k, mul(qa, qk)), where + " * " + QByteArray::number(k));
        QVERIFY2(sameValue(-a, sub(Q(), qa)), where + " unary -");
        const int cmp = mpq_cmp(qa.v, qb.v);
        QVERIFY2((a < b) == (cmp < 0) && (a == b) == (cmp == 0) && (b < a) == (cmp > 0), where);
    }
}

void TestDecimal::matrixProduct()
{
    // Rows and columns of very different magnitudes, worked by hand.
    DecimalMatrix a(2, 3);
    const char *av[2][3] = {{"1,5", "-2", "0"}, {"1E-300", "1E300", "0,25"}};
    DecimalMatrix b(3, 2);
    const char *bv[3][2] = {{"2", "1000,1"}, {"0,5", "-1000"}, {"4", "1E-20"}};
    // One pair of loops fills both matrices, since b has the transposed shape of a.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            a(i, j) = Decimal::parse(QString::fromLatin1(av[i][j]));
            b(j, i) = Decimal::parse(QString::fromLatin1(bv[j][i]));
        }
    const DecimalMatrix c = a * b;
    QCOMPARE(c.rows(), 2);
    QCOMPARE(c.cols(), 2);
    // 1,5*2 - 2*0,5 + 0 = 2; 1,5*1000,1 + 2000 = 3500,15
    QCOMPARE(c(0, 0).toExactString(), QStringLiteral("2"));
    QCOMPARE(c(0, 1).toExactString(), QStringLiteral("3500,15"));
    // 2E-300 + 5E299 + 1 and 1,0001E-297 - 1E303 + 2,5E-21
    QCOMPARE(c(1, 0).toDisplay(), QStringLiteral("5E299"));
    // The display shows 5E299 alone. The exact value also has the 1 from 4 * 0,25 and, 300 places
    // after the comma, the 2 from 1E-300 * 2.
    QCOMPARE(c(1, 0), Decimal::parse("5" + zeros(298) + "1," + zeros(299) + "2"));
    QCOMPARE(c(1, 1).toDisplay(), QStringLiteral("-1E303"));
    // -(1E303 - 2,5E-21 - 1,0001E-297): 303 nines, then 20 nines, 74, 274 nines, 89999
    QCOMPARE(c(1, 1), Decimal::parse("-" + QString(303, u'9') + "," + QString(20, u'9') + "74" +
                                     QString(274, u'9') + "89999"));
    // Sizes that do not fit.
    QVERIFY_THROWS_EXCEPTION(RangeError, a * a);
    // a is 2 x 3 and b is 3 x 2: they can be multiplied but not added.
    QVERIFY_THROWS_EXCEPTION(RangeError, a + b);
    // Zero inner size gives zeros.
    const DecimalMatrix z = DecimalMatrix(2, 0) * DecimalMatrix(0, 3);
    QCOMPARE(z, DecimalMatrix(2, 3));
    // Exponents near the largest there is, one in each sign, in one row: no
    // machine integer and no alignment spans them.
    Decimal huge = Decimal::parse("1E256"), tiny = Decimal::parse("1E-256");
    // parse() does not read exponents this large, so they are reached by squaring, which doubles
    // the exponent: 256 = 2^8, and after 54 steps 2^8 * 2^54 = 2^62.
    for (int i = 0; i < 54; ++i) {
        huge *= huge;  // 10^(2^62), the largest exponent
        tiny *= tiny;
    }
    QCOMPARE(huge.exponent(), std::int64_t(1) << 62);
    DecimalMatrix far(1, 2), ones(2, 1);
    far(0, 0) = huge;
    far(0, 1) = tiny;
    ones(0, 0) = ones(1, 0) = Decimal(1);
    // The exponents are 2^62 and -2^62, which makes their distance 2^63, one more than a signed
    // 64-bit integer holds. The product must raise an error instead of returning a wrong value.
    QVERIFY_THROWS_EXCEPTION(AppError, far * ones);
}

void TestDecimal::randomMatricesAgainstReference()
{
    std::mt19937_64 rng(99);
    for (int n = 0; n < 80; ++n) {
        const int rows = 1 + int(rng() % 7);
        const int inner = 1 + int(rng() % 7);
        const int cols = 1 + int(rng() % 7);
        const bool wide = n % 3 == 0;
        // Each exact matrix has the shape of the Decimal matrix it mirrors. s has a's shape and
        // not b's, because it is used for the sum and the difference.
        std::vector<std::vector<Q>> qa(rows, std::vector<Q>(inner)),
            qb(inner, std::vector<Q>(cols)), qs(rows, std::vector<Q>(inner));
        DecimalMatrix a(rows, inner), b(inner, cols), s(rows, inner);
        // Writes each operand to both matrices, from the text on one side and from its digits and
        // exponent on the other.
        const auto fill = [&](DecimalMatrix &m, std::vector<std::vector<Q>> &q) {
            for (int i = 0; i < m.rows(); ++i)
                for (int j = 0; j < m.cols(); ++j) {
                    // 30 digits with the exponent 270 stay below 1E300, so parse() accepts them.
                    const Operand o = randomOperand(rng, wide ? 30 : 15, wide ? 270 : 20);
                    m(i, j) = Decimal::parse(o.text());
                    q[i][j] = makeQ(o.digits, o.exponent);
                }
        };
        fill(a, qa);
        fill(b, qb);
        fill(s, qs);
        // Now and then a row of a and a column of b of 800-digit numbers, which
        // the product takes apart from the others.
        if (n % 4 == 1) {
            const auto longOperand = [&] {
                // With 801 digits and the exponent -800 the value lies between 1 and 2. It is long
                // but of ordinary size, so its length is what sets it apart.
                Operand o{"1", -800};
                for (int d = 0; d < 800; ++d)
                    o.digits += char('0' + rng() % 10);
                return o;
            };
            const int row = int(rng() % unsigned(rows));
            const int col = int(rng() % unsigned(cols));
            for (int t = 0; t < inner; ++t) {
                const Operand oa = longOperand();
                a(row, t) = Decimal::parse(oa.text());
                qa[row][t] = makeQ(oa.digits, oa.exponent);
                const Operand ob = longOperand();
                b(t, col) = Decimal::parse(ob.text());
                qb[t][col] = makeQ(ob.digits, ob.exponent);
            }
        }
        // Or a column of a and the matching row of b (one inner index, which
        // touches every cell of the product), added apart from the others.
        if (n % 4 == 3) {
            const auto longOperand = [&] {
                // These values start with 7 and lie between about 7E-100 and 8E-51, so they are
                // both long and far smaller than their neighbours.
                Operand o{"7", -900 + int(rng() % 50)};
                for (int d = 0; d < 800; ++d)
                    o.digits += char('0' + rng() % 10);
                return o;
            };
            // Every cell (i, j) of the product contains the term a(i, t) * b(t, j), so replacing
            // this column and row reaches the whole result.
            const int t = int(rng() % unsigned(inner));
            for (int i = 0; i < rows; ++i) {
                const Operand oa = longOperand();
                a(i, t) = Decimal::parse(oa.text());
                qa[i][t] = makeQ(oa.digits, oa.exponent);
            }
            for (int j = 0; j < cols; ++j) {
                const Operand ob = longOperand();
                b(t, j) = Decimal::parse(ob.text());
                qb[t][j] = makeQ(ob.digits, ob.exponent);
            }
        }
        const int k = int(std::uint32_t(rng()));
        const DecimalMatrix product = a * b;
        const DecimalMatrix sum = a + s;
        const DecimalMatrix difference = a - s;
        const DecimalMatrix scaled = a * k;
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < cols; ++j) {
                // Starts at zero and adds the inner terms one by one, the plain definition of the
                // product, without any of the grouping by size.
                Q expected;
                for (int t = 0; t < inner; ++t)
                    expected = add(expected, mul(qa[i][t], qb[t][j]));
                QVERIFY2(sameValue(product(i, j), expected), describe(expected));
            }
            for (int j = 0; j < inner; ++j) {
                QVERIFY(sameValue(sum(i, j), add(qa[i][j], qs[i][j])));
                QVERIFY(sameValue(difference(i, j), sub(qa[i][j], qs[i][j])));
                QVERIFY(sameValue(scaled(i, j), mul(qa[i][j], makeQ(std::to_string(k), 0))));
            }
        }
        // The transpose of a product is the product of the transposes in reverse order. This needs
        // no reference and runs the multiplication again with rows and columns exchanged.
        QCOMPARE(product.transposed(), b.transposed() * a.transposed());
    }
}

void TestDecimal::productAtMachineBounds_data()
{
    // A row of a and a column of b whose elements are at the largest magnitudes
    // of their inner index, so their sum is the bound itself: where the product
    // changes from doubles to 64-bit, from 64-bit to 128-bit sums, and to FLINT.
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QStringList>("column");
    QTest::addColumn<QString>("sum");                             // worked by hand
    const QString max63 = QStringLiteral("9223372036854775807");  // 2^63 - 1
    // 3037000499^2 + 3037000499 + 2891526307 = 2^63 - 1
    QTest::newRow("2^63 - 1") << QStringList{"3037000499", "3037000499", "2891526307"}
                              << QStringList{"3037000499", "1", "1"} << max63;
    // The row above with one more term, 1 * 1, which takes the sum just past the largest signed
    // 64-bit integer.
    QTest::newRow("2^63") << QStringList{"3037000499", "3037000499", "2891526307", "1"}
                          << QStringList{"3037000499", "1", "1", "1"}
                          << QStringLiteral("9223372036854775808");
    // The same integers once the row is brought to 10^-2 and the column to 10^-1.
    QTest::newRow("2^63 - 1, scaled")
        << QStringList{"30370004,99", "3,037000499E7", "28915263,07"}
        << QStringList{"303700049,9", "0,1", "0,1"} << QStringLiteral("9223372036854775,807");
    // 1E18 is 1 * 10^18 in a row brought to 10^0: the widest shift a 64-bit
    // integer takes; 10^19 is one too many.
    QTest::newRow("2^63 - 1, shift of 18")
        << QStringList{"1E18", "1"} << QStringList{"9", "223372036854775807"} << max63;
    // 10^19 is above 2^63 - 1, so the row cannot be brought to the exponent 0 in signed 64-bit
    // integers, although the values look simple.
    QTest::newRow("shift of 19") << QStringList{"1E19", "1"} << QStringList{"1", "5"}
                                 << QStringLiteral("10000000000000000005");
    // 2 (2^63 - 1)^2 + 4 (2^63 - 1) + 1 = 2^127 - 1
    QTest::newRow("2^127 - 1") << QStringList{max63, max63, max63, "1"}
                               << QStringList{max63, max63, "4", "1"}
                               << QStringLiteral("170141183460469231731687303715884105727");
    // The last column element is 2 instead of 1, so the sum is one more than the largest signed
    // 128-bit integer.
    QTest::newRow("2^127") << QStringList{max63, max63, max63, "1"}
                           << QStringList{max63, max63, "4", "2"}
                           << QStringLiteral("170141183460469231731687303715884105728");
    // Here the element itself is one too large for a signed 64-bit integer, although the sum, 2^63
    // - 6, would fit.
    QTest::newRow("element 2^63") << QStringList{"9223372036854775808", "-3"}
                                  << QStringList{"1", "2"} << QStringLiteral("9223372036854775802");
    // -2^63 fits a signed 64-bit integer but its magnitude does not, and neither does the product
    // with -1.
    QTest::newRow("element -2^63") << QStringList{"-9223372036854775808"} << QStringList{"-1"}
                                   << QStringLiteral("9223372036854775808");
    // A double holds 2^53 but not 2^53 + 1.
    QTest::newRow("term 2^53") << QStringList{"9007199254740992"} << QStringList{"1"}
                               << QStringLiteral("9007199254740992");
    QTest::newRow("term 2^53 + 1") << QStringList{"9007199254740993"} << QStringList{"1"}
                                   << QStringLiteral("9007199254740993");
    // The terms are small enough for doubles, but their sum is 2^53 + 1, so the bound has to be
    // taken over the whole sum and not term by term.
    QTest::newRow("2^52 + 2^52 + 1")
        << QStringList{"4503599627370496", "4503599627370496", "1"} << QStringList{"1", "1", "1"}
        << QStringLiteral("9007199254740993");
    // The same total as above, reached as (2^52 + 1) * 1 + 2^51 * 2, with the odd part in the
    // first term instead of the last.
    QTest::newRow("(2^52 + 1) + 2^52")
        << QStringList{"4503599627370497", "2251799813685248"} << QStringList{"1", "2"}
        << QStringLiteral("9007199254740993");
    // The two zeros remove their inner indices, even the one facing 1E300. What remains is 12,5 *
    // (-0,4) = -5.
    QTest::newRow("zero inner index") << QStringList{"0", "12,5", "0"}
                                      << QStringList{"1E300", "-0,4", "7"} << QStringLiteral("-5");
}

void TestDecimal::productAtMachineBounds()
{
    QFETCH(QStringList, row);
    QFETCH(QStringList, column);
    QFETCH(QString, sum);
    // [row; -row] * [column, -column]: the sum with both signs in every cell.
    const int n = int(row.size());
    DecimalMatrix a(2, n), b(n, 2);
    Q reference;
    for (int k = 0; k < n; ++k) {
        a(0, k) = Decimal::parse(row[k]);
        a(1, k) = -a(0, k);
        b(k, 0) = Decimal::parse(column[k]);
        b(k, 1) = -b(k, 0);
        reference = add(reference, mul(qFromText(row[k]), qFromText(column[k])));
    }
    // Checks the table before the product: a slip in the hand-worked sum is reported here and not
    // as a fault of the multiplication.
    QVERIFY2(mpq_equal(reference.v, qFromText(sum).v), describe(reference));
    const DecimalMatrix c = a * b;
    const Decimal s = Decimal::parse(sum);
    QCOMPARE(c(0, 0), s);
    QCOMPARE(c(1, 1), s);
    // One factor is negated in these two cells and both or neither in the two above, so the same
    // magnitude is reached from above and below zero.
    QCOMPARE(c(0, 1), -s);
    QCOMPARE(c(1, 0), -s);
}

void TestDecimal::randomProductsAcrossMachineBounds()
{
    // Matrices whose bound on the inner sums (the sum over k of the largest
    // scaled |a[i][k]| times the largest scaled |b[k][j]|) falls about 2^53,
    // 2^56 (several runs of doubles), 2^63 and 2^127, on either side; the
    // elements of a line spread over four powers of ten; the signs now random,
    // now alike so that the sums come close to the bound.
    std::mt19937_64 rng(20270117);
    // GMP draws the large integers from its own generator, which needs a seed of its own to make
    // the run repeatable.
    gmp_randstate_t state;
    gmp_randinit_mt(state);
    gmp_randseed_ui(state, 20270117);
    // Exponents of two. They are taken in turn, so each target gets 80 of the 320 cases.
    constexpr int kTargets[] = {50, 56, 63, 127};
    // Counts how many cases fell on each side of the bounds; the check at the end fails if the
    // random sizes stop reaching one of them.
    int within64 = 0, within128 = 0, beyond = 0, severalRuns = 0;
    mpz_t limit, w, bound, term, largest, max63, max127, max53;
    // An mpz_t is an array, so the list holds pointers to the variables themselves and the loop
    // initialises those. The matching loop after the cases clears them.
    for (mpz_ptr z : {limit, w, bound, term, largest, max63, max127, max53})
        mpz_init(z);
    mpz_ui_pow_ui(max63, 2, 63);
    mpz_sub_ui(max63, max63, 1);
    mpz_ui_pow_ui(max127, 2, 127);
    mpz_sub_ui(max127, max127, 1);
    // Not reduced by one like the two limits above: a double holds 2^53 itself exactly.
    mpz_ui_pow_ui(max53, 2, 53);
    for (int n = 0; n < 320; ++n) {
        const int target = kTargets[n % 4];
        const int rows = 1 + int(rng() % 5);
        // A sum can pass 2^53 with no single term above it only if there are enough terms, hence
        // up to 40 of them for the target 56.
        const int inner = 1 + int(rng() % (target == 56 ? 40 : 12));
        const int cols = 1 + int(rng() % 5);
        const int signs = int(rng() % 3);  // random; all positive; rows of a alike
        // With both factors near limit, inner terms add up to 2^target times the square of a
        // number between 0,8 and 2,4, that is 0,64 to about 5,8. The cases therefore spread around
        // the target.
        mpz_set_d(limit, std::sqrt(std::ldexp(1.0, target) / inner) *
                             (0.8 + 1.6 * double(rng() % 1000) / 1000.0));
        // One operand: its texts, its exact values, and its scaled integers.
        struct Operand {
            // The three vectors run in parallel: an index means the same element in each. Inside
            // this loop the struct hides the Operand declared at the top.
            std::vector<QString> text;
            std::vector<Q> value;
            std::vector<std::string> scaled;  // |element| / 10^(line's exponent)
        };
        // Builds an operand line by line. A line is a row of a or a column of b, because those are
        // the lines that share one exponent when they are scaled to integers.
        const auto make = [&](int r, int c, bool byRows) {
            Operand o;
            const int lines = byRows ? r : c, length = byRows ? c : r;
            for (int line = 0; line < lines; ++line) {
                const bool zeroLine = rng() % 12 == 0;
                const long base = long(rng() % 13) - 6;
                // This element gets no extra shift and is never replaced by a single zero, so the
                // smallest exponent in the line is base. The scaled values kept for the bound rely
                // on that.
                const int exact = int(rng() % unsigned(length));  // holds the line's exponent
                const bool negativeLine = signs == 2 && rng() % 2;
                for (int pos = 0; pos < length; ++pos) {
                    // A whole line may be zero, and so may single elements, except for the one
                    // that fixes the exponent.
                    if (zeroLine || (pos != exact && rng() % 10 == 0)) {
                        o.text.push_back(QStringLiteral("0"));
                        o.value.push_back(Q());
                        o.scaled.push_back("0");
                        continue;
                    }
                    const unsigned shift = pos == exact ? 0 : unsigned(rng() % 4);
                    mpz_ui_pow_ui(term, 10, shift);
                    // Divides the limit by the element's shift, so that the scaled value stays
                    // within it. With a limit of 5000 and a shift of 2, w is drawn below 50; if it
                    // is 37 and base is -6, the text is 37E-4 and the scaled integer 3700.
                    mpz_fdiv_q(w, limit, term);
                    // mpz_urandomm needs a positive upper limit.
                    if (mpz_sgn(w) > 0)
                        mpz_urandomm(w, state, w);
                    // A trailing zero could move into the exponent when the text is read: 1230
                    // would become 123 with the exponent one higher. Adding 1 gives 1231, and it
                    // also turns a drawn 0 into 1.
                    if (mpz_fdiv_ui(w, 10) == 0)
                        mpz_add_ui(w, w, 1);  // the last digit is kept, so is the exponent
                    char *digits = mpz_get_str(nullptr, 10, w);
                    // With signs 1 the lines are never negative, so all terms are positive. With
                    // signs 2 the sign belongs to the line, so the terms of one cell agree and the
                    // sum comes near the bound in magnitude.
                    const bool negative = signs == 0 ? rng() % 2 : negativeLine;
                    const std::string d = (negative ? "-" : "") + std::string(digits);
                    // The scaled value is the magnitude w * 10^shift without a sign, as the bound
                    // is made of magnitudes.
                    mpz_mul(term, w, term);
                    char *scaled = mpz_get_str(nullptr, 10, term);
                    o.scaled.push_back(scaled);
                    void (*freeFunc)(void *, size_t);
                    // Both strings come from GMP's allocator and go back through its matching free
                    // function, after their contents have been copied.
                    mp_get_memory_functions(nullptr, nullptr, &freeFunc);
                    freeFunc(digits, std::strlen(digits) + 1);
                    freeFunc(scaled, std::strlen(scaled) + 1);
                    const long exponent = base + long(shift);
                    o.text.push_back(QString::fromStdString(d) + 'E' + QString::number(exponent));
                    o.value.push_back(makeQ(d, exponent));
                }
            }
            // Stored line by line; the matrix is row-major.
            Operand m;
            for (int i = 0; i < r; ++i)
                for (int j = 0; j < c; ++j) {
                    // Lines of columns lie r elements apart, lines of rows c elements apart. In a
                    // 2 x 3 operand built by columns, element (1, 2) is at 2 * 2 + 1 = 5.
                    const std::size_t at = byRows ? std::size_t(i * c + j) : std::size_t(j * r + i);
                    m.text.push_back(o.text[at]);
                    m.value.push_back(o.value[at]);
                    m.scaled.push_back(o.scaled[at]);
                }
            return m;
        };
        // a is built by rows and b by columns, the lines the inner products run along.
        const Operand oa = make(rows, inner, true);
        const Operand ob = make(inner, cols, false);

        // Which side of each bound the case is on, for the coverage below.
        bool wide = false;
        mpz_set_ui(bound, 0);
        // Becomes true when the largest term of a single inner index is already above 2^53.
        bool split = false;
        for (int k = 0; k < inner; ++k) {
            // alpha is the largest scaled magnitude in column k of a and beta the one in row k of
            // b. With 3 and 5 for one index and 2 and 4 for the next, the bound is 3*5 + 2*4 = 23.
            // Both start at zero through mpz_init.
            mpz_t alpha, beta;
            mpz_init(alpha);
            mpz_init(beta);
            for (int i = 0; i < rows; ++i) {
                mpz_set_str(largest, oa.scaled[std::size_t(i * inner + k)].c_str(), 10);
                // An element above 2^63 - 1 does not fit a signed 64-bit integer, so the case
                // counts as beyond even if the bound is small.
                wide = wide || mpz_cmp(largest, max63) > 0;
                if (mpz_cmp(largest, alpha) > 0)
                    mpz_set(alpha, largest);
            }
            for (int j = 0; j < cols; ++j) {
                mpz_set_str(largest, ob.scaled[std::size_t(k * cols + j)].c_str(), 10);
                wide = wide || mpz_cmp(largest, max63) > 0;
                if (mpz_cmp(largest, beta) > 0)
                    mpz_set(beta, largest);
            }
            mpz_mul(term, alpha, beta);
            split = split || mpz_cmp(term, max53) > 0;
            mpz_add(bound, bound, term);
            mpz_clear(alpha);
            mpz_clear(beta);
        }
        // The element size is tested first, then the bound from the largest limit down, so a case
        // is counted in exactly one of the three groups.
        if (wide || mpz_cmp(bound, max127) > 0)
            ++beyond;
        else if (mpz_cmp(bound, max63) > 0)
            ++within128;
        else
            ++within64;
        // The sum passes 2^53 although no term does, and it still fits 64 bits. This count
        // overlaps with within64.
        if (!split && mpz_cmp(bound, max53) > 0 && mpz_cmp(bound, max63) <= 0)
            ++severalRuns;

        DecimalMatrix a(rows, inner), b(inner, cols);
        for (int i = 0; i < rows; ++i)
            for (int k = 0; k < inner; ++k)
                a(i, k) = Decimal::parse(oa.text[std::size_t(i * inner + k)]);
        for (int k = 0; k < inner; ++k)
            for (int j = 0; j < cols; ++j)
                b(k, j) = Decimal::parse(ob.text[std::size_t(k * cols + j)]);
        // The expected sums below use the unscaled exact values, so the scaled integers serve the
        // counting and have no part in judging the result.
        const DecimalMatrix c = a * b;
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j) {
                Q expected;
                for (int k = 0; k < inner; ++k)
                    expected = add(expected, mul(oa.value[std::size_t(i * inner + k)],
                                                 ob.value[std::size_t(k * cols + j)]));
                QVERIFY2(sameValue(c(i, j), expected), QByteArray::number(n) + ": " +
                                                           describe(expected) + " but " +
                                                           c(i, j).toExactString().toLatin1());
            }
    }
    for (mpz_ptr z : {limit, w, bound, term, largest, max63, max127, max53})
        mpz_clear(z);
    gmp_randclear(state);
    // The cases reach every side of every bound.
    QVERIFY2(within64 >= 40 && within128 >= 40 && beyond >= 40 && severalRuns >= 20,
             QByteArray::number(within64) + " " + QByteArray::number(within128) + " " +
                 QByteArray::number(beyond) + " " + QByteArray::number(severalRuns));
}

void TestDecimal::matrixMovesAndShapes()
{
    // A cell is its row and column number counted from 1, plus 10^-41: m(1, 2) is 23 and the small
    // tail. The tail makes the digits too long for a machine word, so the moves and swaps deal
    // with large mantissas.
    DecimalMatrix m(2, 3);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            m(i, j) = Decimal::parse(QString::number(10 * (i + 1) + j + 1) + "," + zeros(40) + "1");
    const auto cell = [](int value) {
        return Decimal::parse(QString::number(value) + "," + zeros(40) + "1");
    };
    const DecimalMatrix t = m.transposed();
    QCOMPARE(t.rows(), 3);
    QCOMPARE(t.cols(), 2);
    // The cell was m(1, 2) before, so the row and column numbers have changed places. A matrix
    // with unequal sides also shows whether the shape was exchanged.
    QCOMPARE(t(2, 1), cell(23));
    QCOMPARE(t(0, 1), cell(21));
    // Calls transposed() on a temporary copy, whose elements may be taken over; the result has to
    // be the same, and m stays intact for the swaps below.
    DecimalMatrix moved = DecimalMatrix(m).transposed();
    QCOMPARE(moved, t);
    m.swapRows(0, 1);
    // The rows now read 21 22 23 and 11 12 13.
    QCOMPARE(m(0, 0), cell(21));
    QCOMPARE(m(1, 2), cell(13));
    m.swapColumns(0, 2);
    // After both swaps the rows are 23 22 21 and 13 12 11.
    QCOMPARE(m(0, 0), cell(23));
    QCOMPARE(m(0, 2), cell(21));
    QCOMPARE(m(1, 0), cell(13));
    // The smallest and largest values now stand in the last and the first cell, so a search that
    // looks at one corner alone would fail for one of the two.
    QCOMPARE(m.min(), cell(11));
    QCOMPARE(m.max(), cell(23));
    // Both index arguments are covered: the second is one too large here, and the first is
    // negative in the line below.
    QVERIFY_THROWS_EXCEPTION(RangeError, m.swapRows(0, 2));
    QVERIFY_THROWS_EXCEPTION(RangeError, m.swapColumns(-1, 0));
    QVERIFY_THROWS_EXCEPTION(RangeError, m.at(2, 0));
    QVERIFY_THROWS_EXCEPTION(RangeError, DecimalMatrix(-1, 2));
    // A matrix without cells has no smallest value, so asking for it is an error and not a zero.
    QVERIFY_THROWS_EXCEPTION(RangeError, DecimalMatrix().min());
}

// These tests need no application object, so this main creates none. The .moc include after it
// belongs to the Q_OBJECT class defined in this .cpp.
QTEST_APPLESS_MAIN(TestDecimal)
#include "tst_core_decimal.moc"
