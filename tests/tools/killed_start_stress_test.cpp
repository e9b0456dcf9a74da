// The command-line device killed outright at random moments of its start: before, while and after
// the folder's guardian starts and the run makes the temporary device folder. Whichever of the two
// processes is killed, whatever the moment, no folder is left once the run has ended.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "tests/support/temp_folder.h"
#include "tests/tools/device_process.h"

namespace {

namespace fs = std::filesystem;

bool isEmptyWithin(const fs::path& folder, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!fs::is_empty(folder)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST(KilledStart, AProcessOfTheRunKilledAtAnyMomentOfItsStartLeavesNoDeviceFolder) {
  test_support::TempFolder temporary{"velumo-killed-start"};
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> microseconds(0, 100'000);
  const struct {
    const char* killed;
    bool guardian;  // the first process, else the run it started (once there is one)
    int kills;
  } cases[] = {{"the first process", true, 300}, {"the run", false, 150}};
  for (const auto& c : cases) {
    for (int kill = 0; kill < c.kills; ++kill) {
      const int delay = microseconds(random);
      SCOPED_TRACE(std::string(c.killed) + " killed " + std::to_string(delay) + " us after the start");
      test_support::DeviceProcess device({.temporaryFolder = temporary.path()});
      device.send("open settings\nstore\n");
      device.endInput();
      std::this_thread::sleep_for(std::chrono::microseconds(delay));
      const pid_t killed = c.guardian ? device.pid() : device.child();
      if (killed > 0) ::kill(killed, SIGKILL);
      ASSERT_TRUE(device.wait()) << device.output();
      ASSERT_TRUE(isEmptyWithin(temporary.path(), std::chrono::seconds(10)))
          << fs::directory_iterator(temporary.path())->path();
    }
  }
}

}  // namespace
