/*
 * Makes colour objects and hands them to drawing code. The factories all end in
 * `colorWithRedGreenBlueAlpha`, the one place here that writes `color_`; the instance methods are
 * const and read it, so a different alpha means a new object. `setFill` passes the stored value to
 * the current image context, which ties this code to the context stack behind
 * `UIGraphicsGetCurrentContext`. `definition` binds the same functions to selectors, so message
 * sends and direct C++ calls run the same code.
 */
#include "platform/uikit/color.h"

#include <cstdio>
#include <functional>

#include "platform/uikit/graphics.h"

namespace uikit {

namespace {

using objc::classMethod;
using objc::method;

Ref<UIColor> named(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
  return UIColor::colorWithRedGreenBlueAlpha(red, green, blue, alpha);
}

}  // namespace

Ref<UIColor> UIColor::colorWithRedGreenBlueAlpha(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
  Ref<UIColor> color = objc::alloc<UIColor>();
  // Components are stored as passed; nothing here clamps them to 0-1.
  color->color_ = {red, green, blue, alpha};
  return color;
}

Ref<UIColor> UIColor::colorWithWhite(CGFloat white, CGFloat alpha) {
  return named(white, white, white, alpha);
}

Ref<UIColor> UIColor::whiteColor() {
  return named(1, 1, 1, 1);
}
Ref<UIColor> UIColor::blackColor() {
  return named(0, 0, 0, 1);
}
Ref<UIColor> UIColor::clearColor() {
  return named(0, 0, 0, 0);
}
Ref<UIColor> UIColor::grayColor() {
  return named(0.5, 0.5, 0.5, 1);
}
Ref<UIColor> UIColor::lightGrayColor() {
  // The `2.0` keeps the division in floating point: `2 / 3` would be 0 and give black.
  return named(2.0 / 3, 2.0 / 3, 2.0 / 3, 1);
}
Ref<UIColor> UIColor::darkGrayColor() {
  return named(1.0 / 3, 1.0 / 3, 1.0 / 3, 1);
}
Ref<UIColor> UIColor::redColor() {
  return named(1, 0, 0, 1);
}
Ref<UIColor> UIColor::greenColor() {
  return named(0, 1, 0, 1);
}
Ref<UIColor> UIColor::blueColor() {
  return named(0, 0, 1, 1);
}

bool UIColor::getRed(CGFloat* red, CGFloat* green, CGFloat* blue, CGFloat* alpha) const {
  if (red) *red = color_.red;
  if (green) *green = color_.green;
  if (blue) *blue = color_.blue;
  if (alpha) *alpha = color_.alpha;
  return true;
}

Ref<UIColor> UIColor::colorWithAlphaComponent(CGFloat alpha) const {
  // The new alpha replaces the old one and is not multiplied with it: half-transparent red asked
  // for 0.5 stays at 0.5, not 0.25.
  return named(color_.red, color_.green, color_.blue, alpha);
}

void UIColor::setFill() const {
  // The fill goes to the innermost context begun by the running process, so begin one before
  // calling this.
  coregraphics::CGContextSetFillColorWithColor(UIGraphicsGetCurrentContext(), color_);
}

bool UIColor::isEqual(const Object* other) const {
  // The cast gives null both for a null `other` and for an object of another class, so either
  // compares unequal.
  const auto* color = dynamic_cast<const UIColor*>(other);
  return color && color->color_ == color_;
}

std::size_t UIColor::hash() const {
  std::hash<double> h;
  // The shifts make the order of components count. With a plain XOR, red (1 0 0 1) and blue (0 0 1
  // 1) would hash alike.
  return h(color_.red) ^ (h(color_.green) << 1) ^ (h(color_.blue) << 2) ^ (h(color_.alpha) << 3);
}

std::string UIColor::describe() const {
  char text[96];
  std::snprintf(text, sizeof text, "UIColor(%.4g %.4g %.4g %.4g)", color_.red, color_.green, color_.blue,
                color_.alpha);
  return text;
}

objc::ClassDefinition UIColor::definition() {
  return {kClassName,
          "NSObject",
          &objc::makeInstance<UIColor>,
          {
              classMethod<&UIColor::colorWithRedGreenBlueAlpha>(msg::colorWithRed_green_blue_alpha),
              classMethod<&UIColor::colorWithWhite>(msg::colorWithWhite_alpha),
              classMethod<&UIColor::whiteColor>(msg::whiteColor),
              classMethod<&UIColor::blackColor>(msg::blackColor),
              classMethod<&UIColor::clearColor>(msg::clearColor),
              classMethod<&UIColor::grayColor>(msg::grayColor),
              classMethod<&UIColor::lightGrayColor>(msg::lightGrayColor),
              classMethod<&UIColor::darkGrayColor>(msg::darkGrayColor),
              classMethod<&UIColor::redColor>(msg::redColor),
              classMethod<&UIColor::greenColor>(msg::greenColor),
              classMethod<&UIColor::blueColor>(msg::blueColor),
              method<&UIColor::getRed>(msg::getRed_green_blue_alpha),
              method<&UIColor::colorWithAlphaComponent>(msg::colorWithAlphaComponent),
              method<&UIColor::setFill>(msg::setFill),
          },
          {}};
}

}  // namespace uikit
