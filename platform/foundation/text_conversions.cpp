/*
 * Reads a truth value, an integer or a double from the start of a text and ignores whatever
 * follows it. Each reader skips blanks, then walks an index that is checked against the size
 * before every access, so an empty text gives false or 0.
 */
#include "platform/foundation/text_conversions.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace foundation::text {

namespace {
std::size_t skipBlanks(std::string_view text, std::size_t i = 0) {
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  return i;
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

bool boolValue(std::string_view text) {
  std::size_t i = skipBlanks(text);
  if (i == text.size()) return false;
  const char first = text[i];
  if (first == 'Y' || first == 'y' || first == 'T' || first == 't') return true;
  if (first == '+' || first == '-') ++i;
  while (i < text.size() && text[i] == '0') ++i;
  return i < text.size() && text[i] >= '1' && text[i] <= '9';
}

long long integerValue(std::string_view text, long long min, long long max) {
  std::size_t i = skipBlanks(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    const int digit = text[i] - '0';
    // Tested before multiplying, so the arithmetic itself cannot overflow. With max 127 and value
    // 12, digit 7 passes as (127 - 7) / 10 is 12, but digit 8 gives 11 and returns 127. Negative
    // numbers build downwards, since min may have no positive counterpart.
    if (!negative && value > (max - digit) / 10) return max;
    if (negative && value < (min + digit) / 10) return min;
    value = negative ? value * 10 - digit : value * 10 + digit;
  }
  return value;
}

double doubleValue(std::string_view text) {
  std::size_t start = skipBlanks(text);
  std::size_t i = start;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t mantissaStart = i;
  while (i < text.size() && isDigit(text[i])) ++i;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i;
  }
  if (i == mantissaStart || (i == mantissaStart + 1 && text[mantissaStart] == '.')) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t e = i + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    // An exponent counts only with a digit in it: "2e+" reads as 2.
    if (e < text.size() && isDigit(text[e])) {
      i = e;
      while (i < text.size() && isDigit(text[i])) ++i;
    }
  }
  // strtod on the checked prefix alone: overflow gives infinity and underflow zero, as on the platform.
  const std::string number(text.substr(start, i - start));
  // The prefix holds only decimal syntax, so strtod never sees its hex, infinity or NaN forms:
  // "0x10" reads as 0.
  return std::strtod(number.c_str(), nullptr);
}

}  // namespace foundation::text
