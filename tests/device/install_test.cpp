// What a boot installs into the device folder: files already right are left alone (another device
// on the folder may be reading them), library files that differ are redone, bundle files changed
// on the device are kept, and a file that cannot be written is reported, never left half written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "platform/corefoundation/file_lock.h"
#include "platform/corefoundation/file_replace.h"
#include "platform/corefoundation/preferences.h"
#include "platform/device/device.h"
#include "platform/device/file_installer.h"
#include "platform/foundation/filesystem.h"
#include "platform/foundation/number.h"
#include "tests/support/file_replace_calls.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"
#include "tools/drivers/device_options.h"

namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Each regular file under `folder` by its path, with its inode and its last change.
std::map<fs::path, std::pair<ino_t, long>> identities(const fs::path& folder) {
  std::map<fs::path, std::pair<ino_t, long>> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    struct stat info {};
    if (::lstat(entry.path().c_str(), &info) == 0 && S_ISREG(info.st_mode))
      found[entry.path()] = {info.st_ino, info.st_mtim.tv_nsec + info.st_mtim.tv_sec * 1'000'000'000L};
  }
  return found;
}

// The pages of a file's content in memory not yet written to the disk (cachestat, Linux 6.5), or
// nothing where the system cannot say.
std::optional<std::uint64_t> pagesNotOnDisk(const fs::path& file) {
  constexpr long kCachestat = 451;  // the same on every architecture
  struct {
    std::uint64_t offset = 0, length = 0;  // 0: to the end
  } range;
  struct {
    std::uint64_t cached, dirty, writeback, evicted, recentlyEvicted;
  } pages{};
  const foundation::FileDescriptor open(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!open || ::syscall(kCachestat, open.get(), &range, &pages, 0) != 0) return std::nullopt;
  return pages.dirty + pages.writeback;
}

class InstallTest : public ::testing::Test {
 protected:
  std::string boot() { return device::Device(drivers::deviceOptions(folder.path())).installFailure(); }
  fs::path hostPath(const std::string& devicePath) const { return folder.path() / devicePath.substr(1); }

  test_support::TempFolder folder{"velumo-install-test"};
  test_support::TempFolder outside{"velumo-install-outside"};
};

TEST_F(InstallTest, ABootLeavesRightFilesAloneRedoesLibraryFilesAndKeepsChangedBundleFiles) {
  ASSERT_EQ(boot(), "");
  const std::string marker = "/Library/MobileSubstrate/DynamicLibraries/Velumo_Phone.dylib";
  const std::string filterList = "/Library/MobileSubstrate/DynamicLibraries/Velumo_Camera.plist";
  const std::string linked = "/Library/MobileSubstrate/DynamicLibraries/Velumo_UIKit.plist";
  const std::string bundleFile = "/Library/PreferenceBundles/Velumo.bundle/Info.plist";
  const std::map<std::string, std::string> installed = {
      {marker, contentOf(hostPath(marker))},
      {filterList, contentOf(hostPath(filterList))},
      {linked, contentOf(hostPath(linked))},
  };
  const auto before = identities(folder.path());
  ASSERT_GT(before.size(), 100u);

  ASSERT_EQ(boot(), "");
  EXPECT_EQ(identities(folder.path()), before) << "a file already right is rewritten";

  // Changed on the device: a library's files are put right, a bundle's file is kept as it is.
  std::ofstream(hostPath(marker), std::ios::trunc) << "";
  std::ofstream(hostPath(filterList), std::ios::trunc) << "<plist><dict/></plist>";
  const fs::path elsewhere = outside.path() / "elsewhere.plist";
  std::ofstream(elsewhere) << "not the device's";
  fs::remove(hostPath(linked));
  fs::create_symlink(elsewhere, hostPath(linked));
  std::ofstream(hostPath(bundleFile), std::ios::trunc) << "changed on the device";
  ASSERT_EQ(boot(), "");
  for (const auto& [devicePath, content] : installed) {
    EXPECT_FALSE(fs::is_symlink(hostPath(devicePath))) << devicePath;
    EXPECT_EQ(contentOf(hostPath(devicePath)), content) << devicePath;
  }
  EXPECT_EQ(contentOf(elsewhere), "not the device's") << "a link in a library file's place is followed";
  EXPECT_EQ(contentOf(hostPath(bundleFile)), "changed on the device");
}

// An install killed part way leaves a temporary beside a file; the next boot removes it, under the
// lock on the device folder that a second device booting on it waits for. A temporary a live writer
// holds (a `file` step of another device on the folder), one of a file the installer does not
// install, and a person's files that look like temporaries are kept.
TEST_F(InstallTest, ABootRemovesTheTemporariesAKilledInstallLeftOnceTheFolderIsItsToInstallIn) {
  ASSERT_EQ(boot(), "");
  const fs::path libraries = hostPath("/Library/MobileSubstrate/DynamicLibraries");
  const fs::path bundle = hostPath("/Library/PreferenceBundles/Velumo.bundle");
  const foundation::FileDescriptor librariesFolder(::open(libraries.c_str(), O_RDONLY | O_DIRECTORY));
  // The name a writer killed while writing `name` left.
  const auto staleTemporary = [](const std::string& name) {
    return corefoundation::temporaryPrefixOf(name) + "Stale1";
  };
  const fs::path stale[] = {libraries / staleTemporary("Velumo_QE.dylib"),
                            bundle / staleTemporary("Info.plist")};
  // Another device's writer, with a cleaner of its own.
  corefoundation::StaleTemporaryCleaner anotherDevice;
  std::optional<corefoundation::FileReplacement> live = corefoundation::FileReplacement::write(
      librariesFolder.get(), "Velumo_QE.plist", "another device's", anotherDevice);
  ASSERT_TRUE(live);
  const fs::path kept[] = {libraries / live->temporary(), libraries / staleTemporary("Other.dylib"),
                           libraries / "Velumo_QE.plist.tmp-v2.bak", libraries / "Velumo_QE.dylib.tmp-AbC123",
                           bundle / "Info.plist.tmp-backup"};
  for (const fs::path& file : stale) std::ofstream(file) << "half";
  for (const fs::path& file : kept)
    if (!fs::exists(file)) std::ofstream(file) << "a person's";

  std::optional<corefoundation::FileLock> otherDevice;
  {
    foundation::FileSystemScope files(folder.path());
    const foundation::FileDescriptor top = foundation::openDeviceFolder("/", false);
    otherDevice.emplace(top.get(), ".install.lock");
    ASSERT_TRUE(otherDevice->held());
  }
  std::atomic<bool> booted{false};
  std::thread booting([&] {
    EXPECT_EQ(boot(), "");
    booted = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(booted) << "a boot installed while another device held the folder";
  for (const fs::path& file : stale) EXPECT_TRUE(fs::exists(file)) << file;
  otherDevice.reset();
  booting.join();
  for (const fs::path& file : stale) EXPECT_FALSE(fs::exists(file)) << file;
  for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
  EXPECT_TRUE(live->putInPlace()) << "the live writer's temporary was taken";
  EXPECT_EQ(contentOf(libraries / "Velumo_QE.plist"), "another device's");
}

// The flushes the device asks of the disk, counted; the one of `failingFlushOf` fails (as a disk
// that cannot write would make it fail).
int flushes = 0;
ino_t failingFlushOf = 0;
int countedFlush(int fd) {
  ++flushes;
  struct stat flushed {};
  if (failingFlushOf != 0 && ::fstat(fd, &flushed) == 0 && flushed.st_ino == failingFlushOf) {
    errno = EIO;
    return -1;
  }
  return ::fsync(fd);
}

// Files wait beside their places, written whole, until each is on the disk; only then are they
// renamed into place, so after a power cut none stands empty.
TEST_F(InstallTest, InstalledFilesAreOnTheDiskBeforeTheyTakeTheirPlaces) {
  if (!pagesNotOnDisk("/proc/self/exe")) GTEST_SKIP() << "this system cannot say what is on the disk";
  const std::string big(256 * 1024, 'x');
  {
    device::FileInstaller installer(folder.path());
    installer.installExactly("/Library/one.plist", "one");
    installer.installWhereMissing("/var/two/two.bin", big);
    EXPECT_FALSE(fs::exists(hostPath("/Library/one.plist")));
    EXPECT_FALSE(fs::exists(hostPath("/var/two/two.bin")));
    installer.finish();
    EXPECT_EQ(installer.failure(), "");
  }
  EXPECT_EQ(contentOf(hostPath("/Library/one.plist")), "one");
  EXPECT_EQ(contentOf(hostPath("/var/two/two.bin")), big);
  ASSERT_EQ(boot(), "");
  for (const auto& [file, identity] : identities(folder.path())) EXPECT_EQ(pagesNotOnDisk(file), 0u) << file;
}

// A flush that fails puts no file in its place, whichever file it was, and the install fails with
// the reason: the flushes come before every rename.
TEST_F(InstallTest, AFileThatCannotBeFlushedFailsTheInstallAndNoFileTakesItsPlace) {
  const test_support::FileReplaceCallsScope calls({.fsync = countedFlush});
  for (const char* failing : {"/Library/a.plist", "/var/b/b.bin"}) {
    SCOPED_TRACE(failing);
    fs::remove_all(hostPath("/Library"));
    fs::remove_all(hostPath("/var"));
    device::FileInstaller installer(folder.path());
    installer.installExactly("/Library/a.plist", "a");
    installer.installWhereMissing("/var/b/b.bin", "b");
    // The temporary of the file whose flush fails: the one new file in its folder.
    const fs::path failingFolder = hostPath(fs::path(failing).parent_path().string());
    ASSERT_EQ(std::distance(fs::directory_iterator(failingFolder), fs::directory_iterator()), 1);
    struct stat temporary {};
    ASSERT_EQ(::stat(fs::directory_iterator(failingFolder)->path().c_str(), &temporary), 0);
    failingFlushOf = temporary.st_ino;
    installer.finish();
    failingFlushOf = 0;
    EXPECT_EQ(installer.failure(), std::string(failing) + ": cannot flush it to disk: Input/output error");
    EXPECT_FALSE(fs::exists(hostPath("/Library/a.plist")));
    EXPECT_FALSE(fs::exists(hostPath("/var/b/b.bin")));
    EXPECT_EQ(std::distance(fs::directory_iterator(failingFolder), fs::directory_iterator()), 0)
        << "a temporary is left";
  }
}

// A kept device flushes each file it writes and each folder it renames in, once, and nothing else;
// a device removed at the end of its run flushes nothing, neither its installs nor its store.
TEST_F(InstallTest, AKeptDeviceFlushesItsOwnFilesAndFoldersAndADisposableOneNothing) {
  const test_support::FileReplaceCallsScope calls({.fsync = countedFlush});
  for (const foundation::Durability durability :
       {foundation::Durability::Flushed, foundation::Durability::NotFlushed}) {
    const bool kept = durability == foundation::Durability::Flushed;
    SCOPED_TRACE(kept ? "kept" : "removed at the end of its run");
    test_support::TempFolder root{"velumo-install-flushes"};
    flushes = 0;
    device::Device device(drivers::deviceOptions(root.path(), {.durability = durability}));
    ASSERT_EQ(device.installFailure(), "");
    device.launch(device::kSettingsBundleId)->run([] {
      corefoundation::CFPreferencesSetAppValue("a", foundation::NSNumber::numberWithInteger(1),
                                               "com.example.flushes");
      EXPECT_TRUE(corefoundation::CFPreferencesAppSynchronize("com.example.flushes"));
    });
    // Every file written, and each folder that holds one, but the lock files (made, never replaced).
    int files = 0;
    std::set<fs::path> folders;
    for (const auto& entry : fs::recursive_directory_iterator(root.path()))
      if (entry.is_regular_file() && !entry.is_symlink() &&
          !entry.path().filename().string().ends_with(".lock")) {
        ++files;
        folders.insert(entry.path().parent_path());
      }
    ASSERT_GT(files, 100);
    EXPECT_EQ(flushes, kept ? files + int(folders.size()) : 0);
  }
}

TEST_F(InstallTest, AFileThatCannotBeWrittenIsNamedWithItsReasonAndNeverLeftHalfWritten) {
  std::string failure;
  {
    const test_support::FileSizeLimit limit(1024);
    failure = boot();
  }
  const std::string reason = ": File too large";
  ASSERT_TRUE(failure.ends_with(reason)) << failure;
  const std::string devicePath = failure.substr(0, failure.size() - reason.size());
  EXPECT_FALSE(fs::exists(hostPath(devicePath))) << devicePath << " left half written";
  for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();

  // Once the cause is gone, the next boot installs it.
  ASSERT_EQ(boot(), "");
  EXPECT_GT(fs::file_size(hostPath(devicePath)), 1024u) << devicePath;
}

}  // namespace
