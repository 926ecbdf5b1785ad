// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>
#include <QTimer>

class QRect;

// A short note beside a field that has just refused a typed key, saying what
// the field takes ("Можно вводить только цифры"). It goes by itself after a
// few seconds, takes neither the focus nor the mouse, and a screen reader
// announces it as it appears (a notification). One a window: a note already
// showing there moves to the new field and starts its time again.
class KeyHint : public QLabel {
    Q_OBJECT
public:
    // How long a note stays, in milliseconds.
    static constexpr int kShownMs = 4000;

    // Shows `text` beside `area` of `field` (in the field's coordinates; the
    // whole field when empty), in the field's window.
    static void showBeside(QWidget *field, const QString &text, QRect area = {});
    // The note of `window`, if one was ever shown there.
    static KeyHint *of(const QWidget *window);

private:
    explicit KeyHint(QWidget *window);
    void place(QWidget *field, QRect area);

    QTimer timer_;
};
