// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the eight calculator screens share: the context their steps work in,
// the base class each screen's file derives from, and the pieces of the
// create and result steps that several screens run alike.
#include <QMetaObject>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "calculator/gridio.h"
#include "core/explain.h"
#include "core/numconv.h"
#include "core/workspace.h"
#include "widgets/busycursor.h"
#include "widgets/explainable.h"
#include "widgets/layout.h"

class QLabel;
class QLineEdit;
class QPushButton;
class ResultWindow;
class SolutionView;
class StringGrid;
class QWidget;

namespace calc {

// Where the sum, the product and the difference are shown.
struct ResultWindows {
    ResultWindow *sum = nullptr;
    ResultWindow *product = nullptr;
    ResultWindow *difference = nullptr;
    // Where "Как получено?" shows how a result was obtained.
    SolutionView *solution = nullptr;
};

// What every step of every screen works on; the screens' owner keeps it.
struct StepContext {
    Workspace ws;
    ResultWindows windows;
    // The window the screens sit in: the parent of the steps' message boxes.
    std::function<QWidget *()> window;
};

// One calculator screen: its controls (made from its layout table, each kept
// in its role), its create and result steps and its reset. Each screen is
// written in a file of its own; this is what they have in common.
class CalculatorScreen {
public:
    explicit CalculatorScreen(StepContext &context) : context_(context), ws_(context.ws) {}
    virtual ~CalculatorScreen();
    CalculatorScreen(const CalculatorScreen &) = delete;
    CalculatorScreen &operator=(const CalculatorScreen &) = delete;

    // Makes the screen's controls in `panel` and wires its step buttons.
    virtual void build(QWidget *panel) = 0;
    // The screen's fixed tab order, by objectName (bottom buttons included);
    // empty where creation order is the order.
    virtual std::span<const char *const> tabOrder() const { return {}; }

    // Back to the opening state: fields emptied and enabled, the cells the
    // workspace's extent covers emptied, results' explanations gone, input
    // grids editable, and whatever the layout starts hidden hidden again.
    void reset();

protected:
    // Makes the controls of `table` (layout::build) and keeps what the reset
    // needs of them.
    template <class Owner, class Roles>
    void buildControls(QWidget *panel, std::span<const layout::Ctl<Owner, Roles>> table,
                       Owner &owner, Roles &roles)
    {
        const std::vector<QWidget *> made = layout::build(panel, table, owner, roles);
        for (std::size_t i = 0; i < made.size(); ++i)
            controls_.push_back({table[i].plan(), made[i]});
    }
    template <class Owner, class Roles, std::size_t N>
    void buildControls(QWidget *panel, const layout::Ctl<Owner, Roles> (&table)[N], Owner &owner,
                       Roles &roles)
    {
        buildControls(panel, std::span<const layout::Ctl<Owner, Roles>>(table), owner, roles);
    }

    // The body cells (rows, cols) that the reset empties in `grid`; most
    // grids hold the workspace's rows x cols.
    virtual std::pair<int, int> clearedExtent(const StringGrid *grid) const;

    QWidget *window() const { return context_.window(); }
    const ResultWindows &windows() const { return context_.windows; }

    StepContext &context_;
    Workspace &ws_;
    // The values of the screen's input grids (steps::readGrid): of its first
    // (or only) grid, its second, and the determinant's.
    ParseCache<num::Decimal> parsedA_{num::Decimal::parse};
    ParseCache<num::Decimal> parsedB_{num::Decimal::parse};
    ParseCache<int> parsedInts_{num::parseInt};
    // Parses what is typed into `grid` into `cache` as it changes, so that the
    // result step finds the texts read (ParseCache::prepare).
    void parseAsTyped(StringGrid *grid, ParseCache<num::Decimal> &cache);
    void parseAsTyped(StringGrid *grid, ParseCache<int> &cache);

private:
    std::vector<std::pair<layout::Plan, QWidget *>> controls_;
    std::vector<QMetaObject::Connection> typing_;
};

// The controls of the sum, product and difference screens: two input grids,
// whose result goes to a result window.
struct TwoMatrixControls {
    QLineEdit *cols = nullptr;   // of A (and of B, but on the product screen)
    QLineEdit *rows = nullptr;   // of A and B
    QLineEdit *colsB = nullptr;  // the product screen's columns of B
    QPushButton *create = nullptr;
    QPushButton *compute = nullptr;
    QLabel *captionA = nullptr;
    StringGrid *a = nullptr;
    QLabel *captionB = nullptr;
    StringGrid *b = nullptr;
};

// The sum, product and difference screens: one class, told apart by their
// kind, which each screen's file writes.
class TwoMatrixScreen final : public CalculatorScreen {
public:
    using Row = layout::Ctl<TwoMatrixScreen, TwoMatrixControls>;
    struct Kind {
        std::span<const Row> layout;
        std::span<const char *const> tabOrder;
        // The create step: the common one, or the product's own.
        void (*create)(QWidget *window, Workspace &ws, const TwoMatrixControls &ui);
        // The shape of B from the workspace's dimensions.
        std::pair<int, int> (*shapeB)(const Workspace &ws);
        ResultWindow *ResultWindows::*window;
        Matrix (*operation)(const Matrix &a, const Matrix &b);
        explain::Text (*explain)(const Matrix &a, const Matrix &b, int row, int col,
                                 explain::Form form);
        bool inputsStayEditable;
    };

    TwoMatrixScreen(StepContext &context, const Kind &kind) : CalculatorScreen(context), kind_(kind)
    {
    }

    void build(QWidget *panel) override;
    std::span<const char *const> tabOrder() const override { return kind_.tabOrder; }

    // The step buttons' handlers.
    void create();
    void compute();

private:
    std::pair<int, int> clearedExtent(const StringGrid *grid) const override;

    const Kind &kind_;
    TwoMatrixControls ui_;
};

// The eight screens, each made in its own file.
std::unique_ptr<CalculatorScreen> makeScalarScreen(StepContext &context);
std::unique_ptr<CalculatorScreen> makeMinMaxScreen(StepContext &context);
std::unique_ptr<CalculatorScreen> makeTransposeScreen(StepContext &context);
std::unique_ptr<CalculatorScreen> makeSumScreen(StepContext &context);
std::unique_ptr<CalculatorScreen> makeProductScreen(StepContext &context);
std::unique_ptr<CalculatorScreen> makeDifferenceScreen(StepContext &context);
std::unique_ptr<CalculatorScreen> makeDeterminantScreen(StepContext &context);
std::unique_ptr<CalculatorScreen> makeSwapScreen(StepContext &context);

// The steps' texts, as the screens have always written them.
namespace texts {
inline constexpr const char *kCreate = "Создать матрицу";
inline constexpr const char *kCreateBoth = "Создать матрицы";
inline constexpr const char *kResult = "Результат";
inline constexpr const char *kCols = "Введите количество столбцов";
inline constexpr const char *kRows = "Введите количество строк";
inline constexpr const char *kSource = "Исходная матрица:";
inline constexpr const char *kColsAB = "Введите количество столбцов матриц А и В";  // Cyrillic А, В
inline constexpr const char *kRowsAB = "Введите количество строк матриц А и В";
inline constexpr const char *kSourceA = "Исходная матрица А:";
inline constexpr const char *kSourceB = "Исходная матрица В:";
inline constexpr const char *kResultCaption = "Полученный результат:";
}  // namespace texts

namespace steps {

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
// The create step of the sum and the difference: A and B both rows x cols.
void createSameShape(QWidget *window, Workspace &ws, const TwoMatrixControls &ui);
// B of the sum and the difference: the workspace's rows x cols.
std::pair<int, int> sameShape(const Workspace &ws);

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

}  // namespace steps

}  // namespace calc
