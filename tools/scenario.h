// Runs a scenario, one step a line, on a device, printing what a person would see. A step that
// cannot be done stops the run with a message naming the step and its line; steps typed at a
// prompt go on after one.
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

  // Runs every step of `input`; answers the process exit status: 0; 1 after a step that could not
  // be done or output that could not be written (either ends the run), or a store write that could
  // not be saved; 2 when the steps could not be read. Messages go to `errors`.
  int run(std::istream& input, std::ostream& errors);

  // Steps typed by a person: `prompt` before each, a step that cannot be done says why and the
  // next is asked for. Ends at the end of `input`; the status is that of run() without the
  // steps that could not be done.
  int runTyped(std::istream& input, std::ostream& errors, const std::string& prompt);

  // Prints each step, prefixed by "> ", before what it shows (for the tour and --echo).
  void setEcho(bool echo) { echo_ = echo; }

  device::Device& device() { return device_; }
  std::ostream& out() { return out_; }

  // A step's failure: the message says what could not be done.
  struct Failure {
    std::string message;
  };

 private:
  enum class Mode { Scenario, Typed };
  int runLines(std::istream& input, std::ostream& errors, Mode mode, const std::string& prompt);
  // Does one line; false when it could not be done, after saying why on `errors`.
  bool doLine(const std::string& line, int number, std::ostream& errors);
  // Does the step, starting the device first where it starts it and has not started yet.
  void perform(const Step& step, std::ostream& errors);
  // Reports on `errors`, under `heading` (the step's line, or the start-up), every store write a
  // process of the device could not save since the last report; answers whether there was one.
  bool reportFailedStoreWrites(const std::string& heading, std::ostream& errors);

  device::Device& device_;
  std::ostream& out_;
  bool echo_ = false;
  bool unsaved_ = false;  // a store write failed: the run goes on, and ends with status 1
};

// Whether a step starts the device when it has not started yet: most do, since the home screen runs
// from the first step on; a store preset is in place before any app starts, and asking for the
// steps changes nothing.
enum class StartsDevice { Yes, No };

// One step of the language, one entry of the step table: its name, its arguments (which also
// make its usage) and what it does with them once they are checked.
struct StepDefinition {
  const char* name;
  std::vector<ArgumentSpec> arguments;
  std::function<void(Scenario&, const Arguments&)> perform;
  StartsDevice startsDevice = StartsDevice::Yes;

  std::string usage() const { return usageOf(name, arguments); }
};
const std::vector<StepDefinition>& stepDefinitions();

}  // namespace device_tool
