// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Texts of the boxes that more than one window shows.
namespace msg {

// An input field or cell left empty.
inline QString emptyField() { return QStringLiteral("В поле ввода пусто.\r\nВведите число"); }

}  // namespace msg
