// What the app in front shows, as the `show` step prints it.
#pragma once

#include <ostream>

#include "platform/device/device.h"

namespace device_tool {

// Prints the front app's screen; false when no app is in front.
bool printScreen(device::Device& device, std::ostream& out);

}  // namespace device_tool
