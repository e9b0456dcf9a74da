/*
 * Runs the preferences calls against a temporary device and checks both what a process reads back
 * and what lies in the store file. The usual path is a set, which stays pending in its process,
 * then a synchronise, which merges it into the file, then a look at the file on the host by its
 * own path. Other writers are played by a second Process, a forked child or bytes written straight
 * to the file. Failed synchronises queue their failures until takePreferencesWriteFailures takes
 * them, so a test that counts failures must have emptied the queue of earlier ones.
 */
#include "platform/corefoundation/preferences.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include "platform/corefoundation/file_replace.h"
#include "platform/corefoundation/preferences_domain.h"
#include "platform/foundation/file_read.h"
#include "tests/support/address_space_limit.h"
#include "tests/support/file_replace_calls.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/hand_made_plist.h"
#include "tests/support/host_files.h"
#include "tests/support/libplist_peer.h"
#include "tests/support/path_swapper.h"
#include "tests/support/temp_folder.h"
#include "tests/support/temporary_device.h"

using namespace corefoundation;
using foundation::NSDictionary;
using foundation::NSMutableDictionary;
using foundation::NSNumber;
using foundation::operator""_ns;
using corefoundation::FileReplacement;
using test_support::Process;
using test_support::TemporaryDevice;

namespace {

constexpr char kDomain[] = "com.example.prefs";
// The store file as the device names it; messages and failures use this form, while the fixture's
// storeFile is the same file on the host.
constexpr char kDevicePath[] = "/private/var/mobile/Library/Preferences/com.example.prefs.plist";

Ref<NSNumber> integer(long long value) {
  return NSNumber::numberWithInteger(value);
}

Ref<NSDictionary> dictionary(NSDictionary::Storage entries) {
  return NSDictionary::make(std::move(entries));
}

// Makes the missing folders first and replaces the whole content, so a test can plant a file
// straight after removing the store's folder. It takes no lock and writes in place, like a program
// that knows nothing of the store.
void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

// A file that cannot be opened gives an empty string, so comparing with non-empty bytes also shows
// that the file is there.
std::string readBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// An object the encoder refuses becomes an empty string instead of stopping the test here.
std::string binary(const Object* object) {
  return foundation::encodeBinaryPropertyList(object).value_or("");
}

// Goes past the preferences calls, so it shows what is in the file and none of the changes a
// process still has pending.
Ref<Object> decodeFile(const std::filesystem::path& path) {
  return foundation::decodePropertyList(readBytes(path));
}

// Files in the store's folder whose name holds `infix`.
int countFilesContaining(const std::filesystem::path& folder, std::string_view infix) {
  // Looks at the folder's own entries only, not into subfolders. A missing folder makes the
  // iterator throw, so the store's folder must exist by now.
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().find(infix) != std::string::npos) ++count;
  return count;
}

// Forks a child that runs `body` and leaves with its result as exit status (0: success).
template <class F>
pid_t forkChild(F&& body) {
  const pid_t pid = ::fork();
  // _exit ends the child on the spot: it neither returns into the test runner nor flushes output
  // buffers copied from the parent. The parent learns the result from the exit status alone.
  if (pid == 0) ::_exit(body() ? 0 : 1);
  return pid;
}

// A child killed by a signal counts as failed, like one that leaves with 1. Waiting also reaps the
// child, so ask once for each pid.
bool exitedCleanly(pid_t pid) {
  int status = 0;
  return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Gives each test a new device and one current process. The order of the members matters: the
// scope needs the process's runtime, and storeFile needs the device to turn kDevicePath into a
// host path.
class PreferencesTest : public ::testing::Test {
 protected:
  TemporaryDevice device;
  Process process;
  objc::RuntimeScope scope{process.runtime()};
  const std::filesystem::path storeFile = device.host(kDevicePath);
};

// The rule the cases draw: parts of ASCII letters, digits, '-' and '_' joined by single dots, with
// no empty part. One part without a dot is enough, and a slash, a space or a newline refuses the
// name.
TEST(PreferenceDomains, OnlyReverseDnsNamesBecomeFileNames) {
  const struct {
    const char* domain;
    bool valid;
  } cases[] = {
      {"com.tarnwick.velumo2", true},
      {"com.apple.Preferences", true},
      {"a-b_c.D9", true},
      {"single", true},
      {"", false},
      {".", false},
      {"..", false},
      {"../../etc/passwd", false},
      {"com/evil", false},
      {"com..x", false},
      {".com.x", false},
      {"com.x.", false},
      {"com x", false},
      {"com.\xc3\xa9", false},
      {"com.x\n", false},
      {"~root", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.domain);
    EXPECT_EQ(isValidPreferenceDomain(c.domain), c.valid);
    // Both functions must agree, so that a refused name never gets a path.
    EXPECT_EQ(preferencesFilePath(c.domain).has_value(), c.valid);
  }
  // The length 7 takes in the zero byte and the y after it. A check that stopped at the zero would
  // see only com.x and accept it.
  EXPECT_FALSE(isValidPreferenceDomain(std::string_view("com.x\0y", 7)));
  // Letters alone are allowed, so here it is the length that refuses the name.
  EXPECT_FALSE(isValidPreferenceDomain(std::string(300, 'a')));
  EXPECT_EQ(preferencesFilePath("com.tarnwick.velumo2"),
            "/private/var/mobile/Library/Preferences/com.tarnwick.velumo2.plist");
}

TEST_F(PreferencesTest, RefusedDomainsReadNothingAndWriteNothingAndAreReportedAsNotSaved) {
  writeBytes(device.root() / "etc" / "secret.plist", binary(dictionary({{"k", integer(1)}})));
  const struct {
    std::string domain;
    std::string shown;  // as the failure names it
  } cases[] = {
      {"../../../../etc/secret", "../../../../etc/secret"},
      {"com/evil", "com/evil"},
      {"", ""},
      {"a\nb\x01\xc3\xa9", "a?b???"},
      {std::string(100, 'x') + "/", std::string(64, 'x') + "..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.domain);
    CFPreferencesSetAppValue("k", integer(2), c.domain);
    EXPECT_EQ(CFPreferencesCopyAppValue("k", c.domain), nullptr);
    EXPECT_FALSE(CFPreferencesAppSynchronize(c.domain));
    const std::vector<PreferencesWriteFailure> failures = takePreferencesWriteFailures();
    // The set, the read and the synchronise together leave one failure, not one for each call.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].file, c.shown);
    EXPECT_EQ(failures[0].reason, "not a valid domain name");
  }
  // The refused changes did not even make the folders a store would need.
  EXPECT_FALSE(std::filesystem::exists(device.root() / "private"));
  // With a valid domain a null key is simply a key without a value.
  EXPECT_EQ(CFPreferencesCopyAppValue(nullptr, "com.x"_ns), nullptr);
}

TEST_F(PreferencesTest, ReadsEitherFormPlusThisProcessesUnsynchronisedChanges) {
  Ref<NSDictionary> initial = dictionary({{"a", integer(1)}, {"b", "text"_ns}});
  for (bool xml : {false, true}) {
    SCOPED_TRACE(xml ? "XML file" : "binary file");
    const std::string bytes = xml ? *test_support::encodeXmlPropertyList(initial) : binary(initial);
    writeBytes(storeFile, bytes);
    EXPECT_TRUE(foundation::isEqual(CFPreferencesCopyAppValue("a", kDomain), integer(1)));
    EXPECT_EQ(CFPreferencesCopyAppValue("missing", kDomain), nullptr);

    // The three sorts of change: a new value for a stored key, a key the file lacks, and null,
    // which removes a key. Reads must lay all of them over the file's content.
    CFPreferencesSetAppValue("a", integer(2), kDomain);
    CFPreferencesSetAppValue("c", NSNumber::numberWithBool(true), kDomain);
    CFPreferencesSetAppValue("b", nullptr, kDomain);
    EXPECT_TRUE(foundation::isEqual(CFPreferencesCopyAppValue("a", kDomain), integer(2)));
    EXPECT_TRUE(foundation::isEqual(CFPreferencesCopyAppValue("c", kDomain), NSNumber::numberWithBool(true)));
    EXPECT_EQ(CFPreferencesCopyAppValue("b", kDomain), nullptr);
    EXPECT_EQ(readBytes(storeFile), bytes) << "nothing reaches the file before synchronising";

    ASSERT_TRUE(CFPreferencesAppSynchronize(kDomain));
    // Also true of the XML pass: a synchronise writes the binary form whichever form it read.
    EXPECT_TRUE(readBytes(storeFile).starts_with("bplist00"));
    // The removed b is missing from the file too, so a removal is carried over like a set.
    EXPECT_TRUE(foundation::isEqual(decodeFile(storeFile),
                                    dictionary({{"a", integer(2)}, {"c", NSNumber::numberWithBool(true)}})));

    // The applied changes are forgotten: another writer's later value shows through.
    writeBytes(storeFile, binary(dictionary({{"a", integer(5)}})));
    EXPECT_TRUE(foundation::isEqual(CFPreferencesCopyAppValue("a", kDomain), integer(5)));
    // This process once set c itself; a change kept after its synchronise would bring it back
    // here.
    EXPECT_EQ(CFPreferencesCopyAppValue("c", kDomain), nullptr);
  }
}

TEST_F(PreferencesTest, ValuesKeepTheirKindsThroughTheFile) {
  // Covers the values that are easily taken for something else: false beside an integer, 11.0
  // beside 11, and the empty string as a key, both at the top and in a nested dictionary.
  const std::pair<const char*, Ref<Object>> values[] = {
      {"bool", NSNumber::numberWithBool(false)},
      {"integer", integer(2020)},
      {"negative", integer(-7)},
      {"real", NSNumber::numberWithDouble(11.0)},
      {"float", NSNumber::numberWithFloat(0.5f)},
      {"string", "#ff0000:0.5"_ns},
      {"", "empty key"_ns},
      {"nested", dictionary({{"", integer(1)}})},
  };
  for (const auto& [key, value] : values) CFPreferencesSetAppValue(key, value, kDomain);
  ASSERT_TRUE(CFPreferencesAppSynchronize(kDomain));

  auto file = objc::ref_dynamic_cast<NSDictionary>(decodeFile(storeFile));
  ASSERT_TRUE(file);
  for (const auto& [key, value] : values) {
    SCOPED_TRACE(key);
    Object* stored = file->objectForKey(std::string_view(key));
    EXPECT_TRUE(foundation::isEqual(stored, value));
    // The kind is checked apart from the value: false must not come back as the integer 0, nor
    // 11.0 as the integer 11. Strings and dictionaries fail the cast and are done.
    if (auto* number = dynamic_cast<NSNumber*>(value.get())) {
      // A 32-bit real is kept as a real of the file's one real width.
      const auto expected = number->isReal() ? NSNumber::Kind::Double : number->kind();
      EXPECT_EQ(dynamic_cast<NSNumber*>(stored)->kind(), expected);
    }
  }
}

TEST_F(PreferencesTest, StoresAnIndependentCopyAndRefusesWhatAPropertyListCannotHold) {
  Ref<NSMutableDictionary> working = NSMutableDictionary::make({{"x", integer(1)}});
  CFPreferencesSetAppValue("d", working, kDomain);
  // Changes the caller's dictionary after it was handed over and before the synchronise, when a
  // shared reference would let the change slip into the store.
  working->setObject(integer(2), "x");
  // Still 1: the set took its own copy, so a caller may go on editing its working dictionary.
  EXPECT_TRUE(foundation::isEqual(CFPreferencesCopyAppValue("d", kDomain), dictionary({{"x", integer(1)}})));
  ASSERT_TRUE(CFPreferencesAppSynchronize(kDomain));
  EXPECT_TRUE(
      foundation::isEqual(decodeFile(storeFile), dictionary({{"d", dictionary({{"x", integer(1)}})}})));

  // A plain object has no property list form, so the key reads as null even before a synchronise.
  CFPreferencesSetAppValue("object", objc::alloc<foundation::NSObject>(), kDomain);
  EXPECT_EQ(CFPreferencesCopyAppValue("object", kDomain), nullptr);
}

TEST_F(PreferencesTest, TwoProcessesNeverUndoEachOthersKeys) {
  Process other;
  CFPreferencesSetAppValue("Mine_Defaults", dictionary({{"a", integer(1)}}), kDomain);  // older, pending

  other.run([&] {
    EXPECT_EQ(CFPreferencesCopyAppValue("Mine_Defaults", kDomain), nullptr)
        << "pending changes are per process";
    CFPreferencesSetAppValue("Other_Defaults", dictionary({{"b", integer(2)}}), kDomain);
    EXPECT_TRUE(CFPreferencesAppSynchronize(kDomain));
  });
  // The other process's key shows through although this process has a pending change of its own;
  // pending changes cover only their own keys.
  EXPECT_TRUE(foundation::isEqual(CFPreferencesCopyAppValue("Other_Defaults", kDomain),
                                  dictionary({{"b", integer(2)}})));
  // The pending key is laid over the file as it is now, not as it was when the key was set.
  // Writing back an older picture of the file would drop Other_Defaults.
  ASSERT_TRUE(CFPreferencesAppSynchronize(kDomain));

  // Now the other way round: the other process changes its key from 2 to 3 and must keep
  // Mine_Defaults, which it never set.
  other.run([&] {
    CFPreferencesSetAppValue("Other_Defaults", dictionary({{"b", integer(3)}}), kDomain);
    EXPECT_TRUE(CFPreferencesAppSynchronize(kDomain));
  });
  EXPECT_TRUE(foundation::isEqual(decodeFile(storeFile),
                                  dictionary({{"Mine_Defaults", dictionary({{"a", integer(1)}})},
                                              {"Other_Defaults", dictionary({{"b", integer(3)}})}})));
}

// An XML store read by several processes, and by several readers in each, reads alike everywhere,
// and a change another writer makes is seen by every one, even one that keeps the file's size, and
// so is content that cannot be read.
TEST_F(PreferencesTest, AnXmlStoreReadsAlikeInEveryProcessAndEveryChangeToItIsSeen) {
  Process other;
  // One-digit values give files of equal length, so the step from 1 to 2 cannot be noticed by
  // size.
  const auto xml = [](long long a) {
    return *test_support::encodeXmlPropertyList(dictionary({{"a", integer(a)}}));
  };
  // The third content is the second cut off after 60 bytes: readers must give up the 2 they have
  // just read and find nothing. The fourth then repeats the first, so a reader must also come back
  // from unreadable content.
  const struct {
    std::string bytes;
    Ref<Object> a;
  } files[] = {
      {xml(1), integer(1)}, {xml(2), integer(2)}, {xml(2).substr(0, 60), nullptr}, {xml(1), integer(1)}};
  for (const auto& file : files) {
    writeBytes(storeFile, file.bytes);
    // The first process reads again after the other, so something remembered from its earlier read
    // has the chance to show.
    for (Process* reader : {&process, &other, &process}) {
      reader->run([&] {
        // The whole stored domain and the single key are two ways to the same file and must agree;
        // a null dictionary counts as a missing value.
        const Ref<NSDictionary> stored = copyStoredDomain(kDomain);
        const Ref<Object> value = CFPreferencesCopyAppValue("a", kDomain);
        EXPECT_TRUE(foundation::isEqual(value, file.a)) << file.bytes;
        EXPECT_TRUE(foundation::isEqual(stored ? stored->objectForKey("a") : nullptr, file.a)) << file.bytes;
      });
    }
  }
}

TEST_F(PreferencesTest, UnderOneHeldLockEachSynchroniseBuildsOnTheLastAndNothingOutlivesTheLock) {
  {
    // Both synchronises below run while this process already holds the lock, as the store's write
    // protocol does, so they must not wait for it.
    PreferencesDomainLock lock(kDomain);
    ASSERT_TRUE(lock.held());
    // Reads before there is a file, so that an empty result is known under the lock. The later
    // synchronises must not build on that emptiness.
    EXPECT_EQ(CFPreferencesCopyAppValue("a", kDomain), nullptr);
    CFPreferencesSetAppValue("a", integer(1), kDomain);
    ASSERT_TRUE(CFPreferencesAppSynchronize(kDomain));
    CFPreferencesSetAppValue("b", integer(2), kDomain);
    ASSERT_TRUE(CFPreferencesAppSynchronize(kDomain));
    // Another process reads while the lock is still held: a reader does not wait for it, and a is
    // already in the file.
    Process().run(
        [&] { EXPECT_TRUE(foundation::isEqual(CFPreferencesCopyAppValue("a", kDomain), integer(1))); });
  }
  EXPECT_TRUE(foundation::isEqual(decodeFile(storeFile), dictionary({{"a", integer(1)}, {"b", integer(2)}})));

  // Once the lock is let go, the file is read afresh: a change made since is seen.
  writeBytes(storeFile, binary(dictionary({{"c", integer(3)}})));
  EXPECT_TRUE(foundation::isEqual(CFPreferencesCopyAppValue("c", kDomain), integer(3)));
  // A new lock starts from the file, not from what was known under the first one: a was stored
  // then, but the file now holds only c.
  PreferencesDomainLock lock(kDomain);
  EXPECT_EQ(CFPreferencesCopyAppValue("a", kDomain), nullptr);
}

TEST_F(PreferencesTest, UnreadableFileReadsAsEmptyAndIsKeptAsideBeforeTheFirstWrite) {
  const std::string good = binary(dictionary({{"a", integer(1)}, {"b", "long enough to cut"_ns}}));
  const std::string goodXml = *test_support::encodeXmlPropertyList(dictionary({{"a", integer(1)}}));
  // Some contents do not decode at all, others are sound property lists with an array or a string
  // at the top, which have no keys to read. The garbage is 23 bytes long: 19 of text, the three
  // escaped ones and the literal's closing zero.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"truncated binary", good.substr(0, good.size() / 2)},
      {"truncated XML", goodXml.substr(0, goodXml.size() - 12)},
      {"garbage", std::string("not a property list\0\x01\xff", 23)},
      {"empty file", ""},
      {"array at the top", binary(foundation::NSArray::make({integer(1)}))},
      {"string at the top", *test_support::encodeXmlPropertyList("text"_ns)},
      // Files another program may write that a read would expand without bound or change.
      {"lists shared at every level", test_support::handMadeSharedLists(24)},
      {"2^64", test_support::handMadeEntry("\x14" + std::string(7, '\0') + '\x01' + std::string(8, '\0'))},
      {"keys of lone surrogates",
       test_support::handMadePlist(
           {"\xD2\x01\x02\x03\x03", std::string("\x61\xD8\x00", 3), std::string("\x61\xDC\x00", 3), "\x09"})},
  };
  const std::filesystem::path kept1 = storeFile.string() + ".unreadable-1";
  const std::filesystem::path kept2 = storeFile.string() + ".unreadable-2";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes the kept files of the case before along with the store, so the numbering starts again
    // at 1.
    std::filesystem::remove_all(storeFile.parent_path());
    writeBytes(storeFile, c.bytes);
    // A read alone gives null; the content is set aside only when a change is about to take its
    // place.
    EXPECT_EQ(CFPreferencesCopyAppValue("a", kDomain), nullptr);

    CFPreferencesSetAppValue("new", integer(1), kDomain);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(CFPreferencesAppSynchronize(kDomain));
    // The message names the device's paths, not the host paths below the temporary device.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("preferences: ") + kDevicePath +
                                                          " cannot be read; its content is kept in " +
                                                          kDevicePath + ".unreadable-1\n");
    // Compared byte for byte, so whatever the store could not read can still be recovered from the
    // kept file.
    EXPECT_EQ(readBytes(kept1), c.bytes);
    // The new store starts from empty: it holds the new key and nothing of the unreadable content.
    EXPECT_TRUE(foundation::isEqual(decodeFile(storeFile), dictionary({{"new", integer(1)}})));

    // A second bad file is kept under the next free name; the first stays.
    writeBytes(storeFile, c.bytes);
    CFPreferencesSetAppValue("new", integer(2), kDomain);
    ASSERT_TRUE(CFPreferencesAppSynchronize(kDomain));
    EXPECT_EQ(readBytes(kept1), c.bytes);
    EXPECT_EQ(readBytes(kept2), c.bytes);
    EXPECT_TRUE(foundation::isEqual(decodeFile(storeFile), dictionary({{"new", integer(2)}})));
  }
}

// A full disk (here a file-size limit) stops every change; the unreadable content is kept aside by
// the first and said once, not again by each change after it, nor by the one that then succeeds.
TEST_F(PreferencesTest, UnreadableContentThatCannotBeReplacedIsKeptAsideOnceAndSaidOnce) {
  writeBytes(storeFile, "not a property list");
  // At 64 KiB this value is sixteen times the 4096-byte limit below, so its write cannot succeed,
  // while the store with the single small value fits easily.
  const auto big = foundation::NSString::make(std::string(64 * 1024, 'x'));
  testing::internal::CaptureStderr();
  {
    const test_support::FileSizeLimit limit(4096);
    for (int change = 0; change < 5; ++change) {
      // Set again in each round, because a failed synchronise drops its change and the next would
      // have nothing to write.
      CFPreferencesSetAppValue("big", big, kDomain);
      EXPECT_FALSE(CFPreferencesAppSynchronize(kDomain));
    }
  }
  // The failures are not merged: each of the five changes was lost and is reported, although the
  // message about the kept content appears once.
  EXPECT_EQ(takePreferencesWriteFailures().size(), 5u);
  // The limit ended with its scope, so this write goes through. It finds the same unreadable
  // content, already kept, and must not make a second copy of it.
  CFPreferencesSetAppValue("a", integer(1), kDomain);
  EXPECT_TRUE(CFPreferencesAppSynchronize(kDomain));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, std::string("preferences: ") + kDevicePath + " cannot be read; its content is kept in " +
                      kDevicePath + ".unreadable-1\n");
  EXPECT_EQ(countFilesContaining(storeFile.parent_path(), ".unreadable-"), 1);
  EXPECT_EQ(readBytes(storeFile.string() + ".unreadable-1"), "not a property list");
  EXPECT_TRUE(foundation::isEqual(decodeFile(storeFile), dictionary({{"a", integer(1)}})));
}

// A hard link that fails as a file system makes it fail.
int linkError = 0;
// Has linkat's parameters but touches no file; the errno comes from linkError, which the test sets
// before each synchronise.
int failingLink(int, const char*, int, const char*, int) {
  errno = linkError;
  return -1;
}

// Unreadable content is kept aside by a hard link. Where the link's failure says the file system
// has none (vfat's EPERM, EOPNOTSUPP, ENOSYS), the file is moved aside instead and the change made;
// any other failure (out of inodes, too many links, a quota, read-only, a failing disk) fails the
// change with its reason, and the file stays at its name as it was, kept aside nowhere.
TEST_F(PreferencesTest, KeepingAsideWhereNoLinkCanBeMadeMovesTheFileOnlyWhereTheFileSystemHasNoLinks) {
  // For the errors marked true a link can never work there, so moving is the only way to keep the
  // content. The others may pass or need attention, so the change is given up instead.
  const struct {
    int error;
    bool movedAside;
  } cases[] = {{EPERM, true},   {EOPNOTSUPP, true}, {ENOSYS, true}, {ENOSPC, false},
               {EMLINK, false}, {EDQUOT, false},    {EROFS, false}, {EIO, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::strerror(c.error));
    std::filesystem::remove_all(storeFile.parent_path());
    writeBytes(storeFile, "not a property list");
    CFPreferencesSetAppValue("a", integer(1), kDomain);
    linkError = c.error;
    testing::internal::CaptureStderr();
    bool synchronized = false;
    {
      // The failing link is in place for the synchronise alone and gone again before the results
      // are checked.
      const test_support::FileReplaceCallsScope calls({.linkat = failingLink});
      synchronized = CFPreferencesAppSynchronize(kDomain);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    const std::vector<PreferencesWriteFailure> failures = takePreferencesWriteFailures();
    if (c.movedAside) {
      EXPECT_TRUE(synchronized);
      EXPECT_TRUE(failures.empty());
      // Moved whole: the old content is under the kept name, and the store's own name was free for
      // the new file.
      EXPECT_EQ(readBytes(storeFile.string() + ".unreadable-1"), "not a property list");
      EXPECT_TRUE(foundation::isEqual(decodeFile(storeFile), dictionary({{"a", integer(1)}})));
      EXPECT_NE(said.find("its content is kept in"), std::string::npos) << said;
    } else {
      EXPECT_FALSE(synchronized);
      ASSERT_EQ(failures.size(), 1u);
      // The reason is a fixed text followed by the system's own, for ENOSPC "cannot keep its
      // unreadable content aside: No space left on device" on Linux.
      EXPECT_EQ(failures[0].reason,
                std::string("cannot keep its unreadable content aside: ") + std::strerror(c.error));
      // Content that cannot be kept aside is not overwritten: the change is lost rather than the
      // file.
      EXPECT_EQ(readBytes(storeFile), "not a property list");
      EXPECT_EQ(countFilesContaining(storeFile.parent_path(), ".unreadable-"), 0);
      // Nothing was kept, so nothing may claim it was; the failure goes to the queue only.
      EXPECT_EQ(said, "");
    }
  }
}

// A name of a temporary of `name`, as a writer killed mid-write would have left it.
std::string staleTemporaryOf(const std::string& name, std::string_view letters) {
  // The prefix comes from the code under test, so the name has the shape a real writer gives. The
  // tests pass six characters; one more makes a name the cleaning leaves alone, as the entry
  // ending in "x" shows.
  return corefoundation::temporaryPrefixOf(name) + std::string(letters);
}

// A write clears the temporaries its own file's killed writers left, once in the life of a process,
// and nothing else: not another file's, not one a live writer holds, and not a person's files
// whatever their names (the shape older writers used included).
TEST_F(PreferencesTest, AWriteClearsOnlyItsOwnFilesDeadWritersTemporariesOnceInAProcess) {
  const std::filesystem::path folder = storeFile.parent_path();
  // No write has run yet, and both the open folder and the planted files need the folder to exist.
  std::filesystem::create_directories(folder);
  const std::string name = storeFile.filename().string();
  const FileDescriptor open(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const std::string stale = staleTemporaryOf(name, "Stale1");
  // Another device's writer, with a cleaner of its own, writing while the stale temporary is made.
  corefoundation::StaleTemporaryCleaner anotherDevice;
  // Written but not yet put in place: its temporary stays in the folder, held by a live writer,
  // throughout the first synchronise.
  std::optional<FileReplacement> live =
      FileReplacement::write(open.get(), name, "being written", anotherDevice);
  ASSERT_TRUE(live);
  // Names that come close to the stale one: backups, older shapes, another file's temporary, one
  // letter too many and the live writer's own. A pattern drawn too wide would delete one of them.
  const std::string kept[] = {name + ".tmp-backup",
                              name + ".tmp-v2.bak",
                              name + ".tmp-AbC123",
                              ".tmp-0123456789abcdef-AbC123",
                              staleTemporaryOf("other.plist", "AbC123"),
                              stale + "x",
                              live->temporary()};
  writeBytes(folder / stale, "stale");
  // The live temporary is there already and must keep its content, so only the missing files are
  // made.
  for (const std::string& file : kept)
    if (!std::filesystem::exists(folder / file)) writeBytes(folder / file, "a person's");

  CFPreferencesSetAppValue("a", integer(1), kDomain);
  ASSERT_TRUE(CFPreferencesAppSynchronize(kDomain));
  EXPECT_FALSE(std::filesystem::exists(folder / stale));
  for (const std::string& file : kept) EXPECT_TRUE(std::filesystem::exists(folder / file)) << file;
  // Finding the name in the folder is not enough: the live writer must still be able to finish its
  // write with it.
  EXPECT_TRUE(live->putInPlace()) << "a live writer's temporary was taken";

  // Left after this process looked: its writes no longer look through the folder; a new process's do.
  writeBytes(folder / stale, "stale");
  CFPreferencesSetAppValue("a", integer(2), kDomain);
  ASSERT_TRUE(CFPreferencesAppSynchronize(kDomain));
  EXPECT_TRUE(std::filesystem::exists(folder / stale));
  // The fork copies this process's memory, including whatever records that it has looked. The
  // child must count as a new process all the same and clear the stale file.
  const pid_t child = forkChild([&] {
    CFPreferencesSetAppValue("a", integer(3), kDomain);
    return CFPreferencesAppSynchronize(kDomain);
  });
  EXPECT_TRUE(exitedCleanly(child));
  EXPECT_FALSE(std::filesystem::exists(folder / stale));
}

TEST_F(PreferencesTest, AFileFarLargerThanAnyStoreIsNeverReadAndIsKeptAsideWhole) {
  constexpr std::uintmax_t kSize = std::uintmax_t{3} << 30;  // sparse: no room on the disk
  // Should the read limit ever be raised to 3 GiB or more, the test stops compiling rather than
  // passing without testing anything.
  static_assert(kSize > foundation::kMaxReadFileSize);
  std::filesystem::create_directories(storeFile.parent_path());
  std::ofstream(storeFile).put('x');
  // Stretches the one-byte file to 3 GiB; the added part is a hole that reads as zeros.
  std::filesystem::resize_file(storeFile, kSize);
  bool saved;
  std::string message;
  {
    const test_support::AddressSpaceLimit limit(rlim_t{2} << 30);  // less than the file: a whole read fails
    // Within the 2 GiB of address space a reader that tried to load the file would fail for want
    // of memory, so the size must be judged first.
    EXPECT_EQ(CFPreferencesCopyAppValue("a", kDomain), nullptr);
    CFPreferencesSetAppValue("new", integer(1), kDomain);
    testing::internal::CaptureStderr();
    saved = CFPreferencesAppSynchronize(kDomain);
    message = testing::internal::GetCapturedStderr();
  }
  EXPECT_TRUE(saved);
  EXPECT_NE(message.find(std::string(kDevicePath) + ".unreadable-1"), std::string::npos) << message;
  // The kept file has its full size although its content could not have been read into memory: the
  // file itself was given another name.
  EXPECT_EQ(std::filesystem::file_size(storeFile.string() + ".unreadable-1"), kSize);
  EXPECT_TRUE(foundation::isEqual(decodeFile(storeFile), dictionary({{"new", integer(1)}})));
}

TEST_F(PreferencesTest, AValueAPropertyListCannotHoldIsReportedAsNotSaved) {
  // The byte 0xff never occurs in UTF-8, so a property list string cannot hold this value.
  CFPreferencesSetAppValue("bad", NSString::make("not UTF-8 \xff"), kDomain);
  CFPreferencesSetAppValue("good", integer(1), kDomain);
  EXPECT_FALSE(CFPreferencesAppSynchronize(kDomain)) << "one change of the domain was refused";
  const std::vector<PreferencesWriteFailure> failures = takePreferencesWriteFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].file, kDevicePath);
  EXPECT_EQ(failures[0].reason, "a value a property list cannot hold");
  // The good key is written although the synchronise returned false: false means that some change
  // was lost, not that the file was left alone.
  EXPECT_TRUE(foundation::isEqual(decodeFile(storeFile), dictionary({{"good", integer(1)}})));
  EXPECT_TRUE(CFPreferencesAppSynchronize(kDomain)) << "the refusal is reported once";
}

TEST_F(PreferencesTest, FailedWriteLeavesTheOldFileAndDropsTheChange) {
  CFPreferencesSetAppValue("a", integer(1), kDomain);
  ASSERT_TRUE(CFPreferencesAppSynchronize(kDomain));
  // The exact bytes, so that even a rewrite with equal values in another order would show below.
  const std::string before = readBytes(storeFile);

  // A file-size limit makes the write fail part-way, even for root: reported, not a SIGXFSZ.
  CFPreferencesSetAppValue("big", foundation::NSString::make(std::string(64 * 1024, 'x')), kDomain);
  bool synchronized;
  {
    const test_support::FileSizeLimit limit(4096);
    synchronized = CFPreferencesAppSynchronize(kDomain);
  }

  EXPECT_FALSE(synchronized);
  std::vector<PreferencesWriteFailure> failures = takePreferencesWriteFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].file, kDevicePath);
  // The system's text for EFBIG, the error of a write that passes the file-size limit.
  EXPECT_EQ(failures[0].reason, "File too large");
  EXPECT_EQ(readBytes(storeFile), before);
  // The failed write also cleared its own temporary away, so repeated failures do not fill the
  // folder.
  EXPECT_EQ(countFilesContaining(storeFile.parent_path(), ".tmp-"), 0);
  // Reported and dropped: the process reads the file, and no later synchronise writes it.
  EXPECT_EQ(CFPreferencesCopyAppValue("big", kDomain), nullptr);
  ASSERT_TRUE(CFPreferencesAppSynchronize(kDomain));
  EXPECT_EQ(readBytes(storeFile), before);

  // The folder's place taken by a file: nothing can be written, and nothing there is lost.
  std::filesystem::remove_all(storeFile.parent_path());
  writeBytes(storeFile.parent_path(), "not a folder");
  CFPreferencesSetAppValue("a", integer(3), kDomain);
  EXPECT_FALSE(CFPreferencesAppSynchronize(kDomain));
  EXPECT_EQ(readBytes(storeFile.parent_path()), "not a folder");
  // Null on both counts: there is no file to read, and the failed change is not kept in memory.
  EXPECT_EQ(CFPreferencesCopyAppValue("a", kDomain), nullptr);
  failures = takePreferencesWriteFailures();
  ASSERT_EQ(failures.size(), 1u);
  // The system's text for ENOTDIR, since the name the folder needs belongs to a file. The prefix
  // tells this failure from one in writing the store itself.
  EXPECT_EQ(failures[0].reason, "cannot make its folder: Not a directory");
  EXPECT_TRUE(takePreferencesWriteFailures().empty()) << "each failure is reported once";
}

// The files in a folder outside the device and their content, to show that nothing there changed.
std::map<std::string, std::string> filesIn(const std::filesystem::path& folder) {
  // A map ordered by name, so two pictures of a folder compare equal whatever order its entries
  // are listed in.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files[entry.path().filename().string()] = readBytes(entry.path());
  return files;
}

TEST_F(PreferencesTest, ALinkInPlaceOfTheStoresFolderResolvesInTheDeviceNeverOutsideIt) {
  test_support::TempFolder outside{"velumo-outside"};
  // A readable store with the same file name waits outside: a read that follows the link out of
  // the device would give "outside" instead of null.
  writeBytes(outside.path() / storeFile.filename(), binary(dictionary({{"a", "outside"_ns}})));
  const std::map<std::string, std::string> outsideBefore = filesIn(outside.path());
  const std::filesystem::path linked = device.host("/private/var/data/com.example.prefs.plist");
  // The relative link lies in Library, four folders below the device's root, so its six ".." go
  // two steps past the root. Resolved on the host they would leave the device; resolved in the
  // device they end at its "/".
  const struct {
    const char* name;
    std::filesystem::path target;
    bool inDevice;  // the store is then kept at `linked`; else it cannot be reached at all
  } cases[] = {
      // An absolute target is taken from the device's "/", and ".." stops there.
      {"absolute", "/private/var/data", true},
      {"past the root", "../../../../../../private/var/data", true},
      // A host folder: the device holds no such folder.
      {"host folder", outside.path(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the link of the case before without following it, so the folder it points to on the
    // host is left alone.
    std::filesystem::remove_all(device.root());
    std::filesystem::create_directories(linked.parent_path());
    // Stops one level above the store's folder, whose name must be free for the link.
    std::filesystem::create_directories(storeFile.parent_path().parent_path());
    std::filesystem::create_directory_symlink(c.target, storeFile.parent_path());
    EXPECT_EQ(CFPreferencesCopyAppValue("a", kDomain), nullptr);
    CFPreferencesSetAppValue("b", integer(1), kDomain);
    EXPECT_EQ(CFPreferencesAppSynchronize(kDomain), c.inDevice);
    EXPECT_EQ(takePreferencesWriteFailures().size(), c.inDevice ? 0u : 1u);
    if (c.inDevice) {
      // Looks at the target by its own host path. Going through the link, the host would take the
      // absolute target from its own root.
      EXPECT_TRUE(foundation::isEqual(decodeFile(linked), dictionary({{"b", integer(1)}})));
      EXPECT_TRUE(foundation::isEqual(CFPreferencesCopyAppValue("b", kDomain), integer(1)));
    }
    EXPECT_EQ(filesIn(outside.path()), outsideBefore);
  }
}

TEST_F(PreferencesTest, AFolderSwappedWithALinkToOutsideWhileTheStoreRunsLeadsNothingOutside) {
  test_support::TempFolder outside{"velumo-outside"};
  writeBytes(outside.path() / storeFile.filename(), binary(dictionary({{"a", "outside"_ns}})));
  const std::map<std::string, std::string> outsideBefore = filesIn(outside.path());
  // The folder inside holds a different value for the same key, so the value a read returns tells
  // which side it came from.
  writeBytes(storeFile, binary(dictionary({{"a", "inside"_ns}})));
  const std::filesystem::path folder = storeFile.parent_path(), link = folder.string() + "-link";
  // The link lies beside the folder, ready to change names with it; after each exchange the
  // store's path leads to the other one.
  std::filesystem::create_directory_symlink(outside.path(), link);
  // Another program exchanges the store's folder and the link, again and again.
  if (!test_support::PathSwapper::supported({{folder, link}}))
    GTEST_SKIP() << "this file system refuses RENAME_EXCHANGE";
  test_support::PathSwapper swapper({{folder, link}});
  int outsideReads = 0;
  for (int i = 0; i < 2000; ++i) {
    // A read that meets the link may find nothing, which is allowed; only the value from outside
    // counts against the store.
    if (foundation::isEqual(CFPreferencesCopyAppValue("a", kDomain), "outside"_ns)) ++outsideReads;
    // Reads run in every round, writes in one of ten: 200 synchronises in the 2000 rounds.
    if (i % 10 != 0) continue;
    CFPreferencesSetAppValue("b", integer(i), kDomain);
    // The result is left unchecked, because a synchronise that meets the link may fail. What
    // matters is that it writes nothing outside, which the last check shows.
    CFPreferencesAppSynchronize(kDomain);
    takePreferencesWriteFailures();
  }
  // At least one exchange must have taken place, or the loop would have raced against nothing.
  EXPECT_GT(swapper.stop(), 0);
  EXPECT_EQ(outsideReads, 0);
  EXPECT_EQ(filesIn(outside.path()), outsideBefore);
}

TEST_F(PreferencesTest, SomethingOtherThanAFileInTheStoresPlaceReadsAsUnreadableAndIsNeverWritten) {
  ::alarm(20);  // a read that waits on a FIFO would hang the test: stop it instead
  const struct {
    const char* name;
    // Puts something other than a file at the store's path; a lambda without captures converts to
    // this plain function pointer.
    void (*make)(const std::filesystem::path&);
    const char* reason;
  } cases[] = {
      {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "inside"); },
       "Is a directory"},
      {"FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       "not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(storeFile.parent_path());
    std::filesystem::create_directories(storeFile.parent_path());
    c.make(storeFile);
    EXPECT_EQ(CFPreferencesCopyAppValue("a", kDomain), nullptr);
    // Two more readers must turn the thing down without waiting on it: the host-side helper, given
    // the host path, and the dictionary's own initialiser, given the device's.
    EXPECT_EQ(host_files::readPropertyListFile(storeFile), nullptr);
    EXPECT_EQ(NSMutableDictionary::initWithContentsOfFile(NSString::make(kDevicePath)), nullptr);

    CFPreferencesSetAppValue("a", integer(1), kDomain);
    EXPECT_FALSE(CFPreferencesAppSynchronize(kDomain));
    const std::vector<PreferencesWriteFailure> failures = takePreferencesWriteFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].file, kDevicePath);
    EXPECT_EQ(failures[0].reason, c.reason);
    // Keeping aside is for files whose content cannot be read; a folder or a FIFO stays where it
    // is, under its own name.
    EXPECT_EQ(countFilesContaining(storeFile.parent_path(), ".unreadable-"), 0) << "nothing was set aside";
    EXPECT_EQ(CFPreferencesCopyAppValue("a", kDomain), nullptr);
    // A removal is a change too. There is no key to remove, yet the synchronise must still report
    // that the store cannot be written.
    CFPreferencesSetAppValue("a", nullptr, kDomain);
    EXPECT_FALSE(CFPreferencesAppSynchronize(kDomain));
    // Empties the queue, so the next case counts its own failure only.
    takePreferencesWriteFailures();
  }
  ::alarm(0);
}

TEST_F(PreferencesTest, ANewStoreFollowsTheUmaskAndARewriteKeepsTheFilesMode) {
  // The lock file lies beside the store under its name with ".lock" added, and is still there
  // after the write.
  std::filesystem::path lockFile = storeFile;
  lockFile += ".lock";
  // A new file gets 0666 less the umask: 027 gives 0640. An existing mode wins over the umask in
  // both directions: 0660 stays under 022, which would give 0644, and 0644 stays under 077, which
  // would give 0600.
  const struct {
    mode_t umask;
    std::optional<mode_t> existing;  // the file's mode before the write; none: no file yet
    mode_t expected;
  } cases[] = {
      {077, std::nullopt, 0600}, {022, std::nullopt, 0644}, {027, std::nullopt, 0640},
      {022, 0600, 0600},         {077, 0644, 0644},         {022, 0660, 0660},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("umask " + std::to_string(c.umask) + " existing " + std::to_string(c.existing.value_or(0)));
    std::filesystem::remove_all(storeFile.parent_path());
    std::filesystem::create_directories(storeFile.parent_path());
    if (c.existing) {
      writeBytes(storeFile, binary(dictionary({})));
      // Sets the mode exactly, whatever the test run's own umask made of the new file.
      ASSERT_EQ(::chmod(storeFile.c_str(), *c.existing), 0);
    }
    // The umask belongs to the whole process, so it is put back before the first assertion that
    // could leave the test.
    const mode_t previous = ::umask(c.umask);
    CFPreferencesSetAppValue("a", integer(1), kDomain);
    const bool synchronized = CFPreferencesAppSynchronize(kDomain);
    ::umask(previous);
    ASSERT_TRUE(synchronized);
    struct stat file {};
    ASSERT_EQ(::stat(storeFile.c_str(), &file), 0);
    // The mask drops the file type and keeps the permission, set-id and sticky bits.
    EXPECT_EQ(file.st_mode & 07777, c.expected);
    ASSERT_EQ(::stat(lockFile.c_str(), &file), 0);
    // The lock file went with the folder and is new in each case, so it follows the umask even
    // where the store keeps an older mode.
    EXPECT_EQ(file.st_mode & 07777, 0666 & ~c.umask) << "the lock file";
  }
}

TEST_F(PreferencesTest, WritersInSeparateOsProcessesAreSerialisedByTheLock) {
  // Four children write 25 times each into one file, each under its own key. A write built on an
  // outdated read would put another writer's key back or drop it.
  constexpr int kWriters = 4;
  constexpr int kWrites = 25;
  std::vector<pid_t> children;
  for (int writer = 0; writer < kWriters; ++writer) {
    // The child works on its own copy of writer, taken at the fork, so the parent's loop cannot
    // change the key it uses.
    children.push_back(forkChild([&] {
      const std::string key = "writer-" + std::to_string(writer);
      for (int i = 1; i <= kWrites; ++i) {
        CFPreferencesSetAppValue(key, integer(i), kDomain);
        if (!CFPreferencesAppSynchronize(kDomain)) return false;
      }
      return true;
    }));
  }
  for (pid_t child : children) EXPECT_TRUE(exitedCleanly(child));

  // All children have ended by now, so the file is final and can be read without the lock.
  auto file = objc::ref_dynamic_cast<NSDictionary>(decodeFile(storeFile));
  ASSERT_TRUE(file);
  for (int writer = 0; writer < kWriters; ++writer)
    EXPECT_TRUE(foundation::isEqual(file->objectForKey("writer-" + std::to_string(writer)), integer(kWrites)))
        << "writer " << writer << "'s last write was lost";
}

TEST_F(PreferencesTest, AWriterKilledAtAnyPointNeverLeavesATornFile) {
  // Large enough values that a write takes a while, so kills land inside it.
  auto content = [](char fill) {
    // 64 values of 256 equal letters make 16 KiB of a single letter, so a file holding parts of
    // both versions matches neither.
    NSDictionary::Storage entries;
    for (int i = 0; i < 64; ++i)
      entries.emplace("key" + std::to_string(i), foundation::NSString::make(std::string(256, fill)));
    return dictionary(std::move(entries));
  };
  const Ref<NSDictionary> oldContent = content('o');
  const Ref<NSDictionary> newContent = content('n');
  // One write's duration in this build, on this machine: kills are spread over that span.
  const auto before = std::chrono::steady_clock::now();
  CFPreferencesSetAppValue("payload", oldContent, kDomain);
  ASSERT_TRUE(CFPreferencesAppSynchronize(kDomain));
  const auto writeMicros =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before);

  // The fixed seed repeats the drawn numbers from run to run; where a kill lands still depends on
  // the machine's timing.
  std::mt19937 random(20260217);
  std::uniform_int_distribution<int> completedWrites(0, 2);
  // If the first write took 500 microseconds, the delay is drawn from 0 to 1100, about two writes
  // long. The added 100 keeps a range to draw from even when the write measured close to nothing.
  std::uniform_int_distribution<long> delayMicros(0, 2 * writeMicros.count() + 100);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  int kills = 0;
  int sawNew = 0;
  // At least twenty kills however slow the build (a sanitizer build under load is), then as many as
  // the time allows.
  while (kills < 300 && (kills < 20 || std::chrono::steady_clock::now() < deadline)) {
    // A new pipe for every child, so no byte left by a killed one is counted for the next.
    int progress[2];
    ASSERT_EQ(::pipe(progress), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(progress[0]);
      // Switches between new and old content, new first, so every write changes the file. The loop
      // has no end of its own: the child runs until it is killed or the pipe fails.
      for (bool fresh = true;; fresh = !fresh) {
        CFPreferencesSetAppValue("payload", fresh ? newContent : oldContent, kDomain);
        CFPreferencesAppSynchronize(kDomain);
        if (::write(progress[1], "w", 1) != 1) ::_exit(1);  // one byte per completed write
      }
    }
    ::close(progress[1]);
    // Let the child complete a few writes, then kill it somewhere inside the next one.
    char ignored;
    // With a draw of 0 nothing is awaited, and the kill may come before the child's first write is
    // done.
    for (int done = completedWrites(random); done > 0;) {
      const ssize_t got = ::read(progress[0], &ignored, 1);
      if (got == 1) --done;
      // A result of 0 means the child is gone, as the parent has closed its own writing end;
      // waiting on would be pointless. An interrupted read is simply tried again.
      if (got == 0 || (got < 0 && errno != EINTR)) break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(progress[0]);
    ++kills;

    // The child has been waited for, so nobody is writing now and the file is what the kill left
    // behind.
    auto file = objc::ref_dynamic_cast<NSDictionary>(decodeFile(storeFile));
    ASSERT_TRUE(file) << "torn file after kill " << kills;
    Object* payload = file->objectForKey("payload");
    const bool isNew = foundation::isEqual(payload, newContent);
    // Either version in full will do, since the kill may fall on either side of the replacement; a
    // mixture or a missing payload will not.
    ASSERT_TRUE(isNew || foundation::isEqual(payload, oldContent)) << "mixed content after kill " << kills;
    sawNew += isNew;
  }
  EXPECT_GT(sawNew, 0) << "the child never completed a write; the test proved nothing";

  // The next process to write clears the temporaries the killed writers left.
  EXPECT_TRUE(exitedCleanly(forkChild([&] {
    // Done in a child because this process looked for stale temporaries at its own first write,
    // before the kills, and does not look twice.
    CFPreferencesSetAppValue("after", integer(1), kDomain);
    return CFPreferencesAppSynchronize(kDomain);
  })));
  EXPECT_EQ(countFilesContaining(storeFile.parent_path(), ".tmp-"), 0);
}

}  // namespace
