// The velumo-device program run as a person runs it: a process of its own, its steps written to
// its standard input while it runs, its output read as it comes, on pipes or on a terminal.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

class DeviceProcess {
 public:
  struct Options {
    std::vector<std::string> arguments{};
    std::filesystem::path temporaryFolder;  // its TMPDIR; the system's when empty
    bool terminal = false;                  // standard input and output on a pseudo-terminal
    // Where its standard output goes when not on a terminal (its errors are read either way).
    enum class Output { Read, Full, Closed } output = Output::Read;
    rlim_t openFileLimit = 0;           // its limit of open files (ulimit -n); the test's own when 0
    std::vector<int> ignoredSignals{};  // ignored when it starts, as a shell may leave some
    std::filesystem::path input{};      // opened as its standard input in place of the pipe (no terminal)
    std::vector<int> blockedSignals{};  // blocked when it starts, as the program that ran it may leave some
    // Its forks fail, as they do at the limit of a user's processes (ulimit -u); threads are made.
    bool forksFail = false;
  };
  // The exit status of a process whose options could not be put in force here (a seccomp filter
  // refused, say); its test is skipped.
  static constexpr int kCannotPrepare = 125;
  explicit DeviceProcess(const Options& options);
  ~DeviceProcess();  // kills what still runs
  DeviceProcess(const DeviceProcess&) = delete;
  DeviceProcess& operator=(const DeviceProcess&) = delete;

  void send(std::string_view text);
  // Ends its standard input (on a terminal: the end-of-file character).
  void endInput();
  // Reads its output (standard output and errors together) until `text` is in it; false when the
  // time ran out or the output ended first.
  bool readUntil(std::string_view text, std::chrono::seconds limit = std::chrono::seconds(60));
  // Everything read so far.
  const std::string& output() const { return output_; }
  // Waits for it to end and reads the rest of its output; its wait status, or nothing when it
  // had not ended in time (it is then killed).
  std::optional<int> wait(std::chrono::seconds limit = std::chrono::seconds(60));

  pid_t pid() const { return pid_; }
  // The first process it started, found by its parent; 0 when there is none.
  pid_t child() const;

 private:
  bool readSome(std::chrono::steady_clock::time_point deadline);

  pid_t pid_ = -1;
  int input_ = -1;
  int outputFd_ = -1;
  bool terminal_ = false;
  std::string output_;
};

}  // namespace test_support
