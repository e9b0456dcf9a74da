#include "tools/step_arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "platform/foundation/storable_text.h"
#include "tools/scenario.h"

namespace device_tool {

void fail(std::string message) {
  throw Scenario::Failure{std::move(message)};
}

std::string rowName(const drivers::RowTitle& row) {
  const std::string quoted = "\"" + row.title + "\"";
  return row.occurrence > 1 ? quoted + "#" + std::to_string(row.occurrence) : quoted;
}

std::string usageOf(const char* name, const std::vector<ArgumentSpec>& arguments) {
  std::string usage = name;
  for (const ArgumentSpec& argument : arguments) {
    const bool quoted =
        argument.kind == ArgumentSpec::Kind::Title || argument.kind == ArgumentSpec::Kind::Row;
    const std::string shown =
        quoted ? std::string("\"") + argument.shown + "\"" : std::string(argument.shown);
    usage += argument.optional ? " [" + shown + "]" : " " + shown;
    if (argument.repeats) usage += " ...";
  }
  return usage;
}

namespace {

bool isOneOf(std::string_view word, std::string_view alternatives) {
  while (true) {
    const std::size_t bar = alternatives.find('|');
    if (alternatives.substr(0, bar) == word) return true;
    if (bar == std::string_view::npos) return false;
    alternatives.remove_prefix(bar + 1);
  }
}

// Where `token`, found in `line` from `from` on, ends (after its closing quote).
std::size_t endOf(const std::string& line, const Token& token, std::size_t from) {
  const std::size_t at = line.find(token.text, from);
  if (at == std::string::npos) return from;
  return std::min(line.size(), at + token.text.size() + (token.quoted ? 1 : 0));
}

template <class T>
bool parseWhole(const std::string& text, T& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// A number, as written. One past the range of a double, an infinity (`inf`) too, stands for the
// largest of its sign, as a step clamps any value past its own range; one too small to tell from 0
// stands for 0. NaN is no value to slide to or wait for.
bool parseNumber(const std::string& text, double& value) {
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(text.data(), last, value);
  if (end != last) return false;
  // The text is a well-formed decimal number; strtod reads it to ±HUGE_VAL or to (nearly) 0.
  if (error == std::errc::result_out_of_range)
    value = std::strtod(text.c_str(), nullptr);
  else if (error != std::errc() || std::isnan(value))
    return false;
  value = std::clamp(value, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
  return true;
}

}  // namespace

Arguments Arguments::check(const Step& step, const std::vector<ArgumentSpec>& specs, std::string usage) {
  std::size_t required = 0;
  for (const ArgumentSpec& spec : specs) required += spec.optional ? 0 : 1;
  const std::size_t given = step.tokens.size() - 1;
  const bool repeats =
      !specs.empty() && (specs.back().repeats || specs.back().kind == ArgumentSpec::Kind::Rest);
  if (given < required || (given > specs.size() && !repeats)) fail("expected: " + usage);
  Arguments arguments;
  std::size_t read = endOf(step.source, step.tokens[0], 0);  // where the line has been read up to
  for (std::size_t i = 0; i < given; ++i) {
    const Token& token = step.tokens[i + 1];
    const ArgumentSpec& spec = specs[std::min(i, specs.size() - 1)];
    // Every text the device takes (typed, named, stored) is UTF-8 without NUL; other bytes would be
    // shown and then lost, so no step takes them.
    if (!foundation::isStorableText(token.text))
      fail("argument " + std::to_string(i + 1) + " is not UTF-8 text (or holds a NUL byte): " + usage);
    Value value{token.text, token.quoted};
    if (spec.kind == ArgumentSpec::Kind::Rest && i < specs.size()) arguments.rest_ = step.source.substr(read);
    read = endOf(step.source, token, read);
    switch (spec.kind) {
      case ArgumentSpec::Kind::Title:
        if (!token.quoted) fail("expected a title in double quotes: " + usage);
        if (token.occurrence) fail("a row number (#N) follows only a row's title: " + usage);
        break;
      case ArgumentSpec::Kind::Row:
        if (!token.quoted) fail("expected a title in double quotes: " + usage);
        value.occurrence = token.occurrence ? token.occurrence : 1;
        break;
      case ArgumentSpec::Kind::Word:
        if (token.quoted || !isOneOf(token.text, spec.shown)) fail("expected: " + usage);
        break;
      case ArgumentSpec::Kind::Number:
        if (token.quoted || !parseNumber(token.text, value.number)) fail("expected a number: " + usage);
        break;
      case ArgumentSpec::Kind::Integer:
        if (token.quoted || !parseWhole(token.text, value.integer)) fail("expected a whole number: " + usage);
        value.text = std::to_string(value.integer);
        break;
      case ArgumentSpec::Kind::Any:
      case ArgumentSpec::Kind::Rest:
        break;
    }
    arguments.values_.push_back(std::move(value));
  }
  arguments.usage_ = std::move(usage);
  return arguments;
}

}  // namespace device_tool
