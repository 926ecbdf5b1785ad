#include "exercises/exercisewindow.h"

#include <QCloseEvent>

#include "widgets/errorbox.h"

ExerciseWindow::ExerciseWindow(const char *objectName, int clientHeight, QWidget *mainWindow)
    : ToolWindow(objectName, QStringLiteral("Проверь себя"), 904, clientHeight,
                 Placement::CentreOnDesktop),
      mainWindow_(mainWindow)
{
}

void ExerciseWindow::FormShow()
{
    mainWindow_->hide();
}

void ExerciseWindow::goBack()
{
    mainWindow_->show();
    hide();
    ui::guarded([this] { FormClose(); });
}

void ExerciseWindow::closeEvent(QCloseEvent *event)
{
    // The close box hides the window like "Назад". When the program ends, the
    // main window has hidden this one first, and must not come back.
    if (isVisible()) {
        mainWindow_->show();
        ui::guarded([this] { FormClose(); });
    }
    event->accept();
}
