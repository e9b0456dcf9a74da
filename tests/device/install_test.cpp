// What a boot installs into the device folder: files already right are left alone (another device
// on the folder may be reading them), library files that differ are redone, bundle files changed
// on the device are kept, and a file that cannot be written is reported, never left half written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "platform/corefoundation/file_lock.h"
#include "platform/device/device.h"
#include "platform/foundation/filesystem.h"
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
// lock on the device folder that a second device booting on it waits for. Temporaries of files the
// installer does not install are another writer's, and kept.
TEST_F(InstallTest, ABootRemovesTheTemporariesAKilledInstallLeftOnceTheFolderIsItsToInstallIn) {
  ASSERT_EQ(boot(), "");
  const fs::path libraries = hostPath("/Library/MobileSubstrate/DynamicLibraries");
  const fs::path bundle = hostPath("/Library/PreferenceBundles/Velumo.bundle");
  const fs::path stale[] = {libraries / "Velumo_QE.dylib.tmp-AbC123", bundle / "Info.plist.tmp-xYz789"};
  const fs::path kept = libraries / "Other.dylib.tmp-AbC123";
  for (const fs::path& file : stale) std::ofstream(file) << "half";
  std::ofstream(kept) << "another writer's";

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
  EXPECT_TRUE(fs::exists(kept));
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
