// Which texts a property list may hold: UTF-8 without NUL. Other programs take a string as a C
// string, or re-encode it, so one with a NUL or with bytes that are not UTF-8 would reach them cut
// short or merged with another key; such text is refused, read or written, instead.
#pragma once

#include <cstddef>
#include <string_view>

namespace foundation {

bool isStorableText(std::string_view text);

// How many bytes the well-formed UTF-8 character at the start of `text` takes (a NUL is one); 0 when
// `text` does not start with one: a stray or cut-short sequence, an overlong form, a surrogate, a
// code point past U+10FFFF, or nothing at all.
std::size_t utf8CharacterLength(std::string_view text);

// Deeper nesting is refused rather than recursed into.
inline constexpr int kMaxPropertyListDepth = 64;

}  // namespace foundation
