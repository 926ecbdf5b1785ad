/*
 * Multiplies global a (m x n) by b (n x p) into c whenever FormShow runs, then shows c as m x p.
 */
#include "calculator/newpro.h"

#include "core/matrixops.h"

TFormpro *Formpro = nullptr;

TFormpro::TFormpro(QWidget *mainWindow)
    : ResultWindow("Formpro", QStringLiteral("Произведение матриц"),
                   QStringLiteral("Произведение матриц A и B:"),  // Latin A and B
                   mainWindow, true)
{
}

void TFormpro::FormShow()
{
    calc::multiply(calc::a, calc::b, calc::c, calc::m, calc::n, calc::p);
    showMatrix(calc::c, calc::m, calc::p);
}
