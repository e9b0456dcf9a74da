// UISwitch: on or off, with an on-tint colour that may come from an appearance proxy.
#pragma once

#include "platform/uikit/control.h"

namespace uikit {

class UISwitch : public UIControl {
 public:
  static constexpr const char* kClassName = "UISwitch";

  static Ref<UISwitch> make(CGRect frame = coregraphics::CGRectZero) { return makeView<UISwitch>(frame); }

  bool isOn() { return objc::send<bool>(this, msg::isOn); }
  void setOn(bool on) { objc::send<void>(this, msg::setOn, on); }
  void setOnAnimated(bool on, bool animated) { objc::send<void>(this, msg::setOn_animated, on, animated); }
  // The tint shown when on: the switch's own, else the appearance rule that applies where the
  // switch is shown, else nil (the platform's green).
  Ref<UIColor> onTintColor() { return objc::send<Ref<UIColor>>(this, msg::onTintColor); }
  void setOnTintColor(UIColor* color) { objc::send<void>(this, msg::setOnTintColor, color); }

  // A person flips the switch: when it is enabled, sets the other state and sends ValueChanged.
  void simulateToggle();

  UISwitch();
  ~UISwitch() override;
  std::string describe() const override;
  static objc::ClassDefinition definition();

 protected:
  bool isOnImpl() const { return on_; }
  void setOnImpl(bool on) { on_ = on; }
  void setOnAnimatedImpl(bool on, bool) { setOn(on); }
  Ref<UIColor> onTintColorImpl();
  void setOnTintColorImpl(UIColor* color);

 private:
  bool on_ = false;
  Ref<UIColor> onTintColor_;
};

}  // namespace uikit
