#pragma once
#include <QMainWindow>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class StringGrid;
class CalcScreens;

// The main window: eighteen stacked screens (Panel1..Panel18) of which exactly
// one is visible, the main menu and the bottom-button navigation. It composes
// the theory pages and the calculator screens, which build their own content.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();

    // Number of the visible screen (1..18), 0 when none is.
    int visibleScreen() const;
    QWidget *panel(int number) const;

    // Makes screen `number` the only visible one and moves the keyboard focus
    // onto it.
    void showScreen(int number);

    // Returns every calculator screen to its opening state.
    void resetScreens();

    bool isClosing() const { return closing_; }

    // The calculator screens, built with the other screens.
    CalcScreens *calculator();

    // Builds every screen but the title screen, once; anything that goes
    // past the title screen calls it first.
    void ensureScreens();

    // Controls by name, for the handlers (every control has its name as objectName).
    QLineEdit *edit(const char *name);
    StringGrid *grid(const char *name);
    QPushButton *button(const char *name);
    QLabel *label(const char *name);
    QRadioButton *radio(const char *name);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void buildMenu();
    void buildTitleScreen();
    void addBottomButtons(bool titleScreen);
    // Hides screen `from` (every other screen when 0) and shows `to`, then
    // resets the calculator screens when asked and moves the focus onto `to`.
    void switchScreen(int from, int to, bool reset);
    // Puts the focus on the first control of screen `number` in its tab order,
    // so that no key can reach a control of a hidden screen.
    void focusScreen(int number);
    template <class T>
    T *control(const char *name);

    QWidget *panels_[19] = {};
    CalcScreens *calc_ = nullptr;
    bool screensBuilt_ = false;
    bool closing_ = false;
};

// The single instance, created by the window set at start.
extern MainWindow *Form1;
