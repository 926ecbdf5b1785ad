#include <QApplication>

#include "shell/app.h"
#include "widgets/a11yevents.h"

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    a11y::sendVisibilityChanges(&application);
    // Lets the desktop match the windows to the installed launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelgarin.Matrices"));
    app::createWindowSet();
    app::showMainWindow();
    const int rc = QApplication::exec();
    app::destroyWindowSet();
    return rc;
}
