#include "tools/folder_guardian.h"

#include <limits.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <random>

#include "tools/folder_removal.h"

namespace device_tool {

namespace {

// The signal the run gets when its guardian dies.
constexpr int kGuardianGone = SIGTERM;

volatile sig_atomic_t runningChild = 0;
pid_t guardian = 0;

// Where the device folder is, written by the run as it makes it and read by whichever process
// removes it: memory the guardian and the run share, or this process's own when there is no
// guardian.
struct FolderRecord {
  enum State : int {
    None,    // no folder made
    Naming,  // `path` is about to be made, or was just made: only an empty folder there is the run's
    Made,    // `path` is the run's folder
  };
  std::atomic<int> state{None};
  char path[PATH_MAX] = {};
};
static_assert(std::atomic<int>::is_always_lock_free,
              "the record is read by a signal handler and another process");
FolderRecord ownRecord;
FolderRecord* record = &ownRecord;

// Removes the folder the record names; 0, or the errno of a removal that failed (said on the
// standard error). Only system calls, as a signal handler may make.
int removeRecordedFolder() {
  switch (record->state.load()) {
    case FolderRecord::Made:
      return removeDeviceFolder(record->path);
    case FolderRecord::Naming:
      // Killed right at the making: the folder, if it was made, is empty; a folder another program
      // had at that name (the making then failed) is left unless empty too, so nothing is lost.
      ::rmdir(record->path);
      return 0;
    default:
      return 0;
  }
}
// Whether the run began with kGuardianGone blocked or ignored. The run needs it for its guardian's
// death whatever it began with; sent to the run while the guardian lives, it does nothing, as it
// would have done.
bool guardianGoneHeldBack = false;

// Every signal whose default action ends a process and that can be caught: all but those that
// only stop, continue or tell of something (a child's end, a resize, urgent data), KILL and STOP,
// and the real-time signals the C library keeps for itself (between SIGSYS and SIGRTMIN).
sigset_t endingSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (int signal = 1; signal < NSIG; ++signal) {
    if (signal > SIGSYS && (signal < SIGRTMIN || signal > SIGRTMAX)) continue;
    switch (signal) {
      case SIGKILL:
      case SIGSTOP:
      case SIGTSTP:
      case SIGTTIN:
      case SIGTTOU:
      case SIGCONT:
      case SIGCHLD:
      case SIGURG:
      case SIGWINCH:
        continue;
    }
    sigaddset(&signals, signal);
  }
  return signals;
}

// A fault of the guardian's own (not one sent to it) cannot be passed on: returning would fault again.
bool isOwnFault(int signal, const siginfo_t* info) {
  const bool fault = signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL ||
                     signal == SIGTRAP || signal == SIGSYS;
  return fault && info->si_code > 0;
}

void passOn(int signal, siginfo_t* info, void*) {
  const int savedErrno = errno;
  if (isOwnFault(signal, info))
    ::signal(signal, SIG_DFL);  // the faulting instruction runs again and ends the guardian
  else if (runningChild > 0)
    ::kill(runningChild, signal);
  errno = savedErrno;
}

// In the run: the guardian's death (killed outright, it cleans up nothing) leaves the folder to the
// run, which removes it and ends by the signal. The same signal passed on by a living guardian only
// ends the run: the guardian removes the folder.
void onGuardianGone(int signal) {
  if (::getppid() != guardian)
    removeRecordedFolder();
  else if (guardianGoneHeldBack)
    return;
  ::signal(signal, SIG_DFL);
  ::raise(signal);  // delivered once the handler returns
}

// In a run without a guardian: removes the folder and ends by the signal (a fault of the run's own
// faults again once the handler returns, and ends it so).
void removeAndEnd(int signal) {
  removeRecordedFolder();
  ::signal(signal, SIG_DFL);
  ::raise(signal);  // delivered once the handler returns
}

// Installs `handler` for each of `signals` but those ignored when the run began (a background
// job's interrupt, say), which stay ignored.
void handleUnlessIgnored(const sigset_t& signals, const struct sigaction& handler) {
  for (int signal = 1; signal < NSIG; ++signal) {
    if (sigismember(&signals, signal) != 1) continue;
    struct sigaction before {};
    ::sigaction(signal, nullptr, &before);
    if (before.sa_handler != SIG_IGN) ::sigaction(signal, &handler, nullptr);
  }
}

// When no guardian can be made, the run says so and removes the folder itself on the signals that
// end it; only SIGKILL then leaves the folder behind.
void guardFolderItself(const sigset_t& endingSignals, int error) {
  const char* reason = ::strerrordesc_np(error);
  std::fprintf(stderr,
               "velumo-device: cannot start a process to guard the device folder (%s); the run removes it "
               "itself, but not when killed outright\n",
               reason ? reason : "unknown error");
  struct sigaction action {};
  action.sa_handler = removeAndEnd;
  action.sa_mask = endingSignals;  // no other signal cuts the removal short
  handleUnlessIgnored(endingSignals, action);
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

bool guardFolderWhileRunning() {
  // Held back until the guardian can pass them on, so none ends it with the folder in place.
  const sigset_t passedOn = endingSignals();
  sigset_t previous;
  ::sigprocmask(SIG_BLOCK, &passedOn, &previous);
  void* shared =
      ::mmap(nullptr, sizeof(FolderRecord), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) {
    guardFolderItself(passedOn, errno);
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    return false;
  }
  record = new (shared) FolderRecord;
  // The child's end must be the guardian's to learn: a SIGCHLD ignored when the run began would
  // have the system reap it unasked. The run keeps what it was given.
  struct sigaction childEnds {};
  struct sigaction previousChildEnds {};
  childEnds.sa_handler = SIG_DFL;
  sigemptyset(&childEnds.sa_mask);
  ::sigaction(SIGCHLD, &childEnds, &previousChildEnds);
  std::fflush(nullptr);  // nothing buffered is written by both processes
  guardian = ::getpid();
  const pid_t child = ::fork();
  if (child <= 0) ::sigaction(SIGCHLD, &previousChildEnds, nullptr);
  if (child < 0) {
    const int error = errno;
    ::munmap(shared, sizeof(FolderRecord));
    record = &ownRecord;
    guardFolderItself(passedOn, error);
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    return false;
  }
  if (child == 0) {
    // The run does not outlive its guardian, and removes the folder when the guardian could not:
    // the signal is caught and let through, whatever the run began with; all else it began with
    // stays.
    struct sigaction gone {};
    ::sigaction(kGuardianGone, nullptr, &gone);
    guardianGoneHeldBack = gone.sa_handler == SIG_IGN || sigismember(&previous, kGuardianGone) == 1;
    gone.sa_handler = onGuardianGone;
    gone.sa_mask = passedOn;
    gone.sa_flags = SA_RESTART;  // held back, it interrupts no read of the steps
    ::sigaction(kGuardianGone, &gone, nullptr);
    ::prctl(PR_SET_PDEATHSIG, kGuardianGone);
    if (::getppid() != guardian) ::raise(kGuardianGone);
    sigset_t runMask = previous;
    sigdelset(&runMask, kGuardianGone);
    ::sigprocmask(SIG_SETMASK, &runMask, nullptr);
    return true;
  }
  runningChild = child;
  struct sigaction action {};
  action.sa_sigaction = passOn;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_SIGINFO;
  handleUnlessIgnored(passedOn, action);
  ::sigprocmask(SIG_SETMASK, &previous, nullptr);
  // The child's end is awaited without reaping it: until it is reaped its number stays its own, so
  // no signal passed on can reach another process that took the number since.
  siginfo_t ended{};
  while (::waitid(P_PID, child, &ended, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
  }
  runningChild = 0;
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      status = 1 << 8;  // exit status 1: the child is gone without word of how
      break;
    }
  }
  // What the run could not remove at its end, or all of it when the run ended by a signal.
  if (removeRecordedFolder() != 0) {
    // A run that went well but left its folder behind has failed.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) status = 1 << 8;
  }
  endAs(status);
}

std::string makeGuardedFolder(std::filesystem::path& root) {
  // TMPDIR as mktemp(1) takes it: the folder it names, whatever is there, else /tmp.
  const char* named = std::getenv("TMPDIR");
  const std::filesystem::path temporary = named && *named ? named : "/tmp";
  const std::string start = (temporary / "velumo-device-").string();
  const auto failed = [&](int error) {
    return "cannot make a device folder in " + temporary.string() + ": " + std::strerror(error);
  };
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  constexpr std::size_t kRandomLetters = 6;
  if (start.size() + kRandomLetters >= sizeof record->path) return failed(ENAMETOOLONG);
  // The signals that end the run are held back while the record changes, so its own handlers only
  // ever find a folder made or none; only the guardian, when the run is killed outright, may find
  // one being named.
  const sigset_t heldBack = endingSignals();
  sigset_t previous;
  ::sigprocmask(SIG_BLOCK, &heldBack, &previous);
  std::mt19937_64 random(std::random_device{}());
  int error = EEXIST;
  for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
    std::string candidate = start;
    for (std::size_t i = 0; i < kRandomLetters; ++i) candidate += kLetters[random() % kLetters.size()];
    std::memcpy(record->path, candidate.c_str(), candidate.size() + 1);
    record->state = FolderRecord::Naming;
    if (::mkdir(candidate.c_str(), 0700) == 0) {
      record->state = FolderRecord::Made;
      root = candidate;
      error = 0;
    } else {
      error = errno;
      record->state = FolderRecord::None;
    }
  }
  ::sigprocmask(SIG_SETMASK, &previous, nullptr);
  return error == 0 ? "" : failed(error);
}

bool removeFolderAtRunEnd(const std::filesystem::path& folder, bool guarded) {
  const int failure = removeFolderTree(folder.c_str());
  // A living guardian tries again and names what is left.
  if (failure == 0 || (guarded && ::getppid() == guardian)) return false;
  tellFolderNotRemoved(folder.c_str(), failure);
  return true;
}

}  // namespace device_tool
