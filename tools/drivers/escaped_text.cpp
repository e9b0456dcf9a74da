#include "tools/drivers/escaped_text.h"

#include <cstdio>

#include "platform/foundation/storable_text.h"

namespace drivers {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // U+FEFF
constexpr unsigned kOtherCharacter = 0x100;

// The code of one well-formed UTF-8 character where it may need writing out: an ASCII character, a
// C1 control (U+0080 to U+009F: 0xC2 followed by 0x80 to 0x9F) or the byte-order mark, which within
// a line is invisible, so a step or title holding it would be told from its twin by nothing on the
// screen. kOtherCharacter for any other.
unsigned codeOf(std::string_view character) {
  const auto first = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return first;
  if (first == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0)
    return static_cast<unsigned char>(character[1]);
  return character == kByteOrderMark ? 0xFEFF : kOtherCharacter;
}

void appendEscape(std::string& out, const char* format, unsigned value) {
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, format, value);
  out += escaped;
}

}  // namespace

std::string escapedText(std::string_view text, Quotes quotes) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = foundation::utf8CharacterLength(text.substr(i));
    if (length == 0) {
      appendEscape(out, "\\x%02x", byte);
      ++i;
      continue;
    }
    const unsigned code = codeOf(text.substr(i, length));
    if (code == '\n') {
      out += "\\n";
    } else if (code == '\t') {
      out += "\\t";
    } else if (code == '\r') {
      out += "\\r";
    } else if (code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0xFEFF) {
      appendEscape(out, "\\u%04x", code);
    } else if (quotes == Quotes::Escaped && (code == '"' || code == '\\')) {
      out += '\\';
      out += static_cast<char>(code);
    } else {
      out.append(text.substr(i, length));
    }
    i += length;
  }
  return out;
}

std::string quotedText(std::string_view text) {
  return "\"" + escapedText(text) + "\"";
}

}  // namespace drivers
