// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QApplication>

namespace ui {

// The busy cursor for as long as the guard lives, when `on`: a step that may
// take a moment says so, and the cursor comes back on every path out.
class BusyCursor {
public:
    explicit BusyCursor(bool on = true) : on_(on)
    {
        if (on_)
            QApplication::setOverrideCursor(Qt::BusyCursor);
    }
    ~BusyCursor()
    {
        if (on_)
            QApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    bool on_;
};

}  // namespace ui
