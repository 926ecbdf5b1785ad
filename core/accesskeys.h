// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>

namespace keys {

// Gives each caption of one menu level its own access key (an '&' before the
// chosen letter): preferably the first letter of a word, else any letter, never
// one already taken on that level, compared case-insensitively. Captions that
// already carry an '&' keep it; a caption with no free letter gets none.
QStringList assignAccessKeys(const QStringList &captions);

}  // namespace keys
