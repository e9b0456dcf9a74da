#include "tools/drivers/escaped_text.h"

#include <cstdio>

#include "platform/foundation/storable_text.h"

namespace drivers {

namespace {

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
    // A C1 control is U+0080 to U+009F: 0xC2 followed by 0x80 to 0x9F.
    const unsigned code = length == 1 ? byte
                          : byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0
                              ? static_cast<unsigned char>(text[i + 1])
                              : 0x100;
    if (code == '\n') {
      out += "\\n";
    } else if (code == '\t') {
      out += "\\t";
    } else if (code == '\r') {
      out += "\\r";
    } else if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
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
