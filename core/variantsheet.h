// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <vector>

#include "core/variants.h"

// The sheet a teacher prints from a set of variants, as HTML for a
// QTextDocument: "Вариант 1" … "Вариант N", each from a new page, every task
// worded as its exercise window words it, with its matrices as grids and an
// empty grid (or "det A = ") for the pupil's answer; then "Ответы" from a new
// page: for each variant each answer with its short working from "Как
// получено?".
namespace variants {

// The kind's title, as its exercise window and the "Проверь себя" menu give it.
QString kindTitle(Kind kind);

// `set` is makeSet(options); the options give the set number the sheet shows.
QString sheetHtml(const std::vector<Variant> &set, const Options &options);

}  // namespace variants
