// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/decimal.h"

#include <flint/flint.h>
#include <sched.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <type_traits>

#include "core/errors.h"
#include "core/flint.h"
#include "core/numconv.h"

namespace num {

// The header holds the fmpz as a plain word so that it needs no FLINT header;
// an fmpz is exactly such a word (a small value, or a tagged pointer).
static_assert(std::is_same_v<fmpz, std::intptr_t>);

struct DecimalAccess {
    static fmpz *m(Decimal &d) { return &d.mantissa_; }
    static const fmpz *m(const Decimal &d) { return &d.mantissa_; }
    static std::int64_t &e(Decimal &d) { return d.exponent_; }
};

namespace {

using A = DecimalAccess;

// Exponents stay well inside 64 bits, so a leading-digit exponent
// (exponent + digits - 1) never overflows either.
constexpr __int128 kMaxExponent = __int128(1) << 62;
// Aligning two exponents this far apart would need that many digits; a
// calculator's numbers never get there, a runaway loop would take the memory.
constexpr std::uint64_t kMaxAlignment = 10'000'000;

constexpr std::uint64_t kPow10[] = {1ull,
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
constexpr int kPow10Count = int(sizeof kPow10 / sizeof kPow10[0]);

constexpr int kShownDigits = 15;

[[noreturn]] void overflow() { throw AppError("Floating point overflow"); }

std::int64_t checkedExponent(__int128 value)
{
    if (value > kMaxExponent || value < -kMaxExponent)
        overflow();
    return std::int64_t(value);
}

using Fmpz = exact::Integer;
using FmpzMat = exact::Matrix;

void setPow10(fmpz *out, std::uint64_t count)
{
    fmpz_set_ui(out, 10);
    fmpz_pow_ui(out, out, ulong(count));
}

// out = in * 10^count; out and in may be the same.
void scaleByPow10(fmpz *out, const fmpz *in, std::uint64_t count)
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
void normalise(fmpz *m, std::int64_t &e)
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

int digitCountSmall(std::uint64_t v)
{
    int n = 1;
    while (n < kPow10Count && v >= kPow10[n])
        ++n;
    return n;
}

// Number of decimal digits of |m|, m not zero; the power compared with
// from `powers` if given.
std::int64_t digitCount(const fmpz *m, Pow10Cache *powers = nullptr)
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

std::string absDigits(const fmpz *m)
{
    if (!COEFF_IS_MPZ(*m))
        return std::to_string(std::uint64_t(std::abs(*m)));
    Fmpz magnitude;
    fmpz_abs(&magnitude.v, m);
    return exact::digits(&magnitude.v);
}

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

Decimal::Decimal(int value) : mantissa_(value)
{
    // Any int is a small fmpz.
    normalise(A::m(*this), exponent_);
}

Decimal Decimal::fromInt64(std::int64_t value)
{
    Decimal d;
    fmpz_set_si(A::m(d), slong(value));
    normalise(A::m(d), d.exponent_);
    return d;
}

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

Decimal::Decimal(const Decimal &other) : exponent_(other.exponent_)
{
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
        Fmpz scaled;
        scaleByPow10(&scaled.v, bm, std::uint64_t(__int128(be) - ae));
        apply(am, am, &scaled.v);
    }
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
    exponent_ = checkedExponent(__int128(exponent_) + other.exponent_);
    fmpz_mul(A::m(*this), A::m(*this), A::m(other));
    normalise(A::m(*this), exponent_);  // 5 * 2 = 10
    return *this;
}

Decimal &Decimal::operator*=(int factor)
{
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
    if (sa < 0)
        magnitude = -magnitude;
    return magnitude <=> 0;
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

double Decimal::toDouble() const
{
    if (isZero())
        return 0;
    const fmpz *m = A::m(*this);
    const std::int64_t lead = exponent_ + (num::digitCount(m) - 1);
    const bool negative = sign() < 0;
    if (lead > 400)
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    if (lead < -400)
        return negative ? -0.0 : 0.0;
    const std::string text = mantissaDigits() + 'e' + std::to_string(exponent_);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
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

// --- DecimalMatrix ---------------------------------------------------------

DecimalMatrix::DecimalMatrix(int rows, int cols)
{
    if (rows < 0 || cols < 0)
        throw RangeError();
    rows_ = rows;
    cols_ = cols;
    cells_.resize(std::size_t(rows) * std::size_t(cols));
}

Decimal &DecimalMatrix::at(int row, int col)
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        throw RangeError();
    return (*this)(row, col);
}

const Decimal &DecimalMatrix::at(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        throw RangeError();
    return (*this)(row, col);
}

DecimalMatrix operator+(const DecimalMatrix &a, const DecimalMatrix &b)
{
    if (a.rows_ != b.rows_ || a.cols_ != b.cols_)
        throw RangeError();
    DecimalMatrix c = a;
    for (std::size_t i = 0; i < c.cells_.size(); ++i)
        c.cells_[i] += b.cells_[i];
    return c;
}

DecimalMatrix operator-(const DecimalMatrix &a, const DecimalMatrix &b)
{
    if (a.rows_ != b.rows_ || a.cols_ != b.cols_)
        throw RangeError();
    DecimalMatrix c = a;
    for (std::size_t i = 0; i < c.cells_.size(); ++i)
        c.cells_[i] -= b.cells_[i];
    return c;
}

DecimalMatrix operator*(const DecimalMatrix &a, int factor)
{
    DecimalMatrix c = a;
    for (Decimal &cell : c.cells_)
        cell *= factor;
    return c;
}

namespace {

// acc += a * b, exactly, the alignment's powers of ten from `powers`.
void addProduct(Decimal &acc, const Decimal &a, const Decimal &b, Pow10Cache &powers)
{
    if (a.isZero() || b.isZero())
        return;
    Decimal term = a;
    term *= b;
    if (acc.isZero()) {
        acc.swap(term);
        return;
    }
    fmpz *am = A::m(acc);
    fmpz *tm = A::m(term);
    std::int64_t &ae = A::e(acc);
    const std::int64_t te = term.exponent();
    if (ae > te) {
        powers.scale(am, am, std::uint64_t(__int128(ae) - te));
        ae = te;
    } else if (te > ae) {
        powers.scale(tm, tm, std::uint64_t(__int128(te) - ae));
    }
    fmpz_add(am, am, tm);
    normalise(am, ae);
}

// The lines (rows of a, columns of b) far longer than most: a quarter of
// the lines sets the measure, so up to three quarters can stand out.
std::vector<bool> outsized(const std::vector<slong> &bits)
{
    std::vector<slong> sorted = bits;
    std::sort(sorted.begin(), sorted.end());
    const slong limit = std::max<slong>(4 * sorted[sorted.size() / 4], 2048);
    std::vector<bool> out(bits.size());
    for (std::size_t i = 0; i < bits.size(); ++i)
        out[i] = bits[i] > limit;
    return out;
}

// Indices of the ordinary lines first, then the outsized ones; returns the
// number of ordinary ones.
int ordinaryFirst(const std::vector<bool> &big, std::vector<int> &order)
{
    order.clear();
    for (std::size_t i = 0; i < big.size(); ++i)
        if (!big[i])
            order.push_back(int(i));
    const int ordinary = int(order.size());
    for (std::size_t i = 0; i < big.size(); ++i)
        if (big[i])
            order.push_back(int(i));
    return ordinary;
}

// The cores this process may run on: those it is pinned to (taskset), else
// all the machine has.
int usableCores()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : int(cores);
}

// FLINT's matrix product runs on this many threads for the length of a
// scope (measured on 99 x 99 at 230 bits: 23.7 ms on one, 9.1 ms on four),
// then its setting is put back. Only the calculator's own thread calls FLINT.
class FlintThreads {
public:
    explicit FlintThreads(int wanted) : before_(flint_get_num_threads())
    {
        flint_set_num_threads(std::max(1, std::min(wanted, usableCores())));
    }
    ~FlintThreads() { flint_set_num_threads(before_); }
    FlintThreads(const FlintThreads &) = delete;
    FlintThreads &operator=(const FlintThreads &) = delete;

private:
    int before_;
};

// c[r1..r2) x [c1..c2) = a[r1..r2) x all * b all x [c1..c2), on windows.
void multiplyWindow(fmpz_mat_t c, const fmpz_mat_t a, const fmpz_mat_t b, slong r1, slong r2,
                    slong c1, slong c2, bool classical)
{
    fmpz_mat_t aw, bw, cw;
    fmpz_mat_window_init(aw, a, r1, 0, r2, fmpz_mat_ncols(a));
    fmpz_mat_window_init(bw, b, 0, c1, fmpz_mat_nrows(b), c2);
    fmpz_mat_window_init(cw, c, r1, c1, r2, c2);
    if (classical)
        fmpz_mat_mul_classical(cw, aw, bw);
    else
        fmpz_mat_mul(cw, aw, bw);
    fmpz_mat_window_clear(cw);
    fmpz_mat_window_clear(bw);
    fmpz_mat_window_clear(aw);
}

// --- The product in machine numbers ------------------------------------------
//
// Most products in the calculator are of short numbers (two decimals): with
// each row of a and each column of b brought to one power of ten, the integers
// and every sum of their products fit a machine word, where the product takes
// a fraction of FLINT's time. The bound on every inner sum is
//   |c[i][j]| <= sum over k of max_i |a[i][k]| * max_j |b[k][j]|,
// the same bound holding for each partial sum, so no step can overflow.

// m's elements as 64-bit integers in out (row-major like m), each line (a
// row when byRows, else a column) brought to its smallest exponent, given in
// exps; the largest magnitude across the lines at each position (in each
// column when byRows, else in each row) in maxima. False when a scaled
// integer does not fit (a long mantissa, exponents far apart).
bool scaleLines(const DecimalMatrix &m, bool byRows, std::vector<std::int64_t> &out,
                std::vector<std::int64_t> &exps, std::vector<std::uint64_t> &maxima)
{
    std::fill(exps.begin(), exps.end(), std::numeric_limits<std::int64_t>::max());
    for (int r = 0; r < m.rows(); ++r)
        for (int c = 0; c < m.cols(); ++c) {
            const Decimal &d = m(r, c);
            if (d.isZero())
                continue;
            if (COEFF_IS_MPZ(*A::m(d)) && !fmpz_fits_si(A::m(d)))
                return false;
            std::int64_t &base = exps[std::size_t(byRows ? r : c)];
            base = std::min(base, d.exponent());
        }
    std::size_t at = 0;
    for (int r = 0; r < m.rows(); ++r)
        for (int c = 0; c < m.cols(); ++c, ++at) {
            const Decimal &d = m(r, c);
            if (d.isZero())
                continue;  // out holds 0 already
            const __int128 shift = __int128(d.exponent()) - exps[std::size_t(byRows ? r : c)];
            if (shift >= kPow10Count)
                return false;
            const fmpz *mantissa = A::m(d);
            const std::int64_t v = COEFF_IS_MPZ(*mantissa) ? fmpz_get_si(mantissa) : *mantissa;
            const std::uint64_t magnitude = v < 0 ? 0 - std::uint64_t(v) : std::uint64_t(v);
            const unsigned __int128 scaled = (unsigned __int128)magnitude * kPow10[shift];
            if (scaled > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
                return false;
            const auto u = std::uint64_t(scaled);
            out[at] = v < 0 ? -std::int64_t(u) : std::int64_t(u);
            std::uint64_t &largest = maxima[std::size_t(byRows ? c : r)];
            largest = std::max(largest, u);
        }
    return true;
}

// c = a * b on row-major integer matrices, Acc wide enough for every sum.
template <class Acc>
void multiplyIntegers(const std::vector<std::int64_t> &a, const std::vector<std::int64_t> &b,
                      std::vector<Acc> &c, int rows, int inner, int cols)
{
    for (int i = 0; i < rows; ++i) {
        Acc *row = c.data() + std::size_t(i) * std::size_t(cols);
        for (int k = 0; k < inner; ++k) {
            const Acc factor = a[std::size_t(i) * std::size_t(inner) + std::size_t(k)];
            if (factor == 0)
                continue;
            const std::int64_t *line = b.data() + std::size_t(k) * std::size_t(cols);
            for (int j = 0; j < cols; ++j)
                row[j] += factor * Acc(line[j]);
        }
    }
}

// A double holds every integer up to 2^53 exactly, and the processor
// multiplies doubles several at a time where it emulates 64-bit integer
// vectors. So the inner indices are cut into runs whose share of the bound is
// at most 2^53: within a run every product and partial sum is such an integer
// and exact in doubles; the runs' sums are added in 64 bits.
constexpr std::uint64_t kExactInDouble = std::uint64_t(1) << 53;

struct Runs {
    std::vector<int> indices;  // the inner indices that can contribute, run after run
    std::vector<std::size_t> ends;
};

// The runs, or nothing when one index alone exceeds 2^53.
std::optional<Runs> exactRuns(const std::vector<std::uint64_t> &alpha,
                              const std::vector<std::uint64_t> &beta)
{
    Runs runs;
    std::uint64_t share = 0;
    for (std::size_t k = 0; k < alpha.size(); ++k) {
        const unsigned __int128 term = (unsigned __int128)alpha[k] * beta[k];
        if (term == 0)
            continue;  // a zero column of a or row of b
        if (term > kExactInDouble)
            return std::nullopt;
        if (share + std::uint64_t(term) > kExactInDouble) {
            runs.ends.push_back(runs.indices.size());
            share = 0;
        }
        share += std::uint64_t(term);
        runs.indices.push_back(int(k));
    }
    runs.ends.push_back(runs.indices.size());
    return runs;
}

void multiplyInRuns(const std::vector<std::int64_t> &a, const std::vector<std::int64_t> &b,
                    const Runs &runs, std::vector<std::int64_t> &c, int rows, int inner, int cols)
{
    const std::vector<double> ad(a.begin(), a.end()), bd(b.begin(), b.end());
    std::vector<double> sum(std::size_t(cols), 0.0);
    for (int i = 0; i < rows; ++i) {
        std::int64_t *row = c.data() + std::size_t(i) * std::size_t(cols);
        const double *factors = ad.data() + std::size_t(i) * std::size_t(inner);
        std::size_t first = 0;
        for (const std::size_t end : runs.ends) {
            std::fill(sum.begin(), sum.end(), 0.0);
            for (std::size_t r = first; r < end; ++r) {
                const int k = runs.indices[r];
                const double factor = factors[k];
                if (factor == 0)
                    continue;
                const double *line = bd.data() + std::size_t(k) * std::size_t(cols);
                for (int j = 0; j < cols; ++j)
                    sum[std::size_t(j)] += factor * line[j];
            }
            for (int j = 0; j < cols; ++j)
                row[j] += std::int64_t(sum[std::size_t(j)]);
            first = end;
        }
    }
}

// out = v * 10^exponent, normalised.
void setScaled(Decimal &out, std::int64_t v, __int128 exponent)
{
    std::int64_t removed = 0;
    while (v % 10 == 0) {
        v /= 10;
        ++removed;
    }
    fmpz_set_si(A::m(out), slong(v));
    A::e(out) = checkedExponent(exponent + removed);
}

void setScaled(Decimal &out, __int128 v, __int128 exponent)
{
    std::int64_t removed = 0;
    while (v % 10 == 0) {
        v /= 10;
        ++removed;
    }
    if (v >= std::numeric_limits<std::int64_t>::min() &&
        v <= std::numeric_limits<std::int64_t>::max()) {
        fmpz_set_si(A::m(out), slong(v));
    } else {
        const auto u = (unsigned __int128)v;
        fmpz_set_signed_uiui(A::m(out), ulong(u >> 64), ulong(u));
    }
    A::e(out) = checkedExponent(exponent + removed);
}

// The integer sums put into c with the rows' and columns' powers of ten.
template <class Acc>
void attachPowers(const std::vector<Acc> &sums, const std::vector<std::int64_t> &rowExp,
                  const std::vector<std::int64_t> &colExp, DecimalMatrix &c)
{
    const int cols = c.cols();
    for (int i = 0; i < c.rows(); ++i)
        for (int j = 0; j < cols; ++j) {
            const Acc v = sums[std::size_t(i) * std::size_t(cols) + std::size_t(j)];
            if (v != 0)  // also every sum of a zero row or column, whose exponent is none
                setScaled(c(i, j), v, __int128(rowExp[std::size_t(i)]) + colExp[std::size_t(j)]);
        }
}

// c = a * b in machine numbers when the bound on the inner sums allows it
// (64-bit sums, or 128-bit ones); false, c untouched, otherwise.
bool machineProduct(const DecimalMatrix &a, const DecimalMatrix &b, DecimalMatrix &c)
{
    const int rows = a.rows();
    const int inner = a.cols();
    const int cols = b.cols();
    std::vector<std::int64_t> ai(std::size_t(rows) * std::size_t(inner), 0);
    std::vector<std::int64_t> bi(std::size_t(inner) * std::size_t(cols), 0);
    std::vector<std::int64_t> rowExp(std::size_t(rows), 0), colExp(std::size_t(cols), 0);
    std::vector<std::uint64_t> alpha(std::size_t(inner), 0), beta(std::size_t(inner), 0);
    if (!scaleLines(a, true, ai, rowExp, alpha) || !scaleLines(b, false, bi, colExp, beta))
        return false;
    unsigned __int128 bound = 0;
    for (std::size_t k = 0; k < std::size_t(inner); ++k)
        if (__builtin_add_overflow(bound, (unsigned __int128)alpha[k] * beta[k], &bound))
            return false;
    const std::size_t cells = std::size_t(rows) * std::size_t(cols);
    if (bound <= std::uint64_t(std::numeric_limits<std::int64_t>::max())) {
        std::vector<std::int64_t> sums(cells, 0);
        if (const std::optional<Runs> runs = exactRuns(alpha, beta))
            multiplyInRuns(ai, bi, *runs, sums, rows, inner, cols);
        else
            multiplyIntegers(ai, bi, sums, rows, inner, cols);
        attachPowers(sums, rowExp, colExp, c);
        return true;
    }
    if (bound <= ~(unsigned __int128)0 >> 1) {
        std::vector<__int128> sums(cells, 0);
        multiplyIntegers(ai, bi, sums, rows, inner, cols);
        attachPowers(sums, rowExp, colExp, c);
        return true;
    }
    return false;
}

}  // namespace

DecimalMatrix operator*(const DecimalMatrix &a, const DecimalMatrix &b)
{
    if (a.cols_ != b.rows_)
        throw RangeError();
    DecimalMatrix c(a.rows_, b.cols_);
    if (c.cells_.empty() || a.cols_ == 0 || machineProduct(a, b, c))
        return c;
    const int rows = a.rows_;
    const int inner = a.cols_;
    const int cols = b.cols_;

    // An inner index whose column of a or row of b holds numbers far longer
    // than the others (a row of b of 10 000-digit numbers) touches every cell
    // of c: kept in the integer product it would bring every row and column
    // to its size. Its terms are added one by one instead, at a cost
    // proportional to the cells.
    // Rows of a and columns of b of long numbers are taken apart below; the
    // inner indices are judged on the other cells.
    const auto bits = [](const Decimal &d) { return slong(fmpz_bits(A::m(d))); };
    std::vector<slong> rowWidth(std::size_t(rows), 0), colWidth(std::size_t(cols), 0);
    for (int i = 0; i < rows; ++i)
        for (int k = 0; k < inner; ++k)
            rowWidth[std::size_t(i)] = std::max(rowWidth[std::size_t(i)], bits(a(i, k)));
    for (int k = 0; k < inner; ++k)
        for (int j = 0; j < cols; ++j)
            colWidth[std::size_t(j)] = std::max(colWidth[std::size_t(j)], bits(b(k, j)));
    const std::vector<bool> longRow = outsized(rowWidth);
    const std::vector<bool> longCol = outsized(colWidth);
    std::vector<slong> innerBits(std::size_t(inner), 0);
    for (int k = 0; k < inner; ++k) {
        slong &w = innerBits[std::size_t(k)];
        for (int i = 0; i < rows; ++i)
            if (!longRow[std::size_t(i)])
                w = std::max(w, bits(a(i, k)));
        for (int j = 0; j < cols; ++j)
            if (!longCol[std::size_t(j)])
                w = std::max(w, bits(b(k, j)));
    }
    const std::vector<bool> apart = outsized(innerBits);
    const auto inProduct = [&apart](int k) { return !apart[std::size_t(k)]; };

    // c[i][j] = sum a[i][k] b[k][j]: with row i of a scaled to 10^rowExp[i]
    // and column j of b to 10^colExp[j], every term carries the same power
    // 10^(rowExp[i] + colExp[j]), so one integer product gives all sums.
    constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();
    std::vector<std::int64_t> rowExp(std::size_t(rows), kNone);
    std::vector<std::int64_t> colExp(std::size_t(cols), kNone);
    for (int i = 0; i < rows; ++i)
        for (int k = 0; k < inner; ++k)
            if (inProduct(k) && !a(i, k).isZero())
                rowExp[std::size_t(i)] = std::min(rowExp[std::size_t(i)], a(i, k).exponent());
    for (int k = 0; k < inner; ++k)
        for (int j = 0; j < cols; ++j)
            if (inProduct(k) && !b(k, j).isZero())
                colExp[std::size_t(j)] = std::min(colExp[std::size_t(j)], b(k, j).exponent());

    // Integer sizes of the scaled lines, before the matrices are built.
    const auto bitsOf = [](const Decimal &d, std::int64_t base) {
        if (d.isZero() || base == kNone)
            return slong(0);
        // Beyond kMaxAlignment digits the alignment throws when the integers
        // are built; the estimate need only stay in range.
        const double digits =
            std::min(double(__int128(d.exponent()) - base), double(kMaxAlignment) + 1);
        return slong(fmpz_bits(A::m(d))) + slong(digits * 3.3219280948873623) + 1;
    };
    std::vector<slong> rowBits(std::size_t(rows), 0), colBits(std::size_t(cols), 0);
    for (int i = 0; i < rows; ++i)
        for (int k = 0; k < inner; ++k)
            if (inProduct(k))
                rowBits[std::size_t(i)] =
                    std::max(rowBits[std::size_t(i)], bitsOf(a(i, k), rowExp[std::size_t(i)]));
    for (int k = 0; k < inner; ++k)
        for (int j = 0; j < cols; ++j)
            if (inProduct(k))
                colBits[std::size_t(j)] =
                    std::max(colBits[std::size_t(j)], bitsOf(b(k, j), colExp[std::size_t(j)]));

    // A few huge lines (a row of 10 000-digit numbers) would make FLINT work
    // at their size on every cell; they are multiplied on their own instead,
    // at a cost proportional to their length.
    std::vector<int> rowOrder, colOrder;
    const int ordinaryRows = ordinaryFirst(outsized(rowBits), rowOrder);
    const int ordinaryCols = ordinaryFirst(outsized(colBits), colOrder);

    Pow10Cache powers;
    FmpzMat ai(rows, inner);
    FmpzMat bi(inner, cols);
    FmpzMat ci(rows, cols);
    const auto load = [&powers](fmpz *out, const Decimal &d, std::int64_t base) {
        if (!d.isZero())
            powers.scale(out, A::m(d), std::uint64_t(__int128(d.exponent()) - base));
    };
    for (int i = 0; i < rows; ++i) {
        const int row = rowOrder[std::size_t(i)];
        for (int k = 0; k < inner; ++k)
            if (inProduct(k))
                load(fmpz_mat_entry(ai.m, i, k), a(row, k), rowExp[std::size_t(row)]);
    }
    for (int j = 0; j < cols; ++j) {
        const int col = colOrder[std::size_t(j)];
        for (int k = 0; k < inner; ++k)
            if (inProduct(k))
                load(fmpz_mat_entry(bi.m, k, j), b(k, col), colExp[std::size_t(col)]);
    }

    const FlintThreads threads(4);
    if (ordinaryRows > 0 && ordinaryCols > 0)
        multiplyWindow(ci.m, ai.m, bi.m, 0, ordinaryRows, 0, ordinaryCols, false);
    for (int i = ordinaryRows; i < rows; ++i)
        multiplyWindow(ci.m, ai.m, bi.m, i, i + 1, 0, cols, true);
    for (int j = ordinaryCols; j < cols && ordinaryRows > 0; ++j)
        multiplyWindow(ci.m, ai.m, bi.m, 0, ordinaryRows, j, j + 1, true);

    for (int i = 0; i < rows; ++i) {
        const int row = rowOrder[std::size_t(i)];
        for (int j = 0; j < cols; ++j) {
            fmpz *entry = fmpz_mat_entry(ci.m, i, j);
            if (fmpz_is_zero(entry))
                continue;  // also every sum of a zero row or column
            const int col = colOrder[std::size_t(j)];
            Decimal &out = c(row, col);
            fmpz_swap(A::m(out), entry);
            A::e(out) =
                checkedExponent(__int128(rowExp[std::size_t(row)]) + colExp[std::size_t(col)]);
            normalise(A::m(out), A::e(out));
        }
    }
    for (int k = 0; k < inner; ++k)
        if (!inProduct(k))
            for (int i = 0; i < rows; ++i)
                for (int j = 0; j < cols; ++j)
                    addProduct(c(i, j), a(i, k), b(k, j), powers);
    return c;
}

DecimalMatrix DecimalMatrix::transposed() const &
{
    DecimalMatrix t(cols_, rows_);
    for (int i = 0; i < rows_; ++i)
        for (int j = 0; j < cols_; ++j)
            t(j, i) = (*this)(i, j);
    return t;
}

DecimalMatrix DecimalMatrix::transposed() &&
{
    DecimalMatrix t(cols_, rows_);
    for (int i = 0; i < rows_; ++i)
        for (int j = 0; j < cols_; ++j)
            t(j, i).swap((*this)(i, j));
    return t;
}

void DecimalMatrix::swapRows(int r1, int r2)
{
    if (r1 < 0 || r1 >= rows_ || r2 < 0 || r2 >= rows_)
        throw RangeError();
    if (r1 == r2 || cols_ == 0)
        return;
    std::swap_ranges(cells_.begin() + std::ptrdiff_t(index(r1, 0)),
                     cells_.begin() + std::ptrdiff_t(index(r1, 0)) + cols_,
                     cells_.begin() + std::ptrdiff_t(index(r2, 0)));
}

void DecimalMatrix::swapColumns(int c1, int c2)
{
    if (c1 < 0 || c1 >= cols_ || c2 < 0 || c2 >= cols_)
        throw RangeError();
    for (int i = 0; i < rows_; ++i)
        (*this)(i, c1).swap((*this)(i, c2));
}

const Decimal &DecimalMatrix::min() const
{
    if (cells_.empty())
        throw RangeError();
    return *std::min_element(cells_.begin(), cells_.end());
}

const Decimal &DecimalMatrix::max() const
{
    if (cells_.empty())
        throw RangeError();
    return *std::max_element(cells_.begin(), cells_.end());
}

}  // namespace num
