// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/resultwindow.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>

#include "calculator/gridio.h"
#include "core/formulaspeech.h"
#include "widgets/look.h"
#include "widgets/stringgrid.h"

ResultWindow::ResultWindow(const Kind &kind, QWidget *mainWindow)
    : ToolWindow(kind.objectName, kind.caption, 519, 387, Placement::CentreOnMainWindow, mainWindow,
                 Owner::MainWindow),
      title_(kind.title), unevenRows_(kind.unevenRows)
{
}

void ResultWindow::createControls()
{
    titleLabel_ = new QLabel(title_, this);
    titleLabel_->setObjectName(QStringLiteral("Label50"));
    titleLabel_->setFont(look::monoBold(27));
    look::setTextColor(titleLabel_, look::kBlack);
    titleLabel_->setGeometry(14, 20, 304, 31);
    titleLabel_->adjustSize();  // the longer titles need more than the sum's 304 px

    resultGrid_ = new StringGrid(this);
    resultGrid_->setObjectName(QStringLiteral("StringGrid7"));
    resultGrid_->setFont(look::font(look::Face::Sans, 16));
    // Read-only rather than disabled: a large result can still be scrolled.
    resultGrid_->setReadOnly(true);
    resultGrid_->setGeometry(33, 58, 451, 319);
    // The title labels the grid, for a voice too: it is read once, as the
    // grid's name, not a second time as a loose text of the window. Its
    // letters are read as on the screens ("а и бэ").
    const QString spoken = formula::speakLetters(title_);
    titleLabel_->setAccessibleName(spoken);
    titleLabel_->setBuddy(resultGrid_);
    resultGrid_->setAccessibleName(spoken.endsWith(':') ? spoken.chopped(1) : spoken);
}

void ResultWindow::present(const calc::Matrix &result, int rows, int cols,
                           explain::CellExplainer explainer, SolutionView *solution,
                           explain::Task task)
{
    ensureBuilt();
    calc::steps::numberGrid(resultGrid_, rows, cols);
    if (unevenRows_) {
        // Row 0 is the fixed row (24 px); the body rows follow.
        const int heights[] = {22, 24, 24, 23};
        QHeaderView *v = resultGrid_->verticalHeader();
        for (int r = 0; r < 4 && r < rows; ++r)
            v->resizeSection(r, heights[r]);
    }
    calc::steps::writeGrid(resultGrid_, result);
    task.title = windowTitle();
    resultGrid_->setExplainer(std::move(explainer), solution, std::move(task));
    solution_ = solution;
    show();
    raise();
    activateWindow();
}

void ResultWindow::closeEvent(QCloseEvent *event)
{
    ToolWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    // Its working would stand alone, explaining a cell no longer shown.
    if (solution_)
        solution_->forget(resultGrid_);
    emit closed();
}
