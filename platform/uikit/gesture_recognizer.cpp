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
  if (target && action) targets_.push_back({Weak<Object>(target), action});
}

Ref<UIView> UIGestureRecognizer::view() const {
  return view_.lock();
}

void UIGestureRecognizer::setView(UIView* view) {
  view_ = view;
}

void UIGestureRecognizer::fire() {
  if (!enabled_) return;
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
              method<&UIGestureRecognizer::initWithTargetImpl>("initWithTarget:action:"),
              method<&UIGestureRecognizer::addTarget>("addTarget:action:"),
              method<&UIGestureRecognizer::view>("view"),
          },
          {}};
}

objc::ClassDefinition UITapGestureRecognizer::definition() {
  using objc::method;
  return {kClassName,
          "UIGestureRecognizer",
          &objc::makeInstance<UITapGestureRecognizer>,
          {
              method<&UITapGestureRecognizer::numberOfTapsRequired>("numberOfTapsRequired"),
              method<&UITapGestureRecognizer::setNumberOfTapsRequired>("setNumberOfTapsRequired:"),
              method<&UITapGestureRecognizer::numberOfTouchesRequired>("numberOfTouchesRequired"),
              method<&UITapGestureRecognizer::setNumberOfTouchesRequired>("setNumberOfTouchesRequired:"),
          },
          {}};
}

}  // namespace uikit
