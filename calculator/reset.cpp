// The reset of the calculator screens, run whenever a screen is entered from
// the menu or a calculator screen is left. What a control returns to is read
// from the screens' layout tables, so the reset cannot drift from the layout.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "calculator/calcscreens.h"
#include "calculator/screens.h"
#include "widgets/stringgrid.h"
#include "core/workspace.h"

namespace {

// The body cells that the reset empties: rows x cols of the workspace. Most
// grids hold an m x n matrix; the product's second matrix is n x p, the
// transpose n x m and the determinant's matrix n x n.
std::pair<int, int> clearedExtent(const char *grid)
{
    const QLatin1String name(grid);
    if (name == QLatin1String("StringGrid9"))
        return {calc::n, calc::p};
    if (name == QLatin1String("StringGrid5"))
        return {calc::n, calc::m};
    if (name == QLatin1String("StringGrid12"))
        return {calc::n, calc::n};
    return {calc::m, calc::n};
}

}  // namespace

void CalcScreens::resetScreens()
{
    using K = layout::Kind;
    for (int screen : calc::kScreens) {
        for (const layout::Ctl &c : calc::screenLayout(screen)) {
            QWidget *w = panels_[screen]->findChild<QWidget *>(QString::fromLatin1(c.name));
            switch (c.kind) {
            case K::Edit:
            case K::OutputEdit:
                static_cast<QLineEdit *>(w)->clear();
                w->setEnabled(true);
                break;
            case K::Grid:
            case K::ResultGrid: {
                auto *g = static_cast<StringGrid *>(w);
                // An open editor would write its text back when the grid hides.
                g->discardOpenEditor();
                const auto [rows, cols] = clearedExtent(c.name);
                for (int i = 1; i <= rows; ++i)
                    for (int j = 1; j <= cols; ++j)
                        g->setCell(j, i, QString());
                if (c.kind == K::Grid)
                    g->setReadOnly(false);
                break;
            }
            case K::Button:  // the create button, and "Результат" (hidden below)
            case K::Radio:
                w->setEnabled(true);
                break;
            default:
                break;
            }
            // Whatever the layout starts hidden (step captions, computed values,
            // grids, "Результат", the swap screen's choice) is hidden again.
            if (c.hidden)
                w->hide();
        }
    }
}
