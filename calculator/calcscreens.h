// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QHash>
#include <QObject>
#include <functional>

#include "core/screen.h"
#include "core/workspace.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ResultWindow;
class SolutionWindow;
class StringGrid;

// The eight calculator screens: their controls, built from the layout tables,
// their create and result steps, the reset that returns them to their opening
// state, and the workspace they share. The main window owns the panels and
// the bottom buttons; everything inside the calculator is here.
class CalcScreens : public QObject {
    Q_OBJECT
public:
    // Where the sum, the product and the difference are shown.
    struct ResultWindows {
        ResultWindow *sum = nullptr;
        ResultWindow *product = nullptr;
        ResultWindow *difference = nullptr;
        // Where "Как получено?" shows how a result was obtained.
        SolutionWindow *solution = nullptr;
    };

    explicit CalcScreens(QObject *parent = nullptr);

    void setResultWindows(ResultWindows windows) { windows_ = windows; }

    // Builds the controls of every calculator screen into panel(screen) and
    // wires the step buttons to their handlers, each under the error guard.
    void build(const std::function<QWidget *(Screen)> &panel);
    // Chains the screens' fixed tab orders; call once the bottom buttons exist.
    void setTabOrders();

    // Returns every calculator screen to its opening state.
    void resetScreens();

    const calc::Workspace &workspace() const { return ws_; }

    void createScalar();
    void computeScalar();
    void createMinMax();
    void computeMinMax();
    void createTranspose();
    void computeTranspose();
    void createSum();
    void computeSum();
    void createProduct();
    void computeProduct();
    void createDifference();
    void computeDifference();
    void createDeterminant();
    void computeDeterminant();
    void createSwap();
    void computeSwap();

    // Controls of the calculator screens by name (their objectName).
    QWidget *widget(const char *name) const;
    QLineEdit *edit(const char *name) const;
    StringGrid *grid(const char *name) const;
    QPushButton *button(const char *name) const;
    QLabel *label(const char *name) const;
    QRadioButton *radio(const char *name) const;

    // The window the screens sit in: the parent of the steps' message boxes.
    QWidget *window() const;

private:
    template <class T>
    T *control(const char *name) const;

    calc::Workspace ws_;
    ResultWindows windows_;
    std::function<QWidget *(Screen)> panel_;  // the main window's
    // Every control of the layout tables by name: the steps and the reset look
    // controls up by name many times, and a search through the widget tree
    // costs more than a large determinant.
    QHash<QLatin1String, QWidget *> byName_;
};
