// SPDX-License-Identifier: GPL-3.0-or-later
// Makes content/screenshots/calculator.png: the scalar calculator screen with a
// worked example, drawn headless with the program's own fonts.
// Usage: zelgarin_screenshot <output.png>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "shell/windowset.h"
#include "shell/mainwindow.h"
#include "widgets/stringgrid.h"

int main(int argc, char **argv)
{
    // The count includes the program's own name, so 2 means exactly one output path. A wrong call
    // exits with 2, apart from the 1 of a failed save.
    if (argc != 2) {
        qWarning("usage: %s <output.png>", argv[0]);
        return 2;
    }
    // Qt picks its platform plugin while QApplication is being constructed, so this must come
    // first; it also overrides a value set by the caller.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    WindowSet windows;
    windows.showMainWindow();
    MainWindow *main = windows.mainWindow();
    main->findChild<QAction *>(QStringLiteral("N5"))->trigger();
    main->edit("Edit1")->setText(QStringLiteral("3"));
    main->edit("Edit2")->setText(QStringLiteral("3"));
    main->edit("Edit3")->setText(QStringLiteral("4"));
    main->button("BitBtn25")->click();
    const char *cells[3][3] = {{"2", "-1", "0"}, {"1,5", "3", "7"}, {"0", "-2,25", "5"}};
    StringGrid *grid = main->grid("StringGrid1");
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            grid->setText({i, j}, QString::fromLatin1(cells[i][j]));
    main->button("BitBtn26")->click();
    // Lets events still queued by the clicks and edits run before the window is grabbed.
    QApplication::processEvents();
    const bool saved = main->grab().save(QString::fromLocal8Bit(argv[1]));
    return saved ? 0 : 1;
}
