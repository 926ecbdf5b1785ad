/*
 * Multiplies global a (m x n) by b (n x p) into c each time prepareShow runs, then shows c as m x
 * p.
 */
#include "calculator/productwindow.h"

#include "core/matrixops.h"

ProductWindow *Formpro = nullptr;

ProductWindow::ProductWindow(QWidget *mainWindow)
    : ResultWindow("Formpro", QStringLiteral("Произведение матриц"),
                   QStringLiteral("Произведение матриц A и B:"),  // Latin A and B
                   mainWindow, true)
{
}

void ProductWindow::prepareShow()
{
    calc::multiply(calc::a, calc::b, calc::c, calc::m, calc::n, calc::p);
    showMatrix(calc::c, calc::m, calc::p);
}
