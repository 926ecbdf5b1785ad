// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/variantsheet.h"

#include <QStringBuilder>

namespace variants {

namespace {

int rowsOf(const IntMatrix &x) { return int(x.size()); }
// The first row speaks for all the rows; a matrix without rows has none to ask, hence 0.
int colsOf(const IntMatrix &x) { return x.empty() ? 0 : int(x[0].size()); }

Column numbers(const QString &caption, const IntMatrix &x)
{
    Column c;
    c.caption = caption;
    c.body = Column::Body::Numbers;
    for (const auto &row : x) {
        QStringList texts;
        for (int v : row)
            texts << numberText(v);
        c.cells.push_back(texts);
    }
    return c;
}

// An empty grid of the answer's rows and columns for the pupil to write in.
Column answerColumn(const Task &t)
{
    Column c;
    c.caption = QStringLiteral("Ваш ответ:");
    // The determinant's answer is stored as a 1×1 matrix, which would otherwise come out as a grid
    // of one cell; here cells stays empty and the body alone marks the line.
    if (t.kind == Kind::Determinant) {
        c.body = Column::Body::DeterminantLine;
        return c;
    }
    c.body = Column::Body::Blank;
    // Only the answer's shape is used, none of its numbers: a 2×3 matrix times a 3×4 one leaves a
    // grid of 2 rows by 4 empty texts.
    for (int i = 0; i < rowsOf(t.answer); ++i)
        c.cells.push_back(QStringList(qsizetype(colsOf(t.answer)), QString()));
    return c;
}

// The short working of one answer cell, as "Как получено?" gives it.
explain::Text working(const Task &t, int row, int col)
{
    const auto form = explain::Form::Short;
    // Each kind passes on just the operands it has; a determinant has one working for the whole
    // matrix, so row and col are ignored there.
    switch (t.kind) {
    case Kind::Scalar: return explain::task::scaled(t.k, t.a, row, col, form);
    case Kind::Sum: return explain::task::sum(t.a, t.b, row, col, form);
    case Kind::Product: return explain::task::product(t.a, t.b, row, col, form);
    case Kind::Difference: return explain::task::difference(t.a, t.b, row, col, form);
    case Kind::Determinant: return explain::task::determinant(t.a, rowsOf(t.a), form);
    }
    // Reached only by a value outside the enumeration, since every case above returns.
    return {};
}

}  // namespace

QString kindTitle(Kind kind)
{
    switch (kind) {
    case Kind::Scalar: return QStringLiteral("Умножение матрицы на число");
    case Kind::Sum: return QStringLiteral("Сложение двух матриц");
    case Kind::Product: return QStringLiteral("Умножение двух матриц");
    case Kind::Difference: return QStringLiteral("Вычитание двух матриц");
    case Kind::Determinant: return QStringLiteral("Определитель матрицы");
    }
    return {};
}

QString numberText(int v)
{
    // Widened to 64 bits before the sign is changed, because −2147483648 has no positive
    // counterpart in int; −7 becomes U+2212 followed by 7.
    return v < 0 ? QChar(0x2212) + QString::number(-qint64(v)) : QString::number(v);
}

QString variantTitle(int number) { return QStringLiteral("Вариант ") % QString::number(number); }
QString setLine(int setNumber) { return QStringLiteral("Набор № ") % QString::number(setNumber); }
QString keyTitle() { return QStringLiteral("Ответы"); }
QString sheetTitle(int setNumber)
{
    return QStringLiteral("Варианты для класса, набор № ") % QString::number(setNumber);
}

QString taskHeading(Kind kind, int number)
{
    return QString::number(number) % QStringLiteral(". ") % kindTitle(kind);
}

Piece taskPiece(const Task &t, int number)
{
    Piece p;
    p.heading = taskHeading(t.kind, number);
    // Of the kinds, k·A is the one that fills lead; the field alone stays empty throughout, being
    // used for a determinant's answer in answerPiece.
    switch (t.kind) {
    case Kind::Scalar:
        p.lead = QStringLiteral("Число, на которое умножаем: ") % numberText(t.k);
        p.columns = {numbers(QStringLiteral("Исходная матрица:"), t.a), answerColumn(t)};
        break;
    case Kind::Sum:
    case Kind::Product:
    case Kind::Difference:
        // The matrices are named by the Latin letters of the workings, as on
        // every sheet, whatever alphabet a window's caption takes.
        p.columns = {numbers(QStringLiteral("Исходная матрица A:"), t.a),
                     numbers(QStringLiteral("Исходная матрица B:"), t.b), answerColumn(t)};
        break;
    case Kind::Determinant:
        p.columns = {numbers(QStringLiteral("Исходная матрица:"), t.a), answerColumn(t)};
        break;
    }
    return p;
}

Piece answerPiece(const Task &t, int number)
{
    Piece p;
    p.heading = taskHeading(t.kind, number);
    if (t.kind == Kind::Determinant) {
        // The answer is a single number, so cell (0, 0) stands for it and columns stays empty.
        p.alone = working(t, 0, 0);
        return p;
    }
    Column workings;
    workings.body = Column::Body::Workings;
    // Row by row, so that the lines follow the grid beside them: for a 2×3 answer the fourth line
    // explains the first cell of the second row.
    for (int i = 0; i < rowsOf(t.answer); ++i)
        for (int j = 0; j < colsOf(t.answer); ++j)
            workings.workings.push_back(working(t, i, j));
    p.columns = {numbers(QString(), t.answer), workings};
    return p;
}

}  // namespace variants
