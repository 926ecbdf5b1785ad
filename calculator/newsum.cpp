#include "calculator/newsum.h"

TFormsum::TFormsum()
    : ToolWindow("Formsum", QStringLiteral("Сумма матриц"), 519, 387, Placement::CentreOnMainWindow)
{
}
