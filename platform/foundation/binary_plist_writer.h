// The store's writer of binary property lists, the only one: objects straight to bytes, each
// distinct number, date and string written once (a string again where the places that refer to it
// would add more bytes than the reader accepts, kMaxPropertyListRepeatedBytes), and each array or
// dictionary once however many places hold it (a tree of nodes would spell it out at each, so a
// list that shares a list at every level would grow without bound). It writes every kind the
// reader reads (booleans, integers, reals, strings, data, dates, UIDs of up to 32 bits, arrays,
// dictionaries); anything else, and a list whose shared arrays and dictionaries add more than the
// reader accepts (kMaxPropertyListValues, kMaxPropertyListRepeatedBytes), it does not write, as it
// would not be read back.
#pragma once

#include <optional>
#include <string>

#include "platform/foundation/nsobject.h"

namespace foundation {

// The binary form of `object`, or nothing for an object no property list the reader reads holds.
std::optional<std::string> writeBinaryPropertyList(const Object* object);

}  // namespace foundation
