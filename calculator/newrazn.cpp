#include "calculator/newrazn.h"

TFormrazn *Formrazn = nullptr;

TFormrazn::TFormrazn(QWidget *mainWindow)
    : ToolWindow("Formrazn", QStringLiteral("Разность матриц"), 519, 387, Placement::CentreOnMainWindow,
                 mainWindow)
{
}
