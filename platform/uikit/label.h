// UILabel: a text with its colour, font and alignment, kept for the command-line device.
#pragma once

#include "platform/uikit/font.h"
#include "platform/uikit/view.h"

namespace uikit {

enum NSTextAlignment : NSInteger {
  NSTextAlignmentLeft = 0,
  NSTextAlignmentCenter = 1,
  NSTextAlignmentRight = 2,
  NSTextAlignmentJustified = 3,
  NSTextAlignmentNatural = 4,
};

enum UIBaselineAdjustment : NSInteger {
  UIBaselineAdjustmentAlignBaselines = 0,
  UIBaselineAdjustmentAlignCenters = 1,
  UIBaselineAdjustmentNone = 2,
};

class UILabel : public UIView {
 public:
  static constexpr const char* kClassName = "UILabel";

  static Ref<UILabel> make(CGRect frame = coregraphics::CGRectZero) { return makeView<UILabel>(frame); }

  Ref<NSString> text() { return objc::send<Ref<NSString>>(this, msg::text); }
  void setText(const NSString* text) { objc::send<void>(this, msg::setText, sendable(text)); }
  // Black unless set.
  Ref<UIColor> textColor() { return objc::send<Ref<UIColor>>(this, msg::textColor); }
  void setTextColor(UIColor* color) { objc::send<void>(this, msg::setTextColor, color); }
  // The 17-point system font unless set.
  Ref<UIFont> font() { return objc::send<Ref<UIFont>>(this, msg::font); }
  void setFont(UIFont* font) { objc::send<void>(this, msg::setFont, font); }
  NSTextAlignment textAlignment() { return NSTextAlignment(objc::send<NSInteger>(this, msg::textAlignment)); }
  void setTextAlignment(NSTextAlignment alignment) {
    objc::send<void>(this, msg::setTextAlignment, NSInteger{alignment});
  }

  NSInteger numberOfLines() const { return numberOfLines_; }
  void setNumberOfLines(NSInteger lines) { numberOfLines_ = lines; }
  // How text shrinks to fit: accepted as the platform takes it; the stand-in lays out no glyphs, so
  // nothing here depends on it.
  void setAdjustsFontSizeToFitWidth(bool) {}
  void setMinimumScaleFactor(CGFloat) {}
  void setBaselineAdjustment(UIBaselineAdjustment) {}
  void setAllowsDefaultTighteningForTruncation(bool) {}

  UILabel();
  ~UILabel() override;
  std::string describe() const override;
  static objc::ClassDefinition definition();

 protected:
  Ref<NSString> textImpl() const { return text_; }
  void setTextImpl(const NSString* text);
  Ref<UIColor> textColorImpl() const;
  void setTextColorImpl(UIColor* color);
  Ref<UIFont> fontImpl() const;
  void setFontImpl(UIFont* font);
  NSInteger textAlignmentImpl() const { return alignment_; }
  void setTextAlignmentImpl(NSInteger alignment) { alignment_ = NSTextAlignment(alignment); }

 private:
  Ref<NSString> text_;
  Ref<UIColor> textColor_;
  Ref<UIFont> font_;
  NSTextAlignment alignment_ = NSTextAlignmentNatural;
  NSInteger numberOfLines_ = 1;
};

}  // namespace uikit
