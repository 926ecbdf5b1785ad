/*
 * Subtracts global b from a into c each time prepareShow runs, so both must be filled as m x n
 * before the window is shown.
 */
#include "calculator/differencewindow.h"

#include "core/matrixops.h"

DifferenceWindow *Formrazn = nullptr;

DifferenceWindow::DifferenceWindow(QWidget *mainWindow)
    : ResultWindow("Formrazn", QStringLiteral("Разность матриц"),
                   QStringLiteral("Разность матриц A и B:"),  // Latin A and B
                   mainWindow, true)
{
}

void DifferenceWindow::prepareShow()
{
    calc::subtract(calc::a, calc::b, calc::c, calc::m, calc::n);
    showMatrix(calc::c, calc::m, calc::n);
}
