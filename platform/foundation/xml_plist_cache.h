// A decode for content that many runtimes of one OS process read unchanged, such as the store: each
// device process builds its objects in its own runtime, so an unchanged XML list would otherwise be
// parsed once for each, and for each reader in each. The XML content decoded last is kept in the
// binary form, which reads in one pass. It is keyed on the bytes themselves, so a change by any
// writer is seen; content that is no property list is remembered too.
#pragma once

#include <string_view>

#include "platform/foundation/nsobject.h"

namespace foundation {

// As decodePropertyList, which a binary list goes to straight away.
Ref<Object> decodePropertyListKeepingXmlAsBinary(std::string_view bytes);

}  // namespace foundation
