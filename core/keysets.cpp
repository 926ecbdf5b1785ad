// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keysets.h"

namespace keys {

bool passes(KeyFilter f, char16_t c)
{
    if (f == KeyFilter::None)
        return true;
    // These pass under every filter except None, which has already returned, so the switch only
    // adds each filter's extra characters; Digit has none and falls to default.
    if ((c >= u'0' && c <= u'9') || c == kBackspace || c == kPaste)
        return true;
    switch (f) {
    case KeyFilter::SignedDecimal: return c == u',' || c == u'-';
    case KeyFilter::SignedWhole: return c == u'-';
    default: return false;
    }
}

char16_t entered(KeyFilter f, char16_t c)
{
    if (passes(f, c))
        return c;
    // Reached only for characters that did not pass: '.' becomes ',' under SignedDecimal, but
    // gives 0 under Digit.
    if (f == KeyFilter::SignedDecimal && c == u'.')
        return u',';
    return 0;
}

const char *refusalHint(KeyFilter f)
{
    switch (f) {
    case KeyFilter::Digit: return "Можно вводить только цифры";
    case KeyFilter::SignedDecimal: return "Можно вводить только цифры, знак «-» и запятую";
    case KeyFilter::SignedWhole: return "Можно вводить только цифры и знак «-»";
    case KeyFilter::None: break;
    }
    return "";
}

}  // namespace keys
