// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/systems.h"

#include <algorithm>

#include "core/errors.h"
#include "core/rowform.h"

namespace systems {

namespace {

using num::Fraction;
using rowops::Matrix;
using written::Line;
using written::Op;
using written::Place;

bool zeroRow(const Matrix &m, int row, int from, int to)
{
    for (int c = from; c < to; ++c)
        if (!m(row, c).isZero())
            return false;
    return true;
}

// Looks at the first cols columns alone, so a row 0 0 | 5 with cols = 2 gives −1: the right part
// is not taken for a leading element.
int leading(const Matrix &m, int row, int cols)
{
    for (int c = 0; c < cols; ++c)
        if (!m(row, c).isZero())
            return c;
    return -1;
}

// A coefficient before a letter: bracketed when it is written as a
// fraction, so that (3/4)t is not read as 3/(4t); a decimal needs none.
void factorNumber(Line &line, const Fraction &k, num::Style style)
{
    line.number(k.text(style), Place::Factor);
}

// c + Σ a_k·(thing k): "3 − 2t", "−x₁ + (1/2)x₂", "0". A coefficient 1 is
// not written, −1 only as its sign.
template <class Thing>
void writeCombination(Line &line, const Fraction *constant, const std::vector<Fraction> &a,
                      num::Style style, Thing thing)
{
    // Stays true until something is written: it decides between a bare leading sign and a plus or
    // minus between terms, and at the end whether a lone 0 is due. Constant 3 with coefficients −2
    // and 0 gives "3 − 2t₁".
    bool first = true;
    if (constant && !constant->isZero()) {
        line.number(constant->text(style));
        first = false;
    }
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k].isZero())
            continue;
        // The sign goes out as an operator, so the number itself is written without it; otherwise
        // −2 after another term would come out as "− (−2)".
        const Fraction size = a[k].sign() < 0 ? -a[k] : a[k];
        if (first) {
            if (a[k].sign() < 0)
                line.op(Op::Sign);
        } else {
            line.op(a[k].sign() < 0 ? Op::Minus : Op::Plus);
        }
        if (!size.isOne())
            factorNumber(line, size, style);
        thing(line, int(k));
        first = false;
    }
    if (first)
        line.number(0);
}

void unknown(Line &line, int j) { line.letter("x").index(QString::number(j + 1), QString()); }

// "A⁻¹"
void inverseName(Line &line) { line.letter("A").power("-1"); }

}  // namespace

Line singular()
{
    Line out;
    out.letter("det").word(" ").letter("A").op(Op::Equals).number(0);
    return out.word(": матрица вырожденная, обратной матрицы нет");
}

// Counts the columns of the left part: all, all but the last, or n of an n x 2n matrix (3 x 6
// gives 3). A shape that does not fit throws, so callers may index the right part with the result.
int leftColumns(const Matrix &m, Right right)
{
    switch (right) {
    case Right::None: return m.cols();
    case Right::Column:
        if (m.cols() < 2)
            throw RangeError();
        return m.cols() - 1;
    case Right::Identity:
        if (m.cols() != 2 * m.rows())
            throw RangeError();
        return m.rows();
    }
    return m.cols();
}

// Counting nonzero rows gives the rank when the left part is in echelon form, which the caller
// must have checked: rows 1 1 and 2 2 would count as 2 although the rank is 1. A negative leftCols
// takes in every column.
int echelonRank(const Matrix &m, int leftCols)
{
    const int cols = leftCols < 0 ? m.cols() : leftCols;
    int rank = 0;
    for (int r = 0; r < m.rows(); ++r)
        rank += !zeroRow(m, r, 0, cols);
    return rank;
}

QString nonZeroRows(int count)
{
    // The last digit picks the word form, except that 11 to 14 go with the larger numbers: 1 and
    // 21 take "строка", 3 and 22 "строки", 5, 11 and 12 "строк".
    const int last = count % 10, lastTwo = count % 100;
    const char *words = "ненулевых строк";
    if (last == 1 && lastTwo != 11)
        words = "ненулевая строка";
    else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        words = "ненулевые строки";
    return QString::number(count) + QLatin1Char(' ') + QString::fromUtf8(words);
}

Line rankLine(int rank)
{
    Line out;
    out.word(QStringLiteral("Ранг матрицы равен %1: ").arg(rank));
    if (rank == 0)
        return out.word("в ступенчатом виде нет ненулевых строк, все элементы равны 0");
    return out.word(QStringLiteral("в ступенчатом виде ") + nonZeroRows(rank));
}

// Reads x_j = constant[j] + Σ coefficient[j][k]·t_k off a reduced left part. No value comes back
// in two cases, a left part not yet reduced and a row 0 = b with b ≠ 0, so a caller that has to
// tell them apart must look for the contradiction first, as verdict() does.
std::optional<Solution> solution(const Matrix &m)
{
    const int n = leftColumns(m, Right::Column);
    if (!rowform::judge(m, num::Style::Fraction, n).reduced)
        return std::nullopt;
    // Maps a column to the row whose leading element stands in it; −1 left after the loop marks a
    // free unknown. The reduced form has at most one such row per column, so no entry is
    // overwritten.
    std::vector<int> pivotRow(std::size_t(n), -1);
    for (int r = 0; r < m.rows(); ++r) {
        const int c = leading(m, r, n);
        if (c < 0) {
            if (!m(r, n).isZero())
                return std::nullopt;
            continue;
        }
        pivotRow[std::size_t(c)] = r;
    }
    Solution s;
    for (int j = 0; j < n; ++j)
        if (pivotRow[std::size_t(j)] < 0)
            s.freeColumns.push_back(j);
    const std::size_t params = s.freeColumns.size();
    s.constant.assign(std::size_t(n), Fraction());
    s.coefficient.assign(std::size_t(n), std::vector<Fraction>(params));
    for (std::size_t k = 0; k < params; ++k)
        s.coefficient[std::size_t(s.freeColumns[k])][k] = 1;
    for (int j = 0; j < n; ++j) {
        const int r = pivotRow[std::size_t(j)];
        if (r < 0)
            continue;
        // The row has 1 at its pivot and 0 at the other pivots, so just the free unknowns are
        // moved across, with the opposite sign: 1 2 0 | 3 with the second column free gives x₁ = 3
        // − 2t.
        s.constant[std::size_t(j)] = m(r, n);
        for (std::size_t k = 0; k < params; ++k)
            s.coefficient[std::size_t(j)][k] = -m(r, s.freeColumns[k]);
    }
    return s;
}

void writeParameter(Line &line, int k, int count)
{
    line.letter("t");
    if (count > 1)
        line.index(QString::number(k + 1), QString());
}

Line solutionLine(const Solution &s, num::Style style)
{
    Line out;
    const int params = int(s.freeColumns.size());
    for (std::size_t j = 0; j < s.constant.size(); ++j) {
        if (j > 0)
            out.word(", ");
        unknown(out, int(j));
        out.op(Op::Equals);
        writeCombination(out, &s.constant[j], s.coefficient[j], style,
                         [params](Line &l, int k) { writeParameter(l, k, params); });
    }
    if (params == 0)
        return out;
    out.word(", где ");
    for (int k = 0; k < params; ++k) {
        if (k > 0)
            out.word(", ");
        writeParameter(out, k, params);
    }
    return out.word(params == 1 ? " — любое число" : " — любые числа");
}

Line equationLine(const Matrix &system, int row, num::Style style)
{
    const int n = leftColumns(system, Right::Column);
    std::vector<Fraction> a;
    for (int j = 0; j < n; ++j)
        a.push_back(system(row, j));
    Line out;
    writeCombination(out, nullptr, a, style, unknown);
    return out.op(Op::Equals).number(system(row, n).text(style));
}

// Returns a heading and then one line per equation, rows + 1 in all, and goes on after a wrong
// one. There must be one value for each unknown, else it throws.
std::vector<Line> substitutionCheck(const Matrix &system, const std::vector<Fraction> &values,
                                    const Line &when, num::Style style)
{
    const int n = leftColumns(system, Right::Column);
    if (int(values.size()) != n)
        throw RangeError();
    std::vector<Line> out;
    Line head;
    head.word("Проверка: подставим ");
    for (int j = 0; j < n; ++j) {
        if (j > 0)
            head.word(", ");
        unknown(head, j);
        head.op(Op::Equals).number(values[std::size_t(j)].text(style));
    }
    if (!when.empty())
        head.word(" (").append(when).word(")");
    head.word(" в каждое уравнение системы:");
    out.push_back(std::move(head));
    for (int i = 0; i < system.rows(); ++i) {
        Line line;
        line.word(QStringLiteral("Уравнение %1: ").arg(i + 1));
        Fraction sum;
        bool first = true;
        for (int j = 0; j < n; ++j) {
            const Fraction &a = system(i, j);
            // Terms with a zero coefficient are left out of the text and the sum. Coefficients 2
            // and −1 with values 1 and 1 give "2·1 + (−1)·1 = 1".
            if (a.isZero())
                continue;
            if (!first)
                line.op(Op::Plus);
            line.number(a.text(style), first ? Place::Bare : Place::Factor);
            line.op(Op::Times);
            line.number(values[std::size_t(j)].text(style), Place::Factor);
            sum += a * values[std::size_t(j)];
            first = false;
        }
        // With all coefficients 0 the left side is written as just 0, and the sum, still at its
        // starting 0, is compared with b.
        if (first)
            line.number(0);
        else
            line.op(Op::Equals).number(sum.text(style));
        const Fraction &b = system(i, n);
        // Fractions are compared, not their texts, so the chosen style has no say in the result.
        if (sum == b)
            line.word(", верно");
        else
            line.word(", а не ").number(b.text(style)).word(": неверно");
        out.push_back(std::move(line));
    }
    return out;
}

Matrix product(const Matrix &a, const Matrix &b)
{
    if (a.cols() != b.rows())
        throw RangeError();
    Matrix out(a.rows(), b.cols());
    for (int i = 0; i < a.rows(); ++i)
        for (int k = 0; k < a.cols(); ++k) {
            if (a(i, k).isZero())
                continue;
            for (int j = 0; j < b.cols(); ++j)
                if (!b(k, j).isZero())
                    out(i, j) += a(i, k) * b(k, j);
        }
    return out;
}

// Multiplies out A·A⁻¹ entry by entry, n² lines between a heading and a conclusion (11 lines for n
// = 3). One product is enough: for square matrices A·B = E implies B·A = E.
std::vector<Line> inverseCheck(const Matrix &a, const Matrix &inverse, num::Style style)
{
    const int n = a.rows();
    if (!a.isSquare() || inverse.rows() != n || inverse.cols() != n)
        throw RangeError();
    const written::IndexStyle indices = written::IndexStyle::forLargest(n);
    std::vector<Line> out;
    Line head(indices);
    head.word("Проверка ").letter("A").op(Op::Times);
    inverseName(head);
    head.op(Op::Equals).letter("E").word(" (строка A на столбец ");
    inverseName(head);
    head.word("):");
    out.push_back(std::move(head));
    bool identity = true;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            Line line(indices);
            line.op(Op::Open).letter("A").op(Op::Times);
            inverseName(line);
            line.op(Op::Close).index(i, j).op(Op::Equals);
            Fraction sum;
            for (int k = 0; k < n; ++k) {
                if (k > 0)
                    line.op(Op::Plus);
                line.number(a(i, k).text(style), k == 0 ? Place::Bare : Place::Factor);
                line.op(Op::Times).number(inverse(k, j).text(style), Place::Factor);
                sum += a(i, k) * inverse(k, j);
            }
            line.op(Op::Equals).number(sum.text(style));
            identity = identity && sum == Fraction(i == j ? 1 : 0);
            out.push_back(std::move(line));
        }
    Line last(indices);
    last.letter("A").op(Op::Times);
    inverseName(last);
    if (identity)
        last.op(Op::Equals).letter("E").word(": обратная матрица найдена верно");
    else
        last.word(" не равно ").letter("E").word(": в обратной матрице ошибка");
    out.push_back(std::move(last));
    return out;
}

// The left n columns of now decide what can be said; start serves the checks at the end, which is
// why both must have the same shape. A form not far enough reduced leaves the text empty or
// shorter.
Verdict verdict(const Matrix &start, const Matrix &now, Right right, num::Style style)
{
    Verdict out;
    const int n = leftColumns(now, right);
    if (start.rows() != now.rows() || start.cols() != now.cols())
        throw RangeError();
    auto add = [&out](Line line) { out.text.lines.push_back(std::move(line)); };
    const rowform::Verdict form = rowform::judge(now, style, n);
    switch (right) {
    case Right::None:
        if (form.echelon)
            add(rankLine(echelonRank(now)));
        break;
    case Right::Column: {
        if (!form.echelon)
            break;
        const int rankA = echelonRank(now, n);
        int contradiction = -1;  // the first row 0 = b with b ≠ 0
        // The scan runs upwards, so the value left at the end is the topmost contradictory row.
        for (int r = now.rows() - 1; r >= 0; --r)
            if (zeroRow(now, r, 0, n) && !now(r, n).isZero())
                contradiction = r;
        const bool extra = contradiction >= 0;
        // However many contradictory rows there are, b adds one to the rank: the rows 0 | 2 and 0
        // | 5 are multiples of each other.
        const int rankAb = rankA + (extra ? 1 : 0);
        Line line;
        line.word("ранг ").letter("A").op(Op::Equals).number(rankA).word(", ранг (");
        line.letter("A").word(" | ").letter("b").word(")").op(Op::Equals).number(rankAb);
        if (extra) {
            add(line.word(": система несовместна"));
            Line why;
            why.word(QStringLiteral("Строка %1 — это уравнение ").arg(contradiction + 1));
            why.number(0).op(Op::Equals).number(now(contradiction, n).text(style));
            add(why.word(": при любых значениях неизвестных слева 0, и решений нет"));
            break;
        }
        line.word(QStringLiteral(", число неизвестных %1: ").arg(n));
        add(line.word(rankA == n ? "система имеет единственное решение"
                                 : "система имеет бесконечно много решений"));
        out.solution = solution(now);
        // A contradiction has already left through the break above, so a missing solution here
        // means that the left part is in echelon form but not reduced.
        if (!out.solution) {
            add(Line().word("Чтобы выписать решение, приведите левую часть к приведённому "
                            "ступенчатому виду (обратный ход)"));
            break;
        }
        add(solutionLine(*out.solution, style));
        Line when;
        const int params = int(out.solution->freeColumns.size());
        if (params > 0) {
            when.word("при ");
            for (int k = 0; k < params; ++k) {
                writeParameter(when, k, params);
                when.op(Op::Equals);
            }
            when.number(0);
        }
        // The values go into the starting system, not the reduced one, so the check covers the row
        // operations too.
        for (Line &l : substitutionCheck(start, out.solution->particular(), when, style))
            add(std::move(l));
        break;
    }
    case Right::Identity: {
        // Row operations do not change whether a matrix is invertible, so a zero row on the left
        // settles the question at any stage, before the left part is fully reduced.
        for (int r = 0; r < now.rows(); ++r)
            if (zeroRow(now, r, 0, n)) {
                add(singular());
                return out;
            }
        if (!form.identity)
            break;
        // Steps that turn (A | E) into (E | B) give B = A⁻¹: the inverse is the right half of now,
        // while A itself is the left half of start.
        Matrix inverse(n, n), a(n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                inverse(i, j) = now(i, n + j);
                a(i, j) = start(i, j);
            }
        Line head;
        inverseName(head);
        add(head.word(" ="));
        for (Line &l : inverseCheck(a, inverse, style))
            add(std::move(l));
        // Moved out last, because the check above still reads it.
        out.inverse = std::move(inverse);
        break;
    }
    }
    return out;
}

}  // namespace systems
