/*
 * Adds global a and b into c whenever FormShow runs, overwriting the previous c, and shows it as m
 * x n.
 */
#include "calculator/newsum.h"

#include "core/matrixops.h"

TFormsum *Formsum = nullptr;

TFormsum::TFormsum(QWidget *mainWindow)
    : ResultWindow("Formsum", QStringLiteral("Сумма матриц"),
                   QStringLiteral("Сумма матриц A и B:"),  // Latin A and B
                   mainWindow, false)
{
}

void TFormsum::FormShow()
{
    calc::add(calc::a, calc::b, calc::c, calc::m, calc::n);
    showMatrix(calc::c, calc::m, calc::n);
}
