// The backdrop style picker: a grid of tiles, each a backdrop view of one style over the lock-screen
// wallpaper with its number on it. A tap stores the style as an integer under the key and area
// dictionary the picker was made for, announces the change and pops the picker.
//
// TKVelumoBackdropPickerViewController   the screen; the grid's selection delegate
// TKVelumoBackdropPickerCollectionView   the grid: its own data source and delegate
// TKVelumoBackdropPickerCollectionViewCell   one tile
//
// The selection delegate answers `tappedOnCellWithStyle:` (void, int).
#pragma once

#include "platform/uikit/backdrop_view.h"
#include "platform/uikit/collection_view.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/view_controller.h"
#include "settings/shell/messages.h"

namespace velumo {

using objc::Ref;

inline constexpr const char* kBackdropCellIdentifier = "VLUBackdropCell";

class TKVelumoBackdropPickerCollectionViewCell : public uikit::UICollectionViewCell {
 public:
  static constexpr const char* kClassName = "TKVelumoBackdropPickerCollectionViewCell";
  static objc::ClassDefinition definition();

  foundation::NSInteger style() const { return style_; }
  void setStyle(foundation::NSInteger style) { objc::send(this, msg::setStyle, style); }
  Ref<uikit::_UIBackdropView> backdropView() const { return backdropView_; }
  Ref<uikit::UIImageView> backgroundImageView() const { return backgroundImageView_; }
  Ref<uikit::UILabel> styleLabel() const { return styleLabel_; }
  // A tile for no style: no number, style 0.
  void showNoStyle();

 private:
  Ref<objc::Object> initWithFrameImpl(uikit::CGRect frame);
  void setStyleImpl(foundation::NSInteger style);

  foundation::NSInteger style_ = 0;
  Ref<uikit::_UIBackdropView> backdropView_;
  Ref<uikit::UIImageView> backgroundImageView_;
  Ref<uikit::UILabel> styleLabel_;
};

class TKVelumoBackdropPickerCollectionView : public uikit::UICollectionView {
 public:
  static constexpr const char* kClassName = "TKVelumoBackdropPickerCollectionView";
  static objc::ClassDefinition definition();

  // `[[TKVelumoBackdropPickerCollectionView alloc] init]`.
  static Ref<TKVelumoBackdropPickerCollectionView> make();

  Ref<objc::Object> selectionDelegate() const { return selectionDelegate_.lock(); }
  void setSelectionDelegate(objc::Object* delegate) { selectionDelegate_ = delegate; }
  Ref<uikit::UIImage> lockScreenImage() const { return lsImage_; }
  Ref<foundation::NSArray> backdropStyles() const { return backdropStyles_; }

 private:
  Ref<objc::Object> initImpl();
  Ref<uikit::UICollectionViewCell> cellForItemImpl(uikit::UICollectionView* view,
                                                   uikit::NSIndexPath* indexPath);
  foundation::NSInteger numberOfItemsImpl(uikit::UICollectionView* view, foundation::NSInteger section);
  uikit::CGSize sizeForItemImpl(uikit::UICollectionView* view, uikit::UICollectionViewLayout* layout,
                                uikit::NSIndexPath* indexPath);
  void didSelectItemImpl(uikit::UICollectionView* view, uikit::NSIndexPath* indexPath);

  Ref<uikit::UIImage> lsImage_;
  Ref<foundation::NSArray> backdropStyles_;
  objc::Weak<objc::Object> selectionDelegate_;  // the screen, which owns the grid
};

class TKVelumoBackdropPickerViewController : public uikit::UIViewController {
 public:
  static constexpr const char* kClassName = "TKVelumoBackdropPickerViewController";
  static objc::ClassDefinition definition();

  // `[[TKVelumoBackdropPickerViewController alloc] initWithPreferenceKey:forDefaults:]`.
  static Ref<TKVelumoBackdropPickerViewController> make(const foundation::NSString* key,
                                                        const foundation::NSString* defaults);

  Ref<foundation::NSString> key() const { return key_; }
  Ref<foundation::NSString> defaults() const { return defaults_; }
  Ref<TKVelumoBackdropPickerCollectionView> backdropCollectionView() const { return backdropCollectionView_; }
  void tappedOnCellWithStyle(int style) { objc::send(this, msg::tappedOnCellWithStyle, style); }

 private:
  Ref<objc::Object> initWithPreferenceKeyImpl(const foundation::NSString* key,
                                              const foundation::NSString* defaults);
  void viewDidLoadImpl();
  void tappedOnCellWithStyleImpl(int style);

  Ref<foundation::NSString> defaults_;
  Ref<foundation::NSString> key_;
  Ref<TKVelumoBackdropPickerCollectionView> backdropCollectionView_;
};

}  // namespace velumo
