/*
 * Builds one tile as a stack of views: a background image at the bottom, the host's wallpaper
 * effect over it and a centred number on top. The initializer creates the stack once, and the
 * style setter and clearStyle then change what it shows. The effect class is looked up by name at
 * run time, so the layout has a second form in which the label sits directly in the content view.
 * The tile supplies no background image itself, but exposes the image view through an accessor.
 */
#include "quickedit/dock_blur_picker/tile.h"

#include <string>

#include "platform/uikit/color.h"
#include "platform/uikit/font.h"
#include "platform/uikit/layer.h"
#include "quickedit/constraints.h"
#include "quickedit/pages/messages.h"

namespace velumo_qe {

using uikit::NSInteger;

using uikit::UIView;

namespace {

constexpr char kEffectViewClass[] = "SBWallpaperEffectView";
constexpr long kHomeScreenVariant = 1;
constexpr double kCornerRadius = 10;
constexpr double kLabelFontSize = 20;

}  // namespace

VelumoDockBlurPickerCollectionViewCell::VelumoDockBlurPickerCollectionViewCell() = default;
VelumoDockBlurPickerCollectionViewCell::~VelumoDockBlurPickerCollectionViewCell() = default;

Ref<objc::Object> VelumoDockBlurPickerCollectionViewCell::initWithFrameImpl(uikit::CGRect frame) {
  Ref<objc::Object> self = objc::sendSuper<Ref<objc::Object>>(
      objc::classOf<VelumoDockBlurPickerCollectionViewCell>(), this, msg::initWithFrame, frame);
  // A superclass initializer may return nil, in which case no subviews are built and the nil is
  // passed on.
  if (!self) return nullptr;
  setBackgroundColor(uikit::UIColor::grayColor());
  layer()->setCornerRadius(kCornerRadius);
  // Clipping at the layer is what makes the rounded corners cut the image and the effect, which
  // both fill the tile to its edges.
  layer()->setMasksToBounds(true);
  const Ref<UIView> content = contentView();

  backgroundImageView_ = uikit::UIImageView::make();
  backgroundImageView_->layer()->setMasksToBounds(true);
  // Aspect fill keeps the picture's proportions and lets it spill over the view's bounds, hence
  // the clipping on the next line.
  backgroundImageView_->setContentMode(uikit::UIViewContentModeScaleAspectFill);
  backgroundImageView_->setClipsToBounds(true);
  backgroundImageView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  content->addSubview(backgroundImageView_);

  // effectView_ stays nil when the class is not found, and also when the created object does not
  // pass the cast to UIView. Later steps therefore test the view and not the class.
  if (objc::Class* effectClass = objc::objc_getClass(kEffectViewClass))
    effectView_ = objc::ref_dynamic_cast<UIView>(objc::send<Ref<objc::Object>>(
        effectClass->createInstance(), msg::initWithWallpaperVariant, kHomeScreenVariant));
  if (effectView_) {
    effectView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(effectView_);
  }

  styleLabel_ = uikit::UILabel::make();
  styleLabel_->setFont(uikit::UIFont::systemFontOfSizeWeight(kLabelFontSize, uikit::UIFontWeightSemibold));
  // Zero removes the line limit, so UIKit may wrap the text instead of holding it to one line.
  styleLabel_->setNumberOfLines(0);
  styleLabel_->setTextAlignment(uikit::NSTextAlignmentCenter);
  styleLabel_->setTextColor(uikit::UIColor::whiteColor());
  styleLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
  // Drawn on top of the effect; without SpringBoard's effect view the number still shows.
  const Ref<UIView> labelHolder = effectView_ ? effectView_ : content;
  labelHolder->addSubview(styleLabel_);

  // Pinning waits until the whole hierarchy exists. Image and effect both fill the content view,
  // while the label is centred in whichever view holds it.
  pinEdges(content.get(), backgroundImageView_.get());
  if (effectView_) pinEdges(content.get(), effectView_.get());
  pinCentre(labelHolder.get(), styleLabel_.get());
  return self;
}

// Style 7 is kept in style_, sent to the effect view and shown as the text "7". hasStyle_ is set
// here because 0, the initial value of style_, cannot by itself tell an unset tile from one
// showing style 0.
void VelumoDockBlurPickerCollectionViewCell::setStyleImpl(NSInteger style) {
  style_ = style;
  hasStyle_ = true;
  objc::send<void>(effectView_, msg::setStyle, static_cast<NSInteger>(style));
  styleLabel_->setText(foundation::NSString::make(std::to_string(style)));
}

// style_ is left as it was: after style 7 is cleared, style() still returns 7 while hasStyle() is
// false. Callers must check hasStyle() before relying on the number.
void VelumoDockBlurPickerCollectionViewCell::clearStyle() {
  hasStyle_ = false;
  styleLabel_->setText(foundation::NSString::make(""));
}

objc::ClassDefinition VelumoDockBlurPickerCollectionViewCell::definition() {
  using C = VelumoDockBlurPickerCollectionViewCell;
  using objc::method;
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

}  // namespace velumo_qe
