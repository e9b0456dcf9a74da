// A value typed into a slider's entry box (and any number a person types): the text's numeric
// readings as the slider cell takes them, `floatValue` first. Any text reads as a number, never
// NaN; a text that begins with a plain decimal number reads as the C library reads that number.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/fuzz/fuzz_device.h"

namespace {

using fuzzing::require;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The text after leading blanks and a sign, when it starts with a decimal digit or a point then a
// digit (and not a hexadecimal "0x", which the C library would read further).
bool startsWithPlainNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) return false;
  if (i < text.size() && isDigit(text[i])) return true;
  return i + 1 < text.size() && text[i] == '.' && isDigit(text[i + 1]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::Process process;
  const std::string text(fuzzing::textOf(data, size));
  const objc::Ref<foundation::NSString> typed = foundation::NSString::make(text);

  const double number = foundation::doubleValue(typed);
  const float entered = foundation::floatValue(typed);
  require(!std::isnan(number) && !std::isnan(entered));
  require(entered == static_cast<float>(number));
  if (startsWithPlainNumber(text) && text.find('\0') == std::string::npos) {
    require(number == std::strtod(text.c_str(), nullptr));
  } else if (!startsWithPlainNumber(text)) {
    require(number == 0);
  }

  // The whole-number and yes/no readings of the same text, as steppers and switches take typed values.
  const long long whole = foundation::integerValue(typed);
  const int small = foundation::intValue(typed);
  require(small == std::clamp<long long>(whole, INT32_MIN, INT32_MAX));
  (void)foundation::boolValue(typed);
  return 0;
}
