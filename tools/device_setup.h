// The device the command line runs: Settings, SpringBoard, Camera and Phone, with every library
// and the settings bundle this program carries.
#pragma once

#include <filesystem>

#include "platform/device/device.h"

namespace device_tool {

device::DeviceOptions standardDevice(const std::filesystem::path& root, bool pad);

}  // namespace device_tool
