// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercises/gridexercise.h"

class QLineEdit;

// k·A: a random matrix times a random whole number.
class ScalarExercise : public GridExercise {
    Q_OBJECT
public:
    ScalarExercise(QWidget *mainWindow, rnd::Generator &random);

private:
    struct Controls {
        QLabel *title = nullptr;
        QLineEdit *factor = nullptr;  // k, shown only
        QPushButton *check = nullptr;
        StringGrid *task = nullptr;  // A
        StringGrid *answer = nullptr;
        QLabel *rightVerdict = nullptr;
        QLabel *wrongVerdict = nullptr;
        QLabel *correctCaption = nullptr;
        StringGrid *correct = nullptr;
        QPushButton *back = nullptr;
    };

    void createControls() override;
    void prepareShow() override;
    void clearCheck() override;
    void check();

    Controls controls_;
    tasks::ScalarTask task_;
    IntMatrix answer_;  // the pupil's, as last read
};
