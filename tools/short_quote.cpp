#include "tools/short_quote.h"

namespace device_tool {

std::string shortQuote(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A byte that does not continue a UTF-8 sequence starts a character.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (characters++ == kQuotedCharacters) return std::string(text.substr(0, i)) + "…";
  }
  return std::string(text);
}

}  // namespace device_tool
