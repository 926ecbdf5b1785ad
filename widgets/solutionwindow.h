// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>

#include "core/explain.h"
#include "widgets/toolwindow.h"

class QLineEdit;
class QTextEdit;
class StringGrid;

// "Решение": the whole working of one result, as "Как получено?" opens it,
// in the theory pages' face. The text is read-only and can be selected and
// copied. Opened from a grid it follows the grid's current cell while it is
// open. Escape closes it and gives the focus back to where it was.
class SolutionWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit SolutionWindow(QWidget *mainWindow);

    // The long explanation of the grid's current cell, and of each cell that
    // becomes current while the window is open.
    void showCell(StringGrid *grid);
    // The long explanation of a field (explain::explainField).
    void showField(QLineEdit *field);

    // What the window shows, while it is open; null when it is hidden.
    QObject *source() const;
    // Reads the source's explanation again (its result has changed); closes
    // the window when the source no longer has one.
    void refresh();
    // Closes the window when it shows `source`, whose explanation is gone.
    void forget(QObject *source);

    // The shown text, lines parted by '\n'.
    QString plainText() const;

protected:
    void createControls() override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void present(QObject *source);
    void showText(const explain::Text &text);
    void follow(StringGrid *grid);

    QTextEdit *text_ = nullptr;  // Memo1
    QPointer<QObject> source_;
    QPointer<QWidget> returnTo_;
    QMetaObject::Connection follow_;
};
