// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "core/cell.h"
#include "core/keysets.h"

// Pasting is typing: a pasted text reaches a field or a cell only as the keys
// of its filter would have typed it. Widget-free, so that the tables can be
// tested directly.
namespace keys {

// What a field using filter f receives when `text` is pasted into it: the
// text as its characters would be typed one by one (a full stop where
// decimals go becomes the comma), or none when the filter refuses any of
// them. The blanks round the text (a copied cell's line break, a space) are
// not part of what was meant and are dropped first.
std::optional<QString> pasted(KeyFilter f, const QString &text);

// What a block of lines of tab-separated texts, pasted into a grid of
// rows x cols body cells from the cell `from`, does: the grid never grows.
struct PastePlan {
    std::vector<std::pair<Cell, QString>> writes;  // each cell's new text
    std::vector<Cell> refused;                     // cells left as they were
    int rowsLeftOver = 0;                          // rows of the block below the grid's last row
    int colsLeftOver = 0;                          // columns of the block right of its last column
    Cell last;                                     // the bottom right cell the block reaches
};
PastePlan planPaste(KeyFilter f, const QString &block, Cell from, int rows, int cols);

// The note beside the grid after a paste: which cells were refused and what
// they take, and how much of the block did not fit; empty when it all went in.
QString pasteNote(KeyFilter f, const PastePlan &plan);

// The note beside a field limited to maxLength digits when a digit more is
// typed: "Можно ввести число не больше 99".
QString lengthNote(int maxLength);

}  // namespace keys
