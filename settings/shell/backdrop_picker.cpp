/*
 * Builds a two-column grid of live blur previews and stores the style of the tile that is tapped.
 * The screen creates the grid when its view loads and registers as its selection delegate; the
 * grid fills its tiles from a fixed list of style numbers and one shared wallpaper image. A tap
 * travels from the grid, which reads the style off the tile, to the screen, which writes it under
 * its key and dictionary and then leaves. References run downwards from screen to grid, and the
 * way back is weak.
 */
#include "settings/shell/backdrop_picker.h"

#include <span>

#include "platform/corefoundation/notification_functions.h"
#include "platform/uikit/color.h"
#include "platform/uikit/font.h"
#include "platform/uikit/layer.h"
#include "platform/uikit/layout_constraint.h"
#include "platform/uikit/navigation_controller.h"
#include "store/names.h"
#include "store/write.h"

namespace velumo {

using foundation::NSArray;
using foundation::NSInteger;
using foundation::NSNumber;
using foundation::NSString;
using objc::method;
using objc::Object;
using uikit::CGRect;
using uikit::UIView;

namespace {

// The styles in the order they are shown, two a row.
constexpr const char* kBackdropStyles[] = {
    "2060", "2000", "2040", "2030", "2039", "2031", "2071", "2020", "3902", "3901", "2029",
    "3900", "2070", "2080", "2050", "2032", "2010", "4013", "4012", "4010", "4011", "4007",
    "4002", "4006", "4001", "4009", "4004", "4005", "4000", "4008", "4003",
};

// Only the style a tile's effect is created with; setStyleImpl moves it to the style of the item
// shown.
constexpr long long kInitialBackdropStyle = 2020;
constexpr uikit::NSLayoutAttribute kEdges[] = {uikit::NSLayoutAttributeTop, uikit::NSLayoutAttributeBottom,
                                               uikit::NSLayoutAttributeLeft, uikit::NSLayoutAttributeRight};
constexpr uikit::NSLayoutAttribute kCentre[] = {uikit::NSLayoutAttributeCenterX,
                                                uikit::NSLayoutAttributeCenterY};
constexpr uikit::CGFloat kTileHeight = 90;
constexpr uikit::CGFloat kSpacing = 10;

// Lays `view` out by constraints held by `holder`: each of `attributes` equal to the same of `holder`.
void holdAt(UIView* holder, UIView* view, std::span<const uikit::NSLayoutAttribute> attributes) {
  // Left on, the autoresizing mask would be turned into constraints of its own that compete with
  // the ones added below.
  view->setTranslatesAutoresizingMaskIntoConstraints(false);
  // Multiplier 1 and constant 0 make each attribute match exactly. With kEdges the view therefore
  // takes the holder's full size, while kCentre fixes only the position and lets a label keep the
  // size of its text. The view must already be inside the holder when this runs.
  for (uikit::NSLayoutAttribute attribute : attributes)
    holder->addConstraint(uikit::NSLayoutConstraint::make(view, attribute, uikit::NSLayoutRelationEqual,
                                                          holder, attribute, 1, 0)
                              .get());
}

}  // namespace

// Tile

Ref<Object> TKVelumoBackdropPickerCollectionViewCell::initWithFrameImpl(CGRect frame) {
  Ref<Object> self = objc::sendSuper<Ref<Object>>(objc::classOf<TKVelumoBackdropPickerCollectionViewCell>(),
                                                  this, msg::initWithFrame, frame);
  if (!self) return nullptr;
  setBackgroundColor(uikit::UIColor::grayColor());
  layer()->setCornerRadius(10);
  // Clips the wallpaper and the effect to the rounded corners, which the radius alone would not do
  // for subviews.
  layer()->setMasksToBounds(true);
  Ref<UIView> content = contentView();

  backgroundImageView_ = uikit::UIImageView::make();
  backgroundImageView_->layer()->setMasksToBounds(true);
  // Aspect fill scales the image until it covers the tile, so one with other proportions spills
  // over the edges and has to be clipped.
  backgroundImageView_->setContentMode(uikit::UIViewContentModeScaleAspectFill);
  backgroundImageView_->setClipsToBounds(true);
  content->addSubview(backgroundImageView_);

  // Above the wallpaper: added after it.
  backdropView_ = uikit::_UIBackdropView::make(coregraphics::CGRectZero, kInitialBackdropStyle);
  content->addSubview(backdropView_);

  styleLabel_ = uikit::UILabel::make();
  styleLabel_->setFont(uikit::UIFont::systemFontOfSizeWeight(20, uikit::UIFontWeightSemibold));
  styleLabel_->setNumberOfLines(0);
  styleLabel_->setTextAlignment(uikit::NSTextAlignmentCenter);
  styleLabel_->setTextColor(uikit::UIColor::whiteColor());
  // On the effect's own content view, so the number is drawn over the blur.
  Ref<UIView> effectContent = backdropView_->contentView();
  effectContent->addSubview(styleLabel_);

  // The wallpaper and the effect fill the tile; the number stands in the middle of the effect.
  holdAt(content.get(), backgroundImageView_.get(), kEdges);
  holdAt(content.get(), backdropView_.get(), kEdges);
  holdAt(effectContent.get(), styleLabel_.get(), kCentre);
  return self;
}

// Runs for each new use of a tile, so the stored number, the effect and the label change together.
// The stored number is what a later tap reports.
void TKVelumoBackdropPickerCollectionViewCell::setStyleImpl(NSInteger style) {
  style_ = style;
  backdropView_->transitionToStyle(style);
  styleLabel_->setText(NSString::format("%lld", static_cast<long long>(style)));
}

// Resets the number and the label only; the effect view keeps the style it last had.
void TKVelumoBackdropPickerCollectionViewCell::showNoStyle() {
  style_ = 0;
  styleLabel_->setText(NSString::make(""));
}

objc::ClassDefinition TKVelumoBackdropPickerCollectionViewCell::definition() {
  using C = TKVelumoBackdropPickerCollectionViewCell;
  return {kClassName,
          uikit::UICollectionViewCell::kClassName,
          &objc::makeInstance<C>,
          {
              method<&C::initWithFrameImpl>(msg::initWithFrame),
              method<&C::setStyleImpl>(msg::setStyle),
              method<&C::style>(msg::style),
          },
          {}};
}

// Grid

Ref<TKVelumoBackdropPickerCollectionView> TKVelumoBackdropPickerCollectionView::make() {
  return objc::ref_cast<TKVelumoBackdropPickerCollectionView>(
      objc::send<Ref<Object>>(objc::alloc<TKVelumoBackdropPickerCollectionView>(), msg::init));
}

// Stands in for the plain init: it prepares the image, the style list and the layout, then goes
// through the initialiser that takes a layout, because a collection view cannot be created without
// one. The members are filled in only once that has succeeded.
Ref<Object> TKVelumoBackdropPickerCollectionView::initImpl() {
  // Read once: every tile shows the same image.
  Ref<uikit::UIImage> wallpaper =
      uikit::UIImage::imageWithContentsOfCPBitmapFile(NSString::make(store::kLockScreenWallpaperPath), 0);
  std::vector<Ref<Object>> styles;
  for (const char* style : kBackdropStyles) styles.push_back(NSString::make(style));

  Ref<uikit::UICollectionViewFlowLayout> layout = uikit::UICollectionViewFlowLayout::make();
  layout->setScrollDirection(uikit::UICollectionViewScrollDirectionVertical);
  layout->setSectionInset(uikit::UIEdgeInsetsMake(kSpacing, kSpacing, kSpacing, kSpacing));
  layout->setMinimumInteritemSpacing(kSpacing);
  layout->setMinimumLineSpacing(kSpacing);

  Ref<Object> self = objc::send<Ref<Object>>(this, msg::initWithFrame_collectionViewLayout,
                                             coregraphics::CGRectZero, layout.get());
  if (!self) return nullptr;
  lsImage_ = wallpaper;
  backdropStyles_ = NSArray::make(std::move(styles));
  // The grid serves as its own delegate and data source. UIKit holds both weakly, so this does not
  // keep the grid alive.
  setDelegate(this);
  setDataSource(this);
  // Must come before the first tile is asked for, since dequeuing with an unregistered identifier
  // raises an exception.
  registerClass(objc::classOf<TKVelumoBackdropPickerCollectionViewCell>(),
                NSString::make(kBackdropCellIdentifier));
  setBackgroundColor(uikit::UIColor::clearColor());
  return self;
}

NSInteger TKVelumoBackdropPickerCollectionView::numberOfItemsImpl(uikit::UICollectionView*, NSInteger) {
  return static_cast<NSInteger>(backdropStyles_ ? backdropStyles_->count() : 0);
}

// At a width of 375 a tile is 375 / 2 - 20 = 167.5 wide. Two tiles take 335, and with the gap of
// 10 and the two insets of 10 that makes 365, so a pair fits and a third tile wraps to the next
// row. A change to kSpacing has to be checked against the 20 here.
uikit::CGSize TKVelumoBackdropPickerCollectionView::sizeForItemImpl(uikit::UICollectionView*,
                                                                    uikit::UICollectionViewLayout*,
                                                                    uikit::NSIndexPath*) {
  // Two a row between the insets and the spacing.
  return {frame().size.width / 2 - 20, kTileHeight};
}

Ref<uikit::UICollectionViewCell> TKVelumoBackdropPickerCollectionView::cellForItemImpl(
    uikit::UICollectionView*, uikit::NSIndexPath* indexPath) {
  auto tile = objc::ref_cast<TKVelumoBackdropPickerCollectionViewCell>(
      dequeueReusableCell(NSString::make(kBackdropCellIdentifier), indexPath));
  if (!tile) return nullptr;
  // Set on every request because tiles are reused; they all share the one image loaded in
  // initImpl.
  tile->backgroundImageView()->setImage(lsImage_);
  // A missing index path becomes -1 and so ends in the branch without a number.
  const NSInteger item = indexPath ? indexPath->row() : -1;
  // An item past the list (a reused tile keeps its old number otherwise) shows no number.
  if (item < 0 || static_cast<foundation::NSUInteger>(item) >= backdropStyles_->count()) {
    tile->showNoStyle();
    return tile;
  }
  auto* text =
      dynamic_cast<NSString*>(backdropStyles_->objectAtIndex(static_cast<foundation::NSUInteger>(item)));
  // The list holds text, so "2060" becomes the integer 2060 here; an entry that is not a string
  // would give 0.
  tile->setStyle(text ? text->integerValue() : 0);
  return tile;
}

void TKVelumoBackdropPickerCollectionView::didSelectItemImpl(uikit::UICollectionView*,
                                                             uikit::NSIndexPath* indexPath) {
  // The style is read from the tile on screen and not from the list. UIKit returns no cell for an
  // item that is not visible, hence the null check below.
  auto tile =
      objc::ref_dynamic_cast<TKVelumoBackdropPickerCollectionViewCell>(cellForItemAtIndexPath(indexPath));
  // Turns the weak reference into a strong one for the length of the call; it is null once the
  // screen is gone.
  Ref<Object> delegate = selectionDelegate();
  if (!tile || !delegate) return;
  // The message takes an int, which the listed styles, at most 4013, fit easily.
  objc::send(delegate, msg::tappedOnCellWithStyle, static_cast<int>(tile->style()));
}

objc::ClassDefinition TKVelumoBackdropPickerCollectionView::definition() {
  using G = TKVelumoBackdropPickerCollectionView;
  // UIKit finds the data source and delegate methods by selector, so a method missing from this
  // table would not be called even though the class defines it.
  return {kClassName,
          uikit::UICollectionView::kClassName,
          &objc::makeInstance<G>,
          {
              method<&G::initImpl>(msg::init),
              method<&G::cellForItemImpl>(msg::collectionView_cellForItemAtIndexPath),
              method<&G::numberOfItemsImpl>(msg::collectionView_numberOfItemsInSection),
              method<&G::sizeForItemImpl>(msg::collectionView_layout_sizeForItemAtIndexPath),
              method<&G::didSelectItemImpl>(msg::collectionView_didSelectItemAtIndexPath),
          },
          {}};
}

// Screen

Ref<TKVelumoBackdropPickerViewController> TKVelumoBackdropPickerViewController::make(
    const NSString* key, const NSString* defaults) {
  return objc::ref_cast<TKVelumoBackdropPickerViewController>(objc::send<Ref<Object>>(
      objc::alloc<TKVelumoBackdropPickerViewController>(), msg::initWithPreferenceKey_forDefaults,
      uikit::sendable(key), uikit::sendable(defaults)));
}

Ref<Object> TKVelumoBackdropPickerViewController::initWithPreferenceKeyImpl(const NSString* key,
                                                                            const NSString* defaults) {
  // This class registers no init of its own, so the message reaches the inherited one.
  Ref<Object> self = objc::send<Ref<Object>>(this, msg::init);
  if (!self) return nullptr;
  key_ = uikit::sendable(key);
  defaults_ = uikit::sendable(defaults);
  return self;
}

void TKVelumoBackdropPickerViewController::viewDidLoadImpl() {
  objc::sendSuper<void>(objc::classOf<TKVelumoBackdropPickerViewController>(), this, msg::viewDidLoad);
  setTitle(NSString::make("Pick A Style"));
  Ref<UIView> root = view();
  root->setBackgroundColor(uikit::UIColor::whiteColor());
  backdropCollectionView_ = TKVelumoBackdropPickerCollectionView::make();
  // Taps are dropped by didSelectItemImpl until this is set. The grid keeps the screen weakly,
  // which avoids a cycle with the screen's strong reference to the grid.
  backdropCollectionView_->setSelectionDelegate(this);
  // The grid has to be in the view tree before holdAt ties it to the root, because constraints
  // need a common ancestor.
  root->addSubview(backdropCollectionView_);
  // The grid follows the screen's size at every layout pass.
  holdAt(root.get(), backdropCollectionView_.get(), kEdges);
}

void TKVelumoBackdropPickerViewController::tappedOnCellWithStyleImpl(int style) {
  // Made for no key or dictionary (a programming error of its opener), it has nothing to store.
  if (!key_ || !defaults_) return;
  // Popping may release the last outside reference to this screen, so it is kept alive until the
  // method ends.
  Ref<TKVelumoBackdropPickerViewController> keep(this);
  // The announcement is passed along with the write as a callback, and both come before the pop.
  store::writeValue(defaults_->utf8(), key_->utf8(), NSNumber::numberWithInt(style),
                    [] { corefoundation::notify_post(store::notification::kSettings); });
  // Outside a navigation controller there is nothing to pop, but the style has been handed to the
  // store all the same.
  if (Ref<uikit::UINavigationController> navigation = navigationController())
    navigation->popViewControllerAnimated(true);
}

objc::ClassDefinition TKVelumoBackdropPickerViewController::definition() {
  using S = TKVelumoBackdropPickerViewController;
  return {kClassName,
          uikit::UIViewController::kClassName,
          &objc::makeInstance<S>,
          {
              method<&S::initWithPreferenceKeyImpl>(msg::initWithPreferenceKey_forDefaults),
              method<&S::viewDidLoadImpl>(msg::viewDidLoad),
              method<&S::tappedOnCellWithStyleImpl>(msg::tappedOnCellWithStyle),
          },
          {}};
}

}  // namespace velumo
