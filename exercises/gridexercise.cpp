// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/gridexercise.h"

#include <QLabel>
#include <QPushButton>

#include "widgets/stringgrid.h"

namespace {

// The texts of the grid's body, as typed.
TextMatrix typedTexts(const StringGrid *grid)
{
    TextMatrix typed(grid->rowCount() - 1, grid->colCount() - 1);
    for (int i = 0; i < typed.rows; ++i)
        for (int j = 0; j < typed.cols; ++j)
            typed[{i, j}] = grid->cell(j + 1, i + 1);
    return typed;
}

}  // namespace

GridExercise::GridExercise(const char *objectName, int clientHeight, QWidget *mainWindow,
                           rnd::Generator &random, Controls parts)
    : ExerciseWindow(objectName, clientHeight, mainWindow, random), controls_(parts)
{
}

void GridExercise::sizeAnswer(int rows, int cols)
{
    grid(controls_.answer)->numberHeaders(rows, cols);
    grid(controls_.correct)->numberHeaders(rows, cols);
}

void GridExercise::checkAnswer(IntMatrix &typed, const std::function<IntMatrix()> &correct,
                               explain::CellExplainer how)
{
    StringGrid *answer = grid(controls_.answer);
    const auto empty = tasks::readAnswer(typedTexts(answer), typed);
    if (empty) {
        reportEmpty(answer);
        return;
    }
    const IntMatrix right = correct();
    label(tasks::countWrong(typed, right) == 0 ? controls_.rightVerdict : controls_.wrongVerdict)
        ->show();
    label(controls_.correctLabel)->show();
    StringGrid *shown = grid(controls_.correct);
    showMatrix(shown, right);
    shown->setExplainer(std::move(how), solution());
    // Enabled (it stays read-only) so that its cells can be hovered and
    // their "Как получено?" reached by the mouse and the keyboard.
    shown->setEnabled(true);
    shown->show();
    answer->setMarks([typed, right](explain::Cell at) {
        return typed[std::size_t(at.row)][std::size_t(at.col)] !=
               right[std::size_t(at.row)][std::size_t(at.col)];
    });
    // The typed text is the cell's content: keep it, with no editor left open.
    answer->commitOpenEditor();
    answer->discardOpenEditor();
    button("BitBtn1")->setEnabled(false);
    answer->setEnabled(false);
    presentVerdict();
}

QWidget *GridExercise::answerInput() const { return grid(controls_.answer); }

void GridExercise::resetForNextOpening()
{
    StringGrid *answer = grid(controls_.answer);
    answer->discardOpenEditor();
    for (int row = 1; row < answer->rowCount(); ++row)
        for (int col = 1; col < answer->colCount(); ++col)
            answer->setCell(col, row, QString());
    answer->setMarks({});
    grid(controls_.correct)->setExplainer({}, nullptr);
    grid(controls_.correct)->setEnabled(false);
    grid(controls_.correct)->hide();
    for (const char *name :
         {controls_.correctLabel, controls_.rightVerdict, controls_.wrongVerdict})
        label(name)->hide();
    button("BitBtn1")->setEnabled(true);
    answer->setEnabled(true);
}
