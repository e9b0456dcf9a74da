// The platform's numeric readings of a text (`-[NSString boolValue]` and friends), as pure
// functions of bytes so they can be tested and fuzzed without a runtime.
#pragma once

#include <string_view>

namespace foundation::text {

// YES for Y, y, T or t, or a non-zero digit after blanks, a sign and zeros; NO otherwise.
bool boolValue(std::string_view text);
// The leading decimal integer after blanks, saturated to the type's range; 0 when there is none.
long long integerValue(std::string_view text, long long min, long long max);
// The leading decimal number (with fraction and exponent) after blanks; 0 when there is none.
double doubleValue(std::string_view text);

}  // namespace foundation::text
