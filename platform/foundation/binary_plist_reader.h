// The store's own reader of binary property lists: reads the kinds this system writes (booleans,
// integers, reals, strings, arrays, dictionaries) straight into objects, with no intermediate tree,
// and makes each distinct leaf object once however often the file refers to it. Anything else (data,
// dates, UIDs, sets, an odd size or offset, a cycle, nesting past the limit, text that is not
// storable) it leaves to the general reader (libplist), which decides.
#pragma once

#include <string_view>

#include "platform/foundation/nsobject.h"

namespace foundation {

// The property list `bytes` hold, or null when this reader leaves them to the general reader.
Ref<Object> readCommonBinaryPropertyList(std::string_view bytes);

}  // namespace foundation
