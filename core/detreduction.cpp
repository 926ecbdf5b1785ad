// SPDX-License-Identifier: GPL-3.0-or-later
// Row reduction to the triangular form with exact fractions.
#include <flint/flint.h>

#include <QStringList>
#include <utility>

#include "core/detwork.h"

namespace detsteps::work {

namespace w = written;
using written::Op;

namespace {

// 2/3, −1/6, 5: the text of a fraction as the matrices after each step write it.
QString fractionText(const fmpq_t q)
{
    QString text = QString::fromStdString(exact::digits(fmpq_numref(q)));
    if (!fmpz_is_one(fmpq_denref(q)))
        text += QLatin1Char('/') + QString::fromStdString(exact::digits(fmpq_denref(q)));
    return text;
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

}  // namespace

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

}  // namespace detsteps::work
