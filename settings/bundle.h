// The settings bundle as the Settings app loads it: its folder, its classes and its resources.
#pragma once

#include "platform/device/library_image.h"

namespace velumo {

device::BundleImage velumoBundle();

}  // namespace velumo
