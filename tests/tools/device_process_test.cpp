// velumo-device as a process: its command line, its output while it runs, how it ends when it is
// interrupted or its steps cannot be read, and the prompt at a terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "store/names.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/device_process.h"

namespace {

using test_support::DeviceProcess;

// What `status` says of how the process ended, for messages.
std::string ending(std::optional<int> status) {
  if (!status) return "still running";
  if (WIFSIGNALED(*status)) return std::string("killed by ") + strsignal(WTERMSIG(*status));
  return "exit " + std::to_string(WEXITSTATUS(*status));
}

std::string exitedWith(int code) {
  return "exit " + std::to_string(code);
}

TEST(DeviceCommandLine, AWrongArgumentIsNamedBeforeTheUsage) {
  const std::string usage =
      "usage: velumo-device [--root DIR] [--pad] [--no-taptic] [--echo] [--no-prefmanager] [SCENARIO-FILE]\n";
  const struct {
    std::vector<std::string> arguments;
    std::string problem;
  } cases[] = {
      {{"--x"}, "unknown option --x"},
      {{"-p"}, "unknown option -p"},
      {{"--root"}, "--root needs a folder name"},
      {{"--root", "--pad"}, "--root needs a folder name"},
      {{"a.scenario", "b.scenario"}, "two scenario files: a.scenario, b.scenario"},
      {{""}, "a scenario file needs a name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    DeviceProcess device({c.arguments, {}});
    const std::optional<int> status = device.wait();
    EXPECT_EQ(ending(status), exitedWith(2));
    EXPECT_EQ(device.output(), "velumo-device: " + c.problem + "\n" + usage);
  }
}

// A device whose steps come from a pipe that stays open: it waits for the next step as long as
// the test likes, in a temporary folder of the test's own.
class DeviceRun : public ::testing::Test {
 protected:
  test_support::TempFolder temporary{"velumo-device-run"};

  std::vector<std::filesystem::path> leftInTemporary() const {
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(temporary.path()))
      left.push_back(entry.path());
    return left;
  }

  // The first thing left in the temporary folder once a run left to remove its device folder
  // after its first process ended has had ten seconds to do so; "" when nothing is left.
  std::string leftAfterTheRun() const {
    for (int tries = 0; tries < 1000 && !leftInTemporary().empty(); ++tries) ::usleep(10000);
    const std::vector<std::filesystem::path> left = leftInTemporary();
    return left.empty() ? "" : left.front().string();
  }
};

TEST_F(DeviceRun, WhatAStepShowsReachesTheOutputAtOnceAndOutlivesAnAbort) {
  // A scenario file that is a pipe the test holds open: the device waits there for its next step.
  const std::filesystem::path steps = temporary.path() / "steps.scenario";
  ASSERT_EQ(::mkfifo(steps.c_str(), 0600), 0);
  DeviceProcess device({{steps.string()}, temporary.path()});
  // Opened once the device has opened it to read (without a reader the open fails at once).
  int writer = -1;
  for (int tries = 0; writer < 0 && tries < 6000; ++tries, ::usleep(10000))
    writer = ::open(steps.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(writer, 0) << device.output();
  const std::string step = "store\n";
  ASSERT_EQ(::write(writer, step.data(), step.size()), ssize_t(step.size()));
  // Written to a pipe, not a terminal, yet there before the next step is given.
  EXPECT_TRUE(device.readUntil("QuickEdit_Defaults = ")) << device.output();
  const pid_t running = device.child();
  ASSERT_GT(running, 0) << "the run goes on in a process of its own";
  ::kill(running, SIGABRT);
  const std::optional<int> status = device.wait();
  ::close(writer);
  EXPECT_EQ(ending(status), std::string("killed by ") + strsignal(SIGABRT));
  EXPECT_NE(device.output().find("QuickEdit_Defaults = "), std::string::npos);
  std::filesystem::remove(steps);
  EXPECT_TRUE(leftInTemporary().empty()) << leftInTemporary().front();
}

TEST_F(DeviceRun, AnInterruptedRunRemovesItsDeviceAndEndsByTheSignal) {
  // Every signal that ends a process by default, sent by a person, a shell or the system.
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU, SIGXFSZ, SIGVTALRM,
                     SIGPROF, SIGTRAP, SIGRTMIN + 1}) {
    SCOPED_TRACE(strsignal(signal));
    DeviceProcess device({{}, temporary.path()});
    device.send("open settings\nposts\nstore\n");
    ASSERT_TRUE(device.readUntil("QuickEdit_Defaults = ")) << device.output();
    ASSERT_EQ(leftInTemporary().size(), 1u) << "the device's folder is there while it runs";
    ::kill(device.pid(), signal);
    EXPECT_EQ(ending(device.wait()), std::string("killed by ") + strsignal(signal));
    EXPECT_TRUE(leftInTemporary().empty()) << leftInTemporary().front();
  }
}

TEST_F(DeviceRun, AFirstProcessKilledOutrightLeavesTheRunToRemoveItsDevice) {
  DeviceProcess device({{}, temporary.path()});
  device.send("open settings\nstore\n");
  ASSERT_TRUE(device.readUntil("QuickEdit_Defaults = ")) << device.output();
  ::kill(device.pid(), SIGKILL);
  EXPECT_EQ(ending(device.wait()), std::string("killed by ") + strsignal(SIGKILL));
  // The run gets its parent-death signal and removes the folder before it ends.
  EXPECT_EQ(leftAfterTheRun(), "");
}

TEST_F(DeviceRun, AFirstProcessKilledAsTheRunEndsLeavesNoDevice) {
  // The run removes the folder before it ends, so no moment of its end leaves the folder to a
  // first process that is then killed.
  for (int attempt = 0; attempt < 20; ++attempt) {
    SCOPED_TRACE(attempt);
    DeviceProcess device({{}, temporary.path()});
    device.send("open settings\nstore\n");
    device.endInput();
    ASSERT_TRUE(device.readUntil("QuickEdit_Defaults = ")) << device.output();
    ::kill(device.pid(), SIGKILL);
    device.wait();
    ASSERT_EQ(leftAfterTheRun(), "");
  }
}

TEST_F(DeviceRun, ARunStartedWithSignalsBlockedOrIgnoredRemovesItsDeviceWhenItsFirstProcessIsKilled) {
  // The run's parent-death signal is SIGTERM: it gets through whatever the run began with, and a
  // SIGTERM sent to the run itself still does nothing, as it was to do.
  const struct {
    const char* name;
    std::vector<int> blocked;
    std::vector<int> ignored;
  } cases[] = {
      {"SIGTERM blocked", {SIGTERM}, {}},
      {"SIGTERM ignored", {}, {SIGTERM}},
      {"every ending signal blocked", {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DeviceProcess device(
        {.temporaryFolder = temporary.path(), .ignoredSignals = c.ignored, .blockedSignals = c.blocked});
    device.send("open settings\nstore\n");
    ASSERT_TRUE(device.readUntil("QuickEdit_Defaults = ")) << device.output();
    const pid_t run = device.child();
    ASSERT_GT(run, 0);
    ::kill(run, SIGTERM);
    device.send("show\n");
    ASSERT_TRUE(device.readUntil("link \"Music Changes\"")) << device.output();
    ::kill(device.pid(), SIGKILL);
    EXPECT_EQ(ending(device.wait()), std::string("killed by ") + strsignal(SIGKILL));
    EXPECT_EQ(leftAfterTheRun(), "");
  }
}

TEST_F(DeviceRun, ARunWhoseFirstProcessCannotForkSaysItIsUnguardedAndRemovesItsDeviceItself) {
  const std::string unguarded =
      "velumo-device: cannot start a process to guard the device folder (Resource temporarily "
      "unavailable); the run removes it itself, but not when killed outright\n";
  const struct {
    int signal;  // 0: its steps end
    std::string ending;
  } cases[] = {
      {0, exitedWith(0)},
      {SIGTERM, std::string("killed by ") + strsignal(SIGTERM)},
      {SIGINT, std::string("killed by ") + strsignal(SIGINT)},
      {SIGHUP, std::string("killed by ") + strsignal(SIGHUP)},
      {SIGABRT, std::string("killed by ") + strsignal(SIGABRT)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ending);
    DeviceProcess device({.temporaryFolder = temporary.path(), .forksFail = true});
    device.send("open settings\nstore\n");
    if (!device.readUntil("QuickEdit_Defaults = ")) {
      const std::optional<int> status = device.wait();
      if (status && WIFEXITED(*status) && WEXITSTATUS(*status) == DeviceProcess::kCannotPrepare)
        GTEST_SKIP() << "a seccomp filter cannot be installed here";
      FAIL() << ending(status) << ": " << device.output();
    }
    EXPECT_EQ(device.output().substr(0, unguarded.size()), unguarded);
    EXPECT_EQ(device.child(), 0) << "the run goes on in its first process";
    ASSERT_EQ(leftInTemporary().size(), 1u);
    if (c.signal)
      ::kill(device.pid(), c.signal);
    else
      device.endInput();
    EXPECT_EQ(ending(device.wait()), c.ending) << device.output();
    EXPECT_EQ(device.output().find("cannot remove"), std::string::npos) << device.output();
    EXPECT_TRUE(leftInTemporary().empty()) << leftInTemporary().front();
  }
}

TEST_F(DeviceRun, ADeepDeviceIsRemovedUnderALowOpenFileLimitHoweverTheRunEnds) {
  // Far more levels than the 64 open files allowed could each hold a descriptor.
  std::string path = "/var/mobile";
  for (int level = 0; level < 1500; ++level) path += "/d";
  enum class End { Input, Interrupt, GuardianKilled };
  const struct {
    End end;
    std::string ending;
  } cases[] = {
      {End::Input, exitedWith(0)},
      {End::Interrupt, std::string("killed by ") + strsignal(SIGINT)},
      // The run removes the folder itself.
      {End::GuardianKilled, std::string("killed by ") + strsignal(SIGKILL)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ending);
    DeviceProcess device({.temporaryFolder = temporary.path(), .openFileLimit = 64});
    device.send("file \"" + path + "/f\"\nstore\n");
    ASSERT_TRUE(device.readUntil("QuickEdit_Defaults = ")) << device.output();
    if (c.end == End::Input) device.endInput();
    if (c.end == End::Interrupt) ::kill(device.pid(), SIGINT);
    if (c.end == End::GuardianKilled) ::kill(device.pid(), SIGKILL);
    EXPECT_EQ(ending(device.wait()), c.ending);
    EXPECT_EQ(leftAfterTheRun(), "");
    EXPECT_EQ(device.output().find("cannot remove"), std::string::npos) << device.output();
  }
}

TEST_F(DeviceRun, ARunStartedWithChildEndsIgnoredEndsAsItsStepsDid) {
  // Ignored, the system would reap the run unasked and its first process could not tell how it ended.
  const struct {
    std::string steps;
    std::string ending;
  } cases[] = {
      {"open settings\n", exitedWith(0)},
      {"open settings\ntap \"No Such Row\"\n", exitedWith(1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    DeviceProcess device({.temporaryFolder = temporary.path(), .ignoredSignals = {SIGCHLD}});
    device.send(c.steps);
    device.endInput();
    EXPECT_EQ(ending(device.wait()), c.ending) << device.output();
    EXPECT_TRUE(leftInTemporary().empty());
  }
}

TEST_F(DeviceRun, AnEndedRunRemovesItsDevice) {
  DeviceProcess device({{}, temporary.path()});
  device.send("open settings\ntap \"No Such Row\"\n");
  device.endInput();
  EXPECT_EQ(ending(device.wait()), exitedWith(1));
  EXPECT_TRUE(leftInTemporary().empty());
}

TEST_F(DeviceRun, ATemporaryFolderThatCannotHoldTheDeviceIsNamedWithTheReason) {
  const std::filesystem::path file = temporary.path() / "file";
  std::ofstream(file).put('x');
  const struct {
    std::filesystem::path folder;
    std::string reason;
  } cases[] = {
      {temporary.path() / "missing", "No such file or directory"},
      {file, "Not a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    DeviceProcess device({{}, c.folder});
    device.send("show\n");
    device.endInput();
    EXPECT_EQ(ending(device.wait()), exitedWith(2));
    EXPECT_EQ(device.output(),
              "velumo-device: cannot make a device folder in " + c.folder.string() + ": " + c.reason + "\n");
  }
}

TEST_F(DeviceRun, AnOutputThatCannotBeWrittenEndsTheRunAndSaysWhy) {
  using Output = DeviceProcess::Options::Output;
  const struct {
    Output output;
    std::string reason;
  } cases[] = {
      {Output::Full, "No space left on device"},
      {Output::Closed, "Bad file descriptor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    DeviceProcess device({{}, temporary.path(), false, c.output});
    // The step after the first that shows something does not run: it would fail and say so.
    device.send("store\ntap \"No Such Row\"\n");
    device.endInput();
    EXPECT_EQ(ending(device.wait()), exitedWith(1));
    EXPECT_EQ(device.output(), "velumo-device: cannot write the output: " + c.reason + "\n");
    EXPECT_TRUE(leftInTemporary().empty());
  }
}

TEST_F(DeviceRun, AFileThatCannotBeInstalledEndsTheRunBeforeAnyStep) {
  // A folder with a file in it where a library's marker belongs: not removed, and not written over.
  const std::filesystem::path root = temporary.path() / "root";
  const std::filesystem::path marker = root / "Library/MobileSubstrate/DynamicLibraries/Velumo_Phone.dylib";
  std::filesystem::create_directories(marker);
  { std::ofstream(marker / "kept") << "kept"; }
  DeviceProcess device({{"--root", root.string()}, temporary.path()});
  device.send("store\n");
  device.endInput();
  EXPECT_EQ(ending(device.wait()), exitedWith(1));
  EXPECT_EQ(device.output(),
            "velumo-device: cannot install /Library/MobileSubstrate/DynamicLibraries/Velumo_Phone.dylib: Is "
            "a directory\n");
  EXPECT_TRUE(std::filesystem::exists(marker / "kept"));
}

TEST_F(DeviceRun, StepsThatCannotBeReadEndTheRun) {
  {
    DeviceProcess device({{"/proc/self/mem"}, temporary.path()});
    EXPECT_EQ(ending(device.wait()), exitedWith(2));
    EXPECT_EQ(device.output(), "line 1: cannot be read: Input/output error\n");
  }
  {
    // A folder given as standard input: refused before any step, with the reason.
    DeviceProcess device({.temporaryFolder = temporary.path(), .input = temporary.path()});
    EXPECT_EQ(ending(device.wait()), exitedWith(2));
    EXPECT_EQ(device.output(), "velumo-device: the steps on standard input cannot be read: Is a directory\n");
  }
  {
    // One endless line: refused once it passes the bound, quoted short, its NUL bytes written out.
    DeviceProcess device({{"/dev/zero"}, temporary.path()});
    EXPECT_EQ(ending(device.wait()), exitedWith(1));
    std::string quoted;
    for (int i = 0; i < 80; ++i) quoted += "\\u0000";
    EXPECT_EQ(device.output(), "line 1: " + quoted + "…\n  a line longer than 1 MiB is refused\n");
  }
  EXPECT_TRUE(leftInTemporary().empty());
}

TEST_F(DeviceRun, FileStepsRefuseAPipeWithoutWaitingForIt) {
  const std::filesystem::path root = temporary.path() / "device";
  std::filesystem::create_directories(root / "var/mobile");
  ASSERT_EQ(::mkfifo((root / "var/mobile/pipe").c_str(), 0600), 0);
  const std::filesystem::path wallpaper =
      root / std::filesystem::path(store::kLockScreenWallpaperPath).relative_path();
  std::filesystem::create_directories(wallpaper.parent_path());
  ASSERT_EQ(::mkfifo(wallpaper.c_str(), 0600), 0);
  const struct {
    std::string step;
    std::string message;
  } cases[] = {
      {"file \"/var/mobile/pipe\"", "\"/var/mobile/pipe\" is a pipe (FIFO), not a file: nothing was written"},
      {"file \"/var/mobile/pipe\" {\"a\": 1}",
       "\"/var/mobile/pipe\" is a pipe (FIFO), not a file: nothing was written"},
      {"wallpaper 2 2", "\"" + std::string(store::kLockScreenWallpaperPath) +
                            "\" is a pipe (FIFO), not a file: nothing was written"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    DeviceProcess device({{"--root", root.string()}, {}});
    device.send(c.step + "\n");
    device.endInput();
    EXPECT_EQ(ending(device.wait(std::chrono::seconds(30))), exitedWith(1));
    EXPECT_EQ(device.output(), "line 1: " + c.step + "\n  " + c.message + "\n");
  }
}

TEST(DeviceProcessHarness, TheDeviceHoldsOnlyItsStandardStreams) {
  test_support::TempFolder temporary{"velumo-device-streams"};
  const int held = ::open("/dev/null", O_RDONLY);  // as a test might leave one, without close-on-exec
  ASSERT_GE(held, 0);
  using Output = DeviceProcess::Options::Output;
  const struct {
    bool terminal;
    Output output;
    const char* name;
  } cases[] = {
      {false, Output::Read, "pipes"}, {false, Output::Full, "full output"}, {true, Output::Read, "terminal"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DeviceProcess device({.temporaryFolder = temporary.path(), .terminal = c.terminal, .output = c.output});
    // A step that shows nothing: the run starts in a child of the first process and waits for more.
    if (!c.terminal) device.send("# waiting\n");
    for (int tries = 0; tries < 1000 && device.child() == 0; ++tries) ::usleep(10000);
    ASSERT_GT(device.child(), 0) << device.output();
    // The first process opens nothing of its own while the run goes on: what it holds beside its
    // standard streams came from the test.
    std::vector<int> descriptors;
    for (const auto& entry :
         std::filesystem::directory_iterator("/proc/" + std::to_string(device.pid()) + "/fd"))
      descriptors.push_back(std::stoi(entry.path().filename().string()));
    std::sort(descriptors.begin(), descriptors.end());
    EXPECT_EQ(descriptors, (std::vector<int>{0, 1, 2}));
  }
  ::close(held);
}

TEST(DeviceTerminal, TheTourLeadsIntoAPromptThatTakesStepsUntilTheEnd) {
  test_support::TempFolder temporary{"velumo-device-terminal"};
  DeviceProcess device({{}, temporary.path(), /*terminal=*/true});
  ASSERT_TRUE(device.readUntil("help lists them")) << device.output();
  ASSERT_TRUE(device.readUntil("> ")) << device.output();
  device.send("tap \"No Such Row\"\n");
  ASSERT_TRUE(device.readUntil("the Settings app is not in front")) << device.output();
  device.send("launch camera\nshow\n");
  ASSERT_TRUE(device.readUntil("facing = back")) << device.output();
  device.endInput();
  EXPECT_EQ(ending(device.wait()), exitedWith(0)) << device.output();
}

// A device kept in a folder of the person's own is theirs: the tour, which turns switches on, does
// not run on it, and the prompt comes at once.
TEST(DeviceTerminal, AKeptDeviceGoesStraightToThePromptWithoutTheTour) {
  test_support::TempFolder kept{"velumo-device-kept"};
  DeviceProcess device({{"--root", kept.path().string()}, {}, /*terminal=*/true});
  ASSERT_TRUE(device.readUntil("help lists them")) << device.output();
  ASSERT_TRUE(device.readUntil("> ")) << device.output();
  device.send("store\n");
  ASSERT_TRUE(device.readUntil("> ")) << device.output();
  device.endInput();
  EXPECT_EQ(ending(device.wait()), exitedWith(0)) << device.output();
  EXPECT_EQ(device.output().find("open settings"), std::string::npos) << device.output();
  EXPECT_EQ(device.output().find("Enable"), std::string::npos) << device.output();
}

}  // namespace
