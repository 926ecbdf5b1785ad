// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include "core/keysets.h"

class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;

namespace keys {

// The character a key press types, as the filters see it: a printable
// character, Backspace (8), or a control character for Ctrl+letter (Ctrl+V is
// 22, Ctrl+C 3, Enter 13, Escape 27). Returns 0 for keys that type no character
// (arrows, Delete, Home, End, Tab, function keys, Ctrl with a key other than a
// letter); those are never filtered.
char16_t typedChar(const QKeyEvent &event);

// True when the key event must be swallowed by a field using filter f.
bool rejects(KeyFilter f, const QKeyEvent &event);

// Drops from the text an input method commits (compose sequences, some
// layouts) the characters filter f refuses; the rest of the event stays.
void trimCommit(KeyFilter f, QInputMethodEvent &event);

// Filters what the user types into a line edit (the edit's key-press handler).
void install(QLineEdit *edit, KeyFilter f);

}  // namespace keys
