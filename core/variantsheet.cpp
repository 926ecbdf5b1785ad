// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/variantsheet.h"

#include <QStringBuilder>

#include "core/explain.h"

namespace variants {

namespace {

// Set on paper the minus sign is the typographic one, as in the workings.
QString numberText(int v)
{
    return v < 0 ? QChar(0x2212) + QString::number(-qint64(v)) : QString::number(v);
}

const QString kPageBreak = QStringLiteral(" style=\"page-break-before: always\"");

// A matrix as a grid of ruled cells, numbers to the right.
QString grid(const IntMatrix &x)
{
    QString html = QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"6\" style=\"border-collapse: "
        "collapse; border-color: #000000\">");
    for (const auto &row : x) {
        html += QStringLiteral("<tr>");
        for (int v : row)
            html += QStringLiteral("<td width=\"44\" align=\"right\">") % numberText(v) %
                    QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// An empty grid of rows x cols for the pupil to write the answer in.
QString answerGrid(int rows, int cols)
{
    QString html = QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"10\" style=\"border-collapse: "
        "collapse; border-color: #000000\">");
    for (int i = 0; i < rows; ++i) {
        html += QStringLiteral("<tr>");
        for (int j = 0; j < cols; ++j)
            html += QStringLiteral("<td width=\"44\">&nbsp;</td>");
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString caption(const QString &text)
{
    return QStringLiteral("<p><b>") % text % QStringLiteral("</b></p>");
}

int rowsOf(const IntMatrix &x) { return int(x.size()); }
int colsOf(const IntMatrix &x) { return x.empty() ? 0 : int(x[0].size()); }

// Matrices side by side, each under its caption.
QString sideBySide(const QString &leftCaption, const IntMatrix &left, const QString &rightCaption,
                   const IntMatrix &right)
{
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr><td valign=\"top\">") %
           caption(leftCaption) % grid(left) %
           QStringLiteral("</td><td width=\"40\"></td><td valign=\"top\">") %
           caption(rightCaption) % grid(right) % QStringLiteral("</td></tr></table>");
}

// The task as its exercise window shows it (the captions use its letters: the
// Cyrillic А in "матрица А", the Latin B in "матрица B").
QString taskHtml(const Task &t, int number)
{
    QString html = QStringLiteral("<h3>") % QString::number(number) % QStringLiteral(". ") %
                   kindTitle(t.kind) % QStringLiteral("</h3>");
    switch (t.kind) {
    case Kind::Scalar:
        html += caption(QStringLiteral("Число, на которое умножаем: ") % numberText(t.k)) %
                caption(QStringLiteral("Исходная матрица:")) % grid(t.a);
        break;
    case Kind::Sum:
    case Kind::Product:
    case Kind::Difference:
        html += sideBySide(QStringLiteral("Исходная матрица А:"), t.a,
                           QStringLiteral("Исходная матрица B:"), t.b);
        break;
    case Kind::Determinant: html += caption(QStringLiteral("Исходная матрица:")) % grid(t.a); break;
    }
    html += caption(QStringLiteral("Ваш ответ:"));
    if (t.kind == Kind::Determinant)
        html += QStringLiteral("<p><b>det A = </b>________________</p>");
    else
        html += answerGrid(rowsOf(t.answer), colsOf(t.answer));
    return html;
}

// The short working of one answer cell, as "Как получено?" gives it.
explain::Text working(const Task &t, int row, int col)
{
    const auto form = explain::Form::Short;
    switch (t.kind) {
    case Kind::Scalar: return explain::task::scaled(t.k, t.a, row, col, form);
    case Kind::Sum: return explain::task::sum(t.a, t.b, row, col, form);
    case Kind::Product: return explain::task::product(t.a, t.b, row, col, form);
    case Kind::Difference: return explain::task::difference(t.a, t.b, row, col, form);
    case Kind::Determinant: return explain::task::determinant(t.a, rowsOf(t.a), form);
    }
    return {};
}

// The answer with its working: a determinant's working ends in its value; a
// matrix is shown whole, then how each cell was obtained, a line for each row.
QString answerHtml(const Task &t, int number)
{
    QString html = QStringLiteral("<p><b>") % QString::number(number) % QStringLiteral(". ") %
                   kindTitle(t.kind) % QStringLiteral("</b></p>");
    if (t.kind == Kind::Determinant)
        return html % QStringLiteral("<p>") % working(t, 0, 0).html % QStringLiteral("</p>");
    html += grid(t.answer) % QStringLiteral("<p style=\"font-size: small\">");
    for (int i = 0; i < rowsOf(t.answer); ++i) {
        if (i > 0)
            html += QStringLiteral("<br>");
        for (int j = 0; j < colsOf(t.answer); ++j) {
            if (j > 0)
                html += QStringLiteral("; &nbsp;");
            html += working(t, i, j).html;
        }
    }
    return html + QStringLiteral("</p>");
}

QString setLine(const Options &options)
{
    return QStringLiteral("<p style=\"font-size: small\">Набор № ") %
           QString::number(options.setNumber) % QStringLiteral("</p>");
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

QString sheetHtml(const std::vector<Variant> &set, const Options &options)
{
    QString html = QStringLiteral("<html><head><title>Варианты для класса, набор № ") %
                   QString::number(options.setNumber) % QStringLiteral("</title></head><body>");
    for (std::size_t v = 0; v < set.size(); ++v) {
        // The first variant starts the first page; a break before it would
        // leave that page empty.
        html += QStringLiteral("<h2") % (v > 0 ? kPageBreak : QString()) %
                QStringLiteral(">Вариант ") % QString::number(v + 1) % QStringLiteral("</h2>") %
                setLine(options);
        int number = 0;
        for (const Task &t : set[v].tasks)
            html += taskHtml(t, ++number);
    }
    html += QStringLiteral("<h2") % kPageBreak % QStringLiteral(">Ответы</h2>") % setLine(options);
    for (std::size_t v = 0; v < set.size(); ++v) {
        html += QStringLiteral("<h3>Вариант ") % QString::number(v + 1) % QStringLiteral("</h3>");
        int number = 0;
        for (const Task &t : set[v].tasks)
            html += answerHtml(t, ++number);
    }
    return html + QStringLiteral("</body></html>");
}

}  // namespace variants
