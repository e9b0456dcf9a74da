// The store's own writer of binary property lists, for the kinds this system writes (booleans,
// integers, reals, strings, arrays, dictionaries): objects straight to bytes, each distinct number
// and string written once. Anything else (data, dates, UIDs), and anything a property list cannot
// hold, it leaves to the general writer (libplist), which decides.
#pragma once

#include <optional>
#include <string>

#include "platform/foundation/nsobject.h"

namespace foundation {

// The binary form of `object`, or nothing when this writer leaves it to the general writer.
std::optional<std::string> writeCommonBinaryPropertyList(const Object* object);

}  // namespace foundation
