// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>

#include "core/explain.h"
#include "widgets/explainable.h"
#include "widgets/toolwindow.h"

class QLineEdit;
class QTextEdit;
class StringGrid;

// "Решение": the whole working of one result, as "Как получено?" opens it,
// in the theory pages' face. The text is read-only and can be selected and
// copied. Opened from a grid it follows the grid's current cell while it is
// open. Escape closes it and gives the focus back to where it was. It opens
// beside the grid or field it explains, covering none of it, above that
// one's window, and moves with that window; once the pupil has moved it
// himself, it stays where he put it.
class SolutionWindow : public ToolWindow, public SolutionView {
    Q_OBJECT
public:
    explicit SolutionWindow(QWidget *mainWindow);

    void showCell(StringGrid *grid) override;
    void showField(QLineEdit *field) override;
    QObject *source() const override;
    void refresh() override;
    void forget(QObject *source) override;
    QObject *object() override { return this; }

    // The shown text, lines parted by '\n'.
    QString plainText() const;

protected:
    void createControls() override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void present(QObject *source);
    void showText(const explain::Text &text);
    void follow(StringGrid *grid);
    // Beside `source` unless the pupil has placed the window, above its
    // window and moving with it.
    void keepBeside(QWidget *source);
    // Moves the window where the program puts it (not the pupil).
    void moveTo(QPoint at);

    QTextEdit *text_ = nullptr;  // Memo1
    QPointer<QObject> source_;
    QPointer<QWidget> returnTo_;
    QMetaObject::Connection follow_;
    QPointer<QWidget> followed_;  // the source's window
    QPoint followedAt_;
    QPoint placedAt_;
    bool pupilPlaced_ = false;
};
