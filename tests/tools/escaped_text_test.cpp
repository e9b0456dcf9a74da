// Texts as the terminal is given them: what a terminal acts on, and bytes that are no text, escaped.
#include "tools/drivers/escaped_text.h"

#include <gtest/gtest.h>

namespace {

using drivers::escapedText;
using drivers::Quotes;

TEST(EscapedText, ControlCharactersAndStrayBytesAreWrittenOut) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"Acme é 😀 \xc2\xa0", "Acme é 😀 \xc2\xa0"},  // text, and a no-break space, as it is
      {"a\x1b[2Jb", "a\\u001b[2Jb"},
      {"\x1b]0;T\x07", "\\u001b]0;T\\u0007"},
      {"one\ntwo\tthree\r", "one\\ntwo\\tthree\\r"},
      {std::string("\0\x7f", 2), "\\u0000\\u007f"},
      {"\xc2\x9b"
       "1m",
       "\\u009b1m"},                           // a C1 control (CSI)
      {"caf\xe9", "caf\\xe9"},                 // Latin-1, not UTF-8
      {"cut \xe2\x82", "cut \\xe2\\x82"},      // a sequence cut short
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},     // a surrogate
      {"\xc0\xaf", "\\xc0\\xaf"},              // an overlong form
      {"say \"hi\" \\o/", "say \"hi\" \\o/"},  // quotes as written
      {"\xef\xbb\xbfshow", "\\ufeffshow"},     // an invisible byte-order mark
  };
  for (const auto& c : cases) EXPECT_EQ(escapedText(c.text), c.shown) << c.text;
  EXPECT_EQ(escapedText("say \"hi\" \\o/ \x1b", Quotes::Escaped), "say \\\"hi\\\" \\\\o/ \\u001b");
}

}  // namespace
