/*
 * Keeps text as UTF-8 bytes but answers lengths and indexes in UTF-16 units, which it finds by
 * walking the bytes from the start, so their cost grows with the text. Formatting and the
 * substring methods build new strings through `make` and leave the receiver as it was. Numeric
 * readings hand the text to shared conversions, and equality compares bytes.
 */
#include "platform/foundation/string.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/foundation/text_conversions.h"

namespace foundation {

namespace {
// Bytes taken by the UTF-8 sequence that starts with `lead` (a stray byte counts as one).
std::size_t utf8Width(unsigned char lead) {
  // Judges by the lead byte alone: 0xF0 >> 3 is 0x1E, so four. Following bytes are not checked, so
  // the width may reach past the end of a text that is cut short.
  return lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
}

// Number of UTF-16 units that the UTF-8 bytes [0, end) encode.
NSUInteger utf16Units(std::string_view bytes) {
  NSUInteger units = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t width = utf8Width(static_cast<unsigned char>(bytes[i]));
    // A four-byte character is a surrogate pair in UTF-16: a letter followed by one is 5 bytes and
    // 3 units.
    units += width == 4 ? 2 : 1;
    i += width;
  }
  return units;
}
// Byte offset of UTF-16 index `index`, or npos past the end.
std::size_t byteOffsetOfUnit(std::string_view bytes, NSUInteger index) {
  NSUInteger units = 0;
  std::size_t i = 0;
  while (i < bytes.size() && units < index) {
    const std::size_t width = utf8Width(static_cast<unsigned char>(bytes[i]));
    units += width == 4 ? 2 : 1;
    i += width;
  }
  // An index inside a surrogate pair has no byte offset: for a letter and a four-byte character
  // the count jumps from 1 to 3, so index 2 gives npos. An index equal to the length gives the
  // end. The `min` covers a last character that is cut short.
  return units == index ? std::min(i, bytes.size()) : std::string_view::npos;
}
}  // namespace

Ref<NSString> NSString::make(std::string_view utf8) {
  Ref<NSString> string = objc::alloc<NSString>();
  string->text_.assign(utf8);
  return string;
}

Ref<NSString> NSString::formatArguments(const char* format, std::initializer_list<FormatArgument> args) {
  std::string out;
  auto next = args.begin();
  for (const char* p = format; *p; ++p) {
    if (*p != '%') {
      out += *p;
      continue;
    }
    if (p[1] == '%') {
      out += '%';
      ++p;
      continue;
    }
    // One conversion: flags, width, precision and length, then the conversion letter.
    const char* start = p++;
    while (*p && std::strchr("-+ #0123456789.hlqjzt", *p)) ++p;
    if (!*p) break;
    const char conversion = *p;
    if (next == args.end()) continue;
    // Taken even when its type does not fit the conversion, so the conversions after it still meet
    // their own arguments.
    const FormatArgument& arg = *next++;
    if (conversion == '@') {
      if (arg.type == FormatArgument::Type::Object) out += foundation::describe(arg.object);
      continue;
    }
    // Rebuilt with a length modifier that matches the value as it is passed.
    std::string spec(start, p);
    // `%ld` loses its `l` here and becomes `%lld` below, because integers are held as long long
    // and a specifier of another size would be undefined.
    spec.erase(std::remove_if(spec.begin() + 1, spec.end(), [](char c) { return std::strchr("hlqjzt", c); }),
               spec.end());
    char buffer[512];
    int written = -1;
    if (std::strchr("diouxX", conversion) && arg.type == FormatArgument::Type::Integer)
      written = std::snprintf(buffer, sizeof buffer, (spec + "ll" + conversion).c_str(), arg.integer);
    else if (std::strchr("fFeEgGaA", conversion) && arg.type == FormatArgument::Type::Real)
      written = std::snprintf(buffer, sizeof buffer, (spec + conversion).c_str(), arg.real);
    else if (conversion == 's' && arg.type == FormatArgument::Type::Text && arg.text)
      written = std::snprintf(buffer, sizeof buffer, (spec + conversion).c_str(), arg.text);
    // snprintf returns the length the whole text would need, so it is capped at the 511 characters
    // the buffer can hold. A mismatched argument leaves -1 and adds nothing.
    if (written > 0)
      out.append(buffer, std::min<std::size_t>(static_cast<std::size_t>(written), sizeof buffer - 1));
  }
  return make(out);
}

NSUInteger NSString::length() const {
  return utf16Units(text_);
}

bool NSString::hasPrefix(const NSString* prefix) const {
  // An empty prefix is answered with false, though `starts_with` alone would accept it;
  // containsString treats an empty part the same way.
  return prefix && !prefix->text_.empty() && text_.starts_with(prefix->text_);
}

bool NSString::containsString(const NSString* part) const {
  return part && !part->text_.empty() && text_.find(part->text_) != std::string::npos;
}

Ref<NSString> NSString::substringFromIndex(NSUInteger index) const {
  const std::size_t offset = byteOffsetOfUnit(text_, index);
  if (offset == std::string_view::npos)
    objc::runtimeFailure("-[NSString substringFromIndex:]: index " + std::to_string(index) +
                         " out of bounds");
  return make(std::string_view(text_).substr(offset));
}

Ref<NSString> NSString::prefixBefore(char separator) const {
  return make(std::string_view(text_).substr(0, text_.find(separator)));
}

bool NSString::boolValue() const {
  return text::boolValue(text_);
}
int NSString::intValue() const {
  return static_cast<int>(text::integerValue(text_, INT_MIN, INT_MAX));
}
NSInteger NSString::integerValue() const {
  return text::integerValue(text_, LONG_MIN, LONG_MAX);
}
float NSString::floatValue() const {
  return static_cast<float>(text::doubleValue(text_));
}
double NSString::doubleValue() const {
  return text::doubleValue(text_);
}

bool NSString::isEqual(const Object* other) const {
  auto* string = dynamic_cast<const NSString*>(other);
  // No Unicode normalization takes place: an accented letter written as one code point differs
  // from the same letter written as two.
  return string && string->text_ == text_;
}

}  // namespace foundation
