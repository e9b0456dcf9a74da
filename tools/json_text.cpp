/*
 * Turns a property-list value into text by trying its type case by case and recursing into arrays
 * and dictionaries, whose pieces are joined without blanks. Strings, keys and values of no listed
 * type all pass through the same quoting, so one escaping rule covers them.
 */
#include "tools/json_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/foundation/foundation.h"
#include "tools/drivers/escaped_text.h"

namespace device_tool {

namespace {

std::string quoted(const std::string& text) {
  return "\"" + drivers::escapedText(text, drivers::Quotes::Escaped) + "\"";
}

std::string number(const foundation::NSNumber* value) {
  using Kind = foundation::NSNumber::Kind;
  if (value->kind() == Kind::Bool) return value->boolValue() ? "true" : "false";
  // Not finite: the one exception to JSON, so the line stays one value of the store's own.
  if (value->isReal() && std::isnan(value->doubleValue())) return "nan";
  if (value->isReal() && std::isinf(value->doubleValue())) return value->doubleValue() > 0 ? "inf" : "-inf";
  std::string text = value->describe();
  // A real whose description shows no point or exponent, such as 11, becomes 11.0; 5e-324 stays as
  // it is. Bare digits would be read back by parseJson as an integer.
  if (value->isReal() && text.find_first_of(".eEn") == std::string::npos) text += ".0";
  return text;
}

}  // namespace

std::string jsonKey(const std::string& key) {
  // The empty key is tested apart because all_of answers true for an empty range. The characters
  // go in as unsigned char, since isalnum is undefined for negative values.
  const bool plain = !key.empty() && std::all_of(key.begin(), key.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '.' || c == '-';
  });
  return plain ? key : quoted(key);
}

std::string jsonText(const objc::Object* value) {
  if (!value) return "null";
  if (auto* n = dynamic_cast<const foundation::NSNumber*>(value)) return number(n);
  if (auto* s = dynamic_cast<const foundation::NSString*>(value)) return quoted(s->utf8());
  if (auto* a = dynamic_cast<const foundation::NSArray*>(value)) {
    std::string out = "[";
    for (std::size_t i = 0; i < a->count(); ++i) out += (i ? "," : "") + jsonText(a->objectAtIndex(i));
    return out + "]";
  }
  if (auto* d = dynamic_cast<const foundation::NSDictionary*>(value)) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, item] : d->entries()) {
      out += (first ? "" : ",") + quoted(key) + ":" + jsonText(item.get());
      first = false;
    }
    return out + "}";
  }
  return quoted(foundation::describe(value));
}

}  // namespace device_tool
