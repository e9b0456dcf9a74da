// The value the text of an XML property list's leaf stands for, read strictly: null for text that is
// not exactly one value of its kind, or a value the list cannot hold exactly (an integer outside
// -2^63 ... 2^64-1, a real past a double's range, a day the calendar does not have). Blanks (space,
// tab, line end) may stand around a number or a date and between base64 characters. The text is the
// leaf's character data as XML reads it: comments left out, references and CDATA sections resolved.
#pragma once

#include <string>
#include <string_view>

#include "platform/foundation/nsobject.h"

namespace foundation {

// Only blanks (or nothing): the text a boolean, or the space between values, may hold.
bool isXmlBlankText(std::string_view text);

// Decimal digits, or hexadecimal ones after 0x, after an optional sign.
Ref<Object> integerFromXmlText(std::string_view text);
// A C real as strtod reads it: decimal or hexadecimal, inf, infinity, nan (without strtod's
// characters in brackets after it).
Ref<Object> realFromXmlText(const std::string& text);
// Base64 in groups of four, padding only at the end and over bits that are zero.
Ref<Object> dataFromXmlText(std::string_view text);
// YYYY-MM-DD, then optionally Thh, :mm and :ss, then Z, in UTC: a year of up to four digits, the other
// fields of one or two.
Ref<Object> dateFromXmlText(std::string_view text);

}  // namespace foundation
