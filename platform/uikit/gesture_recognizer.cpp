/*
 * Stores target-action pairs and sends them when `fire` is called. Pairs arrive through the
 * initializer or `addTarget`, which share one path, and `UIView`, as a friend, records itself
 * through `setView`. The tap subclass adds only its tap and touch counts; nothing here compares
 * them, so whoever calls `fire` must have done so.
 */
#include "platform/uikit/gesture_recognizer.h"

#include "platform/uikit/view.h"

namespace uikit {

UIGestureRecognizer::UIGestureRecognizer() = default;
UIGestureRecognizer::~UIGestureRecognizer() = default;

Ref<Object> UIGestureRecognizer::initWithTargetImpl(Object* target, SEL action) {
  addTarget(target, action);
  return Ref<Object>(this);
}

void UIGestureRecognizer::addTarget(Object* target, SEL action) {
  // Repeats are kept, unlike in UIControl: a pair added twice is sent twice.
  if (target && action) targets_.push_back({Weak<Object>(target), action});
}

Ref<UIView> UIGestureRecognizer::view() const {
  return view_.lock();
}

void UIGestureRecognizer::setView(UIView* view) {
  // Held weakly, so a recognizer does not keep its view alive, and `view` returns null once the
  // view is gone.
  view_ = view;
}

void UIGestureRecognizer::fire() {
  if (!enabled_) return;
  // An action may release the recognizer or add targets; this reference and the copy below keep
  // the loop valid.
  Ref<UIGestureRecognizer> keep(this);
  const std::vector<TargetAction> snapshot = targets_;
  for (const TargetAction& entry : snapshot)
    if (Ref<Object> target = entry.target.lock()) objc::sendAction(target, entry.action, this);
}

objc::ClassDefinition UIGestureRecognizer::definition() {
  using objc::method;
  return {kClassName,
          "NSObject",
          &objc::makeInstance<UIGestureRecognizer>,
          {
              method<&UIGestureRecognizer::initWithTargetImpl>(msg::initWithTarget_action),
              method<&UIGestureRecognizer::addTarget>(msg::addTarget_action),
              method<&UIGestureRecognizer::view>(msg::view),
          },
          {}};
}

objc::ClassDefinition UITapGestureRecognizer::definition() {
  using objc::method;
  return {kClassName,
          "UIGestureRecognizer",
          &objc::makeInstance<UITapGestureRecognizer>,
          {
              method<&UITapGestureRecognizer::numberOfTapsRequired>(msg::numberOfTapsRequired),
              method<&UITapGestureRecognizer::setNumberOfTapsRequired>(msg::setNumberOfTapsRequired),
              method<&UITapGestureRecognizer::numberOfTouchesRequired>(msg::numberOfTouchesRequired),
              method<&UITapGestureRecognizer::setNumberOfTouchesRequired>(msg::setNumberOfTouchesRequired),
          },
          {}};
}

}  // namespace uikit
