// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <vector>

#include "core/variants.h"

class QTextDocument;
class QTextEdit;

// The sheet of a set of variants (core/variantsheet) in a QTextDocument,
// written block by block and table by table with a cursor: on screen in
// "Варианты для класса", on paper and in a PDF from the same writer. Each
// variant starts a page, "Ответы" too; headings are <h2>…<h4> (heading
// levels), so that printout keeps them with what they head.
namespace variantsdoc {

// Writes the whole sheet into `document`, which is empty; its default font
// sets the sizes.
void write(QTextDocument &document, const std::vector<variants::Variant> &set,
           const variants::Options &options);

// The sheet a view shows, kept up to date: after a change only the tasks
// that changed are written (a task, and its answer in the key, added or
// taken away; a heading whose number moved gets its new number), and a
// variant whose tasks did not change is left as it is. A new set number or
// another choice of numbers changes every task, so the sheet is written anew.
class Shown {
public:
    // Makes `view` show the sheet of `set`, in `view`'s font.
    void show(QTextEdit &view, const std::vector<variants::Variant> &set,
              const variants::Options &options);
    // Makes `view` show `text` alone, as a paragraph.
    void showNote(QTextEdit &view, const QString &text);

    // How many tasks and answers the last show() wrote, the renumbered
    // headings apart: all of them when the sheet was written anew.
    int piecesWritten() const { return written_; }

    // One piece (a task or an answer) in the document and where it starts.
    struct Piece {
        variants::Task task;
        int number = 0;
        int at = 0;
    };
    struct Variant {
        int head = 0, keyHead = 0;
        std::vector<Piece> tasks, answers;
    };

private:
    void update(QTextDocument &document, const std::vector<variants::Variant> &set,
                const variants::Options &options);
    void syncPieces(QTextDocument &document, std::size_t v, bool answers,
                    const std::vector<variants::Task> &tasks, const int *next);
    // Where the parts start, kept by hand rather than by cursors: a document
    // moves every cursor it has at every character put in, which for a
    // cursor a task made the writing of a large sheet quadratic. After a
    // change at `from` the places after it (and the one at it, unless
    // `after`) move by `delta`.
    void moved(int from, int delta, bool after, std::vector<Piece> *pending);

    QPointer<QTextDocument> document_;
    variants::Options options_;
    std::vector<Variant> variants_;
    int keyHead_ = 0;
    int written_ = 0;
};

}  // namespace variantsdoc
