#include "tests/preferences/framework_fixture.h"

namespace preferences_test {

using namespace preferences;
namespace {

class ListItemsTest : public FrameworkTest {
 protected:
  // A list row over a style table in which 16 stands twice, opened on its list page.
  ListItemsTest() {
    values = array({NSNumber::numberWithInt(9), NSNumber::numberWithInt(16), NSNumber::numberWithInt(12),
                    NSNumber::numberWithInt(16)});
    page = showPage([this](TestPage* self) {
      Ref<PSSpecifier> style = row("Style", PSLinkListCell, self, "style");
      style->setDetailControllerClass(objc::objc_getClass("PSListItemsController"));
      style->setValuesTitles(values, array({"Very White Blur"_ns, "Less White Blur"_ns, "Normal"_ns,
                                            "More Transparent White (No Blur)"_ns}));
      return array({style});
    });
  }
  Ref<PSListItemsController> openList() {
    EXPECT_TRUE(tapRow(page, "Style"));
    return objc::ref_dynamic_cast<PSListItemsController>(navigation->topViewController());
  }
  std::vector<std::string> checkedTitles(PSListController* list) {
    std::vector<std::string> checked;
    for (const ShownSection& section : shownSections(list))
      for (const ShownRow& row : section.rows)
        if (row.checked) checked.push_back(row.title);
    return checked;
  }

  Ref<NSArray> values;
  Ref<TestPage> page;
};

TEST_F(ListItemsTest, ListsEveryTitleAndMarksOnlyTheFirstEqualValue) {
  page->values["style"] = NSNumber::numberWithDouble(16.0);
  Ref<PSListItemsController> list = openList();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->title()->utf8(), "Style");
  std::vector<std::string> listed;
  const std::vector<ShownSection> sections = shownSections(list);
  ASSERT_EQ(sections.size(), 1u);
  for (const ShownRow& row : sections[0].rows) {
    listed.push_back(row.title);
    EXPECT_EQ(row.kind, "item");
  }
  EXPECT_EQ(listed, (std::vector<std::string>{"Very White Blur", "Less White Blur", "Normal",
                                              "More Transparent White (No Blur)"}));
  EXPECT_EQ(checkedTitles(list), std::vector<std::string>{"Less White Blur"});
}

TEST_F(ListItemsTest, AChoiceHandsTheTablesValueObjectToTheRowsSetterAndMovesTheMark) {
  Ref<PSListItemsController> list = openList();
  ASSERT_TRUE(list);
  EXPECT_TRUE(checkedTitles(list).empty());  // no value yet

  ASSERT_TRUE(chooseListItem(list, "More Transparent White (No Blur)"));
  ASSERT_EQ(page->sets.size(), 1u);
  EXPECT_EQ(page->sets[0].first.get(), values->objectAtIndex(3));  // the table's own object
  EXPECT_EQ(page->sets[0].second.get(), page->specifierForID("style"_ns).get());
  // The later 16 never shows as chosen: the mark goes to the first equal value.
  EXPECT_EQ(checkedTitles(list), std::vector<std::string>{"Less White Blur"});

  ASSERT_TRUE(chooseListItem(list, "Normal"));
  EXPECT_EQ(page->sets.back().first.get(), values->objectAtIndex(2));
  EXPECT_EQ(checkedTitles(list), std::vector<std::string>{"Normal"});

  navigation->popViewControllerAnimated(true);
  EXPECT_EQ(shownSections(page).at(0).rows.at(0).value, "Normal");  // the link row shows the choice
}

// The list row's title and the list page's mark match a stored value to the options alike: a
// number matches an equal number of either kind, a text never matches a number.
TEST_F(ListItemsTest, TheRowsTitleAndThePagesMarkMatchAStoredValueAlike) {
  struct Case {
    Ref<objc::Object> stored;
    std::string title;  // on the row, and the one item marked; empty: none
  };
  const Case cases[] = {
      {NSNumber::numberWithInt(16), "Less White Blur"},
      {NSNumber::numberWithDouble(12.0), "Normal"},
      {NSString::make("16"), ""},
      {NSString::make("Normal"), ""},
      {NSNumber::numberWithDouble(16.5), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(foundation::describe(c.stored.get()));
    page->values["style"] = c.stored;
    page->reloadSpecifiers();
    EXPECT_EQ(shownSections(page).at(0).rows.at(0).value, c.title);
    Ref<PSListItemsController> list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(checkedTitles(list), c.title.empty() ? std::vector<std::string>{} : std::vector{c.title});
    navigation->popViewControllerAnimated(false);
  }
}

TEST_F(ListItemsTest, AListRowWithoutADetailClassOpensTheFrameworksListPage) {
  page->specifierForID("style"_ns)->setDetailControllerClass(nullptr);
  Ref<PSListItemsController> list = openList();
  ASSERT_TRUE(list);
  EXPECT_FALSE(chooseListItem(list, "No such item"));
  EXPECT_TRUE(page->sets.empty());
}

}  // namespace
}  // namespace preferences_test
