// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keysets.h"

namespace keys {

bool passes(KeyFilter f, char16_t c)
{
    if (f == KeyFilter::None)
        return true;
    if ((c >= u'0' && c <= u'9') || c == kBackspace || c == kPaste)
        return true;
    switch (f) {
    case KeyFilter::SignedDecimal: return c == u',' || c == u'-';
    case KeyFilter::SignedWhole: return c == u'-';
    default: return false;
    }
}

}  // namespace keys
