// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace ui {

// Gives the focus back, when it goes, to the control that had it when it was
// made, and makes that control's window the active one again: a modal dialog
// (a file or print dialog, an error box) that closes leaves the focus where
// the window manager or Qt puts it, often in another window, and the next key
// (an Escape) would act there.
class FocusReturn {
public:
    FocusReturn() : control_(QApplication::focusWidget()) {}
    ~FocusReturn()
    {
        if (!control_ || !control_->isVisible() || !control_->isEnabled())
            return;
        control_->window()->activateWindow();
        control_->setFocus(Qt::OtherFocusReason);
    }
    FocusReturn(const FocusReturn &) = delete;
    FocusReturn &operator=(const FocusReturn &) = delete;

private:
    QPointer<QWidget> control_;
};

}  // namespace ui
