// Text from a scenario or the store as the terminal is given it. A line of a scenario, or a text
// another program stored, may hold bytes a terminal acts on (an escape sequence clears the screen or
// sets the window's title; a newline forges a line of the transcript) or bytes that are no text at
// all; every such text is written through this one function, wherever it is shown.
#pragma once

#include <string>
#include <string_view>

namespace drivers {

enum class Quotes { AsWritten, Escaped };

// `text` with every control character (U+0000 to U+001F, U+007F to U+009F) written as \n, \t, \r or
// \u00XX, the byte-order mark U+FEFF as \ufeff, and every byte that is not part of well-formed UTF-8
// as \xNN; with Quotes::Escaped, '"' and '\' as \" and \\ too (the inside of a JSON string).
std::string escapedText(std::string_view text, Quotes quotes = Quotes::AsWritten);

// `text` escaped and in double quotes, as a transcript shows a title or a text: "TEXT".
std::string quotedText(std::string_view text);

}  // namespace drivers
