// The eleven Quick Edit pages in SpringBoard: each page's sections and rows as shown, each switch set
// from the preference manager, and each flip storing exactly its row's key as a boolean and making
// exactly its posts, in order; unknown tags, a missing manager, cells made anew, taps on rows, and
// the Status Bar page's pictures.
#include <filesystem>
#include <fstream>

#include "tests/quickedit/springboard_fixture.h"

namespace quick_edit_test {
namespace {

using uikit::UISwitch;
using uikit::UITableViewCell;

// The first post expected after every flip, whatever the page or tag. The leading word of these
// strings tells the kind of post, as the fixture records it.
const std::string kSettings = "notify com.tarnwick.velumo2.settings";

// A further post after the general notification; "%s" stands for the switch's new state.
struct RowCase {
  const char* title;
  long tag;  // -1: a link row
  // Null for a link row. The tests tell links from switches by this field, not by the tag.
  const char* key;
  // Compared in this order after the general notification. The default lets a row stop at its key,
  // but a row that names a getter must write {} here first.
  std::vector<std::string> further = {};
  const char* getter = nullptr;  // when the manager's getter is not named as the key
};
// What one page is expected to show and store. The section counts must add up to the number of
// rows, since the rows are one flat list across all sections.
struct PageCase {
  const char* className;
  const char* title;
  // The stored dictionary that the page's switches write to.
  const char* dictionary;
  std::vector<std::pair<std::string, int>> sections;  // header, row count
  std::vector<RowCase> rows;                          // in display order
};

const std::string kDockVis = "distributed com.tarnwick.velumo2.dockvisqe {\"enabled\":%s}";
const std::string kDockUpdate = "notify com.tarnwick.velumo2.dockupdate";
// The folder and badge posts share one name and differ only in optionType, so the full text has to
// be compared.
const std::string kFolderRelayout =
    "distributed com.tarnwick.velumo2.relayouticons {\"optionType\":\"folder\"}";
const std::string kBadgeRelayout =
    "distributed com.tarnwick.velumo2.relayouticons {\"optionType\":\"badge\"}";
const std::string kIconLayout = "darwin com.tarnwick.velumo2.iconlayout";
const std::string kPageControl = "distributed com.tarnwick.velumo2.pagecontrol {\"enabled\":%s}";
// Leaves "%s" in place for withState to fill: barItem(26) ends in {"barItem":26,"enabled":%s}.
std::string barItem(int item) {
  return "distributed com.tarnwick.velumo2.statusbaritems {\"barItem\":" + std::to_string(item) +
         ",\"enabled\":%s}";
}

// The table is built once, at the first call, and handed out by reference, so references to its
// rows stay valid for the whole run. Titles are compared as exact text and must be spelled as the
// page spells them. Tags are unique only within a page. A title may repeat even there, as "Hide
// All" does on the Icons page, so rows are matched by position. On the Status Bar page the tag is
// also the item number in the post, and tags 9293 and 23423 have no such post.
const std::vector<PageCase>& pageCases() {
  static const std::vector<PageCase> cases = {
      {"VelumoAlertsViewController",
       "Alerts",
       "Alerts_Defaults",
       {{"Alert Behaviour", 1}, {"Supress Alerts", 11}},
       {{"Use Dynamic Alerts", 8989, "userRequestsDynamicAlerts"},
        {"Airplane Alert", 5645, "userDisablesAirplaneModeAlerts"},
        {"Cellular Data Alerts", 3452, "userDisablesCellDataAccesorryAlerts"},
        {"Edge Alerts", 2353, "userDisablesEdgeAlerts"},
        {"GameCenter Alerts", 43634, "userDisablesGameCenterAccesorryAlerts"},
        {"Location Improved Alerts", 12, "userDisablesLocationImprovedAlerts"},
        {"Low Power Alerts", 145, "userDisablesLowPowerAlerts"},
        {"Low Space Alerts", 123, "userDisablesLowSpaceAlerts"},
        {"No Sim Alerts", 645, "userDisablesNoSimAlerts"},
        {"Shake To Undo Alerts", 7456, "userDisablesShakeToUndoAlerts"},
        {"Unreliable Accesorry Alerts", 453, "userDisablesUnreliableAccesorryAlerts"},
        {"Unsupportd Charging", 563, "userDisablesUnsupportedChargingAlerts"}}},
      {"VelumoAppSwitcherViewController",
       "App Switcher",
       "AppSwitcher_Defaults",
       {{"Force Touch", 3}, {"Switcher Cards", 2}},
       {{"Disable Pop From Side", 1, "disablePopFromSide"},
        {"Disable Side Peek Haptic", 2, "playInitialHapticFeedback"},
        {"Disable Side Pop Haptic", 3, "playCommitHapticFeedback"},
        {"Hide Icon & Label", 4, "hideSwitcherIconAndLabel"},
        {"Limit Displayed Cards", 5, "userLimitsMaxSwitcherCards"}}},
      {"VelumoControlCenterViewController",
       "Control Center",
       "ControlCenter_Defaults",
       {{"Appearance", 3}, {"Behaviour", 2}, {"Darkening View", 1}, {"Platter Background", 1}},
       {{"Use Custom Blur Stength", 1, "usesCustomCCBlurStength"},
        {"Disable on Lockscreen", 2, "disableCCOnLockScreen"},
        {"Disable Toggle Coloring", 3, "disableToggleColors", {"notify com.tarnwick.velumo2.cctoggles"}},
        {"Show On First Swipe", 4, "controlCenterFirstSwipe"},
        {"Use Old Bounce", 5, "usingOldCCBounce"},
        {"Replace With Blur", 6, "userRequestsSereval"},
        {"Use Custom Color", 7, "useCustomCCBackgroundColor"}}},
      {"VelumoDockViewController",
       "Dock",
       "Dock_Defaults",
       {{"Appearance", 1}, {"Custom Dock Blur", 2}},
       {{"Hide Blur", 1, "userDisablesBackgroundBlur", {kDockVis}},
        {"Use Custom Blur", 2, "usesCustomDockBlur", {kDockUpdate}},
        {"Select Blur Style", -1, nullptr}}},
      {"VelumoFoldersViewController",
       "Folders",
       "Folders_Defaults",
       {{"Appearance", 5}, {"Behaviour", 1}},
       {{"Hide Icon Blur", 1, "foldersHideIconBlur", {kFolderRelayout}},
        {"Hide Icon Grid", 2, "foldersHideIconGrid", {kFolderRelayout}},
        {"Hide Open Folder BG Blur", 3, "foldersHideOpenBackgroundBlur"},
        {"Hide Open Folder Shape", 4, "foldersHideOpenBlur"},
        {"Hide Open Folder Title", 5, "foldersHideOpenTitle"},
        {"Close on App Launch", 6, "foldersCloseOnAppLaunch"}}},
      {"VelumoForceTouchViewController",
       "Force Touch",
       "ForceTouch_Defaults",
       {{"Shortcut Menu Appearance", 5}},
       {{"Colorize Background Blur", 1, "shortcutsColorizeBlur"},
        {"Colorize Labels", 2, "shortcutsColorizeLabels"},
        {"Hide Wallpaper Blur", 3, "shortcutsHideBackgroundBlur"},
        {"Dim Icons Instead Of Blur", 4, "shortcutsDimIcons"},
        {"Remove Divider Lines", 5, "shortcutsHideDividerLines"}}},
      {"VelumoHomeScreenViewController",
       "Home Screen",
       "HomeScreen_Defaults",
       {{"Page Dots", 1}, {"", 3}},
       {{"Hide Page Dots", 1, "hidePageDots", {kPageControl}},
        {"Disable Wallpaper Zoom", 2, "disableWallpaperZoom"},
        {"Disable Wallpaper Gradient", 3, "hideWallpaperGradient"},
        {"Supress Parallax", 4, "suppressWallpaperParallax"}}},
      {"VelumoIconsViewController",
       "Icons",
       "Icon_Defaults",
       {{"Appearance", 2}, {"Badges", 3}, {"Behaviour", 2}, {"Labels", 4}},
       {{"Hide Blue Update Dot", 234234, "disablesBlueUpdateDot", {kIconLayout}},
        {"Hide Orange Beta Dot", 6343, "disablesOrangeBetaDot", {kIconLayout}},
        {"Hide All", 343, "hidesAllIconBadges", {kBadgeRelayout}},
        {"Hide on Dock Icons", 2623, "hideDockBadges", {kBadgeRelayout}},
        {"Hide on Folder Icons", 3456, "hideFolderBadges", {kBadgeRelayout}},
        {"Disable Tap Shadow", 745, "disablesShadowWhenTapped"},
        {"Suppress Jittering", 8456, "supressesIconJittering"},
        {"Disable Label Shadow", 124, "hidesLabelShadow", {kIconLayout}},
        {"Hide All", 193, "hidesAllIconLabels", {kIconLayout}},
        {"Hide on Docked Icons", 1894, "hidesDockedIconLabels", {kIconLayout}},
        {"Hide on Folder Icons", 12341, "hidesFolderIconLabels", {kIconLayout}}}},
      {"VelumoLockscreenViewController",
       "Lockscreen",
       "LockScreen_Defaults",
       {{"Press Home To Unlock", 2},
        {"Camera Page", 1},
        {"Date & Time", 1},
        {"Page Behaviour", 4},
        {"Passcode Page Appearance", 4}},
       {{"Use Custom Text", 1, "useCustomActionText", {}, "useCustomCallToAction"},
        {"Show Immediately", 2, "showCallToActionImmediatly"},
        {"Use Custom App", 3, "userRequestsCustomCameraApp"},
        {"Hide Date/Time", 4, "disableLSDateTime"},
        {"Disable Camera Page", 5, "disableCameraPage", {"notify com.tarnwick.velumo2.cameraappupdate"}},
        {"Disable Page Dots", 6, "disableLSPageDots"},
        {"Disable Today Page", 7, "disableLSTodayPage"},
        {"Time in Status Bar", 8, "showTimeInLSStatusBar"},
        {"Disable Blur", 9, "disableLSPSBlur"},
        {"Disable Blur Darkening", 10, "disableLSPSBlurDarkening"},
        {"Hide Cancel Button", 11, "hideCancelButton"},
        {"Hide Emergency Button", 12, "hideEmergencyButton"}}},
      {"VelumoNotificationCenterViewController",
       "Notification Center",
       "NotificationCenter_Defaults",
       {{"Behaviour", 3},
        {"Clear Button Behaviour", 2},
        {"Page Appearance", 9},
        {"Custom No Notification Text", 1}},
       {{"Disable On Lockscreen", 1, "ncDisabledOnLockScreen"},
        {"Show On First Swipe", 2, "ncShowOnFirstSwipe"},
        {"Swipe Location Sets Page", 3, "ncSwipeLocationDeterminesPage"},
        {"Default To Clear", 4, "userDefaultsNotificationToClearState"},
        {"Default To Clear All", 5, "userDefaultsNotificationToClearAll"},
        {"Extend To Bottom", 6, "ncExtendToBottom"},
        {"Extent To Top", 7, "ncExtendToTop"},
        {"Hide Bottom Seperator", 8, "ncHideBottomSeparator"},
        {"Hide Chevron View", 9, "ncHideChevronView"},
        {"Hide Page Dots", 10, "ncDisablePageControl"},
        {"Hide Search Bar", 11, "ncDisableSearchBar"},
        {"Hide Status Bar", 12, "ncHideStatusBar"},
        {"Hide Top Seperator", 13, "ncHideTopSeparator"},
        {"Remove Widgets Footer", 14, "ncHidesWidgetsFooter"},
        {"Use Custom Text", 15, "isNotificationCenterCustomText"}}},
      {"VelumoStatusBarViewController",
       "Status Bar",
       "StatusBar_Defaults",
       {{"Disable Status Bar Items", 24}},
       {{"Activity Indicator", 26, "disablesActivitySTBIcon", {barItem(26)}},
        {"Airplane Mode", 2, "disablesAirplaneSTBIcon", {barItem(2)}},
        {"Alarm", 14, "disablesAlarmSTBIcon", {barItem(14)}},
        {"Assistant (Siri)", 21, "disablesAssistantSTBIcon", {barItem(21)}},
        {"Battery (+Bolt)", 8, "disablesBatterySTBIcon", {barItem(8)}},
        {"Bluetooth", 12, "disablesBluetoothSTBIcon", {barItem(12)}},
        {"Bluetooth Battery", 11, "disablesBluetoothBatterySTBIcon", {barItem(11)}},
        {"Call Forward", 25, "disablesCallForwardSTBIcon", {barItem(25)}},
        {"Carplay", 22, "disablesCarplaySTBIcon", {barItem(22)}},
        {"Carrier Text", 4, "disablesCarrierSTBIcon", {barItem(4)}},
        {"Clock", 0, "disablesClockCenterSTBIcon", {barItem(0)}},
        {"Clock AM/PM", 9293, "disablesClockAMPMSTBIcon"},
        {"Data Networks", 5, "disablesDataNetworksSTBIcon", {barItem(5)}},
        {"Do Not Disturb", 1, "disablesDNDSTBIcon", {barItem(1)}},
        {"Headphones", 33, "disablesHeadphonesSTBIcon", {barItem(33)}},
        {"No Service/Searching", 2323, "disablesNoServiceSTBIcon", {barItem(2323)}},
        {"Location", 17, "disablesLocationSTBIcon", {barItem(17)}},
        {"Rotation", 18, "disablesRotationSTBIcon", {barItem(18)}},
        {"Signal Strength", 3, "disablesSignalSTBIcon", {barItem(3)}},
        {"Student", 23, "disablesStudentSTBIcon", {barItem(23)}},
        {"Tethering", 23423, "disablesTetheringSTBIcon"},
        {"TTY", 13, "disablesTTYSTBIcon", {barItem(13)}},
        {"VPN", 24, "disablesVPNSTBIcon", {barItem(24)}},
        {"Water Warning", 32, "disablesWaterSTBIcon", {barItem(32)}}}},
  };
  return cases;
}

// Collects the names that the test manager has to answer to. A row's own getter name replaces its
// key: the Lockscreen page's "Use Custom Text" row adds useCustomCallToAction, not
// useCustomActionText. Link rows add nothing.
std::set<std::string> everyGetter() {
  std::set<std::string> getters;
  for (const PageCase& page : pageCases())
    for (const RowCase& row : page.rows)
      if (row.key) getters.insert(row.getter ? row.getter : row.key);
  return getters;
}

// Works on its own copy, so the table's text keeps its placeholder for the next flip. Only the
// first "%s" is replaced, and text without one comes back unchanged: kDockVis with `on` true ends
// in {"enabled":true}.
std::string withState(std::string text, bool on) {
  if (auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, on ? "true" : "false");
  return text;
}

// Gives null for a cell without a switch, such as a link row, so callers check the result where a
// page may have one.
Ref<UISwitch> switchOf(UITableViewCell* cell) {
  return objc::ref_dynamic_cast<UISwitch>(cell->accessoryView());
}

class QuickEditPagesTest : public SpringBoardTest {
 protected:
  // Boots with every getter name from the table, so one setup serves all pages.
  void SetUp() override { boot(everyGetter()); }
  // The page's cells as laid out now, in display order.
  std::vector<Ref<UITableViewCell>> cellsOf(uikit::UIViewController* page) {
    // Joins the sections into one list, so that index i here is index i in PageCase::rows. The
    // returned references keep the cells alive even after the table has replaced them.
    std::vector<Ref<UITableViewCell>> cells;
    for (const uikit::TableSection& section : tableOf(page)->layoutRows())
      cells.insert(cells.end(), section.cells.begin(), section.cells.end());
    return cells;
  }
};

// Every row of every page: shown as the manager answers, flipped, stored alone as a boolean, and
// announced with exactly its posts. The manager answers on for every other row, so flips go both ways.
TEST_F(QuickEditPagesTest, EachRowShowsTheManagersAnswerAndAFlipStoresOnlyItsKeyThenPosts) {
  for (const PageCase& pageCase : pageCases()) {
    SCOPED_TRACE(pageCase.className);
    // An entry that belongs to no row. It is there before the first flip and has to survive them
    // all.
    store::writeValue(pageCase.dictionary, "keptKey", NSNumber::numberWithInteger(7).get());
    std::map<std::string, bool> expected;  // the flipped keys
    // The answers must be set before the page lays out its cells, because a switch takes its state
    // when its cell is made. Row 0 starts off and flips on, row 1 starts on and flips off. A link
    // row sets no answer but still uses up an index.
    for (std::size_t i = 0; i < pageCase.rows.size(); ++i)
      if (const RowCase& row = pageCase.rows[i]; row.key)
        managerState().answers[row.getter ? row.getter : row.key] = i % 2 == 1;

    Ref<uikit::UIViewController> page = openPage(pageCase.className);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title()->utf8(), pageCase.title);
    const std::vector<uikit::TableSection>& sections = tableOf(page)->layoutRows();
    // Stops here on a mismatch, since the loop below indexes both lists by the same number.
    ASSERT_EQ(sections.size(), pageCase.sections.size());
    for (std::size_t s = 0; s < sections.size(); ++s) {
      // "(nil)" keeps a missing header apart from an empty one, which the second section of the
      // Home Screen page really has.
      EXPECT_EQ(sections[s].header ? sections[s].header->utf8() : "(nil)", pageCase.sections[s].first);
      EXPECT_EQ(sections[s].cells.size(), static_cast<std::size_t>(pageCase.sections[s].second));
    }
    const std::vector<Ref<UITableViewCell>> cells = cellsOf(page);
    // Guards the loop below, which pairs cells and rows by index.
    ASSERT_EQ(cells.size(), pageCase.rows.size());
    // posts() hands over what was recorded and starts afresh. This call drops what opening the
    // page may have posted, so the first flip is compared with its own posts alone.
    posts();

    for (std::size_t i = 0; i < cells.size(); ++i) {
      const RowCase& row = pageCase.rows[i];
      SCOPED_TRACE(row.title);
      EXPECT_EQ(cells[i]->textLabel()->text()->utf8(), row.title);
      Ref<UISwitch> toggle = switchOf(cells[i]);
      if (!row.key) {
        // A link row has an arrow in place of a switch, and there is nothing to flip or store.
        EXPECT_EQ(toggle, nullptr);
        EXPECT_EQ(cells[i]->accessoryType(), uikit::UITableViewCellAccessoryDisclosureIndicator);
        continue;
      }
      ASSERT_NE(toggle, nullptr);
      EXPECT_EQ(toggle->tag(), row.tag);
      // Read before the flip, so it shows the manager's answer for this row.
      EXPECT_EQ(toggle->isOn(), i % 2 == 1);

      toggle->simulateToggle();
      // Read after the flip, because both the stored value and the "%s" in the posts carry the new
      // state.
      const bool on = toggle->isOn();
      expected[row.key] = on;

      Ref<foundation::NSDictionary> stored = store::readDictionary(pageCase.dictionary);
      // One entry for each key flipped so far plus keptKey: after the third flip the count is 4. A
      // flip that also wrote another row's key would raise it.
      EXPECT_EQ(stored->count(), expected.size() + 1);
      EXPECT_EQ(objc::ref_dynamic_cast<NSNumber>(Ref<objc::Object>(stored->objectForKey("keptKey")))
                    ->longLongValue(),
                7);
      // Goes through all keys flipped so far, not just the latest, so a write that lost or changed
      // an earlier one is noticed.
      for (const auto& [key, value] : expected) {
        auto* number = dynamic_cast<NSNumber*>(stored->objectForKey(key));
        ASSERT_NE(number, nullptr) << key;
        // The kind is checked apart from the value, because an integer 1 could read as true as
        // well.
        EXPECT_EQ(number->kind(), NSNumber::Kind::Bool) << key;
        EXPECT_EQ(number->boolValue(), value) << key;
      }
      // Comparing whole lists checks the order too, and that nothing else was posted.
      std::vector<std::string> wanted{kSettings};
      for (const std::string& further : row.further) wanted.push_back(withState(further, on));
      EXPECT_EQ(posts(), wanted);
    }
  }
}

TEST_F(QuickEditPagesTest, AFlipWithTheDictionaryMissingCreatesItWithTheOneKey) {
  Ref<uikit::UIViewController> page = openPage("VelumoFoldersViewController");
  // Confirms the starting point: opening the page must not create the dictionary by itself.
  ASSERT_FALSE(store::hasDictionary("Folders_Defaults"));
  // The last row is "Close on App Launch". No answer was set for it, so it starts off and the flip
  // stores true.
  switchOf(cellsOf(page).back())->simulateToggle();
  Ref<foundation::NSDictionary> stored = store::readDictionary("Folders_Defaults");
  EXPECT_EQ(stored->count(), 1u);
  EXPECT_TRUE(dynamic_cast<NSNumber*>(stored->objectForKey("foldersCloseOnAppLaunch"))->boolValue());
}

// A switch whose tag names no row writes the dictionary back unchanged and posts the general
// notification, then what the page posts after it: the Icons page its layout notification, the
// Status Bar page the item change with that tag.
TEST_F(QuickEditPagesTest, AnUnknownTagWritesTheDictionaryBackUnchangedAndPostsThePagesNotifications) {
  // One page that posts nothing further, one that posts its layout notification, and one whose
  // post carries the tag and state of the switch.
  const struct {
    const char* className;
    const char* dictionary;
    std::vector<std::string> posts;
  } cases[] = {
      {"VelumoAlertsViewController", "Alerts_Defaults", {kSettings}},
      {"VelumoIconsViewController", "Icon_Defaults", {kSettings, kIconLayout}},
      {"VelumoStatusBarViewController", "StatusBar_Defaults", {kSettings, withState(barItem(424242), true)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className);
    store::writeValue(c.dictionary, "keptKey", NSNumber::numberWithBool(true).get());
    Ref<uikit::UIViewController> page = openPage(c.className);
    posts();
    // This switch sits in no cell, so its tag of 424242 matches no row of the three pages. It is
    // on, which is why the Status Bar case expects "enabled":true.
    Ref<UISwitch> stray = UISwitch::make();
    stray->setTag(424242);
    stray->setOn(true);
    // Calls the page's switch handler directly, since a switch outside the table has no row to be
    // flipped through.
    objc::send<void>(page, velumo_qe::msg::handleEnableSwitch, stray);
    Ref<foundation::NSDictionary> stored = store::readDictionary(c.dictionary);
    // Still the one seeded entry: no key was made up for the unknown tag, and keptKey was not lost
    // in the write.
    EXPECT_EQ(stored->count(), 1u);
    EXPECT_NE(stored->objectForKey("keptKey"), nullptr);
    EXPECT_EQ(posts(), c.posts);
  }
}

// Cells are made anew on every request: a switch flipped on shows again what the manager answers.
TEST_F(QuickEditPagesTest, ARowMadeAgainShowsTheManagersAnswerNotTheLastPosition) {
  Ref<uikit::UIViewController> page = openPage("VelumoAppSwitcherViewController");
  // Holding the first cell keeps its address in use, so the comparison below cannot be confused by
  // a new cell placed at the same address.
  Ref<UITableViewCell> first = cellsOf(page).front();
  switchOf(first)->simulateToggle();
  ASSERT_TRUE(switchOf(first)->isOn());
  // Drops the laid out cells, so the next cellsOf call has to ask the page for new ones.
  tableOf(page)->reloadData();
  Ref<UITableViewCell> again = cellsOf(page).front();
  EXPECT_NE(again, first);
  EXPECT_FALSE(switchOf(again)->isOn());  // the test manager still answers NO
  // A changed answer reaches the switch only when the cell is made again, hence the second reload.
  managerState().answers["disablePopFromSide"] = true;
  tableOf(page)->reloadData();
  EXPECT_TRUE(switchOf(cellsOf(page).front())->isOn());
}

TEST_F(QuickEditPagesTest, TappingARowOnlyDeselectsIt) {
  Ref<uikit::UIViewController> page = openPage("VelumoIconsViewController");
  Ref<uikit::UITableView> table = tableOf(page);
  // Lays the rows out first, so that there is a row to tap and a cell to inspect afterwards.
  table->layoutRows();
  posts();
  // Row 0 of section 1 is "Hide All" under "Badges", a row with a switch.
  table->simulateSelectRow(uikit::NSIndexPath::indexPathForRow(0, 1));
  EXPECT_EQ(table->indexPathForSelectedRow(), nullptr);
  EXPECT_FALSE(store::hasDictionary("Icon_Defaults"));
  EXPECT_TRUE(posts().empty());
  // The tap left the switch alone: only the switch itself changes the setting, not the row around
  // it.
  EXPECT_FALSE(switchOf(table->visibleSections()[1].cells[0])->isOn());
}

// The Dock page's link row opens a new picker on the navigation stack at each tap.
TEST_F(QuickEditPagesTest, SelectBlurStyleOpensANewPickerEachTime) {
  Ref<uikit::UIViewController> page = openPage("VelumoDockViewController");
  // The page needs a navigation stack before the tap, as the picker is pushed onto the one it
  // belongs to.
  Ref<uikit::UINavigationController> navigation = uikit::UINavigationController::withRoot(page);
  Ref<uikit::UITableView> table = tableOf(page);
  table->layoutRows();
  // Row 1 of section 1 is "Select Blur Style", below "Use Custom Blur".
  table->simulateSelectRow(uikit::NSIndexPath::indexPathForRow(1, 1));
  // The reference keeps the first picker alive after the pop, so a second one cannot appear at its
  // address and pass for the same object.
  Ref<uikit::UIViewController> first = navigation->topViewController();
  EXPECT_EQ(objc::class_getName(objc::object_getClass(first.get())),
            std::string("VelumoDockBlurPickerViewController"));
  EXPECT_EQ(table->indexPathForSelectedRow(), nullptr);
  // Goes back to the Dock page, so that the second tap starts from the same place as the first.
  navigation->popViewControllerAnimated(false);
  table->simulateSelectRow(uikit::NSIndexPath::indexPathForRow(1, 1));
  EXPECT_NE(navigation->topViewController(), first);
  // Needed beside the check above: if the second tap opened nothing, the top would be the page,
  // which also differs from the first picker.
  EXPECT_NE(navigation->topViewController(), page);
}

TEST_F(QuickEditPagesTest, ASectionBeyondThePageHasNoRowsAndAnEmptyHeader) {
  Ref<uikit::UIViewController> page = openPage("VelumoControlCenterViewController");
  Ref<uikit::UITableView> table = tableOf(page);
  // The page has four sections, 0 to 3, so 4 is the first one beyond it.
  EXPECT_EQ(objc::send<long>(page, uikit::msg::tableView_numberOfRowsInSection, table, 4L), 0);
  EXPECT_EQ(
      objc::send<Ref<foundation::NSString>>(page, uikit::msg::tableView_titleForHeaderInSection, table, 9L)
          ->utf8(),
      "");
  // Section 0 has three rows, so row 5 does not exist. The page still has to return a cell, one
  // without a switch, and not null.
  Ref<UITableViewCell> plain = objc::send<Ref<UITableViewCell>>(
      page, uikit::msg::tableView_cellForRowAtIndexPath, table, uikit::NSIndexPath::indexPathForRow(5, 0));
  EXPECT_EQ(plain->accessoryView(), nullptr);
}

// Each row's picture is read from the status-bar pictures folder, relative to the current
// directory; a missing file gives no picture, and "No Service/Searching" has none.
TEST_F(QuickEditPagesTest, StatusBarRowsShowTheirPicturesFromTheBundlesFolder) {
  // The same relative path that the page reads, placed under the test's own folder.
  const std::filesystem::path pictures =
      folder.path() / "Library/PreferenceBundles/Velumo.bundle/images/statusbarimages";
  std::filesystem::create_directories(pictures);
  // Any real picture will do, since the test only asks whether one was loaded. The folder macro
  // has to come from the build.
  const std::filesystem::path png =
      std::filesystem::path(VELUMO_SOURCE_DIR) /
      "settings/resources/Library/PreferenceBundles/Velumo.bundle/images/enableIcon.png";
  // The files must be in place before the cells are made, because each cell takes its picture
  // then.
  for (const char* name : {"airplane.png", "tty.png"}) std::filesystem::copy_file(png, pictures / name);
  // A file that exists but cannot be decoded, unlike "Alarm", which has no file at all. Both must
  // end up without a picture.
  std::ofstream(pictures / "clock.png") << "not a picture";

  Ref<uikit::UIViewController> page = openPage("VelumoStatusBarViewController");
  // Keyed by title, which works because titles do not repeat on this page. Looking up an unknown
  // title gives false, so the names used below must match the page's text exactly.
  std::map<std::string, bool> shown;
  for (const Ref<UITableViewCell>& cell : cellsOf(page))
    shown[cell->textLabel()->text()->utf8()] = cell->imageView()->image() != nullptr;
  EXPECT_TRUE(shown["Airplane Mode"]);
  EXPECT_TRUE(shown["TTY"]);
  EXPECT_FALSE(shown["Clock"]);
  EXPECT_FALSE(shown["Alarm"]);
  EXPECT_FALSE(shown["No Service/Searching"]);
}

class QuickEditWithoutManagerTest : public QuickEditPagesTest {
 protected:
  // Replaces the parent's setup, so the manager class is not registered and there are no getters
  // to name. The cell helper is inherited unchanged.
  void SetUp() override { boot({}, {.withManager = false}); }
};

// Without the manager class every switch shows off, and a flip still stores and posts.
TEST_F(QuickEditWithoutManagerTest, EverySwitchShowsOffAndWritesStillWork) {
  // Confirms that the class really is absent. Otherwise the switches could be off just because the
  // manager answered so.
  ASSERT_EQ(objc::objc_getClass("TKVLUPrefManager"), nullptr);
  // The key of the page's first row, stored as true. That its switch still shows off proves that
  // the state shown comes from the manager and not from the dictionary.
  store::writeValue("LockScreen_Defaults", "useCustomActionText", NSNumber::numberWithBool(true).get());
  Ref<uikit::UIViewController> page = openPage("VelumoLockscreenViewController");
  EXPECT_EQ(objc::send<Ref<objc::Object>>(page, velumo_qe::msg::prefManager), nullptr);
  const std::vector<Ref<UITableViewCell>> cells = cellsOf(page);
  // This page has no link row, so each cell has a switch to read.
  for (const Ref<UITableViewCell>& cell : cells) EXPECT_FALSE(switchOf(cell)->isOn());
  posts();
  switchOf(cells[4])->simulateToggle();  // "Disable Camera Page"
  EXPECT_TRUE(
      dynamic_cast<NSNumber*>(store::readDictionary("LockScreen_Defaults")->objectForKey("disableCameraPage"))
          ->boolValue());
  // The same posts in the same order as with the manager: storing and announcing do not depend on
  // it.
  EXPECT_EQ(posts(), (std::vector<std::string>{kSettings, "notify com.tarnwick.velumo2.cameraappupdate"}));
}

}  // namespace
}  // namespace quick_edit_test
