// Python's plistlib as a reader of files, running beside the test: one python3 process serving
// plistlib_values.py, which answers each path with plistlib's reading in that script's form
// (plistlib_form.h), so a fuzz target can ask it about every input without starting Python each time.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace test_support {

class PlistlibReader {
 public:
  // `options` go to the script after `--serve`.
  PlistlibReader(const std::string& script, const std::vector<std::string>& options) {
    // The system interpreter when there is one: a version-manager shim costs most of a second per start.
    const std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    std::vector<std::string> arguments{python, script, "--serve"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int toChild[2], fromChild[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0) return;
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
      ::close(toChild[0]);
      ::close(toChild[1]);
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    const bool started = ::posix_spawnp(&child_, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    requests_ = ::fdopen(toChild[1], "w");
    answers_ = ::fdopen(fromChild[0], "r");
    if (!started) child_ = -1;
    // The script says `ready` once plistlib is imported; without Python or plistlib, nothing comes.
    if (!started || !requests_ || !answers_ || answer() != "ready") {
      stop();
      return;
    }
    requestsPipe_ = pipeOf(requests_);
    answersPipe_ = pipeOf(answers_);
  }
  PlistlibReader(const PlistlibReader&) = delete;
  PlistlibReader& operator=(const PlistlibReader&) = delete;
  ~PlistlibReader() { stop(); }

  bool available() const { return answers_ != nullptr; }

  // Whether the descriptors of its two pipes are still the pipes: code that closes a descriptor it
  // does not own (twice, or a stale number) would take them.
  bool pipesIntact() const {
    return !available() || (pipeOf(requests_) == requestsPipe_ && pipeOf(answers_) == answersPipe_);
  }

  // plistlib's reading of the file at `path` (no line end in it); nothing when it cannot be asked.
  std::optional<std::string> read(const std::filesystem::path& path) {
    if (!available()) return std::nullopt;
    std::fprintf(requests_, "%s\n", path.c_str());
    std::fflush(requests_);
    std::optional<std::string> line = answer();
    if (!line) stop();
    return line;
  }

 private:
  std::optional<std::string> answer() {
    std::string line;
    for (int c; (c = std::fgetc(answers_)) != EOF;) {
      if (c == '\n') return line;
      line += static_cast<char>(c);
    }
    return std::nullopt;
  }

  static ino_t pipeOf(std::FILE* file) {
    struct stat status {};
    return ::fstat(::fileno(file), &status) == 0 && S_ISFIFO(status.st_mode) ? status.st_ino : 0;
  }

  void stop() {
    if (requests_) std::fclose(requests_);  // the script ends at the end of its input
    if (answers_) std::fclose(answers_);
    requests_ = answers_ = nullptr;
    if (child_ > 0) ::waitpid(child_, nullptr, 0);
    child_ = -1;
  }

  pid_t child_ = -1;
  ino_t requestsPipe_ = 0, answersPipe_ = 0;
  std::FILE* requests_ = nullptr;
  std::FILE* answers_ = nullptr;
};

}  // namespace test_support
