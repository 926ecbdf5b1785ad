/*
 * Converts numbers to and from text; both parsers throw ConvertError on text that is no number.
 */
#include "calculator/numconv.h"

#include "calculator/errors.h"

namespace num {

int StrToInt(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok)
        throw ConvertError(("'" + text + "' is not a valid integer value").toStdString());
    return v;
}

double StrToFloat(const QString &text)
{
    bool ok = false;
    // Changed in a copy, so the error message quotes the text as typed.
    QString t = text;
    const double v = t.replace(',', '.').toDouble(&ok);
    if (!ok)
        throw ConvertError(("'" + text + "' is not a valid floating point value").toStdString());
    return v;
}

QString IntToStr(int value) { return QString::number(value); }

// Fifteen significant digits hide binary noise: 0.1 + 0.2 gives "0,3".
QString FloatToStr(double value) { return QString::number(value, 'g', 15).replace('.', ','); }

}  // namespace num
