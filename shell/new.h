#pragma once
#include <QMainWindow>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class StringGrid;

// The main window: eighteen stacked screens (Panel1..Panel18) of which exactly
// one is visible, the main menu, the bottom-button navigation, the reset of the
// calculator screens (Cleaner) and the calculator's create and result steps.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1();

    // Number of the visible screen (1..18), 0 when none is.
    int visibleScreen() const;
    QWidget *panel(int number) const;

    // Makes screen `number` the only visible one.
    void showScreen(int number);

    // Returns every calculator screen to its opening state.
    void Cleaner();

    bool isClosing() const { return closing_; }

    // Calculator steps (create and result) of the eight calculator screens.
    void BitBtn25Click();  // scalar: create
    void BitBtn26Click();  // scalar: result
    void BitBtn30Click();  // minimum and maximum: create
    void BitBtn35Click();  // transposition: create
    void BitBtn40Click();  // sum: create
    void BitBtn45Click();  // product: create
    void BitBtn53Click();  // difference: create
    void BitBtn63Click();  // determinant: create
    void BitBtn19Click();  // swap: create

    // Controls by name, for the handlers (every control has its name as objectName).
    QLineEdit *edit(const char *name) const;
    StringGrid *grid(const char *name) const;
    QPushButton *button(const char *name) const;
    QLabel *label(const char *name) const;
    QRadioButton *radio(const char *name) const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void buildMenu();
    void buildScreens();
    void connectButtons();
    void runNavigation(const char *buttonName);

    QWidget *panels_[19] = {};
    bool closing_ = false;
};
