// The store's own reader of binary property lists: reads booleans, integers, reals, strings, data,
// dates, UIDs, arrays and dictionaries straight into objects, with no intermediate tree, and makes
// each object once however often the file refers to it, so an array or dictionary several places
// share stays one object. Anything else (sets, an odd size or offset, a cycle, nesting past the
// limit, text that is not storable) it leaves to the general reader (libplist), which decides.
#pragma once

#include <string_view>

#include "platform/foundation/nsobject.h"

namespace foundation {

// The property list `bytes` hold, or null when this reader leaves them to the general reader.
Ref<Object> readCommonBinaryPropertyList(std::string_view bytes);

}  // namespace foundation
