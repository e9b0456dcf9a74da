// A writer of the store killed at random points during 1,000 writes through the write protocol: after
// every kill the store file reads whole, and every key the writer had synchronised is in it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "store/store.h"
#include "tests/support/temporary_device.h"

namespace {

using foundation::NSDictionary;
using foundation::NSNumber;
using objc::Ref;

constexpr int kWrites = 1000;
// The writes go round three dictionaries of the store.
constexpr std::array<std::string_view, 3> kWrittenDictionaries = {store::kPhoneDefaults, store::kDockDefaults,
                                                                  store::kCameraDefaults};

std::string_view dictionaryOf(int write) {
  return kWrittenDictionaries[static_cast<std::size_t>(write) % kWrittenDictionaries.size()];
}
std::string keyOf(int write) {
  return "key" + std::to_string(write);
}

// The child: writes `first` to kWrites, each its own key, and after each synchronised write
// reports its number on `report`.
[[noreturn]] void writeFrom(int first, int report) {
  for (int write = first; write <= kWrites; ++write) {
    if (!store::writeValue(dictionaryOf(write), keyOf(write), NSNumber::numberWithInt(write)).synchronized)
      ::_exit(2);
    if (::write(report, &write, sizeof write) != sizeof write) ::_exit(3);
  }
  ::_exit(0);
}

// Reads one report; 0 when the child's end is closed.
int nextReport(int report) {
  int write = 0;
  for (;;) {
    const ssize_t got = ::read(report, &write, sizeof write);
    if (got == sizeof write) return write;
    if (got == 0 || (got < 0 && errno != EINTR)) return 0;
  }
}

TEST(StoreKilledWriter, NeverLeavesATornFileNorLosesASynchronisedKey) {
  test_support::TemporaryDevice device;
  test_support::Process settings;
  objc::RuntimeScope scope{settings.runtime()};
  const std::filesystem::path folder = device.host(store::kStoreFilePath).parent_path();

  std::mt19937 random(20261217);
  std::uniform_int_distribution<int> writesBeforeKill(0, 20);
  std::uniform_int_distribution<int> killDelayMicros(0, 3000);
  int synchronised = 0;  // writes 1..synchronised were reported synchronised
  int kills = 0;
  while (synchronised < kWrites) {
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(report[0]);
      writeFrom(synchronised + 1, report[1]);
    }
    ::close(report[1]);
    // Some writes complete, then the kill lands somewhere in a later one (or after the last).
    for (int wait = writesBeforeKill(random); wait > 0; --wait) {
      const int write = nextReport(report[0]);
      if (write == 0) break;
      synchronised = write;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(killDelayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Reports sent before the kill count: those writes were synchronised.
    for (int write; (write = nextReport(report[0])) != 0;) synchronised = write;
    ::close(report[0]);
    ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "a write failed: " << WEXITSTATUS(status);
    ++kills;

    Ref<NSDictionary> file = store::readStoreFile();
    ASSERT_NE(file, nullptr) << "torn store file after kill " << kills;
    for (int write = 1; write <= synchronised; ++write)
      ASSERT_TRUE(foundation::isEqual(store::storedValue(file, dictionaryOf(write), keyOf(write)),
                                      NSNumber::numberWithInt(write)))
          << "synchronised write " << write << " lost after kill " << kills;
  }
  // A file found torn would have been set aside under another name.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos) << entry.path();
  EXPECT_GT(kills, 10);
}

}  // namespace
