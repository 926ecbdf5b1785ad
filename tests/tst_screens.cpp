// SPDX-License-Identifier: GPL-3.0-or-later
// Every window the program opens lies wholly inside the available room of its
// screen, on a school laptop's 1366 x 768, a projector's 1600 x 1000 and a
// desk's 1920 x 1080, at every factor `--scale` takes: the program made as
// start-up makes it (the factor lowered to what fits), then each window opened
// as the pupil opens it. CTest runs this once per screen and factor
// (ZELGARIN_TEST_SCREEN=1366x768, ZELGARIN_TEST_SCALE=1.5).
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdio>

#include "calctest.h"
#include "uitest.h"
#include "widgets/solutionwindow.h"

using namespace calctest;

namespace {

QString showRect(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect globalRect(const QWidget *w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

// The shown windows of the program that leave the room of their screen.
QStringList outsideTheirScreen()
{
    QStringList out;
    for (QWidget *w : visibleNamedTopLevels()) {
        const QRect room = w->screen()->availableGeometry();
        if (!room.contains(w->frameGeometry()))
            out << QStringLiteral("%1 at %2 on %3")
                       .arg(w->objectName(), showRect(w->frameGeometry()), showRect(room));
    }
    return out;
}

// "Как получено?" on a cell of a result grid: a click on the cell, the Menu key.
bool openSolutionOf(StringGrid *grid, Cell at)
{
    QApplication::setActiveWindow(grid->window());
    if (!QTest::qWaitForWindowActive(grid->window()))
        return false;
    clickCell(grid, at);
    if (QApplication::focusWidget() != grid)
        return false;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
    return chooseFromOpenMenu(QStringLiteral("Как получено?"));
}

struct Op {
    const char *menu;
    QStringList sizeFields;  // typed with the order, in this order
    const char *create;
    const char *result;
    const char *gridA;
    const char *gridB;
    ResultWindow *(WindowSet::*window)() const;
};

const Op kOps[] = {
    {"N8",
     {"Edit10", "Edit11"},
     "BitBtn40",
     "BitBtn39",
     "StringGrid6",
     "StringGrid7",
     &WindowSet::sumWindow},
    {"N9",
     {"Edit13", "Edit12", "Edit14"},
     "BitBtn45",
     "BitBtn46",
     "StringGrid8",
     "StringGrid9",
     &WindowSet::productWindow},
    {"N10",
     {"Edit15", "Edit16"},
     "BitBtn53",
     "BitBtn55",
     "StringGrid10",
     "StringGrid11",
     &WindowSet::differenceWindow},
};

// Square matrices of `order` on the screen of `op`, filled with ones, and
// their result window opened by "Результат".
ResultWindow *openResult(const Op &op, int order)
{
    enterScreen(op.menu);
    for (const QString &f : op.sizeFields)
        if (!type(f.toLatin1().constData(), QString::number(order)))
            return nullptr;
    click(op.create);
    for (const char *g : {op.gridA, op.gridB}) {
        StringGrid *grid = mainWindow()->grid(g);
        for (int i = 0; i < grid->bodyRows(); ++i)
            for (int j = 0; j < grid->bodyCols(); ++j)
                grid->setText({i, j}, QStringLiteral("1"));
    }
    click(op.result);
    ResultWindow *shown = (windowSet->*op.window)();
    return QTest::qWaitForWindowExposed(shown) ? shown : nullptr;
}

}  // namespace

class TestScreens : public QObject {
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

    void mainWindowInside()
    {
        std::printf("screen %s, factor %s: %d x %d logical pixels of room\n",
                    qgetenv("ZELGARIN_TEST_SCREEN").constData(),
                    qgetenv("QT_SCALE_FACTOR").constData(),
                    mainWindow()->screen()->availableGeometry().width(),
                    mainWindow()->screen()->availableGeometry().height());
        const QStringList out = outsideTheirScreen();
        QVERIFY2(out.isEmpty(), qPrintable(out.join("; ")));
    }

    // The windows of the menu: the exercises, "Варианты для класса", the about window.
    void menuWindowsInside_data()
    {
        QTest::addColumn<QString>("item");
        for (const char *item : {"N18", "N23", "N3", "N21", "N22", "N26", "N25"})
            QTest::newRow(item) << QString::fromLatin1(item);
    }
    void menuWindowsInside()
    {
        QFETCH(QString, item);
        QAction *action = mainWindow()->findChild<QAction *>(item);
        QVERIFY(action);
        const QList<QWidget *> before = visibleNamedTopLevels();
        QVERIFY(chooseFromMenu(action));
        settle();
        QVERIFY(visibleNamedTopLevels() != before);
        const QStringList out = outsideTheirScreen();
        QVERIFY2(out.isEmpty(), qPrintable(out.join("; ")));
    }

    // A result window, small and as large as a grid gets, and "Решение" of
    // one of its cells: inside the screen, and never over the cell it explains.
    void resultAndSolutionInside_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("order");
        for (int op = 0; op < 3; ++op)
            for (int order : {2, 12, 60})
                QTest::addRow("%s, order %d", kOps[op].menu, order) << op << order;
    }
    void resultAndSolutionInside()
    {
        QFETCH(int, op);
        QFETCH(int, order);
        ResultWindow *shown = openResult(kOps[op], order);
        QVERIFY(shown);
        QStringList out = outsideTheirScreen();
        QVERIFY2(out.isEmpty(), qPrintable(out.join("; ")));

        StringGrid *grid = child<StringGrid>(shown, "StringGrid7");
        const QPoint opened = shown->pos();
        QVERIFY(openSolutionOf(grid, {0, 0}));
        SolutionWindow *solution = windowSet->solutionWindow();
        QTRY_VERIFY(solution->isVisible());
        out = outsideTheirScreen();
        QVERIFY2(out.isEmpty(), qPrintable(out.join("; ")));
        const QRect cell(
            grid->viewport()->mapToGlobal(grid->visualRect(grid->currentIndex()).topLeft()),
            grid->visualRect(grid->currentIndex()).size());
        QVERIFY2(!solution->frameGeometry().intersects(cell),
                 qPrintable(showRect(solution->frameGeometry()) + " over " + showRect(cell)));
        // On a laptop's screen and larger it stands beside the grid, covering none of it.
        const QRect room = solution->screen()->availableGeometry();
        if (room.width() >= 1366 && room.height() >= 768) {
            QVERIFY2(!solution->frameGeometry().intersects(globalRect(grid)),
                     qPrintable(showRect(solution->frameGeometry()) + " over " +
                                showRect(globalRect(grid))));
            // Narrow enough for the free side: the result window stays where it opened.
            QCOMPARE(shown->pos(), opened);
        }
    }

    // "Решение" of the determinant's field.
    void solutionOfAFieldInside()
    {
        enterScreen("N11");
        QVERIFY(type("Edit17", "3"));
        click("BitBtn63");
        fill(mainWindow()->grid("StringGrid12"), {"1 2 3", "4 5 6", "7 8 10"});
        click("BitBtn64");
        QLineEdit *det = mainWindow()->edit("Edit18");
        QTest::mouseClick(det, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), det);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
        QVERIFY(chooseFromOpenMenu(QStringLiteral("Как получено?")));
        SolutionWindow *solution = windowSet->solutionWindow();
        QTRY_VERIFY(solution->isVisible());
        const QStringList out = outsideTheirScreen();
        QVERIFY2(out.isEmpty(), qPrintable(out.join("; ")));
        QVERIFY2(!solution->frameGeometry().intersects(globalRect(det)),
                 qPrintable(showRect(solution->frameGeometry())));
    }
};

int main(int argc, char **argv)
{
    const QByteArray screen = qgetenv("ZELGARIN_TEST_SCREEN").isEmpty()
                                  ? QByteArray("1366x768")
                                  : qgetenv("ZELGARIN_TEST_SCREEN");
    const QList<QByteArray> wh = screen.split('x');
    QTemporaryDir dir;
    if (wh.size() != 2 || !dir.isValid())
        qFatal("ZELGARIN_TEST_SCREEN must read WIDTHxHEIGHT, not %s", screen.constData());
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(config.fileName()));
    config.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": )" + wh[0] +
                 R"(, "height": )" + wh[1] +
                 R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    bool number = false;
    const double scale =
        qEnvironmentVariable("ZELGARIN_TEST_SCALE", QStringLiteral("1")).toDouble(&number);
    if (!number)
        qFatal("ZELGARIN_TEST_SCALE must be a number");
    // As start-up makes the program: the factor lowered where the main window
    // would not fit; the tests then make their own window sets.
    Program program(argc, argv, scale);
    program.application().setAttribute(Qt::AA_Use96Dpi, true);
    program.takeWindows().reset();
    BoxWatch watch;
    boxWatch = &watch;
    TestScreens tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_screens.moc"
