// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QProgressDialog>
#include <QString>
#include <algorithm>
#include <QtGlobal>

class QWidget;

namespace ui {

// The progress of a job that may take more than a moment (a copy, a file
// written): a modal dialog that shows only once the work has gone on for
// kDelayMs and then stays to its end, whose "Отмена" stops the work.
class WorkProgress {
public:
    static constexpr int kDelayMs = 400;
    static constexpr int kSteps = 1000;

    WorkProgress(QWidget *parent, const QString &title, const QString &label)
        : dialog_(label, QStringLiteral("Отмена"), 0, kSteps, parent)
    {
        dialog_.setWindowTitle(title);
        dialog_.setWindowModality(Qt::ApplicationModal);
        dialog_.setMinimumDuration(kDelayMs);
        dialog_.setAutoReset(false);
        dialog_.setAutoClose(false);
        dialog_.setValue(0);
    }
    WorkProgress(const WorkProgress &) = delete;
    WorkProgress &operator=(const WorkProgress &) = delete;

    // The share done, 0 to 1; false once "Отмена" has been pressed. A modal
    // progress dialog runs the events (its Cancel) as its value is set.
    bool step(double done)
    {
        dialog_.setValue(int(std::clamp(done, 0.0, 1.0) * kSteps));
        return !dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
};

}  // namespace ui
