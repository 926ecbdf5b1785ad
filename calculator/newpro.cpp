#include "calculator/newpro.h"

TFormpro::TFormpro()
    : ToolWindow("Formpro", QStringLiteral("Произведение матриц"), 519, 387, Placement::CentreOnMainWindow)
{
}
