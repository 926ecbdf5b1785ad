// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/detsteps.h"

#include <flint/flint.h>

#include <QStringList>
#include <cstddef>
#include <utility>

#include "core/errors.h"
#include "core/explain.h"
#include "core/flint.h"

namespace detsteps {

namespace w = written;
using worksheet::Sheet;
using written::Op;
using Big = exact::Integer;

namespace {

constexpr auto kBare = written::Place::Bare;
constexpr auto kFactor = written::Place::Factor;

// A sum's operator before term i (from 0) with the alternating signs of an
// expansion along a column: +, −, +, …
Op alternating(int i) { return i % 2 == 0 ? Op::Plus : Op::Minus; }

Big mul(const Big &x, const Big &y)
{
    Big out;
    fmpz_mul(&out.v, &x.v, &y.v);
    return out;
}

Big mul(int x, const Big &y)
{
    Big out;
    fmpz_mul_si(&out.v, &y.v, x);
    return out;
}

// 2/3, −1/6, 5: the text of a fraction as the matrices after each step write it.
QString fractionText(const fmpq_t q)
{
    QString text = QString::fromStdString(exact::digits(fmpq_numref(q)));
    if (!fmpz_is_one(fmpq_denref(q)))
        text += QLatin1Char('/') + QString::fromStdString(exact::digits(fmpq_denref(q)));
    return text;
}

// ---- The matrix ----

class Block {
public:
    Block(const IntMatrix &a, int order) : a_(a), order_(order)
    {
        if (int(a.size()) < order)
            throw RangeError();
        for (int i = 0; i < order; ++i)
            if (int(a[std::size_t(i)].size()) < order)
                throw RangeError();
    }
    int order() const { return order_; }
    int operator()(int r, int c) const { return a_[std::size_t(r)][std::size_t(c)]; }
    const IntMatrix &rows() const { return a_; }

    void fill(exact::Matrix &m, bool transposed = false) const
    {
        for (int i = 0; i < order_; ++i)
            for (int j = 0; j < order_; ++j)
                fmpz_set_si(transposed ? fmpz_mat_entry(m.m, j, i) : fmpz_mat_entry(m.m, i, j),
                            (*this)(i, j));
    }

    Big det(const std::string &known = {}) const
    {
        Big out;
        if (!known.empty() && fmpz_set_str(&out.v, known.c_str(), 10) == 0)
            return out;
        exact::Matrix m(order_, order_);
        fill(m);
        fmpz_mat_det(&out.v, m.m);
        return out;
    }

    // The determinant of the rows and columns listed (from 0).
    Big minor(const std::vector<int> &rows, const std::vector<int> &cols) const
    {
        const slong size = slong(rows.size());
        Big out;
        if (size == 0) {
            fmpz_one(&out.v);
            return out;
        }
        exact::Matrix m(size, size);
        for (slong r = 0; r < size; ++r)
            for (slong c = 0; c < size; ++c)
                fmpz_set_si(fmpz_mat_entry(m.m, r, c),
                            (*this)(rows[std::size_t(r)], cols[std::size_t(c)]));
        fmpz_mat_det(&out.v, m.m);
        return out;
    }

private:
    const IntMatrix &a_;
    int order_;
};

std::vector<int> allBut(int order, int left)
{
    std::vector<int> out;
    for (int i = 0; i < order; ++i)
        if (i != left)
            out.push_back(i);
    return out;
}

// The minors M_ij along a row or a column, unsigned. From order 8 on, one
// exact solve gives every cofactor of the line (A·adj A = adj A·A = det·I),
// where a determinant per minor would take up to order times as long; when
// det = 0 the cofactors are a multiple of the null space's vector, found
// from one minor.
std::vector<Big> lineMinors(const Block &a, Line line, const Big &det)
{
    const int n = a.order();
    std::vector<Big> out(static_cast<std::size_t>(n));
    const auto place = [&](int p) {
        return line.column ? std::pair{p, line.index} : std::pair{line.index, p};
    };
    if (n < 8) {
        for (int p = 0; p < n; ++p) {
            const auto [i, j] = place(p);
            out[std::size_t(p)] = a.minor(allBut(n, i), allBut(n, j));
        }
        return out;
    }
    // Row i: A·x = det·e_i gives x_j = C_ij. Column j: Aᵀ·x = det·e_j gives x_i = C_ij.
    exact::Matrix m(n, n);
    a.fill(m, line.column);
    if (!fmpz_is_zero(&det.v)) {
        exact::Matrix e(n, 1);
        fmpz_one(fmpz_mat_entry(e.m, line.index, 0));
        exact::Matrix x(n, 1);
        Big den;
        fmpz_mat_solve(x.m, &den.v, m.m, e.m);
        for (int p = 0; p < n; ++p) {
            fmpz *v = &out[std::size_t(p)].v;
            fmpz_mul(v, fmpz_mat_entry(x.m, p, 0), &det.v);
            fmpz_divexact(v, v, &den.v);
        }
    } else {
        exact::Matrix basis(n, n);
        if (fmpz_mat_nullspace(basis.m, m.m) != 1)
            return out;  // rank below n − 1: every minor is 0
        int k = 0;
        while (fmpz_is_zero(fmpz_mat_entry(basis.m, k, 0)))
            ++k;
        const auto [ki, kj] = place(k);
        Big ck = a.minor(allBut(n, ki), allBut(n, kj));
        if ((ki + kj) % 2 == 1)
            fmpz_neg(&ck.v, &ck.v);
        for (int p = 0; p < n; ++p) {
            fmpz *v = &out[std::size_t(p)].v;
            fmpz_mul(v, &ck.v, fmpz_mat_entry(basis.m, p, 0));
            fmpz_divexact(v, v, fmpz_mat_entry(basis.m, k, 0));
        }
    }
    for (int p = 0; p < n; ++p) {
        const auto [i, j] = place(p);
        if ((i + j) % 2 == 1)
            fmpz_neg(&out[std::size_t(p)].v, &out[std::size_t(p)].v);
    }
    return out;
}

// ---- Lines ----

void minorName(w::Line &b, int row, int col) { b.letter("M").index(row, col); }

// m₁₁·m₂₂ − m₂₁·m₁₂ of [[p, q], [r, s]] in numbers.
void order2Numbers(w::Line &b, int p, int q, int r, int s)
{
    b.number(p, kFactor).op(Op::Times).number(s, kFactor).op(Op::Minus);
    b.number(r, kFactor).op(Op::Times).number(q, kFactor);
}

Big order2Value(int p, int q, int r, int s)
{
    Big out(p);
    fmpz_mul_si(&out.v, &out.v, s);
    Big rq(r);
    fmpz_mul_si(&rq.v, &rq.v, q);
    fmpz_sub(&out.v, &out.v, &rq.v);
    return out;
}

// The minor of A on `rows` and `cols` (from 0, ascending), named `name`: its
// working added to the sheet, its value returned. A minor of order 1 or 2 is
// written in A's letters, one of order 3 by its first column in one line, one
// of order 4 by its first column with a line for each of its order-3 minors
// (named M′ₖ₁); a larger one is given by its value, `known`.
Big workMinor(Sheet &sheet, const Block &a, const std::vector<int> &rows,
              const std::vector<int> &cols, const w::Line &name, const Big *known)
{
    const int m = int(rows.size());
    const auto e = [&](int r, int c) { return a(rows[std::size_t(r)], cols[std::size_t(c)]); };
    w::Line out = sheet.line();
    out.append(name).op(Op::Equals);
    if (m == 1) {
        out.element("a", rows[0], cols[0]).op(Op::Equals).number(e(0, 0));
        sheet.add(std::move(out));
        return Big(e(0, 0));
    }
    if (m == 2) {
        const int p = e(0, 0), q = e(0, 1), r = e(1, 0), s = e(1, 1);
        out.element("a", rows[0], cols[0]).op(Op::Times);
        out.element("a", rows[1], cols[1]).op(Op::Minus);
        out.element("a", rows[1], cols[0]).op(Op::Times);
        out.element("a", rows[0], cols[1]).op(Op::Equals);
        order2Numbers(out, p, q, r, s);
        const Big ps = mul(p, Big(s));
        const Big rq = mul(r, Big(q));
        const Big v = order2Value(p, q, r, s);
        out.op(Op::Equals).number(ps).op(Op::Minus).number(rq, kFactor);
        out.op(Op::Equals).number(v);
        sheet.add(std::move(out));
        return v;
    }
    if (m == 3) {
        Big total;
        std::vector<Big> sub(3);
        for (int i = 0; i < 3; ++i) {
            const int r1 = i == 0 ? 1 : 0;
            const int r2 = i == 2 ? 1 : 2;
            sub[std::size_t(i)] = order2Value(e(r1, 1), e(r1, 2), e(r2, 1), e(r2, 2));
            if (i > 0)
                out.op(alternating(i));
            out.number(e(i, 0), kFactor).op(Op::Times).op(Op::Open);
            order2Numbers(out, e(r1, 1), e(r1, 2), e(r2, 1), e(r2, 2));
            out.op(Op::Close);
            const Big t = mul(e(i, 0), sub[std::size_t(i)]);
            if (i % 2 == 0)
                fmpz_add(&total.v, &total.v, &t.v);
            else
                fmpz_sub(&total.v, &total.v, &t.v);
        }
        out.op(Op::Equals);
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                out.op(alternating(i));
            out.number(e(i, 0), kFactor).op(Op::Times).number(sub[std::size_t(i)], kFactor);
        }
        out.op(Op::Equals).number(total);
        sheet.add(std::move(out));
        return total;
    }
    if (m == 4) {
        for (int k = 0; k < 4; ++k) {
            if (k > 0)
                out.op(alternating(k));
            out.number(e(k, 0), kFactor).op(Op::Times).letter("M\u2032").index(k, 0);
        }
        out.word(", где ").letter("M\u2032").index(QStringLiteral("k"), QStringLiteral("1"));
        out.word(" \u2014 определитель порядка 3, полученный из ").append(name);
        out.word(" вычёркиванием k-й строки и первого столбца:");
        sheet.add(std::move(out));
        std::vector<Big> sub(4);
        const std::vector<int> subCols(cols.begin() + 1, cols.end());
        for (int k = 0; k < 4; ++k) {
            std::vector<int> subRows;
            for (int r = 0; r < 4; ++r)
                if (r != k)
                    subRows.push_back(rows[std::size_t(r)]);
            w::Line n = sheet.line();
            n.letter("M\u2032").index(k, 0);
            sub[std::size_t(k)] = workMinor(sheet, a, subRows, subCols, n, nullptr);
        }
        w::Line total = sheet.line();
        total.append(name).op(Op::Equals);
        Big value;
        for (int k = 0; k < 4; ++k) {
            if (k > 0)
                total.op(alternating(k));
            total.number(e(k, 0), kFactor).op(Op::Times).number(sub[std::size_t(k)], kFactor);
            const Big t = mul(e(k, 0), sub[std::size_t(k)]);
            if (k % 2 == 0)
                fmpz_add(&value.v, &value.v, &t.v);
            else
                fmpz_sub(&value.v, &value.v, &t.v);
        }
        total.op(Op::Equals).number(value);
        sheet.add(std::move(total));
        return value;
    }
    out.number(*known);
    sheet.add(std::move(out));
    return *known;
}

// "det A" at the head of a line.
w::Line &detA(w::Line &b) { return b.letter("det").word(" ").letter("A"); }

QString valuesNote(int minorOrder)
{
    return QStringLiteral("Миноры порядка %1 даны точными значениями: в каждом больше сотни "
                          "слагаемых, и по шагам такой определитель удобнее считать приведением "
                          "к треугольному виду.")
        .arg(minorOrder);
}

w::Line valueLine(const Sheet &sheet, const Big &det)
{
    w::Line b = sheet.line();
    detA(b).op(Op::Equals).number(det);
    return b;
}

// The last line's addition when det32 wraps: the value it shows instead.
void finish(Sheet &sheet, const Big &det)
{
    Big low;
    Big high;
    fmpz_set_si(&low.v, -2147483647L - 1);
    fmpz_set_si(&high.v, 2147483647L);
    if (fmpz_cmp(&det.v, &low.v) >= 0 && fmpz_cmp(&det.v, &high.v) <= 0)
        return;
    Big wrapped;
    fmpz_fdiv_r_2exp(&wrapped.v, &det.v, 32);
    if (fmpz_cmp_si(&wrapped.v, 2147483647L) > 0)
        fmpz_sub_ui(&wrapped.v, &wrapped.v, 4294967296UL);
    w::Line b = sheet.line();
    b.word("Это число не помещается в 32-разрядное целое (от ").number(-2147483647 - 1);
    b.word(" до ").number(2147483647).word("): 32-разрядная арифметика дала бы ");
    b.number(wrapped).word(", отличающееся от него на кратное ").number(2).power("32");
    b.word("; ");
    detA(b).op(Op::Equals).number(det);
    sheet.add(std::move(b));
}

// ---- The methods ----

void firstColumn(Sheet &sheet, const Block &a, const std::string &value, const Big &det)
{
    const int n = a.order();
    if (n <= 3 || n > kWorkedMinorOrder + 1) {
        Sheet lines;
        lines.style = sheet.style;
        lines.addLines(explain::determinant(a.rows(), n, explain::Form::Long, value));
        if (n > kWorkedMinorOrder + 1) {
            // After the line that says what the minors are.
            Sheet note;
            note.add(limitNote(Method::FirstColumn, n));
            lines.items.insert(lines.items.begin() + 2, note.items.front());
        }
        sheet.append(lines);
        return;
    }
    w::Line b = sheet.line();
    detA(b).op(Op::Equals);
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            b.op(alternating(i));
        b.element("a", i, 0).op(Op::Times);
        minorName(b, i, 0);
    }
    sheet.add(std::exchange(b, sheet.line()));
    b.word("где ").letter("M").index(QStringLiteral("i"), QStringLiteral("1"));
    b.word(" \u2014 определитель порядка " + QString::number(n - 1) + ", полученный из ");
    b.letter("A").word(" вычёркиванием ").letter("i");
    b.word("\u2011й строки и первого столбца; каждый разложен по своему первому столбцу:");
    sheet.add(std::exchange(b, sheet.line()));
    const std::vector<int> cols = allBut(n, 0);
    std::vector<Big> minors;
    for (int i = 0; i < n; ++i) {
        w::Line name = sheet.line();
        minorName(name, i, 0);
        minors.push_back(workMinor(sheet, a, allBut(n, i), cols, name, nullptr));
    }
    detA(b).op(Op::Equals);
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            b.op(alternating(i));
        b.number(a(i, 0), kFactor).op(Op::Times).number(minors[std::size_t(i)], kFactor);
    }
    b.op(Op::Equals);
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            b.op(alternating(i));
        b.number(mul(a(i, 0), minors[std::size_t(i)]), i == 0 ? kBare : kFactor);
    }
    b.op(Op::Equals).number(det);
    sheet.add(std::move(b));
}

QString zerosText(int count)
{
    switch (count) {
    case 1: return QStringLiteral("один ноль");
    case 2: return QStringLiteral("два нуля");
    case 3: return QStringLiteral("три нуля");
    case 4: return QStringLiteral("четыре нуля");
    default: break;
    }
    const int last = count % 10;
    const int lastTwo = count % 100;
    const char *noun = last == 1 && lastTwo != 11                                 ? "ноль"
                       : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? "нуля"
                                                                                  : "нулей";
    return QString::number(count) + QLatin1Char(' ') + QString::fromUtf8(noun);
}

QString inLine(Line line)
{
    return (line.column ? QStringLiteral("в столбце ") : QStringLiteral("в строке ")) +
           QString::number(line.index + 1);
}

QString alongLine(Line line)
{
    return (line.column ? QStringLiteral("по столбцу ") : QStringLiteral("по строке ")) +
           QString::number(line.index + 1);
}

void byLine(Sheet &sheet, const Block &a, Line line, const Big &det)
{
    const int n = a.order();
    const Proposal proposal = propose(a.rows(), n);
    if (line == proposal.line) {
        QString head = QStringLiteral("Разложение ") + alongLine(line) + QStringLiteral(": ") +
                       proposal.reason;
        if (proposal.zeros == 1)
            head += QStringLiteral(", а слагаемое с нулём равно 0, и его минор не нужен.");
        else if (proposal.zeros > 1)
            head += QStringLiteral(", а слагаемые с нулями равны 0, и их миноры не нужны.");
        else
            head += QLatin1Char('.');
        sheet.add(head);
    } else {
        sheet.add(QStringLiteral("Разложение ") + alongLine(line) +
                  (proposal.line.column ? QStringLiteral(" (предлагался ")
                                        : QStringLiteral(" (предлагалась ")) +
                  lineName(proposal.line).toLower() + QStringLiteral(": ") + proposal.reason +
                  QStringLiteral(")."));
    }
    const auto place = [&](int p) {
        return line.column ? std::pair{p, line.index} : std::pair{line.index, p};
    };
    // (−1)ⁱ⁺ʲ·aᵢⱼ·Mᵢⱼ
    const auto termName = [&](w::Line &b, int i, int j) {
        b.number(-1, kFactor).power(QStringLiteral("%1+%2").arg(i + 1).arg(j + 1));
        b.op(Op::Times).element("a", i, j).op(Op::Times);
        minorName(b, i, j);
    };
    w::Line b = sheet.line();
    detA(b).op(Op::Equals);
    for (int p = 0; p < n; ++p) {
        const auto [i, j] = place(p);
        if (p > 0)
            b.op(Op::Plus);
        termName(b, i, j);
    }
    sheet.add(std::exchange(b, sheet.line()));
    b.word("где ").letter("M").index(QStringLiteral("i"), QStringLiteral("j"));
    b.word(" \u2014 минор: определитель порядка " + QString::number(n - 1) + ", полученный из ");
    b.letter("A").word(" вычёркиванием ").letter("i").word("\u2011й строки и ").letter("j");
    b.word("\u2011го столбца:");
    sheet.add(std::exchange(b, sheet.line()));
    std::vector<Big> known;
    if (n - 1 > kWorkedMinorOrder) {
        sheet.add(limitNote(Method::Line, n));
        known = lineMinors(a, line, det);
    }
    std::vector<Big> terms(static_cast<std::size_t>(n));
    for (int p = 0; p < n; ++p) {
        const auto [i, j] = place(p);
        w::Line minor = sheet.line();
        minorName(minor, i, j);
        if (a(i, j) == 0) {
            b.element("a", i, j).op(Op::Equals).number(0).word(": слагаемое ");
            termName(b, i, j);
            b.word(" равно 0, минор ").append(minor).word(" не нужен");
            sheet.add(std::exchange(b, sheet.line()));
            continue;
        }
        const Big m = workMinor(sheet, a, allBut(n, i), allBut(n, j), minor,
                                known.empty() ? nullptr : &known[std::size_t(p)]);
        const bool odd = (i + j) % 2 == 1;
        Big t = mul(a(i, j), m);
        if (odd)
            fmpz_neg(&t.v, &t.v);
        termName(b, i, j);
        b.op(Op::Equals).number(odd ? -1 : 1, kFactor).op(Op::Times);
        b.number(a(i, j), kFactor).op(Op::Times).number(m, kFactor).op(Op::Equals).number(t);
        sheet.add(std::exchange(b, sheet.line()));
        terms[std::size_t(p)] = t;
    }
    detA(b).op(Op::Equals);
    for (int p = 0; p < n; ++p) {
        if (p > 0)
            b.op(Op::Plus);
        b.number(terms[std::size_t(p)], p == 0 ? kBare : kFactor);
    }
    b.op(Op::Equals).number(det);
    sheet.add(std::move(b));
}

void sarrus(Sheet &sheet, const Block &a)
{
    sheet.add(QStringLiteral(
        "Правило треугольников: шесть произведений по три элемента \u2014 три со знаком «+» "
        "(главная диагональ и два треугольника с основанием, параллельным ей) и три со знаком "
        "«\u2212» (побочная диагональ и два треугольника при ней)."));
    // Each product's places (row, col from 0), the order of the six-term rule.
    static const int kTerms[6][3][2] = {
        {{0, 0}, {1, 1}, {2, 2}}, {{0, 1}, {1, 2}, {2, 0}}, {{0, 2}, {1, 0}, {2, 1}},
        {{0, 2}, {1, 1}, {2, 0}}, {{0, 1}, {1, 0}, {2, 2}}, {{0, 0}, {1, 2}, {2, 1}},
    };
    std::vector<Big> products;
    for (int t = 0; t < 6; ++t) {
        if (t == 0)
            sheet.add(QStringLiteral("Со знаком «+»:"));
        if (t == 3)
            sheet.add(QStringLiteral("Со знаком «\u2212»:"));
        w::Line b = sheet.line();
        w::Line numbers = sheet.line();
        Big p(1);
        for (int f = 0; f < 3; ++f) {
            const int r = kTerms[t][f][0];
            const int c = kTerms[t][f][1];
            if (f > 0) {
                b.op(Op::Times);
                numbers.op(Op::Times);
            }
            b.element("a", r, c);
            numbers.number(a(r, c), kFactor);
            fmpz_mul_si(&p.v, &p.v, a(r, c));
        }
        b.op(Op::Equals).append(numbers).op(Op::Equals).number(p);
        sheet.add(std::move(b));
        products.push_back(p);
    }
    w::Line b = sheet.line();
    detA(b).op(Op::Equals);
    Big total;
    for (int t = 0; t < 6; ++t) {
        if (t > 0)
            b.op(t < 3 ? Op::Plus : Op::Minus);
        b.number(products[std::size_t(t)], t == 0 ? kBare : kFactor);
        if (t < 3)
            fmpz_add(&total.v, &total.v, &products[std::size_t(t)].v);
        else
            fmpz_sub(&total.v, &total.v, &products[std::size_t(t)].v);
    }
    b.op(Op::Equals).number(total);
    sheet.add(std::move(b));
}

// Row reduction with exact fractions. The arithmetic is fraction-free
// (Bareiss): each row is kept as whole numbers over one denominator, and an
// elimination divides exactly by the previous pivot, so no fraction is ever
// reduced except to be written. Row i stands for num(i, ·) / den[i].
class Reduction {
public:
    explicit Reduction(const Block &a)
        : n_(a.order()), num_(n_, n_), den_(static_cast<std::size_t>(n_))
    {
        a.fill(num_);
        for (Big &d : den_)
            fmpz_one(&d.v);
    }

    fmpz *at(int i, int j) { return fmpz_mat_entry(num_.m, i, j); }

    // Row i's whole-number factor > 1 taken out, or 1.
    Big takeFactor(int i)
    {
        Big g;
        for (int j = 0; j < n_; ++j)
            fmpz_gcd(&g.v, &g.v, at(i, j));
        if (fmpz_cmp_ui(&g.v, 1) > 0)
            for (int j = 0; j < n_; ++j)
                fmpz_divexact(at(i, j), at(i, j), &g.v);
        else
            fmpz_one(&g.v);
        return g;
    }

    void swapRows(int i, int k)
    {
        fmpz_mat_swap_rows(num_.m, nullptr, i, k);
        std::swap(den_[std::size_t(i)], den_[std::size_t(k)]);
    }

    // The multiplier of row k that clears (i, k): num(i, k) / num(k, k).
    void multiplier(fmpq_t m, int i, int k) { fmpq_set_fmpz_frac(m, at(i, k), at(k, k)); }

    // Row i minus row k times the multiplier, for every row i below k (a row
    // whose (i, k) is 0 changes only its denominator); step(i) is told of
    // each row that changes before it changes, shown(i) after.
    template <class Before, class After>
    void eliminate(int k, Before before, After after)
    {
        Big t;
        const fmpz *pivot = at(k, k);
        for (int i = k + 1; i < n_; ++i) {
            const bool changes = !fmpz_is_zero(at(i, k));
            if (changes)
                before(i);
            for (int j = k + 1; j < n_; ++j) {
                fmpz_mul(&t.v, at(i, j), pivot);
                fmpz_submul(&t.v, at(i, k), at(k, j));
                fmpz_divexact(at(i, j), &t.v, &previous_.v);
            }
            fmpz_zero(at(i, k));
            fmpz_set(&den_[std::size_t(i)].v, pivot);
            if (changes)
                after(i);
        }
        fmpz_set(&previous_.v, pivot);
    }

    void entry(fmpq_t q, int i, int j) { fmpq_set_fmpz_frac(q, at(i, j), &den_[std::size_t(i)].v); }

    TextMatrix texts()
    {
        TextMatrix out(n_, n_);
        exact::Rational q;
        for (int i = 0; i < n_; ++i)
            for (int j = 0; j < n_; ++j) {
                entry(q.v, i, j);
                out[Cell{i, j}] = fractionText(q.v);
            }
        return out;
    }

private:
    int n_;
    exact::Matrix num_;
    std::vector<Big> den_;
    Big previous_{1};
};

void gauss(Sheet &sheet, const Block &a)
{
    const int n = a.order();
    if (n == 1) {
        sheet.add(QStringLiteral("Матрица порядка 1 уже треугольная: её определитель равен её "
                                 "единственному элементу."));
        w::Line b = sheet.line();
        detA(b).op(Op::Equals).element("a", 0, 0).op(Op::Equals).number(a(0, 0));
        sheet.add(std::move(b));
        return;
    }
    const bool written = n <= kMatrixOrder;
    sheet.add(QStringLiteral("Приведём матрицу к треугольному виду, с нулями под главной "
                             "диагональю. Если к строке прибавить другую строку, умноженную на "
                             "число, определитель не изменится."));
    if (!written)
        sheet.add(QStringLiteral("Матрицы порядка больше %1 не выписываются: дальше только шаги.")
                      .arg(kMatrixOrder));
    Reduction r(a);
    bool negative = false;
    std::vector<Big> factors;
    Big factorProduct(1);
    // "−3·2·" before the matrix or the diagonal: the sign and the factors taken out.
    const auto lead = [&](w::Line &b) {
        if (negative)
            b.op(Op::Sign);
        for (const Big &f : factors)
            b.number(f).op(Op::Times);
    };
    const auto show = [&] {
        if (!written)
            return;
        w::Line b = sheet.line();
        detA(b).op(Op::Equals);
        lead(b);
        sheet.addMatrix(std::move(b), r.texts(), worksheet::Brackets::Bars);
    };
    show();
    for (int i = 0; i < n; ++i) {
        const Big g = r.takeFactor(i);
        if (fmpz_is_one(&g.v))
            continue;
        w::Line b = sheet.line();
        b.word("Вынесли множитель ").number(g).word(" из строки " + QString::number(i + 1));
        sheet.add(std::move(b));
        factors.push_back(g);
        fmpz_mul(&factorProduct.v, &factorProduct.v, &g.v);
        show();
    }
    exact::Rational m;
    for (int k = 0; k < n; ++k) {
        if (fmpz_is_zero(r.at(k, k))) {
            int from = k + 1;
            while (from < n && fmpz_is_zero(r.at(from, k)))
                ++from;
            if (from == n) {
                sheet.add(QStringLiteral("В столбце %1 на главной диагонали и под ней одни нули: "
                                         "определитель равен 0")
                              .arg(k + 1));
                sheet.add(valueLine(sheet, Big(0)));
                return;
            }
            r.swapRows(k, from);
            negative = !negative;
            sheet.add(QStringLiteral("Поменяли местами строки %1 и %2: знак определителя сменился")
                          .arg(k + 1)
                          .arg(from + 1));
            show();
        }
        r.eliminate(
            k,
            [&](int i) {
                r.multiplier(m.v, i, k);
                const bool add = fmpq_sgn(m.v) < 0;
                if (add)
                    fmpq_neg(m.v, m.v);
                w::Line b = sheet.line();
                b.word((add ? QStringLiteral("К строке %1 прибавили строку %2")
                            : QStringLiteral("Из строки %1 вычли строку %2"))
                           .arg(i + 1)
                           .arg(k + 1));
                if (!fmpq_is_one(m.v))
                    b.word(", умноженную на ").number(m);
                b.word(": определитель не изменился");
                sheet.add(std::move(b));
            },
            [&](int) { show(); });
    }
    sheet.add(QStringLiteral("Под главной диагональю одни нули: определитель треугольной "
                             "матрицы равен произведению чисел на её диагонали."));
    w::Line diagonal = sheet.line();
    Big product(1);
    for (int k = 0; k < n; ++k) {
        r.entry(m.v, k, k);
        if (k > 0)
            diagonal.op(Op::Times);
        diagonal.number(m, kFactor);
    }
    fmpz_set(&product.v, r.at(n - 1, n - 1));  // the last pivot: the product of the diagonal
    Big value = mul(product, factorProduct);
    if (negative)
        fmpz_neg(&value.v, &value.v);
    w::Line b = sheet.line();
    detA(b).op(Op::Equals);
    if (!negative && factors.empty()) {
        b.append(diagonal);
    } else {
        lead(b);
        b.op(Op::Open).append(diagonal).op(Op::Close).op(Op::Equals);
        lead(b);
        b.number(product, kFactor);
    }
    b.op(Op::Equals).number(value);
    sheet.add(std::move(b));
}

}  // namespace

QString methodName(Method method)
{
    switch (method) {
    case Method::FirstColumn: return QStringLiteral("Разложение по первому столбцу");
    case Method::Line: return QStringLiteral("Разложение по строке или столбцу");
    case Method::Sarrus: return QStringLiteral("Правило треугольников (Саррюса)");
    case Method::Gauss: return QStringLiteral("Приведение к треугольному виду (метод Гаусса)");
    }
    return {};
}

std::vector<Method> methodsFor(int order)
{
    if (order < 1)
        return {};
    if (order == 1)
        return {Method::FirstColumn, Method::Gauss};
    if (order == 2)
        return {Method::FirstColumn, Method::Line, Method::Gauss};
    return {Method::FirstColumn, Method::Line, Method::Sarrus, Method::Gauss};
}

QString whyNot(Method method, int order)
{
    if (method == Method::Line && order == 1)
        return QStringLiteral("У определителя порядка 1 нет миноров: он равен своему "
                              "единственному элементу.");
    if (method == Method::Sarrus && order != 3) {
        QString why = QStringLiteral("Правило треугольников есть только для определителей "
                                     "порядка 3, а у этой матрицы порядок %1.")
                          .arg(order);
        if (order > 3)
            why += QStringLiteral(" Определитель порядка n \u2014 сумма n! произведений (при "
                                  "n = 4 их 24), а «треугольники» дали бы лишь немногие из них.");
        return why;
    }
    return {};
}

QString limitNote(Method method, int order)
{
    const bool expansion = method == Method::FirstColumn || method == Method::Line;
    return expansion && order - 1 > kWorkedMinorOrder ? valuesNote(order - 1) : QString();
}

QString lineName(Line line)
{
    return (line.column ? QStringLiteral("Столбец ") : QStringLiteral("Строка ")) +
           QString::number(line.index + 1);
}

std::vector<Line> linesOf(int order)
{
    std::vector<Line> out;
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < order; ++i)
            out.push_back({c == 1, i});
    return out;
}

Proposal propose(const IntMatrix &a, int order)
{
    if (order < 1)
        return {};
    const Block block(a, order);
    Proposal best{{false, 0}, -1, {}};
    for (const Line line : linesOf(order)) {
        int zeros = 0;
        for (int p = 0; p < order; ++p)
            zeros += (line.column ? block(p, line.index) : block(line.index, p)) == 0;
        if (zeros > best.zeros)
            best = {line, zeros, {}};
    }
    if (best.zeros == 0)
        best.reason = QStringLiteral("нулей нет ни в одной строке и ни в одном столбце");
    else if (best.zeros == order)
        best.reason = inLine(best.line) + QStringLiteral(" одни нули");
    else
        best.reason = inLine(best.line) + QLatin1Char(' ') + zerosText(best.zeros);
    return best;
}

Sheet solve(Method method, const IntMatrix &a, int order, Line line, const std::string &value)
{
    Sheet sheet;
    if (order < 1)
        return sheet;
    sheet.style = written::IndexStyle::forLargest(order);
    const Block block(a, order);
    const Big det = block.det(value);
    const QString why = whyNot(method, order);
    if (!why.isEmpty()) {
        sheet.add(why);
        sheet.add(valueLine(sheet, det));
    } else {
        switch (method) {
        case Method::FirstColumn: firstColumn(sheet, block, value, det); break;
        case Method::Line:
            if (line.index < 0 || line.index >= order)
                throw RangeError();
            byLine(sheet, block, line, det);
            break;
        case Method::Sarrus: sarrus(sheet, block); break;
        case Method::Gauss: gauss(sheet, block); break;
        }
    }
    finish(sheet, det);
    return sheet;
}

}  // namespace detsteps
