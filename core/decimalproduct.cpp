// SPDX-License-Identifier: GPL-3.0-or-later
// The matrix product of DecimalMatrix and its strategies: machine integers
// and doubles in runs for short numbers, FLINT's integer product on windows
// and threads for the others, long inner indices term by term.
#include <sched.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

#include "core/decimal.h"
#include "core/decimalparts.h"

namespace num {

using namespace detail;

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

// --- The product in FLINT ----------------------------------------------------
//
// c[i][j] = sum a[i][k] b[k][j]: with row i of a scaled to 10^rowExp[i] and
// column j of b to 10^colExp[j], every term carries the same power
// 10^(rowExp[i] + colExp[j]), so one integer product gives all sums.

constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();

slong bits(const Decimal &d) { return slong(fmpz_bits(A::m(d))); }

// An inner index whose column of a or row of b holds numbers far longer
// than the others (a row of b of 10 000-digit numbers) touches every cell
// of c: kept in the integer product it would bring every row and column
// to its size. Its terms are added one by one instead, at a cost
// proportional to the cells (addApart).
// Rows of a and columns of b of long numbers are taken apart in the product
// (Lines); the inner indices are judged on the other cells.
std::vector<bool> innerApart(const DecimalMatrix &a, const DecimalMatrix &b)
{
    const int rows = a.rows();
    const int inner = a.cols();
    const int cols = b.cols();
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
    return outsized(innerBits);
}

// The powers of ten the rows of a and the columns of b are brought to, and
// the order they enter the integer matrices in: the ordinary lines first.
struct Lines {
    std::vector<std::int64_t> rowExp, colExp;  // kNone for a line of zeros
    std::vector<int> rowOrder, colOrder;
    int ordinaryRows = 0, ordinaryCols = 0;
};

Lines arrange(const DecimalMatrix &a, const DecimalMatrix &b, const std::vector<bool> &apart)
{
    const int rows = a.rows();
    const int inner = a.cols();
    const int cols = b.cols();
    const auto inProduct = [&apart](int k) { return !apart[std::size_t(k)]; };
    Lines lines;
    std::vector<std::int64_t> &rowExp = lines.rowExp;
    std::vector<std::int64_t> &colExp = lines.colExp;
    rowExp.assign(std::size_t(rows), kNone);
    colExp.assign(std::size_t(cols), kNone);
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
    lines.ordinaryRows = ordinaryFirst(outsized(rowBits), lines.rowOrder);
    lines.ordinaryCols = ordinaryFirst(outsized(colBits), lines.colOrder);
    return lines;
}

// c = the sums over the inner indices not apart, as one integer product.
void flintProduct(const DecimalMatrix &a, const DecimalMatrix &b, const std::vector<bool> &apart,
                  const Lines &lines, Pow10Cache &powers, DecimalMatrix &c)
{
    const int rows = a.rows();
    const int inner = a.cols();
    const int cols = b.cols();
    const auto inProduct = [&apart](int k) { return !apart[std::size_t(k)]; };
    const std::vector<std::int64_t> &rowExp = lines.rowExp;
    const std::vector<std::int64_t> &colExp = lines.colExp;
    FmpzMat ai(rows, inner);
    FmpzMat bi(inner, cols);
    FmpzMat ci(rows, cols);
    const auto load = [&powers](fmpz *out, const Decimal &d, std::int64_t base) {
        if (!d.isZero())
            powers.scale(out, A::m(d), std::uint64_t(__int128(d.exponent()) - base));
    };
    for (int i = 0; i < rows; ++i) {
        const int row = lines.rowOrder[std::size_t(i)];
        for (int k = 0; k < inner; ++k)
            if (inProduct(k))
                load(fmpz_mat_entry(ai.m, i, k), a(row, k), rowExp[std::size_t(row)]);
    }
    for (int j = 0; j < cols; ++j) {
        const int col = lines.colOrder[std::size_t(j)];
        for (int k = 0; k < inner; ++k)
            if (inProduct(k))
                load(fmpz_mat_entry(bi.m, k, j), b(k, col), colExp[std::size_t(col)]);
    }

    const FlintThreads threads(4);
    const int ordinaryRows = lines.ordinaryRows;
    const int ordinaryCols = lines.ordinaryCols;
    if (ordinaryRows > 0 && ordinaryCols > 0)
        multiplyWindow(ci.m, ai.m, bi.m, 0, ordinaryRows, 0, ordinaryCols, false);
    for (int i = ordinaryRows; i < rows; ++i)
        multiplyWindow(ci.m, ai.m, bi.m, i, i + 1, 0, cols, true);
    for (int j = ordinaryCols; j < cols && ordinaryRows > 0; ++j)
        multiplyWindow(ci.m, ai.m, bi.m, 0, ordinaryRows, j, j + 1, true);

    for (int i = 0; i < rows; ++i) {
        const int row = lines.rowOrder[std::size_t(i)];
        for (int j = 0; j < cols; ++j) {
            fmpz *entry = fmpz_mat_entry(ci.m, i, j);
            if (fmpz_is_zero(entry))
                continue;  // also every sum of a zero row or column
            const int col = lines.colOrder[std::size_t(j)];
            Decimal &out = c(row, col);
            fmpz_swap(A::m(out), entry);
            A::e(out) =
                checkedExponent(__int128(rowExp[std::size_t(row)]) + colExp[std::size_t(col)]);
            normalise(A::m(out), A::e(out));
        }
    }
}

// c += the terms of the inner indices apart, one by one.
void addApart(const DecimalMatrix &a, const DecimalMatrix &b, const std::vector<bool> &apart,
              Pow10Cache &powers, DecimalMatrix &c)
{
    for (int k = 0; k < a.cols(); ++k)
        if (apart[std::size_t(k)])
            for (int i = 0; i < a.rows(); ++i)
                for (int j = 0; j < b.cols(); ++j)
                    addProduct(c(i, j), a(i, k), b(k, j), powers);
}

}  // namespace

// The strategies, fastest first: machine integers (or doubles in runs)
// where every inner sum is bounded within them, else FLINT.
DecimalMatrix operator*(const DecimalMatrix &a, const DecimalMatrix &b)
{
    if (a.cols_ != b.rows_)
        throw RangeError();
    DecimalMatrix c(a.rows_, b.cols_);
    if (c.cells_.empty() || a.cols_ == 0 || machineProduct(a, b, c))
        return c;
    const std::vector<bool> apart = innerApart(a, b);
    const Lines lines = arrange(a, b, apart);
    Pow10Cache powers;
    flintProduct(a, b, apart, lines, powers, c);
    addApart(a, b, apart, powers, c);
    return c;
}

}  // namespace num
