// The eight plain switch pages, opened as a person opens them: their rows as shown, the key each
// switch stores, the notifications each change posts, the Weather page on a pad, and the pages
// whose bundle row lists are missing or broken.
#include <filesystem>
#include <fstream>

#include "platform/corefoundation/preferences.h"
#include "platform/objc/hooking.h"
#include "settings/shell/messages.h"
#include "store/store.h"
#include "tests/settings/settings_fixture.h"

namespace settings_test {
namespace {

using foundation::NSDictionary;

// The orientation page's switches are kept under this preferences domain, apart from the store
// that the area pages write to.
constexpr char kOrientationDomain[] = "com.tarnwick.velumo2.orientation";

// One page with everything the table-driven tests need. The first test compares `rows`; the second
// flips each entry of `switches` and checks `posts` and the stored key.
struct PageCase {
  std::vector<std::string> path;  // link titles tapped from the root page
  // The name of the page's dictionary at the top level of the store file; it differs from case to
  // case, which the count at the end of the switch test relies on.
  const char* dictionary;
  // These are the switches that get flipped, not always all that are shown: App Hide lists three
  // of its eighteen.
  std::vector<std::pair<std::string, std::string>> switches;  // title, key
  std::vector<std::string> posts;                             // after every change, in order
  std::string rows;                                           // as shown on a fresh store
};

// The table is built on the first call and then shared by reference. `rows` is text as
// `renderPage` gives it: one line for each group and row, with a group's footer indented below its
// rows. Adjacent literals join into one string, so only `\n` ends a line; a break inside a footer
// is just source layout.
const std::vector<PageCase>& pageCases() {
  static const std::vector<PageCase> cases = {
      {{"Alerts"},
       "Alerts_Defaults",
       {{"Use Dynamic Alerts", "userRequestsDynamicAlerts"},
        {"Airplane Alerts", "userDisablesAirplaneModeAlerts"},
        {"Cellular Data Alerts", "userDisablesCellDataAccesorryAlerts"},
        {"Deprecated 32Bit Alerts", "userDisablesDeprecatedAlerts"},
        {"Edge Alerts", "userDisablesEdgeAlerts"},
        {"GameCenter Alerts", "userDisablesGameCenterAccesorryAlerts"},
        {"Location Improved Alerts", "userDisablesLocationImprovedAlerts"},
        {"Low Power Alerts", "userDisablesLowPowerAlerts"},
        {"Low Space Alerts", "userDisablesLowSpaceAlerts"},
        {"No Sim Alerts", "userDisablesNoSimAlerts"},
        {"Shake To Undo Alerts", "userDisablesShakeToUndoAlerts"},
        {"Unreliable Accessory Alerts", "userDisablesUnreliableAccesorryAlerts"},
        {"Unsupported Charging", "userDisablesUnsupportedChargingAlerts"}},
       {kSettingsPost},
       "group \"Alert Behavior\"\n"
       "switch \"Use Dynamic Alerts\" = off\n"
       "  footer \"Dynamic alerts allow you to perform actions from the alert i.e.--Data alerts allow "
       "disabling "
       "airplane mode or enabling wifi.\"\n"
       "group \"Suppress Alerts\"\n"
       "switch \"Airplane Alerts\" = off\n"
       "switch \"Cellular Data Alerts\" = off\n"
       "switch \"Deprecated 32Bit Alerts\" = off\n"
       "switch \"Edge Alerts\" = off\n"
       "switch \"GameCenter Alerts\" = off\n"
       "switch \"Location Improved Alerts\" = off\n"
       "switch \"Low Power Alerts\" = off\n"
       "switch \"Low Space Alerts\" = off\n"
       "switch \"No Sim Alerts\" = off\n"
       "switch \"Shake To Undo Alerts\" = off\n"
       "switch \"Unreliable Accessory Alerts\" = off\n"
       "switch \"Unsupported Charging\" = off\n"},
      {{"App Hide"},
       "AppHide_Defaults",
       {{"Health", "userHidesHealth"},
        {"Wallet", "userHidesWallet"},
        {"Show In Switcher", "showsHiddenAppsInSwitcher"}},
       {kSettingsPost},
       "group \"Stock Apps\"\n"
       "switch \"Calculator\" = off\n"
       "switch \"Compass\" = off\n"
       "switch \"Contacts\" = off\n"
       "switch \"FaceTime\" = off\n"
       "switch \"Find Friends\" = off\n"
       "switch \"Find iPhone\" = off\n"
       "switch \"Game Center\" = off\n"
       "switch \"Health\" = off\n"
       "switch \"iBooks\" = off\n"
       "switch \"iTunes Store\" = off\n"
       "switch \"News\" = off\n"
       "switch \"Podcasts\" = off\n"
       "switch \"Stocks\" = off\n"
       "switch \"Tips\" = off\n"
       "switch \"Voice Memos\" = off\n"
       "switch \"Wallet\" = off\n"
       "switch \"Watch\" = off\n"
       "  footer \"Hidden apps leave the home screen; they stay installed and can still be opened from "
       "Spotlight.\"\n"
       "group \"\"\n"
       "switch \"Show In Switcher\" = off\n"
       "  footer \"Allow hidden apps to show in the App Switcher\"\n"},
      {{"Folders"},
       "Folders_Defaults",
       {{"Hide Icon Blur", "foldersHideIconBlur"},
        {"Hide Icon Grid", "foldersHideIconGrid"},
        {"Hide Open Folder BG Blur", "foldersHideOpenBackgroundBlur"},
        {"Hide Open Folder Shape", "foldersHideOpenBlur"},
        {"Hide Open Folder Title", "foldersHideOpenTitle"},
        {"Close on App Launch", "foldersCloseOnAppLaunch"}},
       {kSettingsPost, "distributed com.tarnwick.velumo2.relayouticons userInfo={\"optionType\" = folder}"},
       "group \"Folder Appearance\"\n"
       "switch \"Hide Icon Blur\" = off\n"
       "switch \"Hide Icon Grid\" = off\n"
       "switch \"Hide Open Folder BG Blur\" = off\n"
       "switch \"Hide Open Folder Shape\" = off\n"
       "switch \"Hide Open Folder Title\" = off\n"
       "  footer \"If you hide the open folder BG Blur Velumo will automatically fade icons and dock "
       "mimicking the "
       "iOS 9 open folder look\"\n"
       "group \"Folder Behavior\"\n"
       "switch \"Close on App Launch\" = off\n"},
      {{"Messages"},
       "Messages_Defaults",
       {{"Disable Plugins", "userSetSMSPluginsDisabled"}},
       {"darwin com.tarnwick.velumo2.settings.mobilesms"},
       "group \"Behavior\"\n"
       "switch \"Disable Plugins\" = off\n"
       "  footer \"Disabling plugins will remove the iOS 10 digital touch and iMessage AppStore from the "
       "entry "
       "view\"\n"},
      {{"Quick Edit Menu"},
       "QuickEdit_Defaults",
       {{"Use Quick Edit", "userRequestsQuickEditMenu"},
        {"Fade App Labels", "userRequestsFadingLabelsInEditMode"}},
       {kSettingsPost},
       "group \"\"\n"
       "switch \"Use Quick Edit\" = off\n"
       "  footer \"When using the Quick Edit menu functionality, a icon similar to the app deletion x button "
       "will "
       "appear on the bottom left of an icon. Tapping this button will bring up the Velumo Quick Action menu "
       "from "
       "which you can change some Velumo settings on the fly.\"\n"
       "group \"Appearance\"\n"
       "switch \"Fade App Labels\" = off\n"
       "  footer \"Fading app labels will help keep the look of the icon pleasant due to the quick edit "
       "button being "
       "so close to the label\"\n"},
      {{"Restrictions"},
       "Restriction_Defaults",
       {{"Enable Orientation Locks", "userRequestsCustomOrientationLocking"},
        {"Disable CC Everywhere", "userDisablesControlCenter"},
        {"Disable Homescreen Editing", "userDisablesHomescreenEditing"},
        {"Disable Lift To Wake", "userDisablesLiftToWake"},
        {"Disable NC Everywhere", "userDisablesNotificationCenter"},
        {"Disable Screenshots", "userDisableScreenshots"},
        {"Disable Spotlight", "userDisablesSpotlight"},
        {"Disable Suggested App", "userDisablesSuggestedApp"}},
       {kSettingsPost, "local SBPolicyAggregatorCapabilitiesChangedNotification"},
       "group \"Orientation\"\n"
       "switch \"Enable Orientation Locks\" = off\n"
       "link \"App Orientation\"\n"
       "  footer \"Choose the apps that keep portrait orientation under App Orientation.\"\n"
       "group \"\"\n"
       "switch \"Disable CC Everywhere\" = off\n"
       "switch \"Disable Homescreen Editing\" = off\n"
       "switch \"Disable Lift To Wake\" = off\n"
       "switch \"Disable NC Everywhere\" = off\n"
       "switch \"Disable Screenshots\" = off\n"
       "switch \"Disable Spotlight\" = off\n"
       "switch \"Disable Suggested App\" = off\n"},
      {{"Weather"},
       "Weather_Defaults",
       {{"Badge Shows Temp", "userRequestsWeatherIconBadge"}},
       {"darwin com.tarnwick.velumo2.settings.weather"},
       "group \"\"\n"
       "switch \"Badge Shows Temp\" = off\n"
       "  footer \"With this option enabled the Weather app will show the current temp in its badge\"\n"},
  };
  return cases;
}

// The phone's rows with the switch marked disabled, then a second group that has a footer and no
// rows. Two tests expect it: one starts on a pad, the other only changes what the device answers.
const std::string kPadWeatherRows =
    "group \"\"\n"
    "switch \"Badge Shows Temp\" = off (disabled)\n"
    "  footer \"With this option enabled the Weather app will show the current temp in its badge\"\n"
    "group \"\"\n"
    "  footer \"Weather badging is only available on iPhones due to iPads not having the weather app\"\n";

class PlainPagesTest : public SettingsTest {
 protected:
  // Works from wherever an earlier call left the navigation, so one boot can serve many pages.
  // Depth 2 is the Settings list plus the root page. For {"Restrictions", "App Orientation"} the
  // second title is tapped on the page the first one opened.
  Ref<preferences::PSListController> openPath(const std::vector<std::string>& path) {
    // Back to the bundle's root page, which sits on the Settings app's own list.
    while (hosts::settingsNavigation()->depth() > 2)
      hosts::settingsNavigation()->popViewControllerAnimated(false);
    for (const std::string& title : path) open(title);
    return topPage();
  }
  std::string shown(preferences::PSListController* page) {
    return drivers::renderPage(drivers::shownSections(page));
  }
  // Replaces one of the bundle's row lists. No value leaves the file missing, while an empty
  // string leaves a file of zero bytes; the two are separate cases for the reader.
  void writeRowList(const std::string& name, const std::optional<std::string>& bytes) {
    const auto path = folder.path() / "Library/PreferenceBundles/Velumo.bundle" / (name + ".plist");
    std::filesystem::remove(path);
    // Binary mode writes the bytes exactly as given. The stream is a temporary, so it is closed at
    // the end of the statement and the file is complete before a page is opened.
    if (bytes) std::ofstream(path, std::ios::binary) << *bytes;
  }
};

TEST_F(PlainPagesTest, RowsAreShownAsTabled) {
  boot();
  // No switch is touched in this loop, so each page is still shown on a fresh store although all
  // of them share one boot.
  for (const PageCase& page : pageCases())
    EXPECT_EQ(shown(openPath(page.path)), page.rows) << page.path.back();
}

TEST_F(PlainPagesTest, EverySwitchStoresItsKeyThenPostsThePagesNotificationsInOrder) {
  boot();
  for (const PageCase& page : pageCases()) {
    SCOPED_TRACE(page.path.back());
    Ref<preferences::PSListController> shownPage = openPath(page.path);
    // Reading the posts also empties the record. This call drops whatever came in before the first
    // switch, so that each comparison below sees one change only.
    posts();
    for (const auto& [title, key] : page.switches) {
      ASSERT_TRUE(drivers::setSwitch(shownPage, title, true)) << title;
      // The full list is compared, so a post too many, one missing or a different order fails.
      // Folders, for example, must give the settings post first and the icon relayout second,
      // after each of its six switches.
      EXPECT_EQ(postLines(), page.posts) << title;
      // The file is read again after each change, so every switch is checked on what was written
      // for it. The null test on the next line is needed because there is no file until something
      // has been stored.
      Ref<NSDictionary> file = store::readStoreFile();
      auto* area = file ? dynamic_cast<NSDictionary*>(file->objectForKey(page.dictionary)) : nullptr;
      ASSERT_TRUE(area) << title;
      EXPECT_TRUE(foundation::boolValue(area->objectForKey(key))) << title;
    }
    // As many entries as switches flipped, so no change wrote a further key or dropped an earlier
    // one.
    EXPECT_EQ(store::readDictionary(page.dictionary)->count(), page.switches.size());
  }
  // The store's top level holds area dictionaries only.
  EXPECT_EQ(store::readStoreFile()->count(), pageCases().size());
}

TEST_F(PlainPagesTest, WeatherSwitchIsDisabledAndExplainedOnAPad) {
  boot(device::Idiom::Pad);
  Ref<preferences::PSListController> page = open("Weather");
  EXPECT_EQ(shown(page), kPadWeatherRows);
  // The driver reports false for a disabled row, as a person could not flip it either. The empty
  // record after it shows that the attempt announced nothing.
  EXPECT_FALSE(drivers::setSwitch(page, "Badge Shows Temp", true));
  EXPECT_TRUE(posts().empty());
}

// Stands in for the device's own method, so it takes the receiver and selector that every
// Objective-C method gets. In UIKit's idiom values 1 is the pad.
long padIdiom(objc::id, objc::SEL) {
  return 1;
}

TEST_F(PlainPagesTest, WeatherAsksTheCurrentDeviceForItsIdiom) {
  boot();
  long (*original)(objc::id, objc::SEL) = nullptr;
  // Only the answer of `UIDevice` changes; the app was booted without asking for a pad. The pad
  // rows can therefore appear only if the page asks the device. The hook has to be in place before
  // the page is opened, and `original` is filled in but not called.
  objc::MSHookMessageEx(objc::objc_getClass("UIDevice"), uikit::msg::userInterfaceIdiom, &padIdiom,
                        &original);
  EXPECT_EQ(shown(open("Weather")), kPadWeatherRows);
}

TEST_F(PlainPagesTest, AppOrientationRowsAreStoredByTheFrameworkInTheirOwnDomain) {
  boot();
  // The page is reached through the link on Restrictions, two taps from the root.
  Ref<preferences::PSListController> page = openPath({"Restrictions", "App Orientation"});
  // Pages that keep an area dictionary answer `userDefaults`; this one does not, since its rows
  // are read and written by the framework.
  EXPECT_FALSE(objc::respondsToSelector(page, velumo::msg::userDefaults));
  std::vector<drivers::ShownSection> sections = drivers::shownSections(page);
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_EQ(sections[0].header, "Portrait Lock");
  // Guards the access to the first row below; the exact length of the list is not what this test
  // is about.
  ASSERT_GE(sections[0].rows.size(), 1u);
  EXPECT_EQ(sections[0].rows[0].title, "Safari");

  ASSERT_TRUE(drivers::setSwitch(page, "Safari", true));
  EXPECT_TRUE(posts().empty());
  // The key is the app's bundle identifier, so each app in the list has an entry of its own in the
  // orientation domain.
  EXPECT_TRUE(foundation::boolValue(
      corefoundation::CFPreferencesCopyAppValue("com.apple.mobilesafari", kOrientationDomain)));
  EXPECT_FALSE(store::readStoreFile());  // nothing reached the system's own store
  // The sections are fetched again because the earlier copy was taken before the change.
  EXPECT_EQ(drivers::shownSections(page)[0].rows[0].value, "on");
}

TEST_F(PlainPagesTest, MissingOrBrokenRowListsLeaveEachPageItsOwnRows) {
  // Each entry pairs a label for the failure trace with the bytes to write. They run from no file
  // at all, through text that cannot be parsed and a list of the wrong type, to a sound file whose
  // item list is empty.
  const std::vector<std::pair<std::string, std::optional<std::string>>> variants = {
      {"missing", std::nullopt},
      {"empty file", ""},
      {"malformed", "<?xml version=\"1.0\"?><plist><dict><key>items</key><array><dict>"},
      {"not a dictionary", "<?xml version=\"1.0\"?><plist><array><string>x</string></array></plist>"},
      {"no items", "<?xml version=\"1.0\"?><plist><dict><key>items</key><array/></dict></plist>"},
  };
  // A single boot covers all variants; the files are swapped while the app runs, so the checks
  // rely on each newly opened page reading its list again.
  boot();
  for (const auto& [variant, bytes] : variants) {
    SCOPED_TRACE(variant);
    for (const char* name : {"VelumoAppHide", "VelumoOrientation", "VelumoRestrictions"})
      writeRowList(name, bytes);
    // The stock apps and their footer come from the row list and disappear with it. "Show In
    // Switcher" is the page's own row and has to stay, with its group.
    EXPECT_EQ(shown(openPath({"App Hide"})),
              "group \"\"\nswitch \"Show In Switcher\" = off\n  footer \"Allow hidden apps to show in the "
              "App Switcher\"\n");
    // With no row list the orientation switch comes first, before the page's own group.
    std::vector<drivers::ShownSection> restrictions = drivers::shownSections(openPath({"Restrictions"}));
    // The count is asserted first because the lines below index into the sections.
    ASSERT_EQ(restrictions.size(), 2u);
    ASSERT_EQ(restrictions[0].rows.size(), 1u);
    EXPECT_EQ(restrictions[0].rows[0].title, "Enable Orientation Locks");
    // These are the "Disable" switches of the page's own group. The link to App Orientation came
    // from the row list, which is why the first section holds a single row.
    EXPECT_EQ(restrictions[1].rows.size(), 7u);
    // The App Orientation page, made as its link would make it.
    auto orientation = objc::ref_cast<preferences::PSListController>(objc::send<Ref<objc::Object>>(
        objc::objc_getClass("TKVelumoAppOrientationListController")->createInstance(),
        foundation::msg::init));
    // This page takes all its rows from the list, so nothing remains. It must still answer with an
    // empty array, not null.
    EXPECT_EQ(orientation->specifiers()->count(), 0u);
  }
}

}  // namespace
}  // namespace settings_test
