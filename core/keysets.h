// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Character sets of the keystroke filters. Widget-free so that the tables can be
// tested directly; the widgets only translate key events into a typed character.

namespace keys {

enum class KeyFilter {
    None,           // field takes no typed input of its own (or is unfiltered)
    Digit,          // 0-9, Backspace, Ctrl+V
    SignedDecimal,  // Digit plus ',' and '-'
    SignedWhole,    // Digit plus '-'
};

inline constexpr char16_t kBackspace = 8;
inline constexpr char16_t kPaste = 22;  // Ctrl+V

// True when the typed character c reaches a field that uses filter f.
bool passes(KeyFilter f, char16_t c);

// What a field that uses filter f receives when c is typed: c itself when it
// passes; the decimal comma for a full stop where decimals are typed, since
// there it can mean nothing else (and the keypad's decimal key gives it on
// many layouts); 0 when the field receives nothing.
char16_t entered(KeyFilter f, char16_t c);

// The hint beside a field that refused a typed character: what the field
// takes (UTF-8). Empty for KeyFilter::None.
const char *refusalHint(KeyFilter f);

}  // namespace keys
