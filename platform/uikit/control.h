// UIControl: target-action. Targets are weak; an action is sent with the control as sender and
// fits the method's arity (none, the sender, or the sender and the event, which is nil here).
#pragma once

#include <vector>

#include "platform/uikit/image.h"
#include "platform/uikit/view.h"

namespace uikit {

enum UIControlEvents : NSUInteger {
  UIControlEventTouchDown = 1 << 0,
  UIControlEventTouchUpInside = 1 << 6,
  UIControlEventValueChanged = 1 << 12,
  UIControlEventEditingDidBegin = 1 << 16,
  UIControlEventEditingChanged = 1 << 17,
  UIControlEventEditingDidEnd = 1 << 18,
  UIControlEventAllEvents = 0xFFFFFFFF,
};

enum UIControlState : NSUInteger {
  UIControlStateNormal = 0,
  UIControlStateHighlighted = 1 << 0,
  UIControlStateDisabled = 1 << 1,
  UIControlStateSelected = 1 << 2,
};

class UIControl : public UIView {
 public:
  static constexpr const char* kClassName = "UIControl";

  void addTarget(Object* target, SEL action, NSUInteger events) {
    objc::send<void>(this, msg::addTarget_action_forControlEvents, target, action, events);
  }
  // Removes matching entries; a null action matches every action of the target.
  void removeTarget(Object* target, SEL action, NSUInteger events) {
    objc::send<void>(this, msg::removeTarget_action_forControlEvents, target, action, events);
  }
  // Sends the actions registered for any of `events`, in order of registration, to targets still alive.
  void sendActionsForControlEvents(NSUInteger events) {
    objc::send<void>(this, msg::sendActionsForControlEvents, events);
  }
  bool isEnabled() { return objc::send<bool>(this, msg::isEnabled); }
  void setEnabled(bool enabled) { objc::send<void>(this, msg::setEnabled, enabled); }
  bool isSelected() const { return selected_; }
  void setSelected(bool selected) { selected_ = selected; }
  // The number of live targets registered for any of `events`.
  std::size_t targetCount(NSUInteger events) const;

  // A person touches the control and lifts the finger inside it: TouchDown then TouchUpInside,
  // only while the control is enabled and shown.
  void simulateTap();

  static objc::ClassDefinition definition();

 protected:
  void addTargetImpl(Object* target, SEL action, NSUInteger events);
  void removeTargetImpl(Object* target, SEL action, NSUInteger events);
  void sendActionsImpl(NSUInteger events);
  bool isEnabledImpl() const { return enabled_; }
  void setEnabledImpl(bool enabled) { enabled_ = enabled; }
  // Whether a person can operate the control now.
  bool acceptsUserInput();

 private:
  struct TargetAction {
    Weak<Object> target;
    SEL action;
    NSUInteger events;
  };
  std::vector<TargetAction> actions_;
  bool enabled_ = true;
  bool selected_ = false;
};

class UIButton : public UIControl {
 public:
  static constexpr const char* kClassName = "UIButton";

  enum Type : NSInteger { Custom = 0, System = 1 };
  // `+buttonWithType:`.
  static Ref<UIButton> buttonWithType(NSInteger type);

  NSInteger buttonType() const { return type_; }
  void setButtonType(NSInteger type) { type_ = type; }
  // The title for a state; falls back to the normal state's.
  Ref<NSString> titleForState(NSUInteger state) const;
  void setTitle(const NSString* title, NSUInteger state);
  Ref<UIImage> imageForState(NSUInteger state) const;
  void setImage(UIImage* image, NSUInteger state);

  UIButton();
  ~UIButton() override;
  std::string describe() const override;
  static objc::ClassDefinition definition();

 private:
  NSInteger type_ = Custom;
  std::map<NSUInteger, Ref<NSString>> titles_;
  std::map<NSUInteger, Ref<UIImage>> images_;
};

}  // namespace uikit
