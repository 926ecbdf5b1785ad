// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/variantsheet.h"

#include <QStringBuilder>
#include <initializer_list>

#include "core/explain.h"

namespace variants {

namespace {

// Set on paper the minus sign is the typographic one, as in the workings.
QString numberText(int v)
{
    return v < 0 ? QChar(0x2212) + QString::number(-qint64(v)) : QString::number(v);
}

const QString kPageBreak = QStringLiteral(" style=\"page-break-before: always\"");

const QString kRuled = QStringLiteral(
    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" style=\"border-collapse: "
    "collapse; border-color: #000000\">");

// A matrix as a grid of ruled cells, numbers to the right.
QString grid(const IntMatrix &x)
{
    QString html = kRuled;
    for (const auto &row : x) {
        html += QStringLiteral("<tr>");
        for (int v : row)
            html +=
                QStringLiteral("<td width=\"34\" align=\"right\" style=\"white-space: nowrap\">") %
                numberText(v) % QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// An empty grid of rows x cols for the pupil to write the answer in: room
// for a number of five digits and its sign.
QString answerGrid(int rows, int cols)
{
    QString html = kRuled;
    for (int i = 0; i < rows; ++i) {
        html += QStringLiteral("<tr>");
        for (int j = 0; j < cols; ++j)
            html += QStringLiteral("<td width=\"52\">&nbsp;</td>");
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

// Parts of a task side by side, each under its caption, so that a variant
// fits on a page.
QString sideBySide(std::initializer_list<QString> parts)
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr>");
    bool first = true;
    for (const QString &part : parts) {
        if (!first)
            html += QStringLiteral("<td width=\"28\"></td>");
        first = false;
        html += QStringLiteral("<td valign=\"top\">") % part % QStringLiteral("</td>");
    }
    return html + QStringLiteral("</tr></table>");
}

// The task as its exercise window words it, the pupil's answer on the right.
// The matrices are named by the Latin letters of the workings (A, B), as on
// every sheet, whatever alphabet a window's caption takes.
QString taskHtml(const Task &t, int number)
{
    QString html = QStringLiteral("<h3>") % QString::number(number) % QStringLiteral(". ") %
                   kindTitle(t.kind) % QStringLiteral("</h3>");
    const QString answer =
        caption(QStringLiteral("Ваш ответ:")) %
        (t.kind == Kind::Determinant ? QStringLiteral("<p><b>det A = </b>________________</p>")
                                     : answerGrid(rowsOf(t.answer), colsOf(t.answer)));
    switch (t.kind) {
    case Kind::Scalar:
        html += caption(QStringLiteral("Число, на которое умножаем: ") % numberText(t.k)) %
                sideBySide({caption(QStringLiteral("Исходная матрица:")) % grid(t.a), answer});
        break;
    case Kind::Sum:
    case Kind::Product:
    case Kind::Difference:
        html += sideBySide({caption(QStringLiteral("Исходная матрица A:")) % grid(t.a),
                            caption(QStringLiteral("Исходная матрица B:")) % grid(t.b), answer});
        break;
    case Kind::Determinant:
        html += sideBySide({caption(QStringLiteral("Исходная матрица:")) % grid(t.a), answer});
        break;
    }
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
// matrix is shown whole, beside it how each cell was obtained, a line each.
QString answerHtml(const Task &t, int number)
{
    QString html = QStringLiteral("<h4>") % QString::number(number) % QStringLiteral(". ") %
                   kindTitle(t.kind) % QStringLiteral("</h4>");
    if (t.kind == Kind::Determinant)
        return html % QStringLiteral("<p>") % working(t, 0, 0).rich() % QStringLiteral("</p>");
    QString workings = QStringLiteral("<p style=\"font-size: small\">");
    for (int i = 0; i < rowsOf(t.answer); ++i)
        for (int j = 0; j < colsOf(t.answer); ++j) {
            if (i > 0 || j > 0)
                workings += QStringLiteral("<br>");
            workings += working(t, i, j).rich();
        }
    return html % sideBySide({grid(t.answer), workings % QStringLiteral("</p>")});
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
