/*
 * Registers a view that remembers two numbers, a variant and a style, and reports them through
 * accessors and a text description. The variant is set by the initialiser and the style by its
 * setter, and both are 0 until then.
 */
#include "platform/hosts/wallpaper_effect_view.h"

#include <string>

#include "platform/hosts/messages.h"

namespace hosts {

SBWallpaperEffectView::SBWallpaperEffectView() = default;
SBWallpaperEffectView::~SBWallpaperEffectView() = default;

Ref<objc::Object> SBWallpaperEffectView::initWithWallpaperVariantImpl(NSInteger variant) {
  // Runs the ordinary frame initialiser by send, with an empty frame since the caller gives only a
  // variant. The variant is recorded only if that succeeds; on nil the caller gets nil.
  Ref<objc::Object> self = objc::send<Ref<objc::Object>>(this, msg::initWithFrame, coregraphics::CGRectZero);
  if (self) variant_ = variant;
  return self;
}

// Variant 1 with an untouched style reads <SBWallpaperEffectView variant=1 style=0>.
std::string SBWallpaperEffectView::describe() const {
  return "<SBWallpaperEffectView variant=" + std::to_string(variant_) + " style=" + std::to_string(style_) +
         ">";
}

objc::ClassDefinition SBWallpaperEffectView::definition() {
  using objc::method;
  return {kClassName,
          uikit::UIView::kClassName,
          &objc::makeInstance<SBWallpaperEffectView>,
          {
              method<&SBWallpaperEffectView::initWithWallpaperVariantImpl>(msg::initWithWallpaperVariant),
              method<&SBWallpaperEffectView::setStyleImpl>(msg::setStyle),
              method<&SBWallpaperEffectView::style>(msg::style),
              method<&SBWallpaperEffectView::wallpaperVariant>(msg::wallpaperVariant),
          },
          {}};
}

}  // namespace hosts
