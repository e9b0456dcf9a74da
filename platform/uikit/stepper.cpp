/*
 * Moves a value by one step per press within the limits that range_ keeps, and tells the control's
 * targets when it moved. Both simulated buttons go through press(), which works out the next
 * value, handles the ends of the range, and then sets the value and sends the event.
 */
#include "platform/uikit/stepper.h"

#include <algorithm>
#include <cstdio>

namespace uikit {

void UIStepper::setValueImpl(double value) {
  range_.setValue(value);
}

void UIStepper::setMinimumValue(double minimum) {
  range_.setMinimum(minimum);
}

void UIStepper::setMaximumValue(double maximum) {
  range_.setMaximum(maximum);
}

void UIStepper::setStepValue(double step) {
  // NaN fails this comparison as well, so the former step stays in place.
  if (step > 0) step_ = step;
}

bool UIStepper::press(double direction) {
  if (!acceptsUserInput()) return false;
  // Read through send, so a replaced getter decides where the step starts.
  const double current = value();
  double next = current + direction * step_;
  // Going past an end lands exactly on a limit, with no remainder carried over. In the range 0 to
  // 100, a step of 10 from 95 gives 105, which becomes 100, or 0 when wrapping.
  if (next > range_.maximum()) next = wraps_ ? range_.minimum() : range_.maximum();
  if (next < range_.minimum()) next = wraps_ ? range_.maximum() : range_.minimum();
  // At 100 without wrapping, "+" is brought back to 100 and stops here, so no event is sent.
  if (next == current) return false;  // the button at the end of the range is disabled
  // The value is set before the event, so handlers already see the new one.
  setValue(next);
  sendActionsForControlEvents(UIControlEventValueChanged);
  return true;
}

bool UIStepper::simulateIncrement() {
  return press(+1);
}

bool UIStepper::simulateDecrement() {
  return press(-1);
}

std::string UIStepper::describe() const {
  char text[112];
  std::snprintf(text, sizeof text, "<UIStepper %g in [%g, %g] step %g>", range_.value(), range_.minimum(),
                range_.maximum(), step_);
  return text;
}

objc::ClassDefinition UIStepper::definition() {
  using objc::method;
  return {kClassName,
          "UIControl",
          &objc::makeInstance<UIStepper>,
          {
              method<&UIStepper::valueImpl>(msg::UIStepper_value),
              method<&UIStepper::setValueImpl>(msg::UIStepper_setValue),
              method<&UIStepper::minimumValue>(msg::UIStepper_minimumValue),
              method<&UIStepper::setMinimumValue>(msg::UIStepper_setMinimumValue),
              method<&UIStepper::maximumValue>(msg::UIStepper_maximumValue),
              method<&UIStepper::setMaximumValue>(msg::UIStepper_setMaximumValue),
              method<&UIStepper::stepValue>(msg::stepValue),
              method<&UIStepper::setStepValue>(msg::setStepValue),
              method<&UIStepper::setContinuous>(msg::setContinuous),
              method<&UIStepper::setAutorepeat>(msg::setAutorepeat),
              method<&UIStepper::setWraps>(msg::setWraps),
          },
          {}};
}

}  // namespace uikit
