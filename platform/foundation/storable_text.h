// Which texts a property list may hold: UTF-8 without NUL. libplist hands strings over as C
// strings and re-encodes them, so a string with a NUL or with bytes that are not UTF-8 would come
// back cut short or merged with another key; such text is refused on both sides instead.
#pragma once

#include <string_view>

namespace foundation {

bool isStorableText(std::string_view text);

// Deeper nesting is refused rather than recursed into.
inline constexpr int kMaxPropertyListDepth = 64;

}  // namespace foundation
