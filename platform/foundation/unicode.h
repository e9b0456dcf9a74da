// Conversions between UTF-16 and the UTF-8 every text is kept in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// Appends code point `code` to `out` in UTF-8.
void appendUtf8(std::string& out, std::uint32_t code);

// UTF-16 bytes (big- or little-endian) as UTF-8; nothing for an odd length or an unpaired surrogate.
std::optional<std::string> utf16ToUtf8(std::string_view bytes, bool bigEndian);

// Well-formed UTF-8 as UTF-16 code units.
std::u16string utf8ToUtf16(std::string_view text);

}  // namespace foundation
