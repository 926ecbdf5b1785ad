#include <QApplication>

#include "shell/app.h"

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    app::createWindowSet();
    app::showMainWindow();
    const int rc = QApplication::exec();
    app::destroyWindowSet();
    return rc;
}
