// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/gridexercise.h"

#include <QLabel>

#include "widgets/stringgrid.h"

namespace {

// The texts of the grid's body, as typed.
TextMatrix typedTexts(const StringGrid *grid)
{
    TextMatrix typed(grid->bodyRows(), grid->bodyCols());
    for (int i = 0; i < typed.rows; ++i)
        for (int j = 0; j < typed.cols; ++j)
            typed[{i, j}] = grid->text({i, j});
    return typed;
}

}  // namespace

void GridExercise::sizeAnswer(int rows, int cols)
{
    parts_.answer->setBodySize(rows, cols);
    parts_.correct->setBodySize(rows, cols);
}

void GridExercise::checkAnswer(IntMatrix &typed, const std::function<IntMatrix()> &correct,
                               explain::CellExplainer how)
{
    StringGrid *answer = parts_.answer;
    const auto empty = tasks::readAnswer(typedTexts(answer), typed);
    if (empty) {
        reportEmpty(answer);
        return;
    }
    const IntMatrix right = correct();
    showVerdict(tasks::countWrong(typed, right),
                typed.empty() ? 0 : int(typed.size() * typed[0].size()));
    parts_.correctCaption->show();
    StringGrid *shown = parts_.correct;
    showMatrix(shown, right);
    shown->setExplainer(std::move(how), solution());
    // Enabled (it stays read-only) so that its cells can be hovered and
    // their "Как получено?" reached by the mouse and the keyboard.
    shown->setEnabled(true);
    shown->show();
    answer->setMarks([typed, right](Cell at) {
        return typed[std::size_t(at.row)][std::size_t(at.col)] !=
               right[std::size_t(at.row)][std::size_t(at.col)];
    });
    // The typed text is the cell's content: keep it, with no editor left open.
    answer->commitOpenEditor();
    answer->discardOpenEditor();
    endCheck();
}

QWidget *GridExercise::answerInput() const { return parts_.answer; }

void GridExercise::clearCheck()
{
    StringGrid *answer = parts_.answer;
    answer->discardOpenEditor();
    answer->showMatrix(TextMatrix(answer->bodyRows(), answer->bodyCols()));
    answer->setMarks({});
    parts_.correct->setExplainer({}, nullptr);
    parts_.correct->setEnabled(false);
    parts_.correct->hide();
    parts_.correctCaption->hide();
}
