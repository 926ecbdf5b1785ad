// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/calculatorscreen.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "calculator/resultwindow.h"
#include "core/decimal.h"
#include "core/matrixops.h"
#include "core/messages.h"
#include "core/numconv.h"
#include "widgets/errorbox.h"
#include "widgets/explainable.h"
#include "widgets/stringgrid.h"

namespace calc {

CalculatorScreen::~CalculatorScreen()
{
    for (const QMetaObject::Connection &c : typing_)
        QObject::disconnect(c);
}

namespace {

template <class Value>
QMetaObject::Connection parseChangedTexts(StringGrid *grid, ParseCache<Value> &cache)
{
    return QObject::connect(
        grid->model(), &QAbstractItemModel::dataChanged, grid,
        [grid, &cache](const QModelIndex &from, const QModelIndex &to) {
            const auto cols = std::size_t(grid->bodyCols());
            for (int r = from.row(); r <= to.row(); ++r)
                for (int c = from.column(); c <= to.column(); ++c)
                    cache.prepare(std::size_t(r) * cols + std::size_t(c), grid->text({r, c}));
        });
}

}  // namespace

void CalculatorScreen::parseAsTyped(StringGrid *grid, ParseCache<num::Decimal> &cache)
{
    typing_.push_back(parseChangedTexts(grid, cache));
}

void CalculatorScreen::parseAsTyped(StringGrid *grid, ParseCache<int> &cache)
{
    typing_.push_back(parseChangedTexts(grid, cache));
}

std::pair<int, int> CalculatorScreen::clearedExtent(const StringGrid *) const
{
    return {ws_.rows, ws_.cols};
}

void CalculatorScreen::reset()
{
    using K = layout::Kind;
    for (const auto &[plan, w] : controls_) {
        switch (plan.kind) {
        case K::Edit:
        case K::OutputEdit:
            static_cast<QLineEdit *>(w)->clear();
            w->setToolTip(QString());
            w->setEnabled(true);
            break;
        case K::Grid:
        case K::ResultGrid: {
            auto *g = static_cast<StringGrid *>(w);
            // An open editor would write its text back when the grid hides.
            g->discardOpenEditor();
            g->setExplainer({}, nullptr);  // its result is gone
            g->setHighlights({});
            const auto [rows, cols] = clearedExtent(g);
            for (int i = 0; i < rows; ++i)
                for (int j = 0; j < cols; ++j)
                    g->setText({i, j}, QString());
            if (plan.kind == K::Grid)
                g->setReadOnly(false);
            break;
        }
        case K::Button:  // the create button, and "Результат" (hidden below)
        case K::Radio: w->setEnabled(true); break;
        default: break;
        }
        // Whatever the layout starts hidden (step captions, computed values,
        // grids, "Результат", the swap screen's choice) is hidden again.
        if (plan.hidden)
            w->hide();
    }
}

namespace steps {

const QString kBadData = QStringLiteral("Введите корректные данные");
const QString kBadNumber = QStringLiteral("Ошибка ввода данных");

bool reportEmpty(QWidget *window, std::initializer_list<QLineEdit *> fields)
{
    for (QLineEdit *e : fields) {
        if (e->text().isEmpty()) {
            ui::showErrorBox(window, kEmptyField);
            e->setFocus();
            return true;
        }
    }
    return false;
}

void runCreateStep(QWidget *window, Workspace &ws, const CreateStep &s)
{
    if (s.factor ? reportEmpty(window, {s.cols, s.rows, s.factor})
                 : reportEmpty(window, {s.cols, s.rows}))
        return;
    // Each field is stored as it is read: what a step did before a number
    // that cannot be read stays done, as the screens have always behaved
    // (the tests pin it).
    const std::optional<int> colsRead = readField(s.cols);
    if (!colsRead)
        return;
    ws.cols = *colsRead;
    const std::optional<int> rowsRead = readField(s.rows);
    if (!rowsRead)
        return;
    ws.rows = *rowsRead;
    const int cols = ws.cols;
    const int rows = ws.rows;
    const bool usable = rows != 0 && cols != 0;
    if (usable && s.factor) {
        const std::optional<int> factor = readField(s.factor);
        if (!factor)
            return;
        ws.factor = *factor;
    }

    if (!usable) {
        ui::showErrorBox(window, kBadData);
        if (cols == 0)
            s.cols->clear();
        if (rows == 0)
            s.rows->clear();
        (cols == 0 ? s.cols : s.rows)->setFocus();
        return;
    }
    sizeMatrix(ws.a, rows, cols);
    if (s.sizeB)
        sizeMatrix(ws.b, rows, cols);
    for (QLineEdit *field : {s.cols, s.rows, s.factor})
        if (field)
            field->setEnabled(false);
    for (StringGrid *grid : s.grids) {
        grid->show();
        numberGrid(grid, rows, cols);
    }
    for (StringGrid *grid : s.hiddenGrids)
        numberGrid(grid, rows, cols);
    s.compute->show();
    for (QWidget *w : s.shown)
        w->show();
    s.create->setEnabled(false);
    if (s.grids.size() > 0)
        focusFirstCell(*s.grids.begin());
}

void focusFirstCell(StringGrid *grid)
{
    grid->setCurrentIndex(grid->model()->index(0, 0));
    grid->setFocus(Qt::OtherFocusReason);
}

void createSameShape(QWidget *window, Workspace &ws, const TwoMatrixControls &ui)
{
    runCreateStep(window, ws,
                  {.cols = ui.cols,
                   .rows = ui.rows,
                   .create = ui.create,
                   .compute = ui.compute,
                   .grids = {ui.a, ui.b},
                   .shown = {ui.captionA, ui.captionB},
                   .sizeB = true});
}

std::pair<int, int> sameShape(const Workspace &ws) { return {ws.rows, ws.cols}; }

void runWindowStep(QWidget *window, Workspace &ws, SolutionView *solution, const WindowStep &s)
{
    if (!readGrid(window, s.gridA, ws.a, ws.rows, ws.cols, *s.parsedA) ||
        !readGrid(window, s.gridB, ws.b, s.bRows, s.bCols, *s.parsedB))
        return;
    s.compute->setEnabled(false);
    const BusyCursor busy{&ws.a, &ws.b};
    ws.c = s.operation(ws.a, ws.b);
    s.window->present(
        ws.c, ws.c.rows(), ws.c.cols(),
        [a = std::make_shared<const Matrix>(ws.a), b = std::make_shared<const Matrix>(ws.b),
         how = s.explain](explain::Cell at, explain::Form f) {
            return how(*a, *b, at.row, at.col, f);
        },
        solution, typedTask({}, {s.gridA, s.gridB}));
    s.gridA->setReadOnly(!s.inputsStayEditable);
    s.gridB->setReadOnly(!s.inputsStayEditable);
}

explain::Task typedTask(const QString &title, std::initializer_list<StringGrid *> grids)
{
    explain::Task task{.title = title, .statement = {}, .determinant = {}};
    QChar name(u'A');
    for (StringGrid *grid : grids) {
        task.statement.addMatrix(QString(name), grid->readMatrix());
        name = QChar(name.unicode() + 1);
    }
    return task;
}

BusyCursor::BusyCursor(std::initializer_list<const Matrix *> inputs)
    : ui::BusyCursor(std::any_of(inputs.begin(), inputs.end(),
                                 [](const Matrix *m) { return mayTakeLong(*m); }))
{
}

}  // namespace steps

}  // namespace calc

namespace calc {

void TwoMatrixScreen::build(QWidget *panel)
{
    buildControls(panel, kind_.layout, *this, ui_);
    parseAsTyped(ui_.a, parsedA_);
    parseAsTyped(ui_.b, parsedB_);
    // The result is the pupil's to see again: a window closed while its
    // screen shows gives "Результат" back, which computes it anew from the
    // grids as they stand. (A screen not showing is reset when entered.)
    if (ResultWindow *shown = windows().*kind_.window)
        QObject::connect(shown, &ResultWindow::closed, ui_.compute, [this] {
            if (ui_.compute->isVisible())
                ui_.compute->setEnabled(true);
        });
}

void TwoMatrixScreen::create() { kind_.create(window(), ws_, ui_); }

void TwoMatrixScreen::compute()
{
    const auto [bRows, bCols] = kind_.shapeB(ws_);
    steps::runWindowStep(window(), ws_, windows().solution,
                         {.gridA = ui_.a,
                          .gridB = ui_.b,
                          .parsedA = &parsedA_,
                          .parsedB = &parsedB_,
                          .compute = ui_.compute,
                          .bRows = bRows,
                          .bCols = bCols,
                          .window = windows().*kind_.window,
                          .operation = kind_.operation,
                          .explain = kind_.explain,
                          .inputsStayEditable = kind_.inputsStayEditable});
}

std::pair<int, int> TwoMatrixScreen::clearedExtent(const StringGrid *grid) const
{
    return grid == ui_.b ? kind_.shapeB(ws_) : std::pair{ws_.rows, ws_.cols};
}

}  // namespace calc
