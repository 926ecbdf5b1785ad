/*
 * Gives ToolWindow the fixed name, title, size and placement of this window.
 */
#include "shell/avtor.h"

TFormavtor::TFormavtor()
    : ToolWindow("Formavtor", QStringLiteral("Авторы"), 519, 411, Placement::CentreOnDesktop)
{
}
