// velumo-device: boots a simulated device and runs a scenario of what a person does on it,
// printing what the person sees.
//
//   velumo-device [--root DIR] [--pad] [--no-taptic] [--echo] [--no-prefmanager] [SCENARIO-FILE]
//
// Steps come from the file, else from standard input; typed at a terminal with neither, a short
// tour runs. Without --root the device lives in a fresh folder that is removed at the end.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "tools/device_setup.h"
#include "tools/scenario.h"

namespace {

constexpr const char* kTour =
    R"(# A short tour: the master switch, a Phone setting, and the Phone app that follows it.
open settings
show
toggle "Enable" on
tap "Phone"
toggle "Contacts Tab" on
store
posts
launch phone
show
)";

int usage() {
  std::cerr << "usage: velumo-device [--root DIR] [--pad] [--no-taptic] [--echo] [--no-prefmanager] "
               "[SCENARIO-FILE]\n";
  return 2;
}

// A fresh folder for a device that lives only as long as this run.
std::filesystem::path temporaryRoot() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velumo-device-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::filesystem::path> root;
  std::string scenarioFile;
  bool pad = false;
  bool taptic = true;
  bool echo = false;
  bool preferenceManager = true;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--root" && i + 1 < argc)
      root = argv[++i];
    else if (argument == "--pad")
      pad = true;
    else if (argument == "--echo")
      echo = true;
    else if (argument == "--no-prefmanager")
      preferenceManager = false;
    else if (argument == "--no-taptic")
      taptic = false;
    else if (argument == "--help" || argument == "-h")
      return usage(), 0;
    else if (!argument.starts_with("-") && scenarioFile.empty())
      scenarioFile = argument;
    else
      return usage();
  }

  if (root) {
    if (const std::string problem = device_tool::prepareDeviceRoot(*root); !problem.empty()) {
      std::cerr << "velumo-device: " << problem << "\n";
      return 2;
    }
  }
  std::ifstream file;
  if (!scenarioFile.empty()) {
    if (const std::string problem = device_tool::openScenarioFile(scenarioFile, file); !problem.empty()) {
      std::cerr << "velumo-device: " << problem << "\n";
      return 2;
    }
  }
  // Typed at a terminal, no scenario runs the tour; piped or redirected, the steps must come.
  const bool tour = scenarioFile.empty() && isatty(STDIN_FILENO);
  if (scenarioFile.empty() && !tour && std::cin.peek() == std::char_traits<char>::eof()) {
    std::cerr << "velumo-device: no steps: give a scenario file, or steps on standard input\n";
    return usage();
  }

  const bool temporary = !root;
  if (temporary) root = temporaryRoot();
  if (root->empty()) {
    std::cerr << "velumo-device: cannot make a device folder\n";
    return 1;
  }

  int status = 0;
  {
    device::Device device(device_tool::standardDevice(*root, pad, preferenceManager, taptic));
    device_tool::Scenario scenario(device, std::cout);
    scenario.setEcho(echo);
    if (file.is_open()) {
      status = scenario.run(file, std::cerr);
    } else if (tour) {
      std::istringstream tour(kTour);
      scenario.setEcho(true);
      status = scenario.run(tour, std::cerr);
    } else {
      status = scenario.run(std::cin, std::cerr);
    }
  }
  if (temporary) {
    std::error_code error;
    std::filesystem::remove_all(*root, error);
  }
  return status;
}
