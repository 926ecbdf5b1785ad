// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercises/gridexercise.h"

// k·A: a random matrix times a random whole number.
class ScalarExercise : public GridExercise {
    Q_OBJECT
public:
    ScalarExercise(QWidget *mainWindow, rnd::Generator &random);

    void check() override;

protected:
    void createControls() override;
    void prepareShow() override;
    void resetForNextOpening() override;

private:
    tasks::ScalarTask task_;
    IntMatrix answer_;  // the pupil's, as last read
};
