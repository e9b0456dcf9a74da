/*
 * Turns the character data of a property-list leaf into an object, or into null when the text is
 * not exactly one value of its kind. Each converter reads its text from left to right and checks
 * form and range before it builds the object, so no partly read value gets out. Integers are
 * gathered as an unsigned magnitude with the sign kept apart, base64 in groups of four characters,
 * and dates as a count of days turned into seconds. The converters keep no state of their own
 * between calls.
 */
#include "platform/foundation/xml_plist_text.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/foundation/number.h"
#include "platform/foundation/opaque_values.h"

namespace foundation {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
int hexDigit(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

int base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (isDigit(c)) return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Days from 1970-01-01 to a day of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day) {
  // Years are counted from March, so a leap day comes last in its year and January and February
  // belong to the year before. For 2001-01-01 this gives year 2000, era 5, yearOfEra 0 and
  // dayOfYear 306, and the result is 5 * 146097 + 306 - 719468 = 11323.
  year -= month <= 2;
  // Integer division rounds towards zero, so a negative year is shifted by 399 to round down.
  // January of year 0 becomes year -1, which gives era -1 and yearOfEra 399, still within 0 to 399
  // as the unsigned cast needs.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const auto yearOfEra = static_cast<unsigned>(year - era * 400);
  const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

unsigned daysInMonth(unsigned year, unsigned month) {
  static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  // The table is indexed with month - 1, so the caller must have checked that month is 1 to 12.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

bool isXmlBlankText(std::string_view text) {
  for (char c : text)
    if (!isBlank(c)) return false;
  return true;
}

Ref<Object> integerFromXmlText(std::string_view text) {
  text = trimmed(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const bool hex = text.starts_with("0x") || text.starts_with("0X");
  if (hex) text.remove_prefix(2);
  const unsigned base = hex ? 16 : 10;
  // A sign or a 0x with nothing after it is refused here, as is blank text.
  if (text.empty()) return nullptr;
  std::uint64_t magnitude = 0;
  for (char c : text) {
    const int digit = hexDigit(c);
    if (digit < 0 || (!hex && !isDigit(c))) return nullptr;
    // Tested before multiplying, because unsigned arithmetic would wrap silently. In decimal,
    // 18446744073709551615 just passes and a last digit of 6 instead of 5 is refused.
    if (magnitude > (UINT64_MAX - static_cast<unsigned>(digit)) / base) return nullptr;
    magnitude = magnitude * base + static_cast<unsigned>(digit);
  }
  if (negative) {
    if (magnitude > std::uint64_t{1} << 63) return nullptr;
    // Subtracting in unsigned arithmetic reaches -2^63, whose magnitude has no positive long long
    // to negate.
    return NSNumber::numberWithInteger(static_cast<long long>(0 - magnitude));
  }
  if (magnitude > std::uint64_t{INT64_MAX}) return NSNumber::numberWithUnsignedLongLong(magnitude);
  return NSNumber::numberWithInteger(static_cast<long long>(magnitude));
}

Ref<Object> realFromXmlText(const std::string& text) {
  if (isXmlBlankText(text)) return nullptr;
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so an earlier ERANGE
  // would otherwise be taken for this call's.
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || !isXmlBlankText(std::string_view(end))) return nullptr;
  // strtod also takes characters in brackets after nan, which say nothing of the number.
  if (std::string_view(text.c_str(), end).ends_with(')')) return nullptr;
  // Past a double's range, or so small it reads as 0: not the number written.
  if (errno == ERANGE && (std::isinf(value) || value == 0)) return nullptr;
  return NSNumber::numberWithDouble(value);
}

Ref<Object> dataFromXmlText(std::string_view text) {
  std::string bytes;
  std::uint32_t group = 0;
  unsigned digits = 0, padding = 0;
  bool ended = false;  // a padded group read: only blanks may follow
  for (char c : text) {
    if (isBlank(c)) continue;
    if (ended) return nullptr;
    if (c == '=') {
      if (digits < 2) return nullptr;  // padding stands for at most two of a group's four
      ++padding;
    } else {
      const int digit = base64Digit(c);
      if (digit < 0 || padding > 0) return nullptr;
      group = group << 6 | static_cast<unsigned>(digit);
      ++digits;
    }
    if (digits + padding < 4) continue;
    if ((group & ((1u << (2 * padding)) - 1)) != 0) return nullptr;  // bits that stand for no byte
    // Drops the bits that padding left over. For "TQ==" the group is 19 * 64 + 16 = 1232; its low
    // four bits are zero, and shifting them out leaves 77, the single byte "M".
    group >>= 2 * padding;
    for (unsigned k = digits - 1; k-- > 0;) bytes += static_cast<char>(group >> (8 * k) & 0xFF);
    ended = padding > 0;
    group = 0;
    digits = 0;
    padding = 0;
  }
  // Text that stops inside a group is refused; blank text reaches this point with both counts at
  // zero and gives empty data.
  if (digits != 0 || padding != 0) return nullptr;
  return NSData::dataWithBytes(std::move(bytes));
}

Ref<Object> dateFromXmlText(std::string_view text) {
  text = trimmed(text);
  std::size_t at = 0;
  // A field of 1 to `digits` digits.
  const auto field = [&](std::size_t digits, unsigned& value) {
    const std::size_t first = at;
    value = 0;
    while (at < text.size() && at - first < digits && isDigit(text[at]))
      value = value * 10 + static_cast<unsigned>(text[at++] - '0');
    return at > first;
  };
  const auto next = [&](char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
  };
  unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!field(4, year) || !next('-') || !field(2, month) || !next('-') || !field(2, day)) return nullptr;
  if (next('T')) {
    if (!field(2, hour)) return nullptr;
    if (next(':')) {
      if (!field(2, minute)) return nullptr;
      if (next(':') && !field(2, second)) return nullptr;
    }
  }
  if (!next('Z') || at != text.size()) return nullptr;
  // The month is checked before daysInMonth is called, since that call indexes a table by it.
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 || minute > 59 ||
      second > 59)
    return nullptr;
  // Dates are stored relative to 2001-01-01, so earlier days come out negative.
  // 2001-01-02T03:04:05Z is 1 day and 86400 + 10800 + 240 + 5 = 97445 seconds.
  const std::int64_t days = daysFromCivil(year, month, day) - daysFromCivil(2001, 1, 1);
  const std::int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
  return NSDate::dateWithTimeIntervalSinceReferenceDate(static_cast<double>(seconds));
}

}  // namespace foundation
