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
    void resetScreens();

    // Create and result steps.
    void createScalar();  // scalar: create
    void computeScalar();  // scalar: result
    void createMinMax();  // minimum and maximum: create
    void computeMinMax();  // minimum and maximum: result
    void createTranspose();  // transposition: create
    void computeTranspose();  // transposition: result
    void createSum();  // sum: create
    void computeSum();  // sum: result, in the window Formsum
    void createProduct();  // product: create
    void computeProduct();  // product: result, in the window Formpro
    void createDifference();  // difference: create
    void computeDifference();  // difference: result, in the window Formrazn
    void createDeterminant();  // determinant: create
    void computeDeterminant();  // determinant: result
    void createSwap();  // swap: create
    void computeSwap();  // swap: result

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
