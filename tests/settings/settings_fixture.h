// A device with the settings bundle installed and the Settings app open on the bundle's root
// page, with helpers to reach the page on top, the alert shown and the posts made.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/corefoundation/notification_log.h"
#include "platform/device/device.h"
#include "platform/hosts/settings_app.h"
#include "tests/support/temp_folder.h"
#include "tools/drivers/device_options.h"
#include "tools/drivers/page_inspector.h"

namespace settings_test {

using objc::Ref;

// What every settings page posts after a stored change, as the post log prints it.
inline const std::string kSettingsPost = "darwin com.tarnwick.velumo2.settings";

class SettingsTest : public ::testing::Test {
 protected:
  // Boots the device (a pad when asked) and opens the bundle's entry.
  void boot(device::Idiom idiom = device::Idiom::Phone) {
    device = std::make_unique<device::Device>(drivers::deviceOptions(
        folder.path(),
        {.pad = idiom == device::Idiom::Pad, .installed = {.hookLibraries = false, .quickEdit = false}}));
    settings = device->launch(device::kSettingsBundleId);
    ASSERT_NE(settings, nullptr);
    scope = std::make_unique<device::ProcessScope>(*settings);
    ASSERT_TRUE(hosts::settingsRootList()->openEntryOfBundle("Velumo"));
    device->postLog().takeNew();
  }
  void TearDown() override {
    scope.reset();
    device.reset();
  }

  Ref<preferences::PSListController> topPage() {
    return objc::ref_dynamic_cast<preferences::PSListController>(
        hosts::settingsNavigation()->topViewController());
  }
  // Opens the root page's link titled `title` and answers the page it pushed.
  Ref<preferences::PSListController> open(const std::string& title) {
    EXPECT_TRUE(drivers::tapRow(topPage(), title)) << title;
    return topPage();
  }
  Ref<uikit::UIViewController> presented() { return hosts::settingsNavigation()->presentedViewController(); }
  std::vector<corefoundation::PostRecord> posts() { return device->postLog().takeNew(); }
  // The posts since the last look, one line each as the post log describes them; without the
  // keyboard's own where a fixture types into fields and looks only at the system's posts.
  std::vector<std::string> postLines() {
    std::vector<std::string> lines;
    for (const corefoundation::PostRecord& record : posts()) {
      std::string line = corefoundation::describe(record);
      if (!leaveOutKeyboardPosts || line.find("UIKeyboard") == std::string::npos) lines.push_back(line);
    }
    return lines;
  }
  bool leaveOutKeyboardPosts = false;

  test_support::TempFolder folder{"velumo-settings-test"};
  std::unique_ptr<device::Device> device;
  device::Process* settings = nullptr;
  std::unique_ptr<device::ProcessScope> scope;
};

}  // namespace settings_test
