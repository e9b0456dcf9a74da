#include "tools/scenario.h"

#include <algorithm>

#include "platform/corefoundation/preferences.h"

namespace device_tool {

int Scenario::run(std::istream& input, std::ostream& errors) {
  std::string line;
  int number = 0;
  bool unsaved = false;  // a store write failed: the run goes on, and ends with status 1
  while (std::getline(input, line)) {
    ++number;
    std::string error;
    std::optional<Step> step = parseStep(line, number, &error);
    if (!step) {
      if (!error.empty()) {
        errors << "line " << number << ": " << line << "\n  " << error << "\n";
        return 1;
      }
      continue;
    }
    if (echo_) out_ << "> " << line << "\n";
    try {
      perform(*step);
    } catch (const Failure& failure) {
      out_.flush();
      errors << "line " << number << ": " << line << "\n  " << failure.message << "\n";
      return 1;
    }
    // What the step set in motion right now (deliveries, immediate blocks) happens before the next.
    device_.runDue();
    unsaved |= reportFailedStoreWrites(number, line, errors);
  }
  return unsaved ? 1 : 0;
}

bool Scenario::reportFailedStoreWrites(int number, const std::string& line, std::ostream& errors) {
  std::vector<corefoundation::PreferencesWriteFailure> failures;
  for (const auto& process : device_.processes()) {
    auto more = process->run([] { return corefoundation::takePreferencesWriteFailures(); });
    failures.insert(failures.end(), more.begin(), more.end());
  }
  if (failures.empty()) return false;
  out_.flush();
  errors << "line " << number << ": " << line << "\n";
  for (const auto& failure : failures)
    errors << "  not saved: " << failure.file << ": " << failure.reason << "\n";
  return true;
}

void Scenario::perform(const Step& step) {
  const std::string& name = step.tokens[0].text;
  const auto& steps = stepDefinitions();
  auto it = std::find_if(steps.begin(), steps.end(), [&](const StepDefinition& d) { return name == d.name; });
  if (step.tokens[0].quoted || it == steps.end()) throw Failure{"unknown step \"" + name + "\""};
  // The home screen runs from the first step on; store presets before it apply before boot.
  if (name != "preset" && name != "unset") device_.boot();
  it->perform(*this, Arguments::check(step, it->arguments, it->usage()));
}

}  // namespace device_tool
