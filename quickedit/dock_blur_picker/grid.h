// The dock blur style picker's grid: its own delegate and data source, two tiles a row, one tile
// per style text of `backdropStyles`, each over the lock-screen wallpaper read once per grid. A
// tapped tile's style goes to the selection delegate (the screen, held weakly).
#pragma once

#include "platform/foundation/array.h"
#include "platform/uikit/collection_view.h"
#include "platform/uikit/image.h"

namespace velumo_qe {

using objc::Ref;

class VelumoDockBlurPickerCollectionView : public uikit::UICollectionView {
 public:
  static constexpr const char* kClassName = "VelumoDockBlurPickerCollectionView";

  Ref<uikit::UIImage> lsImage() const { return lsImage_; }
  Ref<objc::Object> selectionDelegate() const { return selectionDelegate_.lock(); }
  void setSelectionDelegate(objc::Object* delegate) { selectionDelegate_ = delegate; }
  Ref<foundation::NSArray> backdropStyles() const { return backdropStyles_; }
  void setBackdropStyles(foundation::NSArray* styles) { backdropStyles_ = styles; }

  VelumoDockBlurPickerCollectionView();
  ~VelumoDockBlurPickerCollectionView() override;
  static objc::ClassDefinition definition();

 protected:
  Ref<objc::Object> initImpl();
  void checkArrayImpl();
  Ref<uikit::UICollectionViewCell> cellForItemImpl(uikit::UICollectionView* grid,
                                                   uikit::NSIndexPath* indexPath);
  uikit::NSInteger numberOfItemsImpl(uikit::UICollectionView* grid, uikit::NSInteger section) const;
  uikit::CGSize sizeForItemImpl(uikit::UICollectionView* grid, uikit::UICollectionViewLayout* layout,
                                uikit::NSIndexPath* indexPath);
  void didSelectItemImpl(uikit::UICollectionView* grid, uikit::NSIndexPath* indexPath);
  Ref<objc::Object> backdropStylesImpl() const { return backdropStyles_; }
  void setBackdropStylesImpl(foundation::NSArray* styles) { backdropStyles_ = styles; }

 private:
  Ref<uikit::UIImage> lsImage_;
  objc::Weak<objc::Object> selectionDelegate_;
  Ref<foundation::NSArray> backdropStyles_;
};

}  // namespace velumo_qe
