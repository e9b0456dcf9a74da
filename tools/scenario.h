// Runs a scenario, one step a line, on a device, printing what a person would see. A step that
// cannot be done stops the run with a message naming the step and its line.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "platform/device/device.h"
#include "tools/scenario_parser.h"
#include "tools/step_arguments.h"

namespace device_tool {

class Scenario {
 public:
  Scenario(device::Device& device, std::ostream& out) : device_(device), out_(out) {}

  // Runs every step of `input`; answers the process exit status (0, or 1 after a failed step,
  // whose message went to `errors`).
  int run(std::istream& input, std::ostream& errors);

  // Prints each step, prefixed by "> ", before what it shows (for the tour and --echo).
  void setEcho(bool echo) { echo_ = echo; }

  device::Device& device() { return device_; }
  std::ostream& out() { return out_; }

  // A step's failure: the message says what could not be done.
  struct Failure {
    std::string message;
  };

 private:
  void perform(const Step& step);
  // Reports on `errors` every store write a process of the device could not save during the step
  // on line `number`; answers whether there was one.
  bool reportFailedStoreWrites(int number, const std::string& line, std::ostream& errors);

  device::Device& device_;
  std::ostream& out_;
  bool echo_ = false;
};

// One step of the language, one entry of the step table: its name, its arguments (which also
// make its usage) and what it does with them once they are checked.
struct StepDefinition {
  const char* name;
  std::vector<ArgumentSpec> arguments;
  std::function<void(Scenario&, const Arguments&)> perform;

  std::string usage() const { return usageOf(name, arguments); }
};
const std::vector<StepDefinition>& stepDefinitions();

}  // namespace device_tool
