#include "tools/folder_guardian.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace device_tool {

namespace {

// The signals a person or a system sends to end a run; the guardian passes them on.
constexpr int kPassedOn[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

volatile sig_atomic_t runningChild = 0;

void passOn(int signal) {
  const int savedErrno = errno;
  if (runningChild > 0) ::kill(runningChild, signal);
  errno = savedErrno;
}

// Ends this process as `status` (a wait status) says the child ended.
[[noreturn]] void endAs(int status) {
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    // The child left its core if it was to leave one; the guardian's would only mislead.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
  }
  ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

}  // namespace

bool guardFolderWhileRunning(const std::filesystem::path& folder) {
  // Held back until the guardian can pass them on, so none ends it with the folder in place.
  sigset_t passedOn, previous;
  sigemptyset(&passedOn);
  for (int signal : kPassedOn) sigaddset(&passedOn, signal);
  ::sigprocmask(SIG_BLOCK, &passedOn, &previous);
  std::fflush(nullptr);  // nothing buffered is written by both processes
  const pid_t guardian = ::getpid();
  const pid_t child = ::fork();
  if (child < 0) {
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    return false;
  }
  if (child == 0) {
    // The run does not outlive its guardian (a guardian killed outright cannot clean up anyway).
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != guardian) ::raise(SIGTERM);
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    return true;
  }
  runningChild = child;
  struct sigaction action {};
  action.sa_handler = passOn;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kPassedOn) {
    // A signal ignored when the run began (as a background job's interrupt is) stays ignored.
    struct sigaction before {};
    ::sigaction(signal, nullptr, &before);
    if (before.sa_handler != SIG_IGN) ::sigaction(signal, &action, nullptr);
  }
  ::sigprocmask(SIG_SETMASK, &previous, nullptr);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      status = 1 << 8;  // exit status 1: the child is gone without word of how
      break;
    }
  }
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  if (error)
    std::fprintf(stderr, "velumo-device: cannot remove %s: %s\n", folder.c_str(), error.message().c_str());
  endAs(status);
}

}  // namespace device_tool
