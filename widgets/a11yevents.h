// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>
#include <QWidget>

class QApplication;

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

// Line edits as a screen reader should read them, installed once before any
// window is made. Qt 6.4 tells assistive technology that a line edit's text
// has attribute runs of no length, and Orca, joining them, reads the text
// without its last character ("3860" of 38602, "-" of -2): here a field's
// text is one run. A read-only field is not selected when Tab comes into
// it, as an editable one is for typing over: a selection there only makes
// a screen reader say "выделен" as it comes and "Текст не выделен." as it
// goes.
void prepareLineEdits(QApplication *application);

// Gives the focus to a result just shown on the screen or in the window the
// user is in (a result grid or field, a verdict), so that a screen reader
// says it unasked; the button that computed it is usually disabled by then,
// and the focus would fall on whatever comes next. A field is announced by
// its focus, with its name, whole value and description, once.
void presentResult(QWidget *result);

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

// A line spoken as it is said, whatever has the focus: what a step did in a
// window the pupil works in by keyboard, where the focus stays on the
// control he uses. A screen reader hears it as a notification that appears;
// on screen it is a single pixel. One a window, made when it first speaks.
class Announcer : public QLabel {
    Q_OBJECT
public:
    // Says `text` in `window` (again, when it is what was said last).
    static void say(QWidget *window, const QString &text);
    // The announcer of `window`, if anything was ever said there.
    static Announcer *of(const QWidget *window);

    // What was said last, and how many times anything was said.
    QString lastSaid() const { return text(); }
    int count() const { return count_; }

private:
    explicit Announcer(QWidget *window);
    void sayNow(const QString &text);

    int count_ = 0;
};
