// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/keyfilter.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <optional>

#include "core/pastefilter.h"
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

void pasteInto(QLineEdit *edit, KeyFilter f, const QString &text)
{
    if (edit->isReadOnly())
        return;
    const std::optional<QString> typed = pasted(f, text);
    if (!typed) {
        KeyHint::showBeside(edit, QString::fromUtf8(refusalHint(f)));
        return;
    }
    const qsizetype room = edit->maxLength() - (edit->text().size() - edit->selectedText().size());
    edit->insert(*typed);  // what does not fit is cut, as typing would stop
    if (typed->size() > room)
        KeyHint::showBeside(edit, lengthNote(edit->maxLength()));
}

bool isPasteKey(const QKeyEvent &event)
{
    // The key code decides: on a Cyrillic layout Ctrl+V carries a Cyrillic letter.
    return typedChar(event) == kPaste || event.matches(QKeySequence::Paste);
}

namespace {

// A field holding as many characters as it takes refuses one more: the
// note says how large a number it takes.
void noteFullField(QLineEdit *edit, const QKeyEvent &key)
{
    const char16_t c = typedChar(key);
    constexpr int kUnlimited = 32767;  // QLineEdit's own default
    if (c < 0x20 || c == 0x7F || edit->isReadOnly() || edit->maxLength() >= kUnlimited ||
        edit->hasSelectedText() || edit->text().size() < edit->maxLength())
        return;
    KeyHint::showBeside(edit, lengthNote(edit->maxLength()));
}

// The field's own context menu, its "Вставить" pasting as the keys would type.
void openMenu(QLineEdit *edit, KeyFilter f, const QPoint &globalPos)
{
    QMenu *menu = edit->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt names none of the menu's items; its paste is the one that shows
    // the paste key.
    const QString pasteKey =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction *item : menu->actions()) {
        if (!item->text().endsWith(pasteKey))
            continue;
        QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
        QPointer<QLineEdit> target = edit;
        QObject::connect(item, &QAction::triggered, edit, [target, f] {
            if (target)
                pasteInto(target, f, QGuiApplication::clipboard()->text());
        });
    }
    menu->popup(globalPos);
}

// Sits in front of a line edit and swallows the keys its filter refuses; text
// committed by an input method is trimmed to the filter's characters too, and
// pasted or dropped text passes the filter as typed text does.
class LineEditFilter : public QObject {
public:
    LineEditFilter(QLineEdit *edit, KeyFilter f) : QObject(edit), filter_(f) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *edit = static_cast<QLineEdit *>(watched);
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto &key = *static_cast<QKeyEvent *>(event);
            if (isPasteKey(key)) {
                pasteInto(edit, filter_, QGuiApplication::clipboard()->text());
                return true;
            }
            if (intercept(filter_, key, watched, edit))
                return true;
            noteFullField(edit, key);
            break;
        }
        case QEvent::InputMethod:
            trimCommit(filter_, *static_cast<QInputMethodEvent *>(event));
            break;
        case QEvent::ShortcutOverride: {
            // Keep application shortcuts from taking keys the field swallows.
            auto *key = static_cast<QKeyEvent *>(event);
            if ((rejects(filter_, *key) || isPasteKey(*key)) &&
                (key->modifiers() & Qt::ControlModifier)) {
                event->accept();
                return true;
            }
            break;
        }
        case QEvent::ContextMenu:
            if (edit->isReadOnly())
                break;
            openMenu(edit, filter_, static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        case QEvent::MouseButtonRelease: {
            // The middle button pastes the selection, where the system has one.
            auto *mouse = static_cast<QMouseEvent *>(event);
            QClipboard *clipboard = QGuiApplication::clipboard();
            if (mouse->button() != Qt::MiddleButton || !clipboard->supportsSelection() ||
                edit->isReadOnly())
                break;
            edit->setCursorPosition(edit->cursorPositionAt(mouse->position().toPoint()));
            pasteInto(edit, filter_, clipboard->text(QClipboard::Selection));
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            const QString text = drop->mimeData() ? drop->mimeData()->text() : QString();
            const std::optional<QString> typed = pasted(filter_, text);
            if (typed && *typed == text)
                break;
            if (!typed || edit->isReadOnly()) {
                if (!typed)
                    KeyHint::showBeside(edit, QString::fromUtf8(refusalHint(filter_)));
                drop->ignore();
                return true;
            }
            // "1.5" dropped where decimals go: in as typed, at the drop.
            edit->setCursorPosition(edit->cursorPositionAt(drop->position().toPoint()));
            pasteInto(edit, filter_, text);
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            return true;
        }
        default: break;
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
