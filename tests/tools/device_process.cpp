#include "tests/tools/device_process.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace test_support {

namespace {

// In the child: the signals a test sends act as they would for a person, whatever this test
// process was started with.
void defaultSignals() {
  for (int signal = 1; signal < NSIG; ++signal) ::signal(signal, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

// Makes every fork of this process and what it runs fail with EAGAIN, as at the limit of a user's
// processes, through a seccomp filter: a clone that shares the memory (a thread, a vfork) is let
// through, and clone3 is refused as a kernel without it does, so the C library clones instead.
bool failForks() {
#ifdef SYS_fork
  constexpr unsigned kFork = SYS_fork;
#else
  constexpr unsigned kFork = ~0U;  // no such call: forks are clones
#endif
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone3, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kFork, 3, 0),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),  // the flags' low half
      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, CLONE_VM, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EAGAIN),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

[[noreturn]] void runDevice(const DeviceProcess::Options& options) {
  defaultSignals();
  for (int signal : options.ignoredSignals) ::signal(signal, SIG_IGN);
  sigset_t blocked;
  sigemptyset(&blocked);
  for (int signal : options.blockedSignals) sigaddset(&blocked, signal);
  ::sigprocmask(SIG_BLOCK, &blocked, nullptr);
  // It starts with its standard streams only, as from a shell: nothing this test process holds
  // open (a descriptor opened for it, one a test left without close-on-exec) is passed on.
  ::close_range(3, ~0U, 0);
  // A device ended by a signal that dumps core leaves none behind in the test's folder.
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  if (options.openFileLimit) {
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = options.openFileLimit;
    if (::setrlimit(RLIMIT_NOFILE, &files) != 0) ::_exit(127);
  }
  if (!options.temporaryFolder.empty()) ::setenv("TMPDIR", options.temporaryFolder.c_str(), 1);
  if (options.forksFail && !failForks()) ::_exit(DeviceProcess::kCannotPrepare);
  std::vector<char*> argv{const_cast<char*>(VELUMO_DEVICE)};
  for (const std::string& argument : options.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  ::execv(VELUMO_DEVICE, argv.data());
  ::_exit(127);
}

}  // namespace

DeviceProcess::DeviceProcess(const Options& options) : terminal_(options.terminal) {
  if (options.terminal) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
      throw std::runtime_error("no pseudo-terminal");
    const std::string terminalName = ::ptsname(master);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setsid();
      const int terminal = ::open(terminalName.c_str(), O_RDWR);  // becomes the controlling terminal
      if (terminal < 0) ::_exit(127);
      for (int fd : {0, 1, 2}) ::dup2(terminal, fd);
      runDevice(options);
    }
    input_ = master;
    outputFd_ = master;
    return;
  }
  int in[2], out[2];
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  pid_ = ::fork();
  if (pid_ == 0) {
    ::setpgid(0, 0);  // a group of its own, so what it starts can be killed with it
    ::dup2(in[0], 0);
    if (!options.input.empty()) {
      const int input = ::open(options.input.c_str(), O_RDONLY | O_CLOEXEC);
      if (input < 0 || ::dup2(input, 0) < 0) ::_exit(127);
    }
    ::dup2(out[1], 1);
    ::dup2(out[1], 2);
    if (options.output == Options::Output::Full) {
      const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
      if (full < 0 || ::dup2(full, 1) < 0) ::_exit(127);
    }
    if (options.output == Options::Output::Closed) ::close(1);
    runDevice(options);
  }
  ::close(in[0]);
  ::close(out[1]);
  input_ = in[1];
  outputFd_ = out[0];
}

DeviceProcess::~DeviceProcess() {
  if (pid_ > 0) {
    ::kill(terminal_ ? pid_ : -pid_, SIGKILL);
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (input_ >= 0 && input_ != outputFd_) ::close(input_);
  if (outputFd_ >= 0) ::close(outputFd_);
}

void DeviceProcess::send(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(input_, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw std::runtime_error("cannot write to the device's input");
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

void DeviceProcess::endInput() {
  if (terminal_) {
    send("\x04");  // the end-of-file character, at the start of a line
  } else if (input_ >= 0) {
    ::close(input_);
    input_ = -1;
  }
}

bool DeviceProcess::readSome(std::chrono::steady_clock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  if (left.count() <= 0) return false;
  pollfd ready{outputFd_, POLLIN, 0};
  const int count = ::poll(&ready, 1, static_cast<int>(left.count()));
  if (count < 0 && errno == EINTR) return true;
  if (count <= 0) return false;
  char buffer[4096];
  const ssize_t read = ::read(outputFd_, buffer, sizeof buffer);
  if (read < 0 && errno == EINTR) return true;
  if (read <= 0) return false;  // ended (a terminal whose last holder closed it answers EIO)
  output_.append(buffer, static_cast<std::size_t>(read));
  return true;
}

bool DeviceProcess::readUntil(std::string_view text, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (output_.find(text) == std::string::npos)
    if (!readSome(deadline)) return false;
  return true;
}

std::optional<int> DeviceProcess::wait(std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (readSome(deadline)) {
  }
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      pid_ = -1;
      return status;
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    ::usleep(10000);
  }
}

pid_t DeviceProcess::child() const {
  // /proc/PID/stat: "PID (NAME) STATE PPID ...", the name in parentheses possibly with blanks.
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(text.substr(close + 1));
    std::string state;
    pid_t parent = 0;
    if (rest >> state >> parent && parent == pid_) return static_cast<pid_t>(std::stol(name));
  }
  return 0;
}

}  // namespace test_support
