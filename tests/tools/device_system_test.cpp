// What the command-line device needs of the system it runs on: openat2, and nothing of /proc. Each
// case runs the program in a child whose system lacks one of them.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace device_system_test {
namespace {

constexpr int kCannotPrepare = 77;

struct DeviceRun {
  int status;  // the wait status
  std::string output;
};

// Runs velumo-device with `arguments` in a child made ready by `prepare` (false: the child's system
// cannot be made so, and the child ends with kCannotPrepare).
DeviceRun runDevice(const std::function<bool()>& prepare, const std::vector<std::string>& arguments) {
  int output[2];
  if (::pipe(output) != 0) return {-1, "no pipe"};
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(output[1], STDOUT_FILENO);
    ::dup2(output[1], STDERR_FILENO);
    ::close(output[0]);
    const int input = ::open("/dev/null", O_RDONLY);
    ::dup2(input, STDIN_FILENO);
    if (!prepare()) ::_exit(kCannotPrepare);
    std::vector<char*> argv{const_cast<char*>(VELUMO_DEVICE)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(VELUMO_DEVICE, argv.data());
    ::_exit(127);
  }
  ::close(output[1]);
  DeviceRun run{};
  char buffer[4096];
  for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) > 0;)
    run.output.append(buffer, std::size_t(got));
  ::close(output[0]);
  ::waitpid(child, &run.status, 0);
  return run;
}

// Makes openat2 fail with `error` in this process and what it runs, as a kernel before 5.6 (ENOSYS)
// or a container's seccomp filter (EPERM) does.
bool refuseOpenat2(int error) {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat2, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<unsigned>(error)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

TEST(DeviceSystem, WithoutOpenat2OneLineSaysWhatIsNeededAndNothingRuns) {
  test_support::TempFolder folder{"velumo-no-openat2"};
  for (const int error : {ENOSYS, EPERM}) {
    SCOPED_TRACE(error);
    const DeviceRun run = runDevice([&] { return refuseOpenat2(error); }, {"--root", folder.path().string()});
    if (WIFEXITED(run.status) && WEXITSTATUS(run.status) == kCannotPrepare)
      GTEST_SKIP() << "a seccomp filter cannot be installed here";
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 2) << run.output;
    EXPECT_EQ(run.output, "velumo-device: this system refuses openat2 (" + std::string(std::strerror(error)) +
                              "); the device needs it to keep its files inside its folder: Linux 5.6 or "
                              "later, and no seccomp filter (a container's) that refuses it\n");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  }
}

TEST(DeviceSystem, ADeviceBootsWritesAndReadsItsFilesWithoutProc) {
#ifdef __SANITIZE_ADDRESS__
  // The sanitizer runtime reads its options and, at the end, checks for leaks through /proc.
  GTEST_SKIP() << "a sanitizer build needs /proc";
#endif
  test_support::TempFolder folder{"velumo-no-proc"};
  const std::filesystem::path scenario = folder.path() / "steps.scenario";
  std::ofstream(scenario)
      << "preset a = 1\nfile \"/x.plist\" {\"b\": 2}\nflipswitch \"com.a\" \"A\"\nstore\n"
         // The dock picker's tiles show the wallpaper: an image read without /proc too.
         "preset QuickEdit_Defaults.userRequestsQuickEditMenu = true\nwallpaper 768 1024\n"
         "launch springboard\nedit on\nwait 1\ntap-box \"Camera\"\nwait 0.25\ntap \"Dock\"\n"
         "tap \"Select Blur Style\"\nshow\n";
  const DeviceRun run = runDevice(
      [] {
        // /proc unmounted in a mount namespace of the child's own.
        return ::unshare(CLONE_NEWNS) == 0 &&
               ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::umount2("/proc", MNT_DETACH) == 0 && ::access("/proc/self", F_OK) != 0;
      },
      {"--root", (folder.path() / "device").string(), scenario.string()});
  if (WIFEXITED(run.status) && WEXITSTATUS(run.status) == kCannotPrepare)
    GTEST_SKIP() << "/proc cannot be unmounted here (no mount namespace of one's own)";
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.output;
  EXPECT_NE(run.output.find("a = 1\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(" image\n"), std::string::npos) << run.output;
  EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / "device/x.plist"));
  EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / "device/Library/Flipswitch/Switches.plist"));
}

}  // namespace
}  // namespace device_system_test
