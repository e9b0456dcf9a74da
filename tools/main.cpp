// velumo-device: boots a simulated device and runs a scenario of what a person does on it,
// printing what the person sees.
//
//   velumo-device [--root DIR] [--pad] [--no-taptic] [--echo] [--no-prefmanager] [SCENARIO-FILE]
//
// Steps come from the file, else from standard input; typed at a terminal with neither, a short
// tour runs (only on a device that is not kept: without --root), then steps typed at a prompt.
// Without --root the device lives in a fresh folder that is removed at the end, however the run
// ends.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "tools/command_line.h"
#include "tools/drivers/device_options.h"
#include "tools/folder_guardian.h"
#include "tools/folder_removal.h"
#include "tools/line_reader.h"
#include "tools/scenario.h"
#include "tools/standard_output.h"
#include "tools/startup_checks.h"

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

constexpr const char* kTypedStepsHint = "Type a step and press return (help lists them); Ctrl-D ends.\n";

int usage(const std::string& problem = "") {
  if (!problem.empty()) std::cerr << "velumo-device: " << problem << "\n";
  std::cerr << device_tool::kUsage << "\n";
  return 2;
}

// Everything but the output's own failure; answers the exit status.
int runDevice(int argc, char** argv) {
  device_tool::CommandLine options;
  if (const std::string problem = device_tool::parseCommandLine({argv + 1, argv + argc}, options);
      !problem.empty())
    return usage(problem);
  if (options.help) {
    std::cout << device_tool::kUsage << std::endl;
    return 0;
  }

  if (const std::string problem = device_tool::checkFileSystemSupport(); !problem.empty()) {
    std::cerr << "velumo-device: " << problem << "\n";
    return 2;
  }
  std::optional<std::filesystem::path> root = options.root;
  if (root) {
    if (const std::string problem = device_tool::prepareDeviceRoot(*root); !problem.empty()) {
      std::cerr << "velumo-device: " << problem << "\n";
      return 2;
    }
  }
  std::ifstream file;
  if (!options.scenarioFile.empty()) {
    if (const std::string problem = device_tool::openScenarioFile(options.scenarioFile, file);
        !problem.empty()) {
      std::cerr << "velumo-device: " << problem << "\n";
      return 2;
    }
  }
  // Typed at a terminal, no scenario runs the tour; piped or redirected, the steps must come.
  const bool atTerminal = options.scenarioFile.empty() && isatty(STDIN_FILENO);
  std::string inputFailure;
  if (options.scenarioFile.empty() && !atTerminal && !device_tool::hasMoreInput(std::cin, inputFailure)) {
    if (!inputFailure.empty()) {
      std::cerr << "velumo-device: the steps on standard input cannot be read: " << inputFailure << "\n";
      return 2;
    }
    return usage("no steps: give a scenario file, or steps on standard input");
  }

  // A temporary folder is made once its guardian stands, so no moment leaves it unguarded.
  const bool temporary = !root;
  bool guarded = false;
  if (temporary) {
    guarded = device_tool::guardFolderWhileRunning();
    root.emplace();
    if (const std::string problem = device_tool::makeGuardedFolder(*root); !problem.empty()) {
      std::cerr << "velumo-device: " << problem << "\n";
      return 2;
    }
  }

  int status = 0;
  {
    device::Device device(drivers::deviceOptions(
        *root,
        {.pad = options.pad,
         .tapticEngine = options.taptic,
         .homeScreenComponent = options.preferenceManager,
         .durability = temporary ? foundation::Durability::NotFlushed : foundation::Durability::Flushed}));
    device_tool::Scenario scenario(device, std::cout);
    scenario.setEcho(options.echo);
    if (!device.installFailure().empty()) {
      std::cerr << "velumo-device: cannot install " << device.installFailure() << "\n";
      status = 1;
    } else if (file.is_open()) {
      status = scenario.run(file, std::cerr);
    } else if (atTerminal) {
      // The tour changes the store, so it runs only on a device that ends with the run: a device
      // kept in a folder of the person's own is theirs to change.
      if (temporary) {
        std::istringstream tour(kTour);
        scenario.setEcho(true);
        status = scenario.run(tour, std::cerr);
        scenario.setEcho(false);
        std::cout << "\n";
      }
      std::cout << kTypedStepsHint;
      status = std::max(status, scenario.runTyped(std::cin, std::cerr, "> "));
    } else {
      status = scenario.run(std::cin, std::cerr);
    }
  }
  std::cout.flush();
  if (temporary && device_tool::removeFolderAtRunEnd(*root, guarded)) status = std::max(status, 1);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // Standard input read through a stream of its own, so a read that fails is told from its end.
  std::ios::sync_with_stdio(false);
  device_tool::StandardOutput output;
  int status = runDevice(argc, argv);
  std::cout.flush();
  // A transcript that could not be written is a run that failed, whatever its steps did.
  if (!output.failure().empty()) {
    std::cerr << "velumo-device: cannot write the output: " << output.failure() << "\n";
    status = std::max(status, 1);
  }
  return status;
}
