// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

// A secondary window: small tool-window caption with a close box only, fixed
// client size, white background. It is placed when first shown (centred on the
// desktop or on the main window) and afterwards reappears where it was left.
// It becomes the active window each time it shows, Escape closes it as its
// close box does, and a screen reader sees it as a dialog window (a plain
// widget would read as a nameless "filler").
class ToolWindow : public QWidget {
    Q_OBJECT
public:
    // Beside: the window places itself before it shows.
    enum class Placement { CentreOnDesktop, CentreOnMainWindow, Beside };
    // An owned window stays above the main window, hides while it is hidden
    // and comes back with it; a free one stands on its own.
    enum class Owner { MainWindow, None };

    // `mainWindow` is the window that CentreOnMainWindow centres on, and the
    // owner of an owned window.
    ToolWindow(const char *objectName, const QString &caption, int clientWidth, int clientHeight,
               Placement placement, QWidget *mainWindow, Owner owner);

    // Builds the controls, once; showing the window does it first. Start-up
    // builds none of the secondary windows' controls, which it does not show.
    void ensureBuilt();
    void setVisible(bool visible) override;

protected:
    // Makes the window's controls (run once, by ensureBuilt).
    virtual void createControls() {}
    // Runs each time the window goes from hidden to shown, before show() returns.
    virtual void prepareShow() {}
    void showEvent(QShowEvent *event) override;

private:
    Placement placement_;
    QWidget *mainWindow_;
    bool placed_ = false;
    bool built_ = false;
};

// Centres a top-level widget on the desktop, or on another window, wholly
// inside the available room of the screen it lands on where it fits there.
void centreWindow(QWidget *window, const QWidget *over = nullptr);
// The size of a top-level widget with its window manager's frame. Before the
// window has been framed, a frame as desktops draw one stands for it (a shown
// window of the program's, when given, lends its own).
QSize framedSize(const QWidget *window, const QWidget *framed = nullptr);
