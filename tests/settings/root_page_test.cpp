/*
 * Boots a device with the settings bundle open and checks what its root page shows and does: the
 * rows, the stored master switch, the respring sheet, the fading logo, the colours and the text
 * lookup. Every test starts with boot(), which also empties the post log, so posts() afterwards
 * holds only what the test itself caused. Expected links are built from the page list, so a page
 * added to one of the four groups is expected here without an edit. Time is moved by hand through
 * the device, which lets the fade be checked at exact moments.
 */
#include <cmath>

#include "platform/corefoundation/preferences.h"
#include "platform/uikit/uikit.h"
#include "settings/pages/page_list.h"
#include "settings/shell/colors.h"
#include "settings/shell/localizer.h"
#include "settings/shell/root_list_controller.h"
#include "store/names.h"
#include "store/read.h"
#include "tests/settings/settings_fixture.h"

namespace settings_test {
namespace {

using drivers::ShownRow;
using drivers::ShownSection;
using foundation::NSString;

class RootPageTest : public SettingsTest {
 protected:
  // Looks up the top page at every call, so boot() must have run and the root page must still be
  // on top.
  Ref<velumo::VelumoListController> root() {
    return objc::ref_dynamic_cast<velumo::VelumoListController>(topPage());
  }
};

// The master switch, then in each group an enabled link per page the page list puts there, in the
// list's order.
TEST_F(RootPageTest, ShowsTheMasterSwitchAndAnEnabledLinkPerListedPageInOrder) {
  boot();
  // The index of a group here is also the index of its section, of its header below and of its row
  // list in expected; a new group needs an entry in both arrays, at the same place.
  const velumo::RootGroup groups[] = {velumo::RootGroup::Top, velumo::RootGroup::Areas,
                                      velumo::RootGroup::FirstPartyApps, velumo::RootGroup::Reactions};
  const std::vector<std::string> headers = {"", "", "First Party Apps", "Reactions"};
  std::vector<std::vector<std::string>> expected(std::size(groups));
  // The switch has no entry in the page list, so it is put in by hand, before the loop appends the
  // Top group's links after it.
  expected[0].push_back("Enable");
  int listedLinks = 0;
  // Groups on the outside and pages on the inside: each group gets its pages in list order even if
  // the list mixes the groups.
  for (std::size_t g = 0; g < std::size(groups); ++g)
    for (const velumo::PageEntry& page : velumo::pages::kAll)
      if (page.rootGroup == groups[g]) {
        expected[g].push_back(page.rootTitle);
        ++listedLinks;
      }
  std::vector<ShownSection> sections = drivers::shownSections(root());
  // Fatal, because the loop below uses the section index on headers and expected as well.
  ASSERT_EQ(sections.size(), expected.size());
  int links = 0;
  for (std::size_t s = 0; s < sections.size(); ++s) {
    EXPECT_EQ(sections[s].header, headers[s]);
    ASSERT_EQ(sections[s].rows.size(), expected[s].size());
    for (std::size_t r = 0; r < expected[s].size(); ++r) {
      const ShownRow& row = sections[s].rows[r];
      EXPECT_EQ(row.title, expected[s][r]);
      EXPECT_TRUE(row.enabled) << row.title;
      EXPECT_EQ(row.kind, s == 0 && r == 0 ? "switch" : "link") << row.title;
      links += row.kind == "link";
    }
  }
  EXPECT_EQ(links, listedLinks);
  // A group row per section, the master switch and the links.
  EXPECT_EQ(root()->specifiers()->count(), std::size(groups) + 1 + listedLinks);
  EXPECT_EQ(root()->specifiers(), root()->specifiers());  // built once
}

TEST_F(RootPageTest, MasterSwitchIsStoredByTheFrameworkAndPostsNothing) {
  boot();
  ASSERT_EQ(drivers::shownSections(root())[0].rows[0].value, "off");  // a fresh store
  ASSERT_TRUE(drivers::setSwitch(root(), "Enable", true));
  // Lets work that is already due run, so that a post made from it would be caught by the last
  // check.
  device->runDue();
  Ref<objc::Object> stored = corefoundation::CFPreferencesCopyAppValue(store::kEnableKey, store::kDomain);
  auto* number = dynamic_cast<foundation::NSNumber*>(stored.get());
  ASSERT_NE(number, nullptr);
  // The kind is checked apart from the value, since a plain number 1 would also answer true to
  // boolValue().
  EXPECT_EQ(number->kind(), foundation::NSNumber::Kind::Bool);
  EXPECT_TRUE(number->boolValue());
  // The read above goes through the preferences API; this one shows that the change has reached
  // the file, where other processes look.
  Ref<foundation::NSDictionary> file = store::readStoreFile();
  ASSERT_TRUE(file);
  EXPECT_TRUE(foundation::boolValue(file->objectForKey(store::kEnableKey)));
  EXPECT_TRUE(posts().empty());
}

TEST_F(RootPageTest, RespringSheetCancelsOrPostsOnceWithoutImmediateDelivery) {
  boot();
  ASSERT_TRUE(root()->barButton());
  EXPECT_EQ(root()->navigationItem()->rightBarButtonItem(), root()->barButton());
  EXPECT_EQ(root()->barButton()->title()->utf8(), "Respring");
  EXPECT_EQ(root()->barButton()->style(), uikit::UIBarButtonItemStyleDone);

  // Cancel comes first and the posts are read only after both rounds, so a post from the cancelled
  // sheet as well would make the count two.
  for (const char* choice : {"Not Right Now", "Respring"}) {
    ASSERT_TRUE(root()->barButton()->press());
    auto sheet = objc::ref_dynamic_cast<uikit::UIAlertController>(presented());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title()->utf8(), "Are You Sure?");
    // The localizer answers a missing entry with its key, so this check alone would pass without a
    // translation; the next one rules that out.
    EXPECT_EQ(sheet->message()->utf8(), velumo::localized("Respring Confirmation")->utf8());
    EXPECT_NE(sheet->message()->utf8(), "Respring Confirmation");  // the strings table has a sentence
    EXPECT_EQ(sheet->preferredStyle(), uikit::UIAlertControllerStyleActionSheet);
    ASSERT_EQ(sheet->actions().size(), 2u);
    EXPECT_EQ(sheet->actions()[0]->title()->utf8(), "Not Right Now");
    EXPECT_EQ(sheet->actions()[0]->style(), uikit::UIAlertActionStyleCancel);
    EXPECT_EQ(sheet->actions()[1]->title()->utf8(), "Respring");
    EXPECT_EQ(sheet->actions()[1]->style(), uikit::UIAlertActionStyleDestructive);
    EXPECT_FALSE(sheet->popoverPresentationController());  // a phone shows a plain sheet
    ASSERT_TRUE(sheet->pressActionTitled(choice));
    // The sheet has to be gone before the next round presses the bar button again.
    EXPECT_FALSE(presented());
  }
  std::vector<corefoundation::PostRecord> made = posts();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].centre, corefoundation::CentreKind::Darwin);
  EXPECT_EQ(made[0].name, store::notification::kRespring);
  EXPECT_FALSE(made[0].deliverImmediately);
}

TEST_F(RootPageTest, OnAPadTheSheetPointsAtTheRespringButton) {
  boot(device::Idiom::Pad);
  ASSERT_TRUE(root()->barButton()->press());
  auto sheet = objc::ref_dynamic_cast<uikit::UIAlertController>(presented());
  ASSERT_TRUE(sheet);
  Ref<uikit::UIPopoverPresentationController> popover = sheet->popoverPresentationController();
  ASSERT_TRUE(popover);
  EXPECT_EQ(popover->barButtonItem(), root()->barButton());
  // 15 is 1 + 2 + 4 + 8, UIKit's up, down, left and right together, so the arrow may point any
  // way.
  EXPECT_EQ(popover->permittedArrowDirections(), 15u);
}

TEST_F(RootPageTest, HeaderLogoFadesInAfterHalfASecond) {
  boot();
  Ref<uikit::UIView> logo = root()->navigationItem()->titleView();
  ASSERT_TRUE(logo);
  auto* image = dynamic_cast<uikit::UIImageView*>(logo.get());
  ASSERT_NE(image, nullptr);
  ASSERT_TRUE(image->image());
  EXPECT_EQ(image->image()->renderingMode(), uikit::UIImageRenderingModeAlwaysTemplate);
  // The origin for the times below, in nanoseconds. The clock then goes to 0.4 s, 0.6 s and 1.1 s
  // after it.
  const std::int64_t loaded = device->clock().now();
  EXPECT_EQ(logo->alpha(), 0);
  device->advance(0.4);
  EXPECT_EQ(logo->alpha(), 0);  // the timer has not fired yet
  device->advance(0.2);
  const std::int64_t half = 500'000'000;
  // The time is passed in, so it need not be the present: with the clock at 0.6 s, these two lines
  // ask about 0.5 s, where the fade starts, and 0.75 s, halfway through it.
  EXPECT_EQ(logo->presentedAlphaAt(loaded + half), 0);
  EXPECT_NEAR(logo->presentedAlphaAt(loaded + half + half / 2), 0.5, 0.01);
  device->advance(0.5);
  EXPECT_EQ(logo->presentedAlphaAt(loaded + 2 * half), 1);
  EXPECT_EQ(logo->alpha(), 1);
}

TEST_F(RootPageTest, SwitchesAreTintedAndEveryTitleIsNavy) {
  boot();
  root()->viewWillAppear(false);
  for (const Ref<uikit::UITableViewCell>& cell : root()->table()->layoutRows()[0].cells) {
    Ref<uikit::UILabel> title = objc::send<Ref<uikit::UILabel>>(cell, preferences::msg::titleLabel);
    EXPECT_TRUE(foundation::isEqual(title->textColor(), velumo::rowTitleColor()));
    Ref<uikit::UIControl> control = objc::send<Ref<uikit::UIControl>>(cell, preferences::msg::control);
    // Cells whose control is not a switch are only checked for their title colour.
    if (auto* toggle = dynamic_cast<uikit::UISwitch*>(control.get())) {
      EXPECT_TRUE(foundation::isEqual(toggle->onTintColor(), velumo::switchTintColor()));
    }
  }
  // The comparisons above use these same functions and would pass with any colour, so one
  // component of each is pinned here: about 0.255 and 0.2.
  EXPECT_NEAR(velumo::switchTintColor()->red(), 65 / 255.0, 1e-6);
  EXPECT_NEAR(velumo::rowTitleColor()->blue(), 51 / 255.0, 1e-6);
}

TEST_F(RootPageTest, LocalizerAnswersTheKeyWhenThereIsNoEntryAndLocalizesRowsInPlace) {
  boot();
  Ref<velumo::TKVelumoLocalizer> localizer = velumo::TKVelumoLocalizer::sharedLocalizer();
  EXPECT_EQ(localizer, velumo::TKVelumoLocalizer::sharedLocalizer());
  EXPECT_EQ(localizer->localizedStringForKey(NSString::make("No Such Text"))->utf8(), "No Such Text");

  // One key goes into the row's name, its footer and the title of a value, the three places
  // checked below.
  Ref<preferences::PSSpecifier> row =
      preferences::PSSpecifier::groupSpecifierWithName(NSString::make("Respring Confirmation"));
  row->setProperty(NSString::make("Respring Confirmation"), "footerText");
  row->setValuesTitles(foundation::NSArray::make({foundation::NSNumber::numberWithInt(1)}),
                       foundation::NSArray::make({NSString::make("Respring Confirmation")}));
  // A row without a name must come through without gaining one.
  Ref<preferences::PSSpecifier> plain = preferences::PSSpecifier::emptyGroupSpecifier();
  Ref<foundation::NSArray> rows = foundation::NSArray::make({row, plain});
  EXPECT_EQ(localizer->localizedSpecifiersForSpecifiers(rows), rows);
  const std::string sentence = velumo::localized("Respring Confirmation")->utf8();
  EXPECT_EQ(row->name()->utf8(), sentence);
  EXPECT_EQ(static_cast<NSString*>(row->property("footerText"))->utf8(), sentence);
  EXPECT_EQ(row->titleForValue(foundation::NSNumber::numberWithInt(1))->utf8(), sentence);
  EXPECT_FALSE(plain->name());
}

}  // namespace
}  // namespace settings_test
