// SPDX-License-Identifier: GPL-3.0-or-later
// The determinant worked by the method the pupil picks. Hand-worked cases
// written out in full; for random matrices every method's last number against
// the exact determinant, and the row reduction replayed step by step from its
// own words in exact fractions, its written matrices and its diagonal checked
// against the replay and its product against FLINT's determinant; the LaTeX
// of a line and of a whole working.
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <flint/flint.h>
#include <flint/fmpq.h>
#include <flint/fmpz.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "core/determinant.h"
#include "core/detsteps.h"
#include "core/errors.h"
#include "core/exactdet.h"
#include "core/flint.h"
#include "core/worksheet.h"

using detsteps::Line;
using detsteps::Method;

// Checks step-by-step determinant workings by reading the text they print. A matrix goes through
// detsteps::solve, which returns a sheet of lines and matrices, and the written functions turn
// that sheet into plain, rich, spoken or LaTeX output. Small cases are compared with full expected
// texts; random ones are parsed back, and the row reduction is carried out again in FLINT
// fractions from its own sentences. The wording, the subscript characters and the " = " separators
// are therefore part of what the helpers rely on, and changing them in the output means changing
// the parsers here.
Q_DECLARE_METATYPE(IntMatrix)
Q_DECLARE_METATYPE(detsteps::Method)
Q_DECLARE_METATYPE(detsteps::Line)
Q_DECLARE_METATYPE(written::Line)

namespace {

// Expected texts mix Cyrillic, subscripts, superscripts and the minus sign U+2212, so each literal
// is decoded explicitly as UTF-8 before it meets a QString.
QString u(const char *utf8) { return QString::fromUtf8(utf8); }

// Takes the order from the number of rows, so it suits only whole matrices. A test that wants a
// block of a larger matrix calls detsteps::solve itself with the smaller order.
QString plainOf(Method method, const IntMatrix &a, Line line = {})
{
    return written::plain(detsteps::solve(method, a, int(a.size()), line));
}

// The number after the last " = ", to the end of its line: the line of a
// 32-bit note may follow it.
QString lastNumber(const QString &plain)
{
    // In "det A = 10·(−2) = −20" followed by a note line, the last separator stands before −20 and
    // the newline ends the number. A text with no separator gives an empty string, which equals no
    // determinant. The method relies on the note holding no " = " of its own.
    const qsizetype at = plain.lastIndexOf(QStringLiteral(" = "));
    if (at < 0)
        return {};
    const qsizetype end = plain.indexOf(QLatin1Char('\n'), at);
    return plain.mid(at + 3, end < 0 ? -1 : end - at - 3);
}

// The exact determinant arrives with an ASCII hyphen, while the workings print U+2212. Without
// this exchange every negative value would compare as different.
QString minusSigned(const std::string &digits)
{
    QString s = QString::fromStdString(digits);
    if (s.startsWith(QLatin1Char('-')))
        s[0] = QChar(0x2212);
    return s;
}

// A fraction for the replay, FLINT's own, apart from the code under test.
struct Q {
    // An fmpq_t may own heap memory once its numbers grow, so copying it bit by bit would leave
    // two objects clearing the same storage. The copy constructor, assignment and destructor below
    // are needed because QMatrix copies and swaps whole rows of these.
    fmpq_t v;
    Q() { fmpq_init(v); }
    Q(const Q &o)
    {
        fmpq_init(v);
        fmpq_set(v, o.v);
    }
    // The target is already initialised, so its value is just replaced; initialising again would
    // leak the old one. FLINT lets both arguments be the same object, which makes self-assignment
    // harmless.
    Q &operator=(const Q &o)
    {
        fmpq_set(v, o.v);
        return *this;
    }
    ~Q() { fmpq_clear(v); }
    // "−1/6", "3" as the working writes them; false when it is no number.
    bool parse(QString text)
    {
        // The minus sign must become a hyphen before both the pattern and FLINT see the text. The
        // pattern admits whole numbers and fractions only, so "2,5" or a bracketed "(−1/2)"
        // returns false, and callers strip brackets first. fmpq_set_str reports success with 0.
        text.replace(QChar(0x2212), QLatin1Char('-'));
        static const QRegularExpression number(QStringLiteral("^-?\\d+(/\\d+)?$"));
        if (!number.match(text).hasMatch())
            return false;
        return fmpq_set_str(v, text.toLatin1().constData(), 10) == 0;
    }
};

using QMatrix = std::vector<std::vector<Q>>;

// Every entry starts over the denominator 1. The row count serves as the column count too, so each
// row must hold at least that many numbers.
QMatrix fractions(const IntMatrix &a)
{
    QMatrix m(a.size(), std::vector<Q>(a.size()));
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < a.size(); ++j)
            fmpq_set_si(m[i][j].v, a[i][j], 1);
    return m;
}

// The rows of a written matrix: the lines from `from` on that hold "│".
QMatrix readMatrix(const QStringList &lines, qsizetype &from, int order, bool *ok)
{
    // The caller's `from` is advanced past the last matrix line, even when a cell is bad, so the
    // position stays meaningful. The result is usable only when *ok is true: every cell parsed,
    // each row had `order` cells, and there were `order` rows.
    QMatrix m;
    *ok = true;
    while (from < lines.size() && lines[from].contains(QChar(0x2502))) {
        const QString &line = lines[from++];
        // Taking the first and the last bar leaves out what stands before the matrix, such as "det
        // A = −2·" or the indent of the later rows. In "det A = −│ 3  1  2 │" only the three
        // numbers are read.
        const qsizetype open = line.indexOf(QChar(0x2502));
        const qsizetype close = line.lastIndexOf(QChar(0x2502));
        // Columns are padded to equal width, so neighbouring cells may have several spaces between
        // them; keeping empty parts would count those as cells.
        const QStringList cells =
            line.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Appends a row of that many zero fractions, which the loop then fills. Once a cell fails,
        // the && keeps *ok false and the later cells stay 0.
        m.emplace_back(cells.size());
        for (qsizetype j = 0; j < cells.size(); ++j)
            *ok = *ok && m.back()[size_t(j)].parse(cells[j]);
        *ok = *ok && int(cells.size()) == order;
    }
    *ok = *ok && int(m.size()) == order;
    return m;
}

// Compares x.size() entries in every row of both, so the rows have to be that long already. Only
// the number of rows is checked here.
bool sameMatrix(const QMatrix &x, const QMatrix &y)
{
    if (x.size() != y.size())
        return false;
    for (size_t i = 0; i < x.size(); ++i)
        for (size_t j = 0; j < x.size(); ++j)
            if (!fmpq_equal(x[i][j].v, y[i][j].v))
                return false;
    return true;
}

// Passing nullptr makes FLINT allocate the text, which must go back through flint_free. The
// QString has its own copy by then.
QString fmpzText(const fmpz_t x)
{
    char *d = fmpz_get_str(nullptr, 10, x);
    QString s = QString::fromLatin1(d);
    flint_free(d);
    return s;
}

// Replays the row reduction from its words on exact fractions and checks
// everything it says; an empty string when all holds, else what failed.
QString replayGauss(const IntMatrix &a, const QString &plain)
{
    const int n = int(a.size());
    const QStringList lines = plain.split(QLatin1Char('\n'));
    QMatrix m = fractions(a);
    // Swaps and extracted factors change the determinant of m, so they are kept beside it: det A =
    // ± (product of the factors) · det m at every step. Row additions leave all three alone.
    bool negative = false;
    // Kept as text in the order the factors were taken out, because the lead of the last formula
    // is compared as a string; `product` holds the same factors as a number.
    std::vector<QString> factors;
    Q f, t;
    fmpz_t product;
    fmpz_init_set_ui(product, 1);
    // The bare fmpz_t has no destructor, so every early return goes through this to release it. It
    // must be called once only, directly in a return statement.
    const auto fail = [&](const QString &why) {
        fmpz_clear(product);
        return why;
    };
    // The patterns are anchored at both ends, so a sentence with altered wording is not taken for
    // a step. If a step is missed this way, the next written matrix, the zero check or the
    // diagonal no longer agrees with the replay. Row and column numbers in the sentences count
    // from 1.
    static const QRegularExpression factorStep(u("^Вынесли множитель (\\d+) из строки (\\d+)$"));
    static const QRegularExpression swapStep(
        u("^Поменяли местами строки (\\d+) и (\\d+): знак определителя сменился$"));
    // Groups 2 and 3 hold the target row for subtraction and for addition, and just one of them is
    // filled. Group 4 is the row used, and group 6 the multiplier up to the colon, empty when the
    // row is taken once.
    static const QRegularExpression rowStep(
        u("^(Из строки (\\d+) вычли|К строке (\\d+) прибавили) строку (\\d+)"
          "(, умноженную на ([^:]+))?: определитель не изменился$"));
    static const QRegularExpression zeroColumn(
        u("^В столбце (\\d+) на главной диагонали и под ней одни нули: определитель равен 0$"));
    // Set only on reaching one of the two closing sentences, so a working that breaks off after
    // some valid steps is reported as "no end".
    bool ended = false;
    // Lines that match nothing, such as the introduction, are passed over.
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QString &line = lines[k];
        if (line.contains(QChar(0x2502))) {
            // Above this order the working has to give its steps in words alone, so a written
            // matrix is itself an error.
            if (n > detsteps::kMatrixOrder)
                return fail(QStringLiteral("a matrix written at order %1").arg(n));
            bool ok = false;
            // readMatrix moves k to the first line after the matrix. Stepping back by one lets the
            // loop's own ++k land on that line; otherwise the sentence following each matrix would
            // be skipped.
            const QMatrix shown = readMatrix(lines, k, n, &ok);
            --k;
            // `ok` has to be tested first: it guarantees n rows of n cells, without which
            // sameMatrix could index past a short row.
            if (!ok || !sameMatrix(shown, m))
                return fail(
                    QStringLiteral("matrix before line %1 differs from the replay").arg(k + 1));
            continue;
        }
        if (const auto s = factorStep.match(line); s.hasMatch()) {
            const int row = s.captured(2).toInt() - 1;
            Q g;
            g.parse(s.captured(1));
            // The whole row is divided before any entry is examined, then each denominator must be
            // 1. Factor 2 turns 0 4 6 2 into 0 2 3 1 and passes; factor 4 would leave 3/2 and
            // fail.
            for (int j = 0; j < n; ++j)
                fmpq_div(m[size_t(row)][size_t(j)].v, m[size_t(row)][size_t(j)].v, g.v);
            for (int j = 0; j < n; ++j)
                if (!fmpz_is_one(fmpq_denref(m[size_t(row)][size_t(j)].v)))
                    return fail(QStringLiteral("factor %1 is not whole in row %2")
                                    .arg(s.captured(1))
                                    .arg(row + 1));
            factors.push_back(s.captured(1));
            // The pattern captures digits only, so g is whole and its numerator is the entire
            // factor.
            fmpz_mul(product, product, fmpq_numref(g.v));
        } else if (const auto s = swapStep.match(line); s.hasMatch()) {
            // One exchange of rows changes the sign, and a second one restores it, hence a toggle
            // and not a set.
            std::swap(m[size_t(s.captured(1).toInt() - 1)], m[size_t(s.captured(2).toInt() - 1)]);
            negative = !negative;
        } else if (const auto s = rowStep.match(line); s.hasMatch()) {
            const bool subtract = !s.captured(2).isEmpty();
            const int target = (subtract ? s.captured(2) : s.captured(3)).toInt() - 1;
            // Pivots stand on the diagonal, so this number serves both as the row that is added
            // and as the column that the step must clear.
            const int pivot = s.captured(4).toInt() - 1;
            Q mult;
            // No multiplier in the sentence means the row is taken once. A written one must be
            // positive, since "вычли" and "прибавили" already carry the sign; zero or a negative
            // number would contradict the wording.
            if (s.captured(6).isEmpty())
                fmpq_one(mult.v);
            else if (!mult.parse(s.captured(6)) || fmpq_sgn(mult.v) <= 0)
                return fail(QStringLiteral("bad multiplier in: ") + line);
            // Turning subtraction into adding a negative multiple lets one loop serve both
            // sentences.
            if (subtract)
                fmpq_neg(mult.v, mult.v);
            // Works across the full row, the columns left of the pivot included, so a row that was
            // not cleared there would spoil the target and show later. For "К строке 4 прибавили
            // строку 3, умноженную на 28/5" the entry −14/5 becomes −14/5 + (28/5)·(1/2) = 0, and
            // −1/5 becomes −1/5 + (28/5)·(5/2) = 69/5.
            for (int j = 0; j < n; ++j) {
                fmpq_mul(t.v, mult.v, m[size_t(pivot)][size_t(j)].v);
                fmpq_add(m[size_t(target)][size_t(j)].v, m[size_t(target)][size_t(j)].v, t.v);
            }
            // The step clears the pivot's column in the target row.
            if (!fmpq_is_zero(m[size_t(target)][size_t(pivot)].v))
                return fail(QStringLiteral("the step leaves a non-zero: ") + line);
        } else if (const auto s = zeroColumn.match(line); s.hasMatch()) {
            const int col = s.captured(1).toInt() - 1;
            // Starts at the diagonal, as the sentence claims: entries above it may be anything,
            // since they cannot serve as a pivot for this column.
            for (int i = col; i < n; ++i)
                if (!fmpq_is_zero(m[size_t(i)][size_t(col)].v))
                    return fail(QStringLiteral("column %1 is not zero").arg(col + 1));
            // The value has to follow at once and in exactly this form. There is no diagonal to
            // multiply in this ending.
            if (k + 1 >= lines.size() || lines[k + 1] != u("det A = 0"))
                return fail(QStringLiteral("no value after the zero column"));
            ended = true;
            break;
        } else if (line.startsWith(u("Под главной диагональю одни нули"))) {
            // Looks strictly below the diagonal. Entries on it may be of any value here, and are
            // compared with the written ones further down.
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < i; ++j)
                    if (!fmpq_is_zero(m[size_t(i)][size_t(j)].v))
                        return fail(QStringLiteral("not triangular"));
            if (k + 1 >= lines.size())
                return fail(QStringLiteral("no product"));
            // Eight characters, "det A = ", are cut off. What is left splits into two parts
            // without a lead, "2·3·(49/6)" and "49", and into three with one,
            // "−2·(5·2·(1/2)·(69/5))", "−2·69" and "−138".
            QStringList parts = lines[k + 1].mid(8).split(QStringLiteral(" = "));
            // lead(d1·d2·…) or d1·d2·…
            static const QRegularExpression withLead(u("^(−?)((?:\\d+·)*)\\((.*)\\)$"));
            QString diagonal = parts[0];
            QString lead;
            // The pattern alone is not enough: a product such as "(1/2)·3·(5/2)" also begins and
            // ends with a bracket and would match with an empty lead. The third part, the lead
            // times the diagonal's product, tells the two forms apart.
            if (const auto l = withLead.match(parts[0]); l.hasMatch() && parts.size() == 3) {
                lead = l.captured(1) + l.captured(2);
                diagonal = l.captured(3);
            }
            // One swap and one factor 2 give "−2·"; with neither, both strings are empty and the
            // formula must have no lead.
            QString expectedLead = negative ? u("−") : QString();
            for (const QString &g : factors)
                expectedLead += g + u("·");
            if (lead != expectedLead)
                return fail(QStringLiteral("lead ") + lead + QStringLiteral(" is not ") +
                            expectedLead);
            // The count is settled before the loop reads d[i], which would otherwise run past a
            // list that is too short.
            const QStringList d = diagonal.split(u("·"));
            if (d.size() != n)
                return fail(QStringLiteral("diagonal of %1 numbers").arg(d.size()));
            Q det;
            fmpq_one(det.v);
            for (int i = 0; i < n; ++i) {
                // Negative numbers and fractions stand in brackets as factors, "(69/5)", while
                // parse accepts the bare number only.
                QString x = d[i];
                if (x.startsWith(QLatin1Char('(')) && x.endsWith(QLatin1Char(')')))
                    x = x.mid(1, x.size() - 2);
                Q value;
                if (!value.parse(x) || !fmpq_equal(value.v, m[size_t(i)][size_t(i)].v))
                    return fail(QStringLiteral("diagonal %1 is ").arg(i + 1) + x);
                // Multiplies the numbers as written, each already proved equal to the replayed
                // diagonal entry.
                fmpq_mul(det.v, det.v, value.v);
            }
            // Brings back what was set aside during the steps. With the diagonal 5, 2, 1/2, 69/5
            // the product is 69, the factor 2 makes it 138, and the single swap gives −138.
            fmpq_mul_fmpz(det.v, det.v, product);
            if (negative)
                fmpq_neg(det.v, det.v);
            // A matrix of whole numbers has a whole determinant, so all fractions must cancel.
            // FLINT keeps fractions in lowest terms, which is why a denominator of 1 is a complete
            // test.
            if (!fmpz_is_one(fmpq_denref(det.v)))
                return fail(QStringLiteral("the product is no whole number"));
            const QString value = fmpzText(fmpq_numref(det.v));
            // Compares the replayed product, not the number printed at the end of the formula; the
            // callers check the printed one through lastNumber or the full expected text.
            if (value != QString::fromStdString(calc::exactDeterminant(a, n)))
                return fail(QStringLiteral("product ") + value);
            ended = true;
            break;
        }
    }
    fmpz_clear(product);
    return ended ? QString() : QStringLiteral("no end");
}

IntMatrix randomMatrix(QRandomGenerator &rng, int order, int low, int high)
{
    IntMatrix a(static_cast<size_t>(order), std::vector<int>(static_cast<size_t>(order)));
    // QRandomGenerator::bounded excludes its upper end, hence high + 1. With high at INT_MAX that
    // sum would overflow, so a low end of INT_MIN selects a raw 32-bit draw, which ignores `high`
    // altogether.
    for (auto &row : a)
        for (int &e : row)
            e = low == INT_MIN ? int(rng.generate()) : int(rng.bounded(low, high + 1));
    return a;
}

// The six ranges the random cases draw from: zeros often (swaps, zero
// columns, common factors), school numbers, the full 32-bit range.
struct Range {
    // Both ends are included.
    int low, high;
};
const Range kRanges[] = {{0, 1}, {-2, 2}, {-9, 9}, {0, 50}, {-1000, 1000}, {INT_MIN, INT_MAX}};

// Each index of a plain text, as written ("1,10", "i1"): a run of subscript
// characters, a comma inside it kept.
QStringList indicesOf(const QString &plain)
{
    // Covers the subscript digits and the subscript letters i, j and k. Superscripts are left out,
    // so the exponent in (−1)²⁺¹ does not count as an index.
    const auto isSub = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x2080 && u <= 0x2089) || u == 0x1D62 || u == 0x2C7C || u == 0x2096;
    };
    QStringList out;
    QString index;
    // Runs one position past the end with a null character, so that an index standing last in the
    // text is flushed like the others.
    for (qsizetype i = 0; i <= plain.size(); ++i) {
        const QChar c = i < plain.size() ? plain[i] : QChar();
        if (!c.isNull() && isSub(c)) {
            index += c;
        } else if (c == QLatin1Char(',') && !index.isEmpty() && i + 1 < plain.size() &&
                   isSub(plain[i + 1])) {
            // A comma joins the index only when a subscript stands on both sides: "a₁,₁₀" gives
            // the single entry "₁,₁₀", while a comma after "a₁" in running text ends the entry.
            index += c;
        } else if (!index.isEmpty()) {
            out << index;
            index.clear();
        }
    }
    return out;
}

// The block left when row r and column c (from 0) are struck out.
IntMatrix without(const IntMatrix &a, int r, int c)
{
    // Builds a new matrix one row and one column smaller, in the original order of lines, without
    // calling the code under test. An order 1 matrix leaves an empty result.
    IntMatrix out;
    for (int i = 0; i < int(a.size()); ++i) {
        if (i == r)
            continue;
        out.emplace_back();
        for (int j = 0; j < int(a.size()); ++j)
            if (j != c)
                out.back().push_back(a[size_t(i)][size_t(j)]);
    }
    return out;
}

}  // namespace

// QTest runs each private slot by name; a slot ending in _data fills the table, and its partner
// then runs once for every row with QFETCH reading the columns. Column names and types must agree
// between the two, or the fetch fails at run time, not at compile time.
class TestDetSteps : public QObject {
    Q_OBJECT
private slots:
    // One 3 x 3 matrix by all four methods, every line worked by hand; all end in 49.
    void threeByThree_data()
    {
        QTest::addColumn<Method>("method");
        QTest::addColumn<QString>("expected");
        // The minors 4, −19 and 3 give 8 + 38 + 3 = 49. Negative values are bracketed after an
        // operator but stand bare at the start of a sum or after " = ".
        QTest::newRow("first column")
            << Method::FirstColumn
            << u("det A = a₁₁·M₁₁ − a₂₁·M₂₁ + a₃₁·M₃₁\n"
                 "где Mᵢ₁ — определитель порядка 2, полученный из A вычёркиванием i‑й строки и "
                 "первого столбца:\n"
                 "M₁₁ = a₂₂·a₃₃ − a₃₂·a₂₃ = 0·5 − 4·(−1) = 0 − (−4) = 4\n"
                 "M₂₁ = a₁₂·a₃₃ − a₃₂·a₁₃ = (−3)·5 − 4·1 = −15 − 4 = −19\n"
                 "M₃₁ = a₁₂·a₂₃ − a₂₂·a₁₃ = (−3)·(−1) − 0·1 = 3 − 0 = 3\n"
                 "det A = 2·4 − 2·(−19) + 1·3 = 8 − (−38) + 3 = 49");
        // The only zero is a₂₂, so its minor is left out, yet the term keeps its place as 0 in the
        // last sum: 38 + 0 + 11.
        QTest::newRow("row 2, proposed")
            << Method::Line
            << u("Разложение по строке 2: в строке 2 один ноль, а слагаемое с нулём равно 0, и "
                 "его минор не нужен.\n"
                 "det A = (−1)²⁺¹·a₂₁·M₂₁ + (−1)²⁺²·a₂₂·M₂₂ + (−1)²⁺³·a₂₃·M₂₃\n"
                 "где Mᵢⱼ — минор: определитель порядка 2, полученный из A вычёркиванием i‑й "
                 "строки и j‑го столбца:\n"
                 "M₂₁ = a₁₂·a₃₃ − a₃₂·a₁₃ = (−3)·5 − 4·1 = −15 − 4 = −19\n"
                 "(−1)²⁺¹·a₂₁·M₂₁ = (−1)·2·(−19) = 38\n"
                 "a₂₂ = 0: слагаемое (−1)²⁺²·a₂₂·M₂₂ равно 0, минор M₂₂ не нужен\n"
                 "M₂₃ = a₁₁·a₃₂ − a₃₁·a₁₂ = 2·4 − 1·(−3) = 8 − (−3) = 11\n"
                 "(−1)²⁺³·a₂₃·M₂₃ = (−1)·(−1)·11 = 11\n"
                 "det A = 38 + 0 + 11 = 49");
        // The three positive products add up to 11 and the three negative ones to −38, so the last
        // line is 11 + 38 = 49. Products equal to 0 are still listed.
        QTest::newRow("rule of triangles")
            << Method::Sarrus
            << u("Правило треугольников: шесть произведений по три элемента — три со знаком «+» "
                 "(главная диагональ и два треугольника с основанием, параллельным ей) и три со "
                 "знаком «−» (побочная диагональ и два треугольника при ней).\n"
                 "Со знаком «+»:\n"
                 "a₁₁·a₂₂·a₃₃ = 2·0·5 = 0\n"
                 "a₁₂·a₂₃·a₃₁ = (−3)·(−1)·1 = 3\n"
                 "a₁₃·a₂₁·a₃₂ = 1·2·4 = 8\n"
                 "Со знаком «−»:\n"
                 "a₁₃·a₂₂·a₃₁ = 1·0·1 = 0\n"
                 "a₁₂·a₂₁·a₃₃ = (−3)·2·5 = −30\n"
                 "a₁₁·a₂₃·a₃₂ = 2·(−1)·4 = −8\n"
                 "det A = 0 + 3 + 8 − 0 − (−30) − (−8) = 49");
        // The last pivot comes from 9/2 − (11/6)·(−2) = 27/6 + 22/6 = 49/6, and 2·3·(49/6) = 49.
        // Column widths are worked out anew for each matrix, so the spacing in these literals
        // matters as much as the digits.
        QTest::newRow("row reduction")
            << Method::Gauss
            << u("Приведём матрицу к треугольному виду, с нулями под главной диагональю. Если к "
                 "строке прибавить другую строку, умноженную на число, определитель не "
                 "изменится.\n"
                 "det A = │ 2  −3   1 │\n"
                 "        │ 2   0  −1 │\n"
                 "        │ 1   4   5 │\n"
                 "Из строки 2 вычли строку 1: определитель не изменился\n"
                 "det A = │ 2  −3   1 │\n"
                 "        │ 0   3  −2 │\n"
                 "        │ 1   4   5 │\n"
                 "Из строки 3 вычли строку 1, умноженную на 1/2: определитель не изменился\n"
                 "det A = │ 2    −3    1 │\n"
                 "        │ 0     3   −2 │\n"
                 "        │ 0  11/2  9/2 │\n"
                 "Из строки 3 вычли строку 2, умноженную на 11/6: определитель не изменился\n"
                 "det A = │ 2  −3     1 │\n"
                 "        │ 0   3    −2 │\n"
                 "        │ 0   0  49/6 │\n"
                 "Под главной диагональю одни нули: определитель треугольной матрицы равен "
                 "произведению чисел на её диагонали.\n"
                 "det A = 2·3·(49/6) = 49");
    }
    void threeByThree()
    {
        QFETCH(Method, method);
        QFETCH(QString, expected);
        const IntMatrix a{{2, -3, 1}, {2, 0, -1}, {1, 4, 5}};
        // Lines are counted from 0 in the code and from 1 in the text: {false, 1} is the row that
        // the working calls "строка 2".
        QCOMPARE(plainOf(method, a, {false, 1}), expected);
        // Only the top-left block counts.
        IntMatrix bigger = a;
        // Adds a fourth number to the old rows before the complete fourth row is appended; the
        // other way round that row would end up five long. Solving at order 3 must then give the
        // same text, untouched by the extra numbers.
        for (auto &r : bigger)
            r.push_back(7);
        bigger.push_back({1, 2, 3, 4});
        QCOMPARE(written::plain(detsteps::solve(method, bigger, 3, {false, 1})), expected);
    }

    // Row reduction: a zero first pivot (a swap and its sign, a common
    // factor), a zero column, the fractions of [[0,2,1],[3,1,2],[2,1,1]].
    void rowReduction_data()
    {
        QTest::addColumn<IntMatrix>("a");
        QTest::addColumn<QString>("expected");
        // Covers a factor, a swap and both kinds of row step in one working. Row 2 gives up its 2
        // before the swap, so every later lead is "−2·". The first non-zero entry below the zero
        // pivot is the 5 in row 3, and that row moves up, not the one starting with 2.
        QTest::newRow("4 x 4, first pivot 0")
            << IntMatrix{{0, 1, 2, 3}, {0, 4, 6, 2}, {5, 1, 1, 1}, {2, 2, 0, 1}}
            << u("Приведём матрицу к треугольному виду, с нулями под главной диагональю. Если к "
                 "строке прибавить другую строку, умноженную на число, определитель не "
                 "изменится.\n"
                 "det A = │ 0  1  2  3 │\n"
                 "        │ 0  4  6  2 │\n"
                 "        │ 5  1  1  1 │\n"
                 "        │ 2  2  0  1 │\n"
                 "Вынесли множитель 2 из строки 2\n"
                 "det A = 2·│ 0  1  2  3 │\n"
                 "          │ 0  2  3  1 │\n"
                 "          │ 5  1  1  1 │\n"
                 "          │ 2  2  0  1 │\n"
                 "Поменяли местами строки 1 и 3: знак определителя сменился\n"
                 "det A = −2·│ 5  1  1  1 │\n"
                 "           │ 0  2  3  1 │\n"
                 "           │ 0  1  2  3 │\n"
                 "           │ 2  2  0  1 │\n"
                 "Из строки 4 вычли строку 1, умноженную на 2/5: определитель не изменился\n"
                 "det A = −2·│ 5    1     1    1 │\n"
                 "           │ 0    2     3    1 │\n"
                 "           │ 0    1     2    3 │\n"
                 "           │ 0  8/5  −2/5  3/5 │\n"
                 "Из строки 3 вычли строку 2, умноженную на 1/2: определитель не изменился\n"
                 "det A = −2·│ 5    1     1    1 │\n"
                 "           │ 0    2     3    1 │\n"
                 "           │ 0    0   1/2  5/2 │\n"
                 "           │ 0  8/5  −2/5  3/5 │\n"
                 "Из строки 4 вычли строку 2, умноженную на 4/5: определитель не изменился\n"
                 "det A = −2·│ 5  1      1     1 │\n"
                 "           │ 0  2      3     1 │\n"
                 "           │ 0  0    1/2   5/2 │\n"
                 "           │ 0  0  −14/5  −1/5 │\n"
                 "К строке 4 прибавили строку 3, умноженную на 28/5: определитель не изменился\n"
                 "det A = −2·│ 5  1    1     1 │\n"
                 "           │ 0  2    3     1 │\n"
                 "           │ 0  0  1/2   5/2 │\n"
                 "           │ 0  0    0  69/5 │\n"
                 "Под главной диагональю одни нули: определитель треугольной матрицы равен "
                 "произведению чисел на её диагонали.\n"
                 "det A = −2·(5·2·(1/2)·(69/5)) = −2·69 = −138");
        // Clearing the first column also empties the second from the diagonal down: 4 − 2·2 = 0
        // and 6 − 3·2 = 0. The working stops there, with no triangular form and no product.
        QTest::newRow("3 x 3, zero column")
            << IntMatrix{{1, 2, 3}, {2, 4, 7}, {3, 6, 1}}
            << u("Приведём матрицу к треугольному виду, с нулями под главной диагональю. Если к "
                 "строке прибавить другую строку, умноженную на число, определитель не "
                 "изменится.\n"
                 "det A = │ 1  2  3 │\n"
                 "        │ 2  4  7 │\n"
                 "        │ 3  6  1 │\n"
                 "Из строки 2 вычли строку 1, умноженную на 2: определитель не изменился\n"
                 "det A = │ 1  2  3 │\n"
                 "        │ 0  0  1 │\n"
                 "        │ 3  6  1 │\n"
                 "Из строки 3 вычли строку 1, умноженную на 3: определитель не изменился\n"
                 "det A = │ 1  2   3 │\n"
                 "        │ 0  0   1 │\n"
                 "        │ 0  0  −8 │\n"
                 "В столбце 2 на главной диагонали и под ней одни нули: определитель равен 0\n"
                 "det A = 0");
        // A swap without any factor gives the lead "−" alone. The fractions are 1 − 2/3 = 1/3 and
        // 1 − (2/3)·2 = −1/3, then −1/3 − 1/6 = −1/2. The middle part "−(−3)" keeps the swap's
        // sign apart from the product's.
        QTest::newRow("3 x 3, fractions after a swap")
            << IntMatrix{{0, 2, 1}, {3, 1, 2}, {2, 1, 1}}
            << u("Приведём матрицу к треугольному виду, с нулями под главной диагональю. Если к "
                 "строке прибавить другую строку, умноженную на число, определитель не "
                 "изменится.\n"
                 "det A = │ 0  2  1 │\n"
                 "        │ 3  1  2 │\n"
                 "        │ 2  1  1 │\n"
                 "Поменяли местами строки 1 и 2: знак определителя сменился\n"
                 "det A = −│ 3  1  2 │\n"
                 "         │ 0  2  1 │\n"
                 "         │ 2  1  1 │\n"
                 "Из строки 3 вычли строку 1, умноженную на 2/3: определитель не изменился\n"
                 "det A = −│ 3    1     2 │\n"
                 "         │ 0    2     1 │\n"
                 "         │ 0  1/3  −1/3 │\n"
                 "Из строки 3 вычли строку 2, умноженную на 1/6: определитель не изменился\n"
                 "det A = −│ 3  1     2 │\n"
                 "         │ 0  2     1 │\n"
                 "         │ 0  0  −1/2 │\n"
                 "Под главной диагональю одни нули: определитель треугольной матрицы равен "
                 "произведению чисел на её диагонали.\n"
                 "det A = −(3·2·(−1/2)) = −(−3) = 3");
        QTest::newRow("order 1") << IntMatrix{{-7}}
                                 << u("Матрица порядка 1 уже треугольная: её определитель равен "
                                      "её единственному элементу.\n"
                                      "det A = a₁₁ = −7");
    }
    void rowReduction()
    {
        QFETCH(IntMatrix, a);
        QFETCH(QString, expected);
        // The text is compared first, then the expected text itself is replayed, which guards
        // against a slip in the hand-worked literals. Order 1 is left out because its working has
        // no steps and no closing sentence the replay knows, so it would report "no end".
        QCOMPARE(plainOf(Method::Gauss, a), expected);
        if (a.size() > 1)
            QCOMPARE(replayGauss(a, expected), QString());
    }

    // Expansion along the first column works the minors out up to order 5.
    void firstColumnMinors()
    {
        // The minors' values, worked by hand: 0, −20, −10, 10.
        const IntMatrix four{{2, 1, 0, 3}, {0, 1, 2, 1}, {1, 0, 3, 2}, {3, 2, 1, 0}};
        // The minor beside a₂₁ = 0 is worked out in full, −20, although its term vanishes; only
        // the expansion along a chosen line skips such minors. The sum is 0 − 0 − 10 − 30 = −40.
        QCOMPARE(plainOf(Method::FirstColumn, four),
                 u("det A = a₁₁·M₁₁ − a₂₁·M₂₁ + a₃₁·M₃₁ − a₄₁·M₄₁\n"
                   "где Mᵢ₁ — определитель порядка 3, полученный из A вычёркиванием i‑й строки и "
                   "первого столбца; каждый разложен по своему первому столбцу:\n"
                   "M₁₁ = 1·(3·0 − 1·2) − 0·(2·0 − 1·1) + 2·(2·2 − 3·1) = 1·(−2) − 0·(−1) + 2·1 "
                   "= 0\n"
                   "M₂₁ = 1·(3·0 − 1·2) − 0·(0·0 − 1·3) + 2·(0·2 − 3·3) = 1·(−2) − 0·(−3) + "
                   "2·(−9) = −20\n"
                   "M₃₁ = 1·(2·0 − 1·1) − 1·(0·0 − 1·3) + 2·(0·1 − 2·3) = 1·(−1) − 1·(−3) + "
                   "2·(−6) = −10\n"
                   "M₄₁ = 1·(2·2 − 3·1) − 1·(0·2 − 3·3) + 0·(0·1 − 2·3) = 1·1 − 1·(−9) + 0·(−6) "
                   "= 10\n"
                   "det A = 2·0 − 0·(−20) + 1·(−10) − 3·10 = 0 − 0 + (−10) − 30 = −40"));
        // Order 5: each order-4 minor by its own first column, its order-3
        // minors a line each. Only M₁₁ = 2·3·4·5 is not 0.
        const IntMatrix five{
            {1, 0, 0, 0, 0}, {1, 2, 0, 0, 0}, {1, 0, 3, 0, 0}, {1, 0, 0, 4, 0}, {1, 0, 0, 0, 5}};
        const QStringList lines = plainOf(Method::FirstColumn, five).split(QLatin1Char('\n'));
        // Two opening lines, then six for each of the five minors (a heading, four order 3 minors
        // and the value), and the final sum: 33 lines in all.
        QCOMPARE(lines.size(), 2 + 5 * 6 + 1);
        QCOMPARE(lines[2], u("M₁₁ = 2·M′₁₁ − 0·M′₂₁ + 0·M′₃₁ − 0·M′₄₁, где M′ₖ₁ — определитель "
                             "порядка 3, полученный из M₁₁ вычёркиванием k-й строки и первого "
                             "столбца:"));
        QCOMPARE(lines[3], u("M′₁₁ = 3·(4·5 − 0·0) − 0·(0·5 − 0·0) + 0·(0·0 − 4·0) = 3·20 − "
                             "0·0 + 0·0 = 60"));
        QCOMPARE(lines[7], u("M₁₁ = 2·60 − 0·0 + 0·0 − 0·0 = 120"));
        QCOMPARE(lines.last(), u("det A = 1·120 − 1·0 + 1·0 − 1·0 + 1·0 = 120 − 0 + 0 − 0 + 0 "
                                 "= 120"));
        // From order 6 the minors are given by their values, and it says why.
        IntMatrix six(6, std::vector<int>(6));
        // With 1 to 6 on the diagonal, only M₁₁ = 2·3·4·5·6 = 720 is not 0, and it is multiplied
        // by a₁₁ = 1.
        for (int i = 0; i < 6; ++i)
            six[size_t(i)][size_t(i)] = i + 1;
        const QStringList big = plainOf(Method::FirstColumn, six).split(QLatin1Char('\n'));
        // The sentence in the sheet and the one from limitNote have to be the same string. An
        // empty note means that the working is written out in full, as at order 5, or that the
        // method has no minors to cut short, as the row reduction even at order 99.
        QVERIFY(big[2].startsWith(u("Миноры порядка 5 даны точными значениями")));
        QCOMPARE(big[2], detsteps::limitNote(Method::FirstColumn, 6));
        QVERIFY(detsteps::limitNote(Method::FirstColumn, 5).isEmpty());
        QVERIFY(detsteps::limitNote(Method::Gauss, 99).isEmpty());
        QCOMPARE(big[3], u("M₁₁ = 720"));
        QCOMPARE(big.last(), u("det A = 1·720 − 0·0 + 0·0 − 0·0 + 0·0 − 0·0 = 720 − 0 + 0 − 0 + "
                               "0 − 0 = 720"));
    }

    // Expansion along the line the pupil picks: zeros skipped, the sign as (−1)ⁱ⁺ʲ.
    void alongLine()
    {
        // The column with three zeros; M₃₂ by its first column, worked by hand.
        const IntMatrix a{{1, 0, 2, -1}, {3, 0, 0, 5}, {2, 1, 4, -3}, {1, 0, 5, 0}};
        // The flag says column or row, and the number counts from 0: {true, 1} is column 2,
        // holding 0, 0, 1, 0.
        QCOMPARE(detsteps::propose(a, 4).line, (Line{true, 1}));
        // Only M₃₂ is needed: −25 − 15 + 10 = −30, and the sign (−1)³⁺² turns 1·(−30) into 30.
        // Each skipped term still gets a line that explains why.
        QCOMPARE(plainOf(Method::Line, a, {true, 1}),
                 u("Разложение по столбцу 2: в столбце 2 три нуля, а слагаемые с нулями равны 0, "
                   "и их миноры не нужны.\n"
                   "det A = (−1)¹⁺²·a₁₂·M₁₂ + (−1)²⁺²·a₂₂·M₂₂ + (−1)³⁺²·a₃₂·M₃₂ + "
                   "(−1)⁴⁺²·a₄₂·M₄₂\n"
                   "где Mᵢⱼ — минор: определитель порядка 3, полученный из A вычёркиванием i‑й "
                   "строки и j‑го столбца:\n"
                   "a₁₂ = 0: слагаемое (−1)¹⁺²·a₁₂·M₁₂ равно 0, минор M₁₂ не нужен\n"
                   "a₂₂ = 0: слагаемое (−1)²⁺²·a₂₂·M₂₂ равно 0, минор M₂₂ не нужен\n"
                   "M₃₂ = 1·(0·0 − 5·5) − 3·(2·0 − 5·(−1)) + 1·(2·5 − 0·(−1)) = 1·(−25) − 3·5 "
                   "+ 1·10 = −30\n"
                   "(−1)³⁺²·a₃₂·M₃₂ = (−1)·1·(−30) = 30\n"
                   "a₄₂ = 0: слагаемое (−1)⁴⁺²·a₄₂·M₄₂ равно 0, минор M₄₂ не нужен\n"
                   "det A = 0 + 0 + 30 + 0 = 30"));
        // Another line than the proposed one says which was proposed.
        const QString row1 = plainOf(Method::Line, a, {false, 0});
        // Choosing another line is allowed and changes only the way, not the value, so the opening
        // names the proposed column and the sum still ends in 30.
        QVERIFY(row1.startsWith(u("Разложение по строке 1 (предлагался столбец 2: в столбце 2 "
                                  "три нуля).\n")));
        QCOMPARE(lastNumber(row1), u("30"));
        // Order 2: minors of order 1.
        QCOMPARE(plainOf(Method::Line, {{1, 2}, {3, 4}}, {false, 1}),
                 u("Разложение по строке 2 (предлагалась строка 1: нулей нет ни в одной строке и "
                   "ни в одном столбце).\n"
                   "det A = (−1)²⁺¹·a₂₁·M₂₁ + (−1)²⁺²·a₂₂·M₂₂\n"
                   "где Mᵢⱼ — минор: определитель порядка 1, полученный из A вычёркиванием i‑й "
                   "строки и j‑го столбца:\n"
                   "M₂₁ = a₁₂ = 2\n"
                   "(−1)²⁺¹·a₂₁·M₂₁ = (−1)·3·2 = −6\n"
                   "M₂₂ = a₁₁ = 1\n"
                   "(−1)²⁺²·a₂₂·M₂₂ = 1·4·1 = 4\n"
                   "det A = −6 + 4 = −2"));
        // Valid indices run from 0 to order − 1, so row 4 of an order 4 matrix is refused with an
        // exception.
        QVERIFY_THROWS_EXCEPTION(RangeError, detsteps::solve(Method::Line, a, 4, {false, 4}));
    }

    // The line proposed: the most zeros, a row before a column, and why.
    void proposal_data()
    {
        QTest::addColumn<IntMatrix>("a");
        QTest::addColumn<bool>("column");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no zeros") << IntMatrix{{1, 2}, {3, 4}} << false << 0
                                  << u("нулей нет ни в одной строке и ни в одном столбце");
        // Row 1 and column 3 both hold two zeros, and the tie goes to the row.
        QTest::newRow("row before column")
            << IntMatrix{{1, 0, 0}, {2, 3, 0}, {4, 5, 6}} << false << 0 << u("в строке 1 два нуля");
        // Column 3 has two zeros, and no row has more than one, so here a column wins.
        QTest::newRow("a column") << IntMatrix{{1, 2, 0}, {3, 4, 0}, {5, 0, 7}} << true << 2
                                  << u("в столбце 3 два нуля");
        // A line made up of zeros is described as such, not by their number.
        QTest::newRow("a zero row") << IntMatrix{{1, 2, 3}, {0, 0, 0}, {4, 5, 6}} << false << 1
                                    << u("в строке 2 одни нули");
        // Row 4 gets five zeros while each column has at most one. From this count on the reason
        // uses digits, "5 нулей", where the smaller counts in this table are spelled out.
        IntMatrix wide(7, std::vector<int>(7, 1));
        for (int j = 0; j < 5; ++j)
            wide[3][size_t(j)] = 0;
        QTest::newRow("five") << wide << false << 3 << u("в строке 4 5 нулей");
        // Large counts test the Russian endings: 21 takes the singular "ноль" and 22 takes "нуля",
        // unlike the "нулей" after 5. An order above 22 is needed so that the column is not all
        // zeros.
        IntMatrix big(23, std::vector<int>(23, 1));
        for (int i = 0; i < 21; ++i)
            big[size_t(i)][4] = 0;
        QTest::newRow("twenty-one") << big << true << 4 << u("в столбце 5 21 ноль");
        // The previous table row holds its own copy of the matrix, so adding a zero here leaves
        // the 21-zero case as it was.
        big[21][4] = 0;
        QTest::newRow("twenty-two") << big << true << 4 << u("в столбце 5 22 нуля");
    }
    void proposal()
    {
        QFETCH(IntMatrix, a);
        QFETCH(bool, column);
        QFETCH(int, index);
        QFETCH(QString, reason);
        const detsteps::Proposal p = detsteps::propose(a, int(a.size()));
        QCOMPARE(p.line, (Line{column, index}));
        QCOMPARE(p.reason, reason);
    }

    // What each order offers, and what a method that does not apply says.
    void methods()
    {
        using V = std::vector<Method>;
        // Order 1 has no minors and so no line to choose, and the rule of triangles is missing at
        // order 2. The sequence is compared as well as the members. At order 99 the rule of
        // triangles is still listed, so an entry here does not mean that the method applies.
        QCOMPARE(detsteps::methodsFor(1), (V{Method::FirstColumn, Method::Gauss}));
        QCOMPARE(detsteps::methodsFor(2), (V{Method::FirstColumn, Method::Line, Method::Gauss}));
        const V all{Method::FirstColumn, Method::Line, Method::Sarrus, Method::Gauss};
        QCOMPARE(detsteps::methodsFor(3), all);
        QCOMPARE(detsteps::methodsFor(99), all);
        QCOMPARE(detsteps::methodName(Method::Sarrus), u("Правило треугольников (Саррюса)"));
        QCOMPARE(detsteps::methodName(Method::Gauss),
                 u("Приведение к треугольному виду (метод Гаусса)"));
        // An empty answer means that the method can be used at this order.
        QVERIFY(detsteps::whyNot(Method::Sarrus, 3).isEmpty());
        // Asking for a method that does not fit is no error: the sheet gives the reason and then
        // the value, so every request at a positive order still ends in the determinant.
        QCOMPARE(
            plainOf(Method::Sarrus, {{1, 0, 2, -1}, {3, 0, 0, 5}, {2, 1, 4, -3}, {1, 0, 5, 0}}),
            u("Правило треугольников есть только для определителей порядка 3, а у этой "
              "матрицы порядок 4. Определитель порядка n — сумма n! произведений (при n = 4 "
              "их 24), а «треугольники» дали бы лишь немногие из них.\n"
              "det A = 30"));
        QCOMPARE(plainOf(Method::Line, {{5}}),
                 u("У определителя порядка 1 нет миноров: он равен своему единственному "
                   "элементу.\ndet A = 5"));
        QCOMPARE(plainOf(Method::FirstColumn, {{5}}), u("det A = a₁₁ = 5"));
        // Order 0 is accepted and gives a sheet with no items, whereas a ragged matrix, with a
        // second row of one number at order 2, is rejected with an exception.
        QVERIFY(detsteps::solve(Method::Gauss, {}, 0).items.empty());
        QVERIFY_THROWS_EXCEPTION(RangeError, detsteps::solve(Method::Gauss, {{1, 2}, {3}}, 2));
        QCOMPARE(detsteps::lineName({true, 2}), u("Столбец 3"));
        // Two rows and two columns.
        QCOMPARE(detsteps::linesOf(2).size(), size_t(4));
    }

    // Beyond 32 bits the working's last formula ends in the exact value, and
    // a line after it says what the 32-bit arithmetic would give:
    // 10¹⁰ − 2·2³² = 1410065408.
    void wrapAround()
    {
        const IntMatrix a{{100000, 0}, {0, 100000}};
        QCOMPARE(det32::Determinant(a, 2), 1410065408);
        for (Method m : detsteps::methodsFor(2)) {
            const QStringList lines = plainOf(m, a, {false, 0}).split(QLatin1Char('\n'));
            QVERIFY(lines.size() >= 2);
            // The next-to-last line is the final formula and must end in the exact 10¹⁰; the
            // wrapped number may appear only in the note after it.
            QVERIFY2(lines[lines.size() - 2].endsWith(u(" = 10000000000")),
                     qPrintable(lines[lines.size() - 2]));
            QCOMPARE(lines.last(),
                     u("Это число не помещается в 32-разрядное целое (от −2147483648 до "
                       "2147483647): 32-разрядная арифметика дала бы 1410065408, отличающееся "
                       "от него на кратное 2³²"));
        }
        // INT_MIN itself fits, so no note appears. Multiplied by −1 it becomes 2147483648, one
        // more than the largest int, and the note must then give the wrapped −2147483648.
        QVERIFY(!plainOf(Method::Gauss, {{INT_MIN}}).contains(u("32-разрядн")));
        QVERIFY(plainOf(Method::Gauss, {{INT_MIN, 0}, {0, -1}}).contains(u("дала бы −2147483648")));
    }

    // The value is written once at the end: the last formula ends in it, no
    // "= v = v", and nothing after it but the 32-bit note when the value does
    // not fit, which does not repeat it. Upper triangular matrices, so that
    // the value is the diagonal's product: −13 at every order, and 10⁵ⁿ
    // (a 1 and 5n zeros) beyond 32 bits. No sheet names a matrix by a
    // Cyrillic letter.
    void valueOnceAtTheEnd_data()
    {
        QTest::addColumn<Method>("method");
        QTest::addColumn<Line>("line");
        QTest::addColumn<IntMatrix>("a");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("wraps");
        const std::pair<Method, const char *> methods[] = {{Method::FirstColumn, "first column"},
                                                           {Method::Line, "line"},
                                                           {Method::Sarrus, "triangles"},
                                                           {Method::Gauss, "reduction"}};
        for (int n = 1; n <= 5; ++n)
            for (const auto &[method, name] : methods)
                for (const bool big : {false, true}) {
                    // Both kinds of matrix have one entry at order 1, and 100000 needs no note, so
                    // a "wraps" row would expect something that cannot happen.
                    if (big && n == 1)
                        continue;  // one 32-bit entry always fits
                    // Zeros stay below the diagonal, the diagonal is 1 or 100000, and every entry
                    // above it is 2. The twos give the methods something to work on without
                    // touching the value.
                    IntMatrix a(std::size_t(n), std::vector<int>(std::size_t(n), 0));
                    for (int i = 0; i < n; ++i)
                        for (int j = i; j < n; ++j)
                            a[std::size_t(i)][std::size_t(j)] = i == j ? (big ? 100000 : 1) : 2;
                    if (!big)
                        a[0][0] = -13;
                    // Each of the n diagonal entries brings five zeros: at order 2 the value is 1
                    // followed by ten zeros, already beyond 32 bits.
                    const QString value =
                        big ? QStringLiteral("1") + QString(5 * n, QLatin1Char('0')) : u("−13");
                    // Two lines are tried, the first row and the last column, but only by the
                    // method that uses a line; for the others the second would repeat the same
                    // case, so it is skipped.
                    for (const Line line : {Line{false, 0}, Line{true, n - 1}}) {
                        if (method != Method::Line && line.column)
                            continue;
                        QTest::addRow("%s, order %d, %s%s", name, n, big ? "10^5n" : "-13",
                                      method == Method::Line
                                          ? (line.column ? ", last column" : ", row 1")
                                          : "")
                            << method << line << a << value << big;
                    }
                }
    }
    void valueOnceAtTheEnd()
    {
        QFETCH(Method, method);
        QFETCH(Line, line);
        QFETCH(IntMatrix, a);
        QFETCH(QString, value);
        QFETCH(bool, wraps);
        const QString plain = plainOf(method, a, line);
        const QStringList lines = plain.split(QLatin1Char('\n'));
        const QString ending = QStringLiteral(" = ") + value;
        // Searches backwards, so it finds the last line that ends in the value. Every line below
        // that one then counts as text after the result.
        qsizetype at = lines.size() - 1;
        while (at >= 0 && !lines[at].endsWith(ending))
            --at;
        QVERIFY2(at >= 0, qPrintable(plain));
        // Only the note may follow, and only when the value wraps.
        QCOMPARE(lines.size() - 1 - at, qsizetype(wraps ? 1 : 0));
        // The part just before the last " = " must not be the value again, bare or in brackets: "…
        // = −13 = −13" and "… = (−13) = −13" both fail. In "det A = −13" that part is "det A",
        // which passes.
        const QStringList parts = lines[at].split(QStringLiteral(" = "));
        QVERIFY2(parts.size() >= 2, qPrintable(lines[at]));
        QString before = parts[parts.size() - 2];
        if (before.startsWith(QLatin1Char('(')) && before.endsWith(QLatin1Char(')')))
            before = before.mid(1, before.size() - 2);
        QVERIFY2(before != value, qPrintable(lines[at]));
        // The note has to point back to the number without repeating it.
        if (wraps) {
            QVERIFY2(lines.last().startsWith(u("Это число не помещается")),
                     qPrintable(lines.last()));
            QVERIFY2(!lines.last().contains(value), qPrintable(lines.last()));
        }
        // Cyrillic А, В and С look the same as the Latin letters, so a wrong one can be found only
        // by its code. The lookarounds accept a letter standing alone, which leaves ordinary words
        // starting with those capitals untouched. It must also stand before a colon, an equals
        // sign, a dot or the end, or follow "det" or a form of "матрица".
        static const QRegularExpression cyrillicName(
            u("(?<!\\p{L})[АВС](?!\\p{L})(?=\\s*[:=·]|\\s*$)|det\\s+[АВС]|матриц\\p{L}*\\s+[АВС](?!"
              "\\p{L})"));
        QVERIFY2(!cyrillicName.match(plain).hasMatch(), qPrintable(plain));
    }

    // Random matrices of orders 1 to 12: every method ends in the exact
    // determinant, and the row reduction's every word holds.
    void randomMatrices()
    {
        // The seed is fixed, so every run meets the same matrices and a failure can be repeated.
        // All cases draw from this one generator, so adding or removing a draw anywhere changes
        // all the matrices after it.
        QRandomGenerator rng(2507);
        for (int order = 1; order <= 12; ++order)
            for (const Range &range : kRanges)
                for (int run = 0; run < (order <= 6 ? 4 : 1); ++run) {
                    // Four matrices per range up to order 6 and one above it, 180 in all.
                    const IntMatrix a = randomMatrix(rng, order, range.low, range.high);
                    const std::string digits = calc::exactDeterminant(a, order);
                    const QString det = minusSigned(digits);
                    // The proposed line is handed to every method.
                    const detsteps::Proposal p = detsteps::propose(a, order);
                    for (Method m : detsteps::methodsFor(order)) {
                        const QString plain = plainOf(m, a, p.line);
                        // Methods that do not apply at this order must pass as well, since they
                        // too end in " = " and the exact value.
                        QVERIFY2(lastNumber(plain) == det, qPrintable(plain));
                        // The known digits change nothing.
                        QCOMPARE(written::plain(detsteps::solve(m, a, order, p.line, digits)),
                                 plain);
                    }
                    // Order 1 has no reduction steps for the replay to follow.
                    if (order > 1) {
                        const QString reduction = plainOf(Method::Gauss, a);
                        QVERIFY2(replayGauss(a, reduction).isEmpty(),
                                 qPrintable(replayGauss(a, reduction) + "\n" + reduction));
                    }
                    // Every line of the expansion ends in the same value.
                    const std::vector<Line> lines = detsteps::linesOf(order);
                    // Draws one of the rows and columns at random. The draw is made at order 1
                    // too, where the result is not used, because the expansion there has no
                    // minors.
                    const Line other = lines[size_t(rng.bounded(int(lines.size())))];
                    if (order > 1)
                        QCOMPARE(lastNumber(plainOf(Method::Line, a, other)), det);
                }
    }

    // Order 99: the step list alone, replayed; its product is FLINT's determinant.
    void order99()
    {
        QRandomGenerator rng(99);
        const IntMatrix a = randomMatrix(rng, 99, -9, 9);
        const QString plain = plainOf(Method::Gauss, a);
        // The vertical bar occurs in written matrices only, so its absence shows that none was
        // printed.
        QVERIFY(!plain.contains(QChar(0x2502)));
        QVERIFY(plain.contains(u("Матрицы порядка больше 6 не выписываются: дальше только шаги.")));
        // With no matrices to compare along the way, the replay rests on the cleared column after
        // each step, the triangular shape and the final diagonal. The printed value is then
        // checked separately.
        QCOMPARE(replayGauss(a, plain), QString());
        QCOMPARE(lastNumber(plain), minusSigned(calc::exactDeterminant(a, 99)));
        // The expansions have minors of order 98, so this also covers the giving of minors by
        // value at the largest order tried here.
        for (Method m : {Method::FirstColumn, Method::Line})
            QCOMPARE(lastNumber(plainOf(m, a, detsteps::propose(a, 99).line)),
                     minusSigned(calc::exactDeterminant(a, 99)));
    }

    // A line in LaTeX: words in \text{}, the formula aligned at its first "=";
    // its plain text beside, as the same runs print it.
    void latexLine_data()
    {
        QTest::addColumn<written::Line>("line");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("latex");
        using written::Op;
        // Marks a number that stands in a product, where a negative one needs brackets. Without it
        // number(-5) prints a bare −5, as in the case after the first.
        const auto factor = written::Place::Factor;
        // Returns the same line it was given, so further calls can be chained to it. The space is
        // a word of its own in plain text and disappears in LaTeX, where \det sets its own.
        const auto detA = [](written::Line &b) -> written::Line & {
            return b.letter("det").word(" ").letter("A");
        };
        // One builder serves all cases. Each call appends to it, so std::exchange hands the
        // finished line to the table and leaves an empty one behind; without that the next case
        // would start with the old text.
        written::Line b;
        // Positions count from 0, so element("c", 0, 1) prints c₁₂. With no words in front, the
        // alignment mark & goes before the first equals sign. The typed hyphen in "-2,5" appears
        // as the minus sign in plain text and as a hyphen in LaTeX.
        b.element("c", 0, 1).op(Op::Equals).letter("k").op(Op::Times).element("a", 0, 1);
        b.op(Op::Equals).number(5, factor).op(Op::Times).number(u("-2,5"), factor);
        b.op(Op::Equals).number(u("-12,5"));
        QTest::newRow("k·A") << std::exchange(b, written::Line())
                             << u("c₁₂ = k·a₁₂ = 5·(−2,5) = −12,5")
                             << u("c_{12} &= k\\cdot a_{12} = 5\\cdot (-2{,}5) = -12{,}5");
        // A line that begins with words is aligned at its left edge, and the & is not repeated at
        // the equals sign. The last number comes after "=" and not in a product, so it has no
        // brackets.
        b.word("Наименьший элемент стоит в строке 2, столбце 3: ").letter("min").op(Op::Equals);
        b.element("a", 1, 2).op(Op::Equals).number(-5);
        QTest::newRow("words first")
            << std::exchange(b, written::Line())
            << u("Наименьший элемент стоит в строке 2, столбце 3: min = a₂₃ = −5")
            << u("&\\text{Наименьший элемент стоит в строке 2, столбце 3: }\\min = a_{23} = -5");
        // An index may be made of letters, "i1", not only of positions. The words are cut into
        // separate \text pieces around the letters, and the non-breaking hyphen U+2011 becomes an
        // ordinary one in LaTeX.
        b.word("где ").letter("M").index(u("i"), u("1"));
        b.word(" — определитель порядка 2, полученный из ").letter("A").word(" вычёркиванием ");
        b.letter("i").word("\u2011й строки");
        QTest::newRow("letters inside words")
            << std::exchange(b, written::Line())
            << u("где Mᵢ₁ — определитель порядка 2, полученный из A вычёркиванием i\u2011й строки")
            << u("&\\text{где }M_{i1}\\text{ — определитель порядка 2, полученный из }A\\text{ "
                 "вычёркиванием }i\\text{-й строки}");
        // The base of a power is bracketed when negative, and the exponent 2+1 is shown
        // unevaluated: superscript characters in plain text, ^{2+1} in LaTeX.
        b.number(-1, factor).power(u("2+1")).op(Op::Times).element("a", 1, 0).op(Op::Times);
        b.letter("M").index(1, 0).op(Op::Equals).number(-1, factor).op(Op::Times);
        b.number(2, factor).op(Op::Times).number(-19, factor).op(Op::Equals).number(38);
        QTest::newRow("sign as a power")
            << std::exchange(b, written::Line()) << u("(−1)²⁺¹·a₂₁·M₂₁ = (−1)·2·(−19) = 38")
            << u("(-1)^{2+1}\\cdot a_{21}\\cdot M_{21} &= "
                 "(-1)\\cdot 2\\cdot (-19) = 38");
        // The style is fixed when the line is created, from the largest index it may have to show;
        // for 10 the row and column are parted by a comma. The exponent form stays as typed in
        // plain text and becomes a power of ten in LaTeX.
        b = written::Line(written::IndexStyle::forLargest(10));
        b.element("a", 0, 9).op(Op::Equals).number(u("1E-5"));
        QTest::newRow("two-digit index, exponent")
            << std::exchange(b, written::Line()) << u("a₁,₁₀ = 1E-5")
            << u("a_{1,10} &= 1\\cdot 10^{-5}");
        // The power is put on before the index, and the output keeps that order in both forms.
        b.letter("a").power(u("T")).index(1, 0).op(Op::Equals).element("a", 0, 1);
        b.op(Op::Equals).number(7);
        QTest::newRow("transposed") << std::exchange(b, written::Line()) << u("aᵀ₂₁ = a₁₂ = 7")
                                    << u("a^{T}_{21} &= a_{12} = 7");
        // The prime character is part of the letter's name, and LaTeX output replaces it with an
        // apostrophe.
        b.letter("M′").index(u("k"), u("1")).op(Op::Equals).number(0);
        QTest::newRow("prime") << std::exchange(b, written::Line()) << u("M′ₖ₁ = 0")
                               << u("M'_{k1} &= 0");
        // A fraction between words leaves the surrounding \text and is stacked, though the plain
        // text keeps the slash.
        b.word("Из строки 3 вычли строку 1, умноженную на ").number(u("2/3"));
        b.word(": определитель не изменился");
        QTest::newRow("fraction in words")
            << std::exchange(b, written::Line())
            << u("Из строки 3 вычли строку 1, умноженную на 2/3: определитель не изменился")
            << u("&\\text{Из строки 3 вычли строку 1, умноженную на }\\frac{2}{3}\\text{: "
                 "определитель не изменился}");
        // Op::Sign is a minus in front of an expression, separate from the sign of a number, which
        // is how −(−3) can be written. Brackets around the factor −1/2 enclose the whole fraction,
        // its minus included.
        detA(b).op(Op::Equals).op(Op::Sign).op(Op::Open).number(3).op(Op::Times).number(2);
        b.op(Op::Times).number(u("-1/2"), factor).op(Op::Close).op(Op::Equals).op(Op::Sign);
        b.number(-3, factor).op(Op::Equals).number(3);
        QTest::newRow("determinant")
            << std::exchange(b, written::Line()) << u("det A = −(3·2·(−1/2)) = −(−3) = 3")
            << u("\\det A &= -(3\\cdot 2\\cdot (-\\frac{1}{2})) = "
                 "-(-3) = 3");
        // The "; " between two formulas stays outside \text, while the Russian words before the
        // power are wrapped. The later equals sign gets no & because the line starts with words.
        b.word("на кратное ").number(2).power(u("32")).word("; ");
        detA(b).op(Op::Equals).number(1);
        QTest::newRow("a power in words")
            << std::exchange(b, written::Line()) << u("на кратное 2³²; det A = 1")
            << u("&\\text{на кратное }2^{32}; \\det A = 1");
        // These characters have a meaning of their own in LaTeX and would break or silently cut
        // the text, so each is escaped there and left as it is in plain text.
        b.word("50% & _{}");
        QTest::newRow("special characters") << std::exchange(b, written::Line()) << u("50% & _{}")
                                            << u("&\\text{50\\% \\& \\_\\{\\}}");
    }
    void latexLine()
    {
        QFETCH(written::Line, line);
        QFETCH(QString, plain);
        QFETCH(QString, latex);
        QCOMPARE(written::plain(line), plain);
        QCOMPARE(written::latex(line), latex);
    }

    void latexNumber_data()
    {
        // The minus of a fraction moves in front of \frac. The decimal comma is put in braces,
        // since TeX otherwise adds a space after a comma in a formula. Text that is no number
        // falls back to \text.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("latex");
        QTest::newRow("fraction") << u("−1/6") << u("-\\frac{1}{6}");
        QTest::newRow("decimal") << u("2,5") << u("2{,}5");
        QTest::newRow("typed minus") << u("-3") << u("-3");
        QTest::newRow("exponent") << u("1,5E-300") << u("1{,}5\\cdot 10^{-300}");
        QTest::newRow("no number") << u("x") << u("\\text{x}");
    }
    void latexNumber()
    {
        QFETCH(QString, text);
        QFETCH(QString, latex);
        QCOMPARE(written::latexNumber(text), latex);
    }

    // A whole working in LaTeX: in a group of its own, each sentence a
    // paragraph with its numbers in $…$, each matrix a vmatrix after its lead
    // in an align*, no minus sign or subscript digit left as a character.
    void latexSheet()
    {
        // The same matrix as in the case with fractions after a swap, so its matrices are known:
        // the given one, one after the swap and one after each of two row steps, four in all.
        const worksheet::Sheet sheet =
            detsteps::solve(Method::Gauss, {{0, 2, 1}, {3, 1, 2}, {2, 1, 1}}, 3);
        const QString tex = written::latex(sheet);
        QVERIFY(tex.startsWith(u("\\begingroup\\raggedright\\allowdisplaybreaks\n")));
        QVERIFY(tex.endsWith(u("\n\\par\\endgroup\n")));
        QCOMPARE(tex.count(u("\\begin{vmatrix}")), 4);
        QCOMPARE(tex.count(u("\\end{vmatrix}")), 4);
        QCOMPARE(tex.count(u("\\begin{align*}")), tex.count(u("\\end{align*}")));
        QVERIFY(tex.contains(
            u("\n\\begin{align*}\n\\det A &= \\begin{vmatrix} 0 & 2 & 1 \\\\ 3 & 1 & 2 "
              "\\\\ 2 & 1 & 1 \\end{vmatrix}\n\\end{align*}\n")));
        QVERIFY(tex.contains(u("\\det A &= -\\begin{vmatrix} 3 & 1 & 2 \\\\ 0 & 2 & 1 \\\\ 0 & "
                               "\\frac{1}{3} & -\\frac{1}{3} \\end{vmatrix}")));
        // In a whole sheet a sentence is an ordinary paragraph and only its number is in math
        // mode. A single line instead wraps its words in \text, which is why no \text may occur
        // here.
        QVERIFY2(tex.contains(u("\nИз строки 3 вычли строку 1, умноженную на $\\frac{2}{3}$: "
                                "определитель не изменился\n")),
                 qPrintable(tex));
        QVERIFY(!tex.contains(u("\\text{")));
        // The minus sign U+2212 and the subscript one U+2081 belong to the plain text; either of
        // them left here would mean that a piece was copied without conversion.
        QVERIFY(!tex.contains(QChar(0x2212)));
        QVERIFY(!tex.contains(QChar(0x2081)));
        // The totals over all environments must balance too, which covers the matrices inside the
        // aligned blocks.
        QCOMPARE(tex.count(u("\\begin{")), tex.count(u("\\end{")));
    }

    // Matrices in plain text: columns right-aligned, the lead on the first row.
    void renderedMatrix()
    {
        worksheet::Sheet sheet;
        sheet.add(u("Матрица:"));
        TextMatrix m(2, 2);
        m[Cell{0, 0}] = u("1");
        m[Cell{0, 1}] = u("-10");
        m[Cell{1, 0}] = u("2/3");
        m[Cell{1, 1}] = u("0");
        // A matrix added this way is set in round brackets, and the bare lead "A" is joined to it
        // by " = ", unlike the determinants in the workings, which stand between bars.
        sheet.addMatrix(u("A"), m);
        // Both columns are three characters wide, from "2/3" and "−10", so the single digits are
        // pushed right. The second row is indented by four, the width of "A = ".
        QCOMPARE(written::plain(sheet), u("Матрица:\nA = (   1  −10 )\n    ( 2/3    0 )"));
        // Padding becomes no-break spaces, because HTML would fold ordinary ones together and the
        // columns would no longer line up.
        QCOMPARE(written::rich(sheet),
                 u("Матрица:<br>A = (\u00A0\u00A0\u00A01\u00A0\u00A0−10\u00A0)<br>"
                   "\u00A0\u00A0\u00A0\u00A0(\u00A02/3\u00A0\u00A0\u00A0\u00A00\u00A0)"));
        QCOMPARE(written::latex(sheet),
                 u("\\begingroup\\raggedright\\allowdisplaybreaks\nМатрица:\n\\begin{align*}\n"
                   "A &= \\begin{pmatrix} 1 & -10 \\\\ \\frac{2}{3} & 0 \\end{pmatrix}\n"
                   "\\end{align*}\n\\par\\endgroup\n"));
    }

    // One index style in a whole working: from order 10 on every index is
    // parted by a comma (a₁,₁ beside a₁₁,₁), below it none is, in the plain
    // text and in the LaTeX, by the first column and along any line.
    void oneIndexStyle_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("column");
        QTest::addColumn<int>("index");
        // Order 9 is the last one without commas and 10 the first with them, so the table covers
        // both sides of the change.
        for (int order : {9, 10, 11, 12}) {
            // The method is stored as an int and turned back into the enumeration in the test.
            const QByteArray n = QByteArray::number(order);
            QTest::newRow("first column, order " + n)
                << order << int(Method::FirstColumn) << true << 0;
            QTest::newRow("row 1, order " + n) << order << int(Method::Line) << false << 0;
            QTest::newRow("column 1, order " + n) << order << int(Method::Line) << true << 0;
            QTest::newRow("last row, order " + n)
                << order << int(Method::Line) << false << order - 1;
        }
    }
    void oneIndexStyle()
    {
        QFETCH(int, order);
        QFETCH(int, method);
        QFETCH(bool, column);
        QFETCH(int, index);
        // Order and index make the seed, so each table row can be run alone and still get the same
        // matrix.
        QRandomGenerator rng(uint(order * 31 + index));
        const IntMatrix a = randomMatrix(rng, order, -9, 9);
        const worksheet::Sheet sheet =
            detsteps::solve(Method(method), a, order, Line{column, index});
        const bool commas = order >= 10;
        const QStringList indices = indicesOf(written::plain(sheet));
        // The loop below would prove nothing on an empty list, so more indices than the order must
        // be found first.
        QVERIFY(indices.size() > order);
        // The style holds for every index, including small ones: at order 10 a plain "₁₁" without
        // a comma already fails, and at order 9 any comma does.
        for (const QString &i : indices)
            QVERIFY2(i.contains(QLatin1Char(',')) == commas, qPrintable(i));
        // Two-digit places are there to be told apart: a₁₁,₁ (row 11) at order 11.
        if (order >= 11 && Method(method) == Method::FirstColumn)
            QVERIFY(indices.contains(u("₁₁,₁")));
        // Captures the contents of each subscript group, _{1,10}; exponents use ^{…} and are not
        // matched.
        static const QRegularExpression sub(QStringLiteral("_\\{([^}]*)\\}"));
        int latexIndices = 0;
        for (const auto &m : sub.globalMatch(written::latex(sheet))) {
            ++latexIndices;
            QVERIFY2(m.captured(1).contains(QLatin1Char(',')) == commas, qPrintable(m.captured(0)));
        }
        // Equal totals show that no index was lost, or written without braces, on the way to
        // LaTeX.
        QCOMPARE(latexIndices, indices.size());
    }

    // Along a chosen line at orders 8 to 12 the minors are given by their
    // values (one solve gives them all): each shown minor is the
    // determinant of the block it names, computed on its own, each term is
    // its sign, element and minor multiplied, and the terms add up to the
    // determinant. A working that showed one line's minors for another's
    // would fail here, though its last number is right.
    void alongLineMinorsAreTheMinors_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("column");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        for (int order = 8; order <= 12; ++order) {
            const QByteArray n = QByteArray::number(order);
            // The four cases take a row and a column near the start, the last column with larger
            // numbers, and a row of zeros and ones in which some minors should be skipped.
            QTest::newRow("row 2, order " + n) << order << false << 1 << -9 << 9;
            QTest::newRow("column 3, order " + n) << order << true << 2 << -9 << 9;
            QTest::newRow("last column, order " + n) << order << true << order - 1 << -1000 << 1000;
            QTest::newRow("row 1 with zeros, order " + n) << order << false << 0 << 0 << 1;
        }
    }
    void alongLineMinorsAreTheMinors()
    {
        QFETCH(int, order);
        QFETCH(bool, column);
        QFETCH(int, index);
        QFETCH(int, low);
        QFETCH(int, high);
        QRandomGenerator rng(uint(order * 7 + index));
        const IntMatrix a = randomMatrix(rng, order, low, high);
        const QStringList lines = plainOf(Method::Line, a, Line{column, index}).split('\n');
        const QString det = minusSigned(calc::exactDeterminant(a, order));
        exact::Integer sum;
        int minorsSeen = 0;
        // p walks along the chosen line: for a column it is the row number and the column stays
        // fixed, for a row the reverse.
        for (int p = 0; p < order; ++p) {
            const int i = column ? p : index;
            const int j = column ? index : p;
            const int element = a[size_t(i)][size_t(j)];
            // The name is printed by the same writer and index style as the working, then its
            // index is cut out, giving "M₂₁" at order 9 and "M₂,₁" at order 10. Building it by
            // hand here would repeat the comma rule.
            const QString name =
                u("M") +
                indicesOf(
                    written::plain(
                        written::Line(written::IndexStyle::forLargest(order)).element("M", i, j)))
                    .front();
            // The " = " after the name is needed: at order 10 "M₁,₁" is also the beginning of
            // "M₁,₁₀", and without it the wrong line could be found.
            const auto minorLine = std::find_if(lines.begin(), lines.end(), [&](const QString &l) {
                return l.startsWith(name + u(" = "));
            });
            // A zero element must have no line for its minor at all; its term adds nothing, so the
            // sum is left alone.
            if (element == 0) {
                QVERIFY2(minorLine == lines.end(), qPrintable(name));
                continue;
            }
            QVERIFY2(minorLine != lines.end(), qPrintable(name));
            ++minorsSeen;
            // Strikes the row and column out here and evaluates the smaller matrix by itself, so a
            // minor that belongs to another line or place cannot pass.
            const std::string minor = calc::exactDeterminant(without(a, i, j), order - 1);
            // Three characters of " = " follow the name, and the rest of the line must be the
            // value alone, with no calculation before it.
            QCOMPARE(minorLine->mid(name.size() + 3), minusSigned(minor));
            // (−1)ⁱ⁺ʲ·aᵢⱼ·Mᵢⱼ = … = the term.
            exact::Integer term;
            fmpz_set_str(&term.v, minor.c_str(), 10);
            fmpz_mul_si(&term.v, &term.v, element);
            // Counting from 0 lowers i + j by 2 against the written exponent, so odd and even stay
            // the same.
            if ((i + j) % 2 == 1)
                fmpz_neg(&term.v, &term.v);
            fmpz_add(&sum.v, &sum.v, &term.v);
            // For the place 2, 1 this is "·a₂₁·M₂₁ = ". In the opening formula the same product is
            // followed by " + " or ends the line, so only the term's own line contains it.
            const QString termHead = u("·a") + name.mid(1) + u("·") + name + u(" = ");
            const auto termLine = std::find_if(lines.begin(), lines.end(), [&](const QString &l) {
                return l.startsWith(u("(−1)")) && l.contains(termHead);
            });
            QVERIFY2(termLine != lines.end(), qPrintable(termHead));
            QCOMPARE(lastNumber(*termLine), minusSigned(exact::digits(&term.v)));
        }
        // A chosen row of zeros and ones could be all zeros, and then no minor would be compared;
        // this makes such a draw fail instead of passing unnoticed.
        QVERIFY(minorsSeen > 0);
        // Ties the separately computed terms to the determinant, before the printed sum is
        // compared with it too.
        QCOMPARE(minusSigned(exact::digits(&sum.v)), det);
        // The last formula, before any 32-bit note.
        QCOMPARE(lastNumber(lines.join(QLatin1Char('\n'))), det);
    }

    // One working in every medium: as many lines plain, rich and spoken, and
    // in LaTeX each matrix once with each of its rows, for every method.
    void everyMediumLineForLine_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("order");
        // The orders are picked around the changes in form: 1 has no minors, 5 is the last with
        // worked first-column minors, 6 the last with written matrices, and 11 needs commas in its
        // indices.
        for (Method m : {Method::FirstColumn, Method::Line, Method::Sarrus, Method::Gauss})
            for (int order : {1, 3, 4, 5, 6, 11}) {
                // At any other order this method gives only its explanation and the value.
                if (m == Method::Sarrus && order != 3)
                    continue;
                QTest::newRow(
                    qPrintable(detsteps::methodName(m) + u(", order ") + QString::number(order)))
                    << int(m) << order;
            }
    }
    void everyMediumLineForLine()
    {
        QFETCH(int, method);
        QFETCH(int, order);
        QRandomGenerator rng(uint(order + 100 * method));
        const IntMatrix a = randomMatrix(rng, order, -5, 5);
        const worksheet::Sheet sheet =
            detsteps::solve(Method(method), a, order, detsteps::propose(a, order).line);
        // Lines are parted, not ended, by the newline, so there is one more line than there are
        // newlines; the same holds for <br> in the rich text.
        const qsizetype lines = written::plain(sheet).count(QLatin1Char('\n')) + 1;
        QCOMPARE(written::rich(sheet).count(u("<br>")) + 1, lines);
        QCOMPARE(written::spokenLines(sheet).size(), lines);
        qsizetype rows = 0, matrixRows = 0;
        for (const worksheet::Item &item : sheet.items) {
            // A matrix takes one line for each of its rows, and any other item exactly one. An
            // item whose text contained a newline would break the count.
            rows += item.isMatrix() ? item.matrix.rows : 1;
            matrixRows += item.isMatrix() ? item.matrix.rows - 1 : 0;
        }
        QCOMPARE(rows, lines);
        const QString tex = written::latex(sheet);
        qsizetype matrices = 0;
        for (const worksheet::Item &item : sheet.items)
            matrices += item.isMatrix() ? 1 : 0;
        // Either kind of matrix counts, since the items do not tell here which brackets they use.
        QCOMPARE(tex.count(u("\\begin{vmatrix}")) + tex.count(u("\\begin{pmatrix}")), matrices);
        // A matrix of k rows has k − 1 separators between them, so a 3 x 3 one adds 2. The spaces
        // on both sides belong to the pattern and keep other line breaks in the LaTeX out of the
        // count.
        QCOMPARE(tex.count(u(" \\\\ ")), matrixRows);  // the rows within each matrix
    }
};

// Runs with a QCoreApplication and no display. The .moc file has to be included below because the
// Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestDetSteps)
#include "tst_core_detsteps.moc"
