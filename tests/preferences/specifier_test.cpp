/*
 * Checks the rows of a settings page in two ways: rows built by message sends, and rows loaded
 * from property lists written into a bundle folder. The first group reads a row back through both
 * direct calls and sends, covering its target, properties and value titles. The second writes a
 * list, loads it through a page, and compares the resulting rows in order. A load finds its folder
 * through the bundle recorded for the page's class or a superclass, so that record must exist
 * before loading. Bad lists are expected to give an empty array, and bad rows to be dropped or to
 * lose the bad class.
 */
#include "tests/preferences/framework_fixture.h"
#include "tests/support/libplist_peer.h"

namespace preferences_test {

using namespace preferences;
namespace {

using SpecifierTest = FrameworkTest;

TEST_F(SpecifierTest, ConstructorsKeepWhatTheyAreGivenAndTheTargetWeakly) {
  Class* rowClass = objc::objc_getClass("PSSpecifier");
  Class* detail = objc::objc_getClass("DetailPage");
  // Watches the target from outside: it turns false once the last strong reference goes, which
  // shows whether the row was holding one.
  Weak<Object> weakTarget;
  // Declared outside the block so that the row outlives its target.
  Ref<PSSpecifier> spec;
  {
    Ref<Object> target = objc::alloc<foundation::NSObject>();
    weakTarget = target.get();
    // The arguments follow the selector's parts: name, target, setter, getter, detail class, cell
    // type, edit class. The setter comes before the getter. The cast gives the last argument the
    // type Class*, which a bare nullptr would not have in a template call.
    spec = objc::send<Ref<PSSpecifier>>(
        rowClass, msg::preferenceSpecifierNamed_target_set_get_detail_cell_edit, "Enable"_ns, target,
        objc::sel_registerName("store:"), objc::sel_registerName("load:"), detail, PSSwitchCell,
        static_cast<Class*>(nullptr));
    EXPECT_EQ(spec->target().get(), target.get());
  }
  EXPECT_FALSE(weakTarget);  // the row does not keep its target alive
  EXPECT_EQ(spec->target(), nullptr);
  EXPECT_EQ(spec->name()->utf8(), "Enable");
  EXPECT_EQ(spec->setter(), objc::sel_registerName("store:"));
  EXPECT_EQ(spec->getter(), objc::sel_registerName("load:"));
  EXPECT_EQ(spec->detailControllerClass(), detail);
  EXPECT_EQ(objc::send<long>(spec, msg::cellType), PSSwitchCell);

  auto group = objc::send<Ref<PSSpecifier>>(rowClass, msg::groupSpecifierWithName, "Behavior"_ns);
  // An empty group differs from a named one only in its name, which is null and not an empty
  // string.
  auto empty = objc::send<Ref<PSSpecifier>>(rowClass, msg::emptyGroupSpecifier);
  EXPECT_EQ(group->cellType(), PSGroupCell);
  EXPECT_EQ(group->name()->utf8(), "Behavior");
  EXPECT_EQ(empty->cellType(), PSGroupCell);
  EXPECT_EQ(empty->name(), nullptr);
}

// The identifier is looked up in steps: an explicit identifier wins over the `key` property, which
// wins over the name. The test adds them from weakest to strongest and reads the result after
// each.
TEST_F(SpecifierTest, PropertiesAndIdentifier) {
  Ref<PSSpecifier> spec = row("Title", PSSwitchCell, nullptr);
  EXPECT_EQ(spec->identifier()->utf8(), "Title");  // no id, no key: the name
  EXPECT_TRUE(spec->isEnabled());                  // absent `enabled` means yes

  objc::send<void>(spec, msg::setProperty_forKey, "userKey"_ns, "key"_ns);
  objc::send<void>(spec, msg::setProperty_forKey, NSNumber::numberWithBool(false), "enabled"_ns);
  EXPECT_EQ(objc::send<Ref<NSString>>(spec, msg::propertyForKey, "key"_ns)->utf8(), "userKey");
  EXPECT_EQ(spec->identifier()->utf8(), "userKey");
  EXPECT_FALSE(spec->isEnabled());
  spec->setIdentifier("row-id"_ns);
  EXPECT_EQ(spec->identifier()->utf8(), "row-id");
  // Two properties were set by key and one through setIdentifier, so a count of 3 means that the
  // identifier is kept among the properties.
  EXPECT_EQ(spec->properties()->count(), 3u);

  // Setting null takes the entry out instead of storing a null, so isEnabled falls back to its
  // answer for an absent property. The cast gives the null an object type for the send.
  objc::send<void>(spec, msg::setProperty_forKey, static_cast<Object*>(nullptr), "enabled"_ns);
  EXPECT_EQ(spec->propertyForKey("enabled"_ns), nullptr);  // nil removes
  EXPECT_TRUE(spec->isEnabled());
  objc::send<void>(spec, msg::setName, "Renamed"_ns);
  EXPECT_EQ(objc::send<Ref<NSString>>(spec, msg::name)->utf8(), "Renamed");
}

TEST_F(SpecifierTest, ValuesAndTitlesKeyTitlesByValueAndKeepTheFirstTitleOfARepeatedValue) {
  Ref<PSSpecifier> spec = row("Style", PSLinkListCell, nullptr);
  // 16 stands at positions 1 and 3, so the four values make three dictionary entries, and 16 keeps
  // "Less White" while "More Transparent" is dropped.
  Ref<NSArray> values = array({NSNumber::numberWithInt(9), NSNumber::numberWithInt(16),
                               NSNumber::numberWithDouble(0.69999), NSNumber::numberWithInt(16)});
  Ref<NSArray> titles =
      array({"Very White"_ns, "Less White"_ns, "Desaturate Light"_ns, "More Transparent"_ns});
  Ref<NSArray> shortTitles = array({"VW"_ns, "LW"_ns, "DL"_ns, "MT"_ns});
  objc::send<void>(spec, msg::setValues_titles_shortTitles, values, titles, shortTitles);

  // Compares pointers: the row gives back the very array it was handed, repeated value included.
  // Only the dictionaries drop the repeat.
  EXPECT_EQ(objc::send<Ref<NSArray>>(spec, msg::values).get(), values.get());
  auto titleDictionary = objc::send<Ref<NSDictionary>>(spec, msg::titleDictionary);
  ASSERT_TRUE(titleDictionary);
  EXPECT_EQ(titleDictionary->count(), 3u);
  EXPECT_EQ(spec->titleForValue(NSNumber::numberWithDouble(16.0))->utf8(), "Less White");  // 16 == 16.0
  EXPECT_EQ(spec->titleForValue(NSNumber::numberWithDouble(0.69999))->utf8(), "Desaturate Light");
  EXPECT_EQ(spec->titleForValue(NSNumber::numberWithInt(3)), nullptr);
  // The dictionaries are keyed by the value's text, here "16". Short titles follow the same rule
  // as titles, so the entry is "LW" and not "MT".
  EXPECT_EQ(foundation::describe(spec->shortTitleDictionary()->objectForKey("16")), "LW");

  // Setting values without short titles must also clear the short titles of the earlier call, or
  // they would stay paired with values they no longer belong to.
  objc::send<void>(spec, msg::setValues_titles, values, titles);
  EXPECT_EQ(spec->shortTitleDictionary(), nullptr);
  // titleForValue answers from the title dictionary alone, so replacing it changes the title of 9
  // although the values stay as they were.
  spec->setTitleDictionary(NSDictionary::make({{"9", "Nine"_ns}}));
  EXPECT_EQ(spec->titleForValue(NSNumber::numberWithInt(9))->utf8(), "Nine");
}

// Row lists

class RowListTest : public FrameworkTest {
 protected:
  static constexpr const char* kBundle = "/Library/PreferenceBundles/Test.bundle";

  RowListTest() {
    page = uikit::UIViewController::makeOf<TestPage>();
    // The record is made for the superclass, and TestPage finds it by inheritance. One test below
    // overrides it with a record for TestPage itself.
    registerBundleForClass(objc::objc_getClass("PSListController"), kBundle);
  }
  // Takes the list's name without its extension, the same form that load() expects.
  void writeList(const char* name, const Object* plist) {
    writeFile(std::string(kBundle) + "/" + name + ".plist", *test_support::encodeXmlPropertyList(plist));
  }
  // The page is both the loader and the target, so loaded rows point back to it and take their
  // default getter and setter from it.
  Ref<NSMutableArray> load(const char* name) {
    return page->loadSpecifiersFromPlistName(NSString::make(name), page);
  }
  // Gives a nested brace list a dictionary type, so that rows can be written inline inside
  // array({...}).
  static Ref<NSDictionary> rowDictionary(NSDictionary::Storage entries) {
    return NSDictionary::make(entries);
  }

  Ref<TestPage> page;
};

TEST_F(RowListTest, LoadsRowsFromThePagesBundle) {
  // Each of the five rows covers its own set of keys: group text, stored value and identifier,
  // detail page with options, custom cell with accessors, and a button's action.
  writeList(
      "Rows",
      NSDictionary::make({
          {"title", "Orientation"_ns},
          {"items", array({
                        rowDictionary(
                            {{"cell", "PSGroupCell"_ns}, {"label", "Locks"_ns}, {"footerText", "Footer"_ns}}),
                        rowDictionary({{"cell", "PSSwitchCell"_ns},
                                       {"label", "Lock"_ns},
                                       {"key", "lockKey"_ns},
                                       {"default", NSNumber::numberWithBool(true)},
                                       {"defaults", "com.example.locks"_ns},
                                       {"id", "lock-row"_ns}}),
                        rowDictionary(
                            {{"cell", "PSLinkListCell"_ns},
                             {"label", "Style"_ns},
                             {"key", "style"_ns},
                             {"detail", "DetailPage"_ns},
                             {"validValues", array({NSNumber::numberWithInt(1), NSNumber::numberWithInt(2)})},
                             {"validTitles", array({"One"_ns, "Two"_ns})}}),
                        rowDictionary({{"cell", "PSSliderCell"_ns},
                                       {"label", "Size"_ns},
                                       {"min", NSNumber::numberWithInt(1)},
                                       {"max", NSNumber::numberWithInt(9)},
                                       {"cellClass", "CustomCell"_ns},
                                       {"get", "valueFor:"_ns},
                                       {"set", "setValue:for:"_ns}}),
                        rowDictionary({{"cell", "PSButtonCell"_ns},
                                       {"label", "Reset"_ns},
                                       {"action", "tapWithRow:"_ns},
                                       {"enabled", NSNumber::numberWithBool(false)}}),
                    })},
      }));
  Ref<NSMutableArray> rows = load("Rows");
  ASSERT_EQ(titles(rows), (std::vector<std::string>{"Locks", "Lock", "Style", "Size", "Reset"}));
  // Loading also sets the page's title from the list's `title` entry.
  EXPECT_EQ(page->title()->utf8(), "Orientation");

  // These are plain pointers into the array, valid only while `rows` holds the objects.
  auto* group = dynamic_cast<PSSpecifier*>(rows->objectAtIndex(0));
  EXPECT_EQ(group->cellType(), PSGroupCell);
  EXPECT_EQ(foundation::describe(group->property("footerText")), "Footer");

  auto* lock = dynamic_cast<PSSpecifier*>(rows->objectAtIndex(1));
  EXPECT_EQ(lock->cellType(), PSSwitchCell);
  EXPECT_EQ(lock->key(), "lockKey");
  EXPECT_EQ(foundation::describe(lock->property("defaults")), "com.example.locks");
  // The row has both a key and an id, and the id wins.
  EXPECT_EQ(lock->identifier()->utf8(), "lock-row");
  EXPECT_EQ(lock->target().get(), page.get());
  // A row naming no getter or setter uses the target's.
  EXPECT_EQ(lock->getter(), msg::readPreferenceValue);
  EXPECT_EQ(lock->setter(), msg::setPreferenceValue_specifier);

  auto* style = dynamic_cast<PSSpecifier*>(rows->objectAtIndex(2));
  EXPECT_EQ(style->detailControllerClass(), objc::objc_getClass("DetailPage"));
  // Options and titles are paired by position: 2 is the second value, so it gets the second title.
  EXPECT_EQ(style->titleForValue(NSNumber::numberWithInt(2))->utf8(), "Two");

  auto* size = dynamic_cast<PSSpecifier*>(rows->objectAtIndex(3));
  // The class name in the list has become the class itself, so later code can use the property
  // without looking it up.
  EXPECT_EQ(size->property("cellClass"), objc::objc_getClass("CustomCell"));
  EXPECT_EQ(size->getter(), objc::sel_registerName("valueFor:"));
  EXPECT_EQ(size->setter(), objc::sel_registerName("setValue:for:"));

  auto* reset = dynamic_cast<PSSpecifier*>(rows->objectAtIndex(4));
  EXPECT_EQ(reset->action, msg::tapWithRow);
  EXPECT_FALSE(reset->isEnabled());
}

TEST_F(RowListTest, AMissingEmptyOrMalformedListGivesNoRows) {
  writeFile(std::string(kBundle) + "/Empty.plist", "");
  // Begins with the binary property list header, so it gets past a check of the header alone and
  // must fail in the parsing.
  writeFile(std::string(kBundle) + "/Garbage.plist", "bplist00\x01\x02 not really");
  // The row inside is well formed apart from a label. What rules the list out is that its top
  // level is not a dictionary with `items`.
  writeList("TopArray", array({rowDictionary({{"cell", "PSSwitchCell"_ns}})}));
  writeList("NoItems", NSDictionary::make({{"title", "T"_ns}}));
  writeList("ItemsNotArray", NSDictionary::make({{"items", "PSSwitchCell"_ns}}));
  // A valid list that "../../Outside" reaches by going up two folders from Test.bundle to
  // /Library. Its row would be counted if such a name were followed, so a count of 0 means that
  // the name was refused.
  writeFile("/Library/Outside.plist",
            *test_support::encodeXmlPropertyList(
                NSDictionary::make({{"items", array({rowDictionary({{"cell", "PSSwitchCell"_ns}})})}})));
  for (const char* name :
       {"Missing", "Empty", "Garbage", "TopArray", "NoItems", "ItemsNotArray", "../../Outside"}) {
    Ref<NSMutableArray> rows = load(name);
    // A failed load gives an empty array, not null, so callers can use the result without a check.
    ASSERT_TRUE(rows) << name;
    EXPECT_EQ(rows->count(), 0u) << name;
  }
}

TEST_F(RowListTest, MalformedRowsAreSkippedAndClassesOfTheWrongKindAreAbsent) {
  // The first three entries have no usable cell type and are dropped whole. The other four name a
  // class that is missing, of the wrong kind, or not text, and keep their row without that class.
  writeList(
      "Rows",
      NSDictionary::make({
          {"items",
           array({
               "not a row"_ns,
               rowDictionary({{"label", "No cell"_ns}}),
               rowDictionary({{"cell", "PSNoSuchCell"_ns}, {"label", "Unknown cell"_ns}}),
               rowDictionary(
                   {{"cell", "PSLinkCell"_ns}, {"label", "Cell as detail"_ns}, {"detail", "PSTableCell"_ns}}),
               rowDictionary(
                   {{"cell", "PSLinkCell"_ns}, {"label", "Missing detail"_ns}, {"detail", "NoSuchPage"_ns}}),
               rowDictionary({{"cell", "PSSwitchCell"_ns},
                              {"label", "Page as cell"_ns},
                              {"cellClass", "PSListController"_ns}}),
               rowDictionary({{"cell", "PSSwitchCell"_ns},
                              {"label", "Number as cell"_ns},
                              {"cellClass", NSNumber::numberWithInt(4)}}),
           })},
      }));
  Ref<NSMutableArray> rows = load("Rows");
  ASSERT_EQ(titles(rows),
            (std::vector<std::string>{"Cell as detail", "Missing detail", "Page as cell", "Number as cell"}));
  for (const Ref<Object>& object : *rows) {
    auto* spec = dynamic_cast<PSSpecifier*>(object.get());
    EXPECT_EQ(spec->detailControllerClass(), nullptr) << spec->name()->utf8();
    EXPECT_EQ(spec->property("cellClass"), nullptr) << spec->name()->utf8();
  }
}

TEST_F(RowListTest, APageClassWithNoRecordedBundleLoadsNothing) {
  writeList("Rows", NSDictionary::make({{"items", array({rowDictionary({{"cell", "PSSwitchCell"_ns}})})}}));
  objc::Runtime& runtime = *objc::Runtime::current();
  // The class derives straight from UIViewController, so the record for PSListController is not on
  // its superclass chain.
  runtime.addClass({"UnbundledPage", "UIViewController", nullptr, {}, {}});
  EXPECT_EQ(bundlePathForClass(objc::objc_getClass("UnbundledPage")), std::nullopt);
  EXPECT_EQ(bundlePathForClass(objc::objc_getClass("TestPage")), kBundle);  // through its superclass
  // A record on the class itself takes precedence over the inherited one. "Rows" exists only in
  // Test.bundle, so the load now looks in Other.bundle and finds nothing.
  registerBundleForClass(objc::objc_getClass("TestPage"), "/Library/PreferenceBundles/Other.bundle");
  EXPECT_EQ(load("Rows")->count(), 0u);
}

}  // namespace
}  // namespace preferences_test
