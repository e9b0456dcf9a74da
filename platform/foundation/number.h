// NSNumber: remembers whether it holds a boolean, an integer, a 32-bit real or a 64-bit real, so a
// stored 11.0 stays a real and 2020 an integer; compares numerically (1 equals 1.0). An integer is a
// signed 64-bit value or, as another program may store, an unsigned one above the signed range.
#pragma once

#include <cstdint>

#include "platform/foundation/nsobject.h"

namespace foundation {

class NSNumber : public NSObject {
 public:
  static constexpr const char* kClassName = "NSNumber";
  enum class Kind { Bool, Integer, Float, Double };

  static Ref<NSNumber> numberWithBool(bool value);
  static Ref<NSNumber> numberWithInt(int value) { return numberWithInteger(value); }
  static Ref<NSNumber> numberWithInteger(long long value);
  static Ref<NSNumber> numberWithUnsignedLongLong(unsigned long long value);
  static Ref<NSNumber> numberWithFloat(float value);
  static Ref<NSNumber> numberWithDouble(double value);

  Kind kind() const { return kind_; }
  bool isReal() const { return kind_ == Kind::Float || kind_ == Kind::Double; }
  // An integer above the signed 64-bit range (2^63 to 2^64 - 1), held unsigned.
  bool isUnsignedAboveSignedRange() const { return aboveSigned_; }
  bool boolValue() const { return isReal() ? real_ != 0 : integer_ != 0; }
  // Reals and integers above the signed range saturate instead of changing sign.
  long long longLongValue() const;
  // The integer's 64-bit pattern (a negative one wraps, as the platform's conversion does).
  unsigned long long unsignedLongLongValue() const;
  int intValue() const { return static_cast<int>(longLongValue()); }
  NSInteger integerValue() const { return static_cast<NSInteger>(longLongValue()); }
  float floatValue() const { return static_cast<float>(doubleValue()); }
  double doubleValue() const;

  bool isEqual(const Object* other) const override;
  std::size_t hash() const override;
  std::string describe() const override;

 private:
  Kind kind_ = Kind::Integer;
  long long integer_ = 0;
  bool aboveSigned_ = false;  // integer_ holds the bit pattern of an unsigned value past LLONG_MAX
  double real_ = 0;           // a Float number holds a value that a float represents exactly
};

}  // namespace foundation
