// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/look.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <cmath>
#include <QWidget>
#include <stdexcept>

namespace look {

namespace {

const char *family(Face face)
{
    switch (face) {
    case Face::Mono: return "Liberation Mono";
    case Face::Narrow: return "Liberation Sans Narrow";
    case Face::Sans: break;
    }
    return "Liberation Sans";
}

const char *fallbackFamily(Face face)
{
    return face == Face::Mono ? "DejaVu Sans Mono" : "DejaVu Sans";
}

}  // namespace

void loadFonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    // Only the faces the layouts use: each one loaded costs start-up time.
    static const char *const files[] = {
        "LiberationMono-Bold.ttf",
        "LiberationMono-Italic.ttf",
        "LiberationSans-Regular.ttf",
        "LiberationSansNarrow-Regular.ttf",
    };
    for (const char *f : files) {
        if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + f) < 0)
            throw std::runtime_error(std::string("cannot load the bundled font ") + f);
    }
    loaded = true;
}

QFont font(Face face, int pixelHeight, bool bold, bool italic)
{
    QFont f;
    // A glyph the bundled face lacks (Liberation has no subscript digits,
    // which the explanations write) comes from DejaVu, installed with the
    // program, rather than showing as an empty box; the face's own glyphs,
    // and so every layout, stay as they were.
    f.setFamilies({QString::fromLatin1(family(face)), QString::fromLatin1(fallbackFamily(face))});
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    f.setItalic(italic);
    if (face == Face::Mono) {
        // Whole-pixel advances, as a hinted monospaced screen face has them:
        // the layouts' prompts were measured so and would overrun their fields.
        const qreal advance = QFontMetricsF(f).horizontalAdvance(QLatin1Char('0'));
        f.setLetterSpacing(QFont::AbsoluteSpacing, std::floor(advance) - advance);
    }
    return f;
}

QPalette readablePalette(QPalette palette)
{
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(g, QPalette::Highlight, kSelection);
        palette.setColor(g, QPalette::HighlightedText, Qt::white);
    }
    for (QPalette::ColorRole r : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, r, kDisabledText);
    return palette;
}

void setTextColor(QWidget *w, const QColor &color)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Text, color);
    pal.setColor(QPalette::ButtonText, color);
    w->setPalette(pal);
}

}  // namespace look
