// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces of the create and result steps that several screens run alike.
#include <QString>
#include <initializer_list>

#include "calculator/gridio.h"
#include "core/explain.h"
#include "core/workspace.h"
#include "widgets/busycursor.h"
#include "widgets/explainable.h"

class QLineEdit;
class QPushButton;
class QWidget;
class ResultWindow;
class SolutionView;
class StringGrid;

namespace calc::steps {

extern const QString kBadData;    // a zero dimension
extern const QString kBadNumber;  // a row or column number out of range

// Reports the first empty field of `fields` and focuses it; true if one was empty.
bool reportEmpty(QWidget *window, std::initializer_list<QLineEdit *> fields);

// The create step of a screen whose matrices are rows x cols.
struct CreateStep {
    QLineEdit *cols;
    QLineEdit *rows;
    QLineEdit *factor = nullptr;  // the scalar screen's whole number
    QPushButton *create;
    QPushButton *compute;
    std::initializer_list<StringGrid *> grids = {};        // shown and numbered
    std::initializer_list<StringGrid *> hiddenGrids = {};  // numbered, left hidden
    std::initializer_list<QWidget *> shown = {};           // shown with "Результат"
    bool sizeB = false;                                    // B is rows x cols too
};
void runCreateStep(QWidget *window, Workspace &ws, const CreateStep &step);
// The end of a successful create step: the pupil types the first element
// next, so `grid` takes the focus at row 1, column 1 (the disabled create
// button would hand it on to whatever follows it in the tab order).
void focusFirstCell(StringGrid *grid);

// A result step whose result goes to a result window.
struct WindowStep {
    StringGrid *gridA;
    StringGrid *gridB;
    ParseCache<num::Decimal> *parsedA;  // of gridA and gridB (readGrid)
    ParseCache<num::Decimal> *parsedB;
    QPushButton *compute;
    int bRows, bCols;  // A is the workspace's rows x cols
    ResultWindow *window;
    Matrix (*operation)(const Matrix &a, const Matrix &b);
    // How a cell of the result is obtained from A and B.
    explain::Text (*explain)(const Matrix &a, const Matrix &b, int row, int col,
                             explain::Form form);
    bool inputsStayEditable;
};
void runWindowStep(QWidget *window, Workspace &ws, SolutionView *solution, const WindowStep &step);

// What "Решение" prints and copies above a working: the operation's name and
// the matrices as typed in `grids`, named A and B in their order.
explain::Task typedTask(const QString &title, std::initializer_list<StringGrid *> grids);

// The busy cursor for the length of a scope, when the step's inputs are long
// enough for the pupil to wait (calc::mayTakeLong); typical inputs take far
// less than a frame and show no cursor change.
class BusyCursor : public ui::BusyCursor {
public:
    BusyCursor(std::initializer_list<const Matrix *> inputs);
};

}  // namespace calc::steps
