// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The storm's harness: a crash report that names the event under way, the
// walk over the widgets a user can reach, and input as a keyboard and a mouse
// give it, each followed by what the event loop does with it.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <unistd.h>

#include "shell/mainwindow.h"
#include "uitest.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __sanitizer_set_death_callback(void (*callback)(void));
#endif

namespace storm {

// Names the event under way when the process dies: a fatal signal, an
// exception that reaches std::terminate, or a sanitizer's report. The signal
// handlers and the sanitizer's callback take no argument, so what they write
// is held here, in static members only this class touches.
class CrashReport {
public:
    // Installs the handlers; once per process.
    static void install()
    {
        for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
            struct sigaction action = {};
            action.sa_handler = onFatalSignal;
            sigemptyset(&action.sa_mask);
            ::sigaction(signal, &action, &previous_[signal]);
        }
        // An exception that escapes a handler ends in terminate, then abort.
        std::set_terminate([] {
            const char text[] = "\n*** an exception escaped to std::terminate\n";
            [[maybe_unused]] auto r = ::write(2, text, sizeof text - 1);
            std::abort();
        });
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizers end the process without a signal.
        __sanitizer_set_death_callback(write);
#endif
    }

    // What a report names from now on (printf-style; cut to the buffer).
    template <class... Args>
    static void setContext(const char *format, Args... args)
    {
        std::snprintf(context_, sizeof context_, format, args...);
    }

private:
    // Only calls that are safe in a dying process.
    static void write()
    {
        const char head[] = "\n*** storm died during: ";
        [[maybe_unused]] auto r1 = ::write(2, head, sizeof head - 1);
        [[maybe_unused]] auto r2 = ::write(2, context_, std::strlen(context_));
        [[maybe_unused]] auto r3 = ::write(2, "\n", 1);
    }

    // Names the event, then goes on to the handler it found (the test
    // library's, which prints a stack trace).
    static void onFatalSignal(int signal)
    {
        write();
        ::sigaction(signal, &previous_[signal], nullptr);
        ::raise(signal);
    }

    static inline char context_[1024] = "storm not started";
    static inline struct sigaction previous_[NSIG];
};

// The headless platform says so each time a window is raised or grabs the
// keyboard; thousands of these would bury the storm's own report. While an
// object of this class lives, those warnings are dropped and every other
// message goes to the handler it replaced.
class PlatformNoiseFilter {
public:
    PlatformNoiseFilter() { previous_ = qInstallMessageHandler(filter); }
    ~PlatformNoiseFilter() { qInstallMessageHandler(previous_); }
    PlatformNoiseFilter(const PlatformNoiseFilter &) = delete;
    PlatformNoiseFilter &operator=(const PlatformNoiseFilter &) = delete;

private:
    static void filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg &&
            message.startsWith(QLatin1String("This plugin does not support")))
            return;
        previous_(type, context, message);
    }

    // The message handler takes no argument either.
    static inline QtMessageHandler previous_ = nullptr;
};

inline const QString kExit = QStringLiteral("Выход");

// Keys a user might press in a field or cell: characters with their key code,
// and keys that type nothing.
struct Key {
    Qt::Key key;
    QString text;  // empty for keys that type nothing
};

// A widget and its parents, for a failure report: "QLineEdit < StringGrid3 (hidden) < Panel10".
inline QString ancestry(const QWidget *w)
{
    QStringList chain;
    for (; w; w = w->parentWidget())
        chain << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                            : w->objectName()) +
                     (w->isVisibleTo(w->window()) || w->isWindow() ? QString()
                                                                   : QStringLiteral(" (hidden)"));
    return chain.join(QStringLiteral(" < "));
}

inline QString withoutAccelerator(QString text) { return text.remove(u'&'); }

// The main window's screens, found by their names.
inline QList<QWidget *> screens()
{
    static const QRegularExpression name(QStringLiteral("\\APanel\\d+\\z"));
    return mainWindow()->findChildren<QWidget *>(name);
}

inline bool isExitButton(const QWidget *w)
{
    auto *b = qobject_cast<const QAbstractButton *>(w);
    return b && withoutAccelerator(b->text()) == kExit;
}

// A button that ends the storm's run or opens a dialog of the system's
// ("Печать…", "Сохранить в PDF…": an ellipsis asks for more), which no
// random event would ever answer: never pressed.
inline bool isKeptFromStorm(const QWidget *w)
{
    auto *b = qobject_cast<const QAbstractButton *>(w);
    return b && (isExitButton(b) || b->text().endsWith(QChar(0x2026)));
}

// Buttons and radio buttons a user can click in `window`; "Выход" and the
// buttons of system dialogs never.
inline QList<QAbstractButton *> clickableButtons(QWidget *window)
{
    QList<QAbstractButton *> out;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->isEnabled() && !isKeptFromStorm(b) && !insideItemView(b))
            out << b;
    return out;
}

// Fields and grids a user can click into.
inline QList<QWidget *> clickableFields(QWidget *window)
{
    QList<QWidget *> out;
    for (QLineEdit *e : window->findChildren<QLineEdit *>())
        if (e->isVisible() && e->isEnabled() && !insideItemView(e))
            out << e;
    for (QAbstractItemView *v : window->findChildren<QAbstractItemView *>())
        if (v->isVisible() && v->isEnabled() && v->model() && v->model()->rowCount() > 0 &&
            v->model()->columnCount() > 0)
            out << v;
    return out;
}

// Menu items that do something other than end the program.
inline QList<QAction *> menuItems()
{
    QList<QAction *> out;
    for (QAction *top : mainWindow()->menuBar()->actions())
        if (QMenu *menu = top->menu())
            for (QAction *a : menu->actions())
                if (!a->isSeparator() && a->isEnabled() && a->isVisible() && !a->menu() &&
                    withoutAccelerator(a->text()) != kExit)
                    out << a;
    return out;
}

// A user's click also activates the window it lands in.
inline void activate(QWidget *window)
{
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        settle();
    }
}

// A click, and what the event loop does with it before the next event.
inline void click(QWidget *w, QPoint at = {})
{
    activate(w->window());
    QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
    settle();
}

// One keystroke, and what the event loop does with it before the next one
// (work that Qt queues, such as closing a cell editor, runs only then).
inline void sendKey(QWidget *to, const Key &k, Qt::KeyboardModifiers mods = {})
{
    if (!to)
        return;
    QTest::sendKeyEvent(QTest::Press, to, k.key, k.text, mods);
    // The press may have handed the focus on (a cell opens its editor).
    QWidget *now = QApplication::focusWidget();
    QTest::sendKeyEvent(QTest::Release, now ? now : to, k.key, k.text, mods);
    settle();
}

// Types text key by key into whatever has the focus, as a keyboard does.
inline void typeText(const QString &text)
{
    for (QChar c : text) {
        Qt::Key key = Qt::Key(c.toUpper().unicode());
        if (c == u',')
            key = Qt::Key_Comma;
        else if (c == u'-')
            key = Qt::Key_Minus;
        sendKey(QApplication::focusWidget(), {key, QString(c)});
    }
}

inline void pressKey(Qt::Key key, const QString &text = {})
{
    sendKey(QApplication::focusWidget(), {key, text});
}

}  // namespace storm
