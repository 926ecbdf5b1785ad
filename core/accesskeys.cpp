// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/accesskeys.h"

#include <QSet>

namespace keys {

// Collects the letters already marked with '&' in the whole list before choosing any, so that an
// early caption cannot take a letter that a later one marks itself. The other captions then choose
// in list order, each choice being closed to those after it.
QStringList assignAccessKeys(const QStringList &captions)
{
    QSet<QChar> taken;
    for (const QString &c : captions) {
        const int amp = c.indexOf('&');
        if (amp >= 0 && amp + 1 < c.size())
            taken.insert(c.at(amp + 1).toLower());
    }
    QStringList out;
    out.reserve(captions.size());
    for (const QString &c : captions) {
        if (c.contains('&')) {
            out.append(c);
            continue;
        }
        int pick = -1;
        // Two passes: word starts first, then any letter or digit.
        for (int pass = 0; pass < 2 && pick < 0; ++pass) {
            for (int i = 0; i < c.size(); ++i) {
                const QChar ch = c.at(i);
                if (!ch.isLetterOrNumber() || taken.contains(ch.toLower()))
                    continue;
                const bool wordStart = i == 0 || !c.at(i - 1).isLetterOrNumber();
                // With s taken, "Save as" passes over its first letter, skips a, v and e in this
                // pass and becomes "Save &as".
                if (pass == 0 && !wordStart)
                    continue;
                pick = i;
                break;
            }
        }
        if (pick < 0) {
            out.append(c);
            continue;
        }
        taken.insert(c.at(pick).toLower());
        QString withKey = c;
        withKey.insert(pick, '&');
        out.append(withKey);
    }
    return out;
}

}  // namespace keys
