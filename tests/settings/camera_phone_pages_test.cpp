/*
 * Turns switches on the Camera and Phone settings pages and checks what reaches the store and the
 * post log. One test walks a table of both pages, flipping one switch at a time and reading the
 * store file and the posts after each flip, so a stray key or a second post shows up at the switch
 * that caused it. The other two look at the Phone page alone: its untouched state with its icons,
 * then its icons once the phone app's folder is gone. Each test calls boot() before it opens a
 * page.
 */
#include "platform/corefoundation/preferences.h"
#include "store/names.h"
#include "store/read.h"
#include "tests/settings/settings_fixture.h"

namespace settings_test {
namespace {

using foundation::NSDictionary;

// One page's expectations: the link that opens it, the store dictionary that holds its keys, and
// the Darwin notification that each of its switches must post.
struct PageCase {
  const char* link;
  const char* dictionary;
  const char* notification;
  std::vector<std::pair<const char*, const char*>> switches;  // title, key
};

// The Phone keys are worded as "userDisables", so a switch that is on stores true for hiding that
// tab or log.
const std::vector<PageCase> kPages = {
    {"Camera",
     store::kCameraDefaults,
     store::notification::kSettingsCamera,
     {{"Always HDR On", "userSetAlwaysHDROn"},
      {"Double Tap To Flip", "userRequestsTapTapFlip"},
      {"Warn If Flash", "userWantsFlashWarning"}}},
    {"Phone",
     store::kPhoneDefaults,
     store::notification::kSettingsPhone,
     {{"Contacts Tab", "userDisablesContactsTab"},
      {"Dialer Tab", "userDisablesKeypadTab"},
      {"Favorites Tab", "userDisablesFavoritesTab"},
      {"Recents Tab", "userDisablesRecentsTab"},
      {"Voicemail Tab", "userDisablesVoicemailTab"},
      {"Cellular Call Logs", "userDisablesCellularLogs"},
      {"FaceTime Audio Logs", "userDisablesFTAudioLogs"},
      {"FaceTime Video Logs", "userDisablesFTVideoLogs"},
      {"Third Party Apps", "userDisablesTPPartyLogs"}}},
};

using CameraPhonePagesTest = SettingsTest;

TEST_F(CameraPhonePagesTest, EachSwitchStoresItsKeyAndPostsOnlyItsLibrarysName) {
  boot();
  for (const PageCase& page : kPages) {
    SCOPED_TRACE(page.link);
    Ref<preferences::PSListController> shown = open(page.link);
    // Counts the switches turned on so far on this page. The dictionary must hold exactly that
    // many keys, so the third Camera switch expects 3.
    std::size_t stored = 0;
    for (const auto& [title, key] : page.switches) {
      SCOPED_TRACE(title);
      EXPECT_TRUE(drivers::setSwitch(shown, title, true));
      ++stored;
      Ref<NSDictionary> file = store::readStoreFile();
      ASSERT_TRUE(file);
      auto* area = dynamic_cast<NSDictionary*>(file->objectForKey(page.dictionary));
      ASSERT_NE(area, nullptr);
      EXPECT_EQ(area->count(), stored);  // the first change made the dictionary with that one key
      EXPECT_TRUE(foundation::boolValue(area->objectForKey(key)));
      std::vector<corefoundation::PostRecord> made = posts();
      ASSERT_EQ(made.size(), 1u);
      EXPECT_EQ(made[0].centre, corefoundation::CentreKind::Darwin);
      EXPECT_EQ(made[0].name, page.notification);
      EXPECT_TRUE(made[0].deliverImmediately);
    }
    // Leaves the page before the next link is opened.
    hosts::settingsNavigation()->popViewControllerAnimated(false);
  }
}

TEST_F(CameraPhonePagesTest, AFreshPageShowsEverySwitchOffAndTabRowsCarryTheirIcons) {
  boot();
  Ref<preferences::PSListController> phone = open("Phone");
  std::vector<drivers::ShownSection> sections = drivers::shownSections(phone);
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0].header, "Hidden Tabs");
  EXPECT_EQ(sections[1].header, "Recents");
  for (const auto& section : sections)
    for (const auto& row : section.rows) EXPECT_EQ(row.value, "off") << row.title;
  // A row counts as a tab row when its key contains "Tab": "userDisablesKeypadTab" must have an
  // icon and "userDisablesCellularLogs" must not.
  for (const Ref<objc::Object>& item : *phone->specifiers()) {
    auto* row = static_cast<preferences::PSSpecifier*>(item.get());
    const bool tab = row->key().find("Tab") != std::string::npos;
    EXPECT_EQ(row->property("iconImage") != nullptr, tab) << row->key();
  }
}

TEST_F(CameraPhonePagesTest, AMissingSystemImageLeavesTheRowWithoutAnIcon) {
  boot();
  // The folder goes before the page is opened, so its images are already missing when the rows are
  // built.
  std::filesystem::remove_all(folder.path() / "Applications/MobilePhone.app");
  Ref<preferences::PSListController> phone = open("Phone");
  for (const Ref<objc::Object>& item : *phone->specifiers()) {
    auto* row = static_cast<preferences::PSSpecifier*>(item.get());
    const bool fromPhoneApp =
        row->key() == "userDisablesKeypadTab" || row->key() == "userDisablesVoicemailTab";
    const bool fromArtwork = row->key() == "userDisablesContactsTab";
    // The contacts row must keep its icon with the folder gone. The favorites and recents rows are
    // left unchecked here.
    if (fromPhoneApp || fromArtwork) {
      EXPECT_EQ(row->property("iconImage") != nullptr, fromArtwork) << row->key();
    }
  }
}

}  // namespace
}  // namespace settings_test
