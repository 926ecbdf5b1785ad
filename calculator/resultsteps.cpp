// The result steps of the calculator screens.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <tuple>

#include "calculator/calcscreens.h"
#include "calculator/productwindow.h"
#include "calculator/differencewindow.h"
#include "calculator/sumwindow.h"
#include "calculator/stepkit.h"
#include "core/exactdet.h"
#include "core/matrixops.h"
#include "core/numconv.h"
#include "core/workspace.h"
#include "widgets/errorbox.h"
#include "widgets/stringgrid.h"

using calc::m;
using calc::n;
using namespace steps;

void CalcScreens::computeScalar()
{
    if (!readGrid(this, grid("StringGrid1"), calc::a, m, n))
        return;
    label("Label25")->show();
    StringGrid *result = grid("StringGrid2");
    result->show();
    numberGrid(result, m, n);
    calc::multiplyByScalar(calc::a, calc::k);
    writeGrid(result, calc::a, m, n);
    button("BitBtn26")->setEnabled(false);
    grid("StringGrid1")->setReadOnly(true);
}

void CalcScreens::computeMinMax()
{
    StringGrid *in = grid("StringGrid3");
    if (!readGrid(this, in, calc::a, m, n))
        return;
    for (const char *name : {"Label35", "Label36", "Label38"})
        label(name)->show();
    std::tie(calc::min, calc::max) = calc::minMax(calc::a, m, n);
    QLineEdit *lo = edit("Edit6");
    QLineEdit *hi = edit("Edit7");
    lo->show();
    hi->show();
    lo->setText(num::FloatToStr(calc::min));
    hi->setText(num::FloatToStr(calc::max));
    button("BitBtn29")->setEnabled(false);
    in->setReadOnly(false);  // the input stays editable after the result
}

void CalcScreens::computeTranspose()
{
    StringGrid *in = grid("StringGrid4");
    if (!readGrid(this, in, calc::a, m, n))
        return;
    StringGrid *result = grid("StringGrid5");
    result->show();
    numberGrid(result, n, m);  // the transpose has n rows of m columns
    label("Label45")->show();
    calc::transpose(calc::a, calc::b, m, n);
    writeGrid(result, calc::b, n, m);
    button("BitBtn32")->setEnabled(false);
    in->setReadOnly(true);
}

void CalcScreens::computeSum()
{
    StringGrid *ga = grid("StringGrid6");
    StringGrid *gb = grid("StringGrid7");
    if (!readGrid(this, ga, calc::a, m, n) || !readGrid(this, gb, calc::b, m, n))
        return;
    button("BitBtn39")->setEnabled(false);
    Formsum->present();
    // Both inputs stay editable after the result.
    ga->setReadOnly(false);
    gb->setReadOnly(false);
}

void CalcScreens::computeProduct()
{
    StringGrid *ga = grid("StringGrid8");
    StringGrid *gb = grid("StringGrid9");
    if (!readGrid(this, ga, calc::a, m, n) || !readGrid(this, gb, calc::b, n, calc::p))
        return;
    button("BitBtn46")->setEnabled(false);
    Formpro->present();
    ga->setReadOnly(true);
    gb->setReadOnly(true);
}

void CalcScreens::computeDifference()
{
    StringGrid *ga = grid("StringGrid10");
    StringGrid *gb = grid("StringGrid11");
    if (!readGrid(this, ga, calc::a, m, n) || !readGrid(this, gb, calc::b, m, n))
        return;
    button("BitBtn55")->setEnabled(false);
    Formrazn->present();
    ga->setReadOnly(true);
    gb->setReadOnly(true);
}

void CalcScreens::computeDeterminant()
{
    StringGrid *in = grid("StringGrid12");
    // Cells are whole numbers in the 32-bit range; the determinant itself is
    // exact at every order, however many digits it has.
    if (!readGrid(this, in, calc::d, n, n))
        return;
    for (const char *name : {"Label81", "Label82"})
        label(name)->show();
    QLineEdit *out = edit("Edit18");
    out->show();
    out->setText(QString::fromStdString(calc::exactDeterminant(calc::d, n)));
    out->setCursorPosition(0);  // a long value shows its sign and leading digits
    button("BitBtn64")->setEnabled(false);
    in->setReadOnly(true);
}

void CalcScreens::computeSwap()
{
    StringGrid *in = grid("StringGrid13");
    if (!readGrid(this, in, calc::a, m, n))
        return;
    if (reportEmpty(this, {"Edit21", "Edit22"}))
        return;
    QLineEdit *first = edit("Edit21");
    QLineEdit *second = edit("Edit22");
    const int x = num::StrToInt(first->text());
    const int y = num::StrToInt(second->text());
    const bool rows = radio("RadioButton9")->isChecked();
    const calc::SwapVerdict v = calc::checkSwap(rows, x, y, rows ? m : n);
    if (!v.valid) {
        ui::showErrorBox(window(), kBadNumber);
        if (v.clearSecond)
            second->clear();
        if (v.clearFirst)
            first->clear();
        (v.focusFirst ? first : second)->setFocus();
        return;
    }
    calc::x = x;
    calc::y = y;
    if (rows)
        calc::swapRows(calc::a, x, y, n);
    else
        calc::swapColumns(calc::a, x, y, m);

    for (QWidget *w : {widget("Edit21"), widget("Edit22"), widget("RadioButton9"),
                       widget("RadioButton10")})
        w->setEnabled(false);
    label("Label87")->show();
    StringGrid *result = grid("StringGrid14");
    result->show();
    writeGrid(result, calc::a, m, n);
    button("BitBtn20")->setEnabled(false);
    in->setReadOnly(true);
}
