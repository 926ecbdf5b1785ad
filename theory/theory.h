// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <QRect>
#include <QString>
#include <span>

#include "core/screen.h"

class QWidget;

// The eight theory screens of the main window: titles, text blocks and formula
// pictures at fixed places. The layout is data; buildPage() only follows it.
namespace theory {

// The theory screens.
inline constexpr Screen kScreens[] = {Screen::MatrixTheory,    Screen::ScalarTheory,
                                      Screen::TransposeTheory, Screen::SumTheory,
                                      Screen::ProductTheory,   Screen::DeterminantTheory,
                                      Screen::KindsTheory,     Screen::DifferenceTheory};

// Red monospaced title of a screen, one line, at its top-left corner.
struct Title {
    Screen screen;
    const char *name;
    QPoint place;
    const char *text;  // UTF-8
};

// A text block (Memo) in the bold monospaced face.
struct TextBlock {
    Screen screen;
    const char *name;
    QRect place;
    int pixelHeight;
    bool navy;         // black otherwise
    const char *text;  // UTF-8, lines separated by '\n'
};

// A formula picture, shown unscaled in the top-left corner of its box.
struct Picture {
    Screen screen;
    const char *name;
    QRect box;
    const char *file;  // the resource's base name; pictures may share one
    const char *what;  // what it shows, for a screen reader: "Формула суммы матриц"
};

std::span<const Title> titles();
std::span<const TextBlock> textBlocks();
std::span<const Picture> pictures();

// The title height of every screen.
inline constexpr int kTitlePixelHeight = 37;

// Resource path of a picture file at scale 1 or 2, e.g. ":/formulas/Image2@2x.jpg".
QString pictureResource(const char *file, int scale);

// What a screen reader says of a picture file: its formula in words, read
// from the formula's source; empty when the program has no source for it.
QString pictureWords(const char *file);

// Adds the title, text blocks and pictures of `screen` to its panel (the
// bottom buttons are the main window's). Pictures come out of the program's
// resources through decodeJpeg, at 2x on screens with a device pixel ratio
// above 1; a picture that does not decode shows a framed notice in its box and
// a warning on stderr. Each picture is named by what it shows followed by its
// formula in words, "Формула суммы матриц: ..." (a screen reader's review of
// the page reads a picture by its name alone), and described by pictureWords().
void buildPage(Screen screen, QWidget *panel);

}  // namespace theory
