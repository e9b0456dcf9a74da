#include "platform/uikit/keyboard_notifications.h"

#include "platform/runloop/notification_center.h"

namespace uikit {

void postKeyboardNotification(const char* name, Object* sender) {
  if (!objc::Runtime::current()) return;
  // A process without the run-loop classes has no centre to hear it.
  if (!objc::objc_getClass(foundation::NSNotificationCenter::kClassName)) return;
  if (Ref<foundation::NSNotificationCenter> centre = foundation::NSNotificationCenter::defaultCenter())
    centre->postNotificationName(NSString::make(name), sender, nullptr);
}

}  // namespace uikit
