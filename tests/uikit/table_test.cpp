/*
 * Drives a grouped table with a recording data source and delegate, and compares the log of
 * questions with the order a layout should ask them in. The table reaches the recorder through
 * registered messages, so the recorder's methods can stay private. Layout fills the sections and
 * asks again after a reload, while an unchanged table answers from what it has. The same recorder
 * keeps the cells it handed out, which lets the last test tell reused cells from new ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/uikit/uikit_fixture.h"

namespace uikit_test {

using namespace uikit;
namespace {

// A data source and delegate of two sections (2 rows and 1 row) that records every question.
class Rows : public NSObject {
 public:
  static constexpr const char* kClassName = "Rows";
  // The log in call order; tests clear it to look at one step by itself.
  std::vector<std::string> asked;
  // Holding references keeps the cells alive, so comparing them later cannot mistake a new cell at
  // a freed address for an old one.
  std::vector<Ref<UITableViewCell>> made;

  static objc::ClassDefinition definition() {
    using objc::method;
    return {kClassName,
            "NSObject",
            &objc::makeInstance<Rows>,
            {
                method<&Rows::sections>(msg::numberOfSectionsInTableView),
                method<&Rows::rows>(msg::tableView_numberOfRowsInSection),
                method<&Rows::header>(msg::tableView_titleForHeaderInSection),
                method<&Rows::footer>(msg::tableView_titleForFooterInSection),
                method<&Rows::cell>(msg::tableView_cellForRowAtIndexPath),
                method<&Rows::willDisplay>(msg::tableView_willDisplayCell_forRowAtIndexPath),
                method<&Rows::selected>(msg::tableView_didSelectRowAtIndexPath),
            },
            {}};
  }

 private:
  NSInteger sections(UITableView*) {
    asked.push_back("sections");
    return 2;
  }
  NSInteger rows(UITableView*, NSInteger section) {
    asked.push_back("rows " + std::to_string(section));
    return section == 0 ? 2 : 1;
  }
  // Titles are not logged, so the expected logs hold no entry for headers or footers.
  Ref<NSString> header(UITableView*, NSInteger section) { return section == 0 ? nullptr : "Reactions"_ns; }
  Ref<NSString> footer(UITableView*, NSInteger section) { return section == 0 ? "Footer"_ns : nullptr; }
  Ref<UITableViewCell> cell(UITableView* table, NSIndexPath* path) {
    asked.push_back("cell " + path->describe());
    // The pool is tried before a cell is made; the reuse test relies on this, since a cell is
    // created here just when the pool has none to give.
    Ref<UITableViewCell> cell = table->dequeueReusableCellWithIdentifier("Row"_ns);
    if (!cell) cell = UITableViewCell::make(UITableViewCellStyleValue1, "Row"_ns);
    cell->textLabel()->setText(NSString::format("row %d", static_cast<int>(path->row())));
    made.push_back(cell);
    return cell;
  }
  void willDisplay(UITableView*, UITableViewCell* cell, NSIndexPath* path) {
    // Logs the separator state as it stands at this call, which shows that the table settles it
    // before announcing the cell.
    asked.push_back("display " + path->describe() + (cell->separatorHidden() ? " hidden" : " shown"));
  }
  void selected(UITableView*, NSIndexPath* path) { asked.push_back("selected " + path->describe()); }
};

class TableTest : public UIKitTest {
 protected:
  // The base constructor registers the Rows class before the members below are built, so
  // allocating `rows` finds its class known.
  TableTest() : UIKitTest({Rows::definition()}) {
    table->setDataSource(rows);
    table->setDelegate(rows);
  }
  Ref<Rows> rows = objc::alloc<Rows>();
  Ref<UITableView> table = UITableView::make({{0, 0}, {375, 667}}, UITableViewStyleGrouped);
};

TEST_F(TableTest, LayingOutAsksTheDataSourceForEveryRowThroughSend) {
  const std::vector<TableSection>& sections = table->visibleSections();
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0].cells.size(), 2u);
  EXPECT_EQ(sections[0].footer->utf8(), "Footer");
  EXPECT_EQ(sections[1].header->utf8(), "Reactions");
  EXPECT_EQ(sections[1].cells[0]->textLabel()->text()->utf8(), "row 0");
  // Sections are counted once; then each section gives its row count, and each cell is followed at
  // once by its display call before the next cell is asked for.
  EXPECT_EQ(rows->asked, (std::vector<std::string>{
                             "sections", "rows 0", "cell [0, 0]", "display [0, 0] shown", "cell [0, 1]",
                             "display [0, 1] shown", "rows 1", "cell [1, 0]", "display [1, 0] shown"}));
  EXPECT_EQ(table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)), sections[0].cells[1]);
  EXPECT_FALSE(table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(5, 0)));

  rows->asked.clear();
  table->visibleSections();  // nothing changed: nothing asked
  EXPECT_TRUE(rows->asked.empty());
  // indexPathForRow takes the row first, but describe prints the section first, so row 0 of
  // section 1 reads [1, 0].
  table->simulateSelectRow(NSIndexPath::indexPathForRow(0, 1));
  EXPECT_EQ(rows->asked, std::vector<std::string>{"selected [1, 0]"});
}

using StyleImp = NSInteger (*)(objc::id, SEL);
// Receives the implementation that the hook displaced; the test checks that one was handed back.
StyleImp gOriginalSeparatorStyle = nullptr;
NSInteger noSeparators(objc::id, SEL) {
  return UITableViewCellSeparatorStyleNone;
}

TEST_F(TableTest, SeparatorsFollowTheStyleAskedThroughSendSoAHookDecides) {
  table->setSeparatorStyle(UITableViewCellSeparatorStyleSingleLine);
  EXPECT_FALSE(table->visibleSections()[0].cells[0]->separatorHidden());

  // The stored style is still SingleLine, so hidden separators can come only from the hooked
  // method being asked.
  objc::MSHookMessageEx(objc::classOf<UITableView>(), msg::separatorStyle, &noSeparators,
                        &gOriginalSeparatorStyle);
  ASSERT_NE(gOriginalSeparatorStyle, nullptr);
  // Without a reload the table would keep the cells it has already laid out and not ask for the
  // style again.
  table->reloadData();
  for (const TableSection& section : table->visibleSections())
    for (const Ref<UITableViewCell>& cell : section.cells) EXPECT_TRUE(cell->separatorHidden());
}

TEST_F(TableTest, ReloadAsksAgainAndHandsShownCellsOutForReuse) {
  table->layoutRows();
  // A copy, because the recorder's own list is emptied before the second round.
  const std::vector<Ref<UITableViewCell>> first = rows->made;
  rows->made.clear();
  table->reloadData();
  table->layoutIfNeeded();
  ASSERT_EQ(rows->made.size(), 3u);
  for (const Ref<UITableViewCell>& cell : rows->made)
    EXPECT_NE(std::find(first.begin(), first.end(), cell), first.end()) << "a new cell was made";
  EXPECT_FALSE(table->dequeueReusableCellWithIdentifier("Row"_ns));  // every pooled cell is shown again
}

}  // namespace
}  // namespace uikit_test
