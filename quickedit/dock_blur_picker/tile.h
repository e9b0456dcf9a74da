// A tile of the dock blur style picker: SpringBoard's wallpaper effect view, set to one style, over
// the lock-screen wallpaper, with the style number on top.
#pragma once

#include "platform/uikit/collection_view.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"

namespace velumo_qe {

using objc::Ref;

class VelumoDockBlurPickerCollectionViewCell : public uikit::UICollectionViewCell {
 public:
  static constexpr const char* kClassName = "VelumoDockBlurPickerCollectionViewCell";

  uikit::NSInteger style() const { return style_; }
  // Whether the tile shows a style (a tile asked for beyond the style list shows none).
  bool hasStyle() const { return hasStyle_; }
  Ref<uikit::UIView> effectView() const { return effectView_; }
  Ref<uikit::UIImageView> backgroundImageView() const { return backgroundImageView_; }
  Ref<uikit::UILabel> styleLabel() const { return styleLabel_; }

  // Shows no style: an empty label; the effect view keeps what it had.
  void clearStyle();

  VelumoDockBlurPickerCollectionViewCell();
  ~VelumoDockBlurPickerCollectionViewCell() override;
  static objc::ClassDefinition definition();

 protected:
  Ref<objc::Object> initWithFrameImpl(uikit::CGRect frame);
  void setStyleImpl(uikit::NSInteger style);

 private:
  uikit::NSInteger style_ = 0;  // 64-bit
  bool hasStyle_ = false;
  Ref<uikit::UIView> effectView_;  // an SBWallpaperEffectView, or nil when SpringBoard lacks it
  Ref<uikit::UIImageView> backgroundImageView_;
  Ref<uikit::UILabel> styleLabel_;
};

}  // namespace velumo_qe
