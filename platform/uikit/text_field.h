// UITextField: an editable text. Taking first-responder status raises the keyboard (posting
// UIKeyboardWillShowNotification); the last field to give it up lowers it (posting
// UIKeyboardWillHideNotification). Moving focus from one field to another keeps the keyboard up.
// A disabled field cannot take focus.
// The delegate (weak) hears `textFieldDidBeginEditing:` and `textFieldDidEndEditing:` when it
// answers them; the EditingDidBegin / EditingChanged / EditingDidEnd actions are sent too.
#pragma once

#include <string>

#include "platform/uikit/control.h"

namespace uikit {

enum UIKeyboardType : NSInteger {
  UIKeyboardTypeDefault = 0,
  UIKeyboardTypeNumbersAndPunctuation = 2,
  UIKeyboardTypeNumberPad = 4,
  UIKeyboardTypeDecimalPad = 8,
};

class UITextField : public UIControl {
 public:
  static constexpr const char* kClassName = "UITextField";

  static Ref<UITextField> make(CGRect frame = coregraphics::CGRectZero) {
    return makeView<UITextField>(frame);
  }

  Ref<NSString> text() { return objc::send<Ref<NSString>>(this, msg::text); }
  void setText(const NSString* text) { objc::send<void>(this, msg::setText, sendable(text)); }
  // Adds text at the end, as a key typed on the keyboard does (a nil text adds nothing).
  void insertText(const NSString* text) { objc::send<void>(this, msg::insertText, sendable(text)); }
  Ref<NSString> placeholder() const { return placeholder_; }
  void setPlaceholder(const NSString* placeholder);
  Ref<Object> delegate() const { return delegate_.lock(); }
  void setDelegate(Object* delegate) { delegate_ = delegate; }
  UIKeyboardType keyboardType() const { return keyboardType_; }
  void setKeyboardType(UIKeyboardType type) { keyboardType_ = type; }
  NSInteger keyboardTypeValue() const { return keyboardType_; }
  void setKeyboardTypeValue(NSInteger type) { keyboardType_ = UIKeyboardType(type); }
  Ref<UIView> inputAccessoryView() const { return inputAccessoryView_; }
  void setInputAccessoryView(UIView* view) { inputAccessoryView_ = view; }
  Ref<UIColor> textColor() const;
  void setTextColor(UIColor* color);
  bool isEditing() const { return isFirstResponder(); }

  // A person types: focuses the field when needed, replaces its text, sends EditingChanged.
  void simulateTyping(const NSString* text);

  UITextField();
  ~UITextField() override;
  std::string describe() const override;
  static objc::ClassDefinition definition();

 protected:
  Ref<NSString> textImpl();
  void setTextImpl(const NSString* text);
  void insertTextImpl(const NSString* text);
  bool canBecomeFirstResponderImpl() { return true; }
  bool becomeFirstResponderImpl();
  bool resignFirstResponderImpl();

 private:
  // The text is kept as its bytes, so each typed key appends to it in place; `textObject_` is the
  // object last handed out or set for it, made again only once the text has changed since.
  std::string text_;
  bool hasText_ = false;  // false: the text is nil
  Ref<NSString> textObject_;
  Ref<NSString> placeholder_;
  Weak<Object> delegate_;
  UIKeyboardType keyboardType_ = UIKeyboardTypeDefault;
  Ref<UIView> inputAccessoryView_;
  Ref<UIColor> textColor_;
};

}  // namespace uikit
