// Reading JSON into property-list values, for the steps that put data on the device: objects
// become dictionaries, arrays arrays, strings strings, true/false booleans, numbers without a
// fraction or exponent integers and the others reals; `nan`, `inf` and `-inf` are reals that are not
// finite, as the transcripts print them. `null` has no property-list form and is refused, as is
// anything after the value.
#pragma once

#include <string>
#include <string_view>

#include "platform/objc/object.h"

namespace device_tool {

// The value, or null with `error` saying what is wrong and where.
objc::Ref<objc::Object> parseJson(std::string_view text, std::string* error);

}  // namespace device_tool
