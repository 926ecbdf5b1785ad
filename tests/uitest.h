// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared fixture of the window tests: headless platform, the program's window
// set, and a watch that closes every modal box so no test can hang on one.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "calculator/calcscreens.h"
#include "calculator/resultwindow.h"
#include "exercises/determinantexercise.h"
#include "exercises/scalarexercise.h"
#include "exercises/twomatrixexercise.h"
#include "shell/mainwindow.h"
#include "shell/windowset.h"
#include "theory/aboutwindow.h"
#include "widgets/stringgrid.h"

// The box of an empty field or cell at a check.
inline const QString kEmpty = QStringLiteral("В поле ввода пусто.\r\nВведите число");

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    // What a screen reader got from the open box: its role and its texts
    // (name, description, value) joined by line breaks.
    QAccessible::Role role = QAccessible::NoRole;
    QString spoken;
};

// Closes each modal message box shortly after it opens (pressing its OK) and
// records what it showed. A test takes the boxes it expects with take(); any
// box left over at cleanup() is a failure.
class BoxWatch : public QObject {
public:
    BoxWatch()
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }
    QList<SeenBox> take() { return std::exchange(seen_, {}); }
    bool empty() const { return seen_.isEmpty(); }
    // Called while a modal box may be open; closes a box when one is found.
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(box);
        const QString spoken = a->text(QAccessible::Name) + '\n' +
                               a->text(QAccessible::Description) + '\n' +
                               a->text(QAccessible::Value);
        seen_.append({box->windowTitle(), box->text(), box->icon(), a->role(), spoken});
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }

private:
    QTimer timer_;
    QList<SeenBox> seen_;
};

inline BoxWatch *boxWatch = nullptr;

// The window set a test opened (openWindowSet), and what it holds.
inline WindowSet *windowSet = nullptr;
inline MainWindow *mainWindow() { return windowSet->mainWindow(); }
inline const calc::Workspace &workspace() { return mainWindow()->calculator()->workspace(); }
// Tests plant values in the workspace to see what a step stores and what the
// reset reads; the program itself only reads it through workspace().
inline calc::Workspace &writableWorkspace()
{
    return mainWindow()->calculator()->workspaceForTesting();
}
// The panel of a screen ("Panel<n>"), and the screen shown (none while the
// main window is being built).
inline QWidget *screenPanel(Screen screen) { return mainWindow()->panel(screen); }
inline void showScreen(Screen screen) { mainWindow()->showScreen(screen); }
inline std::optional<Screen> visibleScreen() { return mainWindow()->visibleScreen(); }

// Types each character into whatever has the focus then: a grid's first key
// opens the cell editor, which takes the next.
inline void typeKeys(const QString &text)
{
    for (QChar ch : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(ch));
}

// The open context menu; keys go to it while it is open.
inline QMenu *openMenu() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

// Chooses the item of the open context menu with the mouse (its text without
// the shortcut and the access-key mark); false if it is not there, or the
// menu stays open.
inline bool chooseFromOpenMenu(const QString &item)
{
    QMenu *menu = openMenu();
    if (!menu)
        return false;
    for (QAction *a : menu->actions())
        if (a->text().section('\t', 0, 0).remove('&') == item) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return !openMenu();
        }
    return false;
}

template <class T>
T *child(QWidget *root, const QString &name)
{
    T *w = root->findChild<T *>(name);
    if (!w)
        qFatal("no widget named %s", qPrintable(name));
    return w;
}

// The program's windows: every top-level widget but menus, message boxes,
// pop-ups and Qt's own parts, by name (the application lists them in the
// order of a hash of addresses, which would make no two runs alike).
inline QList<QWidget *> programWindows()
{
    QList<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!qobject_cast<QMenu *>(w) && !qobject_cast<QMessageBox *>(w) &&
            !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")) &&
            !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip))
            out << w;
    std::sort(out.begin(), out.end(),
              [](const QWidget *a, const QWidget *b) { return a->objectName() < b->objectName(); });
    return out;
}

// Whether the program has ended: the main window closed, no window of it left.
// (An open exercise window hides the main window too.)
inline bool programEnded()
{
    const QList<QWidget *> windows = programWindows();
    return std::none_of(windows.begin(), windows.end(), [](QWidget *w) { return w->isVisible(); });
}

// The program's windows that are shown now.
inline QList<QWidget *> visibleProgramWindows()
{
    QList<QWidget *> out;
    for (QWidget *w : programWindows())
        if (w->isVisible())
            out << w;
    return out;
}

// Every shown top-level window with a name but menus, message boxes included,
// in the application's order.
inline QList<QWidget *> visibleNamedTopLevels()
{
    QList<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->objectName().isEmpty() && w->isWindow() &&
            !qobject_cast<QMenu *>(w))
            out << w;
    return out;
}

// Whether w is an inner part of an item view (its viewport, headers, scroll
// bars, an open cell editor).
inline bool insideItemView(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(p))
            return true;
    return false;
}

// What the event loop does with an input before the next one, deferred
// deletes included.
inline void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Chooses a menu item of the main window as a mouse does: its menu in the
// bar, then the item. False if the item did not fire.
[[nodiscard]] inline bool chooseFromMenu(QAction *item)
{
    if (!item)
        return false;
    QMenu *menu = nullptr;
    for (QObject *o : item->associatedObjects())
        if ((menu = qobject_cast<QMenu *>(o)))
            break;
    if (!menu)
        return false;
    QSignalSpy fired(item, &QAction::triggered);
    QMenuBar *bar = mainWindow()->menuBar();
    if (QApplication::activeWindow() != bar->window()) {
        bar->window()->activateWindow();  // a user's click activates the window too
        settle();
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    settle();
    settle();
    if (!menu->isVisible())
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    settle();
    return fired.size() == 1 && !menu->isVisible();
}

// How QCOMPARE shows a cell.
inline char *toString(const Cell &at)
{
    return QTest::toString(QStringLiteral("{%1, %2}").arg(at.row).arg(at.col));
}

// The centre of a body cell.
inline QPoint cellCentre(const StringGrid *g, Cell at)
{
    const QRect r = g->visualRect(g->model()->index(at.row, at.col));
    QTEST_ASSERT(r.isValid());
    return r.center();
}

inline void clickCell(StringGrid *g, Cell at, Qt::KeyboardModifiers mods = {})
{
    QTest::mouseClick(g->viewport(), Qt::LeftButton, mods, cellCentre(g, at));
}

// Fills body cells from rows of blank-separated texts; "_" leaves a cell empty.
inline void fill(StringGrid *g, const QStringList &rowsOfCells)
{
    for (int i = 0; i < rowsOfCells.size(); ++i) {
        const QStringList cells = rowsOfCells[i].split(' ');
        for (int j = 0; j < cells.size(); ++j)
            g->setText({i, j}, cells[j] == "_" ? QString() : cells[j]);
    }
}

// The body of a grid as rows of blank-separated texts, "_" for an empty cell.
inline QStringList body(const StringGrid *g)
{
    QStringList rows;
    for (int i = 0; i < g->bodyRows(); ++i) {
        QStringList cells;
        for (int j = 0; j < g->bodyCols(); ++j) {
            const QString text = g->text({i, j});
            cells << (text.isEmpty() ? QStringLiteral("_") : text);
        }
        rows << cells.join(' ');
    }
    return rows;
}

// Whether an accessible description reads `value`: the value itself, or an
// explanation of how it was obtained that ends in it ("… = −2").
inline bool describesValue(const QString &description, const QString &value)
{
    // The working ends in the value: "… = −2", or in words "… равно минус 2".
    const QString spoken = value.startsWith('-') ? QStringLiteral("минус ") + value.mid(1) : value;
    return description == value ||
           description.endsWith(QStringLiteral(" = ") +
                                QString(value).replace('-', QChar(0x2212))) ||
           description.endsWith(QStringLiteral(" равно ") + spoken);
}

// Where a widget sits, by the names of it and its named parents: "Form1/Panel9/Edit1".
inline QString widgetPath(const QWidget *w)
{
    QString where = w->objectName();
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            where = p->objectName() + '/' + where;
    return where;
}

// Fails the current test function when a box appeared that it did not take.
#define VERIFY_NO_STRAY_BOX()                                                                      \
    do {                                                                                           \
        const auto stray = boxWatch->take();                                                       \
        QVERIFY2(                                                                                  \
            stray.isEmpty(),                                                                       \
            qPrintable(stray.isEmpty() ? QString() : "unexpected box: " + stray.first().text));    \
    } while (0)

// Builds the program's windows and shows the main window, as start-up does.
inline void openWindowSet()
{
    windowSet = new WindowSet;
    windowSet->showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    // So that every control can be found by name: start-up builds only the
    // title screen, the rest is built on first use.
    mainWindow()->ensureScreens();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *tool = qobject_cast<ToolWindow *>(w))
            tool->ensureBuilt();
}

// Fails on a box the test did not take, then releases the windows.
inline void closeWindowSet()
{
    const auto stray = boxWatch->take();
    delete std::exchange(windowSet, nullptr);
    QVERIFY2(stray.isEmpty(),
             qPrintable(stray.isEmpty() ? QString() : "unexpected box: " + stray.first().text));
}

// A new window set, as at a new start of the program.
inline void restartWindowSet()
{
    delete std::exchange(windowSet, nullptr);
    windowSet = new WindowSet;
    windowSet->showMainWindow();
}

// Runs a window test: headless unless a platform is named (so that a failing
// test can be watched on a desktop), at 96 dpi, every modal box watched.
template <class TestClass>
int runUiTest(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    BoxWatch watch;
    boxWatch = &watch;
    TestClass tc;
    return QTest::qExec(&tc, argc, argv);
}

#define ZELGARIN_UITEST_MAIN(TestClass)                                                            \
    int main(int argc, char **argv) { return runUiTest<TestClass>(argc, argv); }
