#include <QApplication>

#include "shell/windowset.h"

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // Lets the desktop match the windows to the installed launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelgarin.Matrices"));
    app::createWindowSet();
    app::showMainWindow();
    const int rc = QApplication::exec();
    app::destroyWindowSet();
    return rc;
}
