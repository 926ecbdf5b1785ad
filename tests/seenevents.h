// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a widget receives while a step runs: the region it paints and how
// often it takes the focus.
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

class SeenEvents : public QObject {
public:
    explicit SeenEvents(QWidget *w) : widget_(w) { w->installEventFilter(this); }
    ~SeenEvents() override { widget_->removeEventFilter(this); }
    SeenEvents(const SeenEvents &) = delete;
    SeenEvents &operator=(const SeenEvents &) = delete;

    QRegion painted;
    int focusIns = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        else if (event->type() == QEvent::FocusIn)
            ++focusIns;
        return false;
    }

private:
    QWidget *widget_;
};
