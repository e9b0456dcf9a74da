#include "tools/scenario_parser.h"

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
      // "TITLE"#N: a row number, written right after the closing quote.
      if (i + 1 < line.size() && line[i] == '#' && line[i + 1] >= '0' && line[i + 1] <= '9') {
        std::size_t digits = i + 1;
        int number = 0;
        for (; digits < line.size() && line[digits] >= '0' && line[digits] <= '9'; ++digits)
          number = number > 100000 ? number : number * 10 + (line[digits] - '0');
        if (number == 0) {
          *error = "a row number after a title counts from 1";
          return std::nullopt;
        }
        title.occurrence = number;
        i = digits;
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
