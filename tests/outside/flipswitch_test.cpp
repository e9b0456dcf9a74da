// The Flipswitch stand-in: dlopen switches its class on only where its file is, and the panel
// answers the switches installed on the device.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/dlopen.h"
#include "platform/foundation/binary_plist_check.h"
#include "platform/foundation/file_read.h"
#include "platform/outside/flipswitch_panel.h"
#include "platform/uikit/uikit.h"
#include "tests/device/device_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/host_files.h"

namespace device_test {
namespace {

using foundation::NSString;
using outside::FSSwitchPanel;

std::string bytesOf(const std::filesystem::path& file) {
  return host_files::readRegularFile(file).bytes;
}

// Sets up a device that offers the Flipswitch library, with Settings running as the process in
// which most calls are made. Offering the bundle is not enough for `dlopen`: that gives null until
// `install` has put the library file in place.
class FlipswitchTest : public DeviceTest {
 protected:
  FlipswitchTest() {
    device::DeviceOptions o = options();
    o.bundles = {outside::flipswitchLibrary()};
    device = std::make_unique<device::Device>(std::move(o));
    settings = device->launch(device::kSettingsBundleId);
  }
  void install(const char* identifier, const char* title) {
    // `std::nullopt` means success, and a string gives the reason for a failure. A failed ASSERT
    // leaves just this lambda, so the calling test records the failure and carries on.
    settings->run([&] { ASSERT_EQ(outside::installFlipswitch(identifier, title), std::nullopt); });
  }
  std::unique_ptr<device::Device> device;
  device::Process* settings = nullptr;
};

TEST_F(FlipswitchTest, DlopenRecordsEveryCallAndLoadsOnlyAnInstalledLibrary) {
  settings->run([&] {
    EXPECT_EQ(device::dlopen(outside::kFlipswitchLibraryPath, device::kRTLDNow), nullptr);
    EXPECT_EQ(objc_getClass("FSSwitchPanel"), nullptr);
  });
  install("wifi", "Wi-Fi");  // installs the library file too
  settings->run([&] {
    void* handle = device::dlopen(outside::kFlipswitchLibraryPath, device::kRTLDNow);
    EXPECT_NE(handle, nullptr);
    // Another spelling of the same path must give the same handle, so paths are compared after
    // `..` has been resolved.
    EXPECT_EQ(device::dlopen("/usr/lib/../lib/libflipswitch.dylib", device::kRTLDLazy), handle);
    EXPECT_EQ(device::dlopen("/usr/lib/libnothing.dylib", device::kRTLDNow), nullptr);
    EXPECT_NE(objc_getClass("FSSwitchPanel"), nullptr);
  });
  const auto& calls = settings->dlopenCalls();
  // Failed calls are recorded too: 0 is the try before the install, 1 the first load, 2 the lazy
  // one through `..`, and 3 the library that does not exist.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].path, outside::kFlipswitchLibraryPath);
  EXPECT_EQ(calls[0].mode, device::kRTLDNow);
  EXPECT_FALSE(calls[0].loaded);
  EXPECT_TRUE(calls[1].loaded);
  EXPECT_EQ(calls[2].mode, device::kRTLDLazy);
  EXPECT_FALSE(calls[3].loaded);
  // Another process has not opened it.
  device::Process* phone = device->launch(device::kPhoneBundleId);
  // Loading registers the class in the runtime of the calling process, so Settings having it does
  // not give it to this one.
  phone->run([&] { EXPECT_EQ(objc_getClass("FSSwitchPanel"), nullptr); });
}

TEST_F(FlipswitchTest, PanelAnswersInstalledSwitchesInOrderWithTitlesAndGlyphs) {
  install("com.a.wifi", "Wi-Fi");
  install("com.a.bluetooth", "Bluetooth");
  install("com.a.wifi", "WLAN");  // a new title, same place
  settings->run([&] {
    ASSERT_NE(device::dlopen(outside::kFlipswitchLibraryPath, device::kRTLDNow), nullptr);
    Ref<Object> panel = send<Ref<Object>>(objc_getClass("FSSwitchPanel"), outside::msg::sharedPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(send<Ref<Object>>(objc_getClass("FSSwitchPanel"), outside::msg::sharedPanel), panel);
    auto identifiers = send<Ref<foundation::NSArray>>(panel, outside::msg::switchIdentifiers);
    // Three installs but two identifiers: the repeated one changes its entry instead of adding
    // another.
    ASSERT_EQ(identifiers->count(), 2u);
    EXPECT_EQ(static_cast<NSString*>(identifiers->objectAtIndex(0))->utf8(), "com.a.wifi");
    EXPECT_EQ(static_cast<NSString*>(identifiers->objectAtIndex(1))->utf8(), "com.a.bluetooth");
    auto* typed = static_cast<FSSwitchPanel*>(panel.get());
    EXPECT_EQ(typed->titleForSwitchIdentifier(NSString::make("com.a.wifi"))->utf8(), "WLAN");
    // An unknown identifier answers null, not an empty title; the image request at the end does
    // the same.
    EXPECT_EQ(typed->titleForSwitchIdentifier(NSString::make("missing")), nullptr);

    Ref<uikit::UIImage> glyph =
        typed->imageOfSwitchState(1, 0, 2, NSString::make("com.a.bluetooth"), nullptr);
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->pixelWidth(), 58);
    EXPECT_EQ(glyph->pixel(0, 0).alpha, 0) << "corners are clear";
    // 29 is half the width of 58, so this samples well away from the clear corner.
    EXPECT_GT(glyph->pixel(29, 29).alpha, 0) << "the glyph has a body";
    EXPECT_EQ(typed->imageOfSwitchState(1, 0, 2, NSString::make("missing"), nullptr), nullptr);
  });
}

TEST_F(FlipswitchTest, ABrokenSwitchListReadsAsNoSwitches) {
  install("com.a.wifi", "Wi-Fi");
  // The install above created the folder and the library file, so the list alone is damaged. The
  // temporary stream closes at the end of the statement, so the text is on disk before the panel
  // reads it.
  std::ofstream(folder.path() / "Library/Flipswitch/Switches.plist") << "not a property list";
  settings->run([&] {
    device::dlopen(outside::kFlipswitchLibraryPath, device::kRTLDNow);
    // `count()` is called on the result directly, so a broken list has to give an empty array and
    // not null.
    EXPECT_EQ(FSSwitchPanel::sharedPanel()->switchIdentifiers()->count(), 0u);
  });
}

// The list as another program may have written it: entries the installer does not understand.
TEST_F(FlipswitchTest, InstallingKeepsWhatTheListHoldsBesideSwitches) {
  const std::filesystem::path list = folder.path() / "Library/Flipswitch/Switches.plist";
  // Nothing has been installed yet in this test, so the folder must be made by hand or the stream
  // could not create the file.
  std::filesystem::create_directories(list.parent_path());
  std::ofstream(list) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><array>
  <string>note</string>
  <dict><key>x</key><integer>1</integer></dict>
  <dict><key>identifier</key><string>com.a.wifi</string><key>title</key><string>Wi-Fi</string>
        <key>extra</key><true/></dict>
</array></plist>)";
  install("com.a.bluetooth", "Bluetooth");
  install("com.a.wifi", "WLAN");
  settings->run([&] {
    // Read as a raw property list, because the panel answers switches and would not show the
    // string or the dictionary without an identifier.
    Ref<foundation::NSArray> entries =
        objc::ref_dynamic_cast<foundation::NSArray>(host_files::readPropertyListFile(list));
    ASSERT_NE(entries, nullptr);
    // Three entries were there and bluetooth is appended as the fourth. Wi-Fi is changed in place,
    // so it stays at index 2 and keeps its `extra` key.
    ASSERT_EQ(entries->count(), 4u);
    auto entry = [&](std::size_t i) {
      return dynamic_cast<foundation::NSDictionary*>(entries->objectAtIndex(i));
    };
    // Gives "(none)" when the key is missing or its value is not a string, so a comparison fails
    // with readable text. The entry itself must be a dictionary.
    auto text = [&](std::size_t i, const char* key) {
      auto* value = dynamic_cast<NSString*>(entry(i)->objectForKey(std::string_view(key)));
      return value ? value->utf8() : "(none)";
    };
    auto* note = dynamic_cast<NSString*>(entries->objectAtIndex(0));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->utf8(), "note");
    ASSERT_NE(entry(1), nullptr);
    EXPECT_NE(entry(1)->objectForKey(std::string_view("x")), nullptr);
    EXPECT_EQ(text(2, "title"), "WLAN");
    EXPECT_NE(entry(2)->objectForKey(std::string_view("extra")), nullptr);
    EXPECT_EQ(text(3, "identifier"), "com.a.bluetooth");
  });
}

// Whatever makes the list unreadable, it is kept aside with one line before the new list replaces
// it: never wiped, as the store keeps its own.
TEST_F(FlipswitchTest, AListThatCannotBeReadIsKeptAsideBeforeItIsReplaced) {
  const std::filesystem::path list = folder.path() / "Library/Flipswitch/Switches.plist";
  // The folder is emptied in each pass of the loop, so the number at the end of the name is 1
  // every time.
  const std::string kept = list.string() + ".unreadable-1";
  // A list of switches whose file is larger than any list is read (sparse: no room on the disk).
  const std::string switchesXml =
      "<?xml version=\"1.0\"?><plist><array><dict><key>identifier</key><string>a</string>"
      "</dict></array></plist>";
  const std::uintmax_t tooLarge = foundation::kMaxReadFileSize + 1;
  // Four ways to be unreadable: no property list at all, a dictionary where an array is needed, an
  // empty file, and a valid list that is too long.
  for (const std::string& content : {std::string("not a property list"),
                                     std::string("<plist><dict/></plist>"), std::string(), switchesXml}) {
    const bool large = content == switchesXml;
    SCOPED_TRACE(large ? "past the size cap" : content);
    std::filesystem::remove_all(list.parent_path());
    std::filesystem::create_directories(list.parent_path());
    std::ofstream(list) << content;
    // Growing the file adds zero bytes after the text, up to one byte past the limit.
    if (large) std::filesystem::resize_file(list, tooLarge);
    // The capture surrounds the install alone, so the exact comparison also proves that it prints
    // one message and nothing more.
    testing::internal::CaptureStderr();
    install("com.a.wifi", "Wi-Fi");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "flipswitch: /Library/Flipswitch/Switches.plist cannot be read; its content is kept in "
              "/Library/Flipswitch/Switches.plist.unreadable-1\n");
    // Comparing the size is enough here and avoids loading more than `kMaxReadFileSize` bytes.
    if (large)
      EXPECT_EQ(std::filesystem::file_size(kept), tooLarge);
    else
      EXPECT_EQ(bytesOf(kept), content);
    settings->run([&] {
      device::dlopen(outside::kFlipswitchLibraryPath, device::kRTLDNow);
      // The new list starts from nothing: it holds the switch just installed, and `a` from the
      // oversized list is not carried over.
      EXPECT_EQ(FSSwitchPanel::sharedPanel()->switchIdentifiers()->count(), 1u);
    });
  }
}

// A switch that cannot be installed says which file and why, and leaves the list as it was.
TEST_F(FlipswitchTest, ASwitchThatCannotBeInstalledSaysWhy) {
  const std::filesystem::path list = folder.path() / "Library/Flipswitch/Switches.plist";
  install("com.a.wifi", "Wi-Fi");
  const std::string before = bytesOf(list);
  std::optional<std::string> failure;
  {
    // A property list cannot fit in 16 bytes, so writing the new one fails. The block lifts the
    // limit again before the rest of the test writes its much larger files.
    const test_support::FileSizeLimit limit(16);
    settings->run([&] { failure = outside::installFlipswitch("com.a.bluetooth", "Bluetooth"); });
  }
  EXPECT_EQ(failure, "/Library/Flipswitch/Switches.plist: File too large");
  EXPECT_EQ(bytesOf(list), before);

  // A list whose text repeats past what a reader takes from shared text is changed all the same:
  // the places past that bound hold copies of their own, as the XML form spells them out.
  const std::string longTitle(foundation::kMaxPropertyListRepeatedBytes / 2 + 1, 't');
  // Each title is just over half the bound: were the bound 10, a title would be 6 long, so one
  // repeat (6) fits and a second (12) does not. Hence three switches with the same title. This
  // stream truncates the old list, and the later ones append to it.
  std::ofstream(list) << "<plist><array>";
  for (const char* identifier : {"com.a.1", "com.a.2", "com.a.3"})
    std::ofstream(list, std::ios::app)
        << "<dict><key>identifier</key><string>" << identifier << "</string><key>title</key><string>"
        << longTitle << "</string></dict>";
  std::ofstream(list, std::ios::app) << "</array></plist>";
  settings->run([&] {
    failure = outside::installFlipswitch("com.a.bluetooth", "Bluetooth");
    ASSERT_NE(device::dlopen(outside::kFlipswitchLibraryPath, device::kRTLDNow), nullptr);
    const Ref<FSSwitchPanel> panel = FSSwitchPanel::sharedPanel();
    EXPECT_EQ(panel->switchIdentifiers()->count(), 4u);
    for (const char* identifier : {"com.a.1", "com.a.3"}) {
      const Ref<NSString> title = panel->titleForSwitchIdentifier(NSString::make(identifier));
      // Compared as a bool so that a failure prints the identifier and not the huge title; a null
      // title fails without being read.
      EXPECT_TRUE(title && title->utf8() == longTitle) << identifier;
    }
  });
  EXPECT_EQ(failure, std::nullopt);

  std::filesystem::remove(list);
  // A directory in the list's place is reported and left alone, unlike an unreadable file, which
  // is moved aside and replaced.
  std::filesystem::create_directory(list);
  settings->run([&] { failure = outside::installFlipswitch("com.a.bluetooth", "Bluetooth"); });
  EXPECT_EQ(failure, "/Library/Flipswitch/Switches.plist: Is a directory");
  EXPECT_TRUE(std::filesystem::is_directory(list));
}

// Devices on one folder installing at once each keep the others' switches: the list is read,
// changed and replaced under its lock.
TEST_F(FlipswitchTest, InstallersInSeparateOsProcessesKeepEachOthersSwitches) {
  constexpr int kInstallers = 8, kRounds = 3;
  for (int round = 0; round < kRounds; ++round) {
    // The pipe is a starting gate: each child blocks in a read until the parent closes its write
    // end, which happens after the last fork, so the installs overlap as much as possible.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> installers;
    for (int i = 0; i < kInstallers; ++i) {
      // Real OS processes share no memory, so a mutex inside the program could not keep them
      // apart; the lock has to work between processes.
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        ::close(start[1]);
        // The child has just closed its own copy of the write end. The read reports end of file
        // once no write end is open, so a copy left open here would block it forever.
        char go;
        (void)::read(start[0], &go, 1);  // all start when the parent closes its end
        const std::string identifier = "com.s." + std::to_string(round) + "." + std::to_string(i);
        // The exit status alone carries this back to the parent. `_exit` runs no destructors or
        // exit handlers, so the child does not tear down the fixture it shares with the parent's
        // test.
        bool installed = false;
        settings->run([&] { installed = !outside::installFlipswitch(identifier, identifier); });
        ::_exit(installed ? 0 : 1);
      }
      installers.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);
    // Waits for every child before the next round, so no installer is still running when the
    // switches are counted.
    for (const pid_t child : installers) {
      int status = 0;
      ::waitpid(child, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
  }
  settings->run([&] {
    device::dlopen(outside::kFlipswitchLibraryPath, device::kRTLDNow);
    // Identifiers differ across rounds, from `com.s.0.0` to `com.s.2.7`, so the list must reach 8
    // * 3 = 24. An update lost between two installers would leave fewer.
    EXPECT_EQ(FSSwitchPanel::sharedPanel()->switchIdentifiers()->count(), std::size_t{kInstallers * kRounds});
  });
}

}  // namespace
}  // namespace device_test
