#pragma once
#include "core/workspace.h"
#include "widgets/toolwindow.h"

class QLabel;
class StringGrid;

// A window that shows one result matrix computed from the workspace: the
// caption Label50 over the grid StringGrid7. prepareShow computes and fills it
// whenever the window goes from hidden to shown.
class ResultWindow : public ToolWindow {
    Q_OBJECT
public:
    QLabel *Label50 = nullptr;
    StringGrid *StringGrid7 = nullptr;

    // Shows the result of the workspace as it is now. A window still open
    // from an earlier calculation is refilled and brought to the front, since
    // showing an open window would leave the old result beside new matrices.
    void present();

protected:
    // uneven: the first five rows are 24, 22, 24, 24 and 23 pixels high.
    ResultWindow(const char *objectName, const QString &caption, const QString &title,
                 QWidget *mainWindow, bool uneven);

    void createControls() override;

    // Numbers the grid for a rows x cols result, then writes mat into it.
    void showMatrix(const calc::Matrix &mat, int rows, int cols);

private:
    bool uneven_;
    QString title_;
};
