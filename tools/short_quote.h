// A user's text as a message quotes it: whole when short, else its first characters and "…", so a
// huge line does not make a huge message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace device_tool {

inline constexpr std::size_t kQuotedCharacters = 80;

// `text` when it has at most kQuotedCharacters characters, else that many (never a UTF-8
// sequence cut in two) and "…".
std::string shortQuote(std::string_view text);

}  // namespace device_tool
