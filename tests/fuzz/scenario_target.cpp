// A scenario file as the command-line device reads it, before any step runs: every line split into
// its words, titles and JSON, each step's words checked against the step table, and each JSON value
// read into property-list values. Any text is read or refused with a message, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_device.h"
#include "tools/json_value.h"
#include "tools/scenario.h"

namespace {

using fuzzing::require;

using namespace device_tool;

// A JSON value as the `preset` and `file` steps read it: refused with a reason, or a value that has
// a property-list form or is refused as having none.
void readJson(const std::string& text) {
  std::string error;
  objc::Ref<objc::Object> value = parseJson(text, &error);
  require(value ? error.empty() : !error.empty());
  if (value) (void)foundation::encodeBinaryPropertyList(value);
}

void checkStep(const Step& step) {
  const auto& steps = stepDefinitions();
  for (const Token& token : step.tokens)
    if (!token.quoted && (token.text.starts_with("{") || token.text.starts_with("["))) readJson(token.text);
  for (const StepDefinition& definition : steps) {
    if (step.tokens[0].quoted || step.tokens[0].text != definition.name) continue;
    try {
      const Arguments arguments = Arguments::check(step, definition.arguments, definition.usage());
      if (!arguments.rest().empty()) readJson(arguments.rest());
    } catch (const Scenario::Failure& failure) {
      require(!failure.message.empty());
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::Process process;
  const std::string_view text = fuzzing::textOf(data, size);
  int number = 0;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string error;
    const std::optional<Step> step = parseStep(text.substr(start, end - start), ++number, &error);
    if (step) {
      require(!step->tokens.empty() && error.empty());
      checkStep(*step);
    }
    start = end + 1;
  }
  return 0;
}
