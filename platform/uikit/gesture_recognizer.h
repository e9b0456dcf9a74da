// Gesture recognizers: target-action objects attached to a view. Targets are weak. A tap
// recognizer fires when a person taps its view as many times as it requires.
#pragma once

#include <vector>

#include "platform/uikit/base.h"

namespace uikit {

class UIView;

class UIGestureRecognizer : public NSObject {
 public:
  static constexpr const char* kClassName = "UIGestureRecognizer";

  // `[[cls alloc] initWithTarget:action:]`.
  template <class T>
  static Ref<T> make(Object* target, SEL action) {
    return objc::ref_cast<T>(
        objc::send<Ref<Object>>(objc::alloc<T>(), msg::initWithTarget_action, target, action));
  }

  void addTarget(Object* target, SEL action);
  Ref<UIView> view() const;
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // Sends every live target its action with the recognizer as sender.
  void fire();

  UIGestureRecognizer();
  ~UIGestureRecognizer() override;
  static objc::ClassDefinition definition();

 protected:
  friend class UIView;
  Ref<Object> initWithTargetImpl(Object* target, SEL action);
  void setView(UIView* view);

 private:
  struct TargetAction {
    Weak<Object> target;
    SEL action;
  };
  std::vector<TargetAction> targets_;
  Weak<UIView> view_;
  bool enabled_ = true;
};

class UITapGestureRecognizer : public UIGestureRecognizer {
 public:
  static constexpr const char* kClassName = "UITapGestureRecognizer";

  NSUInteger numberOfTapsRequired() const { return taps_; }
  void setNumberOfTapsRequired(NSUInteger taps) { taps_ = taps; }
  NSUInteger numberOfTouchesRequired() const { return touches_; }
  void setNumberOfTouchesRequired(NSUInteger touches) { touches_ = touches; }

  static objc::ClassDefinition definition();

 private:
  NSUInteger taps_ = 1;
  NSUInteger touches_ = 1;
};

}  // namespace uikit
