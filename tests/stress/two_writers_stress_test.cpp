// Two OS processes write one dictionary of the store a thousand times each, through the write
// protocol: neither ever loses a write of its own to the other's.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "store/store.h"
#include "tests/support/temporary_device.h"

namespace {

using foundation::NSDictionary;
using foundation::NSNumber;
using objc::Ref;

Ref<NSNumber> integer(long long value) {
  return NSNumber::numberWithInteger(value);
}

TEST(StoreTwoWriters, TwoOsProcessesWritingOneDictionaryLoseNothing) {
  test_support::TemporaryDevice device;
  test_support::Process settings;
  objc::RuntimeScope scope{settings.runtime()};
  // Each writer flips its own key of the same dictionary and, before every write, checks that its
  // previous write is still in the store: a write by the other that started from an older read
  // would have taken it away.
  constexpr int kWrites = 1000;
  const char* const keys[] = {"userDisablesContactsTab", "userDisablesVoicemailTab"};
  std::vector<pid_t> writers;
  for (const char* key : keys) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      int lost = 0;
      for (int i = 1; i <= kWrites; ++i) {
        const Ref<NSDictionary> phone = store::readDictionary(store::kPhoneDefaults);
        if (i > 1 && !foundation::isEqual(phone->objectForKey(key), integer(i - 1))) ++lost;
        if (!store::writeValue(store::kPhoneDefaults, key, integer(i)).synchronized) ::_exit(2);
      }
      ::_exit(lost == 0 ? 0 : 1);
    }
    writers.push_back(pid);
  }
  for (pid_t pid : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                : "exit status " + std::to_string(WEXITSTATUS(status)))
        << " (1: a write of this writer was undone, 2: a write failed)";
  }
  // What a hook library would see now.
  const Ref<NSDictionary> file = store::readStoreFile();
  ASSERT_TRUE(file);
  EXPECT_TRUE(
      foundation::isEqual(file->objectForKey(store::kPhoneDefaults),
                          NSDictionary::make({{keys[0], integer(kWrites)}, {keys[1], integer(kWrites)}})));
}

}  // namespace
