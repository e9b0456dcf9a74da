// UIResponder: the first-responder protocol. Each process has at most one first responder; a
// responder that cannot become first (the default) refuses.
#pragma once

#include "platform/uikit/base.h"

namespace uikit {

class UIResponder : public NSObject {
 public:
  static constexpr const char* kClassName = "UIResponder";

  bool becomeFirstResponder() { return objc::send<bool>(this, msg::becomeFirstResponder); }
  bool resignFirstResponder() { return objc::send<bool>(this, msg::resignFirstResponder); }
  bool canBecomeFirstResponder() { return objc::send<bool>(this, msg::canBecomeFirstResponder); }
  bool isFirstResponder() const;

  // The process's first responder, or null.
  static UIResponder* currentFirstResponder();

  static objc::ClassDefinition definition();

 protected:
  // Takes first-responder status when `canBecomeFirstResponder` allows and the previous first
  // responder resigns.
  bool becomeFirstResponderImpl();
  bool resignFirstResponderImpl();
  bool canBecomeFirstResponderImpl() { return false; }
  static void setCurrentFirstResponder(UIResponder* responder);
};

}  // namespace uikit
