/*
 * Adds workspace matrices A and B into calc::c whenever the window is prepared for showing, then
 * displays its m x n elements.
 */
#include "calculator/sumwindow.h"

#include "core/matrixops.h"

SumWindow *Formsum = nullptr;

SumWindow::SumWindow(QWidget *mainWindow)
    : ResultWindow("Formsum", QStringLiteral("Сумма матриц"),
                   QStringLiteral("Сумма матриц A и B:"),  // Latin A and B
                   mainWindow, false)
{
}

void SumWindow::prepareShow()
{
    calc::add(calc::a, calc::b, calc::c, calc::m, calc::n);
    showMatrix(calc::c, calc::m, calc::n);
}
