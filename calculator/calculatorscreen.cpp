// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/calculatorscreen.h"

#include <QAbstractItemModel>
#include <QLineEdit>

#include "widgets/stringgrid.h"

namespace calc {

// Parses grid texts into a screen's caches as they change, and puts the screen's controls back to
// their opening state. parseAsTyped() connects a grid's model to a cache and records the
// connection; the destructor cuts those connections, because their lambdas hold references to
// caches that die with the screen while a grid may live on. reset() walks the controls kept by
// buildControls() and treats each by its layout kind.
CalculatorScreen::~CalculatorScreen()
{
    for (const QMetaObject::Connection &c : typing_)
        QObject::disconnect(c);
}

namespace {

template <class Value>
QMetaObject::Connection parseChangedTexts(StringGrid *grid, ParseCache<Value> &cache)
{
    return QObject::connect(
        grid->model(), &QAbstractItemModel::dataChanged, grid,
        [grid, &cache](const QModelIndex &from, const QModelIndex &to) {
            // Cells are keyed row by row: with 3 body columns, cell (1, 2) goes to slot 1 * 3 + 2
            // = 5. Both corners of the changed range are inclusive.
            const auto cols = std::size_t(grid->bodyCols());
            for (int r = from.row(); r <= to.row(); ++r)
                for (int c = from.column(); c <= to.column(); ++c)
                    cache.prepare(std::size_t(r) * cols + std::size_t(c), grid->text({r, c}));
        });
}

}  // namespace

void CalculatorScreen::parseAsTyped(StringGrid *grid, ParseCache<num::Decimal> &cache)
{
    typing_.push_back(parseChangedTexts(grid, cache));
}

void CalculatorScreen::parseAsTyped(StringGrid *grid, ParseCache<int> &cache)
{
    typing_.push_back(parseChangedTexts(grid, cache));
}

std::pair<int, int> CalculatorScreen::clearedExtent(const StringGrid *) const
{
    return {ws_.rows, ws_.cols};
}

void CalculatorScreen::reset()
{
    using K = layout::Kind;
    for (const auto &[plan, w] : controls_) {
        switch (plan.kind) {
        case K::Edit:
        case K::OutputEdit:
            // The cast relies on the plan's kind matching the widget made from that row.
            static_cast<QLineEdit *>(w)->clear();
            w->setToolTip(QString());
            w->setEnabled(true);
            break;
        case K::Grid:
        case K::ResultGrid: {
            auto *g = static_cast<StringGrid *>(w);
            // An open editor would write its text back when the grid hides.
            g->discardOpenEditor();
            g->setExplainer({}, nullptr);  // its result is gone
            g->setHighlights({});
            // The extent comes from the workspace, so its dimensions must still be those the grid
            // was filled with.
            const auto [rows, cols] = clearedExtent(g);
            for (int i = 0; i < rows; ++i)
                for (int j = 0; j < cols; ++j)
                    g->setText({i, j}, QString());
            // A result grid keeps its read-only state; only input grids are opened for typing
            // again.
            if (plan.kind == K::Grid)
                g->setReadOnly(false);
            break;
        }
        case K::Button:  // the create button, and "Результат" (hidden below)
        case K::Radio: w->setEnabled(true); break;
        default: break;
        }
        // Whatever the layout starts hidden (step captions, computed values,
        // grids, "Результат", the swap screen's choice) is hidden again.
        if (plan.hidden)
            w->hide();
    }
}

}  // namespace calc
