// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/methods.h"

#include <algorithm>
#include <string>

#include "core/errors.h"
#include "core/finishing.h"
#include "core/rowtrail.h"

namespace methods {

namespace {

using num::Fraction;
using rowops::Matrix;
using written::Line;
using written::Op;
using written::Place;

// j counts from 0, while the unknowns are shown from x1.
void unknown(Line &line, int j) { line.letter("x").index(QString::number(j + 1), QString()); }

void inverseName(Line &line) { line.letter("A").power("-1"); }

void detA(Line &line) { line.letter("det").word(" ").letter("A"); }

// A quotient's part: a fraction in brackets, so that 1/2 over 3 is (1/2)/3.
void quotientPart(Line &line, const Fraction &x, num::Style style)
{
    // The slash is looked for in the text as shown, so the style decides: 1/2 is bracketed as a
    // fraction but stays bare as 0,5. A negative value takes brackets in either style.
    const QString t = x.text(style);
    line.number(t, t.contains(QLatin1Char('/')) || x.sign() < 0 ? Place::Factor : Place::Bare);
}

Matrix leftOf(const Matrix &system, int n)
{
    // Only the first n columns are read, so the same copy serves a system with one column of free
    // terms and a matrix with the identity on its right.
    Matrix a(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            a(i, j) = system(i, j);
    return a;
}

Matrix minorOf(const Matrix &a, int row, int col)
{
    Matrix out(a.rows() - 1, a.cols() - 1);
    // oi and oj are places in the smaller matrix and advance only for what is kept: with row 1 of
    // three struck out, source rows 0 and 2 land in rows 0 and 1.
    for (int i = 0, oi = 0; i < a.rows(); ++i) {
        if (i == row)
            continue;
        for (int j = 0, oj = 0; j < a.cols(); ++j)
            if (j != col)
                out(oi, oj++) = a(i, j);
        ++oi;
    }
    return out;
}

// A product of numbers, the first bare: "1·5·9", "(−2)·3" after an operator.
void productTerm(Line &line, std::initializer_list<const Fraction *> factors, bool head,
                 num::Style style)
{
    bool first = true;
    for (const Fraction *f : factors) {
        if (!first)
            line.op(Op::Times);
        // A bare number is allowed only where the whole expression opens. The first factor after a
        // plus or minus is written as a factor too, so a negative one gets brackets there.
        line.number(f->text(style), first && head ? Place::Bare : Place::Factor);
        first = false;
    }
}

// " = a·d − b·c" for order 2, the rule of triangles for order 3, nothing
// for another order: what stands between a determinant's name and its value.
void expansion(Line &line, const Matrix &a, num::Style style)
{
    if (a.rows() == 2) {
        line.op(Op::Equals);
        productTerm(line, {&a(0, 0), &a(1, 1)}, true, style);
        line.op(Op::Minus);
        productTerm(line, {&a(0, 1), &a(1, 0)}, false, style);
    } else if (a.rows() == 3) {
        // Each triple gives the columns taken from rows 0, 1 and 2. The triples in plus are the
        // even permutations and those in minus the odd ones, so {2, 1, 0} stands for a13·a22·a31.
        static const int plus[3][3] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}};
        static const int minus[3][3] = {{2, 1, 0}, {0, 2, 1}, {1, 0, 2}};
        line.op(Op::Equals);
        for (int t = 0; t < 6; ++t) {
            const int(&c)[3] = t < 3 ? plus[t] : minus[t - 3];
            if (t > 0)
                line.op(t < 3 ? Op::Plus : Op::Minus);
            productTerm(line, {&a(0, c[0]), &a(1, c[1]), &a(2, c[2])}, t == 0, style);
        }
    }
}

// The determinant written out and its value: the matrix with bars after
// "name = ", then "name = <expansion> = value".
Fraction writeDeterminant(Working &w, const Line &name, const Matrix &a, num::Style style)
{
    // The name heads two separate lines, so it is copied for each and the caller's line stays as
    // it was.
    Line lead = name;
    lead.op(Op::Equals);
    w.addMatrix(lead, a, worksheet::Brackets::Bars, true);
    const Fraction d = determinant(a);
    // For order 1, or 4 and above, expansion() adds nothing and this line reads just "name =
    // value"; the value comes from determinant() and does not depend on the written expansion.
    Line value = name;
    expansion(value, a, style);
    value.op(Op::Equals).number(d.text(style));
    w.add(std::move(value));
    return d;
}

void writeSystem(Working &w, const Matrix &system, num::Style style)
{
    w.add(Line().word("Система уравнений:"));
    for (int i = 0; i < system.rows(); ++i)
        w.add(systems::equationLine(system, i, style));
}

Line answerLine(const std::vector<Fraction> &x, num::Style style)
{
    Line out;
    out.word("Ответ: ");
    for (std::size_t j = 0; j < x.size(); ++j) {
        if (j > 0)
            out.word(", ");
        unknown(out, int(j));
        out.op(Op::Equals).number(x[j].text(style));
    }
    return out;
}

int squareSystemOrder(const Matrix &system)
{
    // Cramer's rule and the inverse need as many equations as unknowns plus one column of free
    // terms: 3 x 4 gives order 3, while 3 x 3 throws.
    if (system.rows() < 1 || system.cols() != system.rows() + 1)
        throw RangeError();
    return system.rows();
}

// The matrix as whole numbers for the determinants' workings, when every
// element is one that fits.
std::optional<IntMatrix> wholeNumbers(const Matrix &a)
{
    IntMatrix out(std::size_t(a.rows()), std::vector<int>(std::size_t(a.cols())));
    for (int i = 0; i < a.rows(); ++i)
        for (int j = 0; j < a.cols(); ++j) {
            const Fraction &x = a(i, j);
            if (!x.isInteger())
                return std::nullopt;
            const std::string digits = x.numeratorDigits();
            // The longest int, -2147483648, has 11 characters. Cutting longer texts first keeps
            // std::stoll from overflowing, and the range test below then turns away values such as
            // 99999999999 that are short enough but do not fit.
            if (digits.size() > 11)
                return std::nullopt;
            const long long v = std::stoll(digits);
            if (v < -2147483647LL - 1 || v > 2147483647LL)
                return std::nullopt;
            out[std::size_t(i)][std::size_t(j)] = int(v);
        }
    return out;
}

}  // namespace

QString methodName(Method method)
{
    switch (method) {
    case Method::Cramer: return QStringLiteral("Метод Крамера");
    case Method::Matrix: return QStringLiteral("Матричный метод");
    case Method::Complements:
        return QStringLiteral("Обратная матрица через алгебраические дополнения");
    case Method::Gauss: return QStringLiteral("Метод Гаусса");
    }
    return {};
}

std::vector<Method> methodsFor(const Matrix &m, systems::Right right)
{
    switch (right) {
    case systems::Right::Column:
        // The shape must agree with the right part: 3 x 4 for a column of free terms, 3 x 6 for an
        // identity. Any other shape leaves the switch for the empty list at the end, for which
        // work() throws whatever method is asked for.
        if (m.rows() >= 1 && m.cols() == m.rows() + 1)
            return {Method::Cramer, Method::Matrix, Method::Complements, Method::Gauss};
        break;
    case systems::Right::Identity:
        if (m.rows() >= 1 && m.cols() == 2 * m.rows())
            return {Method::Complements, Method::Gauss};
        break;
    case systems::Right::None: break;
    }
    return {};
}

Working work(Method method, const Matrix &m, systems::Right right, num::Style style)
{
    // The shape is settled here before any method runs, so the calls below can take the first
    // m.rows() columns as the square matrix A.
    const std::vector<Method> offered = methodsFor(m, right);
    if (std::find(offered.begin(), offered.end(), method) == offered.end())
        throw RangeError();
    switch (method) {
    case Method::Cramer: return cramer(m, style);
    case Method::Matrix: return matrixMethod(m, style);
    // Only A is passed on, so for a system this method yields the inverse and leaves the solution
    // unset.
    case Method::Complements: return inverseByComplements(leftOf(m, m.rows()), style);
    case Method::Gauss: break;
    }
    return gauss(m, right, style);
}

worksheet::Sheet sheet(const Working &working, num::Style style,
                       std::optional<detsteps::Method> determinants)
{
    worksheet::Sheet out;
    for (const Block &b : working.blocks) {
        if (!b.isMatrix()) {
            out.add(b.line);
            continue;
        }
        out.addMatrix(b.line, rowtrail::texts(b.matrix, style), b.brackets);
        // The extra working follows only a matrix marked as a determinant, and only when a way of
        // computing it was chosen; the matrix itself has been added either way.
        if (!b.determinant || !determinants)
            continue;
        const std::optional<IntMatrix> whole = wholeNumbers(b.matrix);
        if (!whole) {
            out.add(QStringLiteral("Элементы этого определителя — не только целые числа: он "
                                   "вычислен точно, его значение ниже."));
            continue;
        }
        out.add(QStringLiteral("Вычислим этот определитель способом «%1» (в записи ниже его "
                               "матрица названа A):")
                    .arg(detsteps::methodName(*determinants)));
        // The solver works on the whole-number copy, and the line it is given is the one propose()
        // returns for that same matrix, so the caller chooses only the method.
        out.append(detsteps::solve(*determinants, *whole, b.matrix.rows(),
                                   detsteps::propose(*whole, b.matrix.rows()).line));
    }
    return out;
}

QString plain(const Working &working, num::Style style)
{
    return written::plain(sheet(working, style));
}

Fraction determinant(const Matrix &a)
{
    if (!a.isSquare())
        throw RangeError();
    Matrix m = a;
    const int n = m.rows();
    // Elimination brings a copy to triangular form, and the determinant is the product of the
    // pivots. The fractions are exact, so the first nonzero pivot is as good as the largest. For
    // rows (2, 1) and (4, 5) the factor is 2, the second pivot is 5 - 2·1 = 3, and the result is
    // 2·3 = 6.
    Fraction det(1);
    for (int k = 0; k < n; ++k) {
        int p = k;
        while (p < n && m(p, k).isZero())
            ++p;
        // No nonzero element is left in column k from the diagonal down, so the determinant is 0,
        // and going on would divide by a zero pivot.
        if (p == n)
            return 0;
        if (p != k) {
            // Columns left of k are not read again, so the exchange can start at k. Each exchange
            // of two rows turns the sign, which the negation below records.
            for (int j = k; j < n; ++j)
                std::swap(m(p, j), m(k, j));
            det = -det;
        }
        det *= m(k, k);
        for (int i = k + 1; i < n; ++i) {
            if (m(i, k).isZero())
                continue;
            const Fraction f = m(i, k) / m(k, k);
            // Column k itself is not cleared below the pivot, as later steps look only to its
            // right. Starting at k + 1 also leaves m(i, k) unchanged after f was taken from it.
            for (int j = k + 1; j < n; ++j)
                if (!m(k, j).isZero())
                    m(i, j) -= f * m(k, j);
        }
    }
    return det;
}

Working cramer(const Matrix &system, num::Style style)
{
    const int n = squareSystemOrder(system);
    Working w;
    writeSystem(w, system, style);
    const Matrix a = leftOf(system, n);
    Line delta;
    delta.letter("Δ");
    Line main;
    main.word("Главный определитель системы — определитель её матрицы: ").append(delta);
    detA(main.op(Op::Equals));
    w.add(std::move(main));
    const Fraction d = writeDeterminant(w, delta, a, style);
    // With a zero determinant the divisions further down would throw RangeError. The working ends
    // here with its explanation, and an unset solution tells the caller that no unique answer was
    // found.
    if (d.isZero()) {
        Line no = delta;
        w.add(no.op(Op::Equals).number(0).word(": формулы Крамера неприменимы"));
        w.add(Line()
                  .word("При ")
                  .append(delta)
                  .op(Op::Equals)
                  .number(0)
                  .word(" система либо несовместна, либо имеет бесконечно много решений: решите её "
                        "методом "
                        "Гаусса («Метод Гаусса»), он скажет, какой из двух случаев здесь."));
        return w;
    }
    Line unique = delta;
    unique.word(" не равен 0: система имеет единственное решение, ");
    unique.letter("x").index("i", QString()).op(Op::Equals).letter("Δ").index("i", QString());
    unique.word("/").letter("Δ").word(", где ").letter("Δ").index("i", QString());
    unique.word(" — определитель матрицы A, в которой столбец i заменён столбцом свободных "
                "членов.");
    w.add(std::move(unique));
    // All the determinants are written first and kept, so that the sheet shows the unknowns
    // together after them.
    std::vector<Fraction> deltas;
    for (int i = 0; i < n; ++i) {
        // Each pass starts from A again; reusing the previous matrix would keep the column
        // replaced before. The free terms are in column n of the system, just past A.
        Matrix ai = a;
        for (int r = 0; r < n; ++r)
            ai(r, i) = system(r, n);
        Line name;
        name.letter("Δ").index(QString::number(i + 1), QString());
        deltas.push_back(writeDeterminant(w, name, ai, style));
    }
    std::vector<Fraction> x;
    for (int i = 0; i < n; ++i) {
        const QString k = QString::number(i + 1);
        // The unknown is stored in lowest terms, while the line also shows the quotient before
        // reduction: determinants 4 and 6 read as 4/6 = 2/3.
        x.push_back(deltas[std::size_t(i)] / d);
        Line line;
        unknown(line, i);
        line.op(Op::Equals).letter("Δ").index(k, QString()).word("/").letter("Δ").op(Op::Equals);
        quotientPart(line, deltas[std::size_t(i)], style);
        line.word("/");
        quotientPart(line, d, style);
        line.op(Op::Equals).number(x.back().text(style));
        w.add(std::move(line));
    }
    w.add(answerLine(x, style));
    // The values are moved out only after the answer line has read them.
    w.solution = std::move(x);
    return w;
}

Working inverseByComplements(const Matrix &a, num::Style style)
{
    if (!a.isSquare() || a.rows() < 1)
        throw RangeError();
    const int n = a.rows();
    const written::IndexStyle indices = written::IndexStyle::forLargest(n);
    Working w;
    w.addMatrix(Line().letter("A").op(Op::Equals), a);
    // Kept for the zero test here and for the division in step 4.
    const Fraction d = determinant(a);
    {
        w.add(Line().word("1. Определитель матрицы:"));
        Line name;
        detA(name);
        writeDeterminant(w, name, a, style);
        // Returning with the inverse unset is how matrixMethod() learns that there is none; the
        // determinant and the reason are already in the blocks it takes over.
        if (d.isZero()) {
            w.add(systems::singular());
            return w;
        }
        Line ok;
        detA(ok);
        w.add(ok.word(" не равен 0: обратная матрица существует"));
    }
    Matrix complements(n, n);
    {
        Line head(indices);
        head.word("2. Алгебраические дополнения ").letter("A").index("i", "j").op(Op::Equals);
        head.op(Op::Open).number(-1).op(Op::Close).power("i+j").op(Op::Times);
        head.letter("M").index("i", "j").word(", где ").letter("M").index("i", "j");
        head.word(" — минор элемента ").letter("a").index("i", "j");
        head.word(" (определитель, оставшийся после вычёркивания строки i и столбца j):");
        w.add(std::move(head));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                Line line(indices);
                Fraction minor(1);
                line.element("M", i, j);
                // Order 1 is kept apart because striking out the only row and column leaves
                // nothing to expand. The minor stays 1, so for A = (5) the complement is 1 and the
                // inverse 1/5.
                if (n == 1) {
                    line.op(Op::Equals)
                        .number(1)
                        .word(" (у матрицы порядка 1, вычеркнув строку и "
                              "столбец, получаем пустой определитель, он "
                              "равен 1)");
                } else {
                    const Matrix m = minorOf(a, i, j);
                    minor = determinant(m);
                    expansion(line, m, style);
                    line.op(Op::Equals).number(minor.text(style));
                }
                // Indices from 0 give the same parity as the shown ones from 1, since the two sums
                // differ by 2. Place (1, 2) has i + j = 1 here and the exponent 1+2 on the sheet,
                // and both turn the sign.
                const Fraction value = (i + j) % 2 == 0 ? minor : -minor;
                complements(i, j) = value;
                line.word(", ").element("A", i, j).op(Op::Equals);
                line.op(Op::Open).number(-1).op(Op::Close);
                line.power(QStringLiteral("%1+%2").arg(i + 1).arg(j + 1)).op(Op::Times);
                // The minor is shown with its own sign before the power is applied, so a minor of
                // −2 at place (1, 2) reads (−1)^(1+2)·(−2) = 2.
                line.number(minor.text(style), Place::Factor).op(Op::Equals);
                line.number(value.text(style));
                w.add(std::move(line));
            }
        Line lead(indices);
        lead.word("Матрица алгебраических дополнений: ").op(Op::Open).letter("A").index("i", "j");
        w.addMatrix(lead.op(Op::Close).op(Op::Equals), complements);
    }
    // The complements are transposed before the division. For A with rows (1, 2) and (3, 4) they
    // are (4, −3) and (−2, 1), the transpose is (4, −2) and (−3, 1), and dividing by −2 gives the
    // inverse (−2, 1) and (3/2, −1/2).
    Matrix adjugate(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            adjugate(i, j) = complements(j, i);
    {
        Line head(indices);
        head.word("3. Транспонируем её: строки становятся столбцами, ");
        head.letter("A").index("i", "j").word(" встаёт на место (j, i):");
        w.add(std::move(head));
        Line lead(indices);
        lead.op(Op::Open).letter("A").index("i", "j").op(Op::Close).power("T").op(Op::Equals);
        w.addMatrix(std::move(lead), adjugate);
    }
    Matrix inverse(n, n);
    // d is not 0 here, because the singular case returned in step 1.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            inverse(i, j) = adjugate(i, j) / d;
    {
        Line head;
        head.word("4. Разделим каждый элемент на ");
        detA(head);
        head.op(Op::Equals).number(d.text(style)).word(":");
        w.add(std::move(head));
        Line lead(indices);
        inverseName(lead);
        lead.op(Op::Equals).number(1).word("/");
        detA(lead);
        lead.op(Op::Times).op(Op::Open).letter("A").index("i", "j").op(Op::Close).power("T");
        w.addMatrix(lead.op(Op::Equals), inverse);
    }
    {
        Line head;
        head.word("5. ");
        std::vector<Line> check = systems::inverseCheck(a, inverse, style);
        // The first line of the check shares a line with the step number, so the loop below starts
        // at 1. This relies on inverseCheck() returning at least one line.
        head.append(check.front());
        w.add(std::move(head));
        for (std::size_t k = 1; k < check.size(); ++k)
            w.add(std::move(check[k]));
    }
    // Moved last, since both the matrix block and the check read it.
    w.inverse = std::move(inverse);
    return w;
}

Working matrixMethod(const Matrix &system, num::Style style)
{
    const int n = squareSystemOrder(system);
    Working w;
    writeSystem(w, system, style);
    Line x;
    x.word("В матричной записи ").letter("A").op(Op::Times).letter("X").op(Op::Equals);
    x.letter("b").word(", откуда ").letter("X").op(Op::Equals);
    inverseName(x);
    w.add(x.op(Op::Times).letter("b").word(". Найдём обратную матрицу через алгебраические "
                                           "дополнения."));
    const Matrix a = leftOf(system, n);
    Working inverse = inverseByComplements(a, style);
    // The whole working of the inverse, with its numbered steps, becomes part of this one. Only
    // the blocks are moved, so the inverse itself can still be read below.
    for (Block &b : inverse.blocks)
        w.blocks.push_back(std::move(b));
    if (!inverse.inverse) {
        w.add(Line().word("Матричный метод неприменим: обратной матрицы нет. Решите систему "
                          "методом Гаусса («Метод Гаусса»): она либо несовместна, либо имеет "
                          "бесконечно много решений."));
        return w;
    }
    Line head;
    head.letter("X").op(Op::Equals);
    inverseName(head);
    head.op(Op::Times).letter("b").word(" (строка ");
    inverseName(head);
    w.add(head.word(" на столбец свободных членов):"));
    std::vector<Fraction> xs;
    for (int i = 0; i < n; ++i) {
        Line line;
        unknown(line, i);
        line.op(Op::Equals);
        Fraction sum;
        for (int k = 0; k < n; ++k) {
            if (k > 0)
                line.op(Op::Plus);
            // Each unknown is a row of the inverse times the free terms, written and summed in the
            // same pass. For the row (−2, 1) and free terms 5 and 6 the line reads −2·5 + 1·6 =
            // −4.
            line.number((*inverse.inverse)(i, k).text(style), k == 0 ? Place::Bare : Place::Factor);
            line.op(Op::Times).number(system(k, n).text(style), Place::Factor);
            sum += (*inverse.inverse)(i, k) * system(k, n);
        }
        line.op(Op::Equals).number(sum.text(style));
        xs.push_back(sum);
        w.add(std::move(line));
    }
    w.add(answerLine(xs, style));
    // Only the solution is recorded in the result; the inverse appears in the blocks but is not
    // set as the result's own.
    w.solution = std::move(xs);
    return w;
}

Working gauss(const Matrix &m, systems::Right right, num::Style style)
{
    Working w;
    // Anything other than a column is labelled as the identity E and gets no list of equations.
    // Through work() that can only be Right::Identity, as no method is offered for Right::None.
    const bool column = right == systems::Right::Column;
    Line what;
    what.word("Прямым и обратным ходом метода Гаусса приведём левую часть матрицы ");
    what.word("(").letter("A").word(" | ").letter(column ? "b" : "E");
    what.word(") к приведённому ступенчатому виду:");
    if (column)
        writeSystem(w, m, style);
    w.add(std::move(what));
    Line name;
    name.op(Op::Open).letter("A").word(" | ").letter(column ? "b" : "E").op(Op::Close);
    w.addMatrix(name.op(Op::Equals), m);
    Matrix now = m;
    int number = 0;
    // The moves are all planned from the starting matrix, and each is applied to the result of the
    // one before, so they must be carried out in the order given.
    for (finishing::Move &move : finishing::moves(m, right)) {
        // The step holds the matrix after the move, and both the sentence and the block below
        // describe that same step.
        rowops::Step step{move.op, rowops::applied(now, move.op), false};
        now = step.after;
        Line line;
        line.word(QStringLiteral("%1. ").arg(++number)).append(move.reason).word(". ");
        w.add(line.append(rowtrail::sentenceLine(step, false, style)));
        Line lead = rowtrail::notationLine(move.op, style);
        w.addMatrix(lead.word(":  "), now);
    }
    // The verdict is given the starting matrix as well as the reduced one.
    const systems::Verdict v = systems::verdict(m, now, right, style);
    std::size_t from = 0;
    if (v.inverse) {
        // The verdict's first line is "A⁻¹ =", for a grid beside it: here
        // the matrix follows it, after a blank as after every lead.
        Line lead;
        inverseName(lead);
        w.addMatrix(lead.op(Op::Equals), *v.inverse);
        w.inverse = v.inverse;
        from = 1;
    }
    for (std::size_t k = from; k < v.text.lines.size(); ++k)
        w.add(v.text.lines[k]);
    // A solution is stored only when no column is free, that is, when it is the only one. With
    // infinitely many solutions the answer stands in the text lines and the field stays unset.
    if (v.solution && v.solution->freeColumns.empty())
        w.solution = v.solution->particular();
    return w;
}

}  // namespace methods
