// Compact JSON text of property-list values, for the transcripts: keys sorted, booleans as
// true/false, integers as written, reals always with a fraction (11.0), so the kinds show.
#pragma once

#include <string>

#include "platform/objc/object.h"

namespace device_tool {

std::string jsonText(const objc::Object* value);

}  // namespace device_tool
