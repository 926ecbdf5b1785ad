// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/keyfilter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "widgets/keyhint.h"

namespace keys {

char16_t typedChar(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers mods =
        event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const int key = event.key();
    if ((mods & Qt::ControlModifier) && !(mods & (Qt::AltModifier | Qt::MetaModifier))) {
        // Ctrl+letter types the control character of that letter (Ctrl+V is 22).
        // The key code decides: QTest sends the plain letter as text, X11 the
        // control character, and on a Cyrillic layout the Cyrillic letter.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return static_cast<char16_t>(key - Qt::Key_A + 1);
        return 0;
    }
    switch (key) {
    case Qt::Key_Backspace: return kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:  // X11 sends DEL (127) as its text; it types nothing
        return 0;
    default: break;
    }
    // The character, not the key code: layouts put ',' and '.' on other keys.
    // Alt and AltGr combinations count too: a line edit inserts their text.
    const QString text = event.text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return 0;
    return text.at(0).unicode();
}

bool rejects(KeyFilter f, const QKeyEvent &event)
{
    if (f == KeyFilter::None)
        return false;
    const char16_t c = typedChar(event);
    if (c == 0)
        return false;
    // A key that types several characters at once passes only if all of them do.
    const QString text = event.text();
    if (text.size() > 1 && text.at(0).unicode() == c) {
        for (QChar ch : text)
            if (!passes(f, ch.unicode()))
                return true;
        return false;
    }
    return !passes(f, c);
}

std::unique_ptr<QKeyEvent> replacement(KeyFilter f, const QKeyEvent &event)
{
    if (f == KeyFilter::None || typedChar(event) == 0)
        return nullptr;
    QString text = event.text();
    bool changed = false;
    for (QChar &ch : text) {
        const char16_t c = entered(f, ch.unicode());
        if (c == 0)
            return nullptr;
        changed = changed || c != ch.unicode();
        ch = QChar(c);
    }
    if (!changed)
        return nullptr;
    const int key =
        text.size() == 1 && text.at(0) == QLatin1Char(',') ? int(Qt::Key_Comma) : event.key();
    return std::make_unique<QKeyEvent>(event.type(), key, event.modifiers(), text,
                                       event.isAutoRepeat(), event.count());
}

bool intercept(KeyFilter f, const QKeyEvent &event, QObject *receiver, QWidget *hintAt, QRect area)
{
    if (!rejects(f, event))
        return false;
    if (const std::unique_ptr<QKeyEvent> instead = replacement(f, event)) {
        QCoreApplication::sendEvent(receiver, instead.get());
        return true;
    }
    // Enter, Escape or Ctrl+C type no character the pupil meant to enter.
    const char16_t c = typedChar(event);
    if (hintAt && c >= 0x20 && c != 0x7F)
        KeyHint::showBeside(hintAt, QString::fromUtf8(refusalHint(f)), area);
    return true;
}

void trimCommit(KeyFilter f, QInputMethodEvent &event)
{
    if (f == KeyFilter::None)
        return;
    const QString commit = event.commitString();
    QString kept;
    for (QChar ch : commit)
        if (const char16_t c = entered(f, ch.unicode()))
            kept += QChar(c);
    if (kept != commit)
        event.setCommitString(kept, event.replacementStart(), event.replacementLength());
}

namespace {

// Sits in front of a line edit and swallows the keys its filter refuses; text
// committed by an input method is trimmed to the filter's characters too.
class LineEditFilter : public QObject {
public:
    LineEditFilter(QLineEdit *edit, KeyFilter f) : QObject(edit), filter_(f) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            return intercept(filter_, *static_cast<QKeyEvent *>(event), watched,
                             static_cast<QWidget *>(watched));
        if (event->type() == QEvent::InputMethod)
            trimCommit(filter_, *static_cast<QInputMethodEvent *>(event));
        if (event->type() == QEvent::ShortcutOverride) {
            // Keep application shortcuts from taking keys the field swallows.
            auto *key = static_cast<QKeyEvent *>(event);
            if (rejects(filter_, *key) && (key->modifiers() & Qt::ControlModifier)) {
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    KeyFilter filter_;
};

}  // namespace

void install(QLineEdit *edit, KeyFilter f)
{
    if (f == KeyFilter::None)
        return;
    edit->installEventFilter(new LineEditFilter(edit, f));
}

}  // namespace keys
