// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMainWindow>
#include <array>
#include <optional>
#include <vector>

#include "calculator/calcscreens.h"
#include "core/screen.h"
#include "shell/navigation.h"

class RowOperationsWindow;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class StringGrid;

// The main window: eighteen stacked screens (Panel1..Panel18) of which exactly
// one is visible, the main menu and the bottom-button navigation. It composes
// the theory pages and the calculator screens, which build their own content.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The windows the menu opens and those the calculator shows its results
    // in; the window set makes them.
    struct SecondaryWindows {
        QWidget *about = nullptr;
        QWidget *variants = nullptr;  // "Варианты для класса"
        // "Преобразования строк", which the input grids' menus also open.
        RowOperationsWindow *rowOperations = nullptr;
        struct Exercises {
            QWidget *scalar = nullptr;
            QWidget *sum = nullptr;
            QWidget *product = nullptr;
            QWidget *difference = nullptr;
            QWidget *determinant = nullptr;
        } exercises;
        CalcScreens::ResultWindows results;
    };

    MainWindow();

    void setSecondaryWindows(const SecondaryWindows &windows);

    // The visible screen; none while the window is being built.
    std::optional<Screen> visibleScreen() const;
    QWidget *panel(Screen screen) const;

    // Makes `screen` the only visible one and moves the keyboard focus onto it.
    void showScreen(Screen screen);

    // Returns every calculator screen to its opening state.
    void resetScreens();

    // The calculator screens, built with the other screens.
    CalcScreens *calculator();

    // Builds every screen but the title screen, once; anything that goes
    // past the title screen calls it first.
    void ensureScreens();

    // Controls of the main window by name (every control has its name as
    // objectName), for the screenshot tool and tests; a missing one stops the
    // program.
    QLineEdit *edit(const char *name);
    StringGrid *grid(const char *name);
    QPushButton *button(const char *name);
    QLabel *label(const char *name);
    QRadioButton *radio(const char *name);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showTitleScreenOnly();
    void buildMenu();
    void buildTitleScreen();
    void buildChooser();
    void addBottomButtons(bool titleScreen);
    // "Преобразовать строки…" in the context menu of every input grid.
    void offerRowOperations();
    QWidget *exerciseWindow(ExerciseKind exercise) const;
    // Hides screen `from` (every other screen when none) and shows `to`, then
    // resets the calculator screens when asked and moves the focus onto `to`.
    void switchScreen(std::optional<Screen> from, Screen to, bool reset);
    // Puts the focus on the first control of `screen` in its tab order, so
    // that no key can reach a control of a hidden screen.
    void focusScreen(Screen screen);
    template <class T>
    T *control(const char *name);

    std::array<QWidget *, kScreenCount> panels_{};  // by screenNumber() - 1
    std::vector<QRadioButton *> choices_;           // as nav::chooserChoices()
    CalcScreens *calc_ = nullptr;
    SecondaryWindows windows_;
    bool screensBuilt_ = false;
};
