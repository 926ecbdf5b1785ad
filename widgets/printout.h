// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

class QTextDocument;
class QWidget;

// A document on paper or in a PDF file: "Печать…" and "Сохранить в PDF…" of
// the windows that keep a text (a worked solution, a set of variants). Pages
// are A4; the document's own fonts are embedded, so its Russian text stays
// searchable in the PDF. A page break is asked for by a block's page break
// policy (in HTML `page-break-before: always`).
namespace printout {

// Lays the document out on A4 pages with margins of 2 cm, in the pixels the
// document is measured in (those of the screen, as Qt takes them): printing
// then scales each page to the paper as it stands, and what is found on a
// page here is what is drawn there.
void layOutInPages(QTextDocument &document);

// Has the pages of a document laid out in pages numbered at their foot, at
// the right, as Qt numbers the pages of a document it lays out itself.
void numberPages(QTextDocument &document);

// Readies a document for paper, as print() and writePdf() do: no text, nor
// index, smaller than 9 pt; and, when the document is laid out in pages (its
// page size set), no heading (an <h1>…<h6>) the last line of a page: it
// starts the next page with what it heads.
// `step(done, total)` is called now and then on the way, false to stop.
using Steps = std::function<bool(qint64 done, qint64 total)>;
void fitForPaper(QTextDocument &document, const Steps &step = {});

// Qt's print dialog, then the document on the printer chosen; false when the
// dialog was cancelled.
bool print(QWidget *parent, QTextDocument &document, const QString &jobName);

// Writes the document as a PDF file at `path`; false, with `error` saying
// why, when it cannot be written there (nothing is left behind then).
bool writePdf(QTextDocument &document, const QString &path, QString *error = nullptr);

// The same, with `progress(share done, 0..1)` called now and then (a page
// at a time while a document in pages is drawn): a false from it stops the
// work and removes what was written.
enum class Outcome { Written, Cancelled, Failed };
using Progress = std::function<bool(double done)>;
Outcome writePdf(QTextDocument &document, const QString &path, QString *error,
                 const Progress &progress);

// Where a new PDF called `fileName` goes unless the user says otherwise: the
// documents folder (the home folder when there is none).
QString defaultPdfPath(const QString &fileName);

// Asks where to save the PDF (the save dialog starts at defaultPdfPath) and
// writes it with the busy cursor and, once it takes a moment, a progress
// dialog whose "Отмена" stops it (no file is left); a folder that cannot be
// written gives an error box that names it. The path written, or empty when
// cancelled or failed.
QString saveAsPdf(QWidget *parent, QTextDocument &document, const QString &fileName);

}  // namespace printout
