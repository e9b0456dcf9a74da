// A device on a fresh temporary folder with the Phone, Camera and UIKit hook libraries installed
// (with the system files and shared resources they read) but not the settings bundle or Quick
// Edit, a way to write the store file as a test wants it (or leave it missing, or make it
// unreadable), and the host apps' read-outs.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <source_location>
#include <string>

#include "hooks/camera/state.h"
#include "hooks/phone/state.h"
#include "platform/corefoundation/notification_functions.h"
#include "platform/device/device.h"
#include "platform/hosts/camera_app.h"
#include "platform/hosts/phone_app.h"
#include "store/names.h"
#include "tests/device/device_fixture.h"
#include "tools/drivers/device_options.h"

namespace hook_test {

using device_test::TempFolder;

// What the store file holds: the master switch when present, area dictionaries of booleans, and
// strings in those dictionaries.
struct StoreContent {
  std::optional<bool> master;
  std::map<std::string, std::map<std::string, bool>> areas;
  std::map<std::string, std::map<std::string, std::string>> texts = {};
};

class HookLibraryTest : public ::testing::Test {
 protected:
  explicit HookLibraryTest(device::Idiom idiom = device::Idiom::Phone, bool tapticEngine = true) {
    device = std::make_unique<device::Device>(
        drivers::deviceOptions(folder.path(), {.pad = idiom == device::Idiom::Pad,
                                               .tapticEngine = tapticEngine,
                                               .installed = {.settingsBundle = false, .quickEdit = false}}));
  }

  std::filesystem::path storeFile() const { return folder.path() / (store::kStoreFilePath + 1); }

  // Writes the store file (XML form, which readers take as well as the binary form).
  void writeStore(const StoreContent& content) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    auto boolean = [](bool value) { return value ? "<true/>" : "<false/>"; };
    if (content.master)
      xml += "<key>" + std::string(store::kEnableKey) + "</key>" + boolean(*content.master) + "\n";
    std::set<std::string> areas;
    for (const auto& [area, keys] : content.areas) areas.insert(area);
    for (const auto& [area, keys] : content.texts) areas.insert(area);
    for (const std::string& area : areas) {
      xml += "<key>" + area + "</key>\n<dict>\n";
      if (auto flags = content.areas.find(area); flags != content.areas.end())
        for (const auto& [key, value] : flags->second)
          xml += "<key>" + key + "</key>" + boolean(value) + "\n";
      if (auto texts = content.texts.find(area); texts != content.texts.end())
        for (const auto& [key, value] : texts->second)
          xml += "<key>" + key + "</key><string>" + value + "</string>\n";
      xml += "</dict>\n";
    }
    writeStoreBytes(xml + "</dict>\n</plist>\n");
  }
  void writeStoreBytes(const std::string& bytes) {
    std::filesystem::create_directories(storeFile().parent_path());
    std::ofstream(storeFile(), std::ios::binary | std::ios::trunc) << bytes;
  }

  // A Darwin post from the device itself; delivered when the run loops next turn.
  void postDarwin(const char* name) {
    device->darwinCenter().post(nullptr, name, nullptr, nullptr, true, false);
  }
  void postAndDeliver(const char* name) {
    postDarwin(name);
    device->runDue();
  }

  template <class State>
  std::uint32_t loaderRuns(device::Process* process) {
    return process->run([] { return hook_scheme::hookState<State>().loaderRuns; });
  }

  device::Process* launchPhone() { return device->launch(device::kPhoneBundleId); }
  device::Process* launchCamera() { return device->launch(device::kCameraBundleId); }

  hosts::PhoneReadout phoneShows() {
    return device->process(device::kPhoneBundleId)->run([] { return hosts::phoneReadout(); });
  }
  hosts::CameraReadout cameraShows() {
    return device->process(device::kCameraBundleId)->run([] { return hosts::cameraReadout(); });
  }
  // A user action in the Camera app, one of camera_app.h's (hosts::cameraCapture, or a lambda calling
  // one with its argument); fails the test, naming the caller's line, when the app cannot do it.
  template <class F>
  void inCamera(F&& action, std::source_location caller = std::source_location::current()) {
    const bool done = device->process(device::kCameraBundleId)->run(action);
    EXPECT_TRUE(done) << "the Camera app could not do the action of line " << caller.line();
  }
  bool* shouldTake() { return device->process(device::kCameraBundleId)->symbol<bool>("kShouldTake"); }

  TempFolder folder;
  std::unique_ptr<device::Device> device;
};

// Store contents used across the tests.
inline std::map<std::string, bool> everyPhoneKey(bool value) {
  return {{"userDisablesFavoritesTab", value}, {"userDisablesRecentsTab", value},
          {"userDisablesKeypadTab", value},    {"userDisablesContactsTab", value},
          {"userDisablesVoicemailTab", value}, {"userDisablesCellularLogs", value},
          {"userDisablesFTAudioLogs", value},  {"userDisablesFTVideoLogs", value},
          {"userDisablesTPPartyLogs", value}};
}
inline std::map<std::string, bool> everyCameraKey(bool value) {
  return {{"userSetAlwaysHDROn", value}, {"userWantsFlashWarning", value}, {"userRequestsTapTapFlip", value}};
}

}  // namespace hook_test
