/*
 * Checks how a device runs its app processes: which one is in front, what counts as current inside
 * a process, which classes it sees, and how the device folder maps /var onto private/var. The
 * tests build a Device over the fixture's folder, and those about processes launch apps by bundle
 * identifier and keep the pointers launch returns. Process::run makes a process current for the
 * length of a callback and hands back the callback's result. Runtime, file system and main queue
 * are found through that current state, so lookups such as objc_getClass are made inside run.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/dispatch/dispatch.h"
#include "tests/device/device_fixture.h"

namespace device_test {
namespace {

using device::kPhoneBundleId;
using device::kSettingsBundleId;
using device::kSpringBoardBundleId;

// Processes: front, background, the current process everywhere at once.

TEST_F(DeviceTest, OneAppInFrontTheOthersSuspendedExceptSpringBoard) {
  device::Device device(options());
  device::Process* springboard = device.launch(kSpringBoardBundleId);
  device::Process* settings = device.launch(kSettingsBundleId);
  EXPECT_EQ(device.frontmost(), settings);
  EXPECT_FALSE(springboard->isForeground());
  EXPECT_FALSE(springboard->isSuspended()) << "the home screen keeps running";

  device::Process* phone = device.launch(kPhoneBundleId, kSettingsBundleId);
  EXPECT_TRUE(settings->isSuspended());
  EXPECT_TRUE(phone->isForeground());
  EXPECT_EQ(phone->openedFrom(), kSettingsBundleId);
  EXPECT_EQ(device.launch(kSettingsBundleId), settings) << "brought back, not started again";
  EXPECT_FALSE(settings->isSuspended());
  EXPECT_TRUE(phone->isSuspended());
  // A launch can fail with null, so a caller unsure of the identifier has to test the pointer.
  EXPECT_EQ(device.launch("com.example.missing"), nullptr);
}

TEST_F(DeviceTest, ProcessScopeMakesTheProcessCurrentEverywhereAndRestoresWhatWasBefore) {
  device::Device device(options());
  device::Process* alpha = device.launch(kAppA);
  device::Process* beta = device.launch(kAppB);
  EXPECT_EQ(device::Process::current(), nullptr);
  alpha->run([&] {
    EXPECT_EQ(Runtime::current(), &alpha->runtime());
    EXPECT_EQ(foundation::currentFileSystem(), &alpha->fileSystem());
    EXPECT_EQ(dispatch::dispatch_get_main_queue(), &alpha->mainQueue());
    EXPECT_EQ(device::Device::current(), &device);
    // Scopes nest: leaving beta's must bring alpha back, not clear the current process.
    beta->run([&] { EXPECT_EQ(device::Process::current(), beta); });
    EXPECT_EQ(device::Process::current(), alpha);
    EXPECT_EQ(Runtime::current(), &alpha->runtime());
  });
  EXPECT_EQ(Runtime::current(), nullptr);
  EXPECT_EQ(foundation::currentFileSystem(), nullptr);
  EXPECT_EQ(alpha->fileSystem().currentDirectory, "/");
  EXPECT_EQ(alpha->fileSystem().root, folder.path());
}

TEST_F(DeviceTest, EachProcessHasOnlyItsOwnClasses) {
  device::Device device(options());
  device::Process* alpha = device.launch(kAppA);
  device::Process* beta = device.launch(kAppB);
  Class* alphaProbe = alpha->run([] { return objc_getClass("Probe"); });
  Class* betaProbe = beta->run([] { return objc_getClass("Probe"); });
  ASSERT_NE(alphaProbe, nullptr);
  // One name gives a different Class in each process, so a Class pointer must not be carried from
  // one to the other.
  EXPECT_NE(alphaProbe, betaProbe);
  EXPECT_NE(alpha->run([] { return objc_getClass("NSTimer"); }), nullptr);
}

// The device's "/var" is "/private/var": the wallpaper named under one is the file written under
// the other; a "var" already standing in an older device folder is kept.
TEST_F(DeviceTest, VarNamesTheSameFilesAsPrivateVar) {
  std::filesystem::create_directories(folder.path() / "private/var/mobile/Library/SpringBoard");
  { device::Device device(options()); }
  std::ofstream(folder.path() / "private/var/mobile/Library/SpringBoard/LockBackground.cpbitmap") << "pixels";
  device::Device device(options());
  // No process is current here, so this scope supplies the root that the absolute paths below are
  // resolved against.
  foundation::FileSystemScope files(device.root());
  EXPECT_TRUE(foundation::fileExistsAtPath("/var/mobile/Library/SpringBoard/LockBackground.cpbitmap"));
  EXPECT_FALSE(foundation::fileExistsAtPath("/var/mobile/Library/SpringBoard/other"));

  const std::filesystem::path older = folder.path() / "older";
  std::filesystem::create_directories(older / "var");
  device::linkVarToPrivateVar(older);
  EXPECT_FALSE(std::filesystem::is_symlink(older / "var"));

  // A "private" planted as a link to a host folder in a reused folder makes nothing there.
  const std::filesystem::path host = folder.path() / "host";
  std::filesystem::create_directories(host);
  // The relative target is resolved from the link's own directory, planted, so ../host leads to
  // the same folder as the absolute one.
  for (const std::filesystem::path& target : {host, std::filesystem::path("../host")}) {
    SCOPED_TRACE(target);
    const std::filesystem::path planted = folder.path() / "planted";
    // Creating the link would throw if the one from the round before still stood; remove_all
    // deletes a link without following it.
    std::filesystem::remove_all(planted);
    std::filesystem::create_directories(planted);
    std::filesystem::create_directory_symlink(target, planted / "private");
    device::linkVarToPrivateVar(planted);
    EXPECT_TRUE(std::filesystem::is_empty(host));
  }
}

}  // namespace
}  // namespace device_test
