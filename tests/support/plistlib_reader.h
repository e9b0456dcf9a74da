// Python's plistlib as a reader of files, running beside the test: one python3 process serving
// plistlib_values.py, which answers each path with plistlib's reading in that script's form
// (plistlib_form.h), so a fuzz target can ask it about every input without starting Python each time.
#pragma once

#include <spawn.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/python_peer.h"

extern char** environ;

namespace test_support {

class PlistlibReader {
 public:
  // `options` go to the script after `--serve`.
  PlistlibReader(const std::string& script, const std::vector<std::string>& options) {
    std::vector<std::string> arguments{pythonInterpreter(), script, "--serve"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // One socket both ways (the script's standard input and output): a send to a script that ended
    // fails with EPIPE instead of raising SIGPIPE.
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    const bool started = ::posix_spawnp(&child_, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    socket_ = ends[0];
    if (!started) child_ = -1;
    // The script says `ready` once plistlib is imported; without Python or plistlib, nothing comes.
    if (!started || answer() != "ready") stop();
  }
  PlistlibReader(const PlistlibReader&) = delete;
  PlistlibReader& operator=(const PlistlibReader&) = delete;
  ~PlistlibReader() { stop(); }

  bool available() const { return socket_ >= 0; }

  // plistlib's reading of the file at `path` (no line end in it); nothing when it cannot be asked.
  std::optional<std::string> read(const std::filesystem::path& path) {
    if (!available()) return std::nullopt;
    std::optional<std::string> line = sendAll(path.string() + "\n") ? answer() : std::nullopt;
    if (!line) stop();
    return line;
  }

 private:
  // A read or send a signal interrupts is tried again: a fuzzer's timers interrupt them often.
  bool sendAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent < 0 && errno == EINTR) continue;
      if (sent <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
  }

  std::optional<std::string> answer() {
    for (;;) {
      if (const std::size_t end = received_.find('\n'); end != std::string::npos) {
        std::string line = received_.substr(0, end);
        received_.erase(0, end + 1);
        return line;
      }
      char chunk[4096];
      const ssize_t got = ::read(socket_, chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return std::nullopt;
      received_.append(chunk, static_cast<std::size_t>(got));
    }
  }

  void stop() {
    if (socket_ >= 0) ::close(socket_);  // the script ends at the end of its input
    socket_ = -1;
    while (child_ > 0 && ::waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
    }
    child_ = -1;
  }

  pid_t child_ = -1;
  int socket_ = -1;
  std::string received_;  // read past the last answer taken
};

}  // namespace test_support
