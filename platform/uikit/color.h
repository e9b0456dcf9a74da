// UIColor: an RGBA colour, components 0-1. Two colours are equal when their components are.
#pragma once

#include "platform/coregraphics/context.h"
#include "platform/uikit/base.h"

namespace uikit {

class UIColor : public NSObject {
 public:
  static constexpr const char* kClassName = "UIColor";

  static Ref<UIColor> colorWithRedGreenBlueAlpha(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha);
  static Ref<UIColor> colorWithWhite(CGFloat white, CGFloat alpha);
  static Ref<UIColor> whiteColor();
  static Ref<UIColor> blackColor();
  static Ref<UIColor> clearColor();
  static Ref<UIColor> grayColor();
  static Ref<UIColor> lightGrayColor();
  static Ref<UIColor> darkGrayColor();
  static Ref<UIColor> redColor();
  static Ref<UIColor> greenColor();
  static Ref<UIColor> blueColor();

  CGFloat red() const { return color_.red; }
  CGFloat green() const { return color_.green; }
  CGFloat blue() const { return color_.blue; }
  CGFloat alpha() const { return color_.alpha; }
  coregraphics::CGColor CGColor() const { return color_; }
  // `getRed:green:blue:alpha:`; null outputs are skipped.
  bool getRed(CGFloat* red, CGFloat* green, CGFloat* blue, CGFloat* alpha) const;
  Ref<UIColor> colorWithAlphaComponent(CGFloat alpha) const;
  // Makes this the fill colour of the current image context.
  void setFill() const;

  bool isEqual(const Object* other) const override;
  std::size_t hash() const override;
  std::string describe() const override;

  static objc::ClassDefinition definition();

 private:
  coregraphics::CGColor color_;
};

}  // namespace uikit
