#include "tools/step_arguments.h"

#include <charconv>
#include <cmath>

namespace device_tool {

void fail(std::string message) {
  throw Scenario::Failure{std::move(message)};
}

void expectArguments(const Step& step, std::size_t count, const char* usage) {
  if (step.tokens.size() != count + 1) fail(std::string("expected: ") + usage);
}

const std::string& titleArgument(const Step& step, std::size_t index, const char* usage) {
  if (index >= step.tokens.size() || !step.tokens[index].quoted)
    fail(std::string("expected a title in double quotes: ") + usage);
  return step.tokens[index].text;
}

const std::string& wordArgument(const Step& step, std::size_t index, std::initializer_list<const char*> words,
                                const char* usage) {
  if (index < step.tokens.size() && !step.tokens[index].quoted)
    for (const char* word : words)
      if (step.tokens[index].text == word) return step.tokens[index].text;
  fail(std::string("expected: ") + usage);
}

double numberArgument(const Step& step, std::size_t index, const char* usage) {
  if (index < step.tokens.size() && !step.tokens[index].quoted) {
    const std::string& text = step.tokens[index].text;
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value)) return value;
  }
  fail(std::string("expected a number: ") + usage);
}

long integerArgument(const Step& step, std::size_t index, const char* usage) {
  if (index < step.tokens.size() && !step.tokens[index].quoted) {
    const std::string& text = step.tokens[index].text;
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) return value;
  }
  fail(std::string("expected a whole number: ") + usage);
}

}  // namespace device_tool
