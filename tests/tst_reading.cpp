// SPDX-License-Identifier: GPL-3.0-or-later
// What the pupil reads back: a result he can always see again, and the
// "Решение" window where he can read it beside what it explains.
#include <QMenu>
#include <QPushButton>

#include "calctest.h"
#include "uitest.h"
#include "widgets/solutionwindow.h"

using namespace calctest;

namespace {

QWidget *focus() { return QApplication::focusWidget(); }

QMenu *openMenu() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

// Chooses the item of the open context menu with the mouse.
bool chooseFromOpenMenu(const QString &item)
{
    QMenu *menu = openMenu();
    if (!menu)
        return false;
    for (QAction *a : menu->actions())
        if (a->text() == item) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return !openMenu();
        }
    return false;
}

// "Как получено?" on a cell of a result grid: a click on the cell, the Menu key.
bool openSolutionOf(StringGrid *grid, int col, int row)
{
    QApplication::setActiveWindow(grid->window());
    if (!QTest::qWaitForWindowActive(grid->window()))
        return false;
    clickCell(grid, col, row);
    if (focus() != grid)
        return false;
    QTest::keyClick(focus(), Qt::Key_Menu);
    return chooseFromOpenMenu(QStringLiteral("Как получено?"));
}

}  // namespace

class TestReading : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        openWindowSet();
        QVERIFY(activateMainWindow());
    }
    void cleanup()
    {
        VERIFY_NO_STRAY_BOX();
        closeWindowSet();
    }

    // A result window closed while its screen shows gives "Результат" back:
    // it shows the result again, computed from the grids as they stand (the
    // sum's stay editable). "Решение" of one of its cells closes with it.
    // The only way back used to be leaving the screen, which emptied both
    // matrices.
    void closedResultCanBeShownAgain_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("create");
        QTest::addColumn<QString>("compute");
        QTest::addColumn<QString>("gridA");
        QTest::addColumn<QString>("gridB");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("again");  // after B(1,1) is typed anew, where it can be
        QTest::newRow("sum") << "N8" << QStringList{"Edit10", "Edit11"} << "BitBtn40"
                             << "BitBtn39"
                             << "StringGrid6"
                             << "StringGrid7"
                             << "Formsum"
                             << "3"
                             << "11";
        QTest::newRow("product") << "N9" << QStringList{"Edit12", "Edit13", "Edit14"}
                                 << "BitBtn45"
                                 << "BitBtn46"
                                 << "StringGrid8"
                                 << "StringGrid9"
                                 << "Formpro"
                                 << "2"
                                 << "2";
        QTest::newRow("difference") << "N10" << QStringList{"Edit15", "Edit16"} << "BitBtn53"
                                    << "BitBtn55"
                                    << "StringGrid10"
                                    << "StringGrid11"
                                    << "Formrazn"
                                    << "-1"
                                    << "-1";
    }
    void closedResultCanBeShownAgain()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, fields);
        QFETCH(QString, create);
        QFETCH(QString, compute);
        QFETCH(QString, gridA);
        QFETCH(QString, gridB);
        QFETCH(QString, window);
        QFETCH(QString, first);
        QFETCH(QString, again);
        enterScreen(menu.toLatin1());
        for (const QString &f : fields)
            QVERIFY(type(f.toLatin1(), "1"));
        click(create.toLatin1());
        StringGrid *a = mainWindow()->grid(gridA.toLatin1());
        StringGrid *b = mainWindow()->grid(gridB.toLatin1());
        QVERIFY(typeCell(a, 1, 1, "1"));
        QVERIFY(typeCell(b, 1, 1, "2"));
        click(compute.toLatin1());
        auto *shown = child<ResultWindow>(mainWindow(), window);
        QVERIFY(shown->isVisible());
        StringGrid *out = child<StringGrid>(shown, "StringGrid7");
        QCOMPARE(body(out), QStringList{first});
        SolutionWindow *solution = windowSet->solutionWindow();
        QVERIFY(openSolutionOf(out, 1, 1));
        QTRY_VERIFY(solution->isVisible());

        // The close box (Escape in the window does the same).
        QApplication::setActiveWindow(shown);
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QTest::keyClick(shown->focusWidget() ? shown->focusWidget() : shown, Qt::Key_Escape);
        QVERIFY(!shown->isVisible());
        QVERIFY(!solution->isVisible());
        QPushButton *result = mainWindow()->button(compute.toLatin1());
        QVERIFY(result->isVisible());
        QVERIFY(result->isEnabled());
        QCOMPARE(body(a), QStringList{"1"});
        QCOMPARE(body(b), QStringList{"2"});

        QVERIFY(activateMainWindow());
        if (!b->isReadOnly())
            QVERIFY(typeCell(b, 1, 1, "10"));
        click(compute.toLatin1());
        QVERIFY(shown->isVisible());
        QCOMPARE(body(out), QStringList{again});
        QVERIFY(!result->isEnabled());
    }
};

ZELGARIN_UITEST_MAIN(TestReading)
#include "tst_reading.moc"
