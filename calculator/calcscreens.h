#pragma once
#include <QHash>
#include <QObject>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class StringGrid;

// The eight calculator screens (panels 9..16 of the main window): their
// controls, built from the layout tables, their create and result steps, and
// the reset that returns them to their opening state. The main window owns the
// panels and the bottom buttons; everything inside the calculator is here.
class CalcScreens : public QObject {
    Q_OBJECT
public:
    explicit CalcScreens(QObject *parent = nullptr);

    // Builds the controls of every calculator screen into panel(number) and
    // wires the step buttons to their handlers, each under the error guard.
    void build(const std::function<QWidget *(int)> &panel);
    // Chains the screens' fixed tab orders; call once the bottom buttons exist.
    void setTabOrders();

    // Returns every calculator screen to its opening state.
    void Cleaner();

    // Create and result steps.
    void BitBtn25Click();  // scalar: create
    void BitBtn26Click();  // scalar: result
    void BitBtn30Click();  // minimum and maximum: create
    void BitBtn29Click();  // minimum and maximum: result
    void BitBtn35Click();  // transposition: create
    void BitBtn32Click();  // transposition: result
    void BitBtn40Click();  // sum: create
    void BitBtn39Click();  // sum: result, in the window Formsum
    void BitBtn45Click();  // product: create
    void BitBtn46Click();  // product: result, in the window Formpro
    void BitBtn53Click();  // difference: create
    void BitBtn55Click();  // difference: result, in the window Formrazn
    void BitBtn63Click();  // determinant: create
    void BitBtn64Click();  // determinant: result
    void BitBtn19Click();  // swap: create
    void BitBtn20Click();  // swap: result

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

    QWidget *panels_[17] = {};  // by screen number; 9..16 used
    // Every control of the layout tables by name: the steps look controls up
    // by name many times, and a search through the widget tree costs more than
    // a large determinant.
    QHash<QLatin1String, QWidget *> byName_;
};
