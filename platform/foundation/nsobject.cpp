/*
 * Gives values of any class a description, an equality test and readings as numbers or text.
 * Functions that send a message leave the answer to the receiver's class; the `stored...` readings
 * look at the C++ type first and answer nothing for a kind they cannot read. The number readings
 * form a chain: storedRangedNumber drops NaN and text without a number, storedNumber also drops
 * the infinities, and storedFloat and storedInt fit what is left to their type. A change to an
 * early step therefore reaches the later ones.
 */
#include "platform/foundation/nsobject.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

#include "platform/foundation/number.h"
#include "platform/foundation/storable_text.h"
#include "platform/foundation/string.h"

namespace foundation {

std::string NSObject::describe() const {
  char text[64];
  std::snprintf(text, sizeof text, "<%s: %p>", isa() ? isa()->name().c_str() : "?",
                static_cast<const void*>(this));
  return text;
}

Ref<Object> NSObject::valueForKey(const NSString* key) {
  const std::string name = key ? key->utf8() : "";
  // The underscored ivar wins when a class has both: the key `title` reads `_title` before
  // `title`. A null key becomes the empty name and goes through the same two lookups.
  objc::Ivar ivar = isa()->ivarNamed("_" + name);
  if (!ivar) ivar = isa()->ivarNamed(name);
  if (!ivar)
    objc::runtimeFailure(
        "[<" + isa()->name() +
        "> valueForUndefinedKey:]: this class is not key value coding-compliant for the key " + name);
  return objc::object_getIvar(this, ivar);
}

bool isEqual(const Object* a, const Object* b) {
  if (a == b) return true;
  if (!a || !b) return false;
  // Both objects are non-nil and distinct here; the class of `a` decides the answer.
  return objc::send<bool>(const_cast<Object*>(a), msg::isEqual, const_cast<Object*>(b));
}

std::string describe(const Object* object) {
  if (!object) return "(null)";
  if (auto* o = dynamic_cast<const NSObject*>(object)) return o->describe();
  return "<" + object->isa()->name() + ">";
}

namespace {

// Whether the text starts, after blanks and a sign, with a digit or a point and a digit: the texts
// whose `doubleValue` is a number read from them rather than the 0 of no number.
bool beginsWithNumber(std::string_view text) {
  // `  -.5` and `7 apples` pass; `-`, `.` and `- 5` do not. After a sign, `at` may equal the size,
  // so the tests below check the bounds themselves.
  std::size_t at = text.find_first_not_of(" \t\n\r\f\v");
  if (at == std::string_view::npos) return false;
  if (text[at] == '+' || text[at] == '-') ++at;
  auto isDigit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  return isDigit(at) || (at < text.size() && text[at] == '.' && isDigit(at + 1));
}

}  // namespace

std::optional<bool> storedBool(Object* value) {
  // NaN differs from 0, so `boolValue` alone would read it as true.
  if (auto* number = dynamic_cast<NSNumber*>(value))
    return std::isnan(number->doubleValue()) ? std::nullopt : std::optional<bool>(number->boolValue());
  if (auto* text = dynamic_cast<NSString*>(value)) return text->boolValue();
  return std::nullopt;
}

std::optional<double> storedRangedNumber(Object* value) {
  double number = 0;
  if (auto* stored = dynamic_cast<NSNumber*>(value))
    number = stored->doubleValue();
  else if (auto* text = dynamic_cast<NSString*>(value); text && beginsWithNumber(text->utf8()))
    number = text->doubleValue();
  else
    return std::nullopt;
  return std::isnan(number) ? std::nullopt : std::optional<double>(number);
}

std::optional<double> storedNumber(Object* value) {
  const std::optional<double> number = storedRangedNumber(value);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<float> storedFloat(Object* value) {
  const std::optional<double> number = storedNumber(value);
  // 1e300 is finite as a double but not as a float, so it has no reading here.
  if (!number || !std::isfinite(static_cast<float>(*number))) return std::nullopt;
  return static_cast<float>(*number);
}

std::optional<int> storedInt(Object* value) {
  const std::optional<double> number = storedNumber(value);
  if (!number) return std::nullopt;
  // Clamping comes before the cast because converting a double outside int's range is undefined:
  // 3.9 gives 3, -3.9 gives -3 and 1e12 gives 2147483647.
  constexpr double low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::trunc(*number), low, high));
}

Ref<NSString> storedText(Object* value) {
  auto* text = dynamic_cast<NSString*>(value);
  return text && isStorableText(text->utf8()) ? Ref<NSString>(text) : nullptr;
}

bool boolValue(Object* value) {
  return objc::send<bool>(value, msg::boolValue);
}
int intValue(Object* value) {
  return objc::send<int>(value, msg::intValue);
}
NSInteger integerValue(Object* value) {
  return objc::send<NSInteger>(value, msg::integerValue);
}
float floatValue(Object* value) {
  return objc::send<float>(value, msg::floatValue);
}
double doubleValue(Object* value) {
  return objc::send<double>(value, msg::doubleValue);
}

}  // namespace foundation
