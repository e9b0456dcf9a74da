// UIAlertView: the older modal alert, with a title, a message, a cancel button (index 0) and other
// buttons (1, 2, ...), an optional plain-text field, a tag and a weak delegate. `show` puts it on
// top of the process's shown alerts; a press of one of its buttons takes it off and then tells the
// delegate `alertView:clickedButtonAtIndex:`, so a delegate may show a new alert from there.
#pragma once

#include <string_view>
#include <vector>

#include "platform/uikit/text_field.h"

namespace uikit {

enum UIAlertViewStyle : NSInteger {
  UIAlertViewStyleDefault = 0,
  UIAlertViewStyleSecureTextInput = 1,
  UIAlertViewStylePlainTextInput = 2,
};

class UIAlertView : public UIView {
 public:
  static constexpr const char* kClassName = "UIAlertView";

  // `[[UIAlertView alloc] initWithTitle:message:delegate:cancelButtonTitle:otherButtonTitles:]`
  // with at most one other button (the platform's list is nil-terminated; more with
  // addButtonWithTitle:).
  static Ref<UIAlertView> make(const NSString* title, const NSString* message, Object* delegate,
                               const NSString* cancelTitle, const NSString* otherTitle);

  Ref<NSString> title() const { return title_; }
  Ref<NSString> message() const { return message_; }
  Ref<Object> delegate() const { return delegate_.lock(); }
  NSInteger addButtonWithTitle(const NSString* title);
  NSInteger numberOfButtons() const { return static_cast<NSInteger>(buttons_.size()); }
  Ref<NSString> buttonTitleAtIndex(NSInteger index) const;
  NSInteger cancelButtonIndex() const { return cancelIndex_; }
  UIAlertViewStyle alertViewStyle() const { return style_; }
  void setAlertViewStyle(UIAlertViewStyle style) {
    objc::send(this, msg::setAlertViewStyle, NSInteger{style});
  }
  // The text field at `index` (0) of a text-input alert, or nil.
  Ref<UITextField> textFieldAtIndex(NSInteger index) {
    return objc::send(this, msg::textFieldAtIndex, index);
  }
  void show() { objc::send(this, msg::show); }
  bool isVisible() const;

  // A person presses the button titled `title`: the alert goes, then the delegate hears which
  // button it was. Answers whether the alert has such a button.
  bool pressButtonTitled(std::string_view title);

  static Ref<UIAlertView> topShownAlert();

  UIAlertView();
  ~UIAlertView() override;
  std::string describe() const override;
  static objc::ClassDefinition definition();

 protected:
  Ref<Object> initImpl(const NSString* title, const NSString* message, Object* delegate,
                       const NSString* cancelTitle, const NSString* otherTitle);
  void setAlertViewStyleImpl(NSInteger style);
  Ref<UITextField> textFieldAtIndexImpl(NSInteger index) const;
  void showImpl();
  NSInteger alertViewStyleValue() const { return style_; }

 private:
  Ref<NSString> title_;
  Ref<NSString> message_;
  Weak<Object> delegate_;
  std::vector<Ref<NSString>> buttons_;
  NSInteger cancelIndex_ = -1;
  UIAlertViewStyle style_ = UIAlertViewStyleDefault;
  Ref<UITextField> field_;
};

}  // namespace uikit
