#include "tools/line_reader.h"

#include <cstring>
#include <exception>
#include <string_view>
#include <system_error>

namespace device_tool {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Why a read failed, from what the stream's buffer threw (a file buffer throws the read's errno).
std::string reasonOf(const std::exception& error) {
  const auto* failure = dynamic_cast<const std::system_error*>(&error);
  return failure && failure->code().value() != 0 ? std::strerror(failure->code().value()) : error.what();
}

}  // namespace

bool hasMoreInput(std::istream& input, std::string& failure) {
  std::streambuf* buffer = input.rdbuf();
  try {
    if (buffer && buffer->sgetc() != std::char_traits<char>::eof()) return true;
  } catch (const std::exception& error) {
    failure = reasonOf(error);
    return false;
  }
  if (input.bad()) failure = "the read failed";
  return false;
}

LineReader::Outcome LineReader::next(std::string& line) {
  line.clear();
  bool cut = false;
  try {
    if (skipRest_) {
      skipRest_ = false;
      readUpToNewline(nullptr, 0, cut);
    }
    if (!readUpToNewline(&line, kLongestLine, cut)) {
      // A stream whose buffer gives up quietly still says it went bad.
      if (input_.bad()) failure_ = "the read failed";
      return input_.bad() ? Outcome::Failed : Outcome::End;
    }
  } catch (const std::exception& error) {
    failure_ = reasonOf(error);
    return Outcome::Failed;
  }
  ++number_;
  if (number_ == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
  if (!cut) return Outcome::Line;
  skipRest_ = true;
  return Outcome::TooLong;
}

bool LineReader::readUpToNewline(std::string* line, std::size_t limit, bool& cut) {
  std::streambuf* buffer = input_.rdbuf();
  if (!buffer) return false;
  bool any = false;
  for (;;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      input_.setstate(std::ios::eofbit);
      return any;
    }
    any = true;
    if (c == '\n') return true;
    if (!line) continue;
    if (line->size() == limit) {
      // Held no further: the rest of the line is skipped only when the next line is asked for.
      cut = true;
      return true;
    }
    line->push_back(static_cast<char>(c));
  }
}

}  // namespace device_tool
