// The collection view and its flow layout: items flow into rows from their sizes, only visible
// items have cells, scrolled-out cells are handed out again, and a tap reaches the delegate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/uikit/uikit_fixture.h"

namespace uikit_test {

using namespace uikit;
namespace {

using coregraphics::CGRectMake;

// Counts the cells it is handed, so reuse shows.
class Tile : public UICollectionViewCell {
 public:
  static constexpr const char* kClassName = "Tile";
  // Shared by all tiles and kept from one test to the next, so the fixture sets it back to 0
  // before each test.
  static inline int made = 0;
  Tile() { ++made; }
  static objc::ClassDefinition definition() {
    return {kClassName, "UICollectionViewCell", &objc::makeInstance<Tile>, {}, {}};
  }
};

// Seven items, each half the view's width less 20 and 90 high (two a row, as the style grid has),
// unless `plainSizes` leaves the size to the layout.
class Items : public NSObject {
 public:
  static constexpr const char* kClassName = "Items";
  std::vector<std::string> selected;

  static objc::ClassDefinition definition() {
    using objc::method;
    // Binds each collection view message to a method below. The methods can stay private because
    // their addresses are taken inside the class, and the grid reaches them only through messages.
    return {kClassName,
            "NSObject",
            &objc::makeInstance<Items>,
            {
                method<&Items::count>(msg::collectionView_numberOfItemsInSection),
                method<&Items::cell>(msg::collectionView_cellForItemAtIndexPath),
                method<&Items::size>(msg::collectionView_layout_sizeForItemAtIndexPath),
                method<&Items::select>(msg::collectionView_didSelectItemAtIndexPath),
            },
            {}};
  }

 private:
  NSInteger count(UICollectionView*, NSInteger) { return 7; }
  // The tag is set on every call, because a cell handed out again still carries the tag of the
  // item it showed before.
  Ref<UICollectionViewCell> cell(UICollectionView* view, NSIndexPath* path) {
    Ref<UICollectionViewCell> cell = view->dequeueReusableCell("Tile"_ns, path);
    cell->setTag(path->row());
    return cell;
  }
  // For the fixture's 320-point-wide grid this gives 320 / 2 - 20 = 140 by 90.
  CGSize size(UICollectionView* view, UICollectionViewLayout*, NSIndexPath*) {
    return {view->frame().size.width / 2 - 20, 90};
  }
  void select(UICollectionView*, NSIndexPath* path) { selected.push_back(path->describe()); }
};

class CollectionViewTest : public UIKitTest {
 protected:
  // The class definitions go to the base constructor, which runs before the items member is
  // allocated, so Items is already described when its first instance is made.
  CollectionViewTest() : UIKitTest({Tile::definition(), Items::definition()}) {
    Tile::made = 0;
    Ref<UICollectionViewFlowLayout> layout = UICollectionViewFlowLayout::make();
    layout->setSectionInset(UIEdgeInsetsMake(10, 10, 10, 10));
    layout->setMinimumInteritemSpacing(10);
    layout->setMinimumLineSpacing(10);
    grid = UICollectionView::make({{0, 0}, {320, 250}}, layout);
    // The identifier has to be the one Items::cell dequeues with, and it must be registered before
    // the first layout asks for cells.
    grid->registerClass(objc::classOf<Tile>(), "Tile"_ns);
    grid->setDataSource(items);
    grid->setDelegate(items);
  }
  std::vector<NSInteger> visibleTags() {
    std::vector<NSInteger> tags;
    for (const Ref<UICollectionViewCell>& cell : grid->visibleCells()) tags.push_back(cell->tag());
    return tags;
  }

  // Declared before the grid, so it is destroyed after it and the grid's data source and delegate
  // outlive the grid.
  Ref<Items> items = objc::alloc<Items>();
  Ref<UICollectionView> grid;
};

// The insets leave 320 - 20 = 300 points, room for two items of 140 but not for three. The 20
// points left over go between the two, more than the minimum spacing of 10, which puts the second
// at x = 10 + 140 + 20 = 160. Rows start every 90 + 10 = 100 points, at 10, 110, 210 and 310, and
// the content ends at 310 + 90 + 10 = 410.
TEST_F(CollectionViewTest, ItemsFlowTwoARowFromTheirSizesBetweenInsetsAndSpacing) {
  grid->layoutItems();
  EXPECT_EQ(grid->frameForItem(NSIndexPath::indexPathForRow(0, 0)), CGRectMake(10, 10, 140, 90));
  EXPECT_EQ(grid->frameForItem(NSIndexPath::indexPathForRow(1, 0)), CGRectMake(160, 10, 140, 90));
  EXPECT_EQ(grid->frameForItem(NSIndexPath::indexPathForRow(2, 0)), CGRectMake(10, 110, 140, 90));
  EXPECT_EQ(grid->frameForItem(NSIndexPath::indexPathForRow(6, 0)), CGRectMake(10, 310, 140, 90));
  EXPECT_EQ(grid->contentSize(), (CGSize{320, 410}));
  // Only the rows inside the 250-point-high view have cells.
  EXPECT_EQ(visibleTags(), (std::vector<NSInteger>{0, 1, 2, 3, 4, 5}));
  // Item 6 starts at y = 310, below the view's 250 points, so it has a frame but no cell.
  EXPECT_FALSE(grid->cellForItemAtIndexPath(NSIndexPath::indexPathForRow(6, 0)));

  // Without a size from the delegate, the layout's item size applies.
  Ref<UICollectionViewFlowLayout> plain = UICollectionViewFlowLayout::make();
  plain->setItemSize({100, 40});
  Ref<UICollectionView> other = UICollectionView::make({{0, 0}, {320, 100}}, plain);
  Ref<Items> countOnly = objc::alloc<Items>();
  other->registerClass(objc::classOf<Tile>(), "Tile"_ns);
  // Only the data source is set. Items could answer the size message too, but as no delegate is
  // set its size is not used. Three items of 100 with 10 between them fill the 320 points exactly,
  // so item 3 opens the second row at y = 40 + 10 = 50.
  other->setDataSource(countOnly);
  other->layoutItems();
  EXPECT_EQ(other->frameForItem(NSIndexPath::indexPathForRow(3, 0)), CGRectMake(0, 50, 100, 40));
}

TEST_F(CollectionViewTest, ScrollingHandsOutTheCellsThatLeftTheView) {
  grid->layoutItems();
  const int madeAtFirst = Tile::made;
  EXPECT_EQ(madeAtFirst, 6);
  // Scrolls just far enough to show the item's bottom edge: 400 - 250 = 150, which leaves the
  // bottom inset out of view. The view then covers 150 to 400, so items 0 and 1, which end at 100,
  // give up their cells while items 2 and 3 are still partly visible.
  grid->scrollToItem(NSIndexPath::indexPathForRow(6, 0));
  EXPECT_EQ(grid->contentOffset().y, 150);
  EXPECT_EQ(visibleTags(), (std::vector<NSInteger>{2, 3, 4, 5, 6}));
  EXPECT_EQ(Tile::made, madeAtFirst) << "the last item reuses a cell scrolled out of view";
  Ref<UICollectionViewCell> last = grid->cellForItemAtIndexPath(NSIndexPath::indexPathForRow(6, 0));
  ASSERT_TRUE(last);
  // The item's content position of 310 less the offset of 150 gives y = 160.
  EXPECT_EQ(last->frame(), CGRectMake(10, 160, 140, 90)) << "placed in the view's coordinates";
  EXPECT_EQ(last->contentView()->frame(), CGRectMake(0, 0, 140, 90));

  grid->simulateSelectItem(NSIndexPath::indexPathForRow(6, 0));
  grid->simulateSelectItem(NSIndexPath::indexPathForRow(9, 0));  // no such item
  // Only item 6 is recorded: with seven items, row 9 does not exist and selecting it never reaches
  // the delegate.
  EXPECT_EQ(items->selected, (std::vector<std::string>{NSIndexPath::indexPathForRow(6, 0)->describe()}));
}

TEST_F(CollectionViewTest, ABackdropViewKeepsItsStyleAndAContentViewThatFillsIt) {
  Ref<_UIBackdropView> backdrop = _UIBackdropView::make(coregraphics::CGRectZero, 2020);
  EXPECT_EQ(backdrop->style(), 2020);
  backdrop->transitionToStyle(4003);
  EXPECT_EQ(backdrop->style(), 4003);
  // The content view follows the new frame at once, with no layout call in between, and sits at
  // the origin of the backdrop's own coordinates.
  backdrop->setFrame({{0, 0}, {140, 90}});
  ASSERT_TRUE(backdrop->contentView());
  EXPECT_EQ(backdrop->contentView()->frame(), CGRectMake(0, 0, 140, 90));
  EXPECT_TRUE(backdrop->contentView()->isDescendantOfView(backdrop));
}

}  // namespace
}  // namespace uikit_test
