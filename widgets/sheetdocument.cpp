// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/sheetdocument.h"

#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "widgets/look.h"

namespace sheetdoc {

namespace {

// The lines of rich text as the explanations write them (escaped text,
// <sub>, <sup>), in plain text with where each lowered and raised run lies;
// false for any other markup.
struct Runs {
    QString text;
    struct Run {
        qsizetype from, length;
        QTextCharFormat::VerticalAlignment align;
    };
    std::vector<Run> raised;
};

bool parse(const QStringList &lines, Runs &out)
{
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (n > 0)
            out.text += QLatin1Char('\n');
        const QString &html = lines[n];
        QTextCharFormat::VerticalAlignment align = QTextCharFormat::AlignNormal;
        qsizetype runStart = 0;
        for (qsizetype i = 0; i < html.size(); ++i) {
            const QChar c = html[i];
            if (c == QLatin1Char('<')) {
                const qsizetype end = html.indexOf(QLatin1Char('>'), i);
                if (end < 0)
                    return false;
                const QStringView tag = QStringView(html).mid(i + 1, end - i - 1);
                if (tag == QLatin1String("sub") || tag == QLatin1String("sup")) {
                    align = tag == QLatin1String("sub") ? QTextCharFormat::AlignSubScript
                                                        : QTextCharFormat::AlignSuperScript;
                    runStart = out.text.size();
                } else if (tag == QLatin1String("/sub") || tag == QLatin1String("/sup")) {
                    out.raised.push_back({runStart, out.text.size() - runStart, align});
                    align = QTextCharFormat::AlignNormal;
                } else {
                    return false;
                }
                i = end;
            } else if (c == QLatin1Char('&')) {
                const qsizetype end = html.indexOf(QLatin1Char(';'), i);
                if (end < 0)
                    return false;
                const QStringView entity = QStringView(html).mid(i + 1, end - i - 1);
                if (entity == QLatin1String("lt"))
                    out.text += QLatin1Char('<');
                else if (entity == QLatin1String("gt"))
                    out.text += QLatin1Char('>');
                else if (entity == QLatin1String("amp"))
                    out.text += QLatin1Char('&');
                else if (entity == QLatin1String("quot"))
                    out.text += QLatin1Char('"');
                else if (entity == QLatin1String("#39"))
                    out.text += QLatin1Char('\'');
                else if (entity == QLatin1String("nbsp"))
                    out.text += QChar(0x00A0);
                else
                    return false;
                i = end;
            } else {
                // Plain characters up to the next markup, at once.
                qsizetype next = i;
                while (next < html.size() && html[next] != QLatin1Char('<') &&
                       html[next] != QLatin1Char('&'))
                    ++next;
                out.text += QStringView(html).mid(i, next - i);
                i = next - 1;
            }
        }
    }
    return true;
}

// Lowers and raises the runs' characters in the document written from them.
void format(QTextDocument &document, const Runs &runs)
{
    QTextCursor c(&document);
    c.beginEditBlock();
    for (const Runs::Run &run : runs.raised) {
        c.setPosition(int(run.from));
        c.setPosition(int(run.from + run.length), QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setVerticalAlignment(run.align);
        c.mergeCharFormat(f);
    }
    c.endEditBlock();
}

bool parse(const worksheet::Sheet &sheet, Runs &out)
{
    return parse(worksheet::render(sheet).html.split(QStringLiteral("<br>")), out);
}

}  // namespace

void show(QTextEdit &edit, const worksheet::Sheet &sheet)
{
    Runs runs;
    if (!parse(sheet, runs)) {
        edit.setHtml(worksheet::render(sheet).html);
        return;
    }
    // A new document, written while no view lays it out: the plain text in
    // one go, then the few lowered and raised runs. The edit then lays out
    // only what it shows, its cursor at the start; a change made to the
    // document it shows would be laid out up to the change at once.
    auto *document = new QTextDocument(&edit);
    document->setDefaultFont(edit.font());
    document->setPlainText(runs.text);
    format(*document, runs);
    // The edit deletes the document it was made with; the later ones are ours.
    QTextDocument *old = edit.document();
    const bool ours = old->parent() == &edit;
    edit.setDocument(document);
    if (ours)
        delete old;
}

void writePrintable(QTextDocument &document, const QString &title, const QString &subtitle,
                    const worksheet::Sheet &statement, const worksheet::Sheet &working)
{
    // Sizes in points: a page is laid out at the printer's resolution, where
    // the screen's pixel sizes would come out a few millimetres high.
    const auto face = [](qreal points) {
        QFont f = look::monoBold(16);
        f.setPointSizeF(points);
        return f;
    };
    document.setDefaultFont(face(11));
    document.setMetaInformation(QTextDocument::DocumentTitle, title);
    worksheet::Sheet body;
    if (!subtitle.isEmpty())
        body.add(subtitle);
    if (!statement.items.empty()) {
        body.add(QString());
        body.append(statement);
    }
    body.add(QString());
    body.append(working);
    Runs runs;
    runs.text = title + QLatin1Char('\n');
    if (parse(worksheet::render(body).html.split(QStringLiteral("<br>")), runs)) {
        document.setPlainText(runs.text);
        format(document, runs);
        QTextCursor heading(&document);
        heading.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat large;
        large.setFont(face(16));
        heading.mergeCharFormat(large);
        return;
    }
    worksheet::Sheet all;
    all.add(title);
    all.append(body);
    document.setHtml(worksheet::render(all).html);
}

}  // namespace sheetdoc
