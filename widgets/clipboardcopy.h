// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QtGlobal>

class QWidget;

namespace ui {

// Above this many bytes (as UTF-8) a copy asks first: tens of megabytes on
// the clipboard hold up the program they are pasted into.
inline constexpr qint64 kAskBeforeCopyBytes = 4 * 1024 * 1024;

// The text's length in UTF-8 bytes, as the clipboard carries it.
qint64 utf8Bytes(const QString &text);

// Puts the text on the clipboard; a text above kAskBeforeCopyBytes only
// after a question that says how large it is has been answered "Да". Whether
// it was copied.
bool copyToClipboard(QWidget *parent, const QString &text);

}  // namespace ui
