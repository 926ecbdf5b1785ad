#pragma once
// Shared fixture of the window tests: headless platform, the program's window
// set, and a watch that closes every modal box so no test can hang on one.
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "shell/app.h"
#include "shell/new.h"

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
                               a->text(QAccessible::Description) + '\n' + a->text(QAccessible::Value);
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

template <class T>
T *child(QWidget *root, const QString &name)
{
    T *w = root->findChild<T *>(name);
    if (!w)
        qFatal("no widget named %s", qPrintable(name));
    return w;
}

// Fails the current test function when a box appeared that it did not take.
#define VERIFY_NO_STRAY_BOX()                                                         \
    do {                                                                              \
        const auto stray = boxWatch->take();                                          \
        QVERIFY2(stray.isEmpty(),                                                     \
                 qPrintable(stray.isEmpty() ? QString()                               \
                                            : "unexpected box: " + stray.first().text)); \
    } while (0)

// Builds the program's windows and shows the main window, as start-up does.
inline void openWindowSet()
{
    app::createWindowSet();
    app::showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    // So that every control can be found by name: start-up builds only the
    // title screen, the rest is built on first use.
    Form1->ensureScreens();
    for (ToolWindow *w : {static_cast<ToolWindow *>(Formsum), static_cast<ToolWindow *>(Formpro),
                          static_cast<ToolWindow *>(Formrazn), static_cast<ToolWindow *>(Formavtor),
                          static_cast<ToolWindow *>(Prov1), static_cast<ToolWindow *>(Form2),
                          static_cast<ToolWindow *>(Form3), static_cast<ToolWindow *>(Form4),
                          static_cast<ToolWindow *>(Form5)})
        w->ensureBuilt();
}

// Fails on a box the test did not take, then releases the windows.
inline void closeWindowSet()
{
    const auto stray = boxWatch->take();
    app::destroyWindowSet();
    QVERIFY2(stray.isEmpty(), qPrintable(stray.isEmpty() ? QString()
                                                         : "unexpected box: " + stray.first().text));
}

#define ZELGARIN_UITEST_MAIN(TestClass)                                               \
    int main(int argc, char **argv)                                                   \
    {                                                                                 \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                      \
        QApplication app(argc, argv);                                                 \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                      \
        BoxWatch watch;                                                               \
        boxWatch = &watch;                                                            \
        TestClass tc;                                                                 \
        return QTest::qExec(&tc, argc, argv);                                         \
    }
