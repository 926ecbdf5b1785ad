// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "core/errors.h"
#include "core/numconv.h"

namespace {

// Checks the four conversions of the num namespace, floatText, intText, parseInt and parseFloat,
// against tables of exact expected results. Each table pairs an input with the text, the value or
// the error it must give, and the function of the same name without _data runs once per row.
// Rejected texts go through a helper that turns a thrown ConvertError into an optional message, so
// that one comparison covers both the throw and its wording. The last two tests chain parsing and
// writing to show that the two directions agree. Parsed doubles are compared by bit pattern,
// because 0.0 == -0.0 holds although their signs differ.
bool sameBits(double a, double b) { return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b); }

// Seventeen significant digits are enough to tell any two different finite doubles apart, so a
// failure message never shows the same number for "got" and "expected". A negative zero appears as
// "-0".
QByteArray describe(double v) { return QByteArray::number(v, 'g', 17); }

// The whole message of the ConvertError a conversion throws; nothing if it
// returns. Any other exception type escapes and fails the test.
template <class F>
std::optional<std::string> convertErrorOf(F &&convert)
{
    try {
        convert();
    } catch (const ConvertError &e) {
        // The message is handed over as a std::string with its own length, so a NUL inside it does
        // not cut it short.
        return e.message();
    }
    // An empty optional means "did not throw", which stays distinct from an exception whose
    // message is empty.
    return std::nullopt;
}

}  // namespace

// Qt Test runs the private slots in the order of declaration. A slot whose name ends in _data is
// not a test itself: it fills the table for the slot named without that ending, and the two are
// matched by name alone, so they must be renamed together. writtenTextReadsBack has no table and
// runs once.
class TestNumConv : public QObject {
    Q_OBJECT

private slots:
    void floatToStr_data();
    void floatToStr();
    void intToStr_data();
    void intToStr();

    void strToInt_accepts_data();
    void strToInt_accepts();
    void strToInt_rejects_data();
    void strToInt_rejects();

    void strToFloat_accepts_data();
    void strToFloat_accepts();
    void strToFloat_rejects_data();
    void strToFloat_rejects();

    void errorMessagesAreUtf8_data();
    void errorMessagesAreUtf8();

    void typedTextRoundTrips_data();
    void typedTextRoundTrips();
    void writtenTextReadsBack();
};

// The expected texts follow one format: the value rounded to 15 significant digits, trailing zeros
// dropped, a comma as the decimal separator, and an exponent without plus sign or padding.
void TestNumConv::floatToStr_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << "0";
    // The sign of a negative zero is lost in writing, although parseFloat keeps it when it reads
    // "-0".
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("whole value has no fraction") << 6.0 << "6";
    QTest::newRow("12.5") << 12.5 << "12,5";
    QTest::newRow("-2.5") << -2.5 << "-2,5";
    QTest::newRow("0.5") << 0.5 << "0,5";
    QTest::newRow("no thousands separators") << 123456.789 << "123456,789";
    // This is INT_MAX + 1, so writing whole values by way of an int would fail here.
    QTest::newRow("beyond int range") << 2147483648.0 << "2147483648";
    // The sum is stored as about 0.30000000000000004. Rounded to 15 digits it is
    // 0.300000000000000, and dropping the zeros leaves "0,3".
    QTest::newRow("noise of 0.1+0.2 hidden") << 0.1 + 0.2 << "0,3";
    QTest::newRow("1/3") << 1.0 / 3 << "0,333333333333333";
    QTest::newRow("2/3 rounds up") << 2.0 / 3 << "0,666666666666667";
    QTest::newRow("-1/3") << -1.0 / 3 << "-0,333333333333333";
    QTest::newRow("16th digit rounds up") << 0.1234567890123456 << "0,123456789012346";
    // The 15 digits count from the first significant one, not from the comma: ten stand before it,
    // so five remain, and ,12345|678 rounds up to ,12346.
    QTest::newRow("fraction cut at 15 digits") << 1234567890.12345678 << "1234567890,12346";
    // 100000000000000.53125 and 100000000000000.46875 exactly.
    QTest::newRow("half above rounds up") << 100000000000000.53 << "100000000000001";
    QTest::newRow("half below rounds down") << 100000000000000.47 << "100000000000000";
    // Shortest text is 1.000000000009095, but the binary value is just below
    // ...0909500, so the exact value must decide, not a decimal rewrite.
    QTest::newRow("rounding from exact binary") << 1.000000000009095 << "1,00000000000909";
    // The stored double is about 99999.999999999956, whose 16th digit is a 5 with more behind it.
    // Rounding up carries through all fifteen nines, and the result gains a digit before the
    // comma.
    QTest::newRow("carry through all nines") << 99999.99999999995 << "100000";

    // Integer part of 15 digits stays fixed; 16 switches to scientific.
    QTest::newRow("1e14") << 1e14 << "100000000000000";
    QTest::newRow("1e15-1") << 999999999999999.0 << "999999999999999";
    QTest::newRow("-(1e15-1)") << -999999999999999.0 << "-999999999999999";
    QTest::newRow("999999999999999.4") << 999999999999999.4 << "999999999999999";
    // Doubles this close to 1e15 are 0.125 apart, so this literal is stored as
    // 999999999999999.875, the same double as in the next row. It is still below 1e15, but
    // 15-digit rounding takes it there. The form must therefore be chosen after rounding: chosen
    // from the raw value, it would be fixed and print 16 digits.
    QTest::newRow("999999999999999.9 rounds to 1E15") << 999999999999999.9 << "1E15";
    QTest::newRow("double just below 1e15") << std::nextafter(1e15, 0.0) << "1E15";
    QTest::newRow("1e15") << 1e15 << "1E15";
    QTest::newRow("2e15") << 2e15 << "2E15";
    QTest::newRow("1e16") << 1e16 << "1E16";
    QTest::newRow("long integer") << 123456789012345678.0 << "1,23456789012346E17";
    QTest::newRow("1e100") << 1e100 << "1E100";
    QTest::newRow("negative large") << -1.5e300 << "-1,5E300";

    // Magnitudes from 0.0001 up stay fixed; below switch to scientific.
    QTest::newRow("0.001") << 0.001 << "0,001";
    QTest::newRow("0.0001") << 0.0001 << "0,0001";
    // The lower switch also looks at the rounded value: this double is less than 0.0001, yet its
    // 15 digits round to 1.00000000000000E-4, which still belongs to the fixed form.
    QTest::newRow("double just below 0.0001 rounds to it") << std::nextafter(1e-4, 0.0) << "0,0001";
    QTest::newRow("0.00015") << 1e-4 * 1.5 << "0,00015";
    // Zeros before the first significant digit do not use up the 15, so this text has 18 decimals.
    QTest::newRow("15 digits after leading zeros")
        << 0.00012345678901234567 << "0,000123456789012346";
    QTest::newRow("0.000099999") << 0.000099999 << "9,9999E-5";
    QTest::newRow("0.00001") << 0.00001 << "1E-5";
    QTest::newRow("1.5e-5") << 1.5e-5 << "1,5E-5";
    QTest::newRow("-1.5e-5") << -1.5e-5 << "-1,5E-5";
    QTest::newRow("two-digit negative exponent") << 1e-10 << "1E-10";

    // Rounding ...23157 up to ...232 makes the written text larger than DBL_MAX itself. parseFloat
    // has to accept exactly this text again, which the "as written" rows of its own table check.
    QTest::newRow("largest double") << DBL_MAX << "1,79769313486232E308";
    QTest::newRow("most negative double") << -DBL_MAX << "-1,79769313486232E308";
    // The 15 digits are 2.22507385850720, and the final zero is dropped, which leaves one digit
    // fewer than in the neighbouring rows.
    QTest::newRow("smallest normal") << DBL_MIN << "2,2250738585072E-308";
    QTest::newRow("smallest denormal")
        << std::numeric_limits<double>::denorm_min() << "4,94065645841247E-324";
    QTest::newRow("negative denormal")
        << -3 * std::numeric_limits<double>::denorm_min() << "-1,48219693752374E-323";

    // These three texts go one way only: parseFloat rejects "INF" and "NAN", so only finite values
    // can be read back.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "INF";
    QTest::newRow("negative infinity") << -std::numeric_limits<double>::infinity() << "-INF";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "NAN";
}

void TestNumConv::floatToStr()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(num::floatText(value), expected);
}

void TestNumConv::intToStr_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("negative") << -7 << "-7";
    QTest::newRow("no grouping") << 1000000 << "1000000";
    QTest::newRow("max") << INT_MAX << "2147483647";
    // The magnitude of INT_MIN does not fit an int, so an implementation that negates the value
    // first and then writes its digits would overflow here.
    QTest::newRow("min") << INT_MIN << "-2147483648";
}

void TestNumConv::intToStr()
{
    QFETCH(int, value);
    QFETCH(QString, expected);
    QCOMPARE(num::intText(value), expected);
}

void TestNumConv::strToInt_accepts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("double zero") << "00" << 0;
    QTest::newRow("leading zero") << "07" << 7;
    // An int has no negative zero, so the sign disappears here, unlike in parseFloat.
    QTest::newRow("minus zero") << "-0" << 0;
    QTest::newRow("plus") << "+5" << 5;
    QTest::newRow("minus") << "-5" << -5;
    QTest::newRow("max") << "2147483647" << INT_MAX;
    QTest::newRow("plus max") << "+2147483647" << INT_MAX;
    QTest::newRow("min") << "-2147483648" << INT_MIN;
    // Range must be judged by value, not by length: this text has 21 characters but only ten
    // significant digits.
    QTest::newRow("leading zeros do not count to range") << "000000000002147483647" << INT_MAX;
    // The magnitude 2147483648 is allowed only together with the minus sign; the same digits
    // without it are rejected as "max + 1".
    QTest::newRow("min with leading zeros") << "-0002147483648" << INT_MIN;
}

void TestNumConv::strToInt_accepts()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(num::parseInt(text), expected);
}

void TestNumConv::strToInt_rejects_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("lone minus") << "-";
    QTest::newRow("lone plus") << "+";
    QTest::newRow("two signs") << "+-5";
    QTest::newRow("double minus") << "--5";
    QTest::newRow("trailing minus") << "5-";
    QTest::newRow("leading blank") << " 5";
    QTest::newRow("trailing blank") << "5 ";
    QTest::newRow("tab") << "\t5";
    QTest::newRow("max + 1") << "2147483648";
    QTest::newRow("min - 1") << "-2147483649";
    QTest::newRow("eleven digits") << "99999999999";
    // A 32-bit accumulator would come back to 0 here and to 7 in the next row, both plausible
    // results, so checking only the final value for its range would miss the overflow.
    QTest::newRow("2^32 would wrap to 0") << "4294967296";
    QTest::newRow("2^32+7 would wrap to 7") << "4294967303";
    // This is 2^64 + 1, which would wrap to 1 even in a 64-bit accumulator.
    QTest::newRow("twenty digits") << "18446744073709551617";
    QTest::newRow("hex") << "0x10";
    QTest::newRow("dollar hex") << "$10";
    QTest::newRow("exponent") << "1e3";
    QTest::newRow("fraction") << "12,5";
    QTest::newRow("point fraction") << "1.5";
    QTest::newRow("letter after digits") << "12a";
    // Unicode classes this character and the Arabic-Indic one as decimal digits, so a general "is
    // digit" test would take them. Only ASCII 0 to 9 count.
    QTest::newRow("full-width digit") << "１";
    QTest::newRow("arabic-indic digit") << "٣";
    QTest::newRow("cyrillic") << "пять";
}

void TestNumConv::strToInt_rejects()
{
    QFETCH(QString, text);
    const auto message = convertErrorOf([&] { num::parseInt(text); });
    // QVERIFY2 leaves the function when it fails, so the message is dereferenced below only if
    // there is one.
    QVERIFY2(message, "no ConvertError thrown");
    QCOMPARE(QByteArray::fromStdString(*message),
             "'" + text.toUtf8() + "' is not a valid integer value");
}

void TestNumConv::strToFloat_accepts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    const double tiny = std::numeric_limits<double>::denorm_min();

    QTest::newRow("12,5") << "12,5" << 12.5;
    QTest::newRow("-3") << "-3" << -3.0;
    QTest::newRow("007") << "007" << 7.0;
    // The comma may come first or last as long as the mantissa has at least one digit; a lone ","
    // is in the table of rejected texts.
    QTest::newRow("trailing comma") << "1," << 1.0;
    QTest::newRow("leading comma") << ",5" << 0.5;
    QTest::newRow("minus leading comma") << "-,5" << -0.5;
    QTest::newRow("plus") << "+2,25" << 2.25;
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("minus zero keeps its sign") << "-0" << -0.0;
    QTest::newRow("many leading zeros") << "0000000000000000000000001,5" << 1.5;
    QTest::newRow("0,1 nearest double") << "0,1" << 0.1;
    QTest::newRow("exponent") << "1,5E-5" << 1.5e-5;
    QTest::newRow("lowercase exponent") << "1e3" << 1000.0;
    QTest::newRow("plus exponent") << "1,5E+3" << 1500.0;
    QTest::newRow("exponent after comma") << "2,E15" << 2e15;
    // The exponent alone must not decide on overflow: with a zero mantissa the result is zero
    // however large it is.
    QTest::newRow("zero with huge exponent") << "0E99999" << 0.0;
    // 2^53 + 1 lies halfway: ties go to even; one digit far right breaks the tie.
    QTest::newRow("tie to even") << "9007199254740993" << 9007199254740992.0;
    // The text lies just above the midpoint between ...992 and ...994. A reader that ignores
    // digits after a fixed count would see an exact tie and return ...992.
    QTest::newRow("tie broken by a far digit")
        << "9007199254740993,0000000001" << 9007199254740994.0;
    // The midpoint between DBL_MAX and the next step up is about 1.79769313486231581E308. This
    // text is below it and rounds down by the usual rule; the later row ending in 159 is above it
    // and is accepted only because it does not exceed the written form.
    QTest::newRow("rounds down to largest") << "1,7976931348623158E308" << DBL_MAX;
    QTest::newRow("negative largest") << "-1,7976931348623157E308" << -DBL_MAX;
    // Above the largest double, but not above it as written with 15 digits:
    // a result copied out of a grid reads back.
    QTest::newRow("largest double as written") << "1,79769313486232E308" << DBL_MAX;
    QTest::newRow("negative largest as written") << "-1,79769313486232E308" << -DBL_MAX;
    QTest::newRow("rounds up past largest, below written") << "1,7976931348623159E308" << DBL_MAX;
    // This row and the next three spell the same magnitude in other layouts, so the limit must be
    // compared by value. For example, 17976931348623,2E295 has 14 digits before the comma, which
    // gives 295 + 13 = 308 as the exponent of the first one.
    QTest::newRow("written largest with trailing zeros") << "1,7976931348623200000E308" << DBL_MAX;
    QTest::newRow("written largest, other exponent") << "17976931348623,2E295" << DBL_MAX;
    QTest::newRow("written largest, leading comma") << "-,179769313486232E309" << -DBL_MAX;
    QTest::newRow("written largest as digits") << "179769313486232" + QString(294, u'0') << DBL_MAX;
    QTest::newRow("smallest normal") << "2,2250738585072014E-308" << DBL_MIN;
    QTest::newRow("smallest denormal") << "4,9406564584124654E-324" << tiny;
    // Half of the smallest denormal is about 2.47032822920623272E-324. The last digit of this text
    // puts it above that midpoint and the next row below it, so one gives the denormal and the
    // other zero.
    QTest::newRow("just above half of smallest denormal") << "2,4703282292062328E-324" << tiny;
    QTest::newRow("below half of smallest denormal") << "2,4703282292062327E-324" << 0.0;
    QTest::newRow("underflow is zero") << "1E-400" << 0.0;
    QTest::newRow("negative underflow is minus zero") << "-1E-400" << -0.0;
    // There is no exponent here: the zeros after the comma alone make the value too small, so they
    // must count towards the magnitude.
    QTest::newRow("underflow by leading zeros")
        << "0,000000000000000000000000000000000000000000000000000"
           "0000000000000000000000000000000000000000000000000000"
           "0000000000000000000000000000000000000000000000000000"
           "0000000000000000000000000000000000000000000000000000"
           "0000000000000000000000000000000000000000000000000000"
           "0000000000000000000000000000000000000000000000000000"
           "0000000000000000000000000000000000000000000000000000"
           "00000000000000000000000000001"
        << 0.0;
}

void TestNumConv::strToFloat_accepts()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double actual = num::parseFloat(text);
    // QCOMPARE allows a small relative difference between doubles, which would hide an error in
    // the last bit.
    QVERIFY2(sameBits(actual, expected),
             ("got " + describe(actual) + ", expected " + describe(expected)).constData());
}

void TestNumConv::strToFloat_rejects_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("lone minus") << "-";
    QTest::newRow("lone plus") << "+";
    QTest::newRow("lone comma") << ",";
    QTest::newRow("minus comma") << "-,";
    QTest::newRow("minus inside") << "1-2";
    QTest::newRow("two commas") << "1,2,3";
    QTest::newRow("double minus") << "--1";
    QTest::newRow("point separator") << "1.5";
    QTest::newRow("point after comma") << "1,5.";
    QTest::newRow("leading blank") << " 1";
    QTest::newRow("trailing blank") << "1 ";
    QTest::newRow("exponent without digits") << "1E";
    QTest::newRow("exponent sign without digits") << "1E+";
    QTest::newRow("exponent without mantissa") << "E5";
    QTest::newRow("comma then exponent") << ",E5";
    QTest::newRow("fractional exponent") << "1,5E1,5";
    QTest::newRow("two exponents") << "1e5e5";
    // The names floatText writes for non-finite values are not accepted as input, in whatever case
    // they are typed.
    QTest::newRow("INF") << "INF";
    QTest::newRow("inf") << "inf";
    QTest::newRow("Infinity") << "Infinity";
    QTest::newRow("NAN") << "NAN";
    // The C library's strtod reads this form, so handing the text to it unchecked would accept it.
    QTest::newRow("hex float") << "0x1p3";
    QTest::newRow("overflow") << "1E309";
    QTest::newRow("negative overflow") << "-1E309";
    // This exceeds the written form of the largest double only in its 19th digit, so rounding the
    // text to 15 or 17 digits before comparing would let it through.
    QTest::newRow("just above largest as written") << "1,797693134862320001E308";
    QTest::newRow("next 15-digit text above largest") << "1,79769313486233E308";
    QTest::newRow("negative, next text above largest") << "-1,79769313486233E308";
    // Here the excess is the last of 309 digits, so the whole text must take part in the
    // comparison.
    QTest::newRow("just above written largest as digits")
        << "179769313486232" + QString(293, u'0') + "1";
    QTest::newRow("written largest digits, next exponent") << "1,79769313486232E309";
    QTest::newRow("overflow by digits") << "1" + QString(309, u'0');
    // The exponent does not fit a signed 64-bit integer, so it must not wrap to a small or
    // negative number while it is being read.
    QTest::newRow("huge exponent") << "1E99999999999999999999";
    QTest::newRow("full-width digits") << "１,５";
    QTest::newRow("unit after number") << "12,5р";
}

void TestNumConv::strToFloat_rejects()
{
    QFETCH(QString, text);
    const auto message = convertErrorOf([&] { num::parseFloat(text); });
    QVERIFY2(message, "no ConvertError thrown");
    QCOMPARE(QByteArray::fromStdString(*message),
             "'" + text.toUtf8() + "' is not a valid floating point value");
}

// The texts reach the error box as they were pasted; here the expected bytes are
// spelled out rather than derived from QString.
void TestNumConv::errorMessagesAreUtf8_data()
{
    // The flag selects the parser for the row: true for parseInt, false for parseFloat. The
    // expected wording differs accordingly.
    QTest::addColumn<bool>("integer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("cyrillic cell")
        << false << QStringLiteral("двенадцать")
        << QByteArray("'\xd0\xb4\xd0\xb2\xd0\xb5\xd0\xbd\xd0\xb0\xd0\xb4\xd1\x86"
                      "\xd0\xb0\xd1\x82\xd1\x8c' is not a valid floating point value");
    QTest::newRow("cyrillic field")
        << true << QStringLiteral("семь")
        << QByteArray("'\xd1\x81\xd0\xb5\xd0\xbc\xd1\x8c' is not a valid integer value");
    QTest::newRow("full-width digit") << true << QStringLiteral("１")
                                      << QByteArray("'\xef\xbc\x91' is not a valid integer value");
    QTest::newRow("apostrophe kept") << false << QStringLiteral("it's")
                                     << QByteArray("'it's' is not a valid floating point value");
    // A null QString must give the same message as an empty text, with nothing between the quotes.
    QTest::newRow("empty") << true << QString() << QByteArray("'' is not a valid integer value");
    // A pasted NUL stays in the message, and what follows it too.
    QTest::newRow("NUL in a field") << true << QStringLiteral("1") + QChar(0) + QStringLiteral("2")
                                    << QByteArray("'1") + '\0' + "2' is not a valid integer value";
    // The NUL is appended as a separate character because QByteArray stops at the first NUL when
    // built from a plain C string.
    QTest::newRow("NUL in a cell")
        << false << QString(QChar(0))
        << QByteArray("'") + '\0' + "' is not a valid floating point value";
}

void TestNumConv::errorMessagesAreUtf8()
{
    QFETCH(bool, integer);
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    // Each lambda has its own type and so its own instance of the helper; both return the same
    // optional, which lets the conditional pick between them.
    const auto message = integer ? convertErrorOf([&] { num::parseInt(text); })
                                 : convertErrorOf([&] { num::parseFloat(text); });
    QVERIFY2(message, "no ConvertError thrown");
    QCOMPARE(QByteArray::fromStdString(*message), expected);
}

void TestNumConv::typedTextRoundTrips_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");

    QTest::newRow("trailing zero dropped") << "1,50"
                                           << "1,5";
    QTest::newRow("leading zeros dropped") << "007"
                                           << "7";
    // parseFloat gives -0.0 here and floatText drops the sign, so the minus disappears only in the
    // second step.
    QTest::newRow("minus zero") << "-0"
                                << "0";
    QTest::newRow("minus zero fraction") << "-0,000"
                                         << "0";
    QTest::newRow("unchanged") << "12,5"
                               << "12,5";
    QTest::newRow("negative unchanged") << "-2,5"
                                        << "-2,5";
    QTest::newRow("trailing comma") << "1,"
                                    << "1";
    QTest::newRow("leading comma") << ",5"
                                   << "0,5";
    QTest::newRow("minus leading comma") << "-,25"
                                         << "-0,25";
    QTest::newRow("whole with zero fraction") << "100,0"
                                              << "100";
    QTest::newRow("smallest fixed") << "000,000100"
                                    << "0,0001";
    QTest::newRow("becomes scientific") << "0,00001"
                                        << "1E-5";
    QTest::newRow("15 digits kept") << "123456789012345"
                                    << "123456789012345";
    QTest::newRow("15 digits with comma kept") << "-1234567,89012345"
                                               << "-1234567,89012345";
    // The integer part has 16 digits, one too many for the fixed form, and 123456789012345|6
    // rounds up to ...346.
    QTest::newRow("16 digits become scientific") << "1234567890123456"
                                                 << "1,23456789012346E15";
    QTest::newRow("long fraction rounded") << "0,1234567890123456789"
                                           << "0,123456789012346";
}

void TestNumConv::typedTextRoundTrips()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QCOMPARE(num::floatText(num::parseFloat(typed)), written);
}

// Over doubles of every magnitude: what is written reads back within the
// 15-digit rounding, and writing that again gives the same text (15 digits
// survive a trip through a double).
void TestNumConv::writtenTextReadsBack()
{
    // The fixed seed makes each run test the same values, so a failure can be repeated.
    std::mt19937_64 random(20240607);
    for (int trial = 0; trial < 20000; ++trial) {
        // Random bits spread the exponent field evenly, so tiny and huge magnitudes come up as
        // often as ordinary ones. Picking from a numeric range would give almost only values near
        // its upper end.
        const double value = std::bit_cast<double>(quint64(random()));
        // About one pattern in 2048 is an infinity or a NaN, whose text parseFloat would reject.
        if (!std::isfinite(value))
            continue;
        const QString written = num::floatText(value);
        const double back = num::parseFloat(written);
        const QByteArray context = describe(value) + " written " + written.toUtf8();
        // Rounding to 15 digits moves a value by at most 5e-15 of itself, the worst case being a
        // mantissa close to 1, and reading back adds up to about 1.1e-16, so 5.2e-15 covers both.
        // Denormals are left out because they have fewer significant bits and their spacing can be
        // far wider than this bound.
        if (std::isnormal(value))
            QVERIFY2(std::fabs(back - value) <= 5.2e-15 * std::fabs(value), context.constData());
        // This check covers denormals as well: whatever the first trip rounded away, a second one
        // must not change the text again.
        QVERIFY2(num::floatText(back) == written,
                 (context + " rewritten " + num::floatText(back).toUtf8()).constData());
    }
}

// Provides a main function that creates no application object, which these tests do not need. The
// .moc file is included after it because the class with Q_OBJECT is defined in this source file
// rather than in a header.
QTEST_APPLESS_MAIN(TestNumConv)
#include "tst_core_numconv.moc"
