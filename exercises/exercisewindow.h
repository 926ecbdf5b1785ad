// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>
#include <vector>

#include "core/random.h"
#include "core/tasks.h"
#include "widgets/layout.h"
#include "widgets/toolwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class SolutionWindow;
class StringGrid;

// What the five "Проверь себя" windows share: while one is visible the main
// window is hidden; leaving it ("Назад", its close box or Escape) shows the
// main window again with the screen it had. "Проверить" is BitBtn1, "Назад"
// BitBtn2, in every one. Each opening puts the focus in the answer; a screen
// reader hears the window as "Проверь себя: <its topic>", and a verdict takes
// the focus when a check shows it.
class ExerciseWindow : public ToolWindow {
    Q_OBJECT
public:
    // `mainWindow` is hidden while this window shows and shown again after;
    // the tasks are drawn from `random`, the program's one generator.
    ExerciseWindow(const char *objectName, int clientHeight, QWidget *mainWindow,
                   rnd::Generator &random);

    // Back to the main window ("Назад" and the close box both come here).
    void goBack();
    // "Проверить": checks the pupil's answer against the task.
    virtual void check() = 0;

    // Where "Как получено?" shows how the correct answer was obtained.
    void setSolutionWindow(SolutionWindow *window) { solution_ = window; }

protected:
    // Makes the controls of `table` (its buttons wired to this window) and
    // chains their tab order; the task and correct-answer grids are disabled.
    void buildControls(std::span<const layout::Ctl> table, std::span<const char *const> tabOrder);

    // Hides the main window and puts the focus in the answer; the exercises
    // then make their task.
    void prepareShow() override;
    // Where the pupil types the answer.
    virtual QWidget *answerInput() const = 0;
    // Gives the focus to the verdict a check has just shown, so that a screen
    // reader says it at once (the end of every check()).
    void presentVerdict();
    // Resets the window for its next opening; the exercises add their own steps.
    virtual void resetForNextOpening() {}
    void closeEvent(QCloseEvent *event) override;

    StringGrid *grid(const char *name) const;
    QLabel *label(const char *name) const;
    QLineEdit *edit(const char *name) const;
    QPushButton *button(const char *name) const;

    // The error box for an empty answer; the focus then goes to `input`.
    void reportEmpty(QWidget *input);

    SolutionWindow *solution() const { return solution_; }
    rnd::Generator &random_;

private:
    QWidget *mainWindow_;
    SolutionWindow *solution_ = nullptr;
    std::vector<QLabel *> verdicts_;  // "Все правильно!" and "У вас ошибка!"
};

// Sizes and numbers a grid for x (StringGrid::numberHeaders), then writes the
// entries as decimal text.
void showMatrix(StringGrid *grid, const IntMatrix &x);
