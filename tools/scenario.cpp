#include "tools/scenario.h"

#include <algorithm>

namespace device_tool {

int Scenario::run(std::istream& input, std::ostream& errors) {
  std::string line;
  int number = 0;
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
  }
  return 0;
}

void Scenario::perform(const Step& step) {
  const std::string& name = step.tokens[0].text;
  const auto& steps = stepDefinitions();
  auto it = std::find_if(steps.begin(), steps.end(), [&](const StepDefinition& d) { return name == d.name; });
  if (step.tokens[0].quoted || it == steps.end()) throw Failure{"unknown step \"" + name + "\""};
  it->perform(*this, step);
}

}  // namespace device_tool
