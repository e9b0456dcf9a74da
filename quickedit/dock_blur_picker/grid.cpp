/*
 * Lays out a grid of style tiles and reports the style of a tapped one. The grid is its own data
 * source and delegate: the item count comes from the style list, each tile takes its style from
 * the text at its row, and a tap reads the style back from the tile. The list can be replaced at
 * any time, so tile creation checks it again and doesn't rely on the earlier count.
 */
#include "quickedit/dock_blur_picker/grid.h"

#include "platform/foundation/string.h"
#include "platform/uikit/color.h"
#include "quickedit/dock_blur_picker/tile.h"
#include "quickedit/pages/messages.h"
#include "store/names.h"

namespace velumo_qe {

using foundation::NSArray;
using foundation::NSString;
using uikit::NSIndexPath;
using uikit::NSInteger;

namespace {

// Registration and dequeuing must use the same identifier, or no tile of the right class comes
// back.
constexpr char kTileIdentifier[] = "VLUDockBlurCell";
constexpr double kSpacing = 10;
constexpr double kTileHeight = 90;

// SpringBoard's wallpaper effect styles 2 to 23, first tile top left.
Ref<NSArray> styleList() {
  std::vector<Ref<objc::Object>> texts;
  // Both ends are included, which makes 22 texts: row 0 holds "2", row 21 holds "23", and row r
  // holds r + 2.
  for (int style = 2; style <= 23; ++style) texts.push_back(NSString::make(std::to_string(style)));
  return NSArray::make(std::move(texts));
}

// Installed only when a tile is asked for while there is no list at all.
Ref<NSArray> fallbackList() {
  std::vector<Ref<objc::Object>> texts;
  // Eleven texts in display order. "16" appears twice, so a style doesn't identify a single row.
  for (const char* text : {"9", "16", "12", "17", "15", "16", "19", "5", "13", "3", "4"})
    texts.push_back(NSString::make(text));
  return NSArray::make(std::move(texts));
}

}  // namespace

VelumoDockBlurPickerCollectionView::VelumoDockBlurPickerCollectionView() = default;
VelumoDockBlurPickerCollectionView::~VelumoDockBlurPickerCollectionView() = default;

Ref<objc::Object> VelumoDockBlurPickerCollectionView::initImpl() {
  // Nothing else sets this image, so a wallpaper changed later shows up only in a new grid.
  lsImage_ =
      uikit::UIImage::imageWithContentsOfCPBitmapFile(NSString::make(store::kLockScreenWallpaperPath), 0);
  // Filled before the grid becomes its own data source, so the first count already sees the full
  // list.
  backdropStyles_ = styleList();
  Ref<uikit::UICollectionViewFlowLayout> layout = uikit::UICollectionViewFlowLayout::make();
  layout->setScrollDirection(uikit::UICollectionViewScrollDirectionVertical);
  layout->setSectionInset(uikit::UIEdgeInsetsMake(kSpacing, kSpacing, kSpacing, kSpacing));
  layout->setMinimumInteritemSpacing(kSpacing);
  layout->setMinimumLineSpacing(kSpacing);
  // The grid starts with an empty frame and its owner must size it; sizeForItemImpl reads the
  // width when the layout asks.
  Ref<objc::Object> self = objc::sendSuper<Ref<objc::Object>>(
      objc::classOf<VelumoDockBlurPickerCollectionView>(), this, msg::initWithFrame_collectionViewLayout,
      coregraphics::CGRectZero, layout);
  if (!self) return nullptr;
  setDelegate(this);
  setDataSource(this);
  // The tile class has to be registered before the first dequeue in cellForItemImpl.
  registerClass(objc::classOf<VelumoDockBlurPickerCollectionViewCell>(), NSString::make(kTileIdentifier));
  setBackgroundColor(uikit::UIColor::clearColor());
  return self;
}

// Only a nil list is replaced. An empty one stays empty and gives a grid without tiles.
void VelumoDockBlurPickerCollectionView::checkArrayImpl() {
  if (!backdropStyles_) backdropStyles_ = fallbackList();
}

Ref<uikit::UICollectionViewCell> VelumoDockBlurPickerCollectionView::cellForItemImpl(uikit::UICollectionView*,
                                                                                     NSIndexPath* indexPath) {
  // Sent as a message so that an override can supply its own list. After the default body the list
  // is not nil, which the count check below relies on.
  objc::send<void>(this, msg::checkArray);
  Ref<VelumoDockBlurPickerCollectionViewCell> tile =
      objc::ref_dynamic_cast<VelumoDockBlurPickerCollectionViewCell>(
          dequeueReusableCell(NSString::make(kTileIdentifier), indexPath));
  if (!tile) return nullptr;
  tile->backgroundImageView()->setImage(lsImage_);
  // A nil index path becomes row -1 and ends in the same branch as a row past the end.
  const NSInteger row = indexPath ? indexPath->row() : -1;
  // The list may have been replaced since the grid counted its items: a row beyond it shows no style.
  if (row < 0 || static_cast<std::size_t>(row) >= backdropStyles_->count()) {
    tile->clearStyle();
    return tile;
  }
  // The list may hold objects other than strings; those fail the cast and give style 0.
  const auto* text =
      dynamic_cast<const NSString*>(backdropStyles_->objectAtIndex(static_cast<std::size_t>(row)));
  objc::send<void>(tile, msg::setStyle, text ? text->integerValue() : NSInteger{0});
  return tile;
}

// A nil list counts as zero here and isn't filled in, so the fallback appears only if a tile is
// requested anyway.
NSInteger VelumoDockBlurPickerCollectionView::numberOfItemsImpl(uikit::UICollectionView*, NSInteger) const {
  return backdropStyles_ ? static_cast<NSInteger>(backdropStyles_->count()) : 0;
}

uikit::CGSize VelumoDockBlurPickerCollectionView::sizeForItemImpl(uikit::UICollectionView*,
                                                                  uikit::UICollectionViewLayout*,
                                                                  NSIndexPath*) {
  // Two tiles fit and a third doesn't. At a width of 320 each is 320 / 2 - 20 = 140 wide; two of
  // them, the gap of 10 and the side insets of 20 take 310. A third tile would need 460. Changing
  // kSpacing must keep this sum within the width.
  return {frame().size.width / 2 - 20, kTileHeight};
}

// The style comes from the tile on screen, not from the list, so the user gets what was shown even
// if the list has been replaced since. A tile cleared for lack of a style reports nothing.
void VelumoDockBlurPickerCollectionView::didSelectItemImpl(uikit::UICollectionView*, NSIndexPath* indexPath) {
  Ref<VelumoDockBlurPickerCollectionViewCell> tile =
      objc::ref_dynamic_cast<VelumoDockBlurPickerCollectionViewCell>(cellForItemAtIndexPath(indexPath));
  // The weak delegate is turned into a strong reference once, so it can't go away between the
  // check and the send.
  Ref<objc::Object> delegate = selectionDelegate();
  if (!tile || !tile->hasStyle() || !delegate) return;
  objc::send<void>(delegate, msg::tappedOnCellWithStyle, static_cast<int>(tile->style()));
}

// The style list's getter and setter are listed too, so code that knows the grid only as an object
// can read or replace the list by message.
objc::ClassDefinition VelumoDockBlurPickerCollectionView::definition() {
  using C = VelumoDockBlurPickerCollectionView;
  using objc::method;
  return {kClassName,
          uikit::UICollectionView::kClassName,
          &objc::makeInstance<C>,
          {
              method<&C::initImpl>(msg::init),
              method<&C::checkArrayImpl>(msg::checkArray),
              method<&C::cellForItemImpl>(msg::collectionView_cellForItemAtIndexPath),
              method<&C::numberOfItemsImpl>(msg::collectionView_numberOfItemsInSection),
              method<&C::sizeForItemImpl>(msg::collectionView_layout_sizeForItemAtIndexPath),
              method<&C::didSelectItemImpl>(msg::collectionView_didSelectItemAtIndexPath),
              method<&C::backdropStylesImpl>(msg::backdropStyles),
              method<&C::setBackdropStylesImpl>(msg::setBackdropStyles),
          },
          {}};
}

}  // namespace velumo_qe
