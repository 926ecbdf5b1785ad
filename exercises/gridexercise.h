// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

#include "core/mistakes.h"
#include "exercises/exercisewindow.h"
#include "widgets/explainable.h"

// An exercise whose answer is a matrix typed into a grid and whose correct
// answer is shown in a second grid. The window's controls struct has the
// members of AnswerParts too, handed over here when it builds.
class GridExercise : public ExerciseWindow {
    Q_OBJECT
public:
    using ExerciseWindow::ExerciseWindow;

protected:
    // The controls of the answer.
    struct AnswerParts {
        StringGrid *answer = nullptr;      // the pupil's grid
        StringGrid *correct = nullptr;     // the correct answer's grid
        QLabel *correctCaption = nullptr;  // "Правильный ответ:"
    };

    // ExerciseWindow::buildControls, and the answer's controls kept here.
    template <class Owner, class Controls, std::size_t N>
    void buildControls(const layout::Ctl<Owner, Controls> (&table)[N], Owner &owner,
                       Controls &controls, std::span<const char *const> tabOrder)
    {
        ExerciseWindow::buildControls(table, owner, controls, tabOrder);
        parts_ = {.answer = controls.answer,
                  .correct = controls.correct,
                  .correctCaption = controls.correctCaption};
    }

    // Reads the answer grid into typed; once every cell is read, compares it
    // with correct() (computed only then), shows the verdict, the slip the
    // answer shows of `slips` (the task as mistakes knows it) and the correct
    // answer, and locks the answer grid and "Проверить". The cells that differ
    // from the correct answer are marked, the first of them the grid's
    // current cell; each cell of either grid tells, through `how`, how it was
    // obtained, a cell of the pupil's what the pupil wrote there too.
    // `task` is what "Решение" prints above the correct answer's working.
    // An empty or unreadable cell ends the check with its box, the focus on
    // that cell.
    void checkAnswer(IntMatrix &typed, const std::function<IntMatrix()> &correct,
                     explain::CellExplainer how, explain::Task task, const mistakes::Task &slips);
    // Sizes and numbers the answer and the correct answer's grids.
    void sizeAnswer(int rows, int cols);
    void clearCheck() override;
    QWidget *answerInput() const override;

private:
    AnswerParts parts_;
};
