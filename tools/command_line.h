// velumo-device's options and its usage line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace device_tool {

inline constexpr const char* kUsage =
    "usage: velumo-device [--root DIR] [--pad] [--no-taptic] [--echo] [--no-prefmanager] [SCENARIO-FILE]";

struct CommandLine {
  std::optional<std::filesystem::path> root;
  std::string scenarioFile;  // "" when the steps come from standard input
  bool pad = false;
  bool taptic = true;
  bool echo = false;
  bool preferenceManager = true;
  bool help = false;
};

// Reads `arguments` (the program's name left out) into `commandLine`; "" when they are right, else
// what is wrong with them, for the user.
std::string parseCommandLine(const std::vector<std::string>& arguments, CommandLine& commandLine);

}  // namespace device_tool
