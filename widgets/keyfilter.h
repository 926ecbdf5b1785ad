// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QRect>
#include <memory>

#include "core/keysets.h"

class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace keys {

// The character a key press types, as the filters see it: a printable
// character, Backspace (8), or a control character for Ctrl+letter (Ctrl+V is
// 22, Ctrl+C 3, Enter 13, Escape 27). Returns 0 for keys that type no character
// (arrows, Delete, Home, End, Tab, function keys, Ctrl with a key other than a
// letter); those are never filtered.
char16_t typedChar(const QKeyEvent &event);

// True when the key event must not reach a field using filter f as it is:
// it is refused, or replaced (keys::replacement).
bool rejects(KeyFilter f, const QKeyEvent &event);

// The key press that a field using filter f receives in place of `event`: a
// full stop typed where decimals go becomes the comma (keys::entered). Null
// when the event reaches the field as it is, or nothing does.
std::unique_ptr<QKeyEvent> replacement(KeyFilter f, const QKeyEvent &event);

// Applies filter f to a key press on its way to `receiver`, for a widget that
// filters its own keys. True when the event is dealt with and must go no
// further: refused, with the hint of what the field takes beside `area` of
// `hintAt` (all of it when empty) when the key typed a visible character, or
// replaced, the replacement sent to `receiver`.
bool intercept(KeyFilter f, const QKeyEvent &event, QObject *receiver, QWidget *hintAt,
               QRect area = {});

// Drops from the text an input method commits (compose sequences, some
// layouts) the characters filter f refuses, and enters the comma for a full
// stop where decimals go; the rest of the event stays.
void trimCommit(KeyFilter f, QInputMethodEvent &event);

// Filters what the user types into a line edit (the edit's key-press handler),
// and what is pasted or dropped into it (pasteInto); a digit more than the
// field takes says beside it how large a number it takes.
void install(QLineEdit *edit, KeyFilter f);

// Whether the key press is the paste command (Ctrl+V, Shift+Insert).
bool isPasteKey(const QKeyEvent &event);

// Pastes `text` into the edit as its filter f would have typed it
// (keys::pasted); a text the filter refuses leaves the field as it was, with
// the note of what it takes, and one longer than the field takes is cut at
// its limit with the note of how large a number it takes.
void pasteInto(QLineEdit *edit, KeyFilter f, const QString &text);

}  // namespace keys
