// UISlider: a value kept within its range (0 to 1 unless set).
#pragma once

#include "platform/uikit/control.h"
#include "platform/uikit/value_range.h"

namespace uikit {

class UISlider : public UIControl {
 public:
  static constexpr const char* kClassName = "UISlider";

  static Ref<UISlider> make(CGRect frame = coregraphics::CGRectZero) { return makeView<UISlider>(frame); }

  float value() { return objc::send<float>(this, msg::value); }
  void setValue(float value) { objc::send<void>(this, msg::setValue, value); }
  float minimumValue() const { return range_.minimum(); }
  // Changing the range clamps the value into it; NaN or an infinity, as value or bound, is refused.
  void setMinimumValue(float minimum);
  float maximumValue() const { return range_.maximum(); }
  void setMaximumValue(float maximum);
  void setMinimumTrackTintColor(UIColor* color);
  void setMaximumTrackTintColor(UIColor* color);

  // A person drags the thumb to `value`: when enabled, sets it (clamped) and sends ValueChanged.
  void simulateDrag(float value);

  UISlider();
  ~UISlider() override;
  std::string describe() const override;
  static objc::ClassDefinition definition();

 protected:
  float valueImpl() const { return range_.value(); }
  void setValueImpl(float value);
  void setValueAnimatedImpl(float value, bool) { setValue(value); }

 private:
  ValueRange<float> range_{0, 1};
};

}  // namespace uikit
