// The Flipswitch stand-in: dlopen switches its class on only where its file is, and the panel
// answers the switches installed on the device.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/device/dlopen.h"
#include "platform/outside/flipswitch_panel.h"
#include "platform/uikit/uikit.h"
#include "tests/device/device_fixture.h"

namespace device_test {
namespace {

using foundation::NSString;
using outside::FSSwitchPanel;

class FlipswitchTest : public DeviceTest {
 protected:
  FlipswitchTest() {
    device::DeviceOptions o = options();
    o.bundles = {outside::flipswitchLibrary()};
    device = std::make_unique<device::Device>(std::move(o));
    settings = device->launch(device::kSettingsBundleId);
  }
  void install(const char* identifier, const char* title) {
    settings->run([&] { ASSERT_TRUE(outside::installFlipswitch(identifier, title)); });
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
    EXPECT_EQ(device::dlopen("/usr/lib/../lib/libflipswitch.dylib", device::kRTLDLazy), handle);
    EXPECT_EQ(device::dlopen("/usr/lib/libnothing.dylib", device::kRTLDNow), nullptr);
    EXPECT_NE(objc_getClass("FSSwitchPanel"), nullptr);
  });
  const auto& calls = settings->dlopenCalls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].path, outside::kFlipswitchLibraryPath);
  EXPECT_EQ(calls[0].mode, device::kRTLDNow);
  EXPECT_FALSE(calls[0].loaded);
  EXPECT_TRUE(calls[1].loaded);
  EXPECT_EQ(calls[2].mode, device::kRTLDLazy);
  EXPECT_FALSE(calls[3].loaded);
  // Another process has not opened it.
  device::Process* phone = device->launch(device::kPhoneBundleId);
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
    ASSERT_EQ(identifiers->count(), 2u);
    EXPECT_EQ(static_cast<NSString*>(identifiers->objectAtIndex(0))->utf8(), "com.a.wifi");
    EXPECT_EQ(static_cast<NSString*>(identifiers->objectAtIndex(1))->utf8(), "com.a.bluetooth");
    auto* typed = static_cast<FSSwitchPanel*>(panel.get());
    EXPECT_EQ(typed->titleForSwitchIdentifier(NSString::make("com.a.wifi"))->utf8(), "WLAN");
    EXPECT_EQ(typed->titleForSwitchIdentifier(NSString::make("missing")), nullptr);

    Ref<uikit::UIImage> glyph =
        typed->imageOfSwitchState(1, 0, 2, NSString::make("com.a.bluetooth"), nullptr);
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->pixelWidth(), 58);
    EXPECT_EQ(glyph->pixel(0, 0).alpha, 0) << "corners are clear";
    EXPECT_GT(glyph->pixel(29, 29).alpha, 0) << "the glyph has a body";
    EXPECT_EQ(typed->imageOfSwitchState(1, 0, 2, NSString::make("missing"), nullptr), nullptr);
  });
}

TEST_F(FlipswitchTest, ABrokenSwitchListReadsAsNoSwitches) {
  install("com.a.wifi", "Wi-Fi");
  std::ofstream(folder.path() / "Library/Flipswitch/Switches.plist") << "not a property list";
  settings->run([&] {
    device::dlopen(outside::kFlipswitchLibraryPath, device::kRTLDNow);
    EXPECT_EQ(FSSwitchPanel::sharedPanel()->switchIdentifiers()->count(), 0u);
  });
}

}  // namespace
}  // namespace device_test
