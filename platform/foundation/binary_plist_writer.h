// The store's own writer of binary property lists: objects straight to bytes, each distinct number,
// date and string written once, and each array or dictionary once however many places hold it (the
// general writer's tree would spell it out at each, so a list that shares a list at every level
// grows without bound). Lists shared so often that they add more values than a reader accepts
// (kMaxPropertyListValues) are not written, as a reader would refuse them. It writes every kind a
// list read from a file holds (booleans, integers, reals, strings, data, dates, UIDs, arrays,
// dictionaries); anything a property list cannot hold it leaves to the general writer (libplist),
// which decides.
#pragma once

#include <optional>
#include <string>

#include "platform/foundation/nsobject.h"

namespace foundation {

// The binary form of `object`, or nothing when this writer leaves it to the general writer.
std::optional<std::string> writeCommonBinaryPropertyList(const Object* object);

}  // namespace foundation
