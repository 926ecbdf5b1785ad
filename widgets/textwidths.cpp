// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/textwidths.h"

#include <algorithm>
#include <vector>

TextWidths::TextWidths(const QFont &font) : font_(font), metrics_(font)
{
    slots_.fill(kNone);
    // As strings, not QChars: only a string's advance has the font's letter spacing.
    for (int i = 0; i < kSize; ++i) {
        slots_[kAlphabet[i]] = std::uint8_t(i);
        advance_[std::size_t(i)] = metrics_.horizontalAdvance(QString(QChar(kAlphabet[i])));
    }
    for (int a = 0; a < kSize; ++a)
        for (int b = 0; b < kSize; ++b) {
            const QString ab = QString(QChar(kAlphabet[a])) + QChar(kAlphabet[b]);
            pair_[std::size_t(a)][std::size_t(b)] = metrics_.horizontalAdvance(ab) -
                                                    advance_[std::size_t(a)] -
                                                    advance_[std::size_t(b)];
        }
    const std::size_t zero = std::size_t(slot(u'0'));
    for (char16_t d = u'1'; d <= u'9'; ++d) {
        const std::size_t s = std::size_t(slot(d));
        digitsAlike_ = digitsAlike_ && advance_[s] == advance_[zero];
        for (std::size_t x = 0; x < std::size_t(kSize); ++x)
            digitsAlike_ =
                digitsAlike_ && pair_[s][x] == pair_[zero][x] && pair_[x][s] == pair_[x][zero];
    }
}

bool TextWidths::estimate(const QString &text, qreal &width) const
{
    qreal sum = 0;
    int previous = kNone;
    for (const QChar c : text) {
        const int s = slot(c);
        if (s == kNone)
            return false;
        sum += advance_[std::size_t(s)];
        if (previous != kNone)
            sum += pair_[std::size_t(previous)][std::size_t(s)];
        previous = s;
    }
    width = sum;
    return true;
}

qreal TextWidths::widest(std::span<const QString *const> texts) const
{
    // Every text the table puts within this of the widest is shaped, so a
    // table wrong by up to half of it (it was right to 0.000 px in every face
    // and size measured) still finds the widest text.
    constexpr qreal kSlack = 1.0;
    std::vector<qreal> width(texts.size(), 0);
    std::vector<bool> shaped(texts.size(), false);
    qreal top = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QString &text = *texts[i];
        if (!estimate(text, width[i])) {
            width[i] = metrics_.horizontalAdvance(text);
            shaped[i] = true;
        }
        top = std::max(top, width[i]);
    }
    qreal widest = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (width[i] < top - kSlack)
            continue;
        if (shaped[i]) {
            widest = std::max(widest, width[i]);
            continue;
        }
        QString kind = *texts[i];
        if (digitsAlike_)
            for (QChar &c : kind)
                if (c.isDigit())
                    c = u'0';
        auto known = shapedKinds_.constFind(kind);
        if (known == shapedKinds_.constEnd()) {
            if (shapedKinds_.size() > 4096)  // a bound on what odd texts can fill
                shapedKinds_.clear();
            known = shapedKinds_.insert(kind, metrics_.horizontalAdvance(*texts[i]));
        }
        widest = std::max(widest, *known);
    }
    return widest;
}
