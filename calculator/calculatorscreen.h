// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the eight calculator screens share: the context their steps work in
// and the base class each screen's file derives from (through
// OneMatrixScreen, onematrixscreen.h, or TwoMatrixScreen, twomatrixscreen.h).
// The steps several screens run alike are in steps.h, their texts in
// screentexts.h.
#include <QMetaObject>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/decimal.h"
#include "core/numconv.h"
#include "core/parsecache.h"
#include "core/workspace.h"
#include "widgets/layout.h"

class ResultWindow;
class SolutionView;
class StringGrid;
class QWidget;

namespace calc {

// Where the sum, the product and the difference are shown.
struct ResultWindows {
    ResultWindow *sum = nullptr;
    ResultWindow *product = nullptr;
    ResultWindow *difference = nullptr;
    // Where "Как получено?" shows how a result was obtained.
    SolutionView *solution = nullptr;
};

// What every step of every screen works on; the screens' owner keeps it.
struct StepContext {
    Workspace ws;
    ResultWindows windows;
    // The window the screens sit in: the parent of the steps' message boxes.
    std::function<QWidget *()> window;
};

// One calculator screen: its controls (made from its layout table, each kept
// in its role), its create and result steps and its reset. Each screen is
// written in a file of its own; this is what they have in common.
class CalculatorScreen {
public:
    explicit CalculatorScreen(StepContext &context) : context_(context), ws_(context.ws) {}
    virtual ~CalculatorScreen();
    CalculatorScreen(const CalculatorScreen &) = delete;
    CalculatorScreen &operator=(const CalculatorScreen &) = delete;

    // Makes the screen's controls in `panel` and wires its step buttons.
    virtual void build(QWidget *panel) = 0;
    // The screen's fixed tab order, by objectName (bottom buttons included);
    // empty where creation order is the order.
    virtual std::span<const char *const> tabOrder() const { return {}; }

    // Back to the opening state: fields emptied and enabled, the cells the
    // workspace's extent covers emptied, results' explanations gone, input
    // grids editable, and whatever the layout starts hidden hidden again.
    void reset();

protected:
    // Makes the controls of `table` (layout::build) and keeps what the reset
    // needs of them.
    template <class Owner, class Roles>
    void buildControls(QWidget *panel, std::span<const layout::Ctl<Owner, Roles>> table,
                       Owner &owner, Roles &roles)
    {
        const std::vector<QWidget *> made = layout::build(panel, table, owner, roles);
        for (std::size_t i = 0; i < made.size(); ++i)
            controls_.push_back({table[i].plan(), made[i]});
    }
    template <class Owner, class Roles, std::size_t N>
    void buildControls(QWidget *panel, const layout::Ctl<Owner, Roles> (&table)[N], Owner &owner,
                       Roles &roles)
    {
        buildControls(panel, std::span<const layout::Ctl<Owner, Roles>>(table), owner, roles);
    }

    // The body cells (rows, cols) that the reset empties in `grid`; most
    // grids hold the workspace's rows x cols.
    virtual std::pair<int, int> clearedExtent(const StringGrid *grid) const;

    QWidget *window() const { return context_.window(); }
    const ResultWindows &windows() const { return context_.windows; }

    StepContext &context_;
    Workspace &ws_;
    // The values of the screen's input grids (steps::readGrid): of its first
    // (or only) grid, its second, and the determinant's.
    ParseCache<num::Decimal> parsedA_{num::Decimal::parse};
    ParseCache<num::Decimal> parsedB_{num::Decimal::parse};
    ParseCache<int> parsedInts_{num::parseInt};
    // Parses what is typed into `grid` into `cache` as it changes, so that the
    // result step finds the texts read (ParseCache::prepare).
    void parseAsTyped(StringGrid *grid, ParseCache<num::Decimal> &cache);
    void parseAsTyped(StringGrid *grid, ParseCache<int> &cache);

private:
    std::vector<std::pair<layout::Plan, QWidget *>> controls_;
    std::vector<QMetaObject::Connection> typing_;
};

// The eight screens, each made in its own file.
std::unique_ptr<CalculatorScreen> makeScalarScreen(StepContext &context);
std::unique_ptr<CalculatorScreen> makeMinMaxScreen(StepContext &context);
std::unique_ptr<CalculatorScreen> makeTransposeScreen(StepContext &context);
std::unique_ptr<CalculatorScreen> makeSumScreen(StepContext &context);
std::unique_ptr<CalculatorScreen> makeProductScreen(StepContext &context);
std::unique_ptr<CalculatorScreen> makeDifferenceScreen(StepContext &context);
std::unique_ptr<CalculatorScreen> makeDeterminantScreen(StepContext &context);
std::unique_ptr<CalculatorScreen> makeSwapScreen(StepContext &context);

}  // namespace calc
