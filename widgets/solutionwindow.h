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
// open. Escape closes it and gives the focus back to where it was.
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

private:
    void present(QObject *source);
    void showText(const explain::Text &text);
    void follow(StringGrid *grid);

    QTextEdit *text_ = nullptr;  // Memo1
    QPointer<QObject> source_;
    QPointer<QWidget> returnTo_;
    QMetaObject::Connection follow_;
};
