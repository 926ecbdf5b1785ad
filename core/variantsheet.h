// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "core/explain.h"
#include "core/variants.h"

// What the sheet a teacher prints from a set of variants says, piece by
// piece: "Вариант 1" … "Вариант N", each from a new page, every task worded
// as its exercise window words it, with its matrices as grids and an empty
// grid (or "det A = ") for the pupil's answer; then "Ответы" from a new page:
// for each variant each answer with its short working from "Как получено?".
// How the pieces are set on a page is the document's business
// (widgets/variantsdocument).
namespace variants {

// The kind's title, as its exercise window and the "Проверь себя" menu give it.
QString kindTitle(Kind kind);

// A number as the sheet sets it: on paper the minus sign is the typographic one.
QString numberText(int v);

// "Вариант 3" (from 1), "Набор № 12", "Ответы", and the document's title.
QString variantTitle(int number);
QString setLine(int setNumber);
QString keyTitle();
QString sheetTitle(int setNumber);

// One column of a task's parts set side by side: a caption in bold over the
// numbers of a matrix in ruled cells, over an empty ruled grid for the
// answer, over the determinant's answer line, or lines of working.
struct Column {
    enum class Body { Numbers, Blank, DeterminantLine, Workings };
    QString caption;  // empty for none
    Body body = Body::Numbers;
    std::vector<QStringList> cells;       // Numbers: the rows' texts; Blank: rows of empty texts
    std::vector<explain::Text> workings;  // Workings: a cell's working each, a line each
};

// A task, or an answer in the key: its heading ("2. Сложение двух матриц"),
// a line in bold under it when the task has one ("Число, на которое
// умножаем: 3"), then its columns side by side; a determinant's answer is
// its working alone, as a paragraph.
struct Piece {
    QString heading;
    QString lead;
    std::vector<Column> columns;
    explain::Text alone;
};

// The heading of the number-th task (from 1) of a kind.
QString taskHeading(Kind kind, int number);
// The task on the pupil's page: its captions use the letters of its exercise
// window (the Cyrillic А in "матрица А", the Latin B in "матрица B"), the
// pupil's answer on the right.
Piece taskPiece(const Task &t, int number);
// The answer with its working: a determinant's working ends in its value; a
// matrix is shown whole, beside it how each cell was obtained, a line each.
Piece answerPiece(const Task &t, int number);

}  // namespace variants
