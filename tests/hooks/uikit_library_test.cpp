// Velumo_UIKit in the host apps: what the status bar, the keyboard, the tables and the Settings
// app's own pages show for each store file, per process, and what reaches a running app.
#include "hooks/uikit/state.h"
#include "platform/hosts/settings_app.h"
#include "platform/hosts/settings_classes.h"
#include "platform/hosts/uikit_app.h"
#include "platform/uikit/keyboard.h"
#include "platform/uikit/taptic_engine.h"
#include "store/keys.h"
#include "tests/hooks/hook_fixture.h"
#include "tools/drivers/page_inspector.h"

namespace hook_test {
namespace {

using objc::Ref;

class UIKitLibraryTest : public HookLibraryTest {
 protected:
  // Passing false builds a device without a Taptic Engine. The idiom is a phone in both cases.
  explicit UIKitLibraryTest(bool tapticEngine = true) : HookLibraryTest(device::Idiom::Phone, tapticEngine) {}

  uikit::StatusBarReadout statusBar(device::Process* process) {
    return process->run([] { return *hosts::statusBarReadout(); });
  }
  // Raises the keyboard, touches each key of `keys`, and answers whether the keyboard showed its
  // dictation key and which feedbacks were actuated.
  std::pair<bool, std::vector<int>> typeOnKeyboard(device::Process* process, std::string_view keys) {
    // The whole exchange runs in one visit to the process, because the active keyboard and the
    // recorded actuations belong to the app being tested. The dictation key is read before the
    // keyboard is lowered, while there is still a layout to ask.
    return process->run([&] {
      EXPECT_TRUE(hosts::raiseKeyboard());
      Ref<uikit::UIKeyboardLayoutStar> keyboard = uikit::UIKeyboardLayoutStar::active();
      keyboard->simulateKeys(keys);
      const bool dictation = keyboard->showsDictationKey();
      hosts::lowerKeyboard();
      return std::make_pair(dictation, uikit::_UITapticEngine::takeActuations());
    });
  }
};

// Writes switches and texts to the same status bar area with the master switch on. With both maps
// empty the area dictionary is still named, which tests an area without keys and not a missing
// area.
StoreContent carrierStore(std::map<std::string, bool> switches,
                          std::map<std::string, std::string> texts = {}) {
  return {true,
          {{store::kStatusBarDefaults, std::move(switches)}},
          {{store::kStatusBarDefaults, std::move(texts)}}};
}

// `service` is the string the device reports and `shown` is the text expected in the status bar
// after the hook has seen it.
struct CarrierCase {
  const char* name;
  StoreContent store;
  const char* service;
  const char* shown;
};

TEST_F(UIKitLibraryTest, CarrierTextFollowsTheFirstMatchingSwitch) {
  using namespace store;
  // Used twice: with the master switch off, to show that it overrules all four switches, and with
  // it on, to show which switch wins when several could apply.
  const std::map<std::string, bool> allOn{{store::key::kUsesCustomCarrierText.key, true},
                                          {store::key::kUserRequestsCustomWifiCallingString.key, true},
                                          {store::key::kUserRequestsCustomSearchingString.key, true},
                                          {store::key::kUserRequestsCustomNoServiceString.key, true}};
  // The rows fix the order of the choices. For service "Home" with both switches on, the stored
  // Wi-Fi text "Home" is recognised first, so the carrier text "Acme" is not used. For "No
  // Service" with all switches on, the no-service text wins over "Acme", and since none is stored
  // its default, "No Service", is shown.
  const CarrierCase cases[] = {
      {"master off: unchanged", {false, {{kStatusBarDefaults, allOn}}}, "Carrier Wi-Fi", "Carrier Wi-Fi"},
      {"no switch on: unchanged", carrierStore({}), "Carrier", "Carrier"},
      {"carrier on, no text stored", carrierStore({{store::key::kUsesCustomCarrierText.key, true}}),
       "Carrier", "Velumo"},
      {"carrier on, stored text",
       carrierStore({{store::key::kUsesCustomCarrierText.key, true}},
                    {{store::key::kUserCustomCarrierText.key, "Acme"}}),
       "Carrier", "Acme"},
      {"Wi-Fi calling with its own switch off takes the carrier text",
       carrierStore({{store::key::kUsesCustomCarrierText.key, true}},
                    {{store::key::kUserCustomCarrierText.key, "Acme"}}),
       "Carrier Wi-Fi", "Acme"},
      {"WiFi spelling counts as Wi-Fi calling",
       carrierStore({{store::key::kUserRequestsCustomWifiCallingString.key, true}},
                    {{store::key::kUserCustomWifiCarrierText.key, "Home"}}),
       "CarrierWiFi", "Home"},
      {"a service equal to the Wi-Fi text counts as Wi-Fi calling",
       carrierStore({{store::key::kUserRequestsCustomWifiCallingString.key, true},
                     {store::key::kUsesCustomCarrierText.key, true}},
                    {{store::key::kUserCustomWifiCarrierText.key, "Home"},
                     {store::key::kUserCustomCarrierText.key, "Acme"}}),
       "Home", "Home"},
      {"no service wins over the carrier text",
       carrierStore(allOn, {{store::key::kUserCustomCarrierText.key, "Acme"}}), "No Service", "No Service"},
      {"searching with a stored text",
       carrierStore({{store::key::kUserRequestsCustomSearchingString.key, true}},
                    {{store::key::kUserCustomSearchingText.key, "Looking"}}),
       "Searching...", "Looking"},
      {"searching with its switch off: unchanged",
       carrierStore({{store::key::kUserRequestsCustomNoServiceString.key, true}}), "Searching...",
       "Searching..."},
  };
  for (const CarrierCase& c : cases) {
    SCOPED_TRACE(c.name);
    writeStore(c.store);
    // Each row needs a new process. Flags are loaded at launch and a removed key keeps its old
    // value in a running app, so a surviving process would carry switches from one row into the
    // next.
    device::Process* phone = launchPhone();
    // Set after the launch, so the library is already loaded when the service text arrives.
    device->setServiceString(c.service);
    EXPECT_EQ(statusBar(phone).carrier, c.shown);
    device->terminate(device::kPhoneBundleId);
  }
}

// All five switches are on in both rounds, so the master switch alone decides the results. With it
// off, each reading must be the host's own value.
TEST_F(UIKitLibraryTest, TimeWeightBreadcrumbKeyboardAndSeparatorsFollowTheMasterSwitch) {
  for (bool master : {false, true}) {
    SCOPED_TRACE(master);
    writeStore({master,
                {{store::kStatusBarDefaults,
                  {{store::key::kUserRequestsUnboldStatusBar.key, true},
                   {store::key::kUserDisablesBreadcrumbs.key, true}}},
                 {store::kSystemWideDefaults,
                  {{store::key::kUserHidesKeyboardDictationKey.key, true},
                   {store::key::kUserRequestsKeyboardHaptics.key, true},
                   {store::key::kUserHidesTableSeperators.key, true}}}}});
    // The second argument names the app the camera is opened from, which is what gives the status
    // bar its "Phone" breadcrumb. Without it there would be nothing for the breadcrumb switch to
    // hide.
    device::Process* camera = device->launch(device::kCameraBundleId, device::kPhoneBundleId);
    const uikit::StatusBarReadout bar = statusBar(camera);
    EXPECT_EQ(bar.timeStyle, master ? 0 : 1);
    EXPECT_EQ(bar.timeBold, !master);
    EXPECT_EQ(bar.breadcrumb, master ? "" : "Phone");

    const auto [dictation, actuations] = typeOnKeyboard(camera, "abc");
    EXPECT_EQ(dictation, !master);
    // One actuation is expected for each key touched, so "abc" gives three entries of 1001 with
    // the master switch on and an empty list with it off.
    const std::vector<int> expected = master ? std::vector<int>(3, 1001) : std::vector<int>();
    EXPECT_EQ(actuations, expected);

    const std::pair<long, bool> separators = camera->run([] {
      Ref<uikit::UITableView> table = uikit::UITableView::make({}, uikit::UITableViewStyleGrouped);
      Ref<uikit::UITableViewCell> cell =
          uikit::UITableViewCell::make(uikit::UITableViewCellStyleDefault, nullptr);
      // Asks explicitly for a visible separator. With the flag on, the cell must still report it
      // as hidden, so the hook has to override the value passed in and not merely change a
      // default.
      cell->setSeparatorHidden(false);
      return std::make_pair(static_cast<long>(table->separatorStyle()), cell->separatorHidden());
    });
    EXPECT_EQ(separators.first, master ? 0 : 1);
    EXPECT_EQ(separators.second, master);
    // Ends the process so that the next round loads the rewritten store from the start.
    device->terminate(device::kCameraBundleId);
  }
}

// A table styled while separators were hidden stored no style, so it keeps none afterwards.
TEST_F(UIKitLibraryTest, TableMadeWhileSeparatorsWereHiddenKeepsNone) {
  // The flag has to be on before the table is made, since the outcome depends on what the table
  // stored at that moment.
  writeStore({true, {{store::kSystemWideDefaults, {{store::key::kUserHidesTableSeperators.key, true}}}}});
  device::Process* phone = launchPhone();
  Ref<uikit::UITableView> table =
      phone->run([] { return uikit::UITableView::make({}, uikit::UITableViewStylePlain); });
  // Writes false instead of leaving the key out. In a running app a removed key keeps its flag, so
  // leaving it out would not turn hiding off and the final check would prove nothing.
  writeStore({true, {{store::kSystemWideDefaults, {{store::key::kUserHidesTableSeperators.key, false}}}}});
  postAndDeliver(store::notification::kSettingsUIKit);
  EXPECT_EQ(phone->run([&] { return static_cast<long>(table->separatorStyle()); }), 0);
  // Drops the reference inside the process that made the table, before the test's own variable
  // goes out of scope outside it.
  phone->run([&] { table = nullptr; });
}

class NoTapticEngineTest : public UIKitLibraryTest {
 protected:
  NoTapticEngineTest() : UIKitLibraryTest(false) {}
};

// The haptics flag is on, so the empty list comes from the missing engine and not from a switch
// that is off. The second check shows why: `UIDevice` does not respond to `_tapticEngine` here, so
// the selector cannot be sent without asking first.
TEST_F(NoTapticEngineTest, HapticsOnADeviceWithoutAnEngineDoNothing) {
  writeStore({true, {{store::kSystemWideDefaults, {{store::key::kUserRequestsKeyboardHaptics.key, true}}}}});
  device::Process* phone = launchPhone();
  EXPECT_TRUE(typeOnKeyboard(phone, "ab").second.empty());
  EXPECT_FALSE(phone->run(
      [] { return objc::respondsToSelector(uikit::UIDevice::currentDevice(), uikit::msg::_tapticEngine); }));
}

// Each process loads and keeps its own flags: a removed key stays set where it was loaded and is
// clear in a process started after. Only the Darwin ".settings.uikit" makes a running app reload.
TEST_F(UIKitLibraryTest, FlagsLiveInEachProcessAndReloadOnlyOnTheirDarwinName) {
  writeStore({true, {{store::kStatusBarDefaults, {{store::key::kUserRequestsUnboldStatusBar.key, true}}}}});
  device::Process* phone = launchPhone();
  // Swaps one key for the other, which lets a single reload show two things: the new key is picked
  // up and the removed one is kept.
  writeStore({true, {{store::kStatusBarDefaults, {{store::key::kUsesCustomCarrierText.key, true}}}}});
  // The right name on the distributed centre, followed by the wrong name on the Darwin centre.
  // Neither may reload the app, so the carrier text stays "Carrier" although the file already asks
  // for a custom one.
  device->distributedCenter().post(nullptr, store::notification::kSettingsUIKit, nullptr, nullptr, true,
                                   false);
  postAndDeliver(store::notification::kSettings);
  device->setServiceString("Carrier");
  EXPECT_EQ(statusBar(phone).carrier, "Carrier");

  postAndDeliver(store::notification::kSettingsUIKit);
  // The service string is set again after the reload, so the text passes through the hook with the
  // newly loaded flag.
  device->setServiceString("Carrier");
  EXPECT_EQ(statusBar(phone).carrier, "Velumo");
  EXPECT_EQ(statusBar(phone).timeStyle, 0) << "the removed key keeps its flag in the running app";

  device::Process* camera = launchCamera();
  EXPECT_EQ(statusBar(camera).timeStyle, 1) << "a new process never saw the removed key";
  EXPECT_EQ(statusBar(camera).carrier, "Velumo");
}

// All the switches are absent, yet the texts are loaded, so loading a text does not depend on its
// switch. After the key is removed "Acme" remains, while the three texts that were never stored
// hold their defaults.
TEST_F(UIKitLibraryTest, ExportedTextsHoldTheirLastLoadedValue) {
  writeStore(carrierStore({}, {{store::key::kUserCustomCarrierText.key, "Acme"}}));
  device::Process* phone = launchPhone();
  writeStore(carrierStore({}));
  postAndDeliver(store::notification::kSettingsUIKit);
  const std::pair<const char*, const char*> texts[] = {{"kCustomCarrierText", "Acme"},
                                                       {"kCustomWifiCarrierText", "Velumo"},
                                                       {"kCustomSearchingCarrierText", "Searching..."},
                                                       {"kCustomNoServiceCarrierText", "No Service"}};
  for (const auto& [symbol, text] : texts) {
    // The symbol is the library's variable itself, a `Ref`, so the first dereference reaches the
    // reference and the arrow then reaches the string.
    auto* exported = phone->symbol<Ref<foundation::NSString>>(symbol);
    ASSERT_NE(exported, nullptr) << symbol;
    EXPECT_EQ((*exported)->utf8(), text) << symbol;
  }
}

class SettingsAppTest : public UIKitLibraryTest {
 protected:
  // The root list as the command-line device prints it.
  std::string rootShows(device::Process* settings) {
    return settings->run(
        [] { return drivers::renderPage(drivers::shownSections(hosts::settingsRootList())); });
  }
  hosts::PasscodeReadout passcodeShows(device::Process* settings) {
    // A fresh controller is made on each call and initialised by a message send, the route on
    // which replaced methods take effect. The readout therefore follows the flags of the process
    // as they are now.
    return settings->run([] {
      auto page = objc::ref_cast<hosts::PSPasscodeController>(
          objc::send(objc::alloc<hosts::PSPasscodeController>(), hosts::msg::init));
      return page->readout();
    });
  }
};

TEST_F(SettingsAppTest, SettingsHooksActInSettingsOnly) {
  // The root list as the host builds it, with no store file. With the switches on, the badge on
  // "General" goes, and so do the "Apps" group and its link, while the empty group before it
  // stays.
  const char* hostRoot =
      "group \"\"\nlink \"General\" badge=1\nlink \"Passcode\"\ngroup \"\"\ngroup \"Apps\"\nlink \"Example "
      "App\"\n";
  device::Process* settings = device->launch(device::kSettingsBundleId);
  EXPECT_EQ(rootShows(settings), hostRoot);
  EXPECT_FALSE(passcodeShows(settings).dots);
  EXPECT_EQ(passcodeShows(settings).count, 4u);
  device->terminate(device::kSettingsBundleId);

  writeStore({true,
              {{store::kPreferenceDefaults,
                {{store::key::kUserRequestsDisablingAppSpecs.key, true},
                 {store::key::kUserRequestsRemovingSoftwareBadge.key, true},
                 {store::key::kUserRequests103PasscodeDash.key, true}}}}});
  // Launched again after the store is written, because the first Settings process had started
  // without these flags.
  settings = device->launch(device::kSettingsBundleId);
  EXPECT_EQ(rootShows(settings), "group \"\"\nlink \"General\"\nlink \"Passcode\"\ngroup \"\"\n");
  const hosts::PasscodeReadout passcode = passcodeShows(settings);
  EXPECT_TRUE(passcode.dots);
  EXPECT_EQ(passcode.count, 4u);
  // A saved original that is not null shows that the badge hook was installed in this process. It
  // is the counterpart of the null pointers expected in Phone below.
  EXPECT_TRUE(settings->run(
      [] { return hook_scheme::hookState<velumo_uikit::State>().badgeWithInteger != nullptr; }));

  device::Process* phone = launchPhone();
  // `removeBadges` is true, so the library did load the store in Phone. The null pointers then
  // mean that the hook steps themselves were limited to Settings, not that the flags were missing.
  EXPECT_TRUE(phone->run([] {
    const auto& s = hook_scheme::hookState<velumo_uikit::State>();
    return s.removeBadges && !s.badgeWithInteger && !s.badgedCellLayoutSubviews &&
           !s.loadThirdPartySpecifiers;
  })) << "loaded, with the flags on, but never hooked outside Settings";
}

// A field without entry fields has no dash to take a frame from: it is left as it is.
TEST_F(SettingsAppTest, PasscodeFieldWithoutDashesIsLeftAlone) {
  // The dash switch is on, so the hook has its reason to act, and only the field's zero entries
  // can stop it. The forced layout gives it the chance, and a subview count of 0 shows that
  // nothing was added.
  writeStore({true, {{store::kPreferenceDefaults, {{store::key::kUserRequests103PasscodeDash.key, true}}}}});
  device::Process* settings = device->launch(device::kSettingsBundleId);
  const std::size_t shown = settings->run([] {
    Ref<hosts::PSPasscodeField> field = hosts::PSPasscodeField::make(0);
    field->layoutIfNeeded();
    return field->subviews().size();
  });
  EXPECT_EQ(shown, 0u);
}

}  // namespace
}  // namespace hook_test
