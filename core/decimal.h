// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <compare>
#include <memory>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Exact decimal numbers for the calculator. A double shows 1000,1 - 1000 as
// 0,100000000000023; a Decimal holds the true value of what was typed and of
// every sum and product, and rounds only once, when it is shown.
namespace num {

// Powers of ten kept across the displays of one batch (the cells of one
// grid), so that long numbers of one length are rounded with a power raised
// once. Owned by the caller for the batch; not shared between threads.
class DisplayPowers {
public:
    DisplayPowers();
    ~DisplayPowers();
    DisplayPowers(const DisplayPowers &) = delete;
    DisplayPowers &operator=(const DisplayPowers &) = delete;

private:
    friend class Decimal;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// mantissa * 10^exponent, the mantissa an arbitrary-size integer (FLINT) with
// no trailing decimal zero, so each value has one form and 0 is 0 * 10^0.
// A value, not an object: copies are independent, moves are a word each.
// Arithmetic throws AppError("Floating point overflow") only when a result
// would need an exponent beyond +-2^62 or an alignment of more than
// ten million digits; numbers typed in the calculator are nowhere near it.
class Decimal {
public:
    Decimal() noexcept = default;  // 0
    Decimal(int value);            // implicit: 2 * x, x == 0 read naturally
    static Decimal fromInt64(std::int64_t value);

    // Reads exactly the texts num::parseFloat reads and refuses the others with
    // the same ConvertError. The value is the text's own decimal value, not a
    // double's; a magnitude parseFloat flushes to zero (below the smallest
    // denormal, e.g. 1E-400) is 0 here too, so typed exponents stay bounded.
    static Decimal parse(const QString &text);

    Decimal(const Decimal &other);
    Decimal(Decimal &&other) noexcept : mantissa_(other.mantissa_), exponent_(other.exponent_)
    {
        other.mantissa_ = 0;
        other.exponent_ = 0;
    }
    Decimal &operator=(const Decimal &other);
    Decimal &operator=(Decimal &&other) noexcept
    {
        swap(other);
        return *this;
    }
    ~Decimal();

    void swap(Decimal &other) noexcept
    {
        std::swap(mantissa_, other.mantissa_);
        std::swap(exponent_, other.exponent_);
    }

    bool isZero() const noexcept { return mantissa_ == 0; }
    int sign() const noexcept;  // -1, 0 or 1

    Decimal &operator+=(const Decimal &other);
    Decimal &operator-=(const Decimal &other);
    Decimal &operator*=(const Decimal &other);
    Decimal &operator*=(int factor);

    friend Decimal operator+(Decimal a, const Decimal &b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal &b) { return a -= b; }
    friend Decimal operator*(Decimal a, const Decimal &b) { return a *= b; }
    friend Decimal operator*(Decimal a, int factor) { return a *= factor; }
    friend Decimal operator*(int factor, Decimal a) { return a *= factor; }
    Decimal operator-() const &;
    Decimal operator-() &&;

    // Exact: 0,1 and 0,10000000000000001 differ.
    friend bool operator==(const Decimal &a, const Decimal &b) noexcept;
    friend std::strong_ordering operator<=>(const Decimal &a, const Decimal &b);

    // What the program shows: the format of num::floatText (15 significant
    // digits, trailing zeros dropped, comma, scientific form when the exponent
    // after rounding is >= 15 or < -4, never -0) applied to the exact value,
    // a tie rounded away from zero. Any magnitude is shown: 2E308, 1E-600.
    QString toDisplay() const;
    QString toDisplay(DisplayPowers &powers) const;  // the same, faster in a batch
    // Every digit, in the same layout without rounding: 0,10000000000000001.
    QString toExactString() const;
    // The nearest double (infinite or 0 beyond the double's range).
    double toDouble() const;

    // The normalised form: the mantissa's decimal digits with a '-' for a
    // negative value, and the power of ten it is multiplied by.
    std::string mantissaDigits() const;
    std::int64_t exponent() const noexcept { return exponent_; }
    // The mantissa's number of decimal digits, or one more (cheap at any size;
    // 1 for 0).
    std::int64_t digitCount() const noexcept;

private:
    QString display(void *powers) const;
    friend class DecimalMatrix;
    friend struct DecimalAccess;
    // The storage of a FLINT fmpz, kept opaque so that users of this header
    // need no FLINT headers: a small integer in place or a tagged pointer.
    std::intptr_t mantissa_ = 0;
    std::int64_t exponent_ = 0;
};

// A Decimal's parts, for the files of the exact decimals alone
// (core/decimal*.cpp): the mantissa as the FLINT fmpz its word holds.
struct DecimalAccess {
    static std::intptr_t *m(Decimal &d) { return &d.mantissa_; }
    static const std::intptr_t *m(const Decimal &d) { return &d.mantissa_; }
    static std::int64_t &e(Decimal &d) { return d.exponent_; }
};

inline void swap(Decimal &a, Decimal &b) noexcept { a.swap(b); }

// A rows x cols matrix of Decimals, row-major. Shapes that do not fit an
// operation throw RangeError, as would an index outside the matrix.
class DecimalMatrix {
public:
    DecimalMatrix() = default;
    DecimalMatrix(int rows, int cols);  // zeros; a negative size throws RangeError

    int rows() const noexcept { return rows_; }
    int cols() const noexcept { return cols_; }

    // Indices from 0, unchecked (asserted in debug builds).
    Decimal &operator()(int row, int col) { return cells_[index(row, col)]; }
    const Decimal &operator()(int row, int col) const { return cells_[index(row, col)]; }
    // Checked: an index outside the matrix throws RangeError.
    Decimal &at(int row, int col);
    const Decimal &at(int row, int col) const;

    friend bool operator==(const DecimalMatrix &a, const DecimalMatrix &b) = default;

    // Element by element; the shapes must be equal.
    friend DecimalMatrix operator+(const DecimalMatrix &a, const DecimalMatrix &b);
    friend DecimalMatrix operator-(const DecimalMatrix &a, const DecimalMatrix &b);
    friend DecimalMatrix operator*(const DecimalMatrix &a, int factor);
    friend DecimalMatrix operator*(int factor, const DecimalMatrix &a) { return a * factor; }
    // The matrix product; a.cols() must equal b.rows(). Each row of a and each
    // column of b is brought to one power of ten, the integer matrices are
    // multiplied at once, and the powers are attached to the result: in 64-bit
    // or 128-bit integers when every inner sum is bounded within them, by
    // FLINT otherwise.
    friend DecimalMatrix operator*(const DecimalMatrix &a, const DecimalMatrix &b);

    // These move the elements, they compute nothing.
    DecimalMatrix transposed() const &;
    DecimalMatrix transposed() &&;
    void swapRows(int r1, int r2);     // indices from 0, checked
    void swapColumns(int c1, int c2);  // indices from 0, checked

    // The smallest and the largest element (the matrix must not be empty).
    const Decimal &min() const;
    const Decimal &max() const;

private:
    std::size_t index(int row, int col) const
    {
        Q_ASSERT(row >= 0 && row < rows_ && col >= 0 && col < cols_);
        return std::size_t(row) * std::size_t(cols_) + std::size_t(col);
    }

    int rows_ = 0;
    int cols_ = 0;
    std::vector<Decimal> cells_;
};

}  // namespace num
