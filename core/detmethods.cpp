// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/detmethods.h"

#include <cstddef>

#include "core/errors.h"

namespace detsteps {

namespace {

// Puts the count and the noun for zero in the Russian form that the count requires; 1 to 4 are
// spelled out, larger counts use digits.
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
    // The last digit picks the form, except that 11 to 14 take the plural: 21 gives "ноль", 22
    // gives "нуля", while 11 and 12 give "нулей".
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

}  // namespace

// The wording about more than a hundred terms holds from order 5 on, where there are 5! = 120;
// order 4 has only 24. Lowering kWorkedMinorOrder below 4 would make the text untrue.
QString valuesNote(int minorOrder)
{
    return QStringLiteral("Миноры порядка %1 даны точными значениями: в каждом больше сотни "
                          "слагаемых, и по шагам такой определитель удобнее считать приведением "
                          "к треугольному виду.")
        .arg(minorOrder);
}

QString methodName(Method method)
{
    switch (method) {
    case Method::FirstColumn: return QStringLiteral("Разложение по первому столбцу");
    case Method::Line: return QStringLiteral("Разложение по строке или столбцу");
    case Method::Sarrus: return QStringLiteral("Правило треугольников (Саррюса)");
    case Method::Gauss: return QStringLiteral("Приведение к треугольному виду (метод Гаусса)");
    }
    // Reached only by a value outside the listed methods. Without a default case, compilers that
    // check switches can report a newly added method.
    return {};
}

// The triangle rule is listed for each order from 3 up, although it applies to 3 alone; for the
// larger ones whyNot supplies the explanation.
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

// An empty string means there is no objection. Pairs that methodsFor does not list, such as the
// triangle rule at order 2, still get a reason.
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

// The bound is on the order of the minors, one less than that of the matrix. Other methods and
// small orders give an empty string.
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

// Rows come first, then columns, each by rising zero-based index. propose relies on this order to
// settle ties.
std::vector<Line> linesOf(int order)
{
    std::vector<Line> out;
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < order; ++i)
            out.push_back({c == 1, i});
    return out;
}

// Picks the line with the most zeros, since each zero entry saves a minor. An order below 1 gives
// a default Proposal.
Proposal propose(const IntMatrix &a, int order)
{
    if (order < 1)
        return {};
    if (int(a.size()) < order)
        throw RangeError();
    // Each row is measured before the block is read, because the indexing below is unchecked.
    // Larger matrices are accepted and only the top-left block counts.
    for (int i = 0; i < order; ++i)
        if (int(a[std::size_t(i)].size()) < order)
            throw RangeError();
    const auto block = [&a](int r, int c) { return a[std::size_t(r)][std::size_t(c)]; };
    // Starting at -1 lets the first line win even with no zeros, so a matrix without zeros gets
    // row 1.
    Proposal best{{false, 0}, -1, {}};
    for (const Line line : linesOf(order)) {
        int zeros = 0;
        for (int p = 0; p < order; ++p)
            zeros += (line.column ? block(p, line.index) : block(line.index, p)) == 0;
        // The strict comparison keeps the earliest of equal lines: a row beats a column with as
        // many zeros.
        if (zeros > best.zeros)
            best = {line, zeros, {}};
    }
    // The reasons start in lower case and have no full stop, because byLine places them after a
    // colon and adds its own ending.
    if (best.zeros == 0)
        best.reason = QStringLiteral("нулей нет ни в одной строке и ни в одном столбце");
    else if (best.zeros == order)
        best.reason = inLine(best.line) + QStringLiteral(" одни нули");
    else
        best.reason = inLine(best.line) + QLatin1Char(' ') + zerosText(best.zeros);
    return best;
}

}  // namespace detsteps
