// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QTextEdit>
#include <vector>

#include "core/written.h"

// The text of "Решение": a working shown in its notation (a paragraph per
// line, widgets/sheetdocument.h) and told to a screen reader in words, a line
// of words for each line shown (written::spokenStops), so that reading line
// by line follows the lines on the screen. The caret and the selection a
// reader gets and sets are the shown ones, carried at the stops where a run,
// a word or a matrix column begins in both.
class SolutionText : public QTextEdit {
public:
    explicit SolutionText(QWidget *parent);

    // Shows the working, its cursor at the start, and tells it in words. A
    // working too long to put into words (hundreds of pages) is told as it is
    // shown: a reader walks it line by line, and its words would hold up
    // its display.
    void showWorking(const written::Working &working);

    const QString &spoken() const { return spoken_; }
    // A place in the shown text (as the document counts it) in the spoken
    // one, and back.
    int toSpoken(int shown) const;
    int toShown(int spoken) const;

    // Gives every SolutionText its accessible text; once, however many windows.
    static void installAccessible();

private:
    QString spoken_;
    // Where each line starts in the shown and in the spoken text, and its stops.
    std::vector<int> shownStarts_;
    std::vector<int> spokenStarts_;
    std::vector<std::vector<written::Stop>> stops_;
};
