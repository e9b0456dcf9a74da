// NSObject: the root class of every platform and system class. Besides the runtime's own
// services it gives the platform's equality, hashing, description and key-value reading.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/foundation/messages.h"
#include "platform/objc/objc.h"

namespace foundation {

using objc::BOOL;
using objc::Class;
using objc::id;
using objc::NO;
using objc::Object;
using objc::Ref;
using objc::SEL;
using objc::Weak;
using objc::YES;
using NSInteger = long;
using NSUInteger = unsigned long;
inline constexpr NSUInteger NSNotFound = static_cast<NSUInteger>(-1) >> 1;

class NSString;

class NSObject : public Object {
 public:
  static constexpr const char* kClassName = "NSObject";

  // Value semantics of the platform; value classes override them. Identity by default.
  virtual bool isEqual(const Object* other) const { return other == this; }
  virtual std::size_t hash() const { return reinterpret_cast<std::size_t>(this); }
  // A short readable text of the object, for logs and the command-line device.
  virtual std::string describe() const;

  // Key-value reading: the ivar named `_key` or `key` of the receiver's class table; an unknown
  // key stops, naming the class and the key, as the platform raises.
  Ref<Object> valueForKey(const NSString* key);

 protected:
  Ref<Object> init() { return Ref<Object>(this); }
};

// Equality through the runtime's `isEqual:`, nil-safe (nil equals only nil).
bool isEqual(const Object* a, const Object* b);
std::string describe(const Object* object);

// Converts a stored value as the platform's `boolValue` / `intValue` / `floatValue` /
// `doubleValue` messages do; nil answers 0. The receiver must answer the message (a number or a
// string), or the program stops as it would on the platform.
bool boolValue(Object* value);
int intValue(Object* value);
NSInteger integerValue(Object* value);
float floatValue(Object* value);
double doubleValue(Object* value);

// The readings of a value from a store, where another program may have written a value of any
// kind. Each answers nothing for nil and for a value without a reading of that kind, so a reader
// treats such a value as absent rather than stopping:
// - a boolean: the `boolValue` of a number or a string; NaN, which is no number, has none;
// - a number: a finite number, or a string that begins with one (its `doubleValue`, as the
//   platform reads it); NaN, the infinities and a text without a number have none;
// - a ranged number, for a control that holds its number within a range (a slider, a stepper):
//   a number as above, or an infinity (a text too large for a double too), which the range then
//   holds at its end as it holds any number past it; only NaN and a text without a number have none;
// - an int: that number truncated toward zero and held within int's range (as `intValue`);
// - a text: a string whose text a property list can hold.
std::optional<bool> storedBool(Object* value);
std::optional<double> storedNumber(Object* value);
std::optional<double> storedRangedNumber(Object* value);
std::optional<float> storedFloat(Object* value);  // storedNumber, when it fits a float
std::optional<int> storedInt(Object* value);
Ref<NSString> storedText(Object* value);

}  // namespace foundation
