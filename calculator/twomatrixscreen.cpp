// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/twomatrixscreen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calculator/resultwindow.h"
#include "widgets/stringgrid.h"

namespace calc {

namespace steps {

void createSameShape(QWidget *window, Workspace &ws, const TwoMatrixControls &ui)
{
    runCreateStep(window, ws,
                  {.cols = ui.cols,
                   .rows = ui.rows,
                   .create = ui.create,
                   .compute = ui.compute,
                   .grids = {ui.a, ui.b},
                   .shown = {ui.captionA, ui.captionB},
                   .sizeB = true});
}

std::pair<int, int> sameShape(const Workspace &ws) { return {ws.rows, ws.cols}; }

}  // namespace steps

void TwoMatrixScreen::build(QWidget *panel)
{
    buildControls(panel, kind_.layout, *this, ui_);
    parseAsTyped(ui_.a, parsedA_);
    parseAsTyped(ui_.b, parsedB_);
    // The result is the pupil's to see again: a window closed while its
    // screen shows gives "Результат" back, which computes it anew from the
    // grids as they stand. (A screen not showing is reset when entered.)
    if (ResultWindow *shown = windows().*kind_.window)
        QObject::connect(shown, &ResultWindow::closed, ui_.compute, [this] {
            if (ui_.compute->isVisible())
                ui_.compute->setEnabled(true);
        });
}

void TwoMatrixScreen::create() { kind_.create(window(), ws_, ui_); }

void TwoMatrixScreen::compute()
{
    const auto [bRows, bCols] = kind_.shapeB(ws_);
    steps::runWindowStep(window(), ws_, windows().solution,
                         {.gridA = ui_.a,
                          .gridB = ui_.b,
                          .parsedA = &parsedA_,
                          .parsedB = &parsedB_,
                          .compute = ui_.compute,
                          .bRows = bRows,
                          .bCols = bCols,
                          .window = windows().*kind_.window,
                          .operation = kind_.operation,
                          .explain = kind_.explain,
                          .inputsStayEditable = kind_.inputsStayEditable});
}

std::pair<int, int> TwoMatrixScreen::clearedExtent(const StringGrid *grid) const
{
    return grid == ui_.b ? kind_.shapeB(ws_) : std::pair{ws_.rows, ws_.cols};
}

}  // namespace calc
