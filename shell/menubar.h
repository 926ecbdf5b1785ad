// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMenuBar>

// The main menu bar. Qt's own menu bar shows either a top-level item's picture
// or its caption; this one draws both, the picture left of the caption.
class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit MainMenuBar(QWidget *parent);

    QMenu *addTopMenu(const char *name, const char *caption, const char *icon);
    // Gives the top-level captions their access keys once all are added.
    void finishTopLevel();

private:
    QList<QMenu *> menus_;
};
