// A value of a property list in the form tests/foundation/plistlib_values.py prints plistlib's, so
// the store's reading of a file and plistlib's compare as two lines of text.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/foundation/foundation.h"

namespace test_support {

// Seventeen significant digits tell any two finite doubles apart, so equal text means an equal
// value: 0.1 gives 0.10000000000000001. A whole value gets no decimal point, so 2.0 gives 2.
inline std::string plistlibReal(double value) {
  if (std::isnan(value)) return "nan";  // Python prints no sign on a NaN
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// Escapes quotes, backslashes and control characters below 0x20, so a string stays on one line;
// bytes from 0x80 up pass through as they are.
inline std::string plistlibQuoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += {'\\', c};
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // Room for a backslash, x, two digits and the terminator: byte 0x1f becomes \x1f.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// `unreadable` for null.
inline std::string plistlibForm(const foundation::Object* value) {
  using namespace foundation;
  if (!value) return "unreadable";
  if (auto* number = dynamic_cast<const NSNumber*>(value)) {
    // Booleans are NSNumbers too, so the kind is tested before the value is printed as a number.
    if (number->kind() == NSNumber::Kind::Bool) return number->boolValue() ? "true" : "false";
    if (number->isReal()) return plistlibReal(number->doubleValue());
    return number->isUnsignedAboveSignedRange() ? std::to_string(number->unsignedLongLongValue())
                                                : std::to_string(number->longLongValue());
  }
  if (auto* string = dynamic_cast<const NSString*>(value)) return plistlibQuoted(string->utf8());
  if (auto* data = dynamic_cast<const NSData*>(value)) {
    std::string out = "<";
    // Unsigned, so that 0xff prints as ff and is not sign-extended past the two digits the buffer
    // holds.
    for (unsigned char c : data->bytes()) {
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02x", c);
      out += hex;
    }
    return out + ">";
  }
  if (auto* date = dynamic_cast<const NSDate*>(value))
    return "@" + plistlibReal(date->timeIntervalSinceReferenceDate());
  if (auto* array = dynamic_cast<const NSArray*>(value)) {
    // A size above 1 means an item already follows the bracket, so the first gets no separator.
    std::string out = "[";
    for (const Ref<Object>& item : array->objects())
      out += (out.size() > 1 ? ", " : "") + plistlibForm(item.get());
    return out + "]";
  }
  if (auto* dictionary = dynamic_cast<const NSDictionary*>(value)) {
    std::string out = "{";
    // Keys keep the order of entries(); nothing sorts them here, so the compared text must list
    // them in that order.
    for (const auto& [key, item] : dictionary->entries())
      out += (out.size() > 1 ? ", " : "") + plistlibQuoted(key) + ": " + plistlibForm(item.get());
    return out + "}";
  }
  // A CFKeyedArchiverUID, for one, matches no cast above and ends here, its value left out.
  return "?";
}

}  // namespace test_support
