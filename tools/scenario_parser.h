// The scenario language's lines: words and double-quoted titles (a title may be followed at once
// by `#N`, a row number), `#` comments, and a JSON object or array (from its '{' or '[' to the end
// of the line) as one token.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace device_tool {

struct Token {
  std::string text;
  bool quoted = false;
  // `"TITLE"#N`: the N-th row of that title; 0 when no number follows the title.
  int occurrence = 0;
};

struct Step {
  int line = 0;
  std::string source;         // the line as written, for messages
  std::vector<Token> tokens;  // tokens[0] is the step's name
};

// Splits one line; nothing for a blank or comment-only line. A quote left open is an error,
// reported through `error`.
std::optional<Step> parseStep(std::string_view line, int number, std::string* error);

}  // namespace device_tool
