// UIStepper: a value between a minimum (0) and a maximum (100), changed by a step (1) at each
// press of "+" or "−". A press at the end of the range does nothing unless the stepper wraps.
#pragma once

#include "platform/uikit/control.h"
#include "platform/uikit/value_range.h"

namespace uikit {

class UIStepper : public UIControl {
 public:
  static constexpr const char* kClassName = "UIStepper";

  static Ref<UIStepper> make(CGRect frame = coregraphics::CGRectZero) { return makeView<UIStepper>(frame); }

  double value() { return objc::send<double>(this, msg::UIStepper_value); }
  // Clamped into [minimumValue, maximumValue]; NaN or an infinity leaves the value as it is.
  void setValue(double value) { objc::send<void>(this, msg::UIStepper_setValue, value); }
  double minimumValue() const { return range_.minimum(); }
  void setMinimumValue(double minimum);
  double maximumValue() const { return range_.maximum(); }
  void setMaximumValue(double maximum);
  double stepValue() const { return step_; }
  // A step that is not positive is refused.
  void setStepValue(double step);
  // Whether a held press sends ValueChanged at each step or once when it ends: accepted as the
  // platform takes it; a press here is a single step, so nothing depends on it.
  void setContinuous(bool) {}
  bool autorepeat() const { return autorepeat_; }
  void setAutorepeat(bool autorepeat) { autorepeat_ = autorepeat; }
  bool wraps() const { return wraps_; }
  void setWraps(bool wraps) { wraps_ = wraps; }

  // A person presses "+" / "−": when enabled and the value can move, steps it and sends
  // ValueChanged. Answers whether the value changed.
  bool simulateIncrement();
  bool simulateDecrement();

  std::string describe() const override;
  static objc::ClassDefinition definition();

 protected:
  double valueImpl() const { return range_.value(); }
  void setValueImpl(double value);

 private:
  bool press(double direction);
  ValueRange<double> range_{0, 100};
  double step_ = 1;
  bool autorepeat_ = true;
  bool wraps_ = false;
};

}  // namespace uikit
