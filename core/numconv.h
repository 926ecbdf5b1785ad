// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Number conventions of the program's fields and grids. The program is Russian:
// the decimal separator is always the comma, whatever the system locale.
namespace num {

// Optional sign and decimal digits, within the 32-bit signed range; otherwise
// throws ConvertError("'<text>' is not a valid integer value").
int parseInt(const QString &text);

// Optional sign, digits with at most one comma; otherwise throws
// ConvertError("'<text>' is not a valid floating point value"). Also takes an
// exponent ("1,5E-5"), as floatText writes. A magnitude beyond the largest
// double but not beyond its written form 1,79769313486232E308 reads as the
// largest double, so every written result reads back; larger ones throw.
// Magnitudes too small even for a denormal read as zero.
double parseFloat(const QString &text);

QString intText(int value);

// General format, 15 significant digits rounded to nearest from the double's
// exact value, trailing zeros dropped, comma separator, 0 never -0; scientific
// form (1,5E-5, 2E15) when the integer part needs more than 15 digits or the
// magnitude is below 0.0001.
QString floatText(double value);

}  // namespace num
