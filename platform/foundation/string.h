// NSString: an immutable text, kept as UTF-8; lengths and indexes count UTF-16 units as on the platform.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/foundation/nsobject.h"

namespace foundation {

// One argument of NSString::format.
struct FormatArgument {
  enum class Type { Integer, Real, Text, Object } type;
  long long integer = 0;
  double real = 0;
  const char* text = nullptr;
  const Object* object = nullptr;

  template <class T>
  requires std::is_integral_v<T> || std::is_enum_v<T> FormatArgument(const T& value)
      : type(Type::Integer), integer(static_cast<long long>(value)) {}
  template <class T>
  requires std::is_base_of_v<Object, T> FormatArgument(const T* value) : type(Type::Object), object(value) {}
  FormatArgument(std::nullptr_t) : type(Type::Object) {}
  FormatArgument(float value) : type(Type::Real), real(value) {}
  FormatArgument(double value) : type(Type::Real), real(value) {}
  FormatArgument(const char* value) : type(Type::Text), text(value) {}
  template <class T>
  FormatArgument(const Ref<T>& value) : type(Type::Object), object(value.get()) {}
};

class NSString : public NSObject {
 public:
  static constexpr const char* kClassName = "NSString";

  static Ref<NSString> make(std::string_view utf8);
  // printf-style formatting ("%.01f", "%d %@", "%lld"); `%@` takes an object's description.
  // Arguments are checked against their conversions; a mismatch formats as empty text.
  template <class... A>
  static Ref<NSString> format(const char* format, const A&... args) {
    return formatArguments(format, {FormatArgument(args)...});
  }

  const std::string& utf8() const { return text_; }
  const char* UTF8String() const { return text_.c_str(); }
  NSUInteger length() const;
  bool isEqualToString(const NSString* other) const { return other && other->text_ == text_; }
  bool hasPrefix(const NSString* prefix) const;
  bool containsString(const NSString* part) const;
  Ref<NSString> substringFromIndex(NSUInteger index) const;
  // The text before the first `separator`, or the whole text when there is none.
  Ref<NSString> prefixBefore(char separator) const;

  bool boolValue() const;
  int intValue() const;
  NSInteger integerValue() const;
  float floatValue() const;
  double doubleValue() const;

  bool isEqual(const Object* other) const override;
  std::size_t hash() const override { return std::hash<std::string>{}(text_); }
  std::string describe() const override { return text_; }

 private:
  static Ref<NSString> formatArguments(const char* format, std::initializer_list<FormatArgument> args);
  std::string text_;
};

// The selector of that name (nil for a nil name).
inline SEL NSSelectorFromString(const NSString* name) {
  return name ? objc::sel_registerName(name->utf8()) : nullptr;
}

// Runtime-visible string literal: "Enable"_ns.
inline Ref<NSString> operator""_ns(const char* text, std::size_t size) {
  return NSString::make(std::string_view(text, size));
}
inline Ref<NSString> NSStr(std::string_view text) {
  return NSString::make(text);
}

}  // namespace foundation
