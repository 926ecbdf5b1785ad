// The create steps of the calculator screens.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>

#include "core/numconv.h"
#include "widgets/stringgrid.h"
#include "core/workspace.h"
#include "widgets/errorbox.h"
#include "calculator/calcscreens.h"
#include "calculator/stepkit.h"

using calc::m;
using calc::n;
using namespace steps;

namespace {

// What one screen's common create step works on.
struct CreateStep {
    const char *colsField;
    const char *rowsField;
    const char *numberField;  // the scalar screen's whole number, else nullptr
    const char *createButton;
    const char *resultButton;
    std::initializer_list<const char *> grids;        // shown and numbered
    std::initializer_list<const char *> hiddenGrids;  // numbered, left hidden
    std::initializer_list<const char *> shown;        // shown after the result button
    bool sizeB;
};

void runCreateStep(CalcScreens *form, const CreateStep &s)
{
    if (s.numberField ? reportEmpty(form, {s.colsField, s.rowsField, s.numberField})
                      : reportEmpty(form, {s.colsField, s.rowsField}))
        return;
    QLineEdit *cols = form->edit(s.colsField);
    QLineEdit *rows = form->edit(s.rowsField);
    n = num::StrToInt(cols->text());
    m = num::StrToInt(rows->text());

    if (m != 0 && n != 0) {
        if (s.numberField)
            calc::k = num::StrToInt(form->edit(s.numberField)->text());
        calc::sizeMatrix(calc::a, m, n);
        if (s.sizeB)
            calc::sizeMatrix(calc::b, m, n);
        cols->setEnabled(false);
        rows->setEnabled(false);
        if (s.numberField)
            form->edit(s.numberField)->setEnabled(false);
        for (const char *g : s.grids) {
            StringGrid *grid = form->grid(g);
            grid->show();
            numberGrid(grid, m, n);
        }
        for (const char *g : s.hiddenGrids)
            numberGrid(form->grid(g), m, n);
        form->button(s.resultButton)->show();
        for (const char *name : s.shown)
            form->widget(name)->show();
    }

    if (n == 0 || m == 0) {
        ui::showErrorBox(form->window(), kBadData);
        if (n == 0)
            cols->clear();
        if (m == 0)
            rows->clear();
        (n == 0 ? cols : rows)->setFocus();
        return;
    }
    form->button(s.createButton)->setEnabled(false);
}

}  // namespace

void CalcScreens::createScalar()
{
    runCreateStep(this, {"Edit1", "Edit2", "Edit3", "BitBtn25", "BitBtn26", {"StringGrid1"}, {},
                         {"Label24"}, false});
}

void CalcScreens::createMinMax()
{
    runCreateStep(this, {"Edit4", "Edit5", nullptr, "BitBtn30", "BitBtn29", {"StringGrid3"}, {},
                         {"Label30"}, false});
}

void CalcScreens::createTranspose()
{
    runCreateStep(this, {"Edit8", "Edit9", nullptr, "BitBtn35", "BitBtn32", {"StringGrid4"}, {},
                         {"Label39"}, false});
}

void CalcScreens::createSum()
{
    runCreateStep(this, {"Edit10", "Edit11", nullptr, "BitBtn40", "BitBtn39",
                         {"StringGrid6", "StringGrid7"}, {}, {"Label49", "Label57"}, true});
}

void CalcScreens::createDifference()
{
    runCreateStep(this, {"Edit15", "Edit16", nullptr, "BitBtn53", "BitBtn55",
                         {"StringGrid10", "StringGrid11"}, {}, {"Label71", "Label72"}, true});
}

void CalcScreens::createSwap()
{
    runCreateStep(this, {"Edit19", "Edit20", nullptr, "BitBtn19", "BitBtn20", {"StringGrid13"},
                         {"StringGrid14"},
                         {"Label85", "Label86", "Label19", "Edit21", "Edit22", "RadioButton9",
                          "RadioButton10"},
                         false});
}

void CalcScreens::createProduct()
{
    if (reportEmpty(this, {"Edit12", "Edit13", "Edit14"}))
        return;
    QLineEdit *colsA = edit("Edit12");
    QLineEdit *rowsA = edit("Edit13");
    QLineEdit *colsB = edit("Edit14");
    n = num::StrToInt(colsA->text());
    m = num::StrToInt(rowsA->text());
    calc::p = num::StrToInt(colsB->text());
    const int p = calc::p;

    if (m != 0 && n != 0 && p != 0) {
        calc::sizeMatrix(calc::a, m, n);
        calc::sizeMatrix(calc::b, n, p);
        calc::sizeMatrix(calc::c, m, p);
        for (QLineEdit *e : {colsA, rowsA, colsB})
            e->setEnabled(false);
        StringGrid *ga = grid("StringGrid8");
        ga->show();
        numberGrid(ga, m, n);
        StringGrid *gb = grid("StringGrid9");
        gb->show();
        numberGrid(gb, n, p);
        button("BitBtn46")->show();
        label("Label58")->show();
        label("Label61")->show();
        button("BitBtn45")->setEnabled(false);
        return;
    }

    ui::showErrorBox(window(), kBadData);
    if (n == 0)
        colsA->clear();
    if (m == 0)
        rowsA->clear();
    if (p == 0)
        colsB->clear();
    // The first zero field in the order columns of A, rows of A, columns of B
    // takes the focus, except that all three zero sends it to the rows field.
    QLineEdit *focus = colsB;
    if (n == 0 && m == 0 && p == 0)
        focus = rowsA;
    else if (n == 0)
        focus = colsA;
    else if (m == 0)
        focus = rowsA;
    focus->setFocus();
}

void CalcScreens::createDeterminant()
{
    if (reportEmpty(this, {"Edit17"}))
        return;
    QLineEdit *order = edit("Edit17");
    n = num::StrToInt(order->text());
    if (n == 0) {
        ui::showErrorBox(window(), kBadData);
        order->clear();
        order->setFocus();
        return;
    }
    calc::sizeMatrix(calc::d, n, n);
    order->setEnabled(false);
    StringGrid *g = grid("StringGrid12");
    g->show();
    numberGrid(g, n, n);
    button("BitBtn64")->show();
    label("Label80")->show();
    button("BitBtn63")->setEnabled(false);
}
