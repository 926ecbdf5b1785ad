// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <vector>

#include "core/intmatrix.h"

// The determinant's methods as "Решение" offers them: which apply at an
// order and why not, the rows and columns to expand along, and the line the
// program proposes. Each method's working is written by core/detsteps.h.
namespace detsteps {

enum class Method {
    FirstColumn,  // "Разложение по первому столбцу", as the theory page writes it
    Line,    // "Разложение по строке или столбцу" the pupil picks
    Sarrus,  // "Правило треугольников (Саррюса)", order 3 only
    Gauss,  // "Приведение к треугольному виду (метод Гаусса)"
};

// The method's name as the chooser shows it.
QString methodName(Method method);

// The methods the chooser offers for a matrix of this order: for order 1 the
// first column and row reduction, for order 2 the rule of triangles is left
// out, from order 3 on all four (for orders above 3 the rule of triangles is
// there to say why it does not apply).
std::vector<Method> methodsFor(int order);

// Why the method gives no working at this order; empty when it gives one.
QString whyNot(Method method, int order);
// What an expansion leaves unworked at this order (its minors given by their
// values, and why); empty when it works every minor out, and for the other
// methods.
QString limitNote(Method method, int order);

// A row or a column, counted from 0.
struct Line {
    bool column = false;
    int index = 0;
    bool operator==(const Line &) const = default;
};

// "Строка 2", "Столбец 3": the second chooser's items.
QString lineName(Line line);
// Every line of an order-n matrix in the second chooser's order: the rows,
// then the columns.
std::vector<Line> linesOf(int order);

// The line with the most zeros (the first such row, else the first such
// column) and why: "в строке 2 два нуля".
struct Proposal {
    Line line;
    int zeros = 0;
    QString reason;
};
Proposal propose(const IntMatrix &a, int order);

// Up to this order row reduction writes out the matrix after each step;
// above it, the list of steps alone.
inline constexpr int kMatrixOrder = 6;
// Minors up to this order are worked out in the expansions; larger ones are
// given by their exact values.
inline constexpr int kWorkedMinorOrder = 4;

}  // namespace detsteps
