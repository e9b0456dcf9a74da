/*
 * Keeps a button's title, style, target and action, filled by one initialiser and changeable
 * through setters, and turns a press into an action message. The item does not keep its target
 * alive, so each press first has to find out whether the target still exists.
 */
#include "platform/uikit/bar_button_item.h"

namespace uikit {

namespace {
using objc::method;
}  // namespace

Ref<UIBarButtonItem> UIBarButtonItem::withTitle(const NSString* title, UIBarButtonItemStyle style,
                                                Object* target, SEL action) {
  return objc::send<Ref<UIBarButtonItem>>(objc::alloc<UIBarButtonItem>(),
                                          msg::initWithTitle_style_target_action, sendable(title),
                                          NSInteger{style}, target, action);
}

Ref<Object> UIBarButtonItem::initWithTitleImpl(const NSString* title, NSInteger style, Object* target,
                                               SEL action) {
  // sendable only casts const away so that title_ can hold the string; it makes no copy.
  title_ = sendable(title);
  style_ = UIBarButtonItemStyle(style);
  target_ = target;
  action_ = action;
  return Ref<Object>(this);
}

void UIBarButtonItem::setTitle(const NSString* title) {
  title_ = sendable(title);
}

bool UIBarButtonItem::press() {
  if (!enabled_ || !action_) return false;
  // Locking yields a strong reference, so the target cannot go away while it handles the action. A
  // target that is gone, or was never set, ends the press with false.
  Ref<Object> target = target_.lock();
  if (!target) return false;
  // The action may drop the last outside reference to this item; this one holds it until the send
  // returns.
  Ref<UIBarButtonItem> keep(this);
  objc::sendAction(target, action_, this);
  return true;
}

std::string UIBarButtonItem::describe() const {
  // An item without a title is described with empty quotes.
  return "<UIBarButtonItem \"" + (title_ ? title_->utf8() : std::string()) + "\">";
}

objc::ClassDefinition UIBarButtonItem::definition() {
  return {kClassName,
          "NSObject",
          &objc::makeInstance<UIBarButtonItem>,
          {
              method<&UIBarButtonItem::initWithTitleImpl>(msg::initWithTitle_style_target_action),
              method<&UIBarButtonItem::title>(msg::title),
              method<&UIBarButtonItem::setTitle>(msg::setTitle),
              method<&UIBarButtonItem::styleValue>(msg::style),
              method<&UIBarButtonItem::target>(msg::target),
              method<&UIBarButtonItem::setTarget>(msg::setTarget),
              method<&UIBarButtonItem::action>(msg::action),
              method<&UIBarButtonItem::setAction>(msg::setAction),
              method<&UIBarButtonItem::isEnabled>(msg::isEnabled),
              method<&UIBarButtonItem::setEnabled>(msg::setEnabled),
          },
          {}};
}

}  // namespace uikit
