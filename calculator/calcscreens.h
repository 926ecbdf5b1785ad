// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator: eight screens, one workspace.
//
// How a step flows. A screen's create step ("Создать матрицу") reads its
// dimension fields and sizes the matrices of the workspace (calc::Workspace),
// then shows and numbers the input grids. Its result step ("Результат") reads
// the grids' texts into the workspace as exact decimals, has core/ compute the
// result (calc::sum … calc::exactDeterminant), and writes it, rounded once for
// display, into a result grid, a result field or a result window. The result
// is given an explainer: "Как получено?" on a cell or field asks it for that
// one cell's working (core/explain), shown as the tooltip and accessible
// description, and in full in the "Решение" window.
//
// Each screen is a file of its own (scalarscreen.cpp … swapscreen.cpp): its
// layout table (every control's objectName written once, in the row that
// gives its role and the handler a button wires), tab order, create and
// result steps and what its reset empties. What they share is
// calculatorscreen.h, with the scaffold of the one-matrix screens
// (onematrixscreen.h), the class of the two-matrix ones (twomatrixscreen.h)
// and the common pieces of their steps (steps.h).
#include <QObject>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "calculator/calculatorscreen.h"
#include "core/screen.h"
#include "core/workspace.h"

// The eight calculator screens and the workspace they share. The main window
// owns the panels and the bottom buttons; everything inside the calculator is
// here.
class CalcScreens : public QObject {
    Q_OBJECT
public:
    using ResultWindows = calc::ResultWindows;

    explicit CalcScreens(QObject *parent = nullptr);
    ~CalcScreens() override;

    void setResultWindows(ResultWindows windows) { context_.windows = windows; }

    // Builds the controls of every calculator screen into panel(screen) and
    // wires the step buttons to their handlers, each under the error guard.
    void build(const std::function<QWidget *(Screen)> &panel);
    // Chains the screens' fixed tab orders; call once the bottom buttons exist.
    void setTabOrders();

    // Returns every calculator screen to its opening state.
    void resetScreens();

    const calc::Workspace &workspace() const { return context_.ws; }
    // For tests alone: plant values to see what a step stores and what the
    // reset reads. The program only reads the workspace.
    calc::Workspace &workspaceForTesting() { return context_.ws; }

    // The window the screens sit in: the parent of the steps' message boxes.
    QWidget *window() const;

private:
    calc::StepContext context_;
    std::function<QWidget *(Screen)> panel_;  // the main window's
    std::vector<std::pair<Screen, std::unique_ptr<calc::CalculatorScreen>>> screens_;
};
