#include "calculator/newpro.h"

TFormpro *Formpro = nullptr;

TFormpro::TFormpro(QWidget *mainWindow)
    : ToolWindow("Formpro", QStringLiteral("Произведение матриц"), 519, 387, Placement::CentreOnMainWindow,
                 mainWindow)
{
}
