// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

class QApplication;
class QLineEdit;

namespace a11y {

// Qt 6.4's AT-SPI bridge tells a screen reader that a widget is "showing" when
// it or a parent is shown or hidden, but never that it became "visible" or
// invisible. A screen reader that first read the widget while it was hidden
// (every screen but the first is built hidden) keeps it as invisible, and its
// review then skips the theory texts, pictures and results the screen shows.
// Installed once on the application, this sends the missing change of
// "visible" for every widget that is shown or hidden, on the bridge's own
// connection, so that it is about the same object. Without a screen reader
// it does nothing.
void sendVisibilityChanges(QApplication *application);

// A read-only field carries its whole text as its accessible description too,
// from now on: a screen reader reads a focused read-only field only by the
// character at its cursor ("-" of "-2"), but its description in full.
void readWhole(QLineEdit *field);

// Gives the focus to a result just shown on the screen or in the window the
// user is in (a result grid or field, a verdict), so that a screen reader
// says it unasked; the button that computed it is usually disabled by then,
// and the focus would fall on whatever comes next. A read-only field among
// `result` and `second` (the maximum beside the minimum) is read whole.
void presentResult(QWidget *result, QWidget *second = nullptr);

}  // namespace a11y

// A container that a screen reader sees as a group named `name` (a panel),
// such as radio buttons under their heading: it names the group as focus
// comes into it. A plain widget would be a nameless filler, which screen
// readers pass over however it is named.
class AccessibleGroup : public QWidget {
    Q_OBJECT
public:
    AccessibleGroup(const QString &name, QWidget *parent);
};
