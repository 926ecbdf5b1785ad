// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <span>

// The widest of many texts in one font, with few of them shaped. Shaping one
// text (QFontMetricsF::horizontalAdvance, through HarfBuzz) takes
// microseconds, and a 99 x 99 result has 9 801. Numbers are written with a
// dozen characters, and in the program's faces a number's shaped width is the
// sum of its characters' advances and of an adjustment for each adjacent pair,
// each measured once here. That sum ranks the texts; only those it puts near
// the top are shaped, and the widest shaped one is the answer, exactly what
// shaping every text gives.
class TextWidths {
public:
    explicit TextWidths(const QFont &font);

    const QFont &font() const { return font_; }

    // The largest horizontalAdvance of the texts in the font; 0 for none.
    qreal widest(std::span<const QString *const> texts) const;

    // The width the table gives a text, and whether it gives one: only texts
    // made of the characters it measured.
    bool estimate(const QString &text, qreal &width) const;

private:
    static constexpr int kNone = 0xff;
    // The characters of numbers as the program writes them.
    static constexpr char16_t kAlphabet[] = u"0123456789,-+E";
    static constexpr int kSize = int(std::size(kAlphabet)) - 1;

    int slot(QChar c) const { return c.unicode() < slots_.size() ? slots_[c.unicode()] : kNone; }

    QFont font_;
    QFontMetricsF metrics_;
    std::array<std::uint8_t, 128> slots_;
    std::array<qreal, kSize> advance_{};
    std::array<std::array<qreal, kSize>, kSize> pair_{};
    // Every digit has one advance and the same adjustments beside any
    // character, so texts differing only in their digits are equally wide and
    // one of them stands for all.
    bool digitsAlike_ = true;
    // The shaped widths of the texts shaped so far, by their kind (the text,
    // with its digits as 0 when they are alike): the columns of a result and
    // the results after it share most of their kinds.
    mutable QHash<QString, qreal> shapedKinds_;
};
