// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>

#include "core/workspace.h"
#include "widgets/explainable.h"
#include "widgets/toolwindow.h"

class QLabel;
class SolutionView;
class StringGrid;

// A window that shows one result matrix (the sum, the product or the
// difference): a title over the grid.
class ResultWindow : public ToolWindow {
    Q_OBJECT
public:
    struct Kind {
        const char *objectName;
        QString caption;  // of the window
        QString title;    // over the grid
        bool unevenRows;  // the first body rows are 22, 24, 24 and 23 pixels high
    };
    ResultWindow(const Kind &kind, QWidget *mainWindow);

    // Shows the rows x cols result. A window still open from an earlier
    // calculation is refilled and brought to the front, since an old result
    // beside new matrices would be read as theirs.
    // Each cell tells how it was obtained through `explainer`, its "Решение"
    // opening in `solution`.
    // `task` goes with the explanations; its title is the window's caption.
    void present(const calc::Matrix &result, int rows, int cols, explain::CellExplainer explainer,
                 SolutionView *solution, explain::Task task = {});

signals:
    // The pupil closed the window (its close box or Escape); a "Решение"
    // that explained one of its cells has closed with it.
    void closed();

protected:
    void createControls() override;
    void closeEvent(QCloseEvent *event) override;

private:
    const QString title_;
    const bool unevenRows_;
    QLabel *titleLabel_ = nullptr;      // Label50
    StringGrid *resultGrid_ = nullptr;  // StringGrid7
    SolutionViewPointer solution_;
};
