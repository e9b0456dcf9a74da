/*
 * Parses JSON by recursive descent into property-list objects. document() asks for one value,
 * which is sent by its first characters to the object, array, string or number reader, and the
 * containers call back for their items one level deeper. All readers share one position, which
 * only moves forward, and one error text. A reader that fails notes the error and answers null or
 * false, and its callers give up at once, so no partly read container is handed out.
 */
#include "tools/json_value.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/foundation/foundation.h"

namespace device_tool {

using foundation::NSArray;
using foundation::NSDictionary;
using foundation::NSNumber;
using foundation::NSString;
using objc::Object;
using objc::Ref;

namespace {

// Deep enough for any data a scenario writes; keeps hostile input from exhausting the stack.
constexpr int kMaxDepth = 64;

class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  Ref<Object> document(std::string* error) {
    Ref<Object> result = value(0);
    skipBlanks();
    // For "1 2" the value ends after the 1, the blank is skipped, and the 2 is refused as
    // character 3. Blanks alone after the value are accepted.
    if (result && at_ != text_.size()) result = fail("unexpected text after the value");
    if (!result && error) *error = error_;
    return result;
  }

 private:
  // Only the first message is kept, with its place counted in bytes from 1. The null it answers
  // lets a reader return the call directly; string(), which answers bool, discards it with a comma
  // and false.
  Ref<Object> fail(const std::string& message) {
    if (error_.empty()) error_ = message + " at character " + std::to_string(at_ + 1);
    return nullptr;
  }

  void skipBlanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }

  bool take(char c) {
    skipBlanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  // Moves only on a full match, so the next word can be tried from the same place. What follows
  // the word is not looked at: in "truex" the x is left for the caller, which refuses it. substr
  // throws for a position past the end, so every reader must keep at_ within the text's size.
  bool takeWord(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  Ref<Object> value(int depth) {
    // The outermost value has depth 0, so 65 arrays may stand inside one another; a value inside
    // the innermost of them is at depth 65 and is refused.
    if (depth > kMaxDepth) return fail("values nested too deeply");
    skipBlanks();
    if (at_ >= text_.size()) return fail("a value is missing");
    const char c = text_[at_];
    if (c == '{') return object(depth);
    if (c == '[') return array(depth);
    if (c == '"') {
      std::string text;
      if (!string(&text)) return nullptr;
      return NSString::make(text);
    }
    if (takeWord("true")) return NSNumber::numberWithBool(true);
    if (takeWord("false")) return NSNumber::numberWithBool(false);
    if (text_.substr(at_, 4) == "null") return fail("null cannot be stored");
    // Reals that are not finite, written as the transcripts print them: the one exception to JSON.
    if (takeWord("nan")) return NSNumber::numberWithDouble(std::nan(""));
    if (takeWord("inf")) return NSNumber::numberWithDouble(HUGE_VAL);
    // Must come before the number reader, which would take the minus sign and then fail on the i
    // for want of a digit.
    if (takeWord("-inf")) return NSNumber::numberWithDouble(-HUGE_VAL);
    if (c == '-' || (c >= '0' && c <= '9')) return number();
    return fail("a value is expected");
  }

  Ref<Object> object(int depth) {
    ++at_;  // '{'
    NSDictionary::Storage entries;
    // The empty object is settled here because each turn of the loop demands a key. For the same
    // reason a comma right before the closing brace is refused.
    if (take('}')) return NSDictionary::make(std::move(entries));
    do {
      skipBlanks();
      std::string key;
      if (at_ >= text_.size() || text_[at_] != '"') return fail("a key in double quotes is expected");
      if (!string(&key)) return nullptr;
      if (!take(':')) return fail("':' is expected after a key");
      Ref<Object> item = value(depth + 1);
      if (!item) return nullptr;
      // A key written twice keeps its last value: {"a":1,"a":2} gives 2 for a.
      entries.insert_or_assign(std::move(key), std::move(item));
    } while (take(','));
    if (!take('}')) return fail("',' or '}' is expected");
    return NSDictionary::make(std::move(entries));
  }

  Ref<Object> array(int depth) {
    ++at_;  // '['
    std::vector<Ref<Object>> items;
    if (take(']')) return NSArray::make(std::move(items));
    do {
      // In "[1,]" the comma starts another turn, and value() then refuses the closing bracket as
      // no value.
      Ref<Object> item = value(depth + 1);
      if (!item) return nullptr;
      items.push_back(std::move(item));
    } while (take(','));
    if (!take(']')) return fail("',' or ']' is expected");
    return NSArray::make(std::move(items));
  }

  Ref<Object> number() {
    const std::size_t start = at_;
    if (text_[at_] == '-') ++at_;
    auto digits = [&] {
      const std::size_t from = at_;
      while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
      return at_ > from;
    };
    // JSON writes no zero before another digit: 01 is no number of it.
    if (text_.substr(at_, 1) == "0" && at_ + 1 < text_.size() && text_[at_ + 1] >= '0' &&
        text_[at_ + 1] <= '9')
      return fail("a number does not start with 0 and another digit");
    if (!digits()) return fail("a digit is expected");
    bool real = false;
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      real = true;
      if (!digits()) return fail("a digit is expected after '.'");
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      real = true;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      if (!digits()) return fail("a digit is expected in the exponent");
    }
    // Copied because the C conversions need a terminating null, which a string_view does not
    // promise.
    const std::string written(text_.substr(start, at_ - start));
    // The conversions set errno on a range error but do not clear it on success, so a value left
    // by an earlier call would pass for an overflow.
    errno = 0;
    if (!real) {
      const long long integer = std::strtoll(written.c_str(), nullptr, 10);
      if (errno != ERANGE) return NSNumber::numberWithInteger(integer);
      // Past the signed range up to 2^64 - 1: the store holds it unsigned, as other programs write it.
      errno = 0;
      const unsigned long long large = std::strtoull(written.c_str(), nullptr, 10);
      // strtoull accepts a minus sign and wraps the value round: -9223372036854775809 would come
      // out as 9223372036854775807. The sign test refuses it instead.
      if (written[0] != '-' && errno != ERANGE) return NSNumber::numberWithUnsignedLongLong(large);
      return fail("the integer " + written + " is out of range (the store holds " +
                  std::to_string(std::numeric_limits<long long>::min()) + " to " +
                  std::to_string(std::numeric_limits<unsigned long long>::max()) + ")");
    }
    const double number = std::strtod(written.c_str(), nullptr);
    // Past a double's range either way; below it (ERANGE too) a number is kept as the nearest
    // double, as store prints the smallest (5e-324), unless that nearest is 0.
    if (errno == ERANGE && (std::isinf(number) || number == 0))
      return fail("the number " + written + " is out of range");
    return NSNumber::numberWithDouble(number);
  }

  // The lead byte tells the length and carries the top bits, and each byte after it carries six
  // more: E9 becomes C3 A9. Surrogates must be paired or refused before the call, since the
  // three-byte branch would encode them like any other code.
  static void appendUtf8(std::string* out, unsigned long code) {
    if (code < 0x80) {
      *out += static_cast<char>(code);
    } else if (code < 0x800) {
      *out += static_cast<char>(0xC0 | (code >> 6));
      *out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      *out += static_cast<char>(0xE0 | (code >> 12));
      *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      *out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      *out += static_cast<char>(0xF0 | (code >> 18));
      *out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      *out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  bool hex4(unsigned long* code) {
    // Tested once for all four characters, so the loop can read without a bound of its own.
    if (at_ + 4 > text_.size()) return false;
    *code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[at_++];
      *code <<= 4;
      if (c >= '0' && c <= '9')
        *code |= static_cast<unsigned long>(c - '0');
      else if (c >= 'a' && c <= 'f')
        *code |= static_cast<unsigned long>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        *code |= static_cast<unsigned long>(c - 'A' + 10);
      else
        return false;
    }
    return true;
  }

  bool string(std::string* out) {
    ++at_;  // opening quote
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return true;
      // Without the cast, the bytes of a UTF-8 sequence would be negative where char is signed,
      // and be refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) return fail("a control character in a string"), false;
      if (c != '\\') {
        *out += c;
        continue;
      }
      // A backslash as the last character leaves the loop here, and the string is reported as not
      // closed.
      if (at_ >= text_.size()) break;
      const char escaped = text_[at_++];
      switch (escaped) {
        case '"':
        case '\\':
        case '/':
          *out += escaped;
          break;
        case 'b':
          *out += '\b';
          break;
        case 'f':
          *out += '\f';
          break;
        case 'n':
          *out += '\n';
          break;
        case 'r':
          *out += '\r';
          break;
        case 't':
          *out += '\t';
          break;
        case 'u': {
          unsigned long code = 0;
          if (!hex4(&code)) return fail("four hexadecimal digits are expected after \\u"), false;
          if (code >= 0xD800 && code < 0xDC00) {
            unsigned long low = 0;
            if (!takeWord("\\u") || !hex4(&low) || low < 0xDC00 || low > 0xDFFF)
              return fail("an unpaired surrogate"), false;
            // Each half gives ten bits: D83D and DE00 give 10000 + F400 + 200, which is 1F600 in
            // hexadecimal.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          } else if (code >= 0xDC00 && code <= 0xDFFF) {
            return fail("an unpaired surrogate"), false;
          }
          appendUtf8(out, code);
          break;
        }
        default:
          return fail("an unknown escape in a string"), false;
      }
    }
    return fail("a string is not closed"), false;
  }

  // A view, not a copy: the caller's text must outlive the reader, as it does in parseJson, where
  // the reader lasts for one statement.
  std::string_view text_;
  std::size_t at_ = 0;
  std::string error_;
};

}  // namespace

Ref<Object> parseJson(std::string_view text, std::string* error) {
  return JsonReader(text).document(error);
}

}  // namespace device_tool
