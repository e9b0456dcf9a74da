// The Animations, App Switcher, Dock, Settings and System Wide pages, opened as a person opens them:
// their rows as shown with every controlling switch off and on, the key each switch stores and the
// notifications it posts, and for each list, stepper and slider row the key, stored type and posts.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "platform/outside/color_picker.h"
#include "platform/uikit/alert_view.h"
#include "store/store.h"
#include "tests/settings/settings_fixture.h"

namespace settings_test {
namespace {

using drivers::RowTitle;
using foundation::NSDictionary;
using foundation::NSNumber;
using foundation::NSString;

// Follows the general settings post whenever a switch or list row on the Dock page changes; the
// Dock stepper case further down expects only the settings post.
const std::string kDockPost = "darwin com.tarnwick.velumo2.dockupdate";

// A switch row and the key it stores. The title can carry an occurrence, as with the two
// "Customize Appearance" rows on the App Switcher page, which store different keys.
struct CellsSwitchCase {
  RowTitle title;
  const char* key;
};

// Everything expected of one page, used by all three tests below: its rows as text in both states,
// its switches with their keys, and the posts that follow each switch change.
struct CellsPageCase {
  const char* link;
  const char* dictionary;
  std::vector<CellsSwitchCase> switches;  // in an order in which each is shown when its turn comes
  std::vector<std::string> posts;         // after every switch change, in order
  // Keys of the switches that bring further rows onto the page. A page without any, such as
  // Settings, leaves this and rowsOn empty, and the check with the switches on passes over it.
  std::vector<const char*> controllingKeys;
  std::string rowsOff;  // every controlling switch off (a fresh store)
  std::string rowsOn;   // every controlling switch stored on
};

// Built on the first call and then shared by the tests, so it must stay unchanged. As a local
// static it is also made after the namespace-level strings it copies, such as kDockPost.
const std::vector<CellsPageCase>& cellsPageCases() {
  // Row texts must match to the letter, with the space at the end of titles like "Use Custom
  // Multiplier " and with the footers. Values of rows not yet stored are the defaults, so a
  // changed default needs a change here too. In rowsOn only the controlling switches read "on";
  // the "Use Custom Damping" switch stays off although its slider is shown.
  static const std::vector<CellsPageCase> cases = {
      {"Animations",
       "Animation_Defaults",
       {{"Use Springy Animations", "userRequestsSpringyAnimations"},
        {"Use Custom Damping", "userRequestsCustomDamping"},
        {"Use Custom Mass", "userRequestsCustomMass"},
        {"Use Custom Multiplier ", "userRequestsCustomMultiplier"},
        {"Use Custom Stiffness ", "userRequestsCustomStiffness"},
        {"Use Custom Velocity ", "userRequestsCustomVelocity"},
        {"Use Custom Speed Factor", "userRequestsCustomAnimationFactor"}},
       {kSettingsPost},
       {"userRequestsSpringyAnimations", "userRequestsCustomAnimationFactor"},
       "group \"Animation Behavior\"\n"
       "switch \"Use Springy Animations\" = off\n"
       "group \"Animation Speed\"\n"
       "switch \"Use Custom Speed Factor\" = off\n",
       "group \"Animation Behavior\"\n"
       "switch \"Use Springy Animations\" = on\n"
       "group \"Damping\"\n"
       "switch \"Use Custom Damping\" = off\n"
       "slider \"Damping\" = 0.10\n"
       "group \"Mass\"\n"
       "switch \"Use Custom Mass\" = off\n"
       "slider \"Mass\" = 0.10\n"
       "group \"Speed Multiplier\"\n"
       "switch \"Use Custom Multiplier \" = off\n"
       "slider \"Speed Multiplier\" = 0.10\n"
       "group \"Stiffness\"\n"
       "switch \"Use Custom Stiffness \" = off\n"
       "slider \"Stiffness\" = 100.00\n"
       "group \"Velocity\"\n"
       "switch \"Use Custom Velocity \" = off\n"
       "slider \"Velocity\" = 10.00\n"
       "group \"Animation Speed\"\n"
       "switch \"Use Custom Speed Factor\" = on\n"
       "group \"Animation Factor\"\n"
       "slider \"Factor\" = 0.20\n"},
      {"App Switcher",
       "AppSwitcher_Defaults",
       {{"Disable Pop From Side", "disablePopFromSide"},
        {"Disable Side Peek Haptic", "playInitialHapticFeedback"},
        {"Disable Side Pop Haptic", "playCommitHapticFeedback"},
        {"Display Icon Badges", "userRequestsSwitcherIconBadges"},
        {"Hide Icon & Label", "hideSwitcherIconAndLabel"},
        {"Hide Inactive App Cards", "userRemovesInactiveAppsFromSwitcher"},
        {"Limit Displayed Cards", "userLimitsMaxSwitcherCards"},
        {"No Blur", "userDisablesAppSwitcherBlur"},
        {{"Customize Appearance", 1}, "usesCustomSwitcherWallpaper"},
        {{"Customize Appearance", 2}, "usesCustomSwitcherCardWallpaper"}},
       {kSettingsPost},
       {"userLimitsMaxSwitcherCards", "usesCustomSwitcherWallpaper", "usesCustomSwitcherCardWallpaper"},
       "group \"Force Touch\"\n"
       "switch \"Disable Pop From Side\" = off\n"
       "switch \"Disable Side Peek Haptic\" = off\n"
       "switch \"Disable Side Pop Haptic\" = off\n"
       "group \"Switcher Cards\"\n"
       "switch \"Display Icon Badges\" = off\n"
       "switch \"Hide Icon & Label\" = off\n"
       "switch \"Hide Inactive App Cards\" = off\n"
       "switch \"Limit Displayed Cards\" = off\n"
       "group \"Switcher Wallpaper\"\n"
       "switch \"No Blur\" = off\n"
       "switch \"Customize Appearance\" = off\n"
       "group \"Switcher Home Card Wallpaper\"\n"
       "switch \"Customize Appearance\" = off\n",
       "group \"Force Touch\"\n"
       "switch \"Disable Pop From Side\" = off\n"
       "switch \"Disable Side Peek Haptic\" = off\n"
       "switch \"Disable Side Pop Haptic\" = off\n"
       "group \"Switcher Cards\"\n"
       "switch \"Display Icon Badges\" = off\n"
       "switch \"Hide Icon & Label\" = off\n"
       "switch \"Hide Inactive App Cards\" = off\n"
       "switch \"Limit Displayed Cards\" = on\n"
       "stepper \"Maximum Cards\" = 10\n"
       "group \"Switcher Wallpaper\"\n"
       "switch \"No Blur\" = off\n"
       "switch \"Customize Appearance\" = on\n"
       "list \"Blur style\"\n"
       "list \"Blur Strength\"\n"
       "list \"Saturation Amount\"\n"
       "slider \"Darkening Amount\" = 0.00\n"
       "group \"Switcher Home Card Wallpaper\"\n"
       "switch \"Customize Appearance\" = on\n"
       "list \"Blur style\"\n"
       "list \"Blur Strength\"\n"
       "list \"Saturation Amount\"\n"
       "slider \"Darkening Amount\" = 0.00\n"},
      {"Dock",
       "Dock_Defaults",
       {{"Disable Blur", "userDisablesBackgroundBlur"},
        {"Use Custom Blur", "usesCustomDockBlur"},
        {"Use Custom Count", "customMaxDockIcons"}},
       {kSettingsPost, kDockPost},
       {"usesCustomDockBlur", "customMaxDockIcons"},
       "group \"Appearance\"\n"
       "switch \"Disable Blur\" = off\n"
       "switch \"Use Custom Blur\" = off\n"
       "  footer \"To view a preview of the blur use the Velumo Quick Edit menu to change the blur style\"\n"
       "group \"Dock Icons\"\n"
       "switch \"Use Custom Count\" = off\n",
       "group \"Appearance\"\n"
       "switch \"Disable Blur\" = off\n"
       "switch \"Use Custom Blur\" = on\n"
       "list \"Blur style\"\n"
       "  footer \"To view a preview of the blur use the Velumo Quick Edit menu to change the blur style\"\n"
       "group \"Dock Icons\"\n"
       "switch \"Use Custom Count\" = on\n"
       "stepper \"Max Icons\" = 4\n"},
      {"Settings",
       "Preference_Defaults",
       {{"Disable App Section", "userRequestsDisablingAppSpecs"},
        {"Remove Update Badges", "userRequestsRemovingSoftwareBadge"},
        {"Use iOS 10.3 Style", "userRequests103PasscodeDash"}},
       {"darwin com.tarnwick.velumo2.uikit"},
       {},
       "group \"Passcode Entry Field\"\n"
       "switch \"Disable App Section\" = off\n"
       "switch \"Remove Update Badges\" = off\n"
       "switch \"Use iOS 10.3 Style\" = off\n"
       "  footer \"iOS 10.3 Style is to use empty dots instead of dashes in the passcode field\"\n",
       ""},
      {"System Wide",
       "SystemWide_Defaults",
       {{"Disable Sound/Vibration", "userRequestsDisableingChargingChirp"},
        {"Haptic Feedback", "userRequestsKeyboardHaptics"},
        {"Hide Keyboard Dictation Key", "userHidesKeyboardDictationKey"},
        {"Use Custom Color", "userColorsScreenshotFlash"},
        {"Hide Table Seperators", "userHidesTableSeperators"}},
       {"darwin com.tarnwick.velumo2.settings.uikit"},
       {"userColorsScreenshotFlash"},
       "group \"Charging Behavior\"\n"
       "switch \"Disable Sound/Vibration\" = off\n"
       "group \"Keyboard Behavior\"\n"
       "switch \"Haptic Feedback\" = off\n"
       "switch \"Hide Keyboard Dictation Key\" = off\n"
       "group \"Screenshot Flash\"\n"
       "switch \"Use Custom Color\" = off\n"
       "group \"System UI\"\n"
       "switch \"Hide Table Seperators\" = off\n",
       "group \"Charging Behavior\"\n"
       "switch \"Disable Sound/Vibration\" = off\n"
       "group \"Keyboard Behavior\"\n"
       "switch \"Haptic Feedback\" = off\n"
       "switch \"Hide Keyboard Dictation Key\" = off\n"
       "group \"Screenshot Flash\"\n"
       "switch \"Use Custom Color\" = on\n"
       "color \"Flash Color\" = #ffffff\n"
       "group \"System UI\"\n"
       "switch \"Hide Table Seperators\" = off\n"},
  };
  return cases;
}

// A stored value with its kind: true, 11 (integer), 11.0 (real), "text".
std::string storedText(objc::Object* value) {
  if (auto* text = dynamic_cast<NSString*>(value)) return "\"" + text->utf8() + "\"";
  auto* number = dynamic_cast<NSNumber*>(value);
  if (!number) return value ? "?" : "absent";
  // Asked before the other kinds, since a boolean would otherwise be printed as the integer 1 or 0
  // and could not be told from a stored count.
  if (number->kind() == NSNumber::Kind::Bool) return number->boolValue() ? "true" : "false";
  if (!number->isReal()) return std::to_string(number->longLongValue());
  char text[40];
  // Seventeen significant digits are enough to tell any two doubles apart, so a value that was
  // once a float shows it: 0.1 typed into a field comes out as 0.10000000149011612. The longest
  // such text fits well within 40 characters.
  std::snprintf(text, sizeof text, "%.17g", number->doubleValue());
  std::string result = text;
  // A whole real prints without a point, so ".0" is added: the real 11 becomes "11.0" and stays
  // distinct from the integer "11". Text with a point or an exponent is left as it is.
  return result.find_first_of(".e") == std::string::npos ? result + ".0" : result;
}

class CellPagesTest : public SettingsTest {
 protected:
  // These fixtures type into fields; the keyboard's posts are not what they check.
  CellPagesTest() { leaveOutKeyboardPosts = true; }

  // Pops whatever the last case left open until two controllers remain, then opens the link from
  // there. This lets the loops below go from page to page without closing anything themselves.
  Ref<preferences::PSListController> openPage(const char* link) {
    while (hosts::settingsNavigation()->depth() > 2)
      hosts::settingsNavigation()->popViewControllerAnimated(false);
    return open(link);
  }
  // Reads the store file itself and looks up the area in it, so no page's copy can hide a write
  // that never happened. A missing file, area or key all give "absent".
  std::string stored(const char* dictionary, const char* key) {
    Ref<NSDictionary> file = store::readStoreFile();
    auto* area = file ? dynamic_cast<NSDictionary*>(file->objectForKey(dictionary)) : nullptr;
    return storedText(area ? area->objectForKey(key) : nullptr);
  }
  std::string shown(preferences::PSListController* page) {
    return drivers::renderPage(drivers::shownSections(page));
  }
};

// The first loop covers every page while the store is still fresh, and only then does the second
// begin to write. The pages are opened again after the write, so the extra rows come from reading
// the store and not from a switch being turned.
TEST_F(CellPagesTest, RowsAreShownAsTabledWithTheirSwitchesOffAndOn) {
  boot();
  for (const CellsPageCase& page : cellsPageCases())
    EXPECT_EQ(shown(openPage(page.link)), page.rowsOff) << page.link;
  for (const CellsPageCase& page : cellsPageCases()) {
    if (page.controllingKeys.empty()) continue;
    std::vector<store::Change> on;
    // Written to the store as booleans, the kind the switches themselves store.
    for (const char* key : page.controllingKeys) on.push_back({key, NSNumber::numberWithBool(true)});
    store::writeDictionary(page.dictionary, on);
    EXPECT_EQ(shown(openPage(page.link)), page.rowsOn) << page.link;
  }
  // "Maximum Cards" was just shown with 10, yet its key must still be missing: showing a page may
  // not write the defaults it displays.
  EXPECT_TRUE(store::readDictionary("AppSwitcher_Defaults")->objectForKey("switcherMaxCards") == nullptr)
      << "a stepper's default is shown, not stored";
}

// Turns each switch on in table order, checking store and posts after each, then turns only the
// controlling ones off and looks at what is left on the page and in the store.
TEST_F(CellPagesTest, EverySwitchStoresItsKeyThenPostsThePagesNotifications) {
  boot();
  for (const CellsPageCase& page : cellsPageCases()) {
    SCOPED_TRACE(page.link);
    Ref<preferences::PSListController> shownPage = openPage(page.link);
    // Empties the record of posts after opening, so the first comparison holds only the first
    // switch's posts.
    posts();
    for (const CellsSwitchCase& row : page.switches) {
      // Leaves the switch on for the rest of the loop. Later rows rely on it: "Use Custom Damping"
      // can be reached only after "Use Springy Animations" has been turned on.
      ASSERT_TRUE(drivers::setSwitch(shownPage, row.title, true)) << row.title.title;
      EXPECT_EQ(postLines(), page.posts) << row.title.title;
      EXPECT_EQ(stored(page.dictionary, row.key), "true") << row.title.title;
    }
    // Turning the controlling switches off again shows the page as it was, values kept.
    for (const CellsSwitchCase& row : page.switches)
      for (const char* key : page.controllingKeys)
        if (std::string_view(key) == row.key) drivers::setSwitch(shownPage, row.title, false);
    const std::string after = shown(shownPage);
    // Only the number of lines is compared, because the remaining switches are still on. On Dock,
    // "Disable Blur" reads "on" here but "off" in rowsOff, while both texts must have the same
    // number of rows.
    EXPECT_EQ(std::count(after.begin(), after.end(), '\n'),
              std::count(page.rowsOff.begin(), page.rowsOff.end(), '\n'));
    // One key for each switch and nothing else. Turning a switch off must store false and not
    // remove its key, and the rows that came and went may not leave values behind: Dock ends with
    // three keys.
    EXPECT_EQ(store::readDictionary(page.dictionary)->count(), page.switches.size());
  }
}

// One change of a value row: what the person does, the key it stores, the value and kind stored,
// the posts that follow.
struct ValueCase {
  const char* link;
  // Does what the person would do on the open page and returns false if a row, box or option could
  // not be found, so a failed step is reported before the store is compared.
  std::function<bool(preferences::PSListController* page)> change;
  const char* dictionary;
  const char* key;
  // In the form storedText() gives, so "4" asks for an integer and "3.0" for a real.
  std::string stored;
  std::vector<std::string> posts;
};

// Opens the row's list, picks the option by its title and goes back. Once the list is open it is
// popped even if the option is missing, so the next case does not start inside it.
bool chooseInList(preferences::PSListController* page, RowTitle row, const char* option) {
  if (!drivers::openListRow(page, row)) return false;
  Ref<uikit::UINavigationController> navigation = hosts::settingsNavigation();
  auto list = objc::ref_dynamic_cast<preferences::PSListController>(navigation->topViewController());
  // The result is kept before the pop, and a top controller of another type counts as a failure
  // without being used.
  const bool chosen = list && drivers::chooseListItem(list, option);
  navigation->popViewControllerAnimated(false);
  return chosen;
}

// Enters a slider's value by keyboard: the button on the row brings up an alert with a text field,
// and "Enter" accepts what was typed. It returns false if no alert or no field appears.
bool typeValue(preferences::PSListController* page, const char* title, const char* text) {
  if (!drivers::tapSliderButton(page, title)) return false;
  Ref<uikit::UIAlertView> box = uikit::UIAlertView::topShownAlert();
  if (!box || !box->textFieldAtIndex(0)) return false;
  box->textFieldAtIndex(0)->simulateTyping(NSString::make(text));
  return box->pressButtonTitled("Enter");
}

// The helpers from here on build the table's change functions. They capture by copy because the
// functions run long after the helper has returned; the text behind the pointers is not copied, so
// pass string literals.
auto list(RowTitle row, const char* option) {
  return [=](preferences::PSListController* page) { return chooseInList(page, row, option); };
}
// One press, up or down, starting from what the stepper shows. With nothing stored that is its
// default, so the expected result is the default plus or minus one.
auto press(const char* title, bool up) {
  return [=](preferences::PSListController* page) { return drivers::pressStepper(page, title, up); };
}
// Takes a float, as the table uses 0.5 and 1, which a float holds exactly; they are expected back
// as "0.5" and "1.0".
auto drag(RowTitle row, float value) {
  return [=](preferences::PSListController* page) { return drivers::dragSlider(page, row, value); };
}
auto typed(const char* title, const char* text) {
  return [=](preferences::PSListController* page) { return typeValue(page, title, text); };
}

// The expected line for the local post made when a slider value is typed. It names the row's
// specifier and repeats key and value in the user info. Whole numbers appear without a decimal
// point here, so typing 2 needs "2" in this line but "2.0" as the stored text.
std::string typedPost(const char* title, const char* key, const char* value) {
  return std::string("local sliderValueChanged object=\"<PSSpecifier \"") + title + "\" cell 5 key " + key +
         ">\" userInfo={\"newValue\" = " + value + ", \"settingsKey\" = " + key + "}";
}

// Changes one value row at a time and checks the stored value with its kind and the posts with
// their order. List rows keep the kind of the chosen option, while steppers and sliders store
// reals even for whole numbers.
TEST_F(CellPagesTest, ListsSlidersAndSteppersStoreTheirKeysWithTheirKinds) {
  // Steppers start from their defaults: "Maximum Cards" goes from 10 to 11.0 and "Max Icons" from
  // 4 to 3.0. "None" is 0 for the blur strength but 1 for the saturation. Stepper posts are marked
  // "(by name)", unlike those of lists and sliders, and the Dock stepper makes no dock post. A
  // typed value makes its local post before the settings post.
  const std::vector<ValueCase> cases = {
      {"App Switcher",
       list({"Blur style", 1}, "Saturated Blur Stronger"),
       "AppSwitcher_Defaults",
       "switcherBackgroundStyle",
       "4",
       {kSettingsPost}},
      {"App Switcher",
       list({"Blur Strength", 1}, "Extra Extra Extra Large"),
       "AppSwitcher_Defaults",
       "switcherBackgroundBlurStrength",
       "100",
       {kSettingsPost}},
      {"App Switcher",
       list({"Saturation Amount", 1}, "Desaturate Light"),
       "AppSwitcher_Defaults",
       "switcherBackgroundSaturationAmount",
       "0.69999",
       {kSettingsPost}},
      {"App Switcher",
       drag({"Darkening Amount", 1}, 0.5f),
       "AppSwitcher_Defaults",
       "switcherBackgroundDarkeningAmount",
       "0.5",
       {kSettingsPost}},
      {"App Switcher",
       list({"Blur style", 2}, "Transparent"),
       "AppSwitcher_Defaults",
       "switcherForegroundWallpaperStyle",
       "0",
       {kSettingsPost}},
      {"App Switcher",
       list({"Blur Strength", 2}, "None"),
       "AppSwitcher_Defaults",
       "switcherForegroundBlurStrength",
       "0",
       {kSettingsPost}},
      {"App Switcher",
       list({"Saturation Amount", 2}, "None"),
       "AppSwitcher_Defaults",
       "switcherForegroundSaturationAmount",
       "1",
       {kSettingsPost}},
      {"App Switcher",
       drag({"Darkening Amount", 2}, 1),
       "AppSwitcher_Defaults",
       "switcherForegroundDarkeningAmount",
       "1.0",
       {kSettingsPost}},
      {"App Switcher",
       press("Maximum Cards", true),
       "AppSwitcher_Defaults",
       "switcherMaxCards",
       "11.0",
       {kSettingsPost + " (by name)"}},
      {"Dock",
       list("Blur style", "More Transparent White (No Blur)"),
       "Dock_Defaults",
       "dockBackgroundStyle",
       "16",
       {kSettingsPost, kDockPost}},
      {"Dock",
       press("Max Icons", false),
       "Dock_Defaults",
       "dockMaxIcons",
       "3.0",
       {kSettingsPost + " (by name)"}},
      {"Animations",
       typed("Damping", "0.1"),
       "Animation_Defaults",
       "userSpringyAnimationDamping",
       "0.10000000149011612",
       {typedPost("Damping", "userSpringyAnimationDamping", "0.10000000149011612"), kSettingsPost}},
      {"Animations",
       typed("Mass", "2"),
       "Animation_Defaults",
       "userSpringyAnimationMass",
       "2.0",
       {typedPost("Mass", "userSpringyAnimationMass", "2"), kSettingsPost}},
      {"Animations",
       typed("Speed Multiplier", "1.5"),
       "Animation_Defaults",
       "userSpringyAnimationSpeedMultiplier",
       "1.5",
       {typedPost("Speed Multiplier", "userSpringyAnimationSpeedMultiplier", "1.5"), kSettingsPost}},
      {"Animations",
       typed("Stiffness", "300"),
       "Animation_Defaults",
       "userSpringyAnimationStiffness",
       "300.0",
       {typedPost("Stiffness", "userSpringyAnimationStiffness", "300"), kSettingsPost}},
      {"Animations",
       typed("Velocity", "50"),
       "Animation_Defaults",
       "userSpringyAnimationVelocity",
       "50.0",
       {typedPost("Velocity", "userSpringyAnimationVelocity", "50"), kSettingsPost}},
      {"Animations",
       typed("Factor", "0.2"),
       "Animation_Defaults",
       "userSlowDownFactor",
       "0.20000000298023224",
       {typedPost("Factor", "userSlowDownFactor", "0.20000000298023224"), kSettingsPost}},
  };
  boot();
  // Turns on every controlling switch in the store before any page is opened, since the lists,
  // steppers and sliders in the table stand in rows that are hidden without them.
  for (const CellsPageCase& page : cellsPageCases()) {
    std::vector<store::Change> on;
    for (const char* key : page.controllingKeys) on.push_back({key, NSNumber::numberWithBool(true)});
    // A page without controlling keys has nothing to write and is passed over.
    if (!on.empty()) store::writeDictionary(page.dictionary, on);
  }
  // All cases share one store and run in order. No two of them write the same key, so each starts
  // from its row's default; a second case for a key would start from the value the first one
  // stored.
  for (const ValueCase& value : cases) {
    SCOPED_TRACE(value.key);
    Ref<preferences::PSListController> page = openPage(value.link);
    // Clears what opening the page posted, and also what going back through the earlier pages may
    // have added.
    posts();
    ASSERT_TRUE(value.change(page));
    EXPECT_EQ(stored(value.dictionary, value.key), value.stored);
    // Compared as a whole list, so an extra post fails the case just as a missing one does.
    EXPECT_EQ(postLines(), value.posts);
  }
}

}  // namespace
}  // namespace settings_test
