#include "shell/keyfilter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace keys {

char16_t typedChar(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    // Alt and Meta combinations are shortcuts and accelerators, not typing.
    if (mods & (Qt::AltModifier | Qt::MetaModifier))
        return 0;
    if (mods & Qt::ControlModifier) {
        // Ctrl+letter types the control character of that letter (Ctrl+V is 22).
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return static_cast<char16_t>(key - Qt::Key_A + 1);
        return 0;
    }
    switch (key) {
    case Qt::Key_Backspace:
        return kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty())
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
    if (text.size() > 1 && !(event.modifiers() & Qt::ControlModifier)) {
        for (QChar ch : text)
            if (!passes(f, ch.unicode()))
                return true;
        return false;
    }
    return !passes(f, c);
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
            return rejects(filter_, *static_cast<QKeyEvent *>(event));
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
