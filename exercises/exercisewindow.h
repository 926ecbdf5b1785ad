#pragma once
#include "widgets/toolwindow.h"

// What the five "Проверь себя" windows share: while one is visible the main
// window is hidden; leaving it ("Назад" or its close box) shows the main window
// again with the screen it had.
class ExerciseWindow : public ToolWindow {
    Q_OBJECT
public:
    // `mainWindow` is hidden while this window shows and shown again after.
    ExerciseWindow(const char *objectName, int clientHeight, QWidget *mainWindow);

    // Back to the main window ("Назад" and the close box both come here).
    void goBack();

protected:
    void FormShow() override;
    // Resets the window for its next opening; the exercises add their own steps.
    virtual void FormClose() {}
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *mainWindow_;
};
