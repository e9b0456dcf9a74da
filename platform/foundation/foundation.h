// Foundation in one include, and the definitions every process registers first.
#pragma once

#include <vector>

#include "platform/foundation/array.h"
#include "platform/foundation/attributed_string.h"
#include "platform/foundation/dictionary.h"
#include "platform/foundation/filesystem.h"
#include "platform/foundation/nsobject.h"
#include "platform/foundation/number.h"
#include "platform/foundation/opaque_values.h"
#include "platform/foundation/property_list.h"
#include "platform/foundation/string.h"

namespace foundation {

// NSObject and the value classes, in registration order.
std::vector<objc::ClassDefinition> foundationClasses();

}  // namespace foundation
