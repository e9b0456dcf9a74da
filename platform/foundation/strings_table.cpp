/*
 * Reads a table of keys and texts from a property list or from old-style text, told apart by the
 * first bytes. UTF-16 is converted to UTF-8 and a UTF-8 mark is dropped, so the text reader meets
 * a single encoding, while XML is decoded from the file's own bytes. A malformed entry, or a
 * property-list value that is not a string, fails the whole table; no partial table is returned.
 */
#include "platform/foundation/strings_table.h"

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/dictionary.h"
#include "platform/foundation/property_list.h"
#include "platform/foundation/string.h"
#include "platform/foundation/unicode.h"

namespace foundation {

namespace {

// A reader of the old-style text form: entries `key = value;` or `key;`, strings quoted or bare.
class OldStyleReader {
 public:
  // Only a view is kept, so the text must outlive the reader. The methods share `at_` as their one
  // cursor and leave it just past what they took.
  explicit OldStyleReader(std::string_view text) : text_(text) {}

  std::optional<StringsTable> read() {
    StringsTable table;
    for (;;) {
      if (!skipBlanksAndComments()) return std::nullopt;
      // The end of the text is accepted only here, between entries; once a key has been read, its
      // `;` must follow.
      if (at_ == text_.size()) return table;
      auto key = string();
      if (!key || !skipBlanksAndComments()) return std::nullopt;
      // Without an `=` the key is its own value: `"Done";` maps Done to Done.
      std::string value = *key;
      if (peek() == '=') {
        ++at_;
        if (!skipBlanksAndComments()) return std::nullopt;
        auto read = string();
        if (!read || !skipBlanksAndComments()) return std::nullopt;
        value = std::move(*read);
      }
      if (peek() != ';') return std::nullopt;
      ++at_;
      // A later entry replaces an earlier one with the same key. The key can be moved from here
      // because `value` took its own copy.
      table.insert_or_assign(std::move(*key), std::move(value));
    }
  }

 private:
  // The NUL given at the end matches none of the characters the callers compare with, so they need
  // no bounds check of their own.
  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

  // False for a comment that never ends.
  bool skipBlanksAndComments() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
        ++at_;
      } else if (text_.substr(at_, 2) == "//") {
        while (at_ < text_.size() && text_[at_] != '\n') ++at_;
      } else if (text_.substr(at_, 2) == "/*") {
        const auto end = text_.find("*/", at_ + 2);
        if (end == std::string_view::npos) return false;
        at_ = end + 2;
      } else {
        break;
      }
    }
    return true;
  }

  static bool isBareCharacter(char c) {
    // As `/` is a bare character, `//` opens a comment only where blanks are skipped; in `a//b` it
    // belongs to the word.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$' || c == '+' || c == '/' || c == ':' || c == '.' || c == '-';
  }

  static int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  std::optional<std::string> string() {
    if (peek() != '"') {
      const std::size_t start = at_;
      while (at_ < text_.size() && isBareCharacter(text_[at_])) ++at_;
      // An empty word is an error, not an empty string: `= x;` has no key. An empty string has to
      // be written with quotes.
      if (at_ == start) return std::nullopt;
      return std::string(text_.substr(start, at_ - start));
    }
    ++at_;
    std::string out;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return out;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ == text_.size()) return std::nullopt;
      const char e = text_[at_++];
      switch (e) {
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'r':
          out += '\r';
          break;
        case 'a':
          out += '\a';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'v':
          out += '\v';
          break;
        case 'U':
        case 'u': {
          // Exactly four hex digits are required: `\U00e9` gives 0xE9. Half of a surrogate pair
          // has no UTF-8 form and is refused, so a character past U+FFFF has to stand in the text
          // directly.
          std::uint32_t code = 0;
          for (int i = 0; i < 4; ++i) {
            const int digit = at_ < text_.size() ? hexDigit(text_[at_]) : -1;
            if (digit < 0) return std::nullopt;
            code = code << 4 | static_cast<std::uint32_t>(digit);
            ++at_;
          }
          if (code >= 0xD800 && code <= 0xDFFF) return std::nullopt;
          appendUtf8(out, code);
          break;
        }
        default:
          if (e >= '0' && e <= '7') {  // up to three octal digits
            // `\101` is 1 * 64 + 0 * 8 + 1 = 65, the letter A. The result is added as a code
            // point, so `\351` becomes the two UTF-8 bytes of U+00E9.
            std::uint32_t code = static_cast<std::uint32_t>(e - '0');
            for (int i = 0; i < 2 && at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '7'; ++i)
              code = code << 3 | static_cast<std::uint32_t>(text_[at_++] - '0');
            appendUtf8(out, code);
          } else {
            out += e;  // \" \\ \' and any other character stand for themselves
          }
      }
    }
    return std::nullopt;  // unterminated
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

std::optional<StringsTable> fromPropertyList(std::string_view bytes) {
  Ref<Object> root = decodePropertyList(bytes);
  auto* dictionary = dynamic_cast<NSDictionary*>(root.get());
  // Bytes that did not decode end here too, since a dynamic_cast of null is null.
  if (!dictionary) return std::nullopt;
  StringsTable table;
  for (const auto& [key, value] : dictionary->entries()) {
    auto* string = dynamic_cast<NSString*>(value.get());
    if (!string) return std::nullopt;
    table.emplace(key, string->utf8());
  }
  return table;
}

}  // namespace

std::optional<StringsTable> parseStringsTable(std::string_view bytes) {
  if (bytes.starts_with("bplist")) return fromPropertyList(bytes);
  // Kept because `bytes` is about to point at converted text or past a mark, while XML needs the
  // original.
  const std::string_view file = bytes;
  std::optional<std::string> converted;
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    converted = utf16ToUtf8(bytes.substr(2), bytes[0] == '\xFE');
    if (!converted) return std::nullopt;
    // `bytes` now views `converted`, which therefore has to live until parsing is done.
    bytes = *converted;
  } else if (bytes.starts_with("\xEF\xBB\xBF")) {
    bytes.remove_prefix(3);
  }
  // A file with nothing but blanks has no first character and goes to the text reader, which
  // answers an empty table.
  const auto first = bytes.find_first_not_of(" \t\r\n");
  // No text form starts with a tag: a property list in XML, read from the file's own bytes, in the
  // encoding they declare. XML allows nothing before its declaration, and the XML reader skips blanks
  // there only in UTF-8: in UTF-16 they are left out here (each a two-byte unit), the byte-order mark
  // kept, so a table reads alike in either.
  if (first == std::string_view::npos || bytes[first] != '<') return OldStyleReader(bytes).read();
  if (!converted) return fromPropertyList(file);
  // `first` counts the blanks in the converted text, one byte each, while the file spends two on
  // each after its two-byte mark: with three blanks, copying resumes at 2 + 2 * 3 = 8.
  return fromPropertyList(std::string(file.substr(0, 2)).append(file.substr(2 + 2 * first)));
}

}  // namespace foundation
