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

}  // namespace keys
