#include "platform/foundation/opaque_values.h"

#include <cstdio>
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
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(bytes_[i]));
    if (i > 0 && i % 4 == 0) text += ' ';
    text += hex;
  }
  return text + ">";
}

Ref<NSDate> NSDate::dateWithReferenceTime(std::int32_t seconds, std::int32_t microseconds) {
  Ref<NSDate> date = objc::alloc<NSDate>();
  date->seconds_ = seconds;
  date->microseconds_ = microseconds;
  return date;
}

bool NSDate::isEqual(const Object* other) const {
  auto* date = dynamic_cast<const NSDate*>(other);
  return date && date->seconds_ == seconds_ && date->microseconds_ == microseconds_;
}

std::size_t NSDate::hash() const {
  return std::hash<long long>{}(static_cast<long long>(seconds_) * 1000000 + microseconds_);
}

std::string NSDate::describe() const {
  const std::time_t unixTime = kReferenceEpoch + seconds_;
  std::tm utc{};
  gmtime_r(&unixTime, &utc);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S +0000", &utc);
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
