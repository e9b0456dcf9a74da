// The lock-screen pages and the backdrop style picker, opened as a person opens them: the picker's
// grid and its one write, and the writers of one dictionary keeping each other's keys.
#include <cairo.h>

#include "platform/coregraphics/cpbitmap.h"
#include "settings/shell/backdrop_picker.h"
#include "store/store.h"
#include "tests/settings/settings_fixture.h"
#include "tests/support/host_files.h"
#include "tools/drivers/collection_inspector.h"

namespace settings_test {
namespace {

using foundation::NSDictionary;
using foundation::NSNumber;
using velumo::TKVelumoBackdropPickerCollectionViewCell;
using velumo::TKVelumoBackdropPickerViewController;

class LockScreenPagesTest : public SettingsTest {
 protected:
  // Reads the store anew on each call, so the tests see what was really written and not the copy a
  // page is working on.
  Ref<NSDictionary> stored(const char* dictionary) { return store::readDictionary(dictionary); }
  // Held, not borrowed: the dictionary read is gone once this returns.
  Ref<NSNumber> number(const char* dictionary, const char* key) {
    return Ref<NSNumber>(dynamic_cast<NSNumber*>(stored(dictionary)->objectForKey(std::string_view(key))));
  }
  // Gets to the picker through its row on the Notification Center page, leaving that page beneath
  // it. The result is null if something else is on top, so callers assert it first. The check
  // inside is an EXPECT because an ASSERT cannot be used in a function that returns a value.
  Ref<TKVelumoBackdropPickerViewController> openPicker() {
    open("Notification Center");
    EXPECT_TRUE(drivers::tapRow(topPage(), "Blur Style"));
    auto picker = objc::ref_dynamic_cast<TKVelumoBackdropPickerViewController>(
        hosts::settingsNavigation()->topViewController());
    if (picker) picker->view()->layoutIfNeeded();  // the grid takes the screen's size from its edges
    return picker;
  }
  // A one-colour wallpaper of the screen's pixel size.
  void writeWallpaper() {
    std::filesystem::create_directories(folder.path() / "private/var/mobile/Library/SpringBoard");
    // Twice the 375 by 667 points that the screen measures in these tests, as the picture is
    // counted in pixels.
    coregraphics::CGImageRef image = coregraphics::CGImage::create(750, 1334);
    cairo_t* cr = cairo_create(image->surface());
    cairo_set_source_rgb(cr, 0.2, 0.4, 0.8);
    cairo_paint(cr);
    cairo_destroy(cr);
    ASSERT_TRUE(host_files::writeCPBitmapFile(
        *image, folder.path() / "private/var/mobile/Library/SpringBoard/LockBackground.cpbitmap"));
  }
};

TEST_F(LockScreenPagesTest, ThePickerShowsEveryStyleTwoARowOverTheWallpaper) {
  // Written before boot(), so the picture is in place before any page is opened.
  writeWallpaper();
  boot();
  Ref<TKVelumoBackdropPickerViewController> picker = openPicker();
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->title()->utf8(), "Pick A Style");
  Ref<uikit::UICollectionView> grid = picker->backdropCollectionView();
  const std::vector<std::string> tiles = drivers::shownItemTexts(grid);
  // With 31 tiles the last one has row 30, which is the one fetched further down to compare its
  // effect's style with its text, 4003.
  ASSERT_EQ(tiles.size(), 31u);
  EXPECT_EQ(tiles.front(), "2060");
  EXPECT_EQ(tiles[7], "2020");
  EXPECT_EQ(tiles.back(), "4003");
  const uikit::CGRect first = grid->frameForItem(uikit::NSIndexPath::indexPathForRow(0, 0));
  const uikit::CGRect second = grid->frameForItem(uikit::NSIndexPath::indexPathForRow(1, 0));
  const uikit::CGRect third = grid->frameForItem(uikit::NSIndexPath::indexPathForRow(2, 0));
  // On a screen 375 wide a tile is 375 / 2 - 20 = 167.5 wide. The third tile starts the second row
  // at 10 + 90 + 10 = 110, which proves that there are two to a row.
  EXPECT_EQ(first, (uikit::CGRect{{10, 10}, {167.5, 90}}));
  EXPECT_EQ(second.origin.y, first.origin.y);
  EXPECT_EQ(third.origin.y, 110);
  auto tile = objc::ref_dynamic_cast<TKVelumoBackdropPickerCollectionViewCell>(
      grid->cellForItemAtIndexPath(uikit::NSIndexPath::indexPathForRow(30, 0)));
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->backdropView()->style(), 4003);
  Ref<uikit::UIImage> wallpaper = picker->backdropCollectionView()->lockScreenImage();
  ASSERT_TRUE(wallpaper);
  // The wallpaper was painted with 0.2, 0.4 and 0.8, which times 255 gives 51, 102 and 204.
  EXPECT_EQ(wallpaper->pixel(0, 0), (coregraphics::RGBA{51, 102, 204, 255}));
  EXPECT_EQ(tile->backgroundImageView()->image(), wallpaper) << "one image shared by every tile";
}

// The grid is pinned to the screen's edges, and each tile's wallpaper and effect to its edges with
// the number in the middle: all of it follows when the screen changes size (turned on its side).
TEST_F(LockScreenPagesTest, TheGridAndItsTilesFollowTheScreensSize) {
  boot();
  Ref<TKVelumoBackdropPickerViewController> picker = openPicker();
  ASSERT_TRUE(picker);
  Ref<uikit::UIView> screen = picker->view();
  Ref<uikit::UICollectionView> grid = picker->backdropCollectionView();
  EXPECT_EQ(grid->frame(), screen->bounds());
  // On its side first, then upright again, so the layout must both grow and shrink. At 667 wide a
  // tile is 667 / 2 - 20 = 313.5 wide and the second one starts at 333.5; at 375 these are 167.5
  // and 187.5.
  for (const uikit::CGSize size : {uikit::CGSize{667, 375}, uikit::CGSize{375, 667}}) {
    SCOPED_TRACE(size.width);
    screen->setFrame({{0, 0}, size});
    // Runs the pending layout at once; the frames read below would otherwise still be those of the
    // earlier size.
    screen->layoutIfNeeded();
    EXPECT_EQ(grid->frame(), (uikit::CGRect{{0, 0}, size}));
    const double tileWidth = size.width / 2 - 20;
    EXPECT_EQ(grid->frameForItem(uikit::NSIndexPath::indexPathForRow(1, 0)),
              (uikit::CGRect{{tileWidth + 20, 10}, {tileWidth, 90}}));
    // Fetched again for each size, so the check is made on the tile the grid shows now.
    auto tile = objc::ref_dynamic_cast<TKVelumoBackdropPickerCollectionViewCell>(
        grid->cellForItemAtIndexPath(uikit::NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(tile);
    const uikit::CGRect filled{{0, 0}, {tileWidth, 90}};
    EXPECT_EQ(tile->backgroundImageView()->frame(), filled);
    EXPECT_EQ(tile->backdropView()->frame(), filled);
    const uikit::CGRect label = tile->styleLabel()->frame();
    // The label's own size is left open; only its middle is fixed, at half the tile's width and at
    // 45, half of its height of 90.
    EXPECT_EQ(label.origin.x + label.size.width / 2, tileWidth / 2);
    EXPECT_EQ(label.origin.y + label.size.height / 2, 45);
  }
}

TEST_F(LockScreenPagesTest, ATileStoresItsStyleAsAnIntegerThatTheNextWriteOfThePageKeeps) {
  boot();
  Ref<TKVelumoBackdropPickerViewController> picker = openPicker();
  ASSERT_TRUE(picker);
  // Index 2 is the Notification Center page, directly beneath the picker at the top of the stack.
  auto page = objc::ref_dynamic_cast<preferences::PSListController>(
      Ref<objc::Object>(hosts::settingsNavigation()->viewControllers()->objectAtIndex(2)));
  // The button a navigation bar shows for going back belongs to the controller below the top one,
  // so the title is looked for on the page and not on the picker.
  EXPECT_EQ(page->navigationItem()->backBarButtonItem()->title()->utf8(), "Back");
  posts();
  ASSERT_TRUE(drivers::tapItemShowing(picker->backdropCollectionView(), "2020"));
  Ref<NSNumber> style = number("NotificationCenter_Defaults", "ncPrefferedBackdropStyle");
  ASSERT_TRUE(style);
  EXPECT_EQ(style->kind(), NSNumber::Kind::Integer);
  EXPECT_EQ(style->integerValue(), 2020);
  const auto written = posts();
  // A single post for the tap shows that the picker writes once, and that closing itself adds
  // nothing.
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].name, "com.tarnwick.velumo2.settings");
  EXPECT_TRUE(written[0].byName);
  EXPECT_EQ(topPage(), page) << "the picker pops itself";

  // The page's working copy never saw the style; its write takes the dictionary fresh.
  ASSERT_TRUE(drivers::setSwitch(page, "Hide Status Bar", true));
  // Had the page written its whole working copy back, the style would be gone here. Both keys
  // present means that only the changed key was added to what the store held.
  EXPECT_EQ(number("NotificationCenter_Defaults", "ncPrefferedBackdropStyle")->integerValue(), 2020);
  EXPECT_TRUE(number("NotificationCenter_Defaults", "ncHideStatusBar")->boolValue());
}

TEST_F(LockScreenPagesTest, LeavingThePickerStoresNothingAndAPickerWritesOnlyWhereItWasMadeFor) {
  boot();
  ASSERT_TRUE(openPicker());
  // Goes back without tapping a tile. The dictionary must not even exist afterwards, so neither
  // opening nor leaving the picker may write a default.
  hosts::settingsNavigation()->popViewControllerAnimated(true);
  EXPECT_FALSE(store::hasDictionary("NotificationCenter_Defaults"));
  EXPECT_TRUE(posts().empty());

  // The key and the dictionary are given when the picker is made, so the same class can serve the
  // dock. The check for an absent Notification Center dictionary at the end shows that neither is
  // fixed in the class.
  Ref<TKVelumoBackdropPickerViewController> other = TKVelumoBackdropPickerViewController::make(
      foundation::NSString::make("dockBackgroundStyle"), foundation::NSString::make("Dock_Defaults"));
  // Shown on the navigation stack first, because choosing a style makes the picker pop itself. The
  // choice is then made by calling the handler directly instead of tapping a tile.
  topPage()->showViewController(other, nullptr);
  other->tappedOnCellWithStyle(4003);
  EXPECT_EQ(number("Dock_Defaults", "dockBackgroundStyle")->integerValue(), 4003);
  EXPECT_FALSE(store::hasDictionary("NotificationCenter_Defaults"));
}

TEST_F(LockScreenPagesTest, TheLockScreenPageAndItsStringsPageKeepEachOthersKeys) {
  boot();
  // Both pages write to LockScreen_Defaults. The first is kept by reference and stays beneath the
  // strings page, so its copy of the dictionary is older than what the second one stores.
  Ref<preferences::PSListController> lockScreen = open("LockScreen");
  Ref<preferences::PSListController> strings = open("Custom Lockscreen Strings");
  ASSERT_TRUE(drivers::setSwitch(strings, "Use Custom Text", true));
  ASSERT_TRUE(drivers::typeIntoRow(strings, "Text:", "Slide up"));
  ASSERT_TRUE(drivers::finishEditing(strings));
  hosts::settingsNavigation()->popViewControllerAnimated(true);
  // The Lock Screen page's copy was read before the strings were written.
  ASSERT_TRUE(drivers::setSwitch(lockScreen, "Prevent Black Fade", true));
  Ref<NSDictionary> written = stored("LockScreen_Defaults");
  auto* text =
      dynamic_cast<foundation::NSString*>(written->objectForKey(std::string_view("callToActionText")));
  // The text and its switch came from the strings page and the last key from the Lock Screen page.
  // All three must stand side by side, whichever page wrote last.
  ASSERT_TRUE(text);
  EXPECT_EQ(text->utf8(), "Slide up");
  EXPECT_TRUE(number("LockScreen_Defaults", "useCustomActionText")->boolValue());
  EXPECT_TRUE(number("LockScreen_Defaults", "userRequestsRemovingBlackFade")->boolValue());
}

}  // namespace
}  // namespace settings_test
