// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "core/cell.h"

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
    // Room for n runs: a long sum is written in one line, run by run.
    void reserve(std::size_t n) { runs_.reserve(n); }

    Line &word(const QString &text);
    Line &word(const char *utf8) { return word(QString::fromUtf8(utf8)); }
    Line &letter(const QString &name);
    Line &letter(const char *name);
    // An index of a matrix's place, row and col from 0: ₁₂, ₁,₁₀.
    Line &index(int row, int col);
    // An index in general: ᵢ₁, ᵢⱼ, ₖ₁ (row and col as written: "i", "1").
    Line &index(const QString &row, const QString &col);
    // letter with the index of (row, col): a₁₂.
    Line &element(const QString &letter, int row, int col);
    Line &element(const char *letter, int row, int col)
    {
        return this->letter(letter).index(row, col);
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
    QString spoken() const;
};

// A working as a pupil reads it: lines, and matrices written out after a lead
// ("det A = −" before a determinant's bars), every index in one style.
enum class Brackets {
    Round,  // a matrix
    Bars,   // its determinant
};

struct Item {
    Line line;          // a line, or what is written before a matrix
    TextMatrix matrix;  // empty for a line; the numbers as written ("-2", "2/3")
    Brackets brackets = Brackets::Round;

    bool isMatrix() const { return matrix.rows > 0; }
};

struct Working {
    IndexStyle style;
    std::vector<Item> items;

    // A new line in the working's style.
    Line line() const { return Line(style); }
    void add(Line line) { items.push_back({std::move(line), {}, Brackets::Round}); }
    // A line of words alone.
    void add(const QString &words);
    void addMatrix(Line lead, TextMatrix matrix, Brackets brackets)
    {
        items.push_back({std::move(lead), std::move(matrix), brackets});
    }
    // A matrix by its name: "A = (…)".
    void addMatrix(const QString &name, TextMatrix matrix);
    void append(const Working &other);
    void append(Working &&other);
    // Each line of a text, as a line of the working.
    void addLines(const Text &text);
    void addLines(Text &&text);
};

// ---- Printers ----

// Plain text: indices as Unicode subscripts (ᵢ, ⱼ, ₖ for letters), powers as
// superscripts, the minus sign U+2212; a text's lines parted by '\n'.
QString plain(const Line &line);
QString plain(const Text &text);

// A run's characters in plain text; an index's and a power's as written
// before they are lowered or raised ("1,10", "2+1", "T"), for a printer that
// lowers and raises them by format.
QString plain(const Run &run);
QString unraised(const Run &run);
// plain(run) appended to out.
void appendPlain(QString &out, const Run &run);
// The length of plain(run), without writing it.
qsizetype plainLength(const Run &run);

// The rows of a matrix item as plain lines, its lead left out: the columns
// right-aligned, so that the rows line up in a monospaced face.
QStringList matrixRows(const Item &item);

// Rich text for a tooltip: indices as <sub>…</sub>, powers as <sup>…</sup>
// (ᵀ as <sup>T</sup>), the text escaped, lines parted by <br>.
QString rich(const Line &line);
QString rich(const Text &text);

// A working in plain text: a line per line and per matrix row, the columns
// right-aligned, the lead on the first row and blanks under it, so that the
// rows line up in a monospaced face. In rich text: the same lines parted by
// <br>, the matrix rows in non-breaking spaces.
QString plain(const Working &working);
QString rich(const Working &working);

// LaTeX for a document with amsmath and Russian text, in the preamble
// latexPreamble() names: T2A, utf8 and the Russian babel.
//
// One line as a row of an aligned display: words in \text{}, formulas in
// math; a line that opens with a formula is aligned at its first "=", any
// other starts at the alignment point. "c₁₂ = k·a₁₂ = 5·(−2,5)" gives
// "c_{12} &= k\cdot a_{12} = 5\cdot (-2{,}5)".
QString latex(const Line &line);
// One line as a sentence: its words as text, each formula in $…$, so that
// TeX breaks it within the page.
QString latexSentence(const Line &line);

// `step(done, total)` is called now and then on a long working; a false from
// it stops the work, and nothing is returned.
using Steps = std::function<bool(qsizetype done, qsizetype total)>;

// The working for a document's body, in a group of its own (ragged right,
// no indent, displays that break between rows): a line that opens with a
// formula, and each matrix after its lead (a pmatrix or vmatrix), a row of
// an align*, a row too long for the page broken at its "=", "+" and "−"; any
// other line a paragraph of its own. MaxMatrixCols is raised for a matrix
// wider than amsmath takes.
std::optional<QString> latex(const Working &working, const Steps &step);
QString latex(const Working &working);
// The packages the LaTeX compiles with, as a preamble lists them on one line.
QString latexPreamble();
// What "Копировать как LaTeX" copies: a comment line naming the preamble,
// the title and the subtitle as comments, then the working, to paste into a
// document's body.
std::optional<QString> latexCopy(const QString &title, const QString &subtitle,
                                 const Working &working, const Steps &step = {});
// A whole document that compiles as it is: the article class on A4, the
// preamble, the title as a heading, the subtitle, the working.
std::optional<QString> latexDocument(const QString &title, const QString &subtitle,
                                     const Working &working, const Steps &step = {});
// A number's text ("−1/6", "2,5", "-3", "1E-5") in LaTeX math:
// "-\frac{1}{6}", "2{,}5", "-3", "1\cdot 10^{-5}"; anything else as \text{}.
QString latexNumber(const QString &text);

// The Russian words a voice reads (core/formulaspeech.h): "c₁₂ = a₁₁·b₁₂" is
// "цэ 1 2 равно а 1 1 умножить на бэ 1 2"; an index of two digits is a number
// of its own (a₁,₁₀ is "а 1 10"), the brackets round a negative factor go,
// det, min and max are "определитель", "минимум" and "максимум", a fraction
// is "2 делить на 3". A text's lines parted by '\n'.
QString spoken(const Line &line);
QString spoken(const Text &text);
// A working's spoken lines, one for each line plain(working) shows: a matrix
// row is its numbers, the first after its lead's words.
QStringList spokenLines(const Working &working);

// A spoken line with where its words meet the shown line: at each stop, the
// shown line's character `shown` (as plain() counts them) begins what the
// spoken line says from its character `spoken` on. Stops are in order, one
// at each run, each word of a sentence and each matrix column.
struct Stop {
    int shown = 0;
    int spoken = 0;
};
struct SpokenLine {
    QString text;
    std::vector<Stop> stops;
    int shownLength = 0;  // the shown line's characters
};
std::vector<SpokenLine> spokenStops(const Working &working);

}  // namespace written
