#include "calculator/newsum.h"

TFormsum *Formsum = nullptr;

TFormsum::TFormsum(QWidget *mainWindow)
    : ToolWindow("Formsum", QStringLiteral("Сумма матриц"), 519, 387, Placement::CentreOnMainWindow,
                 mainWindow)
{
}
