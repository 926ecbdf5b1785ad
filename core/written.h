// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <vector>

namespace exact {
struct Integer;
struct Rational;
}  // namespace exact

// The notation of every worked explanation, kept as data: a line is a row of
// typed runs (words, letters, indices, powers, numbers, operators), and each
// medium has its printer that reads the runs: plain text with Unicode
// subscripts, rich text for tooltips, LaTeX and the spoken Russian form. No
// printer reads another printer's output, so what one medium shows is what
// every other one says, index for index and number for number.
namespace written {

// How the indices of one working are written. Every index of a working is in
// one style: once any of them has two digits, every one is parted by a comma
// (a₁,₁·M₁,₁ − … − a₁₀,₁·M₁₀,₁), else none is, so that a₁,₁ stands beside
// a₁₀,₁ and never a₁₁ (row 1, column 1) beside a₁₁,₁.
struct IndexStyle {
    bool commas = false;

    // The style of a working whose largest index, counted from 1, is `largest`.
    static IndexStyle forLargest(int largest) { return {largest >= 10}; }
    bool operator==(const IndexStyle &) const = default;
};

enum class Op {
    Plus,    // " + "
    Minus,   // " − ", between terms
    Times,   // "·"
    Equals,  // " = "
    About,   // " ≈ "
    Sign,    // "−" with nothing round it: the sign before a bracket, "−(…)"
    Open,    // "(" grouping a part of a formula
    Close,   // ")"
};

// Where a number stands decides its brackets.
enum class Place {
    Bare,    // at the head of a sum, as a result: −10
    Factor,  // a factor or after an operator: (−2); a fraction always: (2/3)
};

struct Run {
    enum class Kind {
        Word,      // Russian words, blanks and punctuation, numbers that count things
        Letter,    // a matrix's or an element's letter, or a name: a, M′, A, det, min
        Index,     // the subscript of the letter before it
        Power,     // a superscript: ᵀ of a transposed element, ⁱ⁺ʲ, ³²
        Number,    // a number of the formula, exactly as written
        Operator,  // op
        Ellipsis,  // "…", the terms a shortened sum leaves out
    };
    Kind kind = Kind::Word;
    // Word, Letter, Power: the text. Number: its digits without the sign
    // ("2,5", "1E-5"), a fraction's numerator. Index: the row ("1", "i").
    QString text;
    // Index: the column ("10", "j"). Number: a fraction's denominator, else empty.
    QString second;
    bool negative = false;   // Number
    bool bracketed = false;  // Number: written in brackets
    Op op = Op::Plus;        // Operator
    // Index: whether its parts are parted by a comma, from the working's style.
    bool commas = false;

    bool operator==(const Run &) const = default;
};

// One line of a working, built run by run; every index in the style given.
class Line {
public:
    explicit Line(IndexStyle style = {}) : style_(style) {}

    IndexStyle style() const { return style_; }
    const std::vector<Run> &runs() const { return runs_; }
    bool empty() const { return runs_.empty(); }

    Line &word(const QString &text);
    Line &word(const char *utf8) { return word(QString::fromUtf8(utf8)); }
    Line &letter(const QString &name);
    Line &letter(const char *name) { return letter(QString::fromUtf8(name)); }
    // An index of a matrix's place, row and col from 0: ₁₂, ₁,₁₀.
    Line &index(int row, int col);
    // An index in general: ᵢ₁, ᵢⱼ, ₖ₁ (row and col as written: "i", "1").
    Line &index(const QString &row, const QString &col);
    // letter with the index of (row, col): a₁₂.
    Line &element(const QString &letter, int row, int col);
    Line &element(const char *letter, int row, int col)
    {
        return element(QString::fromUtf8(letter), row, col);
    }
    Line &power(const QString &text);
    // A number as written: "-2", "2,5", "1E-5"; a leading '-' or '−' is its sign.
    Line &number(const QString &text, Place place = Place::Bare);
    Line &number(int value, Place place = Place::Bare);
    Line &number(const exact::Integer &value, Place place = Place::Bare);
    // 2/3, −1/6; a whole number when the denominator is 1.
    Line &number(const exact::Rational &value, Place place = Place::Bare);
    Line &op(Op op);
    Line &ellipsis();
    // Every run of other, its indices rewritten in this line's style.
    Line &append(const Line &other);

    bool operator==(const Line &) const = default;

private:
    Line &push(Run run);

    IndexStyle style_;
    std::vector<Run> runs_;
};

// Lines of one explanation ("Как получено?" in its short or long form).
struct Text {
    std::vector<Line> lines;

    bool empty() const { return lines.empty(); }
    // The printers, below, of the whole text.
    QString plain() const;
    QString rich() const;
};

// ---- Printers ----

// Plain text: indices as Unicode subscripts (ᵢ, ⱼ, ₖ for letters), powers as
// superscripts, the minus sign U+2212; a text's lines parted by '\n'.
QString plain(const Line &line);
QString plain(const Text &text);

// Rich text for a tooltip: indices as <sub>…</sub>, powers as <sup>…</sup>
// (ᵀ as <sup>T</sup>), the text escaped, lines parted by <br>.
QString rich(const Line &line);
QString rich(const Text &text);

}  // namespace written
