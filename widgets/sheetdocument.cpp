// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/sheetdocument.h"

#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>

#include "widgets/look.h"

namespace sheetdoc {

namespace {

// One line of rich text as the explanations write it, appended at the
// cursor in `base`; false, with nothing appended, for any other markup.
bool appendLine(QTextCursor &cursor, const QString &html, const QTextCharFormat &base)
{
    struct Run {
        QString text;
        QTextCharFormat::VerticalAlignment align;
    };
    std::vector<Run> runs;
    QTextCharFormat::VerticalAlignment align = QTextCharFormat::AlignNormal;
    QString text;
    const auto flush = [&] {
        if (!text.isEmpty())
            runs.push_back({std::exchange(text, {}), align});
    };
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html[i];
        if (c == QLatin1Char('<')) {
            const qsizetype end = html.indexOf(QLatin1Char('>'), i);
            if (end < 0)
                return false;
            const QStringView tag = QStringView(html).mid(i + 1, end - i - 1);
            flush();
            if (tag == QLatin1String("sub"))
                align = QTextCharFormat::AlignSubScript;
            else if (tag == QLatin1String("sup"))
                align = QTextCharFormat::AlignSuperScript;
            else if (tag == QLatin1String("/sub") || tag == QLatin1String("/sup"))
                align = QTextCharFormat::AlignNormal;
            else
                return false;
            i = end;
        } else if (c == QLatin1Char('&')) {
            const qsizetype end = html.indexOf(QLatin1Char(';'), i);
            if (end < 0)
                return false;
            const QStringView entity = QStringView(html).mid(i + 1, end - i - 1);
            if (entity == QLatin1String("lt"))
                text += QLatin1Char('<');
            else if (entity == QLatin1String("gt"))
                text += QLatin1Char('>');
            else if (entity == QLatin1String("amp"))
                text += QLatin1Char('&');
            else if (entity == QLatin1String("quot"))
                text += QLatin1Char('"');
            else if (entity == QLatin1String("#39"))
                text += QLatin1Char('\'');
            else if (entity == QLatin1String("nbsp"))
                text += QChar(0x00A0);
            else
                return false;
            i = end;
        } else {
            text += c;
        }
    }
    flush();
    for (const Run &run : runs) {
        QTextCharFormat format = base;
        format.setVerticalAlignment(run.align);
        cursor.insertText(run.text, format);
    }
    return true;
}

// The sheet's lines after the cursor, each in a paragraph of its own; false
// when one of them holds markup of another kind.
bool appendSheet(QTextCursor &cursor, const worksheet::Sheet &sheet, const QTextCharFormat &base,
                 bool &first)
{
    const QStringList lines = worksheet::render(sheet).html.split(QStringLiteral("<br>"));
    for (const QString &line : lines) {
        if (!first)
            cursor.insertBlock();
        first = false;
        if (!appendLine(cursor, line, base))
            return false;
    }
    return true;
}

}  // namespace

void write(QTextDocument &document, const worksheet::Sheet &sheet)
{
    document.clear();
    QTextCursor cursor(&document);
    bool first = true;
    if (!appendSheet(cursor, sheet, QTextCharFormat(), first))
        document.setHtml(worksheet::render(sheet).html);
}

void writePrintable(QTextDocument &document, const QString &title, const QString &subtitle,
                    const worksheet::Sheet &statement, const worksheet::Sheet &working)
{
    document.clear();
    // Sizes in points: a page is laid out at the printer's resolution, where
    // the screen's pixel sizes would come out a few millimetres high.
    const auto face = [](qreal points) {
        QFont f = look::monoBold(16);
        f.setPointSizeF(points);
        return f;
    };
    document.setDefaultFont(face(11));
    document.setMetaInformation(QTextDocument::DocumentTitle, title);
    QTextCursor cursor(&document);
    QTextCharFormat heading;
    heading.setFont(face(16));
    cursor.insertText(title, heading);
    worksheet::Sheet body;
    if (!subtitle.isEmpty())
        body.add(subtitle);
    if (!statement.items.empty()) {
        body.add(QString());
        body.append(statement);
    }
    body.add(QString());
    body.append(working);
    bool first = false;
    if (!appendSheet(cursor, body, QTextCharFormat(), first)) {
        worksheet::Sheet all;
        all.add(title);
        all.append(body);
        document.setHtml(worksheet::render(all).html);
    }
}

}  // namespace sheetdoc
