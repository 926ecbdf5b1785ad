// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/detsteps.h"

#include <flint/flint.h>

#include <QStringList>
#include <cstddef>

#include "core/errors.h"
#include "core/explain.h"
#include "core/flint.h"

namespace detsteps {

using explain::Text;
using worksheet::LineBuilder;
using worksheet::Sheet;
using Big = exact::Integer;

namespace {

const QString kTimes = QStringLiteral("\u00B7");
const QString kPlusOp = QStringLiteral(" + ");
const QString kMinusOp = QStringLiteral(" \u2212 ");
const QString kEquals = QStringLiteral(" = ");

// ---- Numbers as written ----

QString shown(const fmpz *x)
{
    return worksheet::written(QString::fromStdString(exact::digits(x)));
}
QString shown(const Big &x) { return shown(&x.v); }
QString shown(int x) { return worksheet::written(QString::number(x)); }
// 2/3, −1/6, 5.
QString shown(const fmpq_t q)
{
    QString text = shown(fmpq_numref(q));
    if (!fmpz_is_one(fmpq_denref(q)))
        text += QLatin1Char('/') + shown(fmpq_denref(q));
    return text;
}

QString factor(const QString &written) { return worksheet::factor(written); }
// A fraction as a factor of a product: (2/3), (−1/6); a whole number as factor().
QString factorOf(const fmpq_t q)
{
    const QString text = shown(q);
    return fmpz_is_one(fmpq_denref(q)) ? factor(text) : QLatin1Char('(') + text + QLatin1Char(')');
}

// A sum's operator before term i (from 0) with the alternating signs of an
// expansion along a column: +, −, +, …
QString alternating(int i) { return i % 2 == 0 ? kPlusOp : kMinusOp; }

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

void minorName(LineBuilder &b, int row, int col)
{
    b << "M";
    b.sub(worksheet::indexText(row, col));
}

// m₁₁·m₂₂ − m₂₁·m₁₂ of [[p, q], [r, s]] in numbers.
QString order2Numbers(int p, int q, int r, int s)
{
    return factor(shown(p)) + kTimes + factor(shown(s)) + kMinusOp + factor(shown(r)) + kTimes +
           factor(shown(q));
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
              const std::vector<int> &cols, const Text &name, const Big *known)
{
    const int m = int(rows.size());
    const auto e = [&](int r, int c) { return a(rows[std::size_t(r)], cols[std::size_t(c)]); };
    LineBuilder out;
    const auto named = [&name](LineBuilder &b) -> LineBuilder & { return b.append(name); };
    if (m == 1) {
        named(out) << kEquals;
        out.element(QStringLiteral("a"), rows[0], cols[0]) << kEquals << shown(e(0, 0));
        sheet.add(out.take());
        return Big(e(0, 0));
    }
    if (m == 2) {
        const int p = e(0, 0), q = e(0, 1), r = e(1, 0), s = e(1, 1);
        named(out) << kEquals;
        out.element(QStringLiteral("a"), rows[0], cols[0]) << kTimes;
        out.element(QStringLiteral("a"), rows[1], cols[1]) << kMinusOp;
        out.element(QStringLiteral("a"), rows[1], cols[0]) << kTimes;
        out.element(QStringLiteral("a"), rows[0], cols[1]);
        const Big ps = mul(p, Big(s));
        const Big rq = mul(r, Big(q));
        const Big v = order2Value(p, q, r, s);
        out << kEquals << order2Numbers(p, q, r, s) << kEquals << shown(ps) << kMinusOp
            << factor(shown(rq)) << kEquals << shown(v);
        sheet.add(out.take());
        return v;
    }
    if (m == 3) {
        Big total;
        std::vector<Big> sub(3);
        named(out) << kEquals;
        for (int i = 0; i < 3; ++i) {
            const int r1 = i == 0 ? 1 : 0;
            const int r2 = i == 2 ? 1 : 2;
            sub[std::size_t(i)] = order2Value(e(r1, 1), e(r1, 2), e(r2, 1), e(r2, 2));
            if (i > 0)
                out << alternating(i);
            out << factor(shown(e(i, 0))) << kTimes << "("
                << order2Numbers(e(r1, 1), e(r1, 2), e(r2, 1), e(r2, 2)) << ")";
            const Big t = mul(e(i, 0), sub[std::size_t(i)]);
            if (i % 2 == 0)
                fmpz_add(&total.v, &total.v, &t.v);
            else
                fmpz_sub(&total.v, &total.v, &t.v);
        }
        out << kEquals;
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                out << alternating(i);
            out << factor(shown(e(i, 0))) << kTimes << factor(shown(sub[std::size_t(i)]));
        }
        out << kEquals << shown(total);
        sheet.add(out.take());
        return total;
    }
    if (m == 4) {
        named(out) << kEquals;
        for (int k = 0; k < 4; ++k) {
            if (k > 0)
                out << alternating(k);
            out << factor(shown(e(k, 0))) << kTimes << "M\u2032";
            out.sub(worksheet::indexText(k, 0));
        }
        out << ", где M\u2032";
        out.sub(QStringLiteral("k1"));
        out << " \u2014 определитель порядка 3, полученный из ";
        named(out) << " вычёркиванием k-й строки и первого столбца:";
        sheet.add(out.take());
        std::vector<Big> sub(4);
        const std::vector<int> subCols(cols.begin() + 1, cols.end());
        for (int k = 0; k < 4; ++k) {
            std::vector<int> subRows;
            for (int r = 0; r < 4; ++r)
                if (r != k)
                    subRows.push_back(rows[std::size_t(r)]);
            LineBuilder n;
            n << "M\u2032";
            n.sub(worksheet::indexText(k, 0));
            sub[std::size_t(k)] = workMinor(sheet, a, subRows, subCols, n.take(), nullptr);
        }
        named(out) << kEquals;
        Big total;
        for (int k = 0; k < 4; ++k) {
            if (k > 0)
                out << alternating(k);
            out << factor(shown(e(k, 0))) << kTimes << factor(shown(sub[std::size_t(k)]));
            const Big t = mul(e(k, 0), sub[std::size_t(k)]);
            if (k % 2 == 0)
                fmpz_add(&total.v, &total.v, &t.v);
            else
                fmpz_sub(&total.v, &total.v, &t.v);
        }
        out << kEquals << shown(total);
        sheet.add(out.take());
        return total;
    }
    named(out) << kEquals << shown(*known);
    sheet.add(out.take());
    return *known;
}

QString valuesNote(int minorOrder)
{
    return QStringLiteral("Миноры порядка %1 даны точными значениями: в каждом больше сотни "
                          "слагаемых, и по шагам такой определитель удобнее считать приведением "
                          "к треугольному виду.")
        .arg(minorOrder);
}

Text valueLine(const Big &det)
{
    LineBuilder b;
    b << "det A = " << shown(det);
    return b.take();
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
    LineBuilder b;
    b << "Это число не помещается в 32-разрядное целое (от " << shown(-2147483647 - 1) << " до "
      << shown(2147483647) << "): 32-разрядная арифметика дала бы " << shown(wrapped)
      << ", отличающееся от него на кратное 2";
    b.sup(QStringLiteral("32"));
    b << "; det A = " << shown(det);
    sheet.add(b.take());
}

// ---- The methods ----

void firstColumn(Sheet &sheet, const Block &a, const std::string &value, const Big &det)
{
    const int n = a.order();
    if (n <= 3 || n > kWorkedMinorOrder + 1) {
        Sheet lines;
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
    LineBuilder b;
    b << "det A = ";
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            b << alternating(i);
        b.element(QStringLiteral("a"), i, 0) << kTimes;
        minorName(b, i, 0);
    }
    sheet.add(b.take());
    b << "где M";
    b.sub(QStringLiteral("i1"));
    b << " \u2014 определитель порядка " << QString::number(n - 1)
      << ", полученный из A вычёркиванием i‑й строки и первого столбца; каждый разложен по "
         "своему первому столбцу:";
    sheet.add(b.take());
    const std::vector<int> cols = allBut(n, 0);
    std::vector<Big> minors;
    for (int i = 0; i < n; ++i) {
        LineBuilder name;
        minorName(name, i, 0);
        minors.push_back(workMinor(sheet, a, allBut(n, i), cols, name.take(), nullptr));
    }
    b << "det A = ";
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            b << alternating(i);
        b << factor(shown(a(i, 0))) << kTimes << factor(shown(minors[std::size_t(i)]));
    }
    b << kEquals;
    for (int i = 0; i < n; ++i) {
        const QString t = shown(mul(a(i, 0), minors[std::size_t(i)]));
        if (i > 0)
            b << alternating(i);
        b << (i == 0 ? t : factor(t));
    }
    b << kEquals << shown(det);
    sheet.add(b.take());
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
    const auto termName = [&](LineBuilder &b, int i, int j) {
        b << "(\u22121)";
        b.sup(QStringLiteral("%1+%2").arg(i + 1).arg(j + 1));
        b << kTimes;
        b.element(QStringLiteral("a"), i, j) << kTimes;
        minorName(b, i, j);
    };
    LineBuilder b;
    b << "det A = ";
    for (int p = 0; p < n; ++p) {
        const auto [i, j] = place(p);
        if (p > 0)
            b << kPlusOp;
        termName(b, i, j);
    }
    sheet.add(b.take());
    b << "где M";
    b.sub(QStringLiteral("ij"));
    b << " \u2014 минор: определитель порядка " << QString::number(n - 1)
      << ", полученный из A вычёркиванием i‑й строки и j‑го столбца:";
    sheet.add(b.take());
    std::vector<Big> known;
    if (n - 1 > kWorkedMinorOrder) {
        sheet.add(limitNote(Method::Line, n));
        known = lineMinors(a, line, det);
    }
    std::vector<Big> terms(static_cast<std::size_t>(n));
    for (int p = 0; p < n; ++p) {
        const auto [i, j] = place(p);
        LineBuilder name;
        minorName(name, i, j);
        const Text minor = name.take();
        if (a(i, j) == 0) {
            b.element(QStringLiteral("a"), i, j) << " = 0: слагаемое ";
            termName(b, i, j);
            b << " равно 0, минор ";
            b.append(minor) << " не нужен";
            sheet.add(b.take());
            continue;
        }
        const Big m = workMinor(sheet, a, allBut(n, i), allBut(n, j), minor,
                                known.empty() ? nullptr : &known[std::size_t(p)]);
        const bool odd = (i + j) % 2 == 1;
        Big t = mul(a(i, j), m);
        if (odd)
            fmpz_neg(&t.v, &t.v);
        termName(b, i, j);
        b << kEquals << (odd ? QStringLiteral("(\u22121)") : QStringLiteral("1")) << kTimes
          << factor(shown(a(i, j))) << kTimes << factor(shown(m)) << kEquals << shown(t);
        sheet.add(b.take());
        terms[std::size_t(p)] = t;
    }
    b << "det A = ";
    for (int p = 0; p < n; ++p) {
        if (p > 0)
            b << kPlusOp;
        const QString t = shown(terms[std::size_t(p)]);
        b << (p == 0 ? t : factor(t));
    }
    b << kEquals << shown(det);
    sheet.add(b.take());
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
        LineBuilder b;
        QString numbers;
        Big p(1);
        for (int f = 0; f < 3; ++f) {
            const int r = kTerms[t][f][0];
            const int c = kTerms[t][f][1];
            if (f > 0) {
                b << kTimes;
                numbers += kTimes;
            }
            b.element(QStringLiteral("a"), r, c);
            numbers += factor(shown(a(r, c)));
            fmpz_mul_si(&p.v, &p.v, a(r, c));
        }
        b << kEquals << numbers << kEquals << shown(p);
        sheet.add(b.take());
        products.push_back(p);
    }
    LineBuilder b;
    b << "det A = ";
    Big total;
    for (int t = 0; t < 6; ++t) {
        const QString p = shown(products[std::size_t(t)]);
        if (t > 0)
            b << (t < 3 ? kPlusOp : kMinusOp);
        b << (t == 0 ? p : factor(p));
        if (t < 3)
            fmpz_add(&total.v, &total.v, &products[std::size_t(t)].v);
        else
            fmpz_sub(&total.v, &total.v, &products[std::size_t(t)].v);
    }
    b << kEquals << shown(total);
    sheet.add(b.take());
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
                out[Cell{i, j}] = shown(q.v);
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
        LineBuilder b;
        b << "det A = ";
        b.element(QStringLiteral("a"), 0, 0) << kEquals << shown(a(0, 0));
        sheet.add(b.take());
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
    QStringList factors;
    Big factorProduct(1);
    const auto show = [&] {
        if (!written)
            return;
        LineBuilder lead;
        lead << "det A = " << (negative ? QStringLiteral("\u2212") : QString());
        for (const QString &f : factors)
            lead << f << kTimes;
        sheet.addMatrix(lead.take(), r.texts(), worksheet::Brackets::Bars);
    };
    show();
    for (int i = 0; i < n; ++i) {
        const Big g = r.takeFactor(i);
        if (fmpz_is_one(&g.v))
            continue;
        sheet.add(QStringLiteral("Вынесли множитель %1 из строки %2").arg(shown(g)).arg(i + 1));
        factors << shown(g);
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
                sheet.add(valueLine(Big(0)));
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
                QString step = add ? QStringLiteral("К строке %1 прибавили строку %2")
                                   : QStringLiteral("Из строки %1 вычли строку %2");
                step = step.arg(i + 1).arg(k + 1);
                if (!fmpq_is_one(m.v))
                    step += QStringLiteral(", умноженную на ") + shown(m.v);
                sheet.add(step + QStringLiteral(": определитель не изменился"));
            },
            [&](int) { show(); });
    }
    sheet.add(QStringLiteral("Под главной диагональю одни нули: определитель треугольной "
                             "матрицы равен произведению чисел на её диагонали."));
    QString lead = negative ? QStringLiteral("\u2212") : QString();
    for (const QString &f : factors)
        lead += f + kTimes;
    QString diagonal;
    Big product(1);
    for (int k = 0; k < n; ++k) {
        r.entry(m.v, k, k);
        if (k > 0)
            diagonal += kTimes;
        diagonal += factorOf(m.v);
    }
    fmpz_set(&product.v, r.at(n - 1, n - 1));  // the last pivot: the product of the diagonal
    Big value = mul(product, factorProduct);
    if (negative)
        fmpz_neg(&value.v, &value.v);
    LineBuilder b;
    b << "det A = ";
    if (lead.isEmpty())
        b << diagonal;
    else
        b << lead << "(" << diagonal << ")" << kEquals << lead << factor(shown(product));
    b << kEquals << shown(value);
    sheet.add(b.take());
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
    const Block block(a, order);
    const Big det = block.det(value);
    const QString why = whyNot(method, order);
    if (!why.isEmpty()) {
        sheet.add(why);
        sheet.add(valueLine(det));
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
