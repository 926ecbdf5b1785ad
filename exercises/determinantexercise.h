// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercises/exercisewindow.h"

// det A of a random square matrix, answered as one number in a box.
class DeterminantExercise : public ExerciseWindow {
    Q_OBJECT
public:
    DeterminantExercise(QWidget *mainWindow, rnd::Generator &random);

    void check() override;

protected:
    void createControls() override;
    void prepareShow() override;
    void resetForNextOpening() override;
    QWidget *answerInput() const override;

private:
    tasks::SquareTask task_;
};
