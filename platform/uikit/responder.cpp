/*
 * Tracks the first responder of the running process in a slot taken from the current runtime's
 * local storage. Becoming first asks the candidate, then has the previous holder resign, and only
 * then writes the slot.
 */
#include "platform/uikit/responder.h"

namespace uikit {

namespace {

using objc::method;

struct FirstResponderSlot {
  // Weak, so being first responder does not keep an object alive.
  Weak<UIResponder> responder;
};

FirstResponderSlot* slot() {
  objc::Runtime* runtime = objc::Runtime::current();
  return runtime ? &runtime->local<FirstResponderSlot>() : nullptr;
}

}  // namespace

UIResponder* UIResponder::currentFirstResponder() {
  FirstResponderSlot* s = slot();
  return s ? s->responder.get() : nullptr;
}

void UIResponder::setCurrentFirstResponder(UIResponder* responder) {
  if (FirstResponderSlot* s = slot()) s->responder = responder;
}

bool UIResponder::isFirstResponder() const {
  return currentFirstResponder() == this;
}

bool UIResponder::becomeFirstResponderImpl() {
  // Checked first, so the current holder is not made to resign in favour of itself.
  if (isFirstResponder()) return true;
  if (!canBecomeFirstResponder()) return false;
  // The request goes through send, so a subclass may refuse; the slot then still names the
  // previous holder.
  if (UIResponder* previous = currentFirstResponder(); previous && !previous->resignFirstResponder())
    return false;
  setCurrentFirstResponder(this);
  return true;
}

bool UIResponder::resignFirstResponderImpl() {
  // Only the holder clears the slot; for another responder, resigning succeeds without disturbing
  // it.
  if (isFirstResponder()) setCurrentFirstResponder(nullptr);
  return true;
}

objc::ClassDefinition UIResponder::definition() {
  return {kClassName,
          "NSObject",
          &objc::makeInstance<UIResponder>,
          {method<&UIResponder::becomeFirstResponderImpl>(msg::becomeFirstResponder),
           method<&UIResponder::resignFirstResponderImpl>(msg::resignFirstResponder),
           method<&UIResponder::canBecomeFirstResponderImpl>(msg::canBecomeFirstResponder),
           method<&UIResponder::isFirstResponder>(msg::isFirstResponder)},
          {}};
}

}  // namespace uikit
