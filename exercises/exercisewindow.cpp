#include "exercises/exercisewindow.h"

#include <QCloseEvent>

#include "shell/app.h"
#include "widgets/errorbox.h"
#include "shell/new.h"

ExerciseWindow::ExerciseWindow(const char *objectName, int clientHeight)
    : ToolWindow(objectName, QStringLiteral("Проверь себя"), 904, clientHeight,
                 Placement::CentreOnDesktop)
{
}

void ExerciseWindow::FormShow()
{
    Form1->hide();
}

void ExerciseWindow::goBack()
{
    Form1->show();
    hide();
    ui::guarded([this] { FormClose(); });
}

void ExerciseWindow::closeEvent(QCloseEvent *event)
{
    // The close box hides the window like "Назад"; while the program ends the
    // main window is gone and must not come back.
    if (Form1 && !Form1->isClosing()) {
        Form1->show();
        ui::guarded([this] { FormClose(); });
    }
    event->accept();
}
