// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QFont>
#include <QPalette>

// The program's faces, sizes and colours. The faces are bundled with the
// program (Liberation Mono stands for Courier New, Liberation Sans Narrow for
// Arial Narrow, Liberation Sans for Tahoma and MS Sans Serif) so that every
// machine shows the same layout; a glyph they lack comes from DejaVu.
namespace look {

// Loads the bundled faces; throws std::runtime_error when one cannot be
// loaded, since a silent fallback would break every layout.
void loadFonts();

enum class Face { Mono, Narrow, Sans };

QFont font(Face face, int pixelHeight, bool bold = false, bool italic = false);
inline QFont monoBold(int px) { return font(Face::Mono, px, true); }

// Red as dark as reads at 5 : 1 on white (pure red reads at 4 : 1).
inline const QColor kRed{224, 0, 0};
inline const QColor kBlue{0, 0, 255};
inline const QColor kGreen{0, 128, 0};
inline const QColor kNavy{0, 0, 128};
inline const QColor kBlack{0, 0, 0};
inline const QColor kSkyBlue{166, 202, 240};
// The selection, and the frame of the grid that has the keyboard: white text
// on it reads at 7 : 1.
inline const QColor kSelection{0, 84, 166};
// Disabled text, still to be read (a dimension field after its create step, an
// answer after checking): 7 : 1 on the disabled field's grey, 5 : 1 on pink.
inline const QColor kDisabledText{80, 80, 80};

// The application's palette with every text the pupil reads at 4.5 : 1 or
// more: the selection and disabled texts in the colours above.
QPalette readablePalette(QPalette palette);

// Sets the text colour of a label or other widget through its palette.
void setTextColor(class QWidget *w, const QColor &color);

}  // namespace look
