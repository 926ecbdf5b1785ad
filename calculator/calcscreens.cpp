// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/calcscreens.h"

#include <QWidget>

#include "widgets/layout.h"

// Makes the eight screens over one shared step context and runs tab orders and resets across them
// as a group. build() has to come first: it stores the panel lookup that setTabOrders() and
// window() call and fills the list both loops walk. The window callback is set here but resolved
// only when a step asks, because no panel is known yet.
CalcScreens::CalcScreens(QObject *parent) : QObject(parent)
{
    context_.window = [this] { return window(); };
}

CalcScreens::~CalcScreens() = default;

void CalcScreens::build(const std::function<QWidget *(Screen)> &panel)
{
    panel_ = panel;
    using Make = std::unique_ptr<calc::CalculatorScreen> (*)(calc::StepContext &);
    const std::pair<Screen, Make> screens[] = {
        {Screen::Scalar, calc::makeScalarScreen},
        {Screen::MinMax, calc::makeMinMaxScreen},
        {Screen::Transpose, calc::makeTransposeScreen},
        {Screen::Sum, calc::makeSumScreen},
        {Screen::Product, calc::makeProductScreen},
        {Screen::Difference, calc::makeDifferenceScreen},
        {Screen::Determinant, calc::makeDeterminantScreen},
        {Screen::Swap, calc::makeSwapScreen},
    };
    for (const auto &[screen, make] : screens) {
        // Each screen refers to this one context_, which is declared before screens_ and so
        // outlives them.
        screens_.emplace_back(screen, make(context_));
        screens_.back().second->build(panel(screen));
    }
}

void CalcScreens::setTabOrders()
{
    for (const auto &[screen, s] : screens_)
        layout::setTabOrder(panel_(screen), s->tabOrder());
}

void CalcScreens::resetScreens()
{
    for (const auto &[screen, s] : screens_)
        s->reset();
}

QWidget *CalcScreens::window() const { return panel_(Screen::Scalar)->window(); }
