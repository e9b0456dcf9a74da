#include "tools/scenario.h"

#include <algorithm>

#include "platform/corefoundation/preferences.h"
#include "tools/drivers/escaped_text.h"
#include "tools/line_reader.h"
#include "tools/short_quote.h"

namespace device_tool {

namespace {

// The line as a message names it: its number and its start.
std::string lineHeading(int number, const std::string& line) {
  return "line " + std::to_string(number) + ": " + drivers::escapedText(shortQuote(line));
}

// `message` with every long word or title of `step` in it cut short, as the heading cuts the line.
std::string shortened(std::string message, const Step& step) {
  for (const Token& token : step.tokens) {
    if (token.text.size() <= kQuotedCharacters) continue;
    const std::string quote = shortQuote(token.text);
    for (std::size_t at = message.find(token.text); at != std::string::npos;
         at = message.find(token.text, at + quote.size()))
      message.replace(at, token.text.size(), quote);
  }
  return message;
}

}  // namespace

int Scenario::run(std::istream& input, std::ostream& errors) {
  return runLines(input, errors, Mode::Scenario, "");
}

int Scenario::runTyped(std::istream& input, std::ostream& errors, const std::string& prompt) {
  return runLines(input, errors, Mode::Typed, prompt);
}

int Scenario::runLines(std::istream& input, std::ostream& errors, Mode mode, const std::string& prompt) {
  LineReader reader(input);
  std::string line;
  for (;;) {
    if (mode == Mode::Typed) out_ << prompt << std::flush;
    // A transcript that cannot be written ends the run; the caller says why.
    if (!out_) return 1;
    const LineReader::Outcome outcome = reader.next(line);
    if (outcome == LineReader::Outcome::End) break;
    if (outcome == LineReader::Outcome::Failed) {
      out_.flush();
      errors << "line " << reader.number() + 1 << ": cannot be read: " << reader.failure() << std::endl;
      return 2;
    }
    bool done;
    if (outcome == LineReader::Outcome::TooLong) {
      out_.flush();
      errors << lineHeading(reader.number(), line) << "\n  a line longer than "
             << LineReader::kLongestLine / (1 << 20) << " MiB is refused" << std::endl;
      done = false;
    } else {
      done = doLine(line, reader.number(), errors);
    }
    if (!done && mode == Mode::Scenario) return 1;
  }
  if (mode == Mode::Typed) out_ << "\n" << std::flush;
  return unsaved_ || !out_ ? 1 : 0;
}

bool Scenario::doLine(const std::string& line, int number, std::ostream& errors) {
  std::string error;
  std::optional<Step> step = parseStep(line, number, &error);
  if (!step) {
    if (error.empty()) return true;
    out_.flush();
    errors << lineHeading(number, line) << "\n  " << drivers::escapedText(error) << std::endl;
    return false;
  }
  if (echo_) out_ << "> " << drivers::escapedText(line) << "\n";
  try {
    perform(*step, errors);
  } catch (const Failure& failure) {
    out_.flush();
    errors << lineHeading(number, line) << "\n  " << drivers::escapedText(shortened(failure.message, *step))
           << std::endl;
    return false;
  }
  // What the step set in motion right now (deliveries, immediate blocks) happens before the next.
  device_.runDue();
  unsaved_ |= reportFailedStoreWrites(lineHeading(number, line), errors);
  // What the step showed reaches the output now, whatever becomes of the process later.
  out_.flush();
  return true;
}

bool Scenario::reportFailedStoreWrites(const std::string& heading, std::ostream& errors) {
  std::vector<corefoundation::PreferencesWriteFailure> failures;
  for (const auto& process : device_.processes()) {
    auto more = process->run([] { return corefoundation::takePreferencesWriteFailures(); });
    failures.insert(failures.end(), more.begin(), more.end());
  }
  if (failures.empty()) return false;
  out_.flush();
  errors << heading << "\n";
  for (const auto& failure : failures)
    errors << "  not saved: " << drivers::escapedText(failure.file) << ": " << failure.reason << "\n";
  errors.flush();
  return true;
}

void Scenario::perform(const Step& step, std::ostream& errors) {
  const std::string& name = step.tokens[0].text;
  const auto& steps = stepDefinitions();
  auto it = std::find_if(steps.begin(), steps.end(), [&](const StepDefinition& d) { return name == d.name; });
  if (step.tokens[0].quoted || it == steps.end()) throw Failure{"unknown step \"" + name + "\""};
  if (it->startsDevice == StartsDevice::Yes && !device_.booted()) {
    device_.boot();
    // What the apps could not save as they started is theirs, not the step's about to run.
    unsaved_ |= reportFailedStoreWrites("the device's start-up", errors);
  }
  it->perform(*this, Arguments::check(step, it->arguments, it->usage()));
}

}  // namespace device_tool
