/*
 * Implements the older alert as a view that records its buttons and joins a list of shown alerts
 * kept in the current runtime. Showing appends the alert to that list, and the end of the list is
 * the top. Pressing a button removes the alert first and then reports the button's index to the
 * weakly held delegate. Without a current runtime there is no list, so showing does nothing and no
 * alert counts as visible.
 */
#include "platform/uikit/alert_view.h"

#include <algorithm>

namespace uikit {

namespace {

// The list owns its alerts, so a shown alert stays alive even when the code that showed it keeps
// no reference.
struct ShownAlerts {
  std::vector<Ref<UIAlertView>> alerts;  // the last shown on top
};

std::vector<Ref<UIAlertView>>* shown() {
  objc::Runtime* runtime = objc::Runtime::current();
  return runtime ? &runtime->local<ShownAlerts>().alerts : nullptr;
}

}  // namespace

UIAlertView::UIAlertView() = default;
UIAlertView::~UIAlertView() = default;

Ref<UIAlertView> UIAlertView::make(const NSString* title, const NSString* message, Object* delegate,
                                   const NSString* cancelTitle, const NSString* otherTitle) {
  // Initialisation is a message too and returns a plain Object, hence the cast back to the alert
  // type.
  return objc::ref_cast<UIAlertView>(objc::send(
      objc::alloc<UIAlertView>(), msg::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles,
      title, message, delegate, cancelTitle, otherTitle));
}

Ref<Object> UIAlertView::initImpl(const NSString* title, const NSString* message, Object* delegate,
                                  const NSString* cancelTitle, const NSString* otherTitle) {
  // The inherited frame initialiser runs before any field is set; if it yields null, so does this
  // one.
  Ref<Object> self = objc::send(this, msg::initWithFrame, coregraphics::CGRectZero);
  if (!self) return nullptr;
  title_ = sendable(title);
  message_ = sendable(message);
  delegate_ = delegate;
  // The cancel button must be added first to get index 0. With "Cancel" and "OK" the indexes are 0
  // and 1; with no cancel title, "OK" gets 0 and cancelIndex_ stays -1.
  if (cancelTitle) cancelIndex_ = addButtonWithTitle(cancelTitle);
  if (otherTitle) addButtonWithTitle(otherTitle);
  return self;
}

NSInteger UIAlertView::addButtonWithTitle(const NSString* title) {
  // A null title still takes a slot, so later indexes count it, but pressButtonTitled() cannot
  // match it.
  buttons_.push_back(Ref<NSString>(sendable(title)));
  return static_cast<NSInteger>(buttons_.size()) - 1;
}

Ref<NSString> UIAlertView::buttonTitleAtIndex(NSInteger index) const {
  // Out-of-range indexes answer null, including the -1 that cancelButtonIndex() gives for an alert
  // without a cancel button.
  if (index < 0 || static_cast<std::size_t>(index) >= buttons_.size()) return nullptr;
  return buttons_[static_cast<std::size_t>(index)];
}

void UIAlertView::setAlertViewStyleImpl(NSInteger style) {
  style_ = UIAlertViewStyle(style);
  // Returning to the default style discards the field and its text. Switching between the two text
  // styles keeps the existing field, so what was typed survives.
  if (style_ == UIAlertViewStyleDefault)
    field_ = nullptr;
  else if (!field_)
    field_ = UITextField::make();
}

Ref<UITextField> UIAlertView::textFieldAtIndexImpl(NSInteger index) const {
  return index == 0 ? field_ : nullptr;
}

void UIAlertView::showImpl() {
  std::vector<Ref<UIAlertView>>* alerts = shown();
  // An alert already in the list is not added again and keeps its place; showing it a second time
  // does not bring it to the top.
  if (!alerts || isVisible()) return;
  alerts->push_back(Ref<UIAlertView>(this));
}

bool UIAlertView::isVisible() const {
  std::vector<Ref<UIAlertView>>* alerts = shown();
  // Compares identity, not content, and means "in the list", not "on top".
  return alerts && std::any_of(alerts->begin(), alerts->end(),
                               [this](const Ref<UIAlertView>& alert) { return alert.get() == this; });
}

bool UIAlertView::pressButtonTitled(std::string_view title) {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (!buttons_[i] || buttons_[i]->utf8() != title) continue;
    // The list may hold the last reference to this alert, so erasing it below could destroy the
    // object while its buttons and delegate are still needed.
    Ref<UIAlertView> keep(this);
    if (std::vector<Ref<UIAlertView>>* alerts = shown())
      std::erase_if(*alerts, [this](const Ref<UIAlertView>& alert) { return alert.get() == this; });
    // Locking holds the delegate for the whole call, even if its owner lets go of it meanwhile.
    Ref<Object> delegate = delegate_.lock();
    // By now isVisible() is false, so the delegate may show this same alert again. For buttons
    // "Cancel" and "OK", pressing "OK" sends index 1. A delegate lacking the method is skipped,
    // and the press still answers true.
    if (objc::respondsToSelector(delegate, msg::alertView_clickedButtonAtIndex.sel()))
      objc::send(delegate, msg::alertView_clickedButtonAtIndex, this, static_cast<NSInteger>(i));
    return true;
  }
  return false;
}

Ref<UIAlertView> UIAlertView::topShownAlert() {
  std::vector<Ref<UIAlertView>>* alerts = shown();
  return alerts && !alerts->empty() ? alerts->back() : nullptr;
}

std::string UIAlertView::describe() const {
  return "<UIAlertView \"" + (title_ ? title_->utf8() : std::string()) + "\" tag " + std::to_string(tag()) +
         ">";
}

objc::ClassDefinition UIAlertView::definition() {
  using C = UIAlertView;
  using objc::method;
  // The style getter is registered through alertViewStyleValue(), which returns NSInteger like the
  // setter's parameter, rather than through the accessor that returns the enumeration.
  return {kClassName,
          "UIView",
          &objc::makeInstance<UIAlertView>,
          {
              method<&C::initImpl>(msg::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles),
              method<&C::title>(msg::title),
              method<&C::message>(msg::message),
              method<&C::delegate>(msg::delegate),
              method<&C::addButtonWithTitle>(msg::addButtonWithTitle),
              method<&C::numberOfButtons>(msg::numberOfButtons),
              method<&C::buttonTitleAtIndex>(msg::buttonTitleAtIndex),
              method<&C::cancelButtonIndex>(msg::cancelButtonIndex),
              method<&C::alertViewStyleValue>(msg::alertViewStyle),
              method<&C::setAlertViewStyleImpl>(msg::setAlertViewStyle),
              method<&C::textFieldAtIndexImpl>(msg::textFieldAtIndex),
              method<&C::showImpl>(msg::show),
          },
          {}};
}

}  // namespace uikit
