#include "calculator/newrazn.h"

TFormrazn::TFormrazn()
    : ToolWindow("Formrazn", QStringLiteral("Разность матриц"), 519, 387, Placement::CentreOnMainWindow)
{
}
