// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions against references they share no code with: floatText
// against the C library's correctly rounded printf, parseFloat and parseInt
// against strtod and strtoll, and the rejected forms against a grammar written
// as a regular expression.
//
// ZELGARIN_FUZZ_SEED (a number, or "random") and ZELGARIN_FUZZ_COUNT (doubles
// per run) replay or lengthen a run; every failure names the seed.
#include <QtTest>

#include <bit>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "core/errors.h"
#include "core/numconv.h"
#include "testenv.h"

namespace {

const quint64 kSeed = envNumber("ZELGARIN_FUZZ_SEED", 20261222);
const quint64 kCount = envNumber("ZELGARIN_FUZZ_COUNT", 200000);

QByteArray bitsOf(double v)
{
    return QByteArray::number(v, 'g', 17) + " (0x" +
           QByteArray::number(std::bit_cast<quint64>(v), 16) + ")";
}

QByteArray printable(const QString &text)
{
    QByteArray out;
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            out += char(c.unicode());
        else
            out += "\\u" + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
    }
    return out.size() > 200 ? out.left(200) + "...(" + QByteArray::number(text.size()) + " chars)"
                            : out;
}

#define FUZZ_VERIFY(cond, what)                                                                    \
    do {                                                                                           \
        if (!(cond))                                                                               \
            QFAIL(QByteArray("seed " + QByteArray::number(kSeed) + ": " + (what)).constData());    \
    } while (0)

// The 15-digit general format built from printf: "%.14E" gives the correctly
// rounded digits and the exponent after rounding; the fixed form is printed
// again with "%.*f" at the same rounding place.
QString reference(double v)
{
    if (v == 0)
        return QStringLiteral("0");
    char sci[64];
    std::snprintf(sci, sizeof sci, "%.14E", v);
    const char *e = std::strchr(sci, 'E');
    const int exponent = std::atoi(e + 1);
    std::string out;
    if (exponent >= 15 || exponent < -4) {
        std::string mantissa(sci, std::size_t(e - sci));
        while (mantissa.back() == '0')
            mantissa.pop_back();
        if (mantissa.back() == '.')
            mantissa.pop_back();
        out = mantissa + "E" + std::to_string(exponent);
    } else {
        char fixed[64];
        std::snprintf(fixed, sizeof fixed, "%.*f", 14 - exponent, v);
        out = fixed;
        if (out.find('.') != std::string::npos) {
            while (out.back() == '0')
                out.pop_back();
            if (out.back() == '.')
                out.pop_back();
        }
    }
    for (char &c : out)
        if (c == '.')
            c = ',';
    return QString::fromLatin1(out);
}

// strtod of the text with the comma as its point; nothing on overflow.
std::optional<double> cRead(const QString &text)
{
    QByteArray c = text.toLatin1();
    c.replace(',', '.');
    errno = 0;
    char *end = nullptr;
    const double v = std::strtod(c.constData(), &end);
    if (end != c.constData() + c.size())
        qFatal("reference cannot read %s", c.constData());
    if (std::isinf(v))
        return std::nullopt;
    return v;
}

// Whether a grammatical text's magnitude is at most 1,79769313486232E308, the
// largest double as written: its significant digits and the decimal exponent
// of the first one, compared with those of that text.
bool notAboveWrittenLargest(const QString &text)
{
    QString t = text;
    if (t.startsWith('-') || t.startsWith('+'))
        t.remove(0, 1);
    qint64 exponent = 0;
    const qsizetype e = t.indexOf(QRegularExpression(QStringLiteral("[eE]")));
    if (e >= 0) {
        exponent = t.mid(e + 1).toLongLong();  // a few digits in these tests
        t.truncate(e);
    }
    qsizetype comma = t.indexOf(',');
    if (comma < 0)
        comma = t.size();
    else
        t.remove(comma, 1);
    const qsizetype first = t.indexOf(QRegularExpression(QStringLiteral("[1-9]")));
    if (first < 0)
        return true;  // zero
    exponent += comma - first - 1;
    QString significant = t.mid(first);
    while (significant.endsWith('0'))
        significant.chop(1);
    if (exponent != 308)
        return exponent < 308;
    return significant <= QStringLiteral("179769313486232");
}

bool sameBits(double a, double b) { return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b); }

// The message a conversion throws, whole (a NUL in the text included); nothing
// when it returns.
template <class F>
std::optional<QString> errorOf(F &&convert)
{
    try {
        convert();
    } catch (const ConvertError &e) {
        return QString::fromStdString(e.message());
    }
    return std::nullopt;
}

QString floatMessage(const QString &text)
{
    return "'" + text + "' is not a valid floating point value";
}
QString intMessage(const QString &text) { return "'" + text + "' is not a valid integer value"; }

// What the conversions accept, as grammars (\z: "$" would let a final
// newline through). Commas and minus signs are all the
// filters let through besides digits; the rest comes only by pasting.
const QRegularExpression
    kFloatGrammar(QStringLiteral("\\A[+-]?([0-9]+,?[0-9]*|,[0-9]+)([eE][+-]?[0-9]+)?\\z"));
const QRegularExpression kIntGrammar(QStringLiteral("\\A[+-]?[0-9]+\\z"));

class Fuzz {
public:
    std::mt19937_64 random{kSeed};

    quint64 bits() { return random(); }
    int below(int n) { return int(random() % quint64(n)); }
    bool chance(int percent) { return below(100) < percent; }
    char digit() { return char('0' + below(10)); }
    QString digits(int count)
    {
        QString s;
        for (int i = 0; i < count; ++i)
            s += QChar(digit());
        return s;
    }
};

}  // namespace

class TestNumConvFuzz : public QObject {
    Q_OBJECT

    Fuzz fuzz_;
    qint64 checked_ = 0;

    // floatText(v) is the reference text; parseFloat reads it back as strtod
    // does (the largest double's text as the largest double), and the value
    // read back is written the same way again.
    void checkDouble(double v)
    {
        ++checked_;
        const QString written = num::floatText(v);
        const QString expected = reference(v);
        FUZZ_VERIFY(written == expected, "floatText(" + bitsOf(v) + ") = " + written.toLatin1() +
                                             ", reference " + expected.toLatin1());
        double back = 0;
        try {
            back = num::parseFloat(written);
        } catch (const ConvertError &e) {
            FUZZ_VERIFY(false, "written " + written.toLatin1() + " of " + bitsOf(v) +
                                   " does not read back: " + e.what());
        }
        const std::optional<double> c = cRead(written);
        const double cValue = c ? *c : std::copysign(DBL_MAX, v);
        FUZZ_VERIFY(sameBits(back, cValue), "parseFloat(" + written.toLatin1() + ") = " +
                                                bitsOf(back) + ", strtod " + bitsOf(cValue));
        FUZZ_VERIFY(num::floatText(back) == written, written.toLatin1() +
                                                         " read back and written again is " +
                                                         num::floatText(back).toLatin1());
    }

    // A text in the float grammar reads as strtod reads it, bit for bit; past
    // the largest double only up to its written form, else it is rejected.
    void checkFloatText(const QString &text)
    {
        const bool grammatical = kFloatGrammar.match(text).hasMatch();
        std::optional<double> value;
        const std::optional<QString> error = errorOf([&] { value = num::parseFloat(text); });
        if (!grammatical) {
            FUZZ_VERIFY(error, "parseFloat(" + printable(text) + ") accepted: " + bitsOf(*value));
            FUZZ_VERIFY(*error == floatMessage(text),
                        "parseFloat(" + printable(text) + ") says " + printable(*error));
            return;
        }
        const std::optional<double> c = cRead(text);
        if (c) {
            FUZZ_VERIFY(!error,
                        "parseFloat(" + printable(text) + ") rejected; strtod reads " + bitsOf(*c));
            FUZZ_VERIFY(sameBits(*value, *c), "parseFloat(" + printable(text) + ") = " +
                                                  bitsOf(*value) + ", strtod " + bitsOf(*c));
        } else if (notAboveWrittenLargest(text)) {
            FUZZ_VERIFY(!error,
                        "parseFloat(" + printable(text) + ") rejected the largest double's text");
            FUZZ_VERIFY(std::fabs(*value) == DBL_MAX &&
                            std::signbit(*value) == text.startsWith('-'),
                        "parseFloat(" + printable(text) + ") = " + bitsOf(*value));
        } else {
            FUZZ_VERIFY(error, "parseFloat(" + printable(text) +
                                   ") accepted an overflow: " + bitsOf(*value));
            FUZZ_VERIFY(*error == floatMessage(text),
                        "parseFloat(" + printable(text) + ") says " + printable(*error));
        }
    }

    void checkIntText(const QString &text)
    {
        std::optional<int> value;
        const std::optional<QString> error = errorOf([&] { value = num::parseInt(text); });
        bool inRange = false;
        long long c = 0;
        if (kIntGrammar.match(text).hasMatch()) {
            errno = 0;
            const QByteArray latin = text.toLatin1();
            c = std::strtoll(latin.constData(), nullptr, 10);
            inRange = errno == 0 && c >= INT_MIN && c <= INT_MAX;
        }
        if (inRange) {
            FUZZ_VERIFY(!error, "parseInt(" + printable(text) + ") rejected; strtoll reads " +
                                    QByteArray::number(c));
            FUZZ_VERIFY(*value == c,
                        "parseInt(" + printable(text) + ") = " + QByteArray::number(*value));
        } else {
            FUZZ_VERIFY(error, "parseInt(" + printable(text) +
                                   ") accepted: " + QByteArray::number(*value));
            FUZZ_VERIFY(*error == intMessage(text),
                        "parseInt(" + printable(text) + ") says " + printable(*error));
        }
    }

    // Random text over an alphabet, lengths 0..maxLength.
    QString randomText(const QString &alphabet, int maxLength)
    {
        QString s;
        const int length = fuzz_.below(maxLength + 1);
        for (int i = 0; i < length; ++i)
            s += alphabet[fuzz_.below(int(alphabet.size()))];
        return s;
    }

private slots:
    void initTestCase()
    {
        qInfo("seed %llu, %llu doubles (ZELGARIN_FUZZ_SEED, ZELGARIN_FUZZ_COUNT)", kSeed, kCount);
    }

    // Every finite bit pattern is as likely, denormals and both zeros included.
    void floatToStrRandomBits()
    {
        for (quint64 i = 0; i < kCount * 2 / 5; ++i) {
            quint64 b = fuzz_.bits();
            if (i % 20 == 0)
                b &= 0x800fffffffffffffull;  // a denormal (or zero)
            const double v = std::bit_cast<double>(b);
            if (std::isfinite(v))
                checkDouble(v);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Decimals of up to 12 digits, as a pupil types them. Their double is
    // written back as the text without its redundant zeros; the text reads as
    // strtod reads it.
    void floatToStrShortDecimals()
    {
        for (quint64 i = 0; i < kCount / 4; ++i) {
            const bool negative = fuzz_.chance(30);
            const QString whole = fuzz_.digits(fuzz_.below(7));
            const QString fraction = fuzz_.digits(fuzz_.below(7));
            if (whole.isEmpty() && fraction.isEmpty())
                continue;
            const QString typed =
                (negative ? "-" : "") + whole + (fraction.isEmpty() ? "" : "," + fraction);
            checkFloatText(typed);
            const double v = num::parseFloat(typed);
            checkDouble(v);

            // Fixed-form values are the typed digits themselves.
            QString w = whole;
            while (w.size() > 1 && w.startsWith('0'))
                w.remove(0, 1);
            QString f = fraction;
            while (f.endsWith('0'))
                f.chop(1);
            if (w.isEmpty())
                w = "0";
            const bool zero = w == "0" && f.isEmpty();
            if (std::fabs(v) >= 1e-4 || zero) {
                const QString canonical =
                    zero ? "0" : (negative ? "-" : "") + w + (f.isEmpty() ? "" : "," + f);
                FUZZ_VERIFY(num::floatText(v) == canonical, "typed " + typed.toLatin1() +
                                                                " is written " +
                                                                num::floatText(v).toLatin1());
            }
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Near the switches between the fixed and the scientific form, and near
    // every power of ten, where rounding carries into a new digit.
    void floatToStrAroundFormSwitches()
    {
        const double anchors[] = {1e15, 999999999999999.5, 1e-4, 9.999999999999995e-5, 1e14, 1.0};
        for (quint64 i = 0; i < kCount / 5; ++i) {
            double anchor;
            if (i % 3 == 2) {
                // 10^e or the 15-digit carry point just below it.
                const int e = fuzz_.below(308 + 323) - 323;
                anchor = std::strtod(((fuzz_.chance(50) ? "1e" : "9.999999999999995e") +
                                      std::to_string(fuzz_.chance(50) ? e : e - 1))
                                         .c_str(),
                                     nullptr);
            } else {
                anchor = anchors[fuzz_.below(int(std::size(anchors)))];
            }
            const qint64 steps = fuzz_.below(1 << 13) - (1 << 12);
            double v = std::bit_cast<double>(std::bit_cast<quint64>(anchor) + quint64(steps));
            if (fuzz_.chance(40))
                v = -v;
            if (std::isfinite(v))
                checkDouble(v);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Exact ties at the 16th significant digit (I + r/2^t with r odd has t
    // fraction digits ending in 5), in fixed and in scientific form, and the
    // doubles beside them.
    void floatToStrRoundingTies()
    {
        for (quint64 i = 0; i < kCount * 3 / 20; ++i) {
            double tie;
            if (fuzz_.chance(75)) {
                const int t = 1 + fuzz_.below(15);
                quint64 whole = 1 + fuzz_.bits() % 9;
                for (int d = 1; d < 16 - t; ++d)
                    whole = whole * 10 + quint64(fuzz_.digit() - '0');
                const quint64 odd = (fuzz_.bits() % (quint64(1) << t)) | 1;
                tie = std::ldexp(double((whole << t) + odd), -t);
            } else {
                // A 16-digit integer ending in 5, times 1 or 10 (times 10 only
                // while D * 5 stays below 2^53, so the double is exact).
                quint64 d = 1 + fuzz_.bits() % 8;
                for (int k = 1; k < 15; ++k)
                    d = d * 10 + quint64(fuzz_.digit() - '0');
                d = d * 10 + 5;
                tie = d < 1800000000000000ull && fuzz_.chance(50) ? std::ldexp(double(d * 5), 1)
                                                                  : double(d);
            }
            if (fuzz_.chance(40))
                tie = -tie;
            checkDouble(tie);
            checkDouble(std::nextafter(tie, HUGE_VAL));
            checkDouble(std::nextafter(tie, -HUGE_VAL));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Every arrangement of up to 7 characters of the kinds the filters let
    // through (a zero, another digit, ',' and '-'), not just a sample.
    void everyShortFilteredText()
    {
        const QString decimal = QStringLiteral("07,-");
        QStringList texts{QString()};
        for (int length = 1; length <= 7; ++length) {
            QStringList longer;
            for (const QString &t : std::as_const(texts))
                if (t.size() == length - 1)
                    for (QChar c : decimal)
                        longer << t + c;
            texts += longer;
        }
        for (const QString &t : std::as_const(texts)) {
            checkFloatText(t);
            checkIntText(t);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // What the filters let through: digits, ',' and '-' in any order.
    void filteredTexts()
    {
        const QString decimal = QStringLiteral("0123456789012345,,--");
        const QString whole = QStringLiteral("0123456789--");
        for (quint64 i = 0; i < kCount / 4; ++i) {
            checkFloatText(randomText(decimal, 10));
            checkIntText(randomText(whole, 12));
            checkIntText(randomText(decimal, 12));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Pasted texts: blanks, signs, points, exponents, other scripts' digits,
    // letters, control characters and NUL, mixed with what may be typed.
    void pastedTexts()
    {
        const QString hostile =
            QStringLiteral("0123456789,,--+.  eE\t\n\r") + QChar(0) + QStringLiteral("٣１ОоxX'");
        for (quint64 i = 0; i < kCount / 4; ++i) {
            const QString text = randomText(hostile, 8);
            checkFloatText(text);
            checkIntText(text);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Long digit strings: hundreds of digits, far beyond any double's range
    // and precision; texts around the 32-bit limits; intText round trips.
    void longTexts()
    {
        for (quint64 i = 0; i < kCount / 40; ++i) {
            const int leadingZeros = fuzz_.chance(30) ? fuzz_.below(400) : 0;
            QString text = QString(leadingZeros, u'0') +
                           fuzz_.digits(1 + fuzz_.below(fuzz_.chance(50) ? 20 : 400));
            if (fuzz_.chance(60))
                text.insert(fuzz_.below(int(text.size()) + 1), u',');
            if (fuzz_.chance(30))
                text += (fuzz_.chance(50) ? "E" : "E-") + QString::number(fuzz_.below(700));
            if (fuzz_.chance(40))
                text.prepend(u'-');
            checkFloatText(text);
            checkIntText(text);

            const qint64 nearLimit =
                (fuzz_.chance(50) ? qint64(INT_MAX) : qint64(INT_MIN)) + fuzz_.below(21) - 10;
            checkIntText(QString(fuzz_.below(3), u'0') + QString::number(nearLimit));
            checkIntText((fuzz_.chance(50) ? "+" : "") + QString::number(qint32(fuzz_.bits())));

            // intText writes what the reference writes, and it reads back.
            const int v = fuzz_.chance(5) ? (fuzz_.chance(50) ? INT_MIN : INT_MAX)
                                          : int(qint32(fuzz_.bits()));
            const QString written = num::intText(v);
            FUZZ_VERIFY(written == QString::number(v),
                        "intText(" + QByteArray::number(v) + ") = " + written.toLatin1());
            FUZZ_VERIFY(num::parseInt(written) == v,
                        "intText(" + QByteArray::number(v) + ") does not read back");
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Between the largest double and the next 15-digit text above its written
    // form, in every layout: up to 1,79769313486232E308 a text reads as the
    // largest double, above it the text overflows.
    void textsAroundTheLargestDouble()
    {
        const QString limit = QStringLiteral("17976931348623200000");
        for (quint64 i = 0; i < kCount / 40; ++i) {
            // 20 digits from 17976931348623150000 to 17976931348623249999.
            QString s = QString::number(17976931348623150000ull + fuzz_.bits() % 100000ull);
            if (fuzz_.chance(10))
                s = limit;
            const bool negative = fuzz_.chance(40);
            const int comma = 1 + fuzz_.below(20);
            const QString text = (negative ? "-" : "") + s.left(comma) + "," + s.mid(comma) + "E" +
                                 QString::number(308 - (comma - 1));
            double value = 0;
            const std::optional<QString> error = errorOf([&] { value = num::parseFloat(text); });
            const std::optional<double> c = cRead(text);
            if (c) {
                FUZZ_VERIFY(!error && sameBits(value, *c),
                            "parseFloat(" + text.toLatin1() + ") = " + bitsOf(value));
            } else if (s <= limit) {
                FUZZ_VERIFY(!error && value == (negative ? -DBL_MAX : DBL_MAX),
                            "parseFloat(" + text.toLatin1() + ") is not the largest double");
            } else {
                FUZZ_VERIFY(error && *error == floatMessage(text),
                            "parseFloat(" + text.toLatin1() + ") accepted");
            }
            // The same value as a plain 309-digit integer.
            checkFloatText((negative ? "-" : "") + s + QString(289, u'0'));
            if (QTest::currentTestFailed())
                return;
        }
    }

    void cleanupTestCase() { qInfo("%lld doubles written and read back", checked_); }
};

QTEST_APPLESS_MAIN(TestNumConvFuzz)
#include "tst_core_numconv_fuzz.moc"
