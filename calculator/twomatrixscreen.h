// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sum, product and difference screens: one class, told apart by the
// kind each screen's file writes.
#include <span>
#include <utility>

#include "calculator/calculatorscreen.h"
#include "calculator/steps.h"
#include "core/explain.h"
#include "core/workspace.h"
#include "widgets/layout.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class ResultWindow;
class StringGrid;

namespace calc {

// The controls of the sum, product and difference screens: two input grids,
// whose result goes to a result window.
struct TwoMatrixControls {
    QLineEdit *cols = nullptr;   // of A (and of B, but on the product screen)
    QLineEdit *rows = nullptr;   // of A and B
    QLineEdit *colsB = nullptr;  // the product screen's columns of B
    QPushButton *create = nullptr;
    QPushButton *compute = nullptr;
    QLabel *captionA = nullptr;
    StringGrid *a = nullptr;
    QLabel *captionB = nullptr;
    StringGrid *b = nullptr;
};

// The sum, product and difference screens: one class, told apart by their
// kind, which each screen's file writes.
class TwoMatrixScreen final : public CalculatorScreen {
public:
    using Row = layout::Ctl<TwoMatrixScreen, TwoMatrixControls>;
    struct Kind {
        std::span<const Row> layout;
        std::span<const char *const> tabOrder;
        // The create step: the common one, or the product's own.
        void (*create)(QWidget *window, Workspace &ws, const TwoMatrixControls &ui);
        // The shape of B from the workspace's dimensions.
        std::pair<int, int> (*shapeB)(const Workspace &ws);
        ResultWindow *ResultWindows::*window;
        Matrix (*operation)(const Matrix &a, const Matrix &b);
        explain::Text (*explain)(const Matrix &a, const Matrix &b, int row, int col,
                                 explain::Form form);
        bool inputsStayEditable;
    };

    TwoMatrixScreen(StepContext &context, const Kind &kind) : CalculatorScreen(context), kind_(kind)
    {
    }

    void build(QWidget *panel) override;
    std::span<const char *const> tabOrder() const override { return kind_.tabOrder; }

    // The step buttons' handlers.
    void create();
    void compute();

private:
    std::pair<int, int> clearedExtent(const StringGrid *grid) const override;

    const Kind &kind_;
    TwoMatrixControls ui_;
};

namespace steps {

// The create step of the sum and the difference: A and B both rows x cols.
void createSameShape(QWidget *window, Workspace &ws, const TwoMatrixControls &ui);
// B of the sum and the difference: the workspace's rows x cols.
std::pair<int, int> sameShape(const Workspace &ws);

}  // namespace steps

}  // namespace calc
