/*
 * Defines three runtime-registered classes: a table cell with a badge, a passcode field and the
 * page holding that field. Each class changes its state first and shows it at layout: the cell
 * turns its stored number into text and visibility, and the field puts whatever its dash array
 * holds at that moment on screen. The page builds the field when its view loads, and its readout
 * forces a layout before it looks at the field's subviews.
 */
#include "platform/hosts/settings_classes.h"

#include <algorithm>

namespace hosts {

namespace {
using objc::ivar;
using objc::method;

constexpr NSInteger kPasscodeEntryFields = 4;
constexpr uikit::CGFloat kDashWidth = 14;
constexpr uikit::CGFloat kDashSpacing = 22;
}  // namespace

void PSBadgedTableCell::badgeWithIntegerImpl(NSInteger badge) {
  badge_ = badge;
}

void PSBadgedTableCell::layoutSubviewsImpl() {
  // Both badge views are made together on the first layout, so testing the image view is enough
  // for the pair. Later layouts reuse them and only refresh text and visibility.
  if (!_badgeImageView) {
    _badgeImageView = uikit::UIImageView::make();
    _badgeNumberLabel = uikit::UILabel::make();
    contentView()->addSubview(_badgeImageView);
    contentView()->addSubview(_badgeNumberLabel);
  }
  // Zero and negative numbers count as no badge; the label's text is still set then, but both
  // views are hidden.
  const bool shown = badge_ > 0;
  _badgeNumberLabel->setText(NSString::format("%ld", badge_));
  _badgeImageView->setHidden(!shown);
  _badgeNumberLabel->setHidden(!shown);
}

objc::ClassDefinition PSBadgedTableCell::definition() {
  return {kClassName,
          preferences::PSTableCell::kClassName,
          &objc::makeInstance<PSBadgedTableCell>,
          {
              method<&PSBadgedTableCell::badgeWithIntegerImpl>(msg::badgeWithInteger),
              method<&PSBadgedTableCell::layoutSubviewsImpl>(msg::layoutSubviews),
          },
          {ivar<&PSBadgedTableCell::_badgeImageView>("_badgeImageView"),
           ivar<&PSBadgedTableCell::_badgeNumberLabel>("_badgeNumberLabel")}};
}

Ref<PSPasscodeField> PSPasscodeField::make(NSInteger fields) {
  return objc::send<Ref<PSPasscodeField>>(objc::alloc<PSPasscodeField>(), msg::initWithNumberOfEntryFields,
                                          fields);
}

Ref<Object> PSPasscodeField::initWithNumberOfEntryFieldsImpl(NSInteger fields) {
  // With 4 fields the width is 4 * 22 = 88 and the dashes start at x = 0, 22, 44 and 66, each 14
  // wide with 8 between them. A negative count is clamped to a width of 0, and the loop below then
  // adds no dash.
  const uikit::CGFloat width = std::max<NSInteger>(fields, 0) * kDashSpacing;
  Ref<Object> self = objc::send(this, msg::initWithFrame, uikit::CGRect{{0, 0}, {width, 20}});
  if (!self) return self;
  Ref<foundation::NSMutableArray> dashes = foundation::NSMutableArray::make();
  for (NSInteger i = 0; i < fields; ++i)
    dashes->addObject(uikit::UIView::make({{i * kDashSpacing, 9}, {kDashWidth, 2}}));
  _dashViews = dashes->copy();
  return self;
}

void PSPasscodeField::layoutSubviewsImpl() {
  // Takes away only the views this method added last time, which laidOut_ remembers, because
  // _dashViews may have been replaced since then. Without this step the old marks would stay
  // beside the new ones.
  for (const Ref<uikit::UIView>& view : laidOut_) view->removeFromSuperview();
  laidOut_.clear();
  if (!_dashViews) return;
  for (const Ref<Object>& object : *_dashViews)
    if (auto* view = dynamic_cast<uikit::UIView*>(object.get())) {
      addSubview(view);
      laidOut_.emplace_back(view);
    }
}

objc::ClassDefinition PSPasscodeField::definition() {
  return {kClassName,
          "UIView",
          &objc::makeInstance<PSPasscodeField>,
          {
              method<&PSPasscodeField::initWithNumberOfEntryFieldsImpl>(msg::initWithNumberOfEntryFields),
              method<&PSPasscodeField::layoutSubviewsImpl>(msg::layoutSubviews),
          },
          {ivar<&PSPasscodeField::_dashViews>("_dashViews")}};
}

void PSPasscodeController::loadViewImpl() {
  objc::sendSuper<void>(objc::classOf<PSPasscodeController>(), this, msg::loadView);
  setTitle(NSString::make("Passcode"));
  field_ = PSPasscodeField::make(kPasscodeEntryFields);
  view()->addSubview(field_);
}

PasscodeReadout PSPasscodeController::readout() {
  view()->layoutIfNeeded();
  PasscodeReadout readout;
  // Starts true only if there is a mark at all, and a single mark that is not an image view turns
  // it false. Three image views and one plain view give a count of 4 and dots false.
  readout.dots = !field_->subviews().empty();
  for (const Ref<uikit::UIView>& mark : field_->subviews()) {
    ++readout.count;
    if (!dynamic_cast<uikit::UIImageView*>(mark.get())) readout.dots = false;
  }
  return readout;
}

objc::ClassDefinition PSPasscodeController::definition() {
  return {kClassName,
          "UIViewController",
          &objc::makeInstance<PSPasscodeController>,
          {method<&PSPasscodeController::loadViewImpl>(msg::loadView)},
          {}};
}

}  // namespace hosts
