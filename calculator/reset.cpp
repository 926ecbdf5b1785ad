// SPDX-License-Identifier: GPL-3.0-or-later
// The reset of the calculator screens, run whenever a screen is entered from
// the menu or a calculator screen is left. What a control returns to is read
// from the screens' layout tables, so the reset cannot drift from the layout.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "calculator/calcscreens.h"
#include "calculator/screens.h"
#include "widgets/explainable.h"
#include "widgets/stringgrid.h"
#include "core/workspace.h"

namespace {

// The body cells that the reset empties: rows x cols of the workspace. Most
// grids hold a rows x cols matrix; the product's second matrix is cols x colsB,
// the transpose cols x rows and the determinant's matrix cols x cols.
std::pair<int, int> clearedExtent(const calc::Workspace &ws, const char *grid)
{
    const QLatin1String name(grid);
    if (name == QLatin1String("StringGrid9"))
        return {ws.cols, ws.colsB};
    if (name == QLatin1String("StringGrid5"))
        return {ws.cols, ws.rows};
    if (name == QLatin1String("StringGrid12"))
        return {ws.cols, ws.cols};
    return {ws.rows, ws.cols};
}

}  // namespace

void CalcScreens::resetScreens()
{
    using K = layout::Kind;
    for (Screen screen : calc::kScreens) {
        for (const layout::Ctl &c : calc::screenLayout(screen)) {
            QWidget *w = widget(c.name);
            switch (c.kind) {
            case K::Edit:
            case K::OutputEdit:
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
                const auto [rows, cols] = clearedExtent(ws_, c.name);
                for (int i = 1; i <= rows; ++i)
                    for (int j = 1; j <= cols; ++j)
                        g->setCell(j, i, QString());
                if (c.kind == K::Grid)
                    g->setReadOnly(false);
                break;
            }
            case K::Button:  // the create button, and "Результат" (hidden below)
            case K::Radio: w->setEnabled(true); break;
            default: break;
            }
            // Whatever the layout starts hidden (step captions, computed values,
            // grids, "Результат", the swap screen's choice) is hidden again.
            if (c.hidden)
                w->hide();
        }
    }
}
