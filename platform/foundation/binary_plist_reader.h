// The store's reader of binary property lists, the only one: reads booleans, integers, reals,
// strings, data, dates, UIDs, arrays and dictionaries straight into objects, with no intermediate
// tree, and makes each object once however often the file refers to it, so an array or dictionary
// several places share stays one object. Anything else (a set, an integer, real or UID of a size no
// writer makes, an object outside the object area, a cycle, nesting past the limit, a dictionary
// key that is not a string, text that is not storable, an integer outside -2^63 to 2^64-1) makes the
// list unreadable. Run after checkBinaryPropertyList, which bounds what shared objects add, a read
// costs time and room in step with the file.
#pragma once

#include <string_view>

#include "platform/foundation/nsobject.h"

namespace foundation {

// The property list `bytes` hold, or null when they hold none this reader reads.
Ref<Object> readBinaryPropertyList(std::string_view bytes);

}  // namespace foundation
