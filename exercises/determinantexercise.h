// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercises/exercisewindow.h"

class QLineEdit;

// det A of a random square matrix, answered as one number in a box.
class DeterminantExercise : public ExerciseWindow {
    Q_OBJECT
public:
    DeterminantExercise(QWidget *mainWindow, rnd::Generator &random);

private:
    struct Controls {
        QLabel *title = nullptr;
        StringGrid *task = nullptr;       // A
        QLabel *answerCaption = nullptr;  // "Ваш ответ:"
        QLineEdit *answer = nullptr;
        QPushButton *check = nullptr;
        QLabel *wrongVerdict = nullptr;
        QLabel *rightVerdict = nullptr;
        QLabel *correctCaption = nullptr;  // "Правильный ответ:"
        QLabel *correctFormula = nullptr;  // "det A = " before the correct answer
        QLineEdit *correct = nullptr;
        QPushButton *back = nullptr;
    };

    void createControls() override;
    void prepareShow() override;
    void clearCheck() override;
    QWidget *answerInput() const override;
    void check();

    Controls controls_;
    tasks::SquareTask task_;
};
