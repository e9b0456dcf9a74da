// Reads a scenario one line at a time, as a person's steps arrive: a line is held only up to a
// bound, a read that fails is told apart from the end of the steps, and a UTF-8 byte-order mark
// that an editor put before the first line is skipped.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace device_tool {

class LineReader {
 public:
  // No step comes near this; a longer line is refused without being held whole.
  static constexpr std::size_t kLongestLine = std::size_t(1) << 20;

  explicit LineReader(std::istream& input) : input_(input) {}

  enum class Outcome {
    Line,     // the next line, without its '\n'
    TooLong,  // the line's first kLongestLine bytes; the rest is skipped before the next line
    End,      // no more steps
    Failed,   // the steps could not be read: failure() says why
  };
  Outcome next(std::string& line);

  // The number of the line last answered, from 1.
  int number() const { return number_; }
  const std::string& failure() const { return failure_; }

 private:
  // Reads up to and including the next '\n' into `line` (without it), or only to skip it when
  // `line` is null; stops after `limit` bytes, setting `cut`. Answers whether anything was there.
  bool readUpToNewline(std::string* line, std::size_t limit, bool& cut);

  std::istream& input_;
  int number_ = 0;
  bool skipRest_ = false;  // the last line was cut: its rest still waits to be read
  std::string failure_;
};

// Whether `input` holds anything more, without taking it. A read that fails answers false and sets
// `failure` to why (e.g. "Is a directory").
bool hasMoreInput(std::istream& input, std::string& failure);

}  // namespace device_tool
