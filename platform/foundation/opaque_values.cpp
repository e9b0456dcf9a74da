/*
 * Holds bytes, a moment or an archive reference just as given. Each factory allocates the object
 * and fills its single field, which has no setter. Equality first requires the same C++ class, so
 * a UID of 5 does not equal the number 5. Each hash is taken from the very field that equality
 * compares, so equal values hash alike.
 */
#include "platform/foundation/opaque_values.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>

namespace foundation {

namespace {
constexpr std::time_t kReferenceEpoch = 978307200;  // 2001-01-01 00:00:00 UTC in Unix time
}

Ref<NSData> NSData::dataWithBytes(std::string bytes) {
  Ref<NSData> data = objc::alloc<NSData>();
  data->bytes_ = std::move(bytes);
  return data;
}

bool NSData::isEqual(const Object* other) const {
  auto* data = dynamic_cast<const NSData*>(other);
  return data && data->bytes_ == bytes_;
}

std::size_t NSData::hash() const {
  return std::hash<std::string>{}(bytes_);
}

std::string NSData::describe() const {
  std::string text = "<";
  for (std::size_t i = 0; i < bytes_.size(); ++i) {
    char hex[4];
    // Where char is signed, 0xFF without the cast would widen to a negative int and print as
    // `ffffffff`.
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(bytes_[i]));
    if (i > 0 && i % 4 == 0) text += ' ';
    text += hex;
  }
  return text + ">";
}

Ref<NSDate> NSDate::dateWithTimeIntervalSinceReferenceDate(double seconds) {
  Ref<NSDate> date = objc::alloc<NSDate>();
  date->seconds_ = seconds;
  return date;
}

namespace {
// Working on bits rather than values lets a NaN date equal itself and keeps 0.0 apart from -0.0,
// for equality and hash alike.
std::uint64_t bitsOf(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}
}  // namespace

bool NSDate::isEqual(const Object* other) const {
  auto* date = dynamic_cast<const NSDate*>(other);
  return date && bitsOf(date->seconds_) == bitsOf(seconds_);
}

std::size_t NSDate::hash() const {
  return std::hash<std::uint64_t>{}(bitsOf(seconds_));
}

std::string NSDate::describe() const {
  // Whole seconds, as the platform prints a date; a moment no calendar date names prints as its number.
  constexpr double kCalendarLimit = 1e15;  // about thirty million years either way
  std::tm utc{};
  if (std::isfinite(seconds_) && std::abs(seconds_) < kCalendarLimit) {
    // The floor matters before the reference moment: -0.5 becomes -1 and prints as 23:59:59 of the
    // day before, where the cast alone would give 0.
    const auto unixTime = static_cast<std::time_t>(std::floor(seconds_)) + kReferenceEpoch;
    char text[48];
    if (gmtime_r(&unixTime, &utc) && std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S +0000", &utc))
      return text;
  }
  // NaN, the infinities and moments past the limit end here; seventeen significant digits tell any
  // two finite doubles apart.
  char text[64];
  std::snprintf(text, sizeof text, "%.17g seconds after 2001-01-01 00:00:00 +0000", seconds_);
  return text;
}

Ref<CFKeyedArchiverUID> CFKeyedArchiverUID::uidWithValue(std::uint64_t value) {
  Ref<CFKeyedArchiverUID> uid = objc::alloc<CFKeyedArchiverUID>();
  uid->value_ = value;
  return uid;
}

bool CFKeyedArchiverUID::isEqual(const Object* other) const {
  auto* uid = dynamic_cast<const CFKeyedArchiverUID*>(other);
  return uid && uid->value_ == value_;
}

std::string CFKeyedArchiverUID::describe() const {
  return "<CFKeyedArchiverUID>{value = " + std::to_string(value_) + "}";
}

}  // namespace foundation
