// Property-list values of kinds this system never writes: data, dates and keyed-archive UIDs. Another
// tool may have put them in a file the system reads; they are read, compared and written back
// unchanged, and answer no boolean, number or string message, so a reader that expects one of
// those treats them as absent.
#pragma once

#include <cstdint>
#include <string>

#include "platform/foundation/nsobject.h"

namespace foundation {

class NSData : public NSObject {
 public:
  static constexpr const char* kClassName = "NSData";
  static Ref<NSData> dataWithBytes(std::string bytes);
  const std::string& bytes() const { return bytes_; }

  bool isEqual(const Object* other) const override;
  std::size_t hash() const override;
  std::string describe() const override;  // "<0a1b 2c>", as the platform prints data

 private:
  std::string bytes_;
};

// A moment as the property list holds it: a real number of seconds since 2001-01-01 00:00:00 UTC.
class NSDate : public NSObject {
 public:
  static constexpr const char* kClassName = "NSDate";
  static Ref<NSDate> dateWithTimeIntervalSinceReferenceDate(double seconds);
  double timeIntervalSinceReferenceDate() const { return seconds_; }

  bool isEqual(const Object* other) const override;  // the same number, bit for bit
  std::size_t hash() const override;
  std::string describe() const override;  // "2001-01-01 00:00:00 +0000"

 private:
  double seconds_ = 0;
};

// A reference inside a keyed archive.
class CFKeyedArchiverUID : public NSObject {
 public:
  static constexpr const char* kClassName = "__NSCFKeyedArchiverUID";
  static Ref<CFKeyedArchiverUID> uidWithValue(std::uint64_t value);
  std::uint64_t value() const { return value_; }

  bool isEqual(const Object* other) const override;
  std::size_t hash() const override { return std::hash<std::uint64_t>{}(value_); }
  std::string describe() const override;  // "<CFKeyedArchiverUID>{value = N}"

 private:
  std::uint64_t value_ = 0;
};

}  // namespace foundation
