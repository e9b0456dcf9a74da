#include "platform/uikit/slider.h"

#include <algorithm>
#include <cstdio>

namespace uikit {

UISlider::UISlider() = default;
UISlider::~UISlider() = default;

void UISlider::setValueImpl(float value) {
  range_.setValue(value);
}

void UISlider::setMinimumValue(float minimum) {
  range_.setMinimum(minimum);
}

void UISlider::setMaximumValue(float maximum) {
  range_.setMaximum(maximum);
}

Ref<UIColor> UISlider::minimumTrackTintColor() const {
  return minimumTrackTint_;
}
void UISlider::setMinimumTrackTintColor(UIColor* color) {
  minimumTrackTint_ = color;
}
Ref<UIColor> UISlider::maximumTrackTintColor() const {
  return maximumTrackTint_;
}
void UISlider::setMaximumTrackTintColor(UIColor* color) {
  maximumTrackTint_ = color;
}

void UISlider::simulateDrag(float value) {
  if (!acceptsUserInput()) return;
  setValue(value);
  sendActionsForControlEvents(UIControlEventValueChanged);
}

std::string UISlider::describe() const {
  char text[96];
  std::snprintf(text, sizeof text, "<UISlider %g in [%g, %g]>", range_.value(), range_.minimum(),
                range_.maximum());
  return text;
}

objc::ClassDefinition UISlider::definition() {
  using objc::method;
  return {kClassName,
          "UIControl",
          &objc::makeInstance<UISlider>,
          {
              method<&UISlider::valueImpl>("value"),
              method<&UISlider::setValueImpl>("setValue:"),
              method<&UISlider::setValueAnimatedImpl>("setValue:animated:"),
              method<&UISlider::minimumValue>("minimumValue"),
              method<&UISlider::setMinimumValue>("setMinimumValue:"),
              method<&UISlider::maximumValue>("maximumValue"),
              method<&UISlider::setMaximumValue>("setMaximumValue:"),
              method<&UISlider::setMinimumTrackTintColor>("setMinimumTrackTintColor:"),
              method<&UISlider::setMaximumTrackTintColor>("setMaximumTrackTintColor:"),
          },
          {}};
}

}  // namespace uikit
