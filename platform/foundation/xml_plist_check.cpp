#include "platform/foundation/xml_plist_check.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/storable_text.h"

namespace foundation {

namespace {

// The blanks libplist skips between tags and around a leaf's text.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
int hexDigit(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
bool allBlank(std::string_view text) {
  for (char c : text)
    if (!isBlank(c)) return false;
  return true;
}

// An integer as libplist reads it: a sign, then digits as strtoull reads them in base 0 (0x for hex,
// a leading 0 for octal), then blanks. Only a value from -2^63 to 2^64-1 is held exactly; and a
// leading 0 before more digits is refused where the octal reading differs from the decimal one.
bool integerPasses(std::string_view text) {
  std::size_t at = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++at;
  const bool hex = text.substr(at, 2) == "0x" || text.substr(at, 2) == "0X";
  if (hex) at += 2;
  const unsigned base = hex ? 16 : 10;
  const std::size_t first = at;
  std::uint64_t magnitude = 0;
  for (; at < text.size() && hexDigit(text[at]) >= 0 && (hex || isDigit(text[at])); ++at) {
    const auto digit = static_cast<unsigned>(hexDigit(text[at]));
    if (magnitude > (UINT64_MAX - digit) / base) return false;
    magnitude = magnitude * base + digit;
  }
  const std::string_view digits = text.substr(first, at - first);
  if (digits.empty() || !allBlank(text.substr(at))) return false;
  if (!hex && digits.size() > 1 && digits[0] == '0') {
    const auto significant = digits.find_first_not_of('0');
    if (significant != std::string_view::npos && (digits.size() - significant > 1 || digits.back() > '7'))
      return false;
  }
  return !negative || magnitude <= std::uint64_t{1} << 63;
}

// A real as libplist reads it (atof), the whole text a number and blanks; a number past a double's
// range, or one so small it reads as 0, is not held.
bool realPasses(std::string_view text) {
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(copy.c_str(), &end);
  if (end == copy.c_str() || !allBlank(std::string_view(end))) return false;
  return !(errno == ERANGE && (std::isinf(value) || value == 0));
}

// Base64 as libplist decodes it, which skips blanks and drops any other byte outside the alphabet
// and any group cut short: here only blanks may stand between the groups of four, padding only at
// the end, and the bits the padding leaves over must be zero, so every character stands for bytes.
bool base64Passes(std::string_view text) {
  std::size_t characters = 0;
  unsigned padding = 0;
  int last = 0;
  for (char c : text) {
    if (isBlank(c)) continue;
    ++characters;
    if (c == '=') {
      ++padding;
      continue;
    }
    int value = -1;
    if (c >= 'A' && c <= 'Z') value = c - 'A';
    if (c >= 'a' && c <= 'z') value = c - 'a' + 26;
    if (isDigit(c)) value = c - '0' + 52;
    if (c == '+') value = 62;
    if (c == '/') value = 63;
    if (value < 0 || padding > 0) return false;
    last = value;
  }
  if (characters % 4 != 0 || padding > 2) return false;
  return padding == 0 || (last & (padding == 1 ? 0x3 : 0xF)) == 0;
}

// A date as libplist reads it: 11 to 31 characters after the leading blanks (else it reads 1970),
// read by strptime as "%Y-%m-%dT%H:%M:%SZ": a year of up to four digits, the other fields of one
// or two within their ranges, then blanks.
bool datePasses(std::string_view text) {
  if (text.size() < 11 || text.size() >= 32) return false;
  std::size_t at = 0;
  const auto field = [&](std::size_t digits, int low, int high, char after) {
    const std::size_t first = at;
    int value = 0;
    while (at < text.size() && at - first < digits && isDigit(text[at]))
      value = value * 10 + (text[at++] - '0');
    if (at == first || value < low || value > high || at >= text.size() || text[at] != after) return false;
    ++at;
    return true;
  };
  return field(4, 0, 9999, '-') && field(2, 1, 12, '-') && field(2, 1, 31, 'T') && field(2, 0, 23, ':') &&
         field(2, 0, 59, ':') && field(2, 0, 61, 'Z') && allBlank(text.substr(at));
}

// Every `&` of a text run starts an entity libplist reads exactly: one of the five named ones, or a
// character number. It reads other names by their first letters ("&ampx;" as "&").
bool entitiesPass(std::string_view run) {
  for (std::size_t at = run.find('&'); at != std::string_view::npos; at = run.find('&', at)) {
    const std::size_t end = run.find(';', at);
    if (end == std::string_view::npos) return false;
    const std::string_view name = run.substr(at + 1, end - at - 1);
    at = end;
    if (name == "amp" || name == "apos" || name == "quot" || name == "lt" || name == "gt") continue;
    if (!name.starts_with('#')) return false;
    const bool hex = name.starts_with("#x") || name.starts_with("#X");
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty()) return false;
    for (char c : digits)
      if (hex ? hexDigit(c) < 0 : !isDigit(c)) return false;
  }
  return true;
}

class XmlPlistChecker {
 public:
  explicit XmlPlistChecker(std::string_view bytes) : bytes_(bytes) {}

  bool check() {
    // A NUL is never valid XML, and libplist would cut a key at it.
    if (bytes_.find('\0') != std::string_view::npos) return false;
    if (!skipBetweenTags() || !openPlist() || !values() || !skipBetweenTags()) return false;
    if (!at("</plist>")) return false;
    pos_ += 8;
    return allBlank(bytes_.substr(pos_));
  }

 private:
  struct Tag {
    std::string_view name;
    bool closing = false;
    bool empty = false;  // <name/>
  };
  struct Run {
    std::string_view text;
    bool cdata = false;
  };
  struct Open {
    bool dictionary = false;
    bool awaitingValue = false;  // a dictionary's key read, its value not yet
  };

  bool at(std::string_view text) const { return bytes_.substr(pos_).starts_with(text); }
  void skipBlanks() {
    while (pos_ < bytes_.size() && isBlank(bytes_[pos_])) ++pos_;
  }

  // Moves past the first `end` from `from` on that lies outside double quotes, as libplist looks
  // for the end of a processing instruction or an inline DOCTYPE.
  bool skipPastOutsideQuotes(std::size_t from, std::string_view end) {
    for (std::size_t p = from; p < bytes_.size(); ++p) {
      if (bytes_.substr(p).starts_with(end)) {
        pos_ = p + end.size();
        return true;
      }
      if (bytes_[p] == '"') {
        p = bytes_.find('"', p + 1);
        if (p == std::string_view::npos) return false;
      }
    }
    return false;
  }

  // Moves past the first `end` after `from`.
  bool skipPast(std::size_t from, std::string_view end) {
    const std::size_t found = bytes_.find(end, from);
    if (found == std::string_view::npos) return false;
    pos_ = found + end.size();
    return true;
  }

  // Skips the blanks, comments, processing instructions and DOCTYPE declarations libplist skips
  // between tags. False for other text there, or one of them left open.
  bool skipBetweenTags() {
    for (;;) {
      skipBlanks();
      if (pos_ == bytes_.size()) return true;
      if (bytes_[pos_] != '<') return false;
      if (at("<?")) {
        if (!skipPastOutsideQuotes(pos_ + 1, "?>")) return false;
      } else if (at("<!--")) {
        if (!skipPast(pos_ + 4, "-->")) return false;
      } else if (at("<!DOCTYPE")) {
        std::size_t p = pos_ + 9;
        while (p < bytes_.size() && bytes_[p] != '[' && bytes_[p] != '>') {
          if (bytes_[p] == '"' && (p = bytes_.find('"', p + 1)) == std::string_view::npos) return false;
          ++p;
        }
        if (p >= bytes_.size()) return false;
        if (bytes_[p] == '>') {
          pos_ = p + 1;
        } else if (!skipPastOutsideQuotes(p, "]>")) {
          return false;
        }
      } else {
        return true;
      }
    }
  }

  // `<plist ...>`: its attributes are skipped as libplist skips them, quotes and all.
  bool openPlist() {
    if (!at("<plist") || pos_ + 6 >= bytes_.size()) return false;
    std::size_t p = pos_ + 6;
    if (bytes_[p] != '>' && !isBlank(bytes_[p])) return false;
    while (p < bytes_.size() && bytes_[p] != '>' && bytes_[p] != '<') {
      if (bytes_[p] == '"' && (p = bytes_.find('"', p + 1)) == std::string_view::npos) return false;
      ++p;
    }
    if (p >= bytes_.size() || bytes_[p] != '>' || bytes_[p - 1] == '/') return false;
    pos_ = p + 1;
    return true;
  }

  // A tag at `<`: `<name>`, `<name/>` or `</name>`, blanks allowed before the `>` or `/>`.
  std::optional<Tag> readTag() {
    Tag tag;
    ++pos_;
    if (at("/")) {
      tag.closing = true;
      ++pos_;
    }
    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && !isBlank(bytes_[pos_]) && bytes_[pos_] != '<' && bytes_[pos_] != '>' &&
           bytes_[pos_] != '/')
      ++pos_;
    tag.name = bytes_.substr(start, pos_ - start);
    skipBlanks();
    if (!tag.closing && at("/")) {
      tag.empty = true;
      ++pos_;
    }
    if (tag.name.empty() || !at(">")) return std::nullopt;
    ++pos_;
    return tag;
  }

  // A leaf's text up to its closing tag, as libplist gathers it: runs of text and CDATA sections,
  // comments between them left out. Anything else before the closing tag is refused, as libplist
  // refuses it.
  bool readText(std::string_view name, bool skipLeadingBlanks) {
    runs_.clear();
    commented_ = false;
    if (skipLeadingBlanks) skipBlanks();
    for (;;) {
      const std::size_t open = bytes_.find('<', pos_);
      if (open == std::string_view::npos) return false;
      if (open > pos_) runs_.push_back({bytes_.substr(pos_, open - pos_), false});
      pos_ = open;
      if (at("<!--")) {
        if (!skipPast(pos_ + 4, "-->")) return false;
        commented_ = true;
      } else if (at("<![CDATA[")) {
        const std::size_t start = pos_ + 9;
        if (!skipPast(start, "]]>")) return false;
        runs_.push_back({bytes_.substr(start, pos_ - 3 - start), true});
      } else if (at("</")) {
        pos_ += 2;
        if (!at(name)) return false;
        pos_ += name.size();
        skipBlanks();
        if (!at(">")) return false;
        ++pos_;
        return true;
      } else {
        return false;
      }
    }
  }

  // The runs joined, as libplist joins them for a number.
  const std::string& joinedRuns() {
    joined_.clear();
    for (const Run& run : runs_) joined_ += run.text;
    return joined_;
  }
  // The one run libplist decodes data or a date from ("" for none): of several, or of one beside a
  // comment, it would read only the first part's length of them all.
  std::optional<std::string_view> onlyRun() const {
    if (commented_ || runs_.size() > 1) return std::nullopt;
    return runs_.empty() ? std::string_view() : runs_[0].text;
  }

  bool stringPasses(std::string_view name) {
    if (!readText(name, false)) return false;
    for (const Run& run : runs_)
      if (!run.cdata && !entitiesPass(run.text)) return false;
    return true;
  }

  // A leaf value after its opening tag, through its closing tag.
  bool leafPasses(const Tag& tag) {
    const std::string_view name = tag.name;
    if (name == "string") return tag.empty || stringPasses(name);
    if (name == "true" || name == "false")
      return tag.empty || (readText(name, true) && allBlank(joinedRuns()));
    if (name == "integer") return !tag.empty && readText(name, true) && integerPasses(joinedRuns());
    if (name == "real") return !tag.empty && readText(name, true) && realPasses(joinedRuns());
    if (name == "data") {
      if (tag.empty) return true;
      if (!readText(name, true)) return false;
      const auto run = onlyRun();
      return run && base64Passes(*run);
    }
    if (name == "date") {
      if (tag.empty || !readText(name, true)) return false;
      const auto run = onlyRun();
      return run && datePasses(*run);
    }
    return false;
  }

  // The one value inside <plist>, through its closing tag, walked with a stack of the containers
  // open around the current tag.
  bool values() {
    std::vector<Open> open;
    for (;;) {
      if (!skipBetweenTags() || pos_ == bytes_.size()) return false;
      const std::optional<Tag> tag = readTag();
      if (!tag) return false;
      if (tag->closing) {
        if (open.empty() || tag->name != (open.back().dictionary ? "dict" : "array") ||
            open.back().awaitingValue)
          return false;  // no container open, another one, or a key without its value
        open.pop_back();
        if (open.empty()) return true;
        continue;
      }
      if (!open.empty() && open.back().dictionary && !open.back().awaitingValue) {
        if (tag->name != "key" || tag->empty || !stringPasses("key")) return false;
        open.back().awaitingValue = true;
        continue;
      }
      if (!open.empty()) open.back().awaitingValue = false;
      if (open.size() > static_cast<std::size_t>(kMaxPropertyListDepth)) return false;
      const bool container = tag->name == "array" || tag->name == "dict";
      if (container && !tag->empty) {
        open.push_back({tag->name == "dict", false});
        continue;
      }
      if (!container && !leafPasses(*tag)) return false;
      if (open.empty()) return true;  // the top value is a leaf or an empty container
    }
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
  std::vector<Run> runs_;  // the current leaf's text
  bool commented_ = false;
  std::string joined_;
};

}  // namespace

bool xmlPropertyListPasses(std::string_view bytes) {
  return XmlPlistChecker(bytes).check();
}

}  // namespace foundation
