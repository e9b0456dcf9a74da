// The dock blur style picker in SpringBoard: its 22 tiles in order and their size, what a tap stores
// and posts, the fallback list, a tile beyond the list, the wallpaper missing or broken, and a tile
// without SpringBoard's effect view.
#include <filesystem>
#include <fstream>

#include "platform/coregraphics/cpbitmap.h"
#include "platform/hosts/wallpaper_effect_view.h"
#include "quickedit/dock_blur_picker/screen.h"
#include "quickedit/dock_blur_picker/tile.h"
#include "tests/quickedit/springboard_fixture.h"

namespace quick_edit_test {
namespace {

using velumo_qe::VelumoDockBlurPickerCollectionView;
using velumo_qe::VelumoDockBlurPickerCollectionViewCell;
using velumo_qe::VelumoDockBlurPickerViewController;
using Tile = VelumoDockBlurPickerCollectionViewCell;

constexpr char kWallpaper[] = "var/mobile/Library/SpringBoard/LockBackground.cpbitmap";

class DockBlurPickerTest : public SpringBoardTest {
 protected:
  void SetUp() override { boot({}); }

  // A new picker whose grid is `width` wide and tall enough for every tile, laid out.
  Ref<VelumoDockBlurPickerViewController> openPicker(double width = 576, double height = 2000) {
    Ref<VelumoDockBlurPickerViewController> picker = objc::ref_cast<VelumoDockBlurPickerViewController>(
        openPage(VelumoDockBlurPickerViewController::kClassName));
    Ref<VelumoDockBlurPickerCollectionView> grid = picker->backdropCollectionView();
    grid->setFrame({{0, 0}, {width, height}});
    grid->layoutItems();
    return picker;
  }
  static std::vector<Ref<Tile>> tilesOf(VelumoDockBlurPickerCollectionView* grid) {
    std::vector<Ref<Tile>> tiles;
    for (const Ref<uikit::UICollectionViewCell>& cell : grid->visibleCells())
      tiles.push_back(objc::ref_dynamic_cast<Tile>(cell));
    return tiles;
  }
  static Ref<Tile> tileAt(VelumoDockBlurPickerCollectionView* grid, long item) {
    return objc::ref_dynamic_cast<Tile>(
        objc::send<Ref<uikit::UICollectionViewCell>>(grid, uikit::msg::collectionView_cellForItemAtIndexPath,
                                                     grid, uikit::NSIndexPath::indexPathForRow(item, 0)));
  }
  void writeWallpaper(const std::string& bytes) {
    const std::filesystem::path path = folder.path() / kWallpaper;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
};

TEST_F(DockBlurPickerTest, TwentyTwoTilesTwoARowInAscendingOrderSizedFromTheGridsWidth) {
  Ref<VelumoDockBlurPickerViewController> picker = openPicker(576);
  EXPECT_EQ(picker->title()->utf8(), "Pick A Style");
  Ref<VelumoDockBlurPickerCollectionView> grid = picker->backdropCollectionView();
  const std::vector<Ref<Tile>> tiles = tilesOf(grid);
  ASSERT_EQ(tiles.size(), 22u);
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    EXPECT_EQ(tiles[i]->style(), static_cast<long long>(i + 2));
    EXPECT_EQ(tiles[i]->styleLabel()->text()->utf8(), std::to_string(i + 2));
    auto* effect = dynamic_cast<hosts::SBWallpaperEffectView*>(tiles[i]->effectView().get());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->wallpaperVariant(), 1);
    EXPECT_EQ(effect->style(), static_cast<long>(i + 2));
    EXPECT_TRUE(tiles[i]->styleLabel()->isDescendantOfView(effect));
    const coregraphics::CGRect frame = grid->frameForItem(uikit::NSIndexPath::indexPathForRow(long(i), 0));
    EXPECT_EQ(frame.size.width, 576 / 2 - 20);
    EXPECT_EQ(frame.size.height, 90);
    EXPECT_EQ(frame.origin.y, 10 + double(i / 2) * 100) << i;  // two a row: inset 10, line spacing 10
  }
}

TEST_F(DockBlurPickerTest, ATapStoresTheStyleAsAnIntegerPostsBothNamesAndThePickerStaysOpen) {
  store::writeValue("Dock_Defaults", "usesCustomDockBlur", NSNumber::numberWithBool(true).get());
  Ref<VelumoDockBlurPickerViewController> picker = openPicker();
  Ref<VelumoDockBlurPickerCollectionView> grid = picker->backdropCollectionView();
  posts();
  for (long item : {5L, 0L, 21L}) grid->simulateSelectItem(uikit::NSIndexPath::indexPathForRow(item, 0));

  Ref<foundation::NSDictionary> dock = store::readDictionary("Dock_Defaults");
  EXPECT_EQ(dock->count(), 2u);
  auto* style = dynamic_cast<NSNumber*>(dock->objectForKey("dockBackgroundStyle"));
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->kind(), NSNumber::Kind::Integer);
  EXPECT_EQ(style->longLongValue(), 23);
  EXPECT_TRUE(dynamic_cast<NSNumber*>(dock->objectForKey("usesCustomDockBlur"))->boolValue());
  std::vector<std::string> expected;
  for (int chosen : {7, 2, 23}) {
    expected.push_back("notify com.tarnwick.velumo2.settings");
    expected.push_back("distributed com.tarnwick.velumo2.dockqe {\"style\":" + std::to_string(chosen) + "}");
  }
  EXPECT_EQ(posts(), expected);
  EXPECT_EQ(picker->backdropCollectionView(), grid);
}

// With no list the grid counts nothing; a tile asked for installs the fallback list and shows its
// entry; a tile beyond the list in force shows no style and a tap on it stores nothing.
TEST_F(DockBlurPickerTest, TheFallbackListOnlyWhenATileIsAskedForWithNoListAndTilesBeyondTheListShowNothing) {
  Ref<VelumoDockBlurPickerViewController> picker = openPicker();
  Ref<VelumoDockBlurPickerCollectionView> grid = picker->backdropCollectionView();
  grid->setBackdropStyles(nullptr);
  EXPECT_EQ(grid->numberOfItemsInSection(0), 0);
  EXPECT_EQ(grid->backdropStyles(), nullptr);
  EXPECT_EQ(tileAt(grid, 5)->style(), 16);
  ASSERT_NE(grid->backdropStyles(), nullptr);
  EXPECT_EQ(grid->backdropStyles()->count(), 11u);
}

// The list replaced by a shorter one while the grid still counts 22: tiles scrolled into view
// beyond the new list show no number, and a tap on one stores nothing.
TEST_F(DockBlurPickerTest, TilesBeyondAReplacedListShowNoStyleAndStoreNothing) {
  Ref<VelumoDockBlurPickerViewController> picker = openPicker(576, 200);
  Ref<VelumoDockBlurPickerCollectionView> grid = picker->backdropCollectionView();
  grid->setBackdropStyles(foundation::NSArray::make({foundation::NSString::make("4")}).get());
  Ref<uikit::NSIndexPath> last = uikit::NSIndexPath::indexPathForRow(21, 0);
  grid->scrollToItem(last);
  Ref<Tile> beyond = objc::ref_dynamic_cast<Tile>(grid->cellForItemAtIndexPath(last));
  ASSERT_NE(beyond, nullptr);
  EXPECT_FALSE(beyond->hasStyle());
  EXPECT_EQ(beyond->styleLabel()->text()->utf8(), "");
  posts();
  grid->simulateSelectItem(last);
  EXPECT_FALSE(store::hasDictionary("Dock_Defaults"));
  EXPECT_TRUE(posts().empty());
}

// The wallpaper is read once per grid and shared by its tiles; missing or broken, the tiles show
// without it, numbers and all.
TEST_F(DockBlurPickerTest, TheWallpaperIsSharedByEveryTileAndItsAbsenceOrDamageLeavesTheTilesWithout) {
  const std::vector<std::uint8_t> bytes = coregraphics::encodeCPBitmap(*coregraphics::CGImage::create(4, 2));
  const std::string whole(bytes.begin(), bytes.end());
  const struct {
    const char* name;
    std::optional<std::string> file;
    bool shown;
  } cases[] = {
      {"missing", std::nullopt, false}, {"whole", whole, true}, {"truncated", whole.substr(0, 20), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.file) writeWallpaper(*c.file);
    Ref<VelumoDockBlurPickerCollectionView> grid = openPicker()->backdropCollectionView();
    EXPECT_EQ(grid->lsImage() != nullptr, c.shown);
    const std::vector<Ref<Tile>> tiles = tilesOf(grid);
    ASSERT_EQ(tiles.size(), 22u);
    for (const Ref<Tile>& tile : tiles) {
      EXPECT_EQ(tile->backgroundImageView()->image(), grid->lsImage());
      EXPECT_FALSE(tile->styleLabel()->text()->utf8().empty());
    }
  }
}

class DockBlurPickerWithoutEffectViewTest : public DockBlurPickerTest {
 protected:
  void SetUp() override { boot({}, {.withEffectView = false}); }
};

TEST_F(DockBlurPickerWithoutEffectViewTest, TheNumberSitsInTheTilesContentAndTapsStillStore) {
  ASSERT_EQ(objc::objc_getClass("SBWallpaperEffectView"), nullptr);
  Ref<VelumoDockBlurPickerViewController> picker = openPicker();
  Ref<VelumoDockBlurPickerCollectionView> grid = picker->backdropCollectionView();
  Ref<Tile> tile = tilesOf(grid).at(3);
  EXPECT_EQ(tile->effectView(), nullptr);
  EXPECT_EQ(tile->styleLabel()->superview(), tile->contentView());
  EXPECT_EQ(tile->styleLabel()->text()->utf8(), "5");
  const coregraphics::CGRect label = tile->styleLabel()->frame();
  EXPECT_EQ(label.origin.x + label.size.width / 2, 134) << "centred in the 268 × 90 content";
  EXPECT_EQ(label.origin.y + label.size.height / 2, 45);
  grid->simulateSelectItem(uikit::NSIndexPath::indexPathForRow(3, 0));
  EXPECT_EQ(
      dynamic_cast<NSNumber*>(store::readDictionary("Dock_Defaults")->objectForKey("dockBackgroundStyle"))
          ->longLongValue(),
      5);
}

}  // namespace
}  // namespace quick_edit_test
