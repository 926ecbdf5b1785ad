#pragma once
#include <QObject>

#include "shell/keysets.h"

class QKeyEvent;
class QLineEdit;

namespace keys {

// The character a key press types, as the filters see it: a printable
// character, Backspace (8), or a control character for Ctrl+letter (Ctrl+V is
// 22, Ctrl+C 3, Enter 13, Escape 27). Returns 0 for keys that type no character
// (arrows, Delete, Home, End, Tab, function keys, Alt combinations); those are
// never filtered.
char16_t typedChar(const QKeyEvent &event);

// True when the key event must be swallowed by a field using filter f.
bool rejects(KeyFilter f, const QKeyEvent &event);

// Filters what the user types into a line edit (the edit's key-press handler).
void install(QLineEdit *edit, KeyFilter f);

}  // namespace keys
