/*
 * Checks how a list page turns its flat list of rows into sections, follows edits to that list,
 * keeps or remakes cells, stores values and answers taps. Most tests show a page of the tests' own
 * class, change or tap it, and compare the titles read back through the drivers or the records the
 * page kept. Two tests use the framework's plain page class instead, so that its own getter and
 * setter run against the preferences on the device. Identity matters throughout: rows, lists and
 * cells are often compared by pointer, not by content.
 */
#include "platform/corefoundation/preferences.h"
#include "tests/preferences/framework_fixture.h"
#include "tests/support/host_files.h"

namespace preferences_test {

using namespace preferences;
namespace {

class ListControllerTest : public FrameworkTest {
 protected:
  // Group "G" with switches A (key a) and B (key b), then group "H" with switch C (key c).
  Ref<TestPage> showFiveRows() {
    // The lower-case keys serve as anchors for inserts, while the titles are what the tests read
    // back.
    return showPage([](TestPage* self) {
      return array({PSSpecifier::groupSpecifierWithName("G"_ns), row("A", PSSwitchCell, self, "a"),
                    row("B", PSSwitchCell, self, "b"), PSSpecifier::groupSpecifierWithName("H"_ns),
                    row("C", PSSwitchCell, self, "c")});
    });
  }
  // Flattens the sections into one list, with each header in brackets before its rows, so one
  // comparison covers order and grouping. A section without a header gives "[]".
  static std::vector<std::string> shownTitles(PSListController* page) {
    std::vector<std::string> names;
    for (const ShownSection& section : shownSections(page)) {
      names.push_back("[" + section.header + "]");
      for (const ShownRow& shown : section.rows) names.push_back(shown.title);
    }
    return names;
  }
};

TEST_F(ListControllerTest, GroupRowsStartSectionsWithTheirFooters) {
  Ref<TestPage> page = showPage([&](TestPage* self) {
    Ref<PSSpecifier> footed = PSSpecifier::groupSpecifierWithName("G"_ns);
    footed->setProperty("Explains G"_ns, property::kFooterText);
    return array({row("Before any group", PSSwitchCell, self, "x"), footed, row("A", PSSwitchCell, self, "a"),
                  PSSpecifier::emptyGroupSpecifier()});
  });
  std::vector<ShownSection> sections = shownSections(page);
  // The row ahead of the first group opens a section of its own, "G" makes the second, and the
  // empty group at the end the third, even with no rows.
  ASSERT_EQ(sections.size(), 3u);
  EXPECT_EQ(sections[0].rows.size(), 1u);
  EXPECT_EQ(sections[1].header, "G");
  EXPECT_EQ(sections[1].footer, "Explains G");
  EXPECT_EQ(sections[1].rows.at(0).title, "A");
  EXPECT_TRUE(sections[2].rows.empty());
  EXPECT_GE(page->cellsAsked, 2);  // every cell came through the page's own override
}

TEST_F(ListControllerTest, InsertsGoAfterTheAnchorKeyAndRemovalsGoByIdentity) {
  Ref<TestPage> page = showFiveRows();
  Ref<PSSpecifier> x = row("X", PSSwitchCell, page, "x");
  Ref<PSSpecifier> y = row("Y", PSSwitchCell, page, "y");
  Ref<PSSpecifier> z = row("Z", PSSwitchCell, page, "z");

  // Sent as a message here and called directly elsewhere in these tests; both ways must reach the
  // same insert.
  objc::send<void>(page, msg::insertSpecifier_afterSpecifierID_animated, x, "a"_ns, true);
  page->insertContiguousSpecifiers(array({y, z}), "c"_ns, true);
  // X lands right after A, inside section G. Y and Z follow C in the order given, at the end of
  // the list.
  EXPECT_EQ(shownTitles(page), (std::vector<std::string>{"[G]", "A", "X", "B", "[H]", "C", "Y", "Z"}));

  page->removeSpecifier(x, true);
  page->removeContiguousSpecifiers(array({y, z}), true);
  EXPECT_EQ(shownTitles(page), (std::vector<std::string>{"[G]", "A", "B", "[H]", "C"}));

  // The same rows go back to the same place, and a row already shown is not shown twice.
  page->insertContiguousSpecifiers(array({y, z}), "c"_ns, true);
  // Y and Z are already in the list, so the anchor "a" neither moves nor repeats them.
  page->insertContiguousSpecifiers(array({y, z}), "a"_ns, true);
  EXPECT_EQ(shownTitles(page), (std::vector<std::string>{"[G]", "A", "B", "[H]", "C", "Y", "Z"}));
  EXPECT_EQ(page->specifiersAsked, 1);  // the edits never made the page rebuild its rows
}

TEST_F(ListControllerTest, SectionsFollowEveryChangeOfTheRows) {
  Ref<foundation::NSMutableArray> kept;  // the rows the page keeps and edits itself
  Ref<TestPage> page = showPage([&](TestPage* self) {
    kept = foundation::NSMutableArray::make(
        {PSSpecifier::groupSpecifierWithName("G"_ns), row("A", PSSwitchCell, self, "a")});
    // The page keeps this very array, not a copy, so later edits through `kept` are edits of the
    // page's own rows.
    return kept;
  });
  // Asks the page, not the table, which row stands at a place, so a change shows here without a
  // reload. A place with no row gives "-".
  auto titleAt = [&](NSInteger section, NSInteger index) -> std::string {
    Ref<PSSpecifier> shown = page->specifierAtIndexPath(NSIndexPath::indexPathForRow(index, section));
    return shown && shown->name() ? shown->name()->utf8() : "-";
  };
  EXPECT_EQ(titleAt(0, 0), "A");
  EXPECT_EQ(titleAt(0, 1), "-");

  // The page's own list, edited in place: seen at once, and by the table once it reloads.
  kept->addObject(row("B", PSSwitchCell, page, "b"));
  EXPECT_EQ(titleAt(0, 1), "B");
  // Index 2 counts the group row too: G is 0, A is 1, B is 2. With B gone and Z added there are
  // three rows again, so a page that only compared counts would still answer "B".
  kept->removeObjectAtIndex(2);  // as many rows as before, another one among them
  kept->addObject(row("Z", PSSwitchCell, page, "z"));
  EXPECT_EQ(titleAt(0, 1), "Z");
  kept->removeObjectAtIndex(2);
  kept->addObject(row("B", PSSwitchCell, page, "b"));
  kept->addObject(PSSpecifier::groupSpecifierWithName("H"_ns));
  kept->addObject(row("C", PSSwitchCell, page, "c"));
  // Makes the table catch up with the edited list; the rows are not built again, or the edits
  // would be lost.
  page->reload();
  EXPECT_EQ(shownTitles(page), (std::vector<std::string>{"[G]", "A", "B", "[H]", "C"}));

  // A group inserted among the rows splits a section; removed, the sections join again.
  Ref<PSSpecifier> split = PSSpecifier::groupSpecifierWithName("S"_ns);
  page->insertContiguousSpecifiers(array({split, row("X", PSSwitchCell, page, "x")}), "a"_ns, true);
  EXPECT_EQ(shownTitles(page), (std::vector<std::string>{"[G]", "A", "[S]", "X", "B", "[H]", "C"}));
  // The list is now G, A, S, X, B, H, C. Section 1 starts at S and holds X and B, which puts B at
  // index 1 and moves H to section 2.
  EXPECT_EQ(titleAt(1, 1), "B");
  EXPECT_EQ(titleAt(2, 0), "C");
  page->removeSpecifier(split, true);
  // Without S, section 0 holds A, X and B, so B is at index 2, and H becomes section 1 again.
  EXPECT_EQ(titleAt(0, 2), "B");
  EXPECT_EQ(titleAt(1, 0), "C");

  // Another list of as many rows, set as a hook would set the ivar.
  objc::object_setIvar(page, page->isa()->ivarNamed("_specifiers"),
                       array({row("P", PSSwitchCell, page, "p"), PSSpecifier::groupSpecifierWithName("Q"_ns),
                              row("R", PSSwitchCell, page, "r"), row("S", PSSwitchCell, page, "s"),
                              row("T", PSSwitchCell, page, "t"), row("U", PSSwitchCell, page, "u")}));
  // Both the old and the new list have six rows, so the count gives no hint of the change. P
  // stands before any group and forms section 0; Q opens section 1 with R, S, T and U, which puts
  // U at index 3.
  EXPECT_EQ(titleAt(0, 0), "P");
  EXPECT_EQ(titleAt(1, 3), "U");
}

TEST_F(ListControllerTest, NilRowsMissingAnchorsAndRowsNotShownChangeNothing) {
  Ref<TestPage> page = showFiveRows();
  const std::vector<std::string> before = shownTitles(page);
  // Holding a reference keeps the old list alive, so the pointer check at the end cannot match a
  // new list at a reused address.
  Ref<NSArray> rowsBefore = page->rows();
  Ref<PSSpecifier> x = row("X", PSSwitchCell, page, "x");
  Ref<PSSpecifier> lookalikeOfA = row("A", PSSwitchCell, page, "a");  // equal key, another row

  page->insertSpecifier(nullptr, "a"_ns, true);
  page->insertSpecifier(x, "no-such-key"_ns, true);
  // A nil anchor does not mean the start or the end of the list; the insert is dropped.
  page->insertSpecifier(x, nullptr, true);
  page->insertContiguousSpecifiers(nullptr, "a"_ns, true);
  page->removeSpecifier(nullptr, true);
  page->removeSpecifier(x, true);
  // Removal goes by identity, so a row with the same title and key as A leaves A in place.
  page->removeSpecifier(lookalikeOfA, true);
  page->removeContiguousSpecifiers(array({x, lookalikeOfA}), true);

  EXPECT_EQ(shownTitles(page), before);
  // The page must also keep the same list object, not swap in an equal copy.
  EXPECT_EQ(page->rows().get(), rowsBefore.get());
}

TEST_F(ListControllerTest, ReloadSpecifiersAsksTheRowsAgainAndReloadMakesNewCells) {
  int builds = 0;
  Ref<TestPage> page = showPage([&](TestPage* self) {
    ++builds;
    return array({row(builds == 1 ? "First" : "Second", PSSwitchCell, self, "k")});
  });
  EXPECT_EQ(shownTitles(page), (std::vector<std::string>{"[]", "First"}));
  // Held for the rest of the test, so its address cannot be reused and a later "not equal" really
  // means another cell.
  Ref<UITableViewCell> firstCell = page->table()->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0));

  // Drops the kept list, so `build` runs a second time and gives the row titled "Second".
  page->reloadSpecifiers();
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(shownTitles(page), (std::vector<std::string>{"[]", "Second"}));

  Ref<PSSpecifier> shown = page->specifierForID("k"_ns);
  ASSERT_TRUE(shown);
  // Reads the whole page before fetching the cell, so each comparison is made after the page has
  // been gone through again.
  auto cellOf = [&] {
    shownSections(page);
    return page->table()->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0));
  };
  Ref<UITableViewCell> kept = cellOf();
  EXPECT_NE(kept.get(), firstCell.get());
  EXPECT_EQ(cellOf().get(), kept.get());  // a shown row keeps its cell...
  // Ordinary reads have already raised the count, so only growth from this point shows that the
  // reloaded row asked for its value.
  const int readsBefore = page->valuesRead;
  page->reloadSpecifier(shown);
  EXPECT_NE(cellOf().get(), kept.get());  // ...until it is reloaded
  EXPECT_GT(page->valuesRead, readsBefore);
  kept = cellOf();
  page->reload();
  EXPECT_NE(cellOf().get(), kept.get());
  // Reloading the table remakes cells but asks for no new rows; only `reloadSpecifiers` did that.
  EXPECT_EQ(builds, 2);
}

TEST_F(ListControllerTest, TheFrameworksOwnValuesLiveInTheDefaultsDomainAndPostNothing) {
  // The plain framework class, as TestPage would answer with its own value map and never reach the
  // preferences.
  auto page = uikit::UIViewController::makeOf<PSListController>();
  auto master =
      PSSpecifier::preferenceSpecifierNamed("Enable"_ns, page, msg::setPreferenceValue_specifier,
                                            msg::readPreferenceValue, nullptr, PSSwitchCell, nullptr);
  master->setProperty("EnableKey"_ns, property::kKey);
  master->setProperty("com.example.framework"_ns, property::kDefaults);

  // Nothing has been stored and the row has no default value, so the getter gives nil.
  EXPECT_EQ(page->readPreferenceValue(master), nullptr);
  page->setPreferenceValue(NSNumber::numberWithBool(true), master);
  // Reads through the preferences functions instead of the page, so the check does not rest on the
  // page's own getter.
  Ref<Object> stored = corefoundation::CFPreferencesCopyAppValue("EnableKey", "com.example.framework");
  auto* number = dynamic_cast<NSNumber*>(stored.get());
  ASSERT_TRUE(number);
  EXPECT_EQ(number->kind(), NSNumber::Kind::Bool);
  EXPECT_TRUE(number->boolValue());
  // Synchronised: the file itself holds the change.
  Ref<Object> file = host_files::readPropertyListFile(
      root / "private/var/mobile/Library/Preferences/com.example.framework.plist");
  ASSERT_TRUE(dynamic_cast<NSDictionary*>(file.get()));
  EXPECT_TRUE(
      foundation::isEqual(dynamic_cast<NSDictionary*>(file.get())->objectForKey("EnableKey"), number));
  EXPECT_TRUE(foundation::isEqual(page->readPreferenceValue(master), number));
  // Lets due work run before the log is read, so a post still waiting would show up. The fixture
  // emptied the log after launch, so any record would come from this test.
  device->runDue();
  EXPECT_TRUE(device->postLog().records().empty());
}

TEST_F(ListControllerTest, TheFrameworksOwnValuesRefuseADomainThatIsNotReverseDNS) {
  auto page = uikit::UIViewController::makeOf<PSListController>();
  // These include path separators and an empty part between two dots. None of them may reach
  // storage, and the getter must answer nil afterwards. The domain is printed on failure to tell
  // the rounds apart.
  for (const char* domain : {"../../../../tmp/escape", "com.example/evil", "", "com..example"}) {
    auto spec = row("Bad", PSSwitchCell, page, "k");
    spec->setProperty(NSString::make(domain), property::kDefaults);
    page->setPreferenceValue(NSNumber::numberWithBool(true), spec);
    EXPECT_EQ(page->readPreferenceValue(spec), nullptr) << domain;
  }
  // Here the domain is well formed but the row has no key to store under, so the domain's file
  // must not appear.
  auto keyless = row("No key", PSSwitchCell, page);
  keyless->setProperty("com.example.framework"_ns, property::kDefaults);
  page->setPreferenceValue(NSNumber::numberWithBool(true), keyless);
  EXPECT_FALSE(std::filesystem::exists(root / "tmp"));
  EXPECT_FALSE(
      std::filesystem::exists(root / "private/var/mobile/Library/Preferences/com.example.framework.plist"));
}

TEST_F(ListControllerTest, ACellClassRowGetsItsCustomCellAndOtherClassesAreIgnored) {
  Ref<TestPage> page = showPage([&](TestPage* self) {
    Ref<PSSpecifier> custom = row("Custom", PSStaticTextCell, self, "custom");
    custom->setProperty(objc::objc_getClass("CustomCell"), property::kCellClass);
    Ref<PSSpecifier> wrongKind = row("Wrong kind", PSSwitchCell, self, "wrong");
    // UITableViewCell is a real class but not a PSTableCell, so the property is passed over and
    // the row gets the usual cell for its type, a PSSwitchTableCell.
    wrongKind->setProperty(objc::objc_getClass("UITableViewCell"), property::kCellClass);
    return array({custom, wrongKind});
  });
  const auto& cells = page->table()->layoutRows().at(0).cells;
  ASSERT_EQ(cells.size(), 2u);
  auto* custom = dynamic_cast<CustomCell*>(cells[0].get());
  ASSERT_TRUE(custom);
  // The custom initialiser must receive the page's own row object, not merely one with equal
  // content.
  EXPECT_EQ(custom->madeFor.get(), page->specifierForID("custom"_ns).get());
  // The title comes from the framework's initialiser, which the custom cell calls after noting its
  // row.
  EXPECT_EQ(custom->titleLabel()->text()->utf8(), "Custom");
  EXPECT_STREQ(objc::class_getName(objc::object_getClass(cells[1].get())), "PSSwitchTableCell");
}

TEST_F(ListControllerTest, ALinkRowPushesItsInitialisedDetailPageWithTheTappedRow) {
  Ref<TestPage> page = showPage([&](TestPage* self) {
    Ref<PSSpecifier> link = row("Details", PSLinkCell, self, "details");
    link->setDetailControllerClass(objc::objc_getClass("DetailPage"));
    Ref<PSSpecifier> closed = row("Closed", PSLinkCell, self, "closed");
    closed->setDetailControllerClass(objc::objc_getClass("DetailPage"));
    closed->setProperty(NSNumber::numberWithBool(false), property::kEnabled);
    Ref<PSSpecifier> notAPage = row("Not a page", PSLinkCell, self, "notAPage");
    // PSSpecifier exists in the runtime but is no page, so it cannot be pushed.
    notAPage->setDetailControllerClass(objc::objc_getClass("PSSpecifier"));
    return array({link, closed, notAPage});
  });
  EXPECT_EQ(shownSections(page).at(0).rows.at(0).kind, "link");
  // `tapRow` returns true even when the tap leads nowhere, so the depth of the stack is what shows
  // that neither row pushed a page.
  EXPECT_TRUE(tapRow(page, "Closed"));
  EXPECT_TRUE(tapRow(page, "Not a page"));
  EXPECT_EQ(navigation->depth(), 1u);

  EXPECT_TRUE(tapRow(page, "Details"));
  ASSERT_EQ(navigation->depth(), 2u);
  auto detail = objc::ref_dynamic_cast<DetailPage>(navigation->topViewController());
  ASSERT_TRUE(detail);
  EXPECT_TRUE(detail->initialised);
  // The new page receives the tapped row itself and takes its title from that row's name.
  EXPECT_EQ(detail->specifier().get(), page->specifierForID("details"_ns).get());
  EXPECT_EQ(detail->title()->utf8(), "Details");
}

TEST_F(ListControllerTest, AButtonRowSendsItsActionToTheTargetWithTheRow) {
  Ref<TestPage> page = showPage([&](TestPage* self) {
    Ref<PSSpecifier> withRow = row("With row", PSButtonCell, self, "withRow");
    withRow->action = msg::tapWithRow;
    Ref<PSSpecifier> alone = row("Alone", PSButtonCell, self, "alone");
    alone->action = msg::tapAlone;
    Ref<PSSpecifier> disabled = row("Disabled", PSButtonCell, self, "disabled");
    disabled->action = msg::tapWithRow;
    disabled->setProperty(NSNumber::numberWithBool(false), property::kEnabled);
    Ref<PSSpecifier> unknown = row("Unknown", PSButtonCell, self, "unknown");
    // TestPage has no method for this selector; the tap must pass without a record and without
    // stopping the test.
    unknown->action = objc::sel_registerName("noSuchAction:");
    return array({withRow, alone, disabled, unknown});
  });
  for (const char* title : {"With row", "Alone", "Disabled", "Unknown"}) EXPECT_TRUE(tapRow(page, title));
  // All four taps are delivered, but the disabled row and the unknown action leave nothing, so two
  // records remain in the order of the taps.
  ASSERT_EQ(page->taps.size(), 2u);
  EXPECT_EQ(page->taps[0].get(), page->specifierForID("withRow"_ns).get());
  // An action without a parameter is sent without the row, which the page records as nil.
  EXPECT_EQ(page->taps[1], nullptr);
}

}  // namespace
}  // namespace preferences_test
