/*
 * Subtracts global b from a into c whenever FormShow runs, overwriting the previous c, and shows
 * it as m x n.
 */
#include "calculator/newrazn.h"

#include "core/matrixops.h"

TFormrazn *Formrazn = nullptr;

TFormrazn::TFormrazn(QWidget *mainWindow)
    : ResultWindow("Formrazn", QStringLiteral("Разность матриц"),
                   QStringLiteral("Разность матриц A и B:"),  // Latin A and B
                   mainWindow, true)
{
}

void TFormrazn::FormShow()
{
    calc::subtract(calc::a, calc::b, calc::c, calc::m, calc::n);
    showMatrix(calc::c, calc::m, calc::n);
}
