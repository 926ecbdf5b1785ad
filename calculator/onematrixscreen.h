// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scalar, min-max, transpose, determinant and swap screens: one input
// matrix each. What they share is written here once; each screen's file keeps
// its layout table, tab order, result step and what its reset empties.
#include <span>
#include <type_traits>

#include "calculator/calculatorscreen.h"
#include "calculator/steps.h"
#include "widgets/layout.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class StringGrid;

namespace calc {

// The controls every one-matrix screen has: its dimensions, its two step
// buttons and its input grid with the caption over it. A screen's own
// controls struct derives from it and adds its results.
struct InputControls {
    QLineEdit *cols = nullptr;  // none on the determinant screen, whose
    QLineEdit *rows = nullptr;  // one order field is its own
    QPushButton *create = nullptr;
    QPushButton *compute = nullptr;
    QLabel *inputCaption = nullptr;
    StringGrid *input = nullptr;
};

// A one-matrix screen `Screen` whose controls are kept in `Controls`. Its
// table's rows call the members of Screen and keep the controls in Controls,
// the shared part's too (role<&Controls::cols>).
template <class Screen, class Controls>
class OneMatrixScreen : public CalculatorScreen {
    static_assert(std::is_base_of_v<InputControls, Controls>);

public:
    using Row = layout::Ctl<Screen, Controls>;

    OneMatrixScreen(StepContext &context, std::span<const Row> layout,
                    std::span<const char *const> tabOrder = {})
        : CalculatorScreen(context), layout_(layout), tabOrder_(tabOrder)
    {
    }

    void build(QWidget *panel) override
    {
        buildControls(panel, layout_, static_cast<Screen &>(*this), ui_);
        built();
    }
    std::span<const char *const> tabOrder() const override { return tabOrder_; }

protected:
    template <auto M>
    static constexpr auto role = &layout::role<M, Controls>;

    // Once the controls are made: the input grid's texts are parsed as they
    // are typed, as decimals.
    virtual void built() { parseAsTyped(ui_.input, parsedA_); }

    // The create step: a rows x cols matrix, its grid shown alone.
    void create()
    {
        steps::runCreateStep(window(), ws_,
                             {.cols = ui_.cols,
                              .rows = ui_.rows,
                              .create = ui_.create,
                              .compute = ui_.compute,
                              .grids = {ui_.input},
                              .shown = {ui_.inputCaption}});
    }

    Controls ui_;

private:
    std::span<const Row> layout_;
    std::span<const char *const> tabOrder_;
};

}  // namespace calc
