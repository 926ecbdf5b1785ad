// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>
#include <vector>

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
    int backTop;
    std::span<const char *const> tabOrder;
    // Whether showing the window reseeds the program's generator first.
    bool reseeds;
    // Draws A and B in the order the kind's task is made, and works out the answer.
    TwoMatrixTask (*draw)(rnd::Generator &random);
    // How a cell of the correct answer is obtained (explain::task::sum, ...).
    explain::Text (*explain)(const IntMatrix &a, const IntMatrix &b, int row, int col,
                             explain::Form form);
};

extern const TwoMatrixKind kSumExercise;         // A + B
extern const TwoMatrixKind kProductExercise;     // A · B
extern const TwoMatrixKind kDifferenceExercise;  // A − B

// The layout that the sum, product and difference windows share: A and B
// side by side at the top, the answer at the bottom left and the correct
// answer at the bottom right.
std::vector<layout::Ctl> twoMatrixControls(const char *title, int titleLeft,
                                           keys::KeyFilter answerFilter, int backTop);
// Their answer grid, correct answer and labels.
inline constexpr GridExercise::Controls kTwoMatrixParts{"StringGrid2", "StringGrid3", "Label6",
                                                        "Label5", "Label4"};

// An exercise on two random matrices whose answer is a matrix.
class TwoMatrixExercise : public GridExercise {
    Q_OBJECT
public:
    TwoMatrixExercise(const TwoMatrixKind &kind, QWidget *mainWindow, rnd::Generator &random);

    void check() override;

protected:
    void createControls() override;
    void prepareShow() override;

private:
    const TwoMatrixKind &kind_;
    TwoMatrixTask task_;
    IntMatrix answer_;  // the pupil's, as last read
};
