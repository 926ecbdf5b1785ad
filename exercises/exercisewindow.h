// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <cstddef>
#include <optional>
#include <span>

#include "core/mistakes.h"
#include "core/random.h"
#include "core/tasks.h"
#include "widgets/layout.h"
#include "widgets/toolwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class SolutionView;
class StringGrid;

// What the five "Проверь себя" windows share: while one is visible the main
// window is hidden; leaving it ("Назад", its close box or Escape) shows the
// main window again with the screen it had. Each opening puts the focus in the
// answer; a screen reader hears the window as "Проверь себя: <its topic>", and
// a verdict takes the focus when a check shows it.
//
// Each window keeps its controls in a struct of its own, filled by its layout
// table's rows; that struct has the members of Frame too, which the window
// hands over here when it builds.
class ExerciseWindow : public ToolWindow {
    Q_OBJECT
public:
    // `mainWindow` is hidden while this window shows and shown again after;
    // the tasks are drawn from `random`, the program's one generator.
    ExerciseWindow(const char *objectName, int clientHeight, QWidget *mainWindow,
                   rnd::Generator &random);

    // Where "Как получено?" shows how the correct answer was obtained.
    void setSolutionWindow(SolutionView *window) { solution_ = window; }

protected:
    // The controls every exercise window has.
    struct Frame {
        QLabel *title = nullptr;         // the window's topic
        QPushButton *check = nullptr;    // "Проверить"
        QLabel *rightVerdict = nullptr;  // "Все правильно!"
        QLabel *wrongVerdict = nullptr;  // "У вас ошибка!"
        QPushButton *back = nullptr;     // "Назад"
    };

    // Makes the controls of `table`, keeps them in `controls` and wires the
    // buttons to `owner` (the window itself), then chains their tab order;
    // the grids that only show (the task, the correct answer) are disabled.
    template <class Owner, class Controls, std::size_t N>
    void buildControls(const layout::Ctl<Owner, Controls> (&table)[N], Owner &owner,
                       Controls &controls, std::span<const char *const> tabOrder)
    {
        layout::build(this, table, owner, controls);
        finishControls({.title = controls.title,
                        .check = controls.check,
                        .rightVerdict = controls.rightVerdict,
                        .wrongVerdict = controls.wrongVerdict,
                        .back = controls.back},
                       tabOrder);
    }

    // Hides the main window and puts the focus in the answer; the exercises
    // then make their task.
    void prepareShow() override;
    // Where the pupil types the answer.
    virtual QWidget *answerInput() const = 0;
    // Back to the main window ("Назад" and the close box both come here).
    void goBack();

    // Shows "Все правильно!" when no one of the answer's `cells` is wrong,
    // else "У вас ошибка!", whose accessible name tells a screen reader how
    // many are wrong (an answer of more than one cell); the text shows no
    // count. A wrong answer that shows a known slip (mistakes::recognise)
    // gets its line under the verdict, and the verdict's accessible
    // description is the line in the words a voice reads.
    void showVerdict(int wrong, int cells, const std::optional<mistakes::Slip> &slip = {});
    // Where the slip's line goes: under the verdict, as each window has room.
    void setSlipArea(const QRect &area);
    // The end of every check: "Проверить" is locked and the answer made
    // read-only, left in the Tab order so that its cells marked wrong can be
    // found by keyboard; the verdict shown takes the focus, so that a screen
    // reader says it at once.
    void endCheck();
    // The error box for an empty answer; the focus then goes to the box, or
    // to the grid's empty cell.
    void reportEmpty(QLineEdit *input);
    void reportEmpty(StringGrid *input, Cell at);

    // Clears what a check showed and the pupil typed, for the next opening
    // (the verdict and the locks are the base's to undo).
    virtual void clearCheck() = 0;

    SolutionView *solution() const { return solution_; }
    // The window's topic, its title: "Определитель матрицы".
    QString topic() const;
    rnd::Generator &random_;

private:
    void finishControls(const Frame &frame, std::span<const char *const> tabOrder);
    // Resets the window for its next opening.
    void resetForNextOpening();
    void closeEvent(QCloseEvent *event) override;

    QWidget *mainWindow_;
    SolutionView *solution_ = nullptr;
    Frame frame_;
    QLabel *slip_ = nullptr;  // "Что не так"
};

// Sizes and numbers a grid for x (StringGrid::setBodySize), then writes the
// entries as decimal text.
void showMatrix(StringGrid *grid, const IntMatrix &x);
