/*
 * Holds an on/off value and a tint colour behind message sends, and turns a user's flip into a
 * state change followed by an event.
 */
#include "platform/uikit/switch.h"

#include "platform/uikit/appearance.h"

namespace uikit {

UISwitch::UISwitch() = default;
UISwitch::~UISwitch() = default;

// The switch's own colour wins. Setting null clears it, and the appearance lookup answers again.
Ref<UIColor> UISwitch::onTintColorImpl() {
  if (onTintColor_) return onTintColor_;
  return objc::ref_cast<UIColor>(appearanceValue(this, "onTintColor"));
}

void UISwitch::setOnTintColorImpl(UIColor* color) {
  onTintColor_ = color;
}

void UISwitch::simulateToggle() {
  if (!acceptsUserInput()) return;
  // The state changes before the event goes out, so a handler that reads isOn sees the new value.
  // The setters send no event.
  setOnAnimated(!isOn(), true);
  sendActionsForControlEvents(UIControlEventValueChanged);
}

std::string UISwitch::describe() const {
  return std::string("<UISwitch ") + (on_ ? "on" : "off") + ">";
}

objc::ClassDefinition UISwitch::definition() {
  using objc::method;
  return {kClassName,
          "UIControl",
          &objc::makeInstance<UISwitch>,
          {
              method<&UISwitch::isOnImpl>(msg::isOn),
              method<&UISwitch::setOnImpl>(msg::setOn),
              method<&UISwitch::setOnAnimatedImpl>(msg::setOn_animated),
              method<&UISwitch::onTintColorImpl>(msg::onTintColor),
              method<&UISwitch::setOnTintColorImpl>(msg::setOnTintColor),
          },
          {}};
}

}  // namespace uikit
