// The command-line device's first process killed outright at random moments of its start: before,
// while and after it makes its temporary device folder and its guardian. Whatever the moment, no
// folder is left once the run has ended.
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

TEST(KilledStart, AFirstProcessKilledAtAnyMomentOfItsStartLeavesNoDeviceFolder) {
  test_support::TempFolder temporary{"velumo-killed-start"};
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> microseconds(0, 100'000);
  for (int kill = 0; kill < 300; ++kill) {
    const int delay = microseconds(random);
    SCOPED_TRACE("killed " + std::to_string(delay) + " us after its start");
    test_support::DeviceProcess device({.temporaryFolder = temporary.path()});
    device.send("open settings\nstore\n");
    std::this_thread::sleep_for(std::chrono::microseconds(delay));
    ::kill(device.pid(), SIGKILL);
    device.wait();
    ASSERT_TRUE(isEmptyWithin(temporary.path(), std::chrono::seconds(10)))
        << fs::directory_iterator(temporary.path())->path();
  }
}

}  // namespace
