// UIBarButtonItem: a titled button of a navigation bar or toolbar, with a weak target.
#pragma once

#include "platform/uikit/base.h"

namespace uikit {

enum UIBarButtonItemStyle : NSInteger {
  UIBarButtonItemStylePlain = 0,
  UIBarButtonItemStyleDone = 2,
};

class UIBarButtonItem : public NSObject {
 public:
  static constexpr const char* kClassName = "UIBarButtonItem";

  // `[[UIBarButtonItem alloc] initWithTitle:style:target:action:]`.
  static Ref<UIBarButtonItem> withTitle(const NSString* title, UIBarButtonItemStyle style, Object* target,
                                        SEL action);

  Ref<NSString> title() const { return title_; }
  void setTitle(const NSString* title);
  UIBarButtonItemStyle style() const { return style_; }
  NSInteger styleValue() const { return style_; }
  Ref<Object> target() const { return target_.lock(); }
  void setTarget(Object* target) { target_ = target; }
  SEL action() const { return action_; }
  void setAction(SEL action) { action_ = action; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  // A person presses the button: when enabled and the target is alive, sends the action with the
  // item as sender (fitting the method's arity). Answers whether an action was sent.
  bool press();

  std::string describe() const override;
  static objc::ClassDefinition definition();

 protected:
  Ref<Object> initWithTitleImpl(const NSString* title, NSInteger style, Object* target, SEL action);

 private:
  Ref<NSString> title_;
  UIBarButtonItemStyle style_ = UIBarButtonItemStylePlain;
  Weak<Object> target_;
  SEL action_ = nullptr;
  bool enabled_ = true;
};

}  // namespace uikit
