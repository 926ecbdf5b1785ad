// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the calculator window tests: enter a screen from the menu, type
// into its fields and cells as a user does, read a grid back.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "shell/mainwindow.h"
#include "uitest.h"
#include "widgets/stringgrid.h"

namespace calctest {

inline void enterScreen(const char *menuItem)
{
    QAction *item = mainWindow()->findChild<QAction *>(QString::fromLatin1(menuItem));
    QTEST_ASSERT(item);
    item->trigger();
}

inline void click(const char *name)
{
    QTest::mouseClick(mainWindow()->button(name), Qt::LeftButton);
}

using ::body;
using ::clickCell;
using ::fill;

// Clicks into a field and types `text`; false if the click gave it no focus.
[[nodiscard]] inline bool type(const char *field, const QString &text)
{
    QLineEdit *e = mainWindow()->edit(field);
    QTest::mouseClick(e, Qt::LeftButton);
    if (QApplication::focusWidget() != e)
        return false;
    QTest::keyClicks(QApplication::focusWidget(), text);
    return true;
}

// Clicks a body cell and types into it: the first key opens the cell's editor.
[[nodiscard]] inline bool typeCell(StringGrid *g, Cell at, const QString &text)
{
    clickCell(g, at);
    if (QApplication::focusWidget() != g)
        return false;
    for (QChar ch : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(ch));
    return true;
}

// The fixed column read downwards and the fixed row read across.
inline QString numbering(const StringGrid *g)
{
    QStringList down, across;
    for (int i = 0; i < g->bodyRows(); ++i)
        down << g->headerText(Qt::Vertical, i);
    for (int j = 0; j < g->bodyCols(); ++j)
        across << g->headerText(Qt::Horizontal, j);
    return down.join(' ') + " / " + across.join(' ');
}

// The name of the main window's focus widget ("" for none): the control that
// has the keyboard when the main window is active. After a modal box the
// headless platform does not always hand the activation back by itself.
inline QString focusName()
{
    QWidget *w = mainWindow()->focusWidget();
    return w ? w->objectName() : QString();
}

// Makes the main window the active one, so that clicks give the keyboard focus.
inline bool activateMainWindow()
{
    QApplication::setActiveWindow(mainWindow());
    return QTest::qWaitForWindowActive(mainWindow());
}

}  // namespace calctest
