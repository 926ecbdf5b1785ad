// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QMessageBox>

#include "shell/application.h"
#include "shell/windowset.h"
#include "widgets/a11yevents.h"

int main(int argc, char **argv)
{
    // Read by Qt when the application is made; the program's pixel sizes scale with it.
    if (const auto factor = app::scaleFactor(argc, argv))
        qputenv("QT_SCALE_FACTOR", *factor);
    QApplication application(argc, argv);
    a11y::sendVisibilityChanges(&application);
    // Lets the desktop match the windows to the installed launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelgarin.Matrices"));
    std::unique_ptr<WindowSet> windows;
    try {
        windows = std::make_unique<WindowSet>();
    } catch (const app::StartupError &e) {
        // Without its fonts every layout would be wrong: say so, and stop.
        QMessageBox::critical(nullptr, QString::fromUtf8(app::kTitleUtf8),
                              QStringLiteral("Программа не может запуститься: %1")
                                  .arg(QString::fromLocal8Bit(e.what())));
        return 1;
    }
    windows->showMainWindow();
    return QApplication::exec();
}
