// The scheme both libraries share: which processes load them, what a reload keeps or clears, and
// how reloads reach a suspended host.
#include "tests/hooks/hook_fixture.h"

namespace hook_test {
namespace {

using velumo_camera::State;
using PhoneState = velumo_phone::State;

std::string tabs(const hosts::PhoneReadout& readout) {
  std::string text;
  for (hosts::PhoneTab tab : readout.tabs)
    text += std::string(text.empty() ? "" : " ") + hosts::phoneTabName(tab);
  return text;
}

// Whether a fresh application object's dialer answer is YES, asked in the Phone process.
bool dialerShown(device::Process* phone) {
  return phone->run([] {
    return objc::send<objc::BOOL>(objc::alloc<hosts::MobilePhoneApplication>(), hosts::msg::showsPhoneDialer);
  });
}

class HookSchemeTest : public HookLibraryTest {};

TEST_F(HookSchemeTest, EachLibraryLoadsOnlyIntoItsOwnApp) {
  device::Process* phone = launchPhone();
  device::Process* camera = launchCamera();
  device::Process* settings = device->launch(device::kSettingsBundleId);
  device::Process* springboard = device->launch(device::kSpringBoardBundleId);

  // Velumo_UIKit's filter list names UIKit itself, so it goes into every app.
  EXPECT_EQ(phone->loadedLibraries(), (std::vector<std::string>{"Velumo_Phone", "Velumo_UIKit"}));
  EXPECT_EQ(camera->loadedLibraries(), (std::vector<std::string>{"Velumo_Camera", "Velumo_UIKit"}));
  EXPECT_EQ(settings->loadedLibraries(), std::vector<std::string>{"Velumo_UIKit"});
  EXPECT_EQ(springboard->loadedLibraries(), std::vector<std::string>{"Velumo_UIKit"});
  EXPECT_NE(camera->symbol<bool>("kShouldTake"), nullptr);
  EXPECT_EQ(phone->symbol<bool>("kShouldTake"), nullptr);
  // Each library's state was made only where it was loaded.
  EXPECT_EQ(loaderRuns<PhoneState>(phone), 1u);
  EXPECT_EQ(loaderRuns<State>(phone), 0u);
  EXPECT_EQ(loaderRuns<State>(camera), 1u);
  EXPECT_EQ(loaderRuns<PhoneState>(camera), 0u);
}

// A removed area key: Phone turns the flag NO, Camera keeps it. A removed master switch is kept by
// both. Each reload acts on the very next hook call. (A reload reaches an app while it is in front.)
TEST_F(HookSchemeTest, ReloadKeepsOrClearsRemovedKeys) {
  writeStore({true,
              {{store::kPhoneDefaults, {{"userDisablesKeypadTab", true}}},
               {store::kCameraDefaults, {{"userSetAlwaysHDROn", true}}}}});
  launchCamera();
  inCamera([] { return hosts::cameraChooseHDRMode(0); });
  EXPECT_EQ(cameraShows().hdrMode, 1);
  device::Process* phone = launchPhone();
  EXPECT_FALSE(dialerShown(phone));

  // Both keys and the master switch removed; an unrelated key keeps each area dictionary present.
  writeStore({std::nullopt,
              {{store::kPhoneDefaults, {{"userDisablesFavoritesTab", false}}},
               {store::kCameraDefaults, {{"userWantsFlashWarning", false}}}}});
  postDarwin(store::notification::kSettingsPhone);
  postDarwin(store::notification::kSettingsCamera);
  launchPhone();
  EXPECT_TRUE(dialerShown(phone)) << "Phone clears a removed key";
  launchCamera();
  inCamera([] { return hosts::cameraChooseHDRMode(0); });
  EXPECT_EQ(cameraShows().hdrMode, 1) << "Camera keeps a removed key, and the master switch stays on";

  // The master switch, removed after YES, stays YES in Phone too.
  writeStore({std::nullopt, {{store::kPhoneDefaults, {{"userDisablesKeypadTab", true}}}}});
  postDarwin(store::notification::kSettingsPhone);
  launchPhone();
  EXPECT_FALSE(dialerShown(phone));
  EXPECT_EQ(loaderRuns<PhoneState>(phone), 3u);
}

TEST_F(HookSchemeTest, UnreadableStoreFileChangesNoFlag) {
  writeStore({true, {{store::kPhoneDefaults, {{"userDisablesKeypadTab", true}}}}});
  device::Process* phone = launchPhone();
  ASSERT_FALSE(dialerShown(phone));

  for (const char* bytes : {"not a property list", "<plist version=\"1.0\"><array/></plist>"}) {
    SCOPED_TRACE(bytes);
    writeStoreBytes(bytes);
    postAndDeliver(store::notification::kSettingsPhone);
    EXPECT_FALSE(dialerShown(phone)) << "an unreadable file is not a file without keys";
  }
  std::filesystem::remove(storeFile());
  postAndDeliver(store::notification::kSettingsPhone);
  EXPECT_FALSE(dialerShown(phone));
  EXPECT_EQ(loaderRuns<PhoneState>(phone), 4u);
}

// Many posts while the Phone app is in the background reach it once, when it comes back; the tab
// bar it builds then already follows the new file.
TEST_F(HookSchemeTest, PostsWhileSuspendedCoalesceIntoOneReloadAtResume) {
  device::Process* phone = launchPhone();
  ASSERT_EQ(loaderRuns<PhoneState>(phone), 1u);
  device::Process* camera = launchCamera();
  ASSERT_TRUE(phone->isSuspended());

  writeStore({true, {{store::kPhoneDefaults, {{"userDisablesRecentsTab", true}}}}});
  for (int i = 0; i < 5; ++i)
    camera->run([] { corefoundation::notify_post(store::notification::kSettingsPhone); });
  device->advance(1);
  EXPECT_EQ(loaderRuns<PhoneState>(phone), 1u);
  EXPECT_EQ(tabs(phoneShows()), "Favorites Recents Contacts Keypad Voicemail");

  launchPhone();
  EXPECT_EQ(loaderRuns<PhoneState>(phone), 2u);
  EXPECT_EQ(tabs(phoneShows()), "Favorites Contacts Keypad Voicemail");
  // Only the library's own name reloads it.
  postAndDeliver(store::notification::kSettings);
  postAndDeliver(store::notification::kSettingsCamera);
  EXPECT_EQ(loaderRuns<PhoneState>(phone), 2u);
}

}  // namespace
}  // namespace hook_test
