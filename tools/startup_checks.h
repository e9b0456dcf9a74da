// What the command line checks before it boots a device: the folder it keeps the device in and the
// scenario file it reads.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace device_tool {

// "" when this system can keep a device's files inside its folder, else what it lacks, for the user:
// every file is opened with openat2 (Linux 5.6 or later), which a seccomp filter may refuse too.
std::string checkFileSystemSupport();

// Makes `root` a usable device folder (made when missing, and writable); "" when it is, else what is
// wrong, for the user: an empty name, a file in the way, a folder that cannot be made or written.
std::string prepareDeviceRoot(const std::filesystem::path& root);

// Opens the scenario file `path` into `file`; "" when it could be, else what is wrong, for the user:
// nothing there, a folder, no right to read it. (A pipe or a terminal is read like a file.)
std::string openScenarioFile(const std::filesystem::path& path, std::ifstream& file);

}  // namespace device_tool
