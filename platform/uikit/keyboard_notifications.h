// The keyboard's local notifications. Text fields announce the keyboard through one function, so
// the process's notification centre is reached in one place.
#pragma once

#include "platform/uikit/base.h"

namespace uikit {

inline constexpr const char* UIKeyboardWillShowNotification = "UIKeyboardWillShowNotification";
inline constexpr const char* UIKeyboardWillHideNotification = "UIKeyboardWillHideNotification";

// Posts `name` from `sender` on the running process's local notification centre.
void postKeyboardNotification(const char* name, Object* sender);

}  // namespace uikit
