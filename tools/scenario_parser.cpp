#include "tools/scenario_parser.h"

#include <charconv>

namespace device_tool {

std::optional<Step> parseStep(std::string_view line, int number, std::string* error) {
  Step step;
  step.line = number;
  step.source = std::string(line);
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '{' || c == '[') {
      // A JSON value runs to the end of the line: it may hold quotes, '#' and blanks of its own.
      std::size_t end = line.size();
      while (end > i && (line[end - 1] == ' ' || line[end - 1] == '\t' || line[end - 1] == '\r')) --end;
      step.tokens.push_back({std::string(line.substr(i, end - i)), false});
      break;
    } else if (c == '"') {
      const std::size_t end = line.find('"', i + 1);
      if (end == std::string_view::npos) {
        *error = "a title is not closed with \"";
        return std::nullopt;
      }
      Token title{std::string(line.substr(i + 1, end - i - 1)), true};
      i = end + 1;
      // "TITLE"#N: a row number, written right after the closing quote (a comment needs a blank
      // before its '#'); anything but a whole number from 1 there is refused, not read as a comment.
      if (i < line.size() && line[i] == '#') {
        std::size_t end = i + 1;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' &&
               line[end] != '"')
          ++end;
        const std::string_view written = line.substr(i + 1, end - i - 1);
        int number = 0;
        const auto [stop, failure] = std::from_chars(written.data(), written.data() + written.size(), number);
        if (written.empty() || written[0] < '0' || written[0] > '9' || failure != std::errc() ||
            stop != written.data() + written.size() || number < 1) {
          *error = "not a row number: #" + std::string(written) + " (after a title, #N counts from 1)";
          return std::nullopt;
        }
        title.occurrence = number;
        i = end;
      }
      step.tokens.push_back(std::move(title));
    } else {
      std::size_t end = i;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' &&
             line[end] != '"' && line[end] != '#')
        ++end;
      step.tokens.push_back({std::string(line.substr(i, end - i)), false});
      i = end;
    }
  }
  if (step.tokens.empty()) return std::nullopt;
  return step;
}

}  // namespace device_tool
