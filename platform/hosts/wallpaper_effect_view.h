// SpringBoard's SBWallpaperEffectView: a view that shows the wallpaper of one variant (0 lock
// screen, 1 home screen) through an effect style. Nothing is drawn here; the variant and the style
// are kept so a screen can report them.
#pragma once

#include "platform/uikit/view.h"

namespace hosts {

using objc::Ref;
using uikit::NSInteger;

class SBWallpaperEffectView : public uikit::UIView {
 public:
  static constexpr const char* kClassName = "SBWallpaperEffectView";

  NSInteger wallpaperVariant() const { return variant_; }
  NSInteger style() const { return style_; }

  SBWallpaperEffectView();
  ~SBWallpaperEffectView() override;
  std::string describe() const override;
  static objc::ClassDefinition definition();

 protected:
  Ref<objc::Object> initWithWallpaperVariantImpl(NSInteger variant);
  void setStyleImpl(NSInteger style) { style_ = style; }

 private:
  NSInteger variant_ = 0;
  NSInteger style_ = 0;
};

}  // namespace hosts
