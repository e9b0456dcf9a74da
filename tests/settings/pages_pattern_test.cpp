// The area-page pattern on page classes of the tests' own: a page with two switches that show and
// hide rows (one holding an array that starts with a group, one holding a single row), a switch
// declared with `default` 1, an edit row, and a slider whose typed values the page saves.
#include "platform/corefoundation/preferences.h"
#include "platform/runloop/notification_center.h"
#include "platform/uikit/uikit.h"
#include "settings/shell/page_pattern.h"
#include "store/store.h"
#include "tests/settings/settings_fixture.h"

namespace settings_test {
namespace {

using foundation::NSArray;
using foundation::NSDictionary;
using foundation::NSNumber;
using foundation::NSString;
using foundation::operator""_ns;
using objc::Object;
using preferences::PSSpecifier;
using namespace velumo;

// The page descriptions, the `store` helper and the lookups in the tests share this name, so a
// value stored by hand is the one a page reads.
constexpr char kDictionary[] = "Animation_Defaults";

// The leading group opens a section of its own. While these rows are shown, the rows after the
// anchor fall under it too: "Limit Cards" and "Plain" then stand below "Springs", not "Motion".
constexpr RowSpec kSpringRows[] = {group("Springs"), slider("Damping", "damping", 0, 1, 0.5),
                                   switchRow("Bouncy", "bouncy")};
// With no group in front, this row joins the section its switch is in.
constexpr RowSpec kMaxCardsRow[] = {slider("Max Cards", "maxCards", 1, 10, 5)};
// `controllingKey` must equal the key of a switch in `kRows`, whose row is the anchor. `holder`
// names both the page's `holder()` entry and a selector the page answers. With `singleRow` that
// selector gives the row itself instead of an array of rows.
constexpr OptionalRows kOptionalRows[] = {
    {.controllingKey = "springy", .holder = "springySpecs", .rows = kSpringRows},
    {.controllingKey = "limitCards", .holder = "maxCardsSpec", .rows = kMaxCardsRow, .singleRow = true},
};
// "Plain" has a key that no entry of `kOptionalRows` names, so the tests flip it when they want a
// write without any change of rows.
constexpr RowSpec kRows[] = {
    group("Motion"),
    switchRow("Springy", "springy"),
    switchRow("Limit Cards", "limitCards"),
    switchRow("Plain", "plain").withDefault(integer(1)),
    group("Details"),
    editRow("Label", "label"),
    slider("Speed", "speed", 0, 2, 1),
};
// The order counts: `kChangePosts` expects the same two posts in the same sequence after each
// change.
constexpr PostSpec kPosts[] = {kSettingsChanged, {Centre::Local, "testPageChanged"}};

// The two flags at the end decide what the page observes: the Save button needs keyboard up and
// keyboard down, typed slider values need one more. That makes the three observers counted in the
// last test.
constexpr PageDescription kPage{.dictionary = kDictionary,
                                .rows = kRows,
                                .posts = kPosts,
                                .optionalRows = kOptionalRows,
                                .updateSelector = msg::updateSpecifiersForValue_andKey,
                                .keyboardSaveButton = true,
                                .savesTypedSliderValues = true};

constexpr RowSpec kRespringRows[] = {group(), editRow("Name", "name")};
// Save and Respring both use the right bar button, so a page with both flags has to swap one for
// the other as the keyboard comes and goes.
constexpr PageDescription kRespringPage{.dictionary = kDictionary,
                                        .rows = kRespringRows,
                                        .posts = kPosts,
                                        .keyboardSaveButton = true,
                                        .respringButton = true};

// Records the rows the framework is asked to reload.
class PatternPage : public TKVelumoAreaListController {
 public:
  // The name the class is registered under; `openPage` finds it by the same string.
  static constexpr const char* kClassName = "PatternPage";
  PatternPage() : TKVelumoAreaListController(kPage) {}

  // Rows in the order of the reload calls. Holding references keeps each row alive, so a later
  // comparison with it stays valid.
  std::vector<Ref<PSSpecifier>> reloaded;

  // The factory makes a `PatternPage` and not a plain area page, which the cast in
  // `openPage<PatternPage>` depends on. The extra method list puts `recordReload` in place of the
  // inherited `reloadSpecifier`.
  static objc::ClassDefinition definition() {
    return areaPageDefinition(kClassName, kPage, &objc::makeInstance<PatternPage>,
                              {objc::method<&PatternPage::recordReload>(preferences::msg::reloadSpecifier)});
  }

 private:
  // Notes the row, then hands the call on so that the real reload still happens. The super call
  // names the class this override sits on, so the lookup starts above it and does not come back
  // here.
  void recordReload(PSSpecifier* row) {
    reloaded.emplace_back(row);
    objc::sendSuper<void>(objc::classOf<PatternPage>(), this, preferences::msg::reloadSpecifier, row);
  }
};

class PagePatternTest : public SettingsTest {
 protected:
  // Both classes must be registered before `openPage` looks them up by name, and `boot()` comes
  // first because `settings` is used right after it. "RespringPage" needs no C++ class of its own:
  // `makeAreaPage` makes it from the description alone.
  void SetUp() override {
    boot();
    settings->runtime().addClasses(
        {PatternPage::definition(),
         areaPageDefinition("RespringPage", kRespringPage, &makeAreaPage<kRespringPage>)});
  }

  // Made as the framework makes a page (`init`), then pushed and shown.
  template <class T = TKVelumoAreaListController>
  Ref<T> openPage(const char* className) {
    // `init` is sent as a message, so whichever version the named class has will run. The cast
    // yields null when the class does not make a `T`, so the template argument and the name have
    // to agree.
    auto page = objc::ref_dynamic_cast<T>(
        objc::send<Ref<Object>>(objc::objc_getClass(className)->createInstance(), foundation::msg::init));
    hosts::settingsNavigation()->pushViewController(page, false);
    drivers::shownSections(page);
    return page;
  }

  // Writes past any page. Called before `openPage` it sets the starting state; called after, it
  // plays another writer.
  static void store(const char* key, Object* value) { store::writeValue(kDictionary, key, value); }

  // Flattens the page into one list in screen order, with headers in brackets to tell them from
  // rows: a "Motion" section holding "Springy" gives "[Motion]", "Springy".
  static std::vector<std::string> shownTitles(preferences::PSListController* page) {
    std::vector<std::string> titles;
    for (const drivers::ShownSection& section : drivers::shownSections(page)) {
      titles.push_back("[" + section.header + "]");
      for (const drivers::ShownRow& row : section.rows) titles.push_back(row.title);
    }
    return titles;
  }
  // The first row with the title wins. The fixed text for a missing row keeps it distinct from a
  // row shown with an empty value.
  static std::string shownValue(preferences::PSListController* page, const std::string& title) {
    for (const drivers::ShownSection& section : drivers::shownSections(page))
      for (const drivers::ShownRow& row : section.rows)
        if (row.title == title) return row.value;
    return "(not shown)";
  }
  // Searches the page's specifiers, not the drawn rows, because the tests need the row object
  // itself to compare identity or read properties. A specifier may have no name, hence the check
  // before `utf8()`. Null means the page does not hold such a row at present.
  static Ref<PSSpecifier> rowTitled(preferences::PSListController* page, const std::string& title) {
    for (const Ref<Object>& object : *page->specifiers()) {
      auto* row = dynamic_cast<PSSpecifier*>(object.get());
      if (row && row->name() && row->name()->utf8() == title) return Ref<PSSpecifier>(row);
    }
    return nullptr;
  }
};

const std::vector<std::string> kChangePosts = {"darwin com.tarnwick.velumo2.settings",
                                               "local testPageChanged"};

TEST_F(PagePatternTest, FreshStoreShowsEverySwitchOffAndTheFirstChangeStoresOnlyItsKey) {
  auto page = openPage("PatternPage");
  // An empty store gives an empty dictionary here, not null.
  EXPECT_EQ(page->userDefaults()->count(), 0u);
  EXPECT_EQ(shownValue(page, "Plain"), "off");  // declared with default 1, never applied
  EXPECT_EQ(foundation::intValue(rowTitled(page, "Plain")->property("default")), 1);
  EXPECT_EQ(shownValue(page, "Springy"), "off");

  ASSERT_TRUE(drivers::setSwitch(page, "Plain", true));
  // Reads the whole file, so the test also sees that the area's dictionary sits under its name at
  // the top level.
  Ref<NSDictionary> file = store::readStoreFile();
  ASSERT_TRUE(file);
  auto* written = dynamic_cast<NSDictionary*>(file->objectForKey(kDictionary));
  ASSERT_TRUE(written);
  // One entry only: neither the declared default nor the values of the other rows are written
  // along with the change.
  EXPECT_EQ(written->count(), 1u);
  auto* plain = dynamic_cast<NSNumber*>(written->objectForKey("plain"));
  ASSERT_TRUE(plain);
  // A number 1 would also read as on, so the kind is checked to show that a switch stores a
  // boolean.
  EXPECT_EQ(plain->kind(), NSNumber::Kind::Bool);
  EXPECT_TRUE(foundation::isEqual(page->userDefaults(), written));
  EXPECT_EQ(postLines(), kChangePosts);
}

TEST_F(PagePatternTest, GetterAnswersTheStoredObjectUnchanged) {
  store("springy", NSString::make("1"));  // a string under a switch: its boolValue counts
  store("speed", NSNumber::numberWithInteger(2));
  auto page = openPage("PatternPage");
  EXPECT_EQ(shownValue(page, "Springy"), "on");
  // Asks the page's getter directly, since the text drawn for the slider would not show which kind
  // of number came back.
  Ref<Object> speed = page->readPreferenceValue(rowTitled(page, "Speed"));
  auto* number = dynamic_cast<NSNumber*>(speed.get());
  ASSERT_TRUE(number);
  EXPECT_EQ(number->kind(), NSNumber::Kind::Integer);
  // A key with nothing stored gives null, not a false value, although the switch is drawn as off.
  // A row without a key, as in the next line, gives null as well.
  EXPECT_FALSE(page->readPreferenceValue(rowTitled(page, "Limit Cards")));
  EXPECT_FALSE(page->readPreferenceValue(PSSpecifier::groupSpecifierWithName("no key"_ns)));
}

TEST_F(PagePatternTest, OptionalRowsComeAndGoAfterTheirAnchorAsTheSameRows) {
  // Stored before the page opens, so the optional rows must already be there when it is first
  // shown, without a switch being touched.
  store("springy", NSNumber::numberWithBool(true));
  store("damping", NSNumber::numberWithDouble(0.25));
  auto page = openPage("PatternPage");
  const std::vector<std::string> springyOn = {"[Motion]",    "Springy", "[Springs]", "Damping", "Bouncy",
                                              "Limit Cards", "Plain",   "[Details]", "Label",   "Speed"};
  EXPECT_EQ(shownTitles(page), springyOn);
  // The rows can be reached by a selector named after the holder and by `holder()`; both must give
  // the same object.
  Ref<Object> springRows = objc::send<Ref<Object>>(page, objc::sel_registerName("springySpecs"));
  ASSERT_TRUE(springRows);
  EXPECT_EQ(springRows, page->holder("springySpecs"));
  // Kept across the hiding and showing below, to tell the same row from a new one that merely
  // looks alike.
  Ref<PSSpecifier> damping = rowTitled(page, "Damping");

  ASSERT_TRUE(drivers::setSwitch(page, "Springy", false));
  EXPECT_EQ(shownTitles(page), (std::vector<std::string>{"[Motion]", "Springy", "Limit Cards", "Plain",
                                                         "[Details]", "Label", "Speed"}));
  // Hidden rows keep their stored values; shown again, they are the same rows in the same place.
  EXPECT_TRUE(store::readDictionary(kDictionary)->objectForKey("damping"));
  ASSERT_TRUE(drivers::setSwitch(page, "Springy", true));
  EXPECT_EQ(shownTitles(page), springyOn);
  EXPECT_EQ(rowTitled(page, "Damping"), damping);
  EXPECT_EQ(shownValue(page, "Damping"), "0.25");

  // A single-row holder goes after its own switch.
  ASSERT_TRUE(drivers::setSwitch(page, "Limit Cards", true));
  std::vector<std::string> shown = shownTitles(page);
  auto limit = std::find(shown.begin(), shown.end(), "Limit Cards");
  ASSERT_NE(limit, shown.end());
  // The step past "Limit Cards" stays inside the list, since "Plain" and the Details section
  // follow in any case.
  EXPECT_EQ(*(limit + 1), "Max Cards");
  EXPECT_EQ(Ref<Object>(rowTitled(page, "Max Cards")),
            objc::send<Ref<Object>>(page, objc::sel_registerName("maxCardsSpec")));
  // Three switch changes with two posts each make six. Putting rows in or taking them out posts
  // nothing further.
  EXPECT_EQ(posts().size(), 3 * kChangePosts.size());
}

TEST_F(PagePatternTest, ChangeToAKeyThatControlsNothingStoresAndPostsAndLeavesTheRows) {
  auto page = openPage("PatternPage");
  // Held so that the page can be seen to answer with the same array after the change, not a
  // rebuilt one.
  Ref<NSArray> rowsBefore = page->specifiers();
  ASSERT_TRUE(drivers::setSwitch(page, "Plain", true));
  EXPECT_EQ(page->specifiers(), rowsBefore);
  EXPECT_TRUE(foundation::boolValue(store::readDictionary(kDictionary)->objectForKey("plain")));
  EXPECT_EQ(postLines(), kChangePosts);
}

TEST_F(PagePatternTest, KeyWrittenMeanwhileByAnotherWriterSurvivesThePagesWrite) {
  auto page = openPage("PatternPage");
  // The page is already open, so its own copy lacks this key. Writing that copy back as it stands
  // would lose the 7; the change has to go into what the store holds at that moment.
  store("written elsewhere", NSNumber::numberWithInteger(7));
  ASSERT_TRUE(drivers::setSwitch(page, "Plain", true));
  Ref<NSDictionary> file = store::readStoreFile();
  auto* written = dynamic_cast<NSDictionary*>(file->objectForKey(kDictionary));
  ASSERT_TRUE(written);
  EXPECT_EQ(foundation::intValue(written->objectForKey("written elsewhere")), 7);
  EXPECT_TRUE(foundation::boolValue(written->objectForKey("plain")));
  EXPECT_EQ(page->userDefaults()->count(), 2u);  // the page took the dictionary it wrote
}

TEST_F(PagePatternTest, KeyboardShowsSaveWhichStoresTheTypedTextAndGoesWithTheKeyboard) {
  auto page = openPage("PatternPage");
  ASSERT_TRUE(drivers::typeIntoRow(page, "Label", "Hello"));
  // The button is there while the row is being edited; pressing it stores the text and also ends
  // the editing, which is why the slot is empty at the end.
  Ref<uikit::UIBarButtonItem> save = page->navigationItem()->rightBarButtonItem();
  ASSERT_TRUE(save);
  EXPECT_EQ(save->title()->utf8(), "Save");
  EXPECT_EQ(save->style(), uikit::UIBarButtonItemStyleDone);
  EXPECT_FALSE(store::readDictionary(kDictionary)->objectForKey("label"));  // nothing stored while typing

  ASSERT_TRUE(save->press());
  Ref<NSDictionary> stored = store::readDictionary(kDictionary);
  auto* label = dynamic_cast<NSString*>(stored->objectForKey("label"));
  ASSERT_TRUE(label);
  EXPECT_EQ(label->utf8(), "Hello");
  EXPECT_FALSE(page->navigationItem()->rightBarButtonItem());
}

TEST_F(PagePatternTest, RespringPagesGetTheirRespringButtonBackAfterTheKeyboard) {
  auto page = openPage("RespringPage");
  // The page keeps its Respring button in `barButton()` as well as in the navigation item, so it
  // still has it to put back when Save goes.
  ASSERT_TRUE(page->barButton());
  EXPECT_EQ(page->navigationItem()->rightBarButtonItem(), page->barButton());
  EXPECT_EQ(page->barButton()->title()->utf8(), "Respring");

  ASSERT_TRUE(drivers::typeIntoRow(page, "Name", "x"));
  EXPECT_EQ(page->navigationItem()->rightBarButtonItem()->title()->utf8(), "Save");
  // Ends the editing without pressing Save, so the return of the button depends on the keyboard
  // leaving and not on a save.
  ASSERT_TRUE(drivers::finishEditing(page));
  Ref<uikit::UIBarButtonItem> respring = page->navigationItem()->rightBarButtonItem();
  ASSERT_TRUE(respring);
  EXPECT_EQ(respring->title()->utf8(), "Respring");
  ASSERT_TRUE(respring->press());
  EXPECT_TRUE(objc::ref_dynamic_cast<uikit::UIAlertController>(presented()));
}

TEST_F(PagePatternTest, TypedSliderValueIsStoredAndAnnouncedAndItsDelayedReloadKeepsThePageAlive) {
  auto page = openPage<PatternPage>("PatternPage");
  Ref<PSSpecifier> speed = rowTitled(page, "Speed");
  // Posts what a slider sends for a typed number: the row as the object, the number under
  // `newValue`. The `settingsKey` is deliberately a wrong one; the value must still land under
  // "speed", the key of the row itself.
  auto typed = [&](PSSpecifier* row, float value) {
    foundation::NSNotificationCenter::defaultCenter()->postNotificationName(
        NSString::make("sliderValueChanged"), row,
        NSDictionary::make(
            {{"settingsKey", NSString::make("ignored")}, {"newValue", NSNumber::numberWithFloat(value)}}));
  };
  typed(speed, 1.5f);
  Ref<NSDictionary> dictionary = store::readDictionary(kDictionary);
  auto* stored = dynamic_cast<NSNumber*>(dictionary->objectForKey("speed"));
  ASSERT_TRUE(stored);
  EXPECT_FLOAT_EQ(stored->floatValue(), 1.5f);
  std::vector<std::string> announced = postLines();
  ASSERT_EQ(announced.size(), 3u);  // the slider notification itself, then the page's own
  EXPECT_EQ(std::vector<std::string>(announced.begin() + 1, announced.end()), kChangePosts);

  // The page is let go meanwhile: the delayed reload keeps it and the row until it has run.
  objc::Weak<PatternPage> weakPage(page.get());
  hosts::settingsNavigation()->popViewControllerAnimated(false);
  // A plain pointer that keeps nothing alive. It may be used only while `weakPage` still locks,
  // which the assertion after the first advance makes sure of.
  PatternPage* raw = page.get();
  page = nullptr;
  // The two steps bracket the delay: at 0.19 seconds nothing has been reloaded, and by 0.21 the
  // reload has run and released the page.
  device->advance(0.19);
  ASSERT_TRUE(weakPage.lock());
  EXPECT_TRUE(raw->reloaded.empty());
  device->advance(0.02);
  EXPECT_FALSE(weakPage.lock());
}

TEST_F(PagePatternTest, TypedSliderReloadReachesTheRowAndRowsOfOtherPagesAreIgnored) {
  auto page = openPage<PatternPage>("PatternPage");
  Ref<PSSpecifier> speed = rowTitled(page, "Speed");
  // This row carries the same key as the page's own slider but is not among its specifiers, so the
  // page has to decide by the row and not by the key.
  Ref<PSSpecifier> foreign = PSSpecifier::preferenceSpecifierNamed(
      "Other"_ns, nullptr, nullptr, nullptr, nullptr, preferences::PSSliderCell, nullptr);
  foreign->setProperty("speed"_ns, "key");
  // Both posts carry 0.75, so the stored value could not show which one was taken. The number of
  // reloads does: one, for `speed`.
  for (PSSpecifier* row : {foreign.get(), speed.get()})
    foundation::NSNotificationCenter::defaultCenter()->postNotificationName(
        "sliderValueChanged"_ns, row, NSDictionary::make({{"newValue", NSNumber::numberWithFloat(0.75f)}}));
  device->advance(0.2);
  ASSERT_EQ(page->reloaded.size(), 1u);
  EXPECT_EQ(page->reloaded[0], speed);
  EXPECT_EQ(shownValue(page, "Speed"), "0.75");
}

// A page with optional rows has `createDynamicSpecs` and the row-update operation, under the default
// name unless its description names its own; the Alerts and App Hide pages keep theirs without any.
TEST_F(PagePatternTest, PagesAnswerTheRowOperationsTheirDescriptionsImply) {
  // Each page is asked for all three names, so a page that answers a second one besides its own
  // fails too.
  const std::string_view kUpdateNames[] = {
      "updateSpecifiersWithValue:andKey:", "updateAvailableSpecifiersWithValue:andKey:",
      "updateSpecifiersForValue:andKey:"};
  struct Case {
    const char* page;
    bool createsDynamicSpecs;
    std::string_view update;  // empty: none of the names
  };
  const Case cases[] = {
      {"TKVelumoDockListController", true, "updateSpecifiersWithValue:andKey:"},
      {"TKVelumoLockScreenListController", true, "updateAvailableSpecifiersWithValue:andKey:"},
      {"TKVelumoHomeScreenListController", true, "updateSpecifiersForValue:andKey:"},
      {"TKVelumoAlertsListController", true, "updateSpecifiersWithValue:andKey:"},
      {"TKVelumoAppHideListController", true, ""},
      {"TKVelumoFoldersListController", false, ""},
  };
  for (const Case& c : cases) {
    Ref<Object> page = openPage(c.page);
    EXPECT_EQ(objc::respondsToSelector(page, msg::createDynamicSpecs), c.createsDynamicSpecs) << c.page;
    // For the Dock page the first name must be answered and the other two refused. An empty
    // `update` equals none of the names, so all three must be refused.
    for (std::string_view name : kUpdateNames)
      EXPECT_EQ(objc::respondsToSelector(page, objc::sel_registerName(std::string(name))), name == c.update)
          << c.page << " " << name;
  }
}

TEST_F(PagePatternTest, ObserverRegistrationsEndWithThePage) {
  Ref<foundation::NSNotificationCenter> centre = foundation::NSNotificationCenter::defaultCenter();
  // Other parts of the running app may observe too, so the test compares with this count and not
  // with zero.
  const std::size_t before = centre->observerCount();
  auto page = openPage("PatternPage");
  EXPECT_EQ(centre->observerCount(), before + 3);  // keyboard up, keyboard down, typed slider values
  // The navigation stack and `page` each hold a reference. Both have to go before the page ends
  // and its observers with it.
  hosts::settingsNavigation()->popViewControllerAnimated(false);
  page = nullptr;
  EXPECT_EQ(centre->observerCount(), before);
}

}  // namespace
}  // namespace settings_test
