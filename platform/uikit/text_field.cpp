/*
 * Runs a text field's content and focus, keeping the first responder, the keyboard, control events
 * and the delegate in step. Gaining focus first ends editing in whichever responder had it, then
 * brings up the keyboard and announces the start; resigning undoes this in a similar order.
 * Simulated typing uses the same focus path and adds the changed event, which the text setters
 * here do not send.
 */
#include "platform/uikit/text_field.h"

#include "platform/uikit/keyboard.h"
#include "platform/uikit/keyboard_notifications.h"

namespace uikit {

namespace {

// Tells the delegate, when it answers the selector.
void tellDelegate(UITextField* field, SEL selector) {
  Ref<Object> delegate = field->delegate();
  if (objc::respondsToSelector(delegate, selector)) objc::sendAction(delegate, selector, field);
}

}  // namespace

UITextField::UITextField() = default;
UITextField::~UITextField() = default;

void UITextField::setPlaceholder(const NSString* placeholder) {
  placeholder_ = sendable(placeholder);
}

Ref<UIColor> UITextField::textColor() const {
  return textColor_;
}

void UITextField::setTextColor(UIColor* color) {
  textColor_ = color;
}

Ref<NSString> UITextField::textImpl() {
  // Nil is kept apart from empty: a field set to nil answers nil, one set to an empty string
  // answers an empty string.
  if (!hasText_) return nullptr;
  if (!textObject_) textObject_ = NSString::make(text_);
  return textObject_;
}

void UITextField::setTextImpl(const NSString* text) {
  hasText_ = text != nullptr;
  text_ = text ? text->utf8() : std::string();
  textObject_ = sendable(text);
}

void UITextField::insertTextImpl(const NSString* text) {
  if (!text) return;
  hasText_ = true;
  text_ += text->utf8();
  // The cached object no longer matches text_. Inserting "c" after "ab" makes text_ "abc", and the
  // next read builds a new object from it.
  textObject_ = nullptr;
}

bool UITextField::becomeFirstResponderImpl() {
  // Already editing counts as success, with no second notification or event.
  if (isFirstResponder()) return true;
  if (!isEnabled()) return false;  // a disabled field cannot be edited
  Ref<UITextField> keep(this);
  // Focus moving from another field keeps the keyboard up; that field just ends editing.
  UIResponder* previous = currentFirstResponder();
  if (auto* field = dynamic_cast<UITextField*>(previous)) {
    // Repeats the steps of resignFirstResponderImpl except for hiding the keyboard and posting its
    // notification, so a change to how editing ends belongs in both places. Focus is cleared
    // first, so handlers see that the field is no longer editing.
    setCurrentFirstResponder(nullptr);
    field->sendActionsForControlEvents(UIControlEventEditingDidEnd);
    tellDelegate(field, msg::textFieldDidEndEditing);
  } else if (previous) {
    previous->resignFirstResponder();
  }
  // Focus is in place before the notification, the event and the delegate call, so code run by
  // them finds this field as the first responder.
  setCurrentFirstResponder(this);
  UIKeyboardLayoutStar::show();
  postKeyboardNotification(UIKeyboardWillShowNotification, this);
  sendActionsForControlEvents(UIControlEventEditingDidBegin);
  tellDelegate(this, msg::textFieldDidBeginEditing);
  return true;
}

bool UITextField::resignFirstResponderImpl() {
  // A field without focus has nothing to end, so it reports success and sends nothing.
  if (!isFirstResponder()) return true;
  Ref<UITextField> keep(this);
  setCurrentFirstResponder(nullptr);
  UIKeyboardLayoutStar::hide();
  postKeyboardNotification(UIKeyboardWillHideNotification, this);
  sendActionsForControlEvents(UIControlEventEditingDidEnd);
  tellDelegate(this, msg::textFieldDidEndEditing);
  return true;
}

void UITextField::simulateTyping(const NSString* text) {
  if (!acceptsUserInput()) return;
  // Focus comes first, so the begin event precedes the changed one. A field that refuses focus
  // keeps its text.
  if (!isFirstResponder() && !becomeFirstResponder()) return;
  // Replaces the whole text rather than adding to it: typing "b" into a field that holds "a"
  // leaves "b".
  setText(text);
  sendActionsForControlEvents(UIControlEventEditingChanged);
}

std::string UITextField::describe() const {
  return "<UITextField \"" + text_ + "\"" + (isFirstResponder() ? " editing" : "") + ">";
}

objc::ClassDefinition UITextField::definition() {
  using objc::method;
  return {kClassName,
          "UIControl",
          &objc::makeInstance<UITextField>,
          {
              method<&UITextField::textImpl>(msg::text),
              method<&UITextField::setTextImpl>(msg::setText),
              method<&UITextField::insertTextImpl>(msg::insertText),
              method<&UITextField::placeholder>(msg::placeholder),
              method<&UITextField::setPlaceholder>(msg::setPlaceholder),
              method<&UITextField::delegate>(msg::delegate),
              method<&UITextField::setDelegate>(msg::setDelegate),
              method<&UITextField::keyboardTypeValue>(msg::keyboardType),
              method<&UITextField::setKeyboardTypeValue>(msg::setKeyboardType),
              method<&UITextField::canBecomeFirstResponderImpl>(msg::canBecomeFirstResponder),
              method<&UITextField::becomeFirstResponderImpl>(msg::becomeFirstResponder),
              method<&UITextField::resignFirstResponderImpl>(msg::resignFirstResponder),
          },
          {}};
}

}  // namespace uikit
