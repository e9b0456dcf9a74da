// The device the command line runs: Settings, SpringBoard, Camera and Phone, with every library
// and the settings bundle this program carries.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/device/device.h"

namespace device_tool {

// `preferenceManager` false: SpringBoard runs without the home-screen component's manager.
// `tapticEngine` false: a device whose UIDevice has no private haptic engine.
device::DeviceOptions standardDevice(const std::filesystem::path& root, bool pad,
                                     bool preferenceManager = true, bool tapticEngine = true);

// Makes `root` a usable device folder (made when missing, and writable); "" when it is, else what is
// wrong, for the user: an empty name, a file in the way, a folder that cannot be made or written.
std::string prepareDeviceRoot(const std::filesystem::path& root);

// Opens the scenario file `path` into `file`; "" when it could be, else what is wrong, for the user:
// nothing there, a folder, no right to read it. (A pipe or a terminal is read like a file.)
std::string openScenarioFile(const std::filesystem::path& path, std::ifstream& file);

}  // namespace device_tool
