// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

#include "exercises/exercisewindow.h"
#include "widgets/explainable.h"

// An exercise whose answer is a matrix typed into a grid and whose correct
// answer is shown in a second grid. The windows name these controls
// differently, hence the table of names.
class GridExercise : public ExerciseWindow {
    Q_OBJECT
public:
    struct Controls {
        const char *answer;        // the pupil's grid
        const char *correct;       // the correct answer's grid
        const char *rightVerdict;  // "Все правильно!"
        const char *wrongVerdict;  // "У вас ошибка!"
        const char *correctLabel;  // "Правильный ответ:"
    };

    GridExercise(const char *objectName, int clientHeight, QWidget *mainWindow,
                 rnd::Generator &random, Controls parts);

protected:
    // Reads the answer grid into typed; once every cell is read, compares it
    // with correct() (computed only then), shows the verdict and the correct
    // answer, and locks the answer grid and "Проверить". The cells that differ
    // from the correct answer are marked; each cell of the correct answer
    // tells, through `how`, how it was obtained.
    void checkAnswer(IntMatrix &typed, const std::function<IntMatrix()> &correct,
                     explain::CellExplainer how);
    // Sizes and numbers the answer and the correct answer's grids.
    void sizeAnswer(int rows, int cols);
    void resetForNextOpening() override;
    QWidget *answerInput() const override;

    const Controls controls_;
};
