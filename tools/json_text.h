// Compact JSON text of property-list values, for the transcripts: keys sorted, booleans as
// true/false, integers as written, reals always with a fraction (11.0), so the kinds show; a real
// that is not finite as nan, inf or -inf (not JSON: the one exception); strings with their control
// characters escaped, and a byte that is not UTF-8 as \xNN (drivers::escapedText).
#pragma once

#include <string>

#include "platform/objc/object.h"

namespace device_tool {

std::string jsonText(const objc::Object* value);

// A top-level store key for the `store` lines: as written when it is a plain name (letters, digits,
// '_', '.', '-'), else as a JSON string, so a line always holds exactly one key.
std::string jsonKey(const std::string& key);

}  // namespace device_tool
