/*
 * Keeps a list of target-action entries for each control and sends them when events occur; buttons
 * add titles and images looked up by state. The public wrappers for adding, removing and sending
 * go through message sends, which reach the `Impl` methods bound in `definition`, so an override
 * registered for a selector is also honoured by C++ callers. A simulated tap checks that the
 * control accepts input, then sends two events through that same path. Sending works on a copy of
 * the list, because the actions it runs may change the control.
 */
#include "platform/uikit/control.h"

#include <algorithm>

namespace uikit {

namespace {
using objc::classMethod;
using objc::method;
}  // namespace

void UIControl::addTargetImpl(Object* target, SEL action, NSUInteger events) {
  // An entry with an empty mask could never match in `sendActionsImpl`, so it is not stored.
  if (!action || !events) return;
  // Only an exact repeat is dropped. The same target and action under another mask is a second
  // entry: registered for 1 (TouchDown) and again for 65 (TouchDown and TouchUpInside), it is sent
  // twice on TouchDown.
  for (const TargetAction& entry : actions_)
    if (entry.target.get() == target && entry.action == action && entry.events == events) return;
  actions_.push_back({Weak<Object>(target), action, events});
}

void UIControl::removeTargetImpl(Object* target, SEL action, NSUInteger events) {
  std::erase_if(actions_, [&](const TargetAction& entry) {
    // A null target matches every entry, including those whose target has gone away.
    return (!target || entry.target.get() == target) && (!action || entry.action == action) &&
           (entry.events & events) != 0;
  });
}

void UIControl::sendActionsImpl(NSUInteger events) {
  // An action may drop the last outside reference to this control; this one keeps it alive until
  // the loop ends.
  Ref<UIControl> keep(this);
  const std::vector<TargetAction> snapshot = actions_;  // an action may change the list
  // An entry removed by an earlier action is still sent in this round, and one added meanwhile
  // waits for the next.
  for (const TargetAction& entry : snapshot) {
    if (!(entry.events & events)) continue;
    // A target that has gone away gets nothing (the platform would walk the responder chain,
    // where nothing in this system answers).
    if (Ref<Object> target = entry.target.lock()) objc::sendAction(target, entry.action, this);
  }
}

std::size_t UIControl::targetCount(NSUInteger events) const {
  // Counts entries, so one target registered with two actions for the event counts as two.
  return std::count_if(actions_.begin(), actions_.end(),
                       [&](const TargetAction& entry) { return (entry.events & events) && entry.target; });
}

bool UIControl::acceptsUserInput() {
  return isEnabled() && !isHidden() && isUserInteractionEnabled();
}

void UIControl::simulateTap() {
  // Checked once for the whole tap: a TouchDown action that disables the control does not hold
  // back TouchUpInside.
  if (!acceptsUserInput()) return;
  sendActionsForControlEvents(UIControlEventTouchDown);
  sendActionsForControlEvents(UIControlEventTouchUpInside);
}

objc::ClassDefinition UIControl::definition() {
  return {kClassName,
          "UIView",
          &objc::makeInstance<UIControl>,
          {
              method<&UIControl::addTargetImpl>(msg::addTarget_action_forControlEvents),
              method<&UIControl::removeTargetImpl>(msg::removeTarget_action_forControlEvents),
              method<&UIControl::sendActionsImpl>(msg::sendActionsForControlEvents),
              method<&UIControl::isEnabledImpl>(msg::isEnabled),
              method<&UIControl::setEnabledImpl>(msg::setEnabled),
              method<&UIControl::isSelected>(msg::isSelected),
              method<&UIControl::setSelected>(msg::setSelected),
          },
          {}};
}

UIButton::UIButton() = default;
UIButton::~UIButton() = default;

namespace {

// `+buttonWithType:` makes an instance of the class it is sent to (a UIButton subclass).
Ref<Object> buttonWithTypeImpl(id cls, SEL, NSInteger type) {
  Ref<Object> made = objc::send<Ref<Object>>(static_cast<Class*>(cls)->createInstance(), msg::initWithFrame,
                                             coregraphics::CGRectZero);
  // The initializer's result decides: the type is set only if it is a UIButton, and a null result
  // passes through the cast unharmed.
  if (auto* button = dynamic_cast<UIButton*>(made.get())) button->setButtonType(type);
  return made;
}

}  // namespace

Ref<UIButton> UIButton::buttonWithType(NSInteger type) {
  return objc::send<Ref<UIButton>>(objc::classOf<UIButton>(), msg::buttonWithType, type);
}

Ref<NSString> UIButton::titleForState(NSUInteger state) const {
  // The state is looked up as a whole mask, not bit by bit: Highlighted and Selected together (5)
  // looks for key 5, then for Normal (0), and never for 1 or 4.
  auto found = titles_.find(state);
  if (found == titles_.end()) found = titles_.find(UIControlStateNormal);
  return found == titles_.end() ? nullptr : found->second;
}

void UIButton::setTitle(const NSString* title, NSUInteger state) {
  titles_[state] = sendable(title);
}

Ref<UIImage> UIButton::imageForState(NSUInteger state) const {
  auto found = images_.find(state);
  if (found == images_.end()) found = images_.find(UIControlStateNormal);
  return found == images_.end() ? nullptr : found->second;
}

void UIButton::setImage(UIImage* image, NSUInteger state) {
  images_[state] = image;
}

std::string UIButton::describe() const {
  Ref<NSString> title = titleForState(UIControlStateNormal);
  // Uses the runtime class name, so a subclass shows its own; a button without a title prints as
  // `<UIButton "">`.
  return "<" + isa()->name() + " \"" + (title ? title->utf8() : std::string()) + "\">";
}

// `buttonWithType:` is bound to the free function because `UIButton::buttonWithType` itself sends
// that selector; binding the member would make it call itself without end.
objc::ClassDefinition UIButton::definition() {
  return {kClassName,
          "UIControl",
          &objc::makeInstance<UIButton>,
          {
              classMethod<&buttonWithTypeImpl>(msg::buttonWithType),
              method<&UIButton::buttonType>(msg::buttonType),
              method<&UIButton::titleForState>(msg::titleForState),
              method<&UIButton::setTitle>(msg::setTitle_forState),
              method<&UIButton::imageForState>(msg::imageForState),
              method<&UIButton::setImage>(msg::setImage_forState),
          },
          {}};
}

}  // namespace uikit
