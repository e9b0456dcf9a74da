// The Home Screen, Icons, Music and Power Down pages, opened as a person opens them: what each
// switch stores and posts (one table per page), and what each page does beyond the pattern.
#include "platform/outside/accounts.h"
#include "platform/outside/color_picker.h"
#include "store/store.h"
#include "tests/settings/settings_fixture.h"

namespace settings_test {
namespace {

using foundation::NSDictionary;
using foundation::NSNumber;
using foundation::NSString;

// The leading "darwin " is the centre's name as describe() puts it in front of each post, so this
// string can be compared with a whole described line.
const std::string kSettings = "darwin com.tarnwick.velumo2.settings";

// Turns each post into one comparable line, keeping the order, so comparing the lists also checks
// the order of the posts. A post to the distributed centre with enabled set to 1 becomes
// "distributed com.tarnwick.velumo2.pagecontrol enabled=1".
std::vector<std::string> describe(const std::vector<corefoundation::PostRecord>& records) {
  std::vector<std::string> lines;
  for (const auto& record : records) {
    std::string line = std::string(corefoundation::centreName(record.centre)) + " " + record.name;
    // A post with no user info and one with an empty dictionary read the same: just the centre and
    // the name. Values are taken to be numbers and printed as integers, so this form suits only
    // posts whose user info holds flags or counts.
    if (record.userInfo && record.userInfo->count())
      for (const auto& [key, value] : record.userInfo->entries())
        line += " " + key + "=" + std::to_string(static_cast<NSNumber*>(value.get())->integerValue());
    lines.push_back(line);
  }
  return lines;
}

struct HomeSwitchCase {
  const char* title;
  // Titles repeat within a page. On Icons the second "Hide On Folder Icons" stores
  // hidesFolderIconLabels, and on Power Down the second "Enable" stores userRequestsRebootSlider,
  // so a title alone would not pick the row.
  int occurrence;  // the n-th switch of that title, from 1
  const char* key;
  std::vector<std::string> posts;  // turning it on, in order
};

// One page of the table: the link to open, the dictionary its switches write to, and the switches
// in the order they are turned on. Each stays on while the later ones are tried.
struct HomePageCase {
  const char* link;
  const char* dictionary;
  std::vector<HomeSwitchCase> switches;
};

class HomePagesTest : public SettingsTest {
 protected:
  // Held, not borrowed: the dictionary read is gone once these return.
  Ref<NSNumber> number(const char* dictionary, const char* key) {
    // The cast gives null both for a missing key and for a value that is not a number, so one
    // ASSERT_TRUE on the result catches either.
    return Ref<NSNumber>(
        dynamic_cast<NSNumber*>(store::readDictionary(dictionary)->objectForKey(std::string_view(key))));
  }
  Ref<NSString> string(const char* dictionary, const char* key) {
    return Ref<NSString>(
        dynamic_cast<NSString*>(store::readDictionary(dictionary)->objectForKey(std::string_view(key))));
  }
  // The page as text, one line for each group or row. Searching it for several lines joined by
  // newlines checks that those rows stand next to each other in that order, not just that they
  // exist.
  std::string shown(preferences::PSListController* page) {
    return drivers::renderPage(drivers::shownSections(page));
  }
};

// Walks the table page by page: open, turn each switch on, then compare the stored kind and the
// posts in order. A new switch needs only a new table entry.
TEST_F(HomePagesTest, EachSwitchStoresABooleanUnderItsKeyAndPostsItsNotifications) {
  const std::string layout = "darwin com.tarnwick.velumo2.iconlayout";
  const std::string badges = "darwin com.tarnwick.velumo2.badgeupdate";
  const std::vector<HomePageCase> cases = {
      {"Home Screen",
       "HomeScreen_Defaults",
       {{"Disable Rotation", 1, "userRequestsDisablingHSRotation", {kSettings}},
        {"Use Custom Layout", 1, "userRequestsCustomIconLayout", {kSettings}},
        {"Use Custom Padding",
         1,
         "userRequestsCustomIconInsets",
         {kSettings, "darwin com.tarnwick.velumo2.iconlayoutminimal"}},
        {"Hide Page Dots",
         1,
         "hidePageDots",
         {kSettings, "distributed com.tarnwick.velumo2.pagecontrol enabled=1"}},
        {"Suppress Wallpaper Parallax", 1, "suppressWallpaperParallax", {kSettings}}}},
      {"Icons",
       "Icon_Defaults",
       {{"Use Custom Size", 1, "usesCustomIconSize", {kSettings, layout}},
        {"Hide On Docked Icons", 1, "hideDockBadges", {kSettings, layout}},
        {"Use Custom Color", 1, "userRequestsColoredBadges", {kSettings, layout, badges}},
        {"Don't Darken With Tap", 1, "disablesShadowWhenTapped", {kSettings}},
        {"Suppress Icon Jittering", 1, "supressesIconJittering", {kSettings}},
        {"Hide On Folder Icons", 2, "hidesFolderIconLabels", {kSettings, layout}}}},
      {"Music Changes",
       "Music_Defaults",
       {{"Present On Music Change", 1, "userRequestsMusicChangeBanners", {kSettings}},
        {"Tweet On Music Change", 1, "userRequestsTweetForMusicChange", {kSettings}}}},
      {"Power Down",
       "Powerdown_Defaults",
       {{"Custom Knob Tint", 1, "userRequestsCustomPowerOffTint", {kSettings}},
        {"Enable", 2, "userRequestsRebootSlider", {kSettings}}}},
      {"LockScreen",
       "LockScreen_Defaults",
       {{"Use Custom App",
         1,
         "userRequestsCustomCameraApp",
         {kSettings, "darwin com.tarnwick.velumo2.cameraappupdate"}},
        {"Disable Camera Page", 1, "disableCameraPage", {kSettings}}}},
      {"Notification Center",
       "NotificationCenter_Defaults",
       {{"Swipe Location Sets Page", 1, "ncSwipeLocationDeterminesPage", {kSettings}},
        {"Always Visible", 1, "userRequestsAlwaysVisibleBatteryWidget", {kSettings}}}},
  };
  boot();
  for (const HomePageCase& page : cases) {
    SCOPED_TRACE(page.link);
    Ref<preferences::PSListController> shownPage = open(page.link);
    // Throws away whatever opening the page posted, so that the first switch answers only for its
    // own posts. The posts() call at the end of each round does the same for the next switch.
    posts();
    for (const HomeSwitchCase& c : page.switches) {
      SCOPED_TRACE(c.title);
      ASSERT_TRUE(drivers::setSwitch(shownPage, {c.title, c.occurrence}, true));
      Ref<NSNumber> value = number(page.dictionary, c.key);
      ASSERT_TRUE(value);
      // Checked by kind because a 1 stored as an integer would also read as true through
      // boolValue().
      EXPECT_EQ(value->kind(), NSNumber::Kind::Bool);
      EXPECT_EQ(describe(posts()), c.posts);
    }
    // Goes back to the page with the links, so the next open() starts from the same place.
    hosts::settingsNavigation()->popViewControllerAnimated(false);
  }
}

// Turned on, tinted (the rows are made anew 0.2 s later), turned off: nothing is left over.
TEST_F(HomePagesTest, PowerDownRowsRebuiltAfterATintLeaveNothingBehindWhenSwitchedOff) {
  boot();
  Ref<preferences::PSListController> page = open("Power Down");
  // Taken before any switch is touched; the last line of the test compares the whole page with it,
  // so an extra, missing or changed row would show.
  const std::string fresh = shown(page);
  // The second "Enable" is the reboot slider's switch, the one the table above ties to
  // userRequestsRebootSlider.
  ASSERT_TRUE(drivers::setSwitch(page, {"Enable", 2}, true));
  ASSERT_TRUE(drivers::tapColorRow(page, "Knob Image Tint"));
  Ref<outside::PFColorAlert> alert = outside::PFColorAlert::shownAlert();
  ASSERT_TRUE(alert);
  EXPECT_TRUE(alert->showsAlpha());
  // Drops the switch's own post, so the check after the colour is chosen sees only what choosing
  // posts.
  posts();
  // Green of 0, 1, 0 must come back as "#00ff00": the stored text has two hex digits for each
  // colour part and none for the alpha, even though the alert offers an alpha control.
  ASSERT_TRUE(alert->choose(uikit::UIColor::colorWithRedGreenBlueAlpha(0, 1, 0, 1)));
  Ref<NSString> tint = string("Powerdown_Defaults", "customRebootSliderTint");
  ASSERT_TRUE(tint);
  EXPECT_EQ(tint->utf8(), "#00ff00");
  EXPECT_EQ(describe(posts()), std::vector<std::string>{kSettings});
  // The rows are rebuilt only when the device's clock has moved on, so reading the page before
  // this step would still show the old ones.
  device->advance(0.2);
  const std::string rebuilt = shown(page);
  EXPECT_NE(rebuilt.find("switch \"Enable\" = on\ntext \"Text:\"\ncolor \"Knob Image Tint\" = #00ff00\n"),
            std::string::npos)
      << rebuilt;
  // By now the rows under the switch are not the ones it first added. Removing them must work on
  // the rows now on the page; otherwise old ones would stay and the text would differ from the
  // fresh page.
  ASSERT_TRUE(drivers::setSwitch(page, {"Enable", 2}, false));
  EXPECT_EQ(shown(page), fresh);
}

// The account rows are known as the page's own rows wherever they stand; the chosen one is checked.
TEST_F(HomePagesTest, MusicStoresOnlyATappedAccountsUserNameAndChecksIt) {
  boot();
  // Set before the page is opened. The account of another type stands between the two Twitter
  // ones, so the page has to pick by type; taking the first two would let "not-twitter" through.
  device->accounts() = {{outside::ACAccountTypeIdentifierTwitter, "ada"},
                        {"com.example.other", "not-twitter"},
                        {outside::ACAccountTypeIdentifierTwitter, "grace"}};
  Ref<preferences::PSListController> page = open("Music Changes");
  ASSERT_TRUE(drivers::setSwitch(page, "Tweet On Music Change", true));
  const std::string rows = shown(page);
  EXPECT_NE(
      rows.find("switch \"iOS 9 Style Banners\" = off\nstepper \"Delay\" = 10\ngroup \"Twitter Accounts\"\n"
                "button \"ada\"\nbutton \"grace\"\n"),
      std::string::npos)
      << rows;
  EXPECT_EQ(rows.find("not-twitter"), std::string::npos);
  posts();
  ASSERT_TRUE(drivers::tapRow(page, "Delay"));  // a row that is no account
  // The tap on "Delay" must leave the key absent, which shows that the page tells account rows
  // from its other rows before it stores a title.
  EXPECT_FALSE(
      store::readDictionary("Music_Defaults")->objectForKey(std::string_view("userTweetableUsername")));
  ASSERT_TRUE(drivers::tapRow(page, "grace"));
  Ref<NSString> chosen = string("Music_Defaults", "userTweetableUsername");
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->utf8(), "grace");
  // Choosing an account makes one post, and none is left from the tap on "Delay" either, since
  // posts() was last emptied before it.
  EXPECT_EQ(describe(posts()), std::vector<std::string>{kSettings});
  const std::string after = shown(page);
  EXPECT_NE(after.find("button \"ada\"\nbutton \"grace\" (chosen)\n"), std::string::npos) << after;
}

// A stepper press: the cell stores a real and posts, the page re-reads and retitles its steppers.
TEST_F(HomePagesTest, HomeScreenStepperTitlesFollowTheStoredCounts) {
  boot();
  Ref<preferences::PSListController> page = open("Home Screen");
  ASSERT_TRUE(drivers::setSwitch(page, "Use Custom Layout", true));
  const std::string before = shown(page);
  // The number in the title is the stored count, and nothing is stored yet, so it reads 0, while
  // the stepper itself already stands at its default of 6 or 4.
  EXPECT_NE(before.find("group \"Landscape Layout\"\nstepper \"0 Columns\" = 6\nstepper \"0 Rows\" = 4\n"),
            std::string::npos)
      << before;
  posts();
  // One press up goes from the default 6 to 7, stored as the real 7.0. The title then reads "7
  // Columns", while the untouched row keeps "0 Rows" with its default of 4.
  ASSERT_TRUE(drivers::pressStepper(page, "0 Columns", true));
  Ref<NSNumber> columns = number("HomeScreen_Defaults", "userIconCountColumnsLandscape");
  ASSERT_TRUE(columns);
  EXPECT_TRUE(columns->isReal());
  EXPECT_EQ(columns->doubleValue(), 7.0);
  // The order matters here: the settings post comes first, then the local one about the stepper,
  // then the layout post.
  EXPECT_EQ(describe(posts()), (std::vector<std::string>{kSettings, "local stepperValueChanged",
                                                         "darwin com.tarnwick.velumo2.iconlayoutharsh"}));
  EXPECT_NE(shown(page).find("stepper \"7 Columns\" = 7\nstepper \"0 Rows\" = 4\n"), std::string::npos)
      << shown(page);
}

// Covers two ways in which one Icons setting acts on others: "Hide All" resets a stored key, and
// the badge rows shown depend on both the colour switch and the chosen segment.
TEST_F(HomePagesTest, IconsResetsAndBadgeRowsFollowTheStoredStyle) {
  boot();
  Ref<preferences::PSListController> page = open("Icons");
  ASSERT_TRUE(drivers::setSwitch(page, {"Hide On Folder Icons", 1}, true));
  ASSERT_TRUE(drivers::setSwitch(page, {"Hide On Docked Icons", 1}, true));
  ASSERT_TRUE(drivers::setSwitch(page, {"Hide All", 1}, true));
  // "Hide All" puts hideFolderBadges back to false but leaves hideDockBadges on. The reset is
  // stored as a boolean false, not as an integer 0 or by removing the key, which the kind check
  // below confirms.
  EXPECT_FALSE(number("Icon_Defaults", "hideFolderBadges")->boolValue());
  EXPECT_TRUE(number("Icon_Defaults", "hideDockBadges")->boolValue());
  EXPECT_EQ(number("Icon_Defaults", "hideFolderBadges")->kind(), NSNumber::Kind::Bool);

  ASSERT_TRUE(drivers::setSwitch(page, "Use Custom Color", true));
  ASSERT_TRUE(drivers::chooseSegment(page, "Color Badges via", "Custom Color"));
  const std::string on = shown(page);
  EXPECT_NE(
      on.find("switch \"Use Custom Color\" = on\nswitch \"Add Badge Border\" = off\ncolor \"Border Color\" = "
              "#ffffff\ngroup \"Color Badges via\"\nsegment \"Color Badges via\" = Custom Color\ncolor "
              "\"Custom Color\" = #ff0303\n"),
      std::string::npos)
      << on;
  // Turning colours off takes away the border rows and the segment, but the "Custom Color" row
  // chosen through the segment stays, now directly under the switch and before the "Behavior"
  // group.
  ASSERT_TRUE(drivers::setSwitch(page, "Use Custom Color", false));
  EXPECT_NE(shown(page).find("switch \"Use Custom Color\" = off\ncolor \"Custom Color\" = #ff0303\ngroup "
                             "\"Behavior\""),
            std::string::npos)
      << shown(page);
}

}  // namespace
}  // namespace settings_test
