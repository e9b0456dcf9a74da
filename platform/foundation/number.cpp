/*
 * Keeps a number in one of two fields chosen by `kind_`: booleans and integers in `integer_`,
 * reals in `real_`. An unsigned value past the signed range shares `integer_` as a bit pattern, so
 * code that reads the field as a signed or real value must look at `aboveSigned_` first. The
 * factories fill the fields right after allocation, and the other methods only read them.
 */
#include "platform/foundation/number.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace foundation {

namespace {
Ref<NSNumber> makeNumber() {
  return objc::alloc<NSNumber>();
}
}  // namespace

Ref<NSNumber> NSNumber::numberWithBool(bool value) {
  Ref<NSNumber> n = makeNumber();
  n->kind_ = Kind::Bool;
  n->integer_ = value ? 1 : 0;
  return n;
}
Ref<NSNumber> NSNumber::numberWithInteger(long long value) {
  Ref<NSNumber> n = makeNumber();
  n->kind_ = Kind::Integer;
  n->integer_ = value;
  return n;
}
Ref<NSNumber> NSNumber::numberWithUnsignedLongLong(unsigned long long value) {
  // The cast keeps the 64 bits: 2^64 - 1 is stored as -1 with the flag set, 5 as 5 without it.
  Ref<NSNumber> n = numberWithInteger(static_cast<long long>(value));
  n->aboveSigned_ = value > static_cast<unsigned long long>(std::numeric_limits<long long>::max());
  return n;
}
Ref<NSNumber> NSNumber::numberWithFloat(float value) {
  Ref<NSNumber> n = makeNumber();
  n->kind_ = Kind::Float;
  // Widening a float is exact, so `describe` can narrow it back: 0.1f is held as
  // 0.10000000149011612 and printed as 0.1.
  n->real_ = value;
  return n;
}
Ref<NSNumber> NSNumber::numberWithDouble(double value) {
  Ref<NSNumber> n = makeNumber();
  n->kind_ = Kind::Double;
  n->real_ = value;
  return n;
}

double NSNumber::doubleValue() const {
  if (isReal()) return real_;
  return aboveSigned_ ? static_cast<double>(static_cast<unsigned long long>(integer_))
                      : static_cast<double>(integer_);
}

unsigned long long NSNumber::unsignedLongLongValue() const {
  // Converting a negative real straight to unsigned is undefined, so it goes through the signed
  // value: -1.5 becomes -1, which wraps to 2^64 - 1.
  return isReal() ? static_cast<unsigned long long>(longLongValue())
                  : static_cast<unsigned long long>(integer_);
}

long long NSNumber::longLongValue() const {
  if (aboveSigned_) return std::numeric_limits<long long>::max();
  if (!isReal()) return integer_;
  // Truncates toward zero; out-of-range and NaN values saturate instead of being undefined.
  if (std::isnan(real_)) return 0;
  // The constant is 2^63, one more than the largest long long, which no double holds exactly;
  // hence `>=`. NaN fails both comparisons and so needs its own test before them.
  if (real_ >= 9.2233720368547758e18) return std::numeric_limits<long long>::max();
  if (real_ <= -9.2233720368547758e18) return std::numeric_limits<long long>::min();
  return static_cast<long long>(real_);
}

bool NSNumber::isEqual(const Object* other) const {
  auto* number = dynamic_cast<const NSNumber*>(other);
  if (!number) return false;
  // As doubles, 2^53 and 2^53 + 1 would be the same, so two integers are compared as integers. The
  // flag tells -1 from 2^64 - 1, whose bits are equal. Kinds are not compared: a true boolean
  // equals the integer 1.
  if (!isReal() && !number->isReal())
    return integer_ == number->integer_ && aboveSigned_ == number->aboveSigned_;
  return doubleValue() == number->doubleValue();
}

std::size_t NSNumber::hash() const {
  // Equal numbers hash alike: integral reals hash as their integer; past 9e18, where an integer may
  // equal a real it is not exactly, both hash as the real.
  const double value = doubleValue();
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9e18)
    return std::hash<long long>{}(longLongValue());
  return std::hash<double>{}(value);
}

std::string NSNumber::describe() const {
  if (aboveSigned_) return std::to_string(static_cast<unsigned long long>(integer_));
  if (!isReal()) return std::to_string(integer_);
  char text[64];
  // Shortest text that reads back as the same value at the number's own precision.
  auto result = kind_ == Kind::Float ? std::to_chars(text, text + sizeof text, static_cast<float>(real_))
                                     : std::to_chars(text, text + sizeof text, real_);
  return std::string(text, result.ptr);
}

}  // namespace foundation
