/*
 * Routes a slider's value and bounds into range_, which keeps the value within its limits, and
 * plays a person's drag as a value change followed by a control event. Setting the value from code
 * sends no event; only simulateDrag does.
 */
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

// The track's colours: accepted as the platform takes them; the stand-in draws no track.
void UISlider::setMinimumTrackTintColor(UIColor*) {}
void UISlider::setMaximumTrackTintColor(UIColor*) {}

void UISlider::simulateDrag(float value) {
  // A control that does not take input keeps its value and sends nothing.
  if (!acceptsUserInput()) return;
  // Set before the event goes out, so a handler reads the clamped value: a drag to 1.5 in the
  // default range 0 to 1 reports 1. The event follows even if the value stayed the same.
  setValue(value);
  sendActionsForControlEvents(UIControlEventValueChanged);
}

std::string UISlider::describe() const {
  char text[96];
  // The size limit makes snprintf cut a longer text rather than write past the buffer. A default
  // slider at 0.5 gives <UISlider 0.5 in [0, 1]>.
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
              method<&UISlider::valueImpl>(msg::value),
              method<&UISlider::setValueImpl>(msg::setValue),
              method<&UISlider::setValueAnimatedImpl>(msg::setValue_animated),
              method<&UISlider::minimumValue>(msg::minimumValue),
              method<&UISlider::setMinimumValue>(msg::setMinimumValue),
              method<&UISlider::maximumValue>(msg::maximumValue),
              method<&UISlider::setMaximumValue>(msg::setMaximumValue),
              method<&UISlider::setMinimumTrackTintColor>(msg::setMinimumTrackTintColor),
              method<&UISlider::setMaximumTrackTintColor>(msg::setMaximumTrackTintColor),
          },
          {}};
}

}  // namespace uikit
