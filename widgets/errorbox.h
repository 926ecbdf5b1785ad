// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <exception>
#include <utility>

class QWidget;

namespace ui {

// The program's modal box for a user error: titled "Error", error icon, one OK.
// Both boxes here are at least as wide as their titles need in a title bar.
void showErrorBox(QWidget *parent, const QString &text);

// What the application's default error handler shows for an error that no
// handler caught: the message with a full stop added, titled with the
// application's title, stop icon, one OK.
void reportUncaught(const std::exception &error);

// Runs one event handler so that no exception leaves it into Qt's event loop:
// an error ends the handler where it arose, what it did so far stays done, and
// the error is reported like the default error handler does.
template <class F>
void guarded(F &&handler)
{
    try {
        std::forward<F>(handler)();
    } catch (const std::exception &e) {
        reportUncaught(e);
    }
}

}  // namespace ui
