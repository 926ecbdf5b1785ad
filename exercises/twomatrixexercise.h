// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>

#include "exercises/gridexercise.h"

// A task of two matrices and its correct answer.
struct TwoMatrixTask {
    IntMatrix a, b, correct;
};

// What tells the sum, the product and the difference exercises apart.
struct TwoMatrixKind {
    const char *objectName;
    int clientHeight;
    const char *title;
    int titleLeft;
    keys::KeyFilter answerFilter;
    int backTop;  // "Назад"
    std::span<const char *const> tabOrder;
    // Whether showing the window reseeds the program's generator first.
    bool reseeds;
    // Draws A and B in the order the kind's task is made, and works out the answer.
    TwoMatrixTask (*draw)(rnd::Generator &random);
    // The task's kind for the slips its answers may show.
    mistakes::Kind slips;
    // How a cell of the correct answer is obtained (explain::task::sum, ...).
    explain::Text (*explain)(const IntMatrix &a, const IntMatrix &b, int row, int col,
                             explain::Form form);
};

extern const TwoMatrixKind kSumExercise;         // A + B
extern const TwoMatrixKind kProductExercise;     // A · B
extern const TwoMatrixKind kDifferenceExercise;  // A − B

// An exercise on two random matrices whose answer is a matrix. The three
// share one layout: A and B side by side at the top, the answer at the bottom
// left and the correct answer at the bottom right.
class TwoMatrixExercise : public GridExercise {
    Q_OBJECT
public:
    TwoMatrixExercise(const TwoMatrixKind &kind, QWidget *mainWindow, rnd::Generator &random);

private:
    struct Controls {
        QLabel *title = nullptr;
        StringGrid *a = nullptr;
        StringGrid *b = nullptr;
        QPushButton *check = nullptr;
        QLabel *rightVerdict = nullptr;
        QLabel *wrongVerdict = nullptr;
        StringGrid *answer = nullptr;
        QLabel *correctCaption = nullptr;
        StringGrid *correct = nullptr;
        QPushButton *back = nullptr;
    };

    void createControls() override;
    void prepareShow() override;
    void check();

    const TwoMatrixKind &kind_;
    Controls controls_;
    TwoMatrixTask task_;
    IntMatrix answer_;  // the pupil's, as last read
};
